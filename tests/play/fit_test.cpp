// What holds or encloses another part of the flat keeps it where it shows whole: the parts of a made item inside its
// body, at every angle of the item card, a part that lifts open hanging from what holds it, what rides in a drawer or
// on a lid clear of its boards, and a picture lying on a solid within the flat of its top.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/layers.h"
#include "engine/mesh.h"
#include "support/play/navigator.h"
#include "support/play/solids.h"

namespace tessavel::test {
namespace {

using testing::IsEmpty;

std::string Listed(const std::vector<std::string>& faults) { return fmt::format("{}", fmt::join(faults, "\n")); }

/// The solids of those of the mesh's shapes, in the mesh's own frame, that are found among the other's.
std::vector<Solid> SolidsShared(const Node& node, const engine::Mesh& mesh, const engine::Mesh& among) {
  const auto same = [](const engine::Shape& a, const engine::Shape& b) {
    if (a.geometry.index() != b.geometry.index()) return false;
    const engine::Bounds one = engine::BoundsOf(a.geometry);
    const engine::Bounds other = engine::BoundsOf(b.geometry);
    if (glm::distance(one.min, other.min) + glm::distance(one.max, other.max) > 1e-6F) return false;
    for (int i = 0; i < 4; ++i) {
      if (glm::distance(a.transform[i], b.transform[i]) > 1e-5F) return false;
    }
    return true;
  };
  std::vector<Solid> solids;
  for (const engine::Shape& shape : mesh.Shapes()) {
    if (std::ranges::none_of(among.Shapes(), [&](const engine::Shape& other) { return same(shape, other); })) continue;
    if (auto solid = SolidOf(shape, engine::Mat4(1), node)) solids.push_back(*solid);
  }
  return solids;
}

engine::Bounds BoxAround(const std::vector<Solid>& solids) {
  engine::Bounds box;
  for (const Solid& solid : solids) {
    for (const Vec3 corner : {Vec3(-1), Vec3(1, -1, -1), Vec3(-1, 1, -1), Vec3(-1, -1, 1), Vec3(1, 1, -1),
                              Vec3(1, -1, 1), Vec3(-1, 1, 1), Vec3(1)}) {
      box.min = glm::min(box.min, solid.At(corner));
      box.max = glm::max(box.max, solid.At(corner));
    }
  }
  return box;
}

/// The enlarged item that the card shows for an item.
const engine::Mesh& EnlargedOf(const std::string& item) {
  const std::string kind = item.substr(0, item.rfind('_'));
  const auto* mesh = NodeNamed(kind + "_Pool").GetComponentInChildren<engine::Mesh>(true);
  Require(mesh, kind + " has no enlarged model");
  return *mesh;
}

/// Each made item as the card shows it, with a part that lies in another: the card turns it every way, so from every
/// side every point of that part shows within the outline of the part around it, or its colour shows proud of the
/// case. A part lies in another where the middle of its box does. The parts are told apart by the shapes that their
/// own cards share with the whole's.
TEST(MadeItems, EveryPartThatLiesInAnotherShowsWithinItFromEveryAngleOfTheCard) {
  Session session;
  NewGame(session);
  // The card turns an item every way: lines of sight spread evenly over half a sphere, each seen both ways.
  constexpr int kSides = 64;
  std::vector<Vec3> sides;
  for (int i = 0; i < kSides; ++i) {
    const float up = (static_cast<float>(i) + 0.5F) / kSides;
    const float around = static_cast<float>(i) * glm::pi<float>() * (3 - std::sqrt(5.F));
    const float out = std::sqrt(1 - up * up);
    sides.emplace_back(out * std::cos(around), up, out * std::sin(around));
  }
  std::vector<std::string> faults;
  int checked = 0;
  for (const auto& [whole, parts] : MadeItems()) {
    const engine::Mesh& made = EnlargedOf(whole);
    const Node& node = made.GetNode();
    std::vector<std::vector<Solid>> solids;
    for (const std::string& part : parts) {
      solids.push_back(SolidsShared(node, made, EnlargedOf(part)));
      Require(!solids.back().empty(), whole + " shows nothing of " + part);
    }
    for (std::size_t inner = 0; inner < parts.size(); ++inner) {
      for (std::size_t outer = 0; outer < parts.size(); ++outer) {
        const engine::Bounds around = BoxAround(solids[outer]);
        const Vec3 middle = BoxAround(solids[inner]).Center();
        if (inner == outer || glm::any(glm::lessThan(middle, around.min)) ||
            glm::any(glm::greaterThan(middle, around.max))) {
          continue;
        }
        ++checked;
        std::set<int> proud;
        for (const Solid& solid : solids[inner]) {
          for (const Vec3 point : SurfaceOf(solid)) {
            for (int side = 0; side < kSides; ++side) {
              const auto meets = [&](const Solid& body) { return SpanOf(body, point, sides[side]).has_value(); };
              if (std::ranges::none_of(solids[outer], meets)) proud.insert(side);
            }
          }
        }
        if (!proud.empty()) {
          faults.push_back(fmt::format("{}: {} shows outside {} from {} of {} sides", whole, parts[inner], parts[outer],
                                       proud.size(), kSides));
        }
      }
    }
  }
  EXPECT_THAT(faults, IsEmpty()) << Listed(faults);
  EXPECT_GE(checked, 1);
}

/// Every door panel and drawer that lifts as it opens, such as a picture that slides up its cords, in poses from shut
/// to open: what holds it shut (its furniture's solids that touch it and rise above it) still shows above it, clear of
/// it and of all else there, by a few centimetres at least, or it seems to float. The open poses are read in the
/// finished game.
TEST(HangingParts, WhatHoldsAPartThatLiftsShowsAboveItInEveryPose) {
  constexpr float kTouch = 0.006F;  // metres by which what holds a part may stand off it
  constexpr float kShown = 0.03F;   // metres of it that must show above the part
  constexpr int kPoses = 8;
  constexpr int kFine = 64;  // points along each side of what holds it
  Session session;
  playtest::ScriptPlayer player(session);
  for (const playtest::ScriptStep& step : Walkthrough()) player.Play(step);
  Continue(session);
  std::map<std::string, engine::Mat4> open;
  for (Node* part : Openables()) {
    if (IsOpen(part->Name())) open[part->Name()] = part->WorldMatrix();
  }
  session.Restart();
  NewGame(session);
  std::vector<std::string> faults;
  int checked = 0;
  for (Node* part : Openables()) {
    if (!open.contains(part->Name())) continue;
    const engine::Mat4 shut = part->WorldMatrix();
    if (open.at(part->Name())[3].y - shut[3].y < kTouch) continue;
    const std::vector<Solid> its = SolidsBelow(*part, [](const Node& node) { return node.WorldMatrix(); });
    const float top = BoxAround(its).max.y;
    std::vector<std::size_t> holders;  // among those around it
    std::vector<Solid> around = SolidsBelow(*part->Parent(), [](const Node& node) { return node.WorldMatrix(); });
    std::erase_if(around, [&](const Solid& solid) { return solid.node->IsAtOrBelow(*part); });
    for (std::size_t i = 0; i < around.size(); ++i) {
      const Solid& solid = around[i];
      if (BoxAround({solid}).max.y < top + kShown) continue;
      const auto touches = [&](const Solid& mine) {
        Solid grown = mine;
        grown.frame = glm::scale(mine.frame, Vec3(1) + kTouch / Vec3(mine.Half(0), mine.Half(1), mine.Half(2)));
        return Overlap(grown, solid) > 0;
      };
      if (std::ranges::any_of(its, touches)) holders.push_back(i);
    }
    if (holders.empty()) continue;
    ++checked;
    for (int step = 0; step <= kPoses; ++step) {
      const float t = static_cast<float>(step) / kPoses;
      const Vec3 rise = t * (Vec3(open.at(part->Name())[3]) - Vec3(shut[3]));
      std::vector<Solid> moved = its;
      for (Solid& solid : moved) solid.frame = glm::translate(engine::Mat4(1), rise) * solid.frame;
      const float moved_top = top + rise.y;
      for (const std::size_t holder : holders) {
        float lowest = std::numeric_limits<float>::max();
        float highest = std::numeric_limits<float>::lowest();
        for (const Vec3 point : SurfaceOf(around[holder], kFine)) {
          if (point.y < moved_top) continue;
          const auto covers = [&](const Solid& other) { return DepthOf(other, point) > 0; };
          bool covered = std::ranges::any_of(moved, covers);
          for (std::size_t i = 0; i < around.size() && !covered; ++i) covered = i != holder && covers(around[i]);
          if (covered) continue;
          lowest = std::min(lowest, point.y);
          highest = std::max(highest, point.y);
        }
        if (highest - lowest < kShown) {
          faults.push_back(fmt::format("{}: what holds it shows {:.0f} mm above it, {:.0f}% of the way open",
                                       part->Name(), std::max(0.F, highest - lowest) * 1000, t * 100));
          break;
        }
      }
    }
  }
  EXPECT_THAT(faults, IsEmpty()) << Listed(faults);
  EXPECT_GE(checked, 1);
}

/// The node's name, or that of the nearest named node above it.
std::string NameOf(const Node& node) {
  const Node* named = &node;
  while (named->Name().empty() && named->Parent()) named = named->Parent();
  return named->Name();
}

/// Whether the first box lies on the top of the second: its bottom within `by` of that top, and all over it.
bool RestsOn(const engine::Bounds& upper, const engine::Bounds& lower, float by) {
  return std::abs(upper.min.y - lower.max.y) <= by && upper.min.x >= lower.min.x - by &&
         upper.max.x <= lower.max.x + by && upper.min.z >= lower.min.z - by && upper.max.z <= lower.max.z + by;
}

/// The solid grown sideways, along the ground of the frame that it is in, by that many metres.
Solid GrownSideways(const Solid& solid, float by) {
  Solid grown = solid;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 along = solid.Axis(axis);
    const float sideways = glm::length(engine::Vec2(along.x, along.z)) / glm::length(along);
    grown.frame[axis] *= 1 + by * sideways / solid.Half(axis);
  }
  return grown;
}

/// Every door panel, drawer, lid and cushion, in its own frame. What rides in it keeps clear, sideways, of its boards
/// by a few millimetres, or at a glance it runs into them or seems wider than the room it has. What rides is what rests
/// on its solids, and what rests on that: a shape of its own, or a node below it, all of whose shapes then ride. Its
/// boards are the other shapes of its own that are joined to the largest. A board that lies all below a rider carries
/// it, and is left out.
TEST(MovingParts, WhatRidesInOneStandsClearOfItsBoards) {
  constexpr float kRest = 0.003F;   // metres by which what rests on a solid may sink into it or stand off it
  constexpr float kJoin = 0.001F;   // metres within which two boards are joined
  constexpr float kClear = 0.005F;  // metres by which a rider keeps off the boards
  Session session;
  NewGame(session);
  std::vector<std::string> faults;
  int checked = 0;
  for (const Node* part : Openables()) {
    if (!part->ActiveInHierarchy()) continue;
    const engine::Mat4 from_world = glm::inverse(part->WorldMatrix());
    const std::vector<Solid> solids =
        SolidsBelow(*part, [&](const Node& node) { return from_world * node.WorldMatrix(); });
    const std::size_t count = solids.size();
    std::vector<engine::Bounds> boxes;
    for (const Solid& solid : solids) boxes.push_back(BoxAround({solid}));
    enum class Role { None, Board, Rider };
    std::vector<Role> roles(count, Role::None);
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count && roles[i] != Role::Rider; ++j) {
          if (i == j || !RestsOn(boxes[i], boxes[j], kRest)) continue;
          for (std::size_t k = 0; k < count; ++k) {
            const bool same = solids[i].node == part ? k == i : solids[k].node == solids[i].node;
            if (same) roles[k] = Role::Rider;
          }
          grew = true;
        }
      }
    }
    const auto volume = [&](std::size_t i) { return solids[i].Half(0) * solids[i].Half(1) * solids[i].Half(2); };
    std::vector<std::size_t> joined;
    for (std::size_t i = 0; i < count; ++i) {
      if (solids[i].node == part && roles[i] == Role::None && (joined.empty() || volume(i) > volume(joined[0]))) {
        joined = {i};
      }
    }
    while (!joined.empty()) {
      const std::size_t board = joined.back();
      joined.pop_back();
      roles[board] = Role::Board;
      for (std::size_t i = 0; i < count; ++i) {
        if (solids[i].node == part && roles[i] == Role::None &&
            Overlap(GrownSideways(solids[i], kJoin), solids[board]) > 0) {
          roles[i] = Role::Board;
          joined.push_back(i);
        }
      }
    }
    std::set<std::string> near;
    for (std::size_t i = 0; i < count; ++i) {
      if (roles[i] != Role::Rider) continue;
      ++checked;
      const Solid grown = GrownSideways(solids[i], kClear);
      for (std::size_t j = 0; j < count; ++j) {
        if (roles[j] != Role::Board || boxes[j].max.y <= boxes[i].min.y + kRest) continue;
        if (Overlap(grown, solids[j]) > 0) {
          const Vec3 at = solids[i].Centre();
          near.insert(fmt::format("{}'s shape at ({:.3f}, {:.3f}, {:.3f})", NameOf(*solids[i].node), at.x, at.y, at.z));
        }
      }
    }
    for (const std::string& rider : near) {
      faults.push_back(fmt::format("{}: {} comes within {:.0f} mm of its boards", part->Name(), rider, kClear * 1000));
    }
  }
  EXPECT_THAT(faults, IsEmpty()) << Listed(faults);
  EXPECT_GE(checked, 10);
}

