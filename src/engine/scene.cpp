/*
 * Takes components through their life: creation, enabling, start, frames and disabling. Refresh
 * compares a component's flags with what its hooks were last told and runs those that are due, but
 * only between Begin and End. It also fills the queue that StartPending works off, and frame hooks
 * wait until a component has started.
 */
#include "engine/scene.h"

#include <algorithm>
#include <tuple>

#include "engine/engine.h"
#include "engine/scheduler.h"

namespace tessavel::engine {
namespace {

std::uint64_t NextSceneId() {
  // Ids start at 1, so the 0 in an unfilled Picture matches no scene.
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), id_(NextSceneId()), tasks_(std::make_unique<Scheduler>(engine)) {}

Scene::~Scene() = default;

Node& Scene::CreateNode(std::string name, Node* parent) {
  Node& node = *nodes_.emplace_back(std::unique_ptr<Node>(new Node(*this, std::move(name), parent)));
  node.Siblings().push_back(&node);
  by_name_[node.Name()].push_back(&node);
  return node;
}

const std::vector<Node*>& Scene::NodesNamed(const std::string& name) const {
  static const std::vector<Node*> none;
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? none : found->second;
}

bool Scene::RunsBefore(const Component* a, const Component* b) {
  return std::tie(a->order_, a->index_) < std::tie(b->order_, b->index_);
}

std::vector<Component*> Scene::InExecutionOrder() {
  // Register only appends, so a difference in size is enough to show that the sorted list is out
  // of date.
  if (ordered_.size() != components_.size()) {
    ordered_ = components_;
    std::ranges::sort(ordered_, RunsBefore);
  }
  return ordered_;  // a copy, since a hook may add components
}

void Scene::Register(Component& component) {
  component.index_ = components_.size();
  components_.push_back(&component);
  component.Redraw();
  Refresh(component);
}

void Scene::Refresh(std::vector<Component*> components) {
  std::ranges::sort(components, RunsBefore);
  for (Component* component : components) Refresh(*component);
}

void Scene::Refresh(Component& component) {
  if (phase_ != Phase::Running) return;
  // Each flag is set before its hook runs, so a hook that leads back into Refresh does not set
  // itself off again.
  if (component.node_->shown_ && !std::exchange(component.created_, true)) RunGuarded([&] { component.OnCreate(); });

  // Read after OnCreate, which may have changed the flags.
  const bool live = component.IsLive();
  if (std::exchange(component.running_, live) == live) return;
  if (live && !component.started_) {
    unstarted_.push_back(&component);
    std::ranges::push_heap(unstarted_, RunsAfter);
  }
  RunGuarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Scene::Redraw() {
  if (phase_ == Phase::Running) ++engine_.revision_;
}

void Scene::Begin() {
  phase_ = Phase::Running;
  Redraw();
  for (Component* component : InExecutionOrder()) Refresh(*component);
}

void Scene::StartPending() {
  // An OnStart may queue more components, so this runs until the heap is empty. One disabled
  // before its turn is dropped and queued again when next enabled. One queued twice starts once,
  // thanks to `started_`.
  while (!unstarted_.empty()) {
    std::ranges::pop_heap(unstarted_, RunsAfter);
    Component& component = *unstarted_.back();
    unstarted_.pop_back();
    if (component.running_ && !std::exchange(component.started_, true)) RunGuarded([&] { component.OnStart(); });
  }
}

void Scene::RunFrameHooks() {
  for (Component* component : InExecutionOrder()) {
    if (component->running_ && component->started_) RunGuarded([component] { component->OnFrame(); });
  }
}

void Scene::RunFocusHooks(bool focused) {
  for (Component* component : InExecutionOrder()) {
    if (component->running_) RunGuarded([=] { component->OnFocus(focused); });
  }
}

void Scene::End() {
  // Set first, so that flags changed by an OnDisable hook set off no further hooks.
  phase_ = Phase::Ended;
  for (Component* component : InExecutionOrder()) {
    if (std::exchange(component->running_, false)) RunGuarded([component] { component->OnDisable(); });
  }
}

}  // namespace tessavel::engine
