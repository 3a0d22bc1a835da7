// What the level's shapes and poses promise a player: a Back that moves the camera, parts that move without passing
// through what stands around them, buttons that do not lie on one another, badges that can be found, and the digits of
// number drums seen whole.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>
#include <map>
#include <regex>
#include <set>

#include "engine/camera.h"
#include "engine/layout.h"
#include "engine/mesh.h"
#include "engine/physics.h"
#include "engine/picking.h"
#include "engine/widgets.h"
#include "game/camera/zoom_worker.h"
#include "game/furniture/furniture.h"
#include "game/furniture/openables.h"
#include "game/level/home_poses.h"
#include "game/panels/counter_panel.h"
#include "game/panels/counters.h"
#include "game/panels/keypad.h"
#include "game/switches/switch_parents.h"
#include "game/switches/switches.h"
#include "platform/host.h"
#include "support/play/navigator.h"
#include "support/play/solids.h"

namespace tessavel::test {
namespace {

using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using testing::IsEmpty;

std::string Listed(const std::vector<std::string>& faults) { return fmt::format("{}", fmt::join(faults, "\n")); }

/// Opens the door panels and drawers that may hide the node, each from the close-up on its furniture.
void Uncover(Session& session, Node& node) {
  std::vector<Node*> covers;
  for (Node* at = node.Parent(); at; at = at->Parent()) {
    if (IsOpenable(*at)) covers.push_back(at);
  }
  for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
    if (IsOpen((*cover)->Name())) continue;
    ZoomOn(session, *ZoomTargetOf((*cover)->Parent()));
    session.Press((*cover)->Name());
  }
}

// ---- Back

struct View {
  Vec3 eye;
  Vec3 forward;
};

View EyeNow() {
  const Node& camera = CameraNode();
  return {camera.Position(), camera.Forward()};
}

/// Every close-up inside another, of the finished game: from it, Back zooms out onto the outer close-up, and the
/// camera must visibly move there. Else Back looks dead.
TEST(Back, FromEveryCloseUpInsideAnotherMovesTheCameraVisibly) {
  constexpr float kLeast = 0.3F;      // metres that the eye must step back or aside
  constexpr float kLeastTurn = 12.F;  // or degrees that it must turn
  Session session;
  FinishAndContinue(session);
  std::vector<std::string> still;
  std::vector<std::string> unreached;
  int checked = 0;
  for (const ZoomWorkerView* inner : session.Scene().FindAll<ZoomWorkerView>()) {
    Node& node = inner->GetNode();
    Node* outer = ZoomTargetOf(node.Parent());
    if (!outer || !node.ActiveInHierarchy()) continue;
    try {
      Uncover(session, node);
      ZoomOn(session, node);
    } catch (const Failure& failure) {
      unreached.push_back(node.Name() + ": " + failure.what());
      GoHome(session);
      continue;
    }
    const View near = EyeNow();
    session.Press("Button_Back");
    while (CameraMoves()) session.Step();
    const View far = EyeNow();
    Require(ZoomTarget() == outer, "Back from " + node.Name() + " does not lead to " + outer->Name());
    const float step = glm::distance(near.eye, far.eye);
    const float turn = glm::degrees(std::acos(std::clamp(glm::dot(near.forward, far.forward), -1.F, 1.F)));
    if (step < kLeast && turn < kLeastTurn) {
      still.push_back(fmt::format("{} to {}: {:.2f} m and {:.1f} degrees", node.Name(), outer->Name(), step, turn));
    }
    ++checked;
  }
  EXPECT_THAT(still, IsEmpty()) << Listed(still);
  EXPECT_THAT(unreached, IsEmpty()) << Listed(unreached);
  EXPECT_EQ(checked, 5);
}

// ---- Solids

/// The way that a picture of the flat faces: out of its front.
Vec3 FacingOf(const Mat4& picture) { return glm::normalize(glm::cross(Vec3(picture[1]), Vec3(picture[0]))); }

struct Pose {
  Vec3 position;
  Quat rotation;
};

Mat4 MatrixOf(const Pose& pose, Vec3 scale) {
  return glm::scale(glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation), scale);
}

/// A door panel or drawer, and where it stands open.
struct Move {
  Node* part;
  Pose open;
};

// Pixels along the picture's edges and the item bar's in which a part shows as no more than a sliver: the corner of the
// box around a rounded shape.
constexpr float kSliver = 8;

class Solids : public testing::Test {
 protected:
  // Parts may touch by so much, in metres: rounded edges, and a label set a millimetre proud.
  static constexpr float kTouch = 0.006F;
  static constexpr int kPoses = 12;
  // Nearer than this to the eye of a home pose, a part fills the foreground.
  static constexpr float kForeground = 1.3F;

  /// The open pose of every door panel and drawer and the close-up on its furniture, read in the finished game; then a
  /// new game, in which all are shut.
  void SetUp() override {
    FinishAndContinue(session_);
    std::map<std::string, Pose> open;
    for (Node* part : Shown()) {
      const std::string& name = part->Name();
      const bool was_open = IsOpen(name);
      // A tap on a door that stands open walks through it, so no close-up is read on it.
      if (!was_open || !part->Parent()->GetComponent<DoorView>()) {
        ZoomOn(session_, *ZoomTargetOf(part->Parent()));
        close_ups_[name] = {CameraNode().Position(), CameraNode().Rotation()};
      }
      if (!was_open) {
        if (!session_.Find(name)) {
          unopened_.push_back(name);
          continue;
        }
        session_.Press(name);
        if (!IsOpen(name)) {
          unopened_.push_back(name);
          continue;
        }
      }
      open[name] = {part->Position(), part->Rotation()};
      if (!was_open) session_.Press(name);
    }
    GoHome(session_);
    session_.Restart();
    NewGame(session_);
    for (Node* part : Shown()) {
      if (open.contains(part->Name())) moves_.push_back({part, open.at(part->Name())});
    }
  }

  /// What takes the part's solids from where it stands shut, as in a new game, to where it stands in the pose.
  static Mat4 FromShutTo(const Node& part, const Pose& pose) {
    return MatrixOf(pose, part.WorldScale()) *
           glm::inverse(MatrixOf({part.Position(), part.Rotation()}, part.WorldScale()));
  }

  /// The door panels and drawers that open and are shown.
  static std::vector<Node*> Shown() {
    std::vector<Node*> parts = Openables();
    std::erase_if(parts, [](const Node* part) { return !part->ActiveInHierarchy(); });
    return parts;
  }

  /// What the part crosses on its way from shut to open, and the home views into whose foreground it comes.
  void Follow(const Move& move) {
    Node& part = *move.part;
    const Pose shut{part.Position(), part.Rotation()};
    const std::vector<Solid> others = SolidsOutside(session_.Scene(), part);
    const std::vector<Solid> closed = SolidsBelow(part, [](const Node& node) { return node.WorldMatrix(); });

    // Its carcass is what it touches shut: the boards around it, the runners, the seat below a cushion. It may touch
    // them by as much all the way, and no more.
    std::map<std::size_t, float> carcass;
    for (std::size_t i = 0; i < others.size(); ++i) {
      if (others[i].node != part.Parent()) continue;
      for (const Solid& solid : closed) {
        const float depth = Overlap(solid, others[i]);
        if (depth > 0) carcass[i] = std::max(carcass[i], depth);
      }
    }

    std::set<std::string> crossed;
    std::set<int> homes;
    // One without a lock jumps open; one that a lock opens swings or slides there.
    const bool jumps =
        part.GetComponent<PlainOpenableView<DoorPanelRig>>() || part.GetComponent<PlainOpenableView<DrawerRig>>();
    for (int step = jumps ? kPoses : 1; step <= kPoses; ++step) {
      const float t = static_cast<float>(step) / kPoses;
      const Pose pose{glm::mix(shut.position, move.open.position, t), glm::slerp(shut.rotation, move.open.rotation, t)};
      const Mat4 moved = FromShutTo(part, pose);
      const std::vector<Solid> solids = SolidsBelow(part, [&](const Node& node) { return moved * node.WorldMatrix(); });
      for (const Solid& solid : solids) {
        for (std::size_t i = 0; i < others.size(); ++i) {
          if (crossed.contains(others[i].node->Name())) continue;
          const auto touching = carcass.find(i);
          const float allowed = kTouch + (touching == carcass.end() ? 0 : touching->second);
          if (Overlap(solid, others[i]) > allowed) crossed.insert(others[i].node->Name());
        }
      }
      for (const int home : HomesWithItInTheForeground(solids, RoomOf(part))) homes.insert(home);
    }
    for (const std::string& other : crossed) faults_.push_back(part.Name() + " passes through " + other);
    // Where it stands in the foreground shut, its furniture does too, and is seen to hold it.
    for (const int home : HomesWithItInTheForeground(closed, RoomOf(part))) homes.erase(home);
    for (const int home : homes) {
      faults_.push_back(fmt::format("{} comes into the foreground of home pose {}", part.Name(), home));
    }
  }

