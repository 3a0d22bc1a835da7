// What the level promises a player, checked along the walkthrough and on tours that leave it to tap everything else.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/widgets.h"
#include "game/chess/chess.h"
#include "game/furniture/furniture.h"
#include "game/furniture/openables.h"
#include "game/items/items.h"
#include "game/locks/lock_holders.h"
#include "game/panels/counters.h"
#include "game/switches/switches.h"
#include "support/play/navigator.h"

namespace tessavel::test {
namespace {

using testing::IsEmpty;

class Level : public testing::Test {
 protected:
  /// Plays on until `done` holds after a step, or to the end.
  void PlayUntil(const std::function<bool()>& done) {
    while (next_step_ < Walkthrough().size()) {
      player_.Play(Walkthrough()[next_step_++]);
      if (done()) return;
    }
  }

  void PlayUntilOpen(const std::string& lock) {
    PlayUntil([&] { return IsInGame(session_) && !IsLocked(lock); });
    ClearScreen(session_);
  }

  /// Zooms on everything from each home pose of the room that shows it, and works every door and drawer there. Calls
  /// `look` at each stop.
  void Tour(int room, const std::function<void()>& look) {
    GoToRoom(session_, room);
    for (int facing = 0; facing < 4; ++facing) {
      look();
      for (Node* piece : session_.Scene().Roots()) {
        if (RoomOf(*piece) != room) continue;
        // An open doorway is no close-up.
        const auto* door = piece->GetComponent<DoorView>() ? piece->GetComponentInChildren<LockHolderView>() : nullptr;
        if (!door || IsLocked(door->Name())) Visit(*piece, look);
      }
      session_.Press("Button_Right");
    }
  }

  Session session_;
  playtest::ScriptPlayer player_{session_};

 private:
  void Visit(Node& node, const std::function<void()>& look) {
    if (ZoomTargetOf(&node) != &node) {
      for (Node* child : std::vector(node.Children())) Visit(*child, look);
      return;
    }
    const Node* before = ZoomTarget();
    const Node* way = WayTo(session_, node);
    if (!way) return;
    session_.Press(way->Name());
    Require(ZoomTarget() == &node, "a tap on " + way->Name() + " did not zoom on " + node.Name());
    look();
    for (Node* child : node.Children()) Visit(*child, look);
    for (const Node* part : node.Children()) {
      if (!IsOpenable(*part) || !session_.Find(part->Name())) continue;
      session_.Press(part->Name());
      look();
      for (Node* child : node.Children()) Visit(*child, look);
      if (session_.Find(part->Name())) session_.Press(part->Name());
    }
    session_.Press("Button_Back");
    Require(ZoomTarget() == before, "Back from " + node.Name() + " leads somewhere else");
  }

  std::size_t next_step_ = 0;
};

TEST_F(Level, TheWalkthroughWinsWithARestartAfterEachOfTheFourteenLocks) {
  std::size_t open = 0;
  PlayUntil([&] {
    if (!IsInGame(session_) || OpenLocks().size() == open) return false;
    const std::vector<std::string> before = OpenLocks();
    EXPECT_EQ(before.size(), ++open);
    session_.Restart();
    Continue(session_);
    EXPECT_EQ(OpenLocks(), before);
    EXPECT_EQ(Locks().size(), 14u);
    return false;
  });
  player_.Finish();
  EXPECT_EQ(open, 14u);
}

/// A drawer slides out towards the player who opens it from the close-up on its furniture, not sideways or away.
TEST_F(Level, EveryDrawerSlidesOutTowardsItsCloseUp) {
  PlayUntilOpen("LockHolder_Door01");
  const std::vector<DrawerView*> drawers = session_.Scene().FindAll<DrawerView>();
  ASSERT_GT(drawers.size(), 10u);
  std::vector<std::string> askew;
  for (DrawerView* view : drawers) {
    Node* drawer = &view->GetNode();
    ZoomOn(session_, *ZoomTargetOf(drawer));
    const Vec3 closed = drawer->Position();
    session_.Press(drawer->Name());
    const Vec3 slide = drawer->Position() - closed;
    const Vec3 towards = CameraNode().Position() - closed;
    const auto flat = [](Vec3 v) { return glm::normalize(Vec3(v.x, 0, v.z)); };
    if (glm::length(slide) < 0.01F || glm::dot(flat(slide), flat(towards)) < 0.7F) askew.push_back(drawer->Name());
    session_.Press(drawer->Name());
  }
  EXPECT_THAT(askew, IsEmpty());
}

/// Notes whatever a tap could reach too early. It looks in every frame, since taps count while the camera flies too.
class Early : public Level {
 protected:
  Early() {
    session_.WatchFrames([this] {
      if (!IsInGame(session_) || std::exchange(revision_, PoseRevision()) == PoseRevision()) return;
      for (const auto& [item, cover] : HidingPlaces()) {
        if (IsShutIn(item, cover) && session_.Find(item)) Note(item);
      }
      if (!IsOpen("DoorPanelLock_Door02") && session_.Find("ButtonClear_01")) Note("ButtonClear_01");
    });
  }

