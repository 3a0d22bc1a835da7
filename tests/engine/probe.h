/*
 * Provides a component that records its hooks as text, and a fixture that registers it under three
 * names with different execution orders. The probes of a test write to one journal, so the order
 * of entries across nodes can be compared directly. Begin and Happened empty that journal, which
 * lets a test look at one stretch of time.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/handlers.h"
#include "support/engine_fixture.h"

namespace tessavel::engine {

using Journal = std::vector<std::string>;

/// Writes its hooks into a journal as "Node.hook".
class Probe : public Component, public TapHandler, public CollisionHandler, public TriggerHandler {
 public:
  // The pointer is dereferenced at once and kept as a reference, so it must not be null and the
  // journal must outlive the probe.
  explicit Probe(Journal* journal) : journal_(*journal) {}

  void Note(const std::string& what) { journal_.push_back(Name() + "." + what); }
  void Throw() { throw std::runtime_error("broken"); }

  std::function<void()> on_tap;
  std::function<void(const Collision&)> on_collision;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnDisable() override { Note("disable"); }
  void OnTrigger(BoxCollider&) override { Note("trigger"); }

  void OnStart() override {
    Note("start");
    // Acts after the note, so "start" precedes the hooks that this sets off in other nodes.
    if (hides_) hides_->SetActive(false);
    if (shows_) shows_->SetActive(true);
  }

  void OnTap(const Tap& tap) override {
    // Runs before the note: an exception from on_tap leaves no "tap" entry.
    if (on_tap) on_tap();
    Note("tap " + tap.hit.Name());
  }

  void OnCollision(const Collision& collision) override {
    // Noted first, unlike a tap, so the entry stands even if the callback throws.
    Note("collision");
    if (on_collision) on_collision(collision);
  }

  Journal& journal_;
  Node* hides_ = nullptr;
  Node* shows_ = nullptr;

  // Scenes write these fields without the trailing underscore, as hides and shows. Note and Throw
  // can be named as handlers in an action.
  SCENE_MEMBERS(Probe, Component, hides_, shows_, Note, Throw)
};

// A lower Order runs sooner, so -9 comes before a plain Probe and 9 after it.
template <int Order>
class OrderedProbe : public Probe {
 public:
  static constexpr int ExecutionOrder = Order;
  using Probe::Probe;
};

class ProbeTest : public test::EngineFixture {
 protected:
  ProbeTest() {
    registry.Add<Probe>("Probe", &journal);
    registry.Add<OrderedProbe<-9>>("EarlyProbe", &journal);
    registry.Add<OrderedProbe<9>>("LateProbe", &journal);
  }

  /// Loads and forgets the hooks that this ran.
  void Begin(std::string yaml) {
    Load(std::move(yaml));
    journal.clear();
  }

  /// What has happened since this was last called.
  Journal Happened() { return std::exchange(journal, {}); }

  Journal journal;
};

using test::Near;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

}  // namespace tessavel::engine