  /// The home poses of the room in which some point of the solids shows within arm's length of the eye, above the item
  /// bar. The camera is put back where it stood.
  static std::vector<int> HomesWithItInTheForeground(const std::vector<Solid>& solids, int room) {
    Node& eye = CameraNode();
    const auto& camera = *eye.GetComponent<engine::Camera>();
    const Vec3 position = eye.Position();
    const Quat rotation = eye.Rotation();
    std::vector<int> homes;
    for (int home = room * 4; home < room * 4 + 4; ++home) {
      eye.SetPositionAndRotation(Params::HomePositions[home], engine::FromEuler(Params::HomeAngles[home]));
      const auto shows = [&](Vec3 point) {
        const std::optional<Vec2> seen = camera.WorldToScreenPoint(point);
        return seen && glm::distance(point, eye.Position()) < kForeground && Picture().Contains(*seen);
      };
      if (std::ranges::any_of(solids,
                              [&](const Solid& solid) { return std::ranges::any_of(SurfaceOf(solid), shows); })) {
        homes.push_back(home);
      }
    }
    eye.SetPositionAndRotation(position, rotation);
    return homes;
  }

  /// Whether the node moves: whether it is a door panel or a drawer that opens, or lies below one.
  bool Moves(const Node& node) const {
    return std::ranges::any_of(moves_, [&](const Move& move) { return node.IsAtOrBelow(*move.part); });
  }

  /// The picture above the item bar, less a sliver along its edges.
  static engine::Area Picture() {
    return {Vec2(kSliver), engine::Canvas::kDesignSize - Vec2(kSliver, kItemBar + kSliver)};
  }

  Session session_;
  std::vector<Move> moves_;
  /// Where the eye stands in the close-up on each part's furniture.
  std::map<std::string, Pose> close_ups_;
  std::vector<std::string> unopened_;
  std::vector<std::string> faults_;
};

/// Each door panel, drawer, lid, cushion and picture, moved from shut to open with all others shut: in small steps
/// where a lock opens it, and at once where it has none, as the game moves them.
TEST_F(Solids, NoMovingPartPassesThroughAnotherSolid) {
  ASSERT_EQ(moves_.size(), 27u);
  for (const Move& move : moves_) Follow(move);
  EXPECT_THAT(faults_, IsEmpty()) << Listed(faults_);
  EXPECT_THAT(unopened_, IsEmpty());
}

// ---- What the home views show of the parts that stand open

/// The solid grown by so much on every side.
Solid Grown(const Solid& solid, float by) {
  Solid grown = solid;
  for (int i = 0; i < 3; ++i) grown.frame[i] *= (solid.Half(i) + by) / solid.Half(i);
  return grown;
}

/// The lowest and the highest point of the solid's box.
std::pair<float, float> HeightsOf(const Solid& solid) {
  const float reach = std::abs(solid.Axis(0).y) + std::abs(solid.Axis(1).y) + std::abs(solid.Axis(2).y);
  return {solid.Centre().y - reach, solid.Centre().y + reach};
}

/// A face of the room rather than something that stands in it: what lies flat on the floor, or a solid wider than a
/// piece of furniture both ways, as the floor, a wall and the ceiling are.
bool IsOfTheRoom(const Solid& solid) {
  int wide = 0;
  for (int i = 0; i < 3; ++i) wide += solid.Half(i) > 0.75F ? 1 : 0;
  const bool flat_on_floor = HeightsOf(solid).second < 0.03F && std::max(solid.Half(0), solid.Half(2)) > 0.3F;
  return flat_on_floor || wide >= 2;
}

/// A solid in the picture of a home pose, and the part that stands open to which it belongs, if any.
struct Placed {
  Solid solid;
  int part = -1;
};