  /// Sweeps the whole frame.
  void LookIntoOtherRoom() {
    constexpr float kPitch = 16;
    if (ZoomTarget()) return;
    const auto& camera = *CameraNode().GetComponent<engine::Camera>();
    for (engine::Vec2 point{0, kPitch / 2}; point.y < platform::kFrameSize.y; point.y += kPitch) {
      for (point.x = kPitch / 2; point.x < platform::kFrameSize.x; point.x += kPitch) {
        const auto hit = engine::Raycast(session_.Scene(), camera.ScreenPointToRay(point), camera.CullingMask());
        Node* target = hit ? ZoomTargetOf(&hit->collider->GetNode()) : nullptr;
        if (target && target->Name() != "Door_01" && RoomOf(*target) != RoomOf(CameraNode())) Note(target->Name());
      }
    }
  }

  std::set<std::string> early_;

 private:
  /// Two doors may hide one item, and either shows it.
  static bool IsShutIn(const std::string& item, const std::string& cover) {
    const Node& furniture = *NodeNamed(cover).Parent();
    if (!NodeNamed(item).ActiveInHierarchy() || !NodeNamed(item).IsAtOrBelow(furniture)) return false;
    return !IsOpen(cover);
  }

  std::uint64_t PoseRevision() const {
    std::uint64_t sum = CameraNode().PoseRevision();
    if (const Node* target = ZoomTarget()) {
      for (const Node* part : target->Children()) sum += part->PoseRevision();
    }
    return sum;
  }

  void Note(const std::string& name) {
    const Node* target = ZoomTarget();
    early_.insert(
        fmt::format("{}, {} {}", name, CameraMoves() ? "on the way to" : "from", target ? target->Name() : "home"));
  }

  std::uint64_t revision_ = 0;
};

TEST_F(Early, NothingCanBeHadAlongTheWalkthrough) {
  PlayUntil([] { return false; });
  EXPECT_THAT(early_, IsEmpty());
}

TEST_F(Early, NothingCanBeHadInTheLockedBedroom) {
  NewGame(session_);
  Tour(0, [&] { LookIntoOtherRoom(); });
  EXPECT_THAT(early_, IsEmpty());
  EXPECT_THAT(OpenLocks(), IsEmpty());
}

TEST_F(Early, NothingCanBeHadOnEnteringTheMainRoom) {
  PlayUntilOpen("LockHolder_Door01");
  Tour(1, [&] { LookIntoOtherRoom(); });
  EXPECT_THAT(early_, IsEmpty());
}

/// Keeps, for everything that takes taps, the largest size that it has had where it is used.
class Sizes : public Level {
 protected:
  void Measure() {
    if (IsInGame(session_) && CameraMoves()) return;
    for (Node* node : engine::TapReceivers(session_.Scene())) {
      if (node->GetComponent<ActivatableView>()) continue;  // the level works its switches through their parents
      Node* zoom = ZoomTargetOf(node);
      const bool anywhere = !zoom || node->GetComponent<PickableView>();
      Note(*node, *node, anywhere || (zoom != node && ZoomTarget() == zoom));
      // From farther out, a tap on any part of a zoom target zooms on it.
      if (!anywhere) Note(*zoom, *node, ZoomTarget() == ZoomTargetOf(zoom->Parent()));
    }
  }

  std::vector<std::string> TooSmall() const {
    std::vector<std::string> names;
    for (const auto& [name, target] : targets_) {
      if (target.size < target.wanted)
        names.push_back(fmt::format("{}: {:.0f} of {}", name, target.size, target.wanted));
    }
    return names;
  }

 private:
  struct Target {
    float wanted = 0;
    float size = 0;
  };

  static float WantedSize(const Node& node) {
    const bool is_input = node.GetComponent<engine::Button>() || node.GetComponent<DiskCounterView>() ||
                          node.GetComponent<PieceCounterView>();
    return is_input ? 80 : 48;
  }

  /// Lists `owner`, and if it is used from here, credits it with the size of `tapped`.
  void Note(const Node& owner, Node& tapped, bool used_from_here) {
    Target& target = targets_[session_.Scene().Name() + "/" + owner.Name()];
    target.wanted = WantedSize(owner);
    if (!used_from_here || target.size >= target.wanted) return;
    const auto spot = engine::FindTapSpot(tapped);
    if (!spot) return;
    target.size = std::max(target.size, std::min(spot->size.x, spot->size.y));
    if (ZoomTargetOf(&tapped) == &owner && ZoomsAllOver(owner, spot->point, target.wanted)) target.size = target.wanted;
  }

  /// Whether a tap anywhere in the square zooms on the target, whichever of its parts it hits.
  bool ZoomsAllOver(const Node& target, engine::Vec2 centre, float side) const {
    for (int point = 0; point < 25; ++point) {
      const engine::Vec2 offset = engine::Vec2(point % 5 - 2, point / 5 - 2) * side / 4.F;
      if (ZoomTargetOf(engine::PickAt(session_.Scene(), centre + offset).receiver) != &target) return false;
    }
    return true;
  }

  std::map<std::string, Target> targets_;
};

TEST_F(Sizes, EveryTapTargetIsLargeEnoughWhereItIsUsed) {
  PlayUntil([&] {
    Measure();
    return false;
  });
  Continue(session_);
  for (const int room : {1, 0}) Tour(room, [&] { Measure(); });
  EXPECT_THAT(TooSmall(), IsEmpty());
}

}  // namespace
}  // namespace tessavel::test