/// Every picture that lies face up on a solid, in the rooms and in every drawer, lies within the flat of that solid's
/// top: over a rounded edge it overhangs, and reads as larger than what carries it.
TEST(FlatPictures, EachLyingOnASolidStaysWithinTheFlatOfItsTop) {
  constexpr float kRest = 0.005F;  // metres by which a picture may lie above what carries it
  constexpr float kSlack = 0.0002F;
  Session session;
  const std::vector<Solid> solids = SolidsOfNewGame(session);
  std::vector<std::string> faults;
  int checked = 0;
  std::function<void(const Node&)> visit = [&](const Node& node) {
    if (!node.ActiveInHierarchy() || node.Layer() == engine::kUiLayer) return;
    for (const Node* child : node.Children()) visit(*child);
    const auto* mesh = node.GetComponent<engine::Mesh>();
    if (!mesh) return;
    for (const engine::Shape& shape : mesh->Shapes()) {
      const auto* quad = std::get_if<engine::Quad>(&shape.geometry);
      if (!quad) continue;
      const engine::Mat4 world = node.WorldMatrix() * shape.transform;
      if (glm::normalize(Vec3(world * glm::vec4(0, 0, -1, 0))).y < 0.99F) continue;
      const Vec3 centre(world[3]);
      // What carries it: the highest top that lies just below it, under its middle.
      const Solid* carrier = nullptr;
      float carrier_top = 0;
      for (const Solid& solid : solids) {
        if (solid.kind == Solid::Kind::Ball) continue;
        const engine::Bounds box = BoxAround({solid});
        const bool under = centre.x > box.min.x && centre.x < box.max.x && centre.z > box.min.z && centre.z < box.max.z;
        if (!under || box.max.y > centre.y + kSlack || box.max.y < centre.y - kRest) continue;
        if (!carrier || box.max.y > carrier_top) {
          carrier = &solid;
          carrier_top = box.max.y;
        }
      }
      if (!carrier) continue;
      ++checked;
      std::vector<int> flat;  // the carrier's axes that lie along the ground
      for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(glm::normalize(carrier->Axis(axis)).y) < 0.01F) flat.push_back(axis);
      }
      Require(flat.size() == 2, NameOf(node) + ": a picture lies on a tilted solid");
      const engine::Mat4 to_unit = glm::inverse(carrier->frame);
      float over = 0;  // metres by which a corner lies beyond the flat
      for (const float x : {-0.5F, 0.5F}) {
        for (const float y : {-0.5F, 0.5F}) {
          const Vec3 corner(world * glm::vec4(x * quad->size.x, y * quad->size.y, 0, 1));
          const Vec3 unit(to_unit * glm::vec4(corner, 1));
          if (carrier->kind == Solid::Kind::Drum) {
            over = std::max(over, glm::length(engine::Vec2(unit[flat[0]], unit[flat[1]])) * carrier->Half(flat[0]) -
                                      (carrier->Half(flat[0]) - carrier->round));
          } else {
            for (const int axis : flat) {
              over = std::max(over, (std::abs(unit[axis]) - 1) * carrier->Half(axis) + carrier->round);
            }
          }
        }
      }
      if (over > kSlack) {
        faults.push_back(fmt::format("{}: a picture of {:.3f} x {:.3f} overhangs the flat top of {} by {:.1f} mm",
                                     NameOf(node), quad->size.x, quad->size.y, NameOf(*carrier->node), over * 1000));
      }
    }
  };
  for (const Node* root : session.Scene().Roots()) visit(*root);
  EXPECT_THAT(faults, IsEmpty()) << Listed(faults);
  EXPECT_GE(checked, 5);
}

}  // namespace
}  // namespace tessavel::test