/// Every door panel, drawer, lid and cushion standing open at once, each home pose of its room, and a ray through every
/// few pixels of the picture above the item bar. Where the first solid along a ray is an open part's, what shows behind
/// it there must not seem to touch it:
/// - another piece of the flat that stands within a stride of the part, such as a stool by a table's drawer or a bin
///   beside a fridge's door: the eye takes the two to stand together, so the part seems to pass into it;
/// - a board of its own furniture over the eye that borders the shut panel from above, as a closet's top does its door:
///   a panel that swings out towards the eye rises over that board in the picture, and seems to pass through it.
/// A piece that stands against the part's own furniture, as the next cabinet of a row does, is seen to stand with it.
TEST_F(Solids, NoOpenPartShowsOverWhatItSeemsToTouchFromAHomePose) {
  constexpr float kNear = 1.0F;     // metres within which another piece seems to stand against the part
  constexpr float kBorder = 0.02F;  // metres within which a board borders a shut panel
  constexpr float kBeside = 0.03F;  // metres within which two pieces stand together, as the units of a row do
  constexpr int kStep = 8;          // pixels between the rays
  ASSERT_EQ(moves_.size(), 27u);

  std::vector<Placed> placed;
  for (const Solid& solid : SolidsOf(session_.Scene())) {
    if (!Moves(*solid.node)) placed.push_back({solid});
  }
  // The boards over the eye that border each panel that swings from above, while it is shut.
  std::set<std::pair<int, std::size_t>> borders;
  std::vector<std::vector<Solid>> open_solids;
  for (std::size_t m = 0; m < moves_.size(); ++m) {
    const Node& part = *moves_[m].part;
    const Mat4 moved = FromShutTo(part, moves_[m].open);
    const std::vector<Solid> shut = SolidsBelow(part, [](const Node& node) { return node.WorldMatrix(); });
    open_solids.push_back(SolidsBelow(part, [&](const Node& node) { return moved * node.WorldMatrix(); }));
    for (const Solid& solid : open_solids.back()) placed.push_back({solid, static_cast<int>(m)});
    if (glm::abs(glm::dot(moves_[m].open.rotation, part.Rotation())) > 0.9999F) continue;  // it slides
    float high = std::numeric_limits<float>::lowest();
    for (const Solid& solid : shut) high = std::max(high, HeightsOf(solid).second);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Placed& other = placed[i];
      if (other.part >= 0 || &other.solid.node->Root() != &part.Root()) continue;
      const float bottom = HeightsOf(other.solid).first;
      if (bottom < high - 0.002F || bottom < Params::CameraHeight) continue;
      const auto borders_it = [&](const Solid& solid) { return Overlap(Grown(solid, kBorder), other.solid) > 0; };
      if (std::ranges::any_of(shut, borders_it)) borders.insert({static_cast<int>(m), i});
    }
  }
  // The walls, floor and ceiling, with all that is built into them, as skirtings and rails are.
  std::set<const Node*> room_pieces;
  for (const Placed& one : placed) {
    if (IsOfTheRoom(one.solid)) room_pieces.insert(&one.solid.node->Root());
  }
  // Whether two pieces touch, by the still solids of each.
  std::map<std::pair<const Node*, const Node*>, bool> touching;
  const auto touch = [&](const Node& one, const Node& other) {
    const auto [at, fresh] = touching.try_emplace({&one, &other}, false);
    if (fresh) {
      for (const Placed& a : placed) {
        if (a.part >= 0 || &a.solid.node->Root() != &one) continue;
        for (const Placed& b : placed) {
          if (b.part >= 0 || &b.solid.node->Root() != &other) continue;
          if (Overlap(Grown(a.solid, kBeside), b.solid) > 0) at->second = true;
        }
      }
    }
    return at->second;
  };
  std::map<std::pair<int, const Solid*>, bool> near;
  const auto is_near = [&](int part, const Solid& other) {
    const auto [at, fresh] = near.try_emplace({part, &other}, false);
    if (fresh) {
      at->second = std::ranges::any_of(open_solids[part],
                                       [&](const Solid& solid) { return Overlap(Grown(solid, kNear), other) > 0; });
    }
    return at->second;
  };

  Node& eye = CameraNode();
  const auto& camera = *eye.GetComponent<engine::Camera>();
  const int across = static_cast<int>(engine::Canvas::kDesignSize.x) / kStep;
  const int down = static_cast<int>(engine::Canvas::kDesignSize.y - kItemBar) / kStep;
  const auto pixel = [&](int column, int row) {
    return Vec2((static_cast<float>(column) + 0.5F) * kStep, (static_cast<float>(row) + 0.5F) * kStep);
  };
  std::map<std::string, int> seen;  // how many rays see each fault
  for (int home = 0; home < 8; ++home) {
    eye.SetPositionAndRotation(Params::HomePositions[home], engine::FromEuler(Params::HomeAngles[home]));
    std::vector<std::vector<std::pair<float, int>>> hits(static_cast<std::size_t>(across * down));
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Solid& solid = placed[i].solid;
      if (!camera.Sees(*solid.node)) continue;
      // The pixels that the solid's box may cover; all of them where some corner lies behind the eye.
      int left = 0, right = across - 1, top = 0, bottom = down - 1;
      Vec2 low(std::numeric_limits<float>::max());
      Vec2 high(std::numeric_limits<float>::lowest());
      bool whole = true;
      for (const float x : {-1.F, 1.F}) {
        for (const float y : {-1.F, 1.F}) {
          for (const float z : {-1.F, 1.F}) {
            const Vec3 corner = solid.At(Vec3(x, y, z));
            const std::optional<Vec2> seen = camera.WorldToScreenPoint(corner);
            if (!seen || glm::dot(corner - eye.Position(), eye.Forward()) < 0.05F) whole = false;
            if (seen) low = glm::min(low, *seen), high = glm::max(high, *seen);
          }
        }
      }
      if (whole) {
        left = std::max(left, static_cast<int>(low.x / kStep) - 1);
        right = std::min(right, static_cast<int>(high.x / kStep) + 1);
        top = std::max(top, static_cast<int>(low.y / kStep) - 1);
        bottom = std::min(bottom, static_cast<int>(high.y / kStep) + 1);
      }
      for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
          const engine::Ray ray = camera.ScreenPointToRay(pixel(column, row));
          const auto span = SpanOf(solid, ray.origin, ray.direction);
          if (!span || span->second <= 0) continue;
          hits[static_cast<std::size_t>(row * across + column)].emplace_back(std::max(0.F, span->first),
                                                                             static_cast<int>(i));
        }
      }
    }
    for (auto& along : hits) {
      std::ranges::sort(along);
      if (along.empty()) continue;
      const int part = placed[static_cast<std::size_t>(along.front().second)].part;
      if (part < 0 || RoomOf(*moves_[part].part) != home / 4) continue;
      const auto behind = std::ranges::find_if(
          along, [&](const auto& hit) { return placed[static_cast<std::size_t>(hit.second)].part != part; });
      if (behind == along.end()) continue;
      const auto index = static_cast<std::size_t>(behind->second);
      const Solid& other = placed[index].solid;
      const Node& piece = other.node->Root();
      const Node& own = moves_[part].part->Root();
      const bool seems_against =
          &piece != &own && !room_pieces.contains(&piece) && is_near(part, other) && !touch(own, piece);
      if (seems_against || borders.contains({part, index})) {
        ++seen[fmt::format("{} shows over {} from home pose {}", moves_[part].part->Name(),
                           piece.Name().empty() ? "a shape of the flat" : piece.Name(), home)];
      }
    }
  }
  std::vector<std::string> listed;
  for (const auto& [fault, rays] : seen) listed.push_back(fmt::format("{}, along {} rays", fault, rays));
  EXPECT_THAT(listed, IsEmpty()) << Listed(listed);
}

/// Every door panel, drawer, lid and cushion standing open, from each home pose of its room: where some point of it
/// shows in the picture above the item bar, some point of its furniture's still shapes does too. Else it seems to hang
/// there on nothing, as a drawer pulled out of a sofa's arm that the picture's edge leaves out.
TEST_F(Solids, NoOpenPartShowsFromAHomePoseWithoutItsFurniture) {
  ASSERT_EQ(moves_.size(), 27u);
  Node& eye = CameraNode();
  const auto& camera = *eye.GetComponent<engine::Camera>();
  const engine::Area picture = Picture();
  const auto shows = [&](const std::vector<Solid>& solids) {
    return std::ranges::any_of(solids, [&](const Solid& solid) {
      return std::ranges::any_of(SurfaceOf(solid), [&](Vec3 point) {
        const std::optional<Vec2> seen = camera.WorldToScreenPoint(point);
        return seen && picture.Contains(*seen);
      });
    });
  };
  const std::vector<Solid> all = SolidsOf(session_.Scene());
  std::vector<std::string> faults;
  int seen = 0;
  for (const Move& move : moves_) {
    Node& part = *move.part;
    std::vector<Solid> furniture;
    for (const Solid& solid : all) {
      if (!Moves(*solid.node) && &solid.node->Root() == &part.Root()) furniture.push_back(solid);
    }
    const Mat4 moved = FromShutTo(part, move.open);
    const std::vector<Solid> open = SolidsBelow(part, [&](const Node& node) { return moved * node.WorldMatrix(); });
    for (int home = RoomOf(part) * 4; home < RoomOf(part) * 4 + 4; ++home) {
      eye.SetPositionAndRotation(Params::HomePositions[home], engine::FromEuler(Params::HomeAngles[home]));
      if (!shows(open)) continue;
      ++seen;
      if (!shows(furniture)) {
        faults.push_back(fmt::format("{} shows without {} from home pose {}", part.Name(), part.Root().Name(), home));
      }
    }
  }
  EXPECT_GT(seen, 27);
  EXPECT_THAT(faults, IsEmpty()) << Listed(faults);
}

