/*
 * Runs one scene at a time, frame by frame, and swaps it for the next. Step passes each frame
 * through messages, pointer events, physics, frame hooks and tasks, then advances a background
 * load. LoadScene only notes its request; Settle carries it out between phases. Immediate and
 * background loads both end in Replace, which ends the old scene before the new one begins.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/loading/scene_builder.h"
#include "engine/mailbox.h"
#include "engine/scheduler.h"
#include "engine/simulation.h"
#include "engine/tap_router.h"

namespace tessavel::engine {
namespace {

constexpr float kLongestStep = 1.0f / 3;
/// A count and not a time, so that a load takes the same frames on every machine.
constexpr int kNodesPerFrame = 200;
constexpr float kProgressWhenBuilt = 0.9f;

// In order of creation. Current takes the last, so when the newest engine goes, the one before it
// is current again.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}

/// A scene on its way from its file.
struct Construction {
  Construction(Engine& engine, SceneFiles& files, const std::string& name)
      : scene(std::make_unique<Scene>(engine, name)), builder(*scene, files) {
    if (engine.BuildIndex(name) < 0) throw SceneError("The scene " + name + " is not in the build list");
    builder.Queue("scenes/" + name + ".yaml", nullptr);
  }

  // Declared before the builder, which is constructed from it and must be destroyed first.
  std::unique_ptr<Scene> scene;
  SceneBuilder builder;
};

}  // namespace

struct Engine::Internals {
  /// What begins afresh with every scene.
  struct Running {
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    TapRouter taps;
    Simulation physics;
  };

  struct SlowLoad {
    std::string name;
    // Shared with the caller of LoadSceneAsync, who can go on reading it after the load itself is
    // gone.
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::optional<Construction> construction;
    bool built = false;
  };

  Internals(const AssetSource& assets, const ComponentRegistry& components) : files(assets, components) {}

  SceneFiles files;
  std::optional<Running> running;
  std::optional<std::string> next_scene;
  std::unique_ptr<SlowLoad> load;
};

Engine::Engine(Services services, const ComponentRegistry& components, std::vector<std::string> build_list)
    : services_(services),
      build_list_(std::move(build_list)),
      scene_(std::make_unique<Scene>(*this, "")),
      internals_(std::make_unique<Internals>(services.assets, components)) {
  // The unnamed scene runs until a first one is loaded, so Step and SceneMailbox have something to
  // work with from the start.
  internals_->running.emplace();
  scene_->Begin();
  LiveEngines().push_back(this);
}

Engine::~Engine() {
  // Taken down by hand while the services are in place and the engine is still listed: a
  // component's destructor may call back, as AudioSource does to stop its voice.
  internals_.reset();
  scene_.reset();
  std::erase(LiveEngines(), this);
}

int Engine::BuildIndex(const std::string& scene_name) const {
  const auto found = std::ranges::find(build_list_, scene_name);
  return found == build_list_.end() ? -1 : static_cast<int>(found - build_list_.begin());
}

void Engine::LoadScene(const std::string& name) { internals_->next_scene = name; }

std::shared_ptr<const SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
  // An earlier background load is dropped and its status marked done. The new one is not opened
  // until AdvanceLoad, so an unknown name fails there and not here.
  CancelLoad();
  internals_->load = std::make_unique<Internals::SlowLoad>();
  internals_->load->name = name;
  return internals_->load->status;
}

Node& Engine::Instantiate(const Template& source, Node& parent) {
  SceneBuilder::CheckTemplate(*this, internals_->files, source.path);

  // No hook may run before the fields are set.
  const Scene::Phase phase = std::exchange(scene_->phase_, Scene::Phase::Building);
  SceneBuilder builder(*scene_, internals_->files);
  builder.Queue(source.path, &parent);
  builder.Finish();
  // The builder has just added the new node as the parent's last child. The pose in its file is
  // then applied as a pose in the world, not relative to the parent.
  Node& node = *parent.Children().back();
  const Vec3 scale = node.LocalScale();
  node.SetPositionAndRotation(node.LocalPosition(), node.LocalRotation());
  node.SetWorldScale(scale);
  // Put back before Refresh, so that the hooks held off during building can run now.
  scene_->phase_ = phase;

  scene_->Redraw();
  scene_->Refresh(node.GetComponentsInChildren<Component>(true));
  return node;
}

void Engine::SetTargetFrameRate(int frames_per_second) { target_frame_rate_ = std::max(frames_per_second, 1); }

void Engine::OpenScene(const std::string& name) {
  Construction construction(*this, internals_->files, name);
  // The new scene is built completely before Replace, so a SceneError on the way leaves the
  // present scene running.
  construction.builder.Finish();
  Replace(std::move(construction.scene));
}

void Engine::Step(float seconds) {
  // Refuses NaN as well as zero and negative times.
  if (!(seconds > 0)) return;
  // After a pause of 5 seconds the scene moves on by only a third of a second, which also bounds
  // the physics steps to catch up on.
  delta_time_ = std::min(seconds, kLongestStep);
  time_ += delta_time_;
  ++frame_count_;

  const auto run = [this](const auto& phase) {
    if (has_quit_) return;
    phase();
    Settle();
  };
  Settle();
  const std::vector<PointerEvent> events = input_.BeginFrame();
  run([&] { internals_->running->mailbox->Deliver(); });
  // Each call looks up the running state and scene anew, because Settle may have replaced both
  // after the event before.
  for (const PointerEvent& event : events) run([&] { internals_->running->taps.Handle(*scene_, event); });
  // Time short of a whole step waits for the next frame: with a step of 0.02 and 0.05 outstanding,
  // two steps run and 0.01 stays.
  for (; fixed_time_ + kFixedDeltaTime <= time_; fixed_time_ += kFixedDeltaTime) {
    run([&] { internals_->running->physics.Step(*scene_); });
  }
  run([&] { scene_->RunFrameHooks(); });
  run([&] { scene_->tasks_->RunFrame(); });
  run([&] { AdvanceLoad(); });
}

void Engine::SetScreenSize(int width, int height) {
  const Vec2 before = ScreenSize();
  screen_width_ = std::max(width, 1);
  screen_height_ = std::max(height, 1);
  if (ScreenSize() != before) ++revision_;
}

void Engine::SetFocus(bool focused) {
  // The exchange stores the new state and yields the old, so a repeated report runs no hooks.
  // After quitting, the state is not even stored.
  if (has_quit_ || std::exchange(focused_, focused) == focused) return;
  if (!focused) internals_->running->taps.Cancel();
  scene_->RunFocusHooks(focused);
  // Saved after the focus hooks, so that preferences they set are included.
  if (!focused) services_.preferences.Save();
  Settle();
}

void Engine::Shutdown() {
  // The flag is set before anything else, so a hook that asks for a shutdown while the scene ends
  // does not start a second one.
  if (std::exchange(has_quit_, true)) return;
  CancelLoad();
  scene_->End();
  services_.preferences.Save();
}

/// Does what had to wait until no handler was running.
void Engine::Settle() {
  scene_->StartPending();
  if (quit_asked_) Shutdown();
  // The request is cleared before the scene opens. One that fails is therefore not tried again at
  // every phase, and a request made by the new scene's hooks is kept for the next call.
  const std::optional<std::string> name = std::exchange(internals_->next_scene, std::nullopt);
  if (!name || has_quit_) return;
  try {
    OpenScene(*name);
  } catch (const SceneError& error) {
    FailLoad(error);
  }
}

void Engine::AdvanceLoad() {
  Internals::SlowLoad* load = internals_->load.get();
  if (!load) return;
  if (load->built) {
    // Set before Replace, which destroys the load; the pointer must not be used after that call.
    load->status->progress = 1;
    Replace(std::move(load->construction->scene));
    return;
  }
  try {
    if (!load->construction) load->construction.emplace(*this, internals_->files, load->name);
    SceneBuilder& builder = load->construction->builder;
    // With 450 nodes, three frames build 200, 200 and 50, and the swap waits for the frame after.
    // Progress at half the work reads 0.45.
    load->built = builder.BuildNodes(kNodesPerFrame);
    if (load->built) builder.Finish();
    load->status->progress = builder.Progress() * kProgressWhenBuilt;
  } catch (const SceneError& error) {
    FailLoad(error);
    CancelLoad();
  }
}

void Engine::FailLoad(const SceneError& error) {
  has_failed_load_ = true;
  Log(LogKind::LoadFailure, error.what());
}

void Engine::CancelLoad() {
  // Done means only that the load is over; it is set after a failure or cancellation too.
  if (internals_->load) internals_->load->status->done = true;
  internals_->load.reset();
}

void Engine::Replace(std::unique_ptr<Scene> scene) {
  // The old scene ends while its own mailbox, taps and physics still exist. Fresh ones must be in
  // place before Begin, whose hooks may already use them.
  scene_->End();
  CancelLoad();
  internals_->running.emplace();
  scene_ = std::move(scene);
  scene_->Begin();
  scene_->StartPending();
}

const std::shared_ptr<Mailbox>& Engine::SceneMailbox() const { return internals_->running->mailbox; }

Engine& Current() {
  if (LiveEngines().empty()) throw std::logic_error("No engine is running");
  return *LiveEngines().back();
}

}  // namespace tessavel::engine
