// What the level promises a player, checked along the walkthrough and on tours that leave it to tap everything else.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/physics.h"
#include "engine/picking.h"
#include "engine/widgets.h"
#include "game/chess/chess.h"
#include "game/furniture/furniture.h"
#include "game/furniture/openables.h"
#include "game/items/items.h"
#include "game/locks/lock_holders.h"
#include "game/panels/counters.h"
#include "game/panels/keypad.h"
#include "game/switches/switches.h"
#include "store/disk.h"
#include "store/key_value.h"
#include "store/texts.h"
#include "support/play/navigator.h"

namespace tessavel::test {
namespace {

using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::IsSupersetOf;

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

/// The two doors of the corner wall cabinet meet when both are open, and knock each other shut; open alone, either one
/// stands on its own side of the corner in the close-up and leaves the other's front to be seen and tapped.
TEST_F(Level, TheCornerCabinetsDoorsLeaveEachOthersFrontsFreeAndKnockEachOtherShut) {
  PlayUntilOpen("LockHolder_Door01");
  const std::array<std::string, 2> doors{"DoorPanel_L_CWC01", "DoorPanel_R_CWC01"};
  ZoomOn(session_, NodeNamed("CabinetWallCorner_CWC01"));
  const auto& camera = *CameraNode().GetComponent<engine::Camera>();
  // Points over the front of a shut door, and the share of them at which a tap reaches it.
  std::map<std::string, std::vector<Vec3>> fronts;
  for (const std::string& name : doors) {
    Node& door = NodeNamed(name);
    const float side = name.find("_L_") != std::string::npos ? 1.F : -1.F;
    for (int i = 0; i <= 10; ++i) {
      for (int j = 0; j <= 10; ++j) {
        const Vec3 local(side * (0.02F + 0.41F * static_cast<float>(i) / 10),
                         0.03F + 0.64F * static_cast<float>(j) / 10, -0.002F);
        fronts[name].push_back(Vec3(door.WorldMatrix() * glm::vec4(local, 1)));
      }
    }
  }
  const auto reached = [&](const std::string& name) {
    Node& door = NodeNamed(name);
    int hits = 0;
    for (const Vec3 point : fronts.at(name)) {
      const std::optional<engine::Vec2> seen = camera.WorldToScreenPoint(point);
      if (!seen) continue;
      const engine::Pick pick = engine::PickAt(session_.Scene(), *seen);
      if (pick.hit && pick.hit->IsAtOrBelow(door)) ++hits;
    }
    return static_cast<float>(hits) / static_cast<float>(fronts.at(name).size());
  };
  for (const std::string& name : doors) EXPECT_GT(reached(name), 0.9F) << name << " shut";
  for (int opened = 0; opened < 2; ++opened) {
    const std::string& other = doors.at(1 - opened);
    session_.Press(doors.at(opened));
    ASSERT_TRUE(IsOpen(doors.at(opened)));
    EXPECT_GT(reached(other), 0.9F) << other << " beside the open " << doors.at(opened);
    session_.Press(doors.at(opened));
    ASSERT_FALSE(IsOpen(doors.at(opened)));
  }
  session_.Press(doors[0]);
  session_.Press(doors[1]);
  EXPECT_FALSE(IsOpen(doors[0]));
  EXPECT_FALSE(IsOpen(doors[1]));
}

/// A drawer slides out towards the player who opens it from the close-up on its furniture, not sideways or away.
TEST_F(Level, EveryDrawerSlidesOutTowardsItsCloseUp) {
  PlayUntilOpen("LockHolder_Door01");
  const std::vector<DrawerView*> drawers = session_.Scene().FindAll<DrawerView>();
  std::vector<std::string> askew;
  std::vector<std::string> checked;
  for (DrawerView* view : drawers) {
    Node* drawer = &view->GetNode();
    if (!IsOpenable(*drawer)) continue;  // a fixed front
    ZoomOn(session_, *ZoomTargetOf(drawer));
    checked.push_back(drawer->Name());
    if (!session_.Find(drawer->Name())) {
      askew.push_back(drawer->Name() + ", which no tap reaches from its close-up");
      continue;
    }
    const Vec3 closed = drawer->Position();
    session_.Press(drawer->Name());
    const Vec3 slide = drawer->Position() - closed;
    const Vec3 towards = CameraNode().Position() - closed;
    const auto flat = [](Vec3 v) { return glm::normalize(Vec3(v.x, 0, v.z)); };
    if (glm::length(slide) < 0.01F || glm::dot(flat(slide), flat(towards)) < 0.7F) askew.push_back(drawer->Name());
    session_.Press(drawer->Name());
  }
  EXPECT_THAT(askew, IsEmpty());
  // The flat's drawers that slide, of its thirteen: the others are fixed fronts.
  EXPECT_EQ(drawers.size(), 13u);
  EXPECT_THAT(checked, testing::ElementsAre("Drawer_Top_Dr01", "Drawer_Top_TED01", "Drawer_L_Sf01", "Drawer_R_Sf01"));
}

/// The gumball machine is a toy for show: a tap drops a sweet inside its globe, and nothing comes out to be taken.
TEST_F(Level, TheGumballSettlesInsideTheGlobeWhereverTheMachineIsTapped) {
  constexpr engine::Vec3 kGlobe{0, 0.28F, 0};  // its centre, on the machine
  constexpr float kInside = 0.1F - 0.022F;     // the globe's radius, less the sweet's
  constexpr float kHeapTop = 0.263F;           // the top of the gumball in the middle of the heap
  PlayUntilOpen("LockHolder_Door01");
  ZoomOn(session_, NodeNamed("ActivatableParent_Gumball01"));
  const engine::Vec2 machine = session_.Where("ActivatableParent_Gumball01").point;
  session_.Press("ActivatableParent_Gumball01");
  const Node& gumball = NodeNamed("Gumball_01");
  ASSERT_TRUE(gumball.ActiveInHierarchy());
  for (int tap = 0; tap < 3; ++tap) {
    session_.Tap(machine);
    session_.Wait(1.5F);
    EXPECT_TRUE(gumball.ActiveInHierarchy());
  }
  const engine::Vec3 centre =
      gumball.Position() + engine::Vec3(0, 0.022F, 0) - NodeNamed("ActivatableParent_Gumball01").Position();
  EXPECT_LT(glm::distance(centre, kGlobe), kInside);
  EXPECT_NEAR(centre.y, kHeapTop + 0.022F, 0.01F);  // settled on the heap, not left hanging under the lid
}

TEST_F(Level, WakingTheTelevisionReachesTheFileAtTheNextSavePoint) {
  PlayUntilOpen("LockHolder_TV01");
  const std::string path = session_.DataPath() / "TessavelAppPref.dat";
  const std::string before = disk::Read(path);
  session_.Blur();
  session_.Kill();
  Continue(session_);
  EXPECT_FALSE(IsLocked("LockHolder_TV01"));

  // The older save alone, as a game that never went further had left it.
  disk::Replace(path, before);
  std::filesystem::remove(disk::BackupPath(path));
  session_.Kill();
  Continue(session_);
  EXPECT_TRUE(IsLocked("LockHolder_TV01"));
}

/// A woken screen whose record cannot be read starts over awake: its lock is open, and would never wake it again. And
/// the screen tells that the lock is open where the records of the lock and its switch parent are both lost.
class WokenScreen : public Level {
 protected:
  void DamageAfterWaking(const std::string& lock, const std::set<std::string>& keys) {
    PlayUntilOpen(lock);
    session_.Blur();
    session_.Kill();
    const std::string path = session_.DataPath() / "TessavelAppPref.dat";
    Lines lines = StringMd::Split(disk::Read(path), "\n");
    for (std::string& line : lines) {
      const std::string key = line.substr(0, line.find('^'));
      if (keys.contains(key)) line = key + "^not a record";
    }
    // With no save before it to go back to, the damaged one heals.
    disk::Replace(path, KeyValueMd::JoinLines(lines));
    std::filesystem::remove(disk::BackupPath(path));
    Continue(session_);
    const std::vector<engine::LogLine> log = session_.TakeLog();
    for (const std::string& key : keys) {
      EXPECT_EQ(std::ranges::count_if(log,
                                      [&](const engine::LogLine& line) {
                                        return line.IsError() &&
                                               line.text.find(key + " cannot be read") != std::string::npos;
                                      }),
                1)
          << key;
    }
  }
};

TEST_F(WokenScreen, TheTelevisionStartsOverAwake) {
  DamageAfterWaking("LockHolder_TV01", {"Activatable_Canvas_TV01"});
  EXPECT_TRUE(NodeNamed("Activatable_Canvas_TV01").ActiveInHierarchy());
}

TEST_F(WokenScreen, TheMonitorStartsOverAwake) {
  DamageAfterWaking("LockHolder_Mtr01", {"Activatable_Canvas_Mtr01"});
  EXPECT_TRUE(NodeNamed("Activatable_Canvas_Mtr01").ActiveInHierarchy());
}

TEST_F(WokenScreen, OpensNoCodeLockOnIt) {
  DamageAfterWaking("LockHolder_TV01", {"PassLockHolder_DwTop_TM01"});
  EXPECT_TRUE(IsLocked("PassLockHolder_DwTop_TM01"));
}

TEST_F(WokenScreen, TellsThatItsLockIsOpen) {
  DamageAfterWaking("LockHolder_TV01", {"LockHolder_TV01", "ActivatableParentLock_TV01"});
  EXPECT_FALSE(IsLocked("LockHolder_TV01"));
  EXPECT_TRUE(NodeNamed("Activatable_Canvas_TV01").ActiveInHierarchy());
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

/// Opens each door panel and drawer of the flat in turn, once every lock is open, and taps what it shows.
class Contents : public Level {
 protected:
  /// False for one that stays open for good.
  bool TapInside(Node& part) {
    Node& furniture = *ZoomTargetOf(&part);
    ZoomOn(session_, furniture);
    if (IsOpen(part.Name())) session_.Press(part.Name());
    if (IsOpen(part.Name())) return false;
    const bool is_drawer = part.GetComponent<OpenableView<DrawerRig>>();
    const engine::Bounds closed = BoundsOf(part);
    session_.Press(part.Name());
    Require(IsOpen(part.Name()), part.Name() + " does not open");

    const std::optional<engine::Vec2> point = is_drawer ? SpotInside(part, closed) : SpotBehind(part, closed);
    if (point) {
      session_.Tap(*point);
      session_.Wait(1.1F);
      tapped_.insert(part.Name());
      if (!IsOpen(part.Name())) shut_.insert(part.Name());
    }
    // Some things behind a door have a close-up of their own.
    while (ZoomTarget() && ZoomTarget() != &furniture) session_.Press("Button_Back");
    if (IsOpen(part.Name())) session_.Press(part.Name());
    return true;
  }

  /// All but the two doors of the flat, room by room.
  std::vector<Node*> Openables() const {
    std::vector<Node*> parts = test::Openables();
    std::erase_if(parts, [](const Node* part) { return part->Parent()->GetComponent<DoorView>() != nullptr; });
    std::ranges::stable_sort(parts, {}, [](Node* part) { return RoomOf(*part); });
    return parts;
  }

  std::set<std::string> tapped_;
  std::set<std::string> shut_;

 private:
  // In metres: more than the walls of any drawer, or its front with the pull, are thick.
  static constexpr float kWall = 0.06F;
  static constexpr float kFront = 0.12F;

  static engine::Bounds BoundsOf(const Node& part) { return part.GetComponent<engine::Mesh>()->WorldBounds(); }

  static const engine::Camera& Lens() { return *CameraNode().GetComponent<engine::Camera>(); }

  /// A point of the screen at which a tap reaches an open drawer, or what lies in it, well inside its box: away from
  /// the walls on either hand, and farther behind its front than any front is thick.
  engine::Vec2 SpotInside(Node& drawer, const engine::Bounds& closed) const {
    const engine::Bounds box = BoundsOf(drawer);
    const engine::Vec3 out = glm::normalize(box.Center() - closed.Center());
    const engine::Vec3 across = glm::normalize(glm::cross(out, engine::Vec3(0, 1, 0)));
    const float front = glm::dot(box.Center(), out) + glm::dot(glm::abs(out), box.Extents());
    const float side = glm::dot(glm::abs(across), box.Extents());
    const auto is_inside = [&](engine::Vec3 point) {
      return glm::dot(point, out) < front - kFront && std::abs(glm::dot(point - box.Center(), across)) < side - kWall;
    };
    for (int sample = 0; sample < 50; ++sample) {
      const engine::Vec3 share(0.1F + 0.2F * static_cast<float>(sample % 5), sample < 25 ? 0.5F : 0.9F,
                               0.1F + 0.2F * static_cast<float>(sample / 5 % 5));
      const std::optional<engine::Vec2> point = Lens().WorldToScreenPoint(box.min + share * box.Size());
      if (!point) continue;
      const engine::Ray ray = Lens().ScreenPointToRay(*point);
      const auto hit = engine::Raycast(session_.Scene(), ray, Lens().CullingMask());
      if (!hit || !hit->collider->GetNode().IsAtOrBelow(drawer) || !is_inside(ray.At(hit->distance))) continue;
      if (engine::PickAt(session_.Scene(), *point).hit == &hit->collider->GetNode()) return *point;
    }
    throw Failure("nothing in " + drawer.Name() + " can be tapped");
  }

  /// Where the middle of the closed door panel was, unless the open panel still covers it.
  std::optional<engine::Vec2> SpotBehind(Node& panel, const engine::Bounds& closed) const {
    const std::optional<engine::Vec2> point = Lens().WorldToScreenPoint(closed.Center());
    const engine::Node* hit = point ? engine::PickAt(session_.Scene(), *point).hit : nullptr;
    if (hit && hit->IsAtOrBelow(panel)) return std::nullopt;
    return point;
  }
};

TEST_F(Contents, ATapOnWhatLiesInAnOpenDrawerOrBehindAnOpenDoorLeavesItOpen) {
  PlayUntil([] { return false; });
  Continue(session_);
  std::vector<std::string> drawers;
  for (Node* part : Openables()) {
    if (TapInside(*part) && part->GetComponent<OpenableView<DrawerRig>>()) drawers.push_back(part->Name());
  }
  EXPECT_THAT(shut_, IsEmpty());
  EXPECT_THAT(tapped_, IsSupersetOf(drawers));
  RequireNoErrors(session_);
}

/// Keeps, for everything that takes taps, the largest size that it has had where it is used.
class Sizes : public Level {
 protected:
  void Measure() {
    if (IsInGame(session_) && CameraMoves()) return;
    const std::vector<Node*> receivers = engine::TapReceivers(session_.Scene());
    for (Node* node : receivers) {
      if (node->GetComponent<ActivatableView>()) continue;  // the level works its switches through their parents
      Node* zoom = ZoomTargetOf(node);
      const bool anywhere = !zoom || node->GetComponent<PickableView>();
      if (IsReachable(*node, receivers)) {
        Note(*node, *node, anywhere || (zoom != node && ZoomTarget() == zoom));
      } else {
        unreached_.insert(Key(*node));
      }
      // From farther out, a tap on any part of a zoom target zooms on it.
      if (!anywhere) Note(*zoom, *node, ZoomTarget() == ZoomTargetOf(zoom->Parent()));
    }
  }

  /// What takes taps but never has a collider of its own that a tap reaches, wherever the camera stood.
  std::set<std::string> Unreachable() const {
    std::set<std::string> names;
    for (const std::string& name : unreached_) {
      if (!targets_.contains(name)) names.insert(name);
    }
    return names;
  }

  std::size_t Measured() const { return targets_.size(); }

  /// The code panels whose inputs hold the only colliders: they are worked through them alone.
  inline static const std::set<std::string> kWorkedThroughInputs = {
      "GameScene/ButtonCounterParent_Frg01",
      "GameScene/DiskCounterParent_CBS01",
      "GameScene/DiskCounterParent_Chest01",
      "GameScene/DiskCounterParent_KnobPanel_Stv01",
      "GameScene/DiskCounterParent_TES01",
      "GameScene/KeyParent_Ph01",
      "GameScene/KeyParent_TV01",
      "GameScene/PieceCounterParent_Chess",
  };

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

  /// Whether a tap can reach the node at all: it is a widget on the screen or in the world, or some collider at or
  /// below it passes its taps to it rather than to a nearer receiver.
  static bool IsReachable(Node& node, const std::vector<Node*>& receivers) {
    if (node.GetComponent<engine::Rect>() || node.GetComponent<engine::Button>()) return true;
    for (const engine::BoxCollider* collider : node.GetComponentsInChildren<engine::BoxCollider>()) {
      const Node* at = &collider->GetNode();
      while (at != &node && std::ranges::find(receivers, at) == receivers.end()) at = at->Parent();
      if (at == &node && !collider->IsTrigger()) return true;
    }
    return false;
  }

  static float WantedSize(const Node& node) {
    const bool is_input = node.GetComponent<engine::Button>() || node.GetComponent<DiskCounterView>() ||
                          node.GetComponent<PieceCounterView>();
    return is_input ? 80 : 48;
  }

  std::string Key(const Node& node) const { return session_.Scene().Name() + "/" + node.Name(); }

  /// Lists `owner`, and if it is used from here, credits it with the size of `tapped`.
  void Note(const Node& owner, Node& tapped, bool used_from_here) {
    Target& target = targets_[Key(owner)];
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
  std::set<std::string> unreached_;
};

TEST_F(Sizes, EveryTapTargetIsLargeEnoughWhereItIsUsed) {
  PlayUntil([&] {
    Measure();
    return false;
  });
  Continue(session_);
  for (const int room : {1, 0}) Tour(room, [&] { Measure(); });
  EXPECT_EQ(Measured(), 215u);  // every tap target of the menu and the game
  EXPECT_THAT(TooSmall(), IsEmpty());
  EXPECT_THAT(Unreachable(), IsSubsetOf(kWorkedThroughInputs));
}

/// Taps each thing of a piece from the first close-up of the piece that shows it, the way a player does who takes the
/// close-up for the place where things are used.
class Depth : public Level {
 protected:
  void TapAround(int room) {
    Tour(room, [&] {
      Node* target = ZoomTarget();
      if (target && !CameraMoves() && checked_.insert(target->Name()).second) TapEverything(*target);
    });
  }

  std::vector<std::string> faults_;
  /// How many things were tapped from a close-up.
  std::size_t taps_ = 0;

 private:
  static bool IsInput(const Node& node) {
    return node.GetComponent<DiskCounterView>() || node.GetComponent<ButtonCounterView>() ||
           node.GetComponent<PieceCounterView>() || node.GetComponent<ButtonKeyView>();
  }

  /// What a tap on the node does is no matter of the close-up: an item is taken, a switch is worked by its parent,
  /// and a doorway walks on.
  static bool IsPartOfThePiece(Node& node, const Node& piece) {
    if (node.GetComponent<PickableView>() || node.GetComponent<PieceView>() || node.GetComponent<ActivatableView>()) {
      return false;
    }
    return &node.Root() == &piece && !piece.GetComponent<DoorView>() && ZoomTargetOf(&node);
  }

  void TapEverything(Node& target) {
    Node& piece = target.Root();
    std::vector<Node*> tapped;
    for (Node* node : engine::TapReceivers(session_.Scene())) {
      // A tap on the close-up around this one steps out to it, as Back does.
      if (node != &target && ZoomTargetOf(node) == node && target.IsAtOrBelow(*node)) continue;
      if (IsPartOfThePiece(*node, piece) && session_.Find(node->Name())) tapped.push_back(node);
    }
    for (Node* node : tapped) {
      if (ZoomTarget() != &target || !session_.Find(node->Name())) continue;
      ++taps_;
      const engine::Vec3 spot = node->Position();
      const float before = glm::distance(CameraNode().Position(), spot);
      const bool open = IsOpenable(*node) && IsOpen(node->Name());
      session_.Press(node->Name());
      while (CameraMoves()) session_.Step();
      const float after = glm::distance(CameraNode().Position(), spot);
      const Node* now = ZoomTarget();
      const std::string where = now ? now->Name() : "home";
      if (after > before + kTolerance) {
        faults_.push_back(fmt::format("{} from {} flies out to {}: {:.2f} m from it, not {:.2f}", node->Name(),
                                      target.Name(), where, after, before));
      } else if (IsInput(*node) && now != &target) {
        faults_.push_back(fmt::format("{} from {} only zooms on {}", node->Name(), target.Name(), where));
      }
      // Back out of a deeper close-up, so the tour keeps its facing.
      while (ZoomTarget() && ZoomTarget() != &target && ZoomTarget()->IsAtOrBelow(target))
        session_.Press("Button_Back");
      ZoomOn(session_, target);
      if (IsOpenable(*node) && IsOpen(node->Name()) != open && session_.Find(node->Name())) {
        session_.Press(node->Name());
      }
    }
  }

  static constexpr float kTolerance = 0.02F;
  std::set<std::string> checked_;
};

TEST_F(Depth, EachThingInTheLockedBedroomIsUsedFromTheFirstCloseUpThatShowsIt) {
  NewGame(session_);
  TapAround(0);
  EXPECT_THAT(faults_, IsEmpty()) << fmt::format("{}", fmt::join(faults_, "\n"));
  EXPECT_EQ(taps_, 43u);
}

TEST_F(Depth, EachThingInTheMainRoomIsUsedFromTheFirstCloseUpThatShowsIt) {
  PlayUntilOpen("LockHolder_Door01");
  TapAround(1);
  EXPECT_THAT(faults_, IsEmpty()) << fmt::format("{}", fmt::join(faults_, "\n"));
  EXPECT_EQ(taps_, 96u);
}

}  // namespace
}  // namespace tessavel::test