/// Each panel that lifts on a level hinge, as a cushion, a lid or a flap does, standing open alone, seen from the
/// close-up on its furniture. What stands beside it along its hinge, within a hand of it, as a sofa's arm does a
/// cushion, must not show behind it there: lifted towards the eye, the panel would seem to lie against that piece or
/// to pass into it. (What stands over a door on an upright hinge is the other test's.)
TEST_F(Solids, NoLiftedPanelShowsOverWhatStandsBesideItFromItsCloseUp) {
  constexpr float kHand = 0.15F;   // metres within which a piece stands beside a panel
  constexpr float kAround = 1.5F;  // metres around the open panel within which what hides it or shows behind it stands
  constexpr int kStep = 6;         // pixels between the rays
  std::map<std::string, int> seen;
  int lifted = 0;
  for (const Move& move : moves_) {
    const Node& part = *move.part;
    const Quat turn = move.open.rotation * glm::inverse(part.Rotation());
    if (std::abs(turn.w) > 0.9999F) continue;  // it slides
    const Vec3 hinge = glm::normalize(Vec3(turn.x, turn.y, turn.z));
    if (std::abs(hinge.y) > 0.7F) continue;  // it swings sideways
    ++lifted;
    if (!close_ups_.contains(part.Name())) continue;
    const std::vector<Solid> shut = SolidsBelow(part, [](const Node& node) { return node.WorldMatrix(); });
    const Mat4 moved = FromShutTo(part, move.open);
    const std::vector<Solid> open = SolidsBelow(part, [&](const Node& node) { return moved * node.WorldMatrix(); });
    // How far the solid reaches along the hinge, either way.
    const auto along = [&](const Solid& solid) {
      const float middle = glm::dot(solid.Centre(), hinge);
      float reach = 0;
      for (int i = 0; i < 3; ++i) reach += std::abs(glm::dot(solid.Axis(i), hinge));
      return std::pair{middle - reach, middle + reach};
    };
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Solid& solid : shut) {
      const auto [from, to] = along(solid);
      low = std::min(low, from), high = std::max(high, to);
    }
    float bottom = std::numeric_limits<float>::max();
    for (const Solid& solid : shut) bottom = std::min(bottom, HeightsOf(solid).first);
    // What stands around the open panel, where it stands: what may hide it or show behind it. Of that, what stands
    // beside the shut panel past either end of its hinge. What it stands on does not count: a door swings out over
    // its plinth as over the floor.
    std::vector<Solid> others = SolidsOutside(session_.Scene(), part);
    std::erase_if(others, [&](const Solid& other) {
      return std::ranges::none_of(open, [&](const Solid& solid) { return Overlap(Grown(solid, kAround), other) > 0; });
    });
    std::vector<bool> beside(others.size(), false);
    for (std::size_t i = 0; i < others.size(); ++i) {
      if (&others[i].node->Root() != &part.Root() || HeightsOf(others[i]).second <= bottom + kTouch) continue;
      const bool still = !Moves(*others[i].node);
      const auto [from, to] = along(others[i]);
      const bool past_an_end = from >= high || to <= low;
      beside[i] = still && past_an_end && std::ranges::any_of(shut, [&](const Solid& solid) {
                    return Overlap(Grown(solid, kHand), others[i]) > 0;
                  });
    }

    const Pose& close_up = close_ups_.at(part.Name());
    CameraNode().SetPositionAndRotation(close_up.position, close_up.rotation);
    const auto& camera = *CameraNode().GetComponent<engine::Camera>();
    for (float y = kStep / 2.F; y < engine::Canvas::kDesignSize.y - kItemBar; y += kStep) {
      for (float x = kStep / 2.F; x < engine::Canvas::kDesignSize.x; x += kStep) {
        const engine::Ray ray = camera.ScreenPointToRay(Vec2(x, y));
        // Where the ray meets the solid first, in front of the eye; none if it misses.
        const auto meets = [&](const Solid& solid) -> std::optional<float> {
          const auto span = SpanOf(solid, ray.origin, ray.direction);
          if (!span || span->second <= 0) return std::nullopt;
          return std::max(0.F, span->first);
        };
        float to_part = std::numeric_limits<float>::max();
        for (const Solid& solid : open) to_part = std::min(to_part, meets(solid).value_or(to_part));
        if (to_part == std::numeric_limits<float>::max()) continue;
        // The first other solid that the ray meets past the panel; none where something hides the panel.
        std::optional<std::size_t> behind;
        float to_behind = std::numeric_limits<float>::max();
        bool hidden = false;
        for (std::size_t i = 0; i < others.size() && !hidden; ++i) {
          const std::optional<float> at = meets(others[i]);
          if (!at) continue;
          hidden = *at < to_part;
          if (!hidden && *at < to_behind) to_behind = *at, behind = i;
        }
        if (hidden || !behind || !beside[*behind]) continue;
        ++seen[fmt::format("{} shows over {} from its close-up", part.Name(), others[*behind].node->Name())];
      }
    }
  }
  EXPECT_EQ(lifted, 6);
  std::vector<std::string> listed;
  for (const auto& [fault, rays] : seen) listed.push_back(fmt::format("{}, along {} rays", fault, rays));
  EXPECT_THAT(listed, IsEmpty()) << Listed(listed);
}

// ---- Buttons

/// A button shown, with the part of its canvas that it covers.
struct Shown {
  const Node* button;
  engine::Area area;
};

/// The buttons shown now. Those of the screen and those that stand in the world are also kept in screen pixels: a key
/// in the world under a button of the screen cannot be tapped, since the screen's takes its taps.
struct ShownNow {
  /// All those on the screen together, then those on each canvas in the world, each in its canvas's own pixels.
  std::vector<std::vector<Shown>> groups;
  std::vector<Shown> screen;
  /// Those in the world whose middle is in the picture, and neither something nearer nor a panel of the screen hides
  /// it; cut to the picture.
  std::vector<Shown> world;
};

/// The screen rectangle around a part of a canvas; none where some corner of it lies behind the eye.
std::optional<engine::Area> ScreenAreaOf(const engine::Canvas& canvas, const engine::Camera* camera,
                                         const engine::Area& area) {
  engine::Area around{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
    const std::optional<Vec2> point = engine::ToScreen(canvas, camera, corner);
    if (!point) return std::nullopt;
    around = {glm::min(around.min, *point), glm::max(around.max, *point)};
  }
  return around;
}

/// Whether the camera sees the key in the world from the front, with no collider but its own or its panel's before it.
bool ShowsUnhidden(const engine::Scene& scene, const engine::Camera& camera, const engine::Canvas& canvas,
                   const Node& key, Vec2 middle) {
  if (!camera.Sees(canvas.GetNode())) return false;
  const std::optional<engine::CanvasPoint> on_canvas = engine::ToCanvas(canvas, &camera, middle);
  if (!on_canvas) return false;
  const auto hit = engine::Raycast(scene, camera.ScreenPointToRay(middle), camera.CullingMask());
  if (!hit || hit->distance >= on_canvas->distance) return true;
  const Node& before = hit->collider->GetNode();
  return key.IsAtOrBelow(before) || before.IsAtOrBelow(key);
}

/// A panel that takes the taps on half the screen or more is no button that one aims at.
ShownNow ShownButtons(const engine::Scene& scene) {
  const Vec2 screen = engine::Canvas::kDesignSize;
  const auto& camera = *CameraNode().GetComponent<engine::Camera>();
  const engine::Area frame{Vec2(0), screen};
  std::vector<engine::Area> covers;
  ShownNow shown;
  shown.groups.resize(1);
  for (const engine::Canvas* canvas : engine::CanvasesInOrder(scene)) {
    const bool in_world = canvas->Mode() == engine::CanvasMode::World;
    if (in_world) shown.groups.emplace_back();
    for (const engine::PlacedNode& placed : engine::LayOut(*canvas)) {
      if (!placed.node->GetComponent<engine::Button>() || !placed.node->ActiveInHierarchy()) continue;
      const std::optional<engine::Area> seen = ScreenAreaOf(*canvas, in_world ? &camera : nullptr, placed.area);
      if (!in_world && placed.area.Size().x * placed.area.Size().y > screen.x * screen.y / 2) {
        if (seen) covers.push_back(*seen);
        continue;
      }
      (in_world ? shown.groups.back() : shown.groups.front()).push_back({placed.node, placed.area});
      if (!seen) continue;
      if (!in_world) {
        shown.screen.push_back({placed.node, *seen});
      } else if (frame.Contains(seen->Center()) &&
                 ShowsUnhidden(scene, camera, *canvas, *placed.node, seen->Center())) {
        shown.world.push_back({placed.node, {glm::max(seen->min, frame.min), glm::min(seen->max, frame.max)}});
      }
    }
  }
  // A panel over the world, such as the card behind an enlarged item, leaves no key behind it to be tapped.
  std::erase_if(shown.world, [&](const Shown& key) {
    const Vec2 middle = key.area.Center();
    if (std::ranges::any_of(covers, [&](const engine::Area& cover) { return cover.Contains(middle); })) return true;
    const engine::Pick pick = engine::PickAt(scene, middle);
    return pick.hit && !pick.camera && std::ranges::none_of(shown.screen, [&](const Shown& button) {
             return pick.hit->IsAtOrBelow(*button.button);
           });
  });
  return shown;
}

/// Two buttons on the screen, or on one canvas in the world, or a key in the world and a button of the screen, that lie
/// on one another at some step of the walkthrough.
TEST(Buttons, NoTwoShownAtOnceOverlapAlongTheWalkthrough) {
  constexpr float kGap = 1.F;  // pixels that two buttons may share along an edge
  Session session;
  playtest::ScriptPlayer player(session);
  std::set<std::string> overlaps;
  int looks = 0;
  const auto check = [&](const Shown& a, const Shown& b) {
    const Vec2 shared = glm::min(a.area.max, b.area.max) - glm::max(a.area.min, b.area.min);
    if (shared.x <= kGap || shared.y <= kGap) return;
    if (a.button->IsAtOrBelow(*b.button) || b.button->IsAtOrBelow(*a.button)) return;
    const Node* zoom = ZoomTarget();
    overlaps.insert(fmt::format("{} and {}, {}", a.button->Name(), b.button->Name(),
                                zoom ? "on " + zoom->Name() : std::string("at home")));
  };
  const auto look = [&](const Session& now) {
    if (CameraMoves()) return;
    ++looks;
    const ShownNow shown = ShownButtons(now.Scene());
    for (const std::vector<Shown>& group : shown.groups) {
      for (std::size_t i = 0; i < group.size(); ++i) {
        for (std::size_t j = i + 1; j < group.size(); ++j) check(group[i], group[j]);
      }
    }
    for (const Shown& key : shown.world) {
      for (const Shown& button : shown.screen) check(key, button);
    }
  };
  for (const playtest::ScriptStep& step : Walkthrough()) {
    player.Play(step);
    if (IsInGame(session)) look(session);
  }
  // The walkthrough enlarges items at home only: enlarge the first one again in the close-up where it is found.
  Session fresh;
  playtest::ScriptPlayer again(fresh);
  for (std::size_t step = 0; !IsInGame(fresh) || SlotOf("KeyDoorRoom_01").empty(); ++step) {
    again.Play(Walkthrough().at(step));
  }
  Require(ZoomTarget() != nullptr, "the key is not taken in a close-up");
  for (int press = 0; press < 3 && !NodeNamed("PanelItem_01").ActiveInHierarchy(); ++press) {
    fresh.Press(SlotOf("KeyDoorRoom_01"));
  }
  Require(NodeNamed("PanelItem_01").ActiveInHierarchy(), "the key is not enlarged");
  look(fresh);
  EXPECT_THAT(overlaps, IsEmpty()) << Listed({overlaps.begin(), overlaps.end()});
  EXPECT_GT(looks, 100);
}

// ---- Badges

/// A flat square or oblong in the world: its centre, and its two half sides.
struct Patch {
  Vec3 centre;
  Vec3 right;
  Vec3 up;
};

/// A round badge on a thing of the flat, in the world, with the clue's picture in which it is drawn, if it is.
struct Badge {
  Node* node;
  std::string motif;  ///< for one drawn in a clue's picture, the picture's name
  Patch patch;
  std::optional<Patch> drawn_in;
};

/// Where a clue's picture draws badges of its own: their centres and radii, as shares of the picture's width and
/// height. A badge is a group moved into place that begins with the navy disc of the badges' pictures.
std::vector<std::pair<Vec2, Vec2>> BadgesDrawnIn(const engine::Sprite& picture) {
  static const engine::FolderAssets assets = platform::AssetsIn(TESSAVEL_BUILD_FOLDER);
  const std::string text = assets.Read(picture.path).value_or("");
  std::smatch size;
  std::regex_search(text, size, std::regex(R"re(<svg[^>]* width="([\d.]+)" height="([\d.]+)")re"));
  std::vector<std::pair<Vec2, Vec2>> badges;
  if (size.empty()) return badges;
  const Vec2 whole(std::stof(size[1]), std::stof(size[2]));
  const std::regex badge(
      R"re(<g transform="translate\(([-\d.]+)[ ,]([-\d.]+)\)(?: scale\(([\d.]+)\))?">\s*<circle cx="0" cy="0" r="64" fill="#34506b"/>)re");
  for (auto at = std::sregex_iterator(text.begin(), text.end(), badge); at != std::sregex_iterator(); ++at) {
    const float radius = 64 * ((*at)[3].matched ? std::stof((*at)[3]) : 1.F);
    badges.emplace_back(Vec2(std::stof((*at)[1]), std::stof((*at)[2])) / whole, Vec2(radius) / whole);
  }
  return badges;
}

/// The badges of the scene: each picture of a badge, and each badge drawn in a clue's picture, whose motif is then
/// named after that picture.
std::vector<Badge> BadgesOf(const engine::Scene& scene) {
  std::vector<Badge> badges;
  for (const engine::Mesh* mesh : scene.FindAll<engine::Mesh>()) {
    Node& node = mesh->GetNode();
    if (!node.ActiveInHierarchy() || node.Layer() == engine::kUiLayer) continue;
    for (const engine::Shape& shape : mesh->Shapes()) {
      const auto* quad = std::get_if<engine::Quad>(&shape.geometry);
      if (!quad) continue;
      const Mat4 world = node.WorldMatrix() * shape.transform;
      const Vec3 right = Vec3(world[0]) * quad->size.x;
      const Vec3 up = Vec3(world[1]) * quad->size.y;
      const engine::Sprite& picture = shape.material.picture;
      const Patch whole{Vec3(world[3]), right / 2.F, up / 2.F};
      if (picture.path.starts_with("sprites/motifs/")) badges.push_back({&node, picture.name, whole, std::nullopt});
      if (!picture.path.starts_with("sprites/clues/")) continue;
      for (const auto& [centre, radius] : BadgesDrawnIn(picture)) {
        const Patch drawn{whole.centre + right * (centre.x - 0.5F) + up * (0.5F - centre.y), right * radius.x,
                          up * radius.y};
        badges.push_back({&node, picture.name, drawn, whole});
      }
    }
  }
  return badges;
}

/// A mark that a player reads: a badge, or a clue's picture whole.
struct Mark {
  Badge badge;
  bool is_badge;
};

/// The marks of the scene. A badge on a keypad's screen is one of its images.
std::vector<Mark> MarksOf(const engine::Scene& scene) {
  std::vector<Mark> marks;
  for (Badge& badge : BadgesOf(scene)) marks.push_back({std::move(badge), true});
  for (const engine::Mesh* mesh : scene.FindAll<engine::Mesh>()) {
    Node& node = mesh->GetNode();
    if (!node.ActiveInHierarchy() || node.Layer() == engine::kUiLayer) continue;
    for (const engine::Shape& shape : mesh->Shapes()) {
      const auto* quad = std::get_if<engine::Quad>(&shape.geometry);
      if (!quad || !shape.material.picture.path.starts_with("sprites/clues/")) continue;
      const Mat4 world = node.WorldMatrix() * shape.transform;
      const Patch whole{Vec3(world[3]), Vec3(world[0]) * quad->size.x / 2.F, Vec3(world[1]) * quad->size.y / 2.F};
      marks.push_back({{&node, shape.material.picture.name, whole, std::nullopt}, false});
    }
  }
  for (const engine::Canvas* canvas : engine::CanvasesInOrder(scene)) {
    if (canvas->Mode() != engine::CanvasMode::World) continue;
    const Mat4 world = canvas->ToWorld();
    for (const engine::PlacedNode& placed : engine::LayOut(*canvas)) {
      const auto* image = placed.node->GetComponent<engine::Image>();
      if (!image || !image->GetSprite().path.starts_with("sprites/motifs/")) continue;
      const Vec3 centre(world * glm::vec4(placed.area.Center(), 0, 1));
      const Vec3 right = Vec3(world * glm::vec4(placed.area.max.x, placed.area.Center().y, 0, 1)) - centre;
      const Vec3 up = Vec3(world * glm::vec4(placed.area.Center().x, placed.area.max.y, 0, 1)) - centre;
      marks.push_back({{placed.node, image->GetSprite().name, {centre, right, up}, std::nullopt}, true});
    }
  }
  return marks;
}

/// Whether the sight line from the eye to the point runs through one of the solids on its way there.
bool IsHidden(Vec3 point, const std::vector<Solid>& solids) {
  const Vec3 from = CameraNode().Position();
  const float length = glm::distance(from, point) - 0.02F;
  const Vec3 along = glm::normalize(point - from);
  for (const Solid& solid : solids) {
    const float t = glm::clamp(glm::dot(solid.Centre() - from, along), 0.F, length);
    if (glm::distance(from + along * t, solid.Centre()) > solid.Reach()) continue;
    for (float s = 0; s < length; s += 0.005F) {
      if (DepthOf(solid, from + along * s) > 0.002F) return true;
    }
  }
  return false;
}

/// Which points the eye sees past a set of solids, each taken as its box less a hair: quicker than `IsHidden` where
/// many points are asked about.
class Sight {
 public:
  explicit Sight(const std::vector<Solid>& solids) {
    for (const Solid& solid : solids) boxes_.push_back({glm::inverse(solid.frame), &solid});
  }

  bool Hides(Vec3 point) const {
    const Vec3 from = CameraNode().Position();
    const float length = glm::distance(from, point) - 0.02F;
    if (length <= 0) return false;
    const Vec3 along = glm::normalize(point - from);
    const Vec3 to = from + along * length;
    for (const auto& [inverse, solid] : boxes_) {
      const float t = glm::clamp(glm::dot(solid->Centre() - from, along), 0.F, length);
      if (glm::distance(from + along * t, solid->Centre()) > solid->Reach()) continue;
      const Vec3 a(inverse * glm::vec4(from, 1));
      const Vec3 b(inverse * glm::vec4(to, 1));
      const Vec3 half(solid->Half(0), solid->Half(1), solid->Half(2));
      const Vec3 inner = glm::max(Vec3(0), Vec3(1) - Vec3(0.002F) / glm::max(half, Vec3(1e-6F)));
      float enter = 0;
      float leave = 1;
      for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
        const float d = b[axis] - a[axis];
        if (std::abs(d) < 1e-9F) {
          if (std::abs(a[axis]) > inner[axis]) leave = -1;
          continue;
        }
        float t0 = (-inner[axis] - a[axis]) / d;
        float t1 = (inner[axis] - a[axis]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
      }
      if (enter <= leave) return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<Mat4, const Solid*>> boxes_;
};

/// How large, in pixels, the patch shows from where the camera stands: the shorter of its two sides on the screen, or
/// 0 where it faces away, lies partly out of the picture or under the item bar, or something stands before it.
float SeenSize(const Patch& badge, const std::vector<Solid>& solids) {
  Node& eye = CameraNode();
  const auto& camera = *eye.GetComponent<engine::Camera>();
  if (glm::dot(glm::cross(badge.up, badge.right), eye.Position() - badge.centre) <= 0) return 0;
  std::vector<Vec2> corners;
  for (const Vec3 corner : {badge.centre - badge.right - badge.up, badge.centre + badge.right - badge.up,
                            badge.centre + badge.right + badge.up, badge.centre - badge.right + badge.up}) {
    const std::optional<Vec2> seen = camera.WorldToScreenPoint(corner);
    if (!seen || !engine::Area{Vec2(0), engine::Canvas::kDesignSize - Vec2(0, kItemBar)}.Contains(*seen)) return 0;
    corners.push_back(*seen);
  }
  if (IsHidden(badge.centre, solids)) return 0;
  const float across = std::min(glm::distance(corners[0], corners[1]), glm::distance(corners[2], corners[3]));
  const float high = std::min(glm::distance(corners[1], corners[2]), glm::distance(corners[3], corners[0]));
  return std::min(across, high);
}

/// Whether the badge marks a lock, or what a code lock opens, rather than a clue: those are sought in their close-ups.
bool IsAtALock(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at->GetComponent<CounterParentView>() || at->GetComponent<KeyParentView>() ||
        at->GetComponent<ActivatableParentLockView>() || at->Name().find("PassLock") != std::string::npos) {
      return true;
    }
  }
  return false;
}

/// The pieces of the flat that hold a clue, with the motif of the lock to which it belongs. Those whose clue is a
/// picture with the badge drawn in it are left to the next test.
const std::vector<std::pair<std::string, std::string>> kClueHolders = {
    {"CabinetWall_CW01", "drop"},      {"CabinetWall_CW02", "drop"},
    {"Closet_01", "hanger"},           {"DoorPanelParent_Paint1", "anchor"},
    {"DrawerParent_Paint01", "screw"}, {"Kettle_01", "kettle"},
    {"Rocket_01", "rocket"},           {"Sofa_Sf01", "rocket"},
};

/// The badges that a piece of furniture wears to say which lock its clue belongs to, in a new game with all shut: from
/// some home pose, one of each motif on each piece shows at least as large as a target that takes a tap must be.
/// One inside the piece is found by the one on its door.
TEST(Badges, EveryClueHolderShowsItsBadgeFromSomeHomeViewAtATappableSize) {
  constexpr float kLeast = 48;
  Session session;
  const std::vector<Solid> solids = SolidsOfNewGame(session);
  Node& eye = CameraNode();
  std::map<std::string, float> best;  // piece and motif, and the largest that one of them shows
  // A holder whose badge is gone shows it at no size.
  for (const auto& [piece, motif] : kClueHolders) best[piece + " " + motif] = 0;
  for (const Badge& badge : BadgesOf(session.Scene())) {
    if (badge.drawn_in || IsAtALock(*badge.node)) continue;
    float& size = best[badge.node->Root().Name() + " " + badge.motif];
    for (int home = 0; home < 8; ++home) {
      eye.SetPositionAndRotation(Params::HomePositions[home], engine::FromEuler(Params::HomeAngles[home]));
      size = std::max(size, SeenSize(badge.patch, solids));
    }
  }
  std::vector<std::string> small;
  for (const auto& [holder, size] : best) {
    if (size < kLeast) small.push_back(fmt::format("{}: {:.0f} of {:.0f} pixels", holder, size, kLeast));
  }
  EXPECT_THAT(small, IsEmpty()) << Listed(small);
  EXPECT_EQ(best.size(), kClueHolders.size());
}

/// A piece that wears no badge, its own or a lock's, is a clue's picture with a badge drawn in it, such as a painting
/// or a plant's tag. From some home pose the picture shows, unhidden, and the badge reads in the close-up on the piece
/// at least as large as a target that takes a tap must be. A screen that a lock wakes is seen where the lock was
/// solved.
TEST(Badges, EveryPictureWithABadgeDrawnInItShowsFromSomeHomeViewAndItsBadgeReadsInItsCloseUp) {
  constexpr float kLeast = 48;
  Session session;
  FinishAndContinue(session);
  const std::vector<Solid> solids = SolidsOf(session.Scene());
  std::vector<Badge> badges = BadgesOf(session.Scene());
  std::set<const Node*> wearing;
  for (const Badge& badge : badges) {
    if (!badge.drawn_in) wearing.insert(&badge.node->Root());
  }
  std::erase_if(badges, [&](const Badge& badge) {
    return !badge.drawn_in || wearing.contains(&badge.node->Root()) || badge.node->GetComponent<ActivatableView>();
  });
  Node& eye = CameraNode();
  std::vector<std::string> faults;
  for (const Badge& badge : badges) {
    bool seen = false;
    for (int home = 0; home < 8 && !seen; ++home) {
      eye.SetPositionAndRotation(Params::HomePositions[home], engine::FromEuler(Params::HomeAngles[home]));
      seen = SeenSize(*badge.drawn_in, solids) > 0;
    }
    GoHome(session);
    ZoomOn(session, *ZoomTargetOf(badge.node));
    const float close = SeenSize(badge.patch, solids);
    const std::string& piece = badge.node->Root().Name();
    if (!seen) faults.push_back(piece + ": its picture shows from no home pose");
    if (close < kLeast) faults.push_back(fmt::format("{}: its badge is {:.0f} of {:.0f} pixels", piece, close, kLeast));
  }
  EXPECT_THAT(faults, IsEmpty()) << Listed(faults);
  EXPECT_EQ(badges.size(), 9u);
}

// ---- Close-ups

/// A player reads a close-up by what it frames: the marks of clues and locks, the keypads, and what is used there.
class CloseUps : public testing::Test {
 protected:
  // A pull is of brass or steel, and no longer than this, in metres.
  static constexpr float kMetal = 0.7F;
  static constexpr float kPull = 0.4F;

  /// What is wrong with the close-up that the camera stands in: a part of what it shows that lies off the picture,
  /// under the item bar or under a button in a top corner of the screen; the badges of two pieces shown on one another;
  /// or another piece's badge cut by this piece.
  std::vector<std::string> FaultsHere() {
    Node& target = *ZoomTarget();
    const std::vector<Solid> solids = SolidsOf(session_.Scene());
    const std::vector<engine::Area> corners = CornerButtons();
    std::vector<std::string> faults;
    // Counts the points that show inside the picture, and notes those that show off it or under a corner button.
    const auto check = [&](const std::string& what, const std::vector<Vec3>& points, const Node& node, bool whole) {
      std::vector<Solid> others = solids;
      std::erase_if(others, [&](const Solid& solid) { return solid.node->IsAtOrBelow(node); });
      const Sight sight(others);
      int off = 0;
      int covered = 0;
      int seen = 0;
      for (const Vec3 point : points) {
        const std::optional<Vec2> at = Lens().WorldToScreenPoint(point);
        if (!at || sight.Hides(point)) continue;
        ++seen;
        if (!engine::Area{Vec2(-kSliver), engine::Canvas::kDesignSize + Vec2(kSliver, kSliver - kItemBar)}.Contains(
                *at)) {
          off += whole ? 1 : 0;
          --seen;
        } else if (std::ranges::any_of(corners, [&](const engine::Area& area) { return area.Contains(*at); })) {
          ++covered;
        }
      }
      if (off > 0) {
        faults.push_back(
            fmt::format("{}: {} of {} seen points of {} off the picture", target.Name(), off, off + seen, what));
      }
      if (covered > 0) {
        faults.push_back(fmt::format("{}: {} of {} seen points of {} under a corner button", target.Name(), covered,
                                     off + seen, what));
      }
      return seen;
    };
    // The marks of clues and locks, whichever piece wears them, where any part of them is in the picture.
    std::vector<std::pair<const Badge*, engine::Area>> badges;
    const std::vector<Mark> marks = MarksOf(session_.Scene());
    const Vec3 eye = CameraNode().Position();
    std::vector<Solid> own_solids = solids;
    std::erase_if(own_solids, [&](const Solid& solid) { return !solid.node->IsAtOrBelow(target); });
    const Sight piece(own_solids);
    for (const Mark& mark : marks) {
      const Badge& badge = mark.badge;
      const std::vector<Vec3> points = PointsOf(badge.patch);
      const bool faces = glm::dot(glm::cross(badge.patch.up, badge.patch.right), eye - badge.patch.centre) > 0;
      if (!faces || std::ranges::none_of(points, InPicture)) continue;
      // Its own piece's marks show whole; another's at the edge of the picture may be cut, but not covered.
      const bool own = badge.node->IsAtOrBelow(target);
      const int seen = check(badge.motif + " on " + badge.node->Name(), points, *badge.node, own);
      if (!mark.is_badge || seen == 0) continue;
      // Another piece's badge shows whole or not at all from behind this piece: one that peeps out from under it reads
      // as a second badge of this piece.
      if (!own && std::ranges::any_of(points, [&](Vec3 point) { return InFrame(point) && piece.Hides(point); })) {
        faults.push_back(
            fmt::format("{}: the badge on {} shows in part from behind it", target.Name(), badge.node->Name()));
      }
      // The whole badge, where something hides part of it too: one shown over another is a fault.
      engine::Area area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
      for (const Vec3 point : points) {
        if (const std::optional<Vec2> at = Lens().WorldToScreenPoint(point)) {
          area = {glm::min(area.min, *at), glm::max(area.max, *at)};
        }
      }
      badges.emplace_back(&badge, area);
    }
    for (std::size_t i = 0; i < badges.size(); ++i) {
      for (std::size_t j = i + 1; j < badges.size(); ++j) {
        const auto& [a, a_area] = badges[i];
        const auto& [b, b_area] = badges[j];
        if (&a->node->Root() == &b->node->Root()) continue;
        const Vec2 shared = glm::min(a_area.max, b_area.max) - glm::max(a_area.min, b_area.min);
        if (shared.x > 1 && shared.y > 1) {
          faults.push_back(fmt::format("{}: the badges on {} and {} lie on one another", target.Name(), a->node->Name(),
                                       b->node->Name()));
        }
      }
    }
    // The keypads and screens of the piece, and what is used from here.
    for (const engine::Canvas* canvas : engine::CanvasesInOrder(session_.Scene())) {
      if (canvas->Mode() != engine::CanvasMode::World || !canvas->GetNode().IsAtOrBelow(target.Root())) continue;
      std::vector<Vec3> points;
      const Mat4 world = canvas->ToWorld();
      for (const engine::PlacedNode& placed : engine::LayOut(*canvas)) {
        for (const Vec2 share : Grid()) {
          const Vec2 point = glm::mix(placed.area.min, placed.area.max, share);
          points.emplace_back(world * glm::vec4(point, 0, 1));
        }
      }
      if (std::ranges::any_of(points, [&](Vec3 point) { return InPicture(point); })) {
        check(canvas->GetNode().Name(), points, canvas->GetNode(), true);
      }
    }
    // The pulls of its shut door panels and drawers: the small shapes of metal on each that a player taps to open it.
    for (Node* part : Openables()) {
      const auto* mesh = part->GetComponent<engine::Mesh>();
      if (!mesh || !part->ActiveInHierarchy() || ZoomTargetOf(part->Parent()) != &target || IsOpen(part->Name())) {
        continue;
      }
      std::vector<Vec3> points;
      for (const engine::Shape& shape : mesh->Shapes()) {
        const std::optional<Solid> solid = SolidOf(shape, part->WorldMatrix(), *part);
        if (!solid || shape.material.gloss < kMetal ||
            2 * std::max({solid->Half(0), solid->Half(1), solid->Half(2)}) > kPull) {
          continue;
        }
        std::ranges::copy(SurfaceOf(*solid, 2), std::back_inserter(points));
      }
      if (!points.empty()) check("the pull of " + part->Name(), points, *part, true);
    }
    return faults;
  }

  static const engine::Camera& Lens() { return *CameraNode().GetComponent<engine::Camera>(); }

  static bool InPicture(Vec3 point) {
    const std::optional<Vec2> at = Lens().WorldToScreenPoint(point);
    return at && engine::Area{Vec2(0), engine::Canvas::kDesignSize}.Contains(*at);
  }

  /// In the picture and above the item bar.
  static bool InFrame(Vec3 point) {
    const std::optional<Vec2> at = Lens().WorldToScreenPoint(point);
    return at && engine::Area{Vec2(0), engine::Canvas::kDesignSize - Vec2(0, kItemBar)}.Contains(*at);
  }

  /// Shares across a rectangle, its edges and corners included.
  static std::vector<Vec2> Grid() {
    std::vector<Vec2> shares;
    for (int i = 0; i <= 4; ++i) {
      for (int j = 0; j <= 4; ++j) shares.emplace_back(static_cast<float>(i) / 4, static_cast<float>(j) / 4);
    }
    return shares;
  }

  static std::vector<Vec3> PointsOf(const Patch& patch) {
    std::vector<Vec3> points;
    for (const Vec2 share : Grid()) {
      points.push_back(patch.centre + patch.right * (share.x * 2 - 1) + patch.up * (share.y * 2 - 1));
    }
    return points;
  }

  /// The areas of the shown buttons in the top corners of the screen, in its pixels from the top left.
  std::vector<engine::Area> CornerButtons() const {
    std::vector<engine::Area> areas;
    for (const engine::Canvas* canvas : engine::CanvasesInOrder(session_.Scene())) {
      if (canvas->Mode() == engine::CanvasMode::World) continue;
      for (const engine::PlacedNode& placed : engine::LayOut(*canvas)) {
        if (!placed.node->GetComponent<engine::Button>() || !placed.node->ActiveInHierarchy()) continue;
        const std::optional<Vec2> a = engine::ToScreen(*canvas, nullptr, placed.area.min);
        const std::optional<Vec2> b = engine::ToScreen(*canvas, nullptr, placed.area.max);
        const engine::Area area{glm::min(*a, *b), glm::max(*a, *b)};
        const bool in_a_corner =
            area.min.y < 1 + engine::Canvas::kDesignSize.y / 8 &&
            (area.min.x < engine::Canvas::kDesignSize.x / 4 || area.max.x > engine::Canvas::kDesignSize.x * 3 / 4);
        if (in_a_corner) areas.push_back(area);
      }
    }
    return areas;
  }

  Session session_;
};

/// Every close-up on the way through the game, and then each one of the finished game, frames what it shows inside
/// the picture and clear of the buttons in the screen's top corners; and no two pieces' badges show on one another, nor
/// another piece's badge in part from behind the piece.
TEST_F(CloseUps, FrameWhatTheyShowInsideThePictureAndClearOfTheCornerButtons) {
  std::set<std::string> faults;
  std::set<std::string> looked;
  std::set<std::string> states;
  const auto look = [&] {
    if (!IsInGame(session_) || !ZoomTarget() || CameraMoves()) return;
    // Once for each close-up with each set of parts open.
    std::string state = ZoomTarget()->Name();
    for (const Node* part : Openables()) state += IsOpen(part->Name()) ? "1" : "0";
    if (!states.insert(state).second) return;
    looked.insert(ZoomTarget()->Name());
    for (const std::string& fault : FaultsHere()) faults.insert(fault);
  };
  playtest::ScriptPlayer player(session_);
  for (const playtest::ScriptStep& step : Walkthrough()) {
    // A press made several times stops at a close-up after each: the first flies there, and only the next opens.
    if (step.words[0] == "press" && step.words.size() == 3) {
      for (std::uint32_t press = 0; press < std::stoul(step.words[2]); ++press) {
        player.Play({step.place, {"press", step.words[1]}});
        look();
      }
      continue;
    }
    player.Play(step);
    look();
  }
  Continue(session_);
  ClearScreen(session_);
  for (const ZoomWorkerView* view : session_.Scene().FindAll<ZoomWorkerView>()) {
    Node& node = view->GetNode();
    if (!node.ActiveInHierarchy() || node.GetComponent<DoorView>()) continue;
    Uncover(session_, node);
    ZoomOn(session_, node);
    look();
  }
  EXPECT_THAT(faults, IsEmpty()) << Listed({faults.begin(), faults.end()});
  EXPECT_EQ(looked.size(), 46u) << Listed({looked.begin(), looked.end()});
}

// ---- Dials

/// The door panels and drawers of the piece that stand open.
std::vector<std::string> OpenPartsOf(const Node& piece) {
  std::vector<std::string> open;
  for (const Node* part : Openables()) {
    if (part->IsAtOrBelow(piece) && IsOpen(part->Name())) open.push_back(part->Name());
  }
  return open;
}

/// Every number drum, seen from the close-up where it is turned: the digit that it turns to the front faces the eye
/// within 50 degrees, for one seen more steeply shows squashed to a strip, as if the window cut it off; and no part of
/// the window before it or of the piece around it hides any of it. Each digit comes to the front in the same place.
TEST(Dials, ShowTheirFrontDigitWholeAndNearlyStraightOnWhereTheyAreTurned) {
  constexpr int kSteps = 4;           // points across each side of a digit, beyond its middle
  constexpr float kInset = 0.9F;      // of the digit's square: its edges are blank
  constexpr float kMostSlant = 50.F;  // degrees between the sight line and the digit's face's normal
  Session session;
  FinishAndContinue(session);
  std::vector<std::string> faults;
  int checked = 0;
  for (const DiskCounterView* dial : session.Scene().FindAll<DiskCounterView>()) {
    Node& node = dial->GetNode();
    if (!node.ActiveInHierarchy()) continue;
    Node& close_up = *ZoomTargetOf(&node);
    ZoomOn(session, close_up);
    // As they stood while the code was sought: what the code opens is shut.
    for (const std::string& part : OpenPartsOf(close_up)) session.Press(part);
    const std::vector<Solid> solids = SolidsOutside(session.Scene(), node);
    const auto& camera = *CameraNode().GetComponent<engine::Camera>();
    // The digits are the pictures around the drum; the one in the window faces straight out of the panel.
    const Vec3 out = -glm::normalize(Vec3(node.Parent()->WorldMatrix()[2]));
    const engine::Shape* front = nullptr;
    float most = -1;
    for (const engine::Shape& shape : node.GetComponent<engine::Mesh>()->Shapes()) {
      if (!shape.material.picture.path.starts_with("sprites/digits/")) continue;
      const Mat4 world = node.WorldMatrix() * shape.transform;
      const float squarely = glm::dot(FacingOf(world), out);
      if (squarely > most) std::tie(most, front) = std::pair(squarely, &shape);
    }
    if (!front) continue;  // a knob with a pointer
    const Mat4 world = node.WorldMatrix() * front->transform;
    const Vec2 half = std::get<engine::Quad>(front->geometry).size * (kInset / 2);
    const Vec3 to_eye = glm::normalize(CameraNode().Position() - Vec3(world[3]));
    const float slant = glm::degrees(std::acos(std::clamp(glm::dot(FacingOf(world), to_eye), -1.F, 1.F)));
    if (slant > kMostSlant)
      faults.push_back(fmt::format("{}: its digit is seen {:.0f} degrees aslant", node.Name(), slant));
    int unseen = 0;
    for (int i = -kSteps; i <= kSteps; ++i) {
      for (int j = -kSteps; j <= kSteps; ++j) {
        const Vec3 point(world * glm::vec4(half.x * i / kSteps, half.y * j / kSteps, 0, 1));
        const std::optional<Vec2> seen = camera.WorldToScreenPoint(point);
        const bool in_picture = seen && engine::Area{Vec2(0), engine::Canvas::kDesignSize}.Contains(*seen);
        if (!in_picture || IsHidden(point, solids)) ++unseen;
      }
    }
    if (unseen > 0) {
      faults.push_back(fmt::format("{}: {} of {} points of its digit hidden", node.Name(), unseen,
                                   (2 * kSteps + 1) * (2 * kSteps + 1)));
    }
    ++checked;
  }
  EXPECT_THAT(faults, IsEmpty()) << Listed(faults);
  EXPECT_EQ(checked, 11);
}

}  // namespace
}  // namespace tessavel::test
