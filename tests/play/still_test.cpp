// What stands still in the flat shows as it is meant to: a badge shows within what carries it and nothing covers part
// of it, a clue's picture shows whole from the close-up on it, and a hidden item shows whole where it is taken.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/camera.h"
#include "engine/layers.h"
#include "engine/mesh.h"
#include "engine/physics.h"
#include "engine/widgets.h"
#include "game/furniture/openables.h"
#include "game/level/home_poses.h"
#include "game/panels/counter_panel.h"
#include "playtest/script.h"
#include "support/play/game_state.h"
#include "support/play/navigator.h"
#include "support/play/solids.h"

namespace tessavel::test {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using testing::IsEmpty;

/// A picture of the flat in the world: its centre and its two half sides.
struct Picture {
  const Node* node;
  std::string name;
  Vec3 centre;
  Vec3 right;
  Vec3 up;

  Vec3 Facing() const { return glm::normalize(glm::cross(up, right)); }
  Vec3 At(float across, float high) const { return centre + right * across + up * high; }
};

/// The shown pictures in the world whose sprite lies in the folder.
std::vector<Picture> PicturesIn(const engine::Scene& scene, std::string_view folder) {
  std::vector<Picture> pictures;
  for (const engine::Mesh* mesh : scene.FindAll<engine::Mesh>()) {
    const Node& node = mesh->GetNode();
    if (!node.ActiveInHierarchy() || node.Layer() == engine::kUiLayer) continue;
    for (const engine::Shape& shape : mesh->Shapes()) {
      const auto* quad = std::get_if<engine::Quad>(&shape.geometry);
      if (!quad || !shape.material.picture.path.starts_with(folder)) continue;
      const Mat4 world = node.WorldMatrix() * shape.transform;
      pictures.push_back({&node, shape.material.picture.name, Vec3(world[3]), Vec3(world[0]) * quad->size.x / 2.F,
                          Vec3(world[1]) * quad->size.y / 2.F});
    }
  }
  return pictures;
}

/// How far the solid lies from the point along the direction: 0 where the point is in it, none where the line misses
/// it or it lies behind.
std::optional<float> AheadOf(const Solid& solid, Vec3 point, Vec3 direction) {
  const auto span = SpanOf(solid, point, direction);
  if (!span || span->second <= 0) return std::nullopt;
  return std::max(0.F, span->first);
}

/// Whether the solid backs the badge: it lies behind it, no wider than it, as the disc of a plaque does.
bool Backs(const Solid& solid, const Picture& badge) {
  const float radius = glm::length(badge.right);
  const auto reach = [&](Vec3 along) {
    along = glm::normalize(along);
    return std::abs(glm::dot(solid.Axis(0), along)) + std::abs(glm::dot(solid.Axis(1), along)) +
           std::abs(glm::dot(solid.Axis(2), along));
  };
  const Vec3 off = solid.Centre() - badge.centre;
  const Vec3 sideways = off - badge.Facing() * glm::dot(off, badge.Facing());
  return reach(badge.right) <= radius * 1.15F && reach(badge.up) <= radius * 1.15F &&
         glm::length(sideways) < radius * 0.2F && glm::dot(off, badge.Facing()) < 0;
}

/// The solid drawn in by so much on its sides across the direction, as a face seen along it is inside its edges.
Solid DrawnIn(const Solid& solid, Vec3 direction, float by) {
  Solid inner = solid;
  for (int i = 0; i < 3; ++i) {
    const float half = solid.Half(i);
    if (std::abs(glm::dot(solid.Axis(i) / half, direction)) < 0.5F) inner.frame[i] *= std::max(0.F, half - by) / half;
  }
  return inner;
}

/// Whether the node is part of a code lock of drums or buttons, whose badge sits at the top of its plate's face, framed
/// by the brass rim around it.
bool IsOnACodeLock(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at->GetComponent<CounterParentView>()) return true;
  }
  return false;
}

/// Every badge that lies on a solid, in a new game: one with a solid a few centimetres behind its middle, other than a
/// plaque no wider than itself, which carries it. The whole badge lies on the face of what carries it, inside its
/// edges, or it runs past the outline of a body or onto the frame around a picture; and nothing lies over its rim, as
/// the edge of a frame would.
TEST(Badges, EachLyingOnASolidStaysWithinTheFaceOfWhatCarriesItUncovered) {
  // Behind its middle by so much at the most, a badge lies on what is there.
  constexpr float kOn = 0.03F;
  // Its rim keeps so far inside the edges of that face.
  constexpr float kInside = 0.004F;
  // What lies over the badge by less than this, and a hair before it, covers it.
  constexpr float kOver = 0.05F;
  constexpr float kHair = 0.001F;
  constexpr int kRim = 16;

  Session session;
  const std::vector<Solid> solids = SolidsOfNewGame(session);
  std::vector<std::string> faults;
  int lying = 0;
  for (const Picture& badge : PicturesIn(session.Scene(), "sprites/motifs/")) {
    const Vec3 back = -badge.Facing();
    const Solid* carrier = nullptr;
    float nearest = kOn;
    for (const Solid& solid : solids) {
      const auto ahead = Backs(solid, badge) ? std::nullopt : AheadOf(solid, badge.centre, back);
      if (ahead && *ahead <= nearest) {
        nearest = *ahead;
        carrier = &solid;
      }
    }
    if (!carrier || IsOnACodeLock(*badge.node)) continue;
    ++lying;
    const Solid face = DrawnIn(*carrier, back, kInside);
    const std::string name = fmt::format("{} on {}", badge.name, badge.node->Name());
    int outside = 0;
    std::set<std::string> over;
    for (int i = 0; i < kRim; ++i) {
      const float around = glm::two_pi<float>() * static_cast<float>(i) / kRim;
      const Vec3 rim = badge.At(std::cos(around), std::sin(around));
      if (!AheadOf(face, rim, back)) ++outside;
      for (const Solid& solid : solids) {
        const auto span = SpanOf(solid, rim, badge.Facing());
        if (span && span->second > kHair && span->first < kOver && !Backs(solid, badge)) {
          over.insert(solid.node->Name());
        }
      }
    }
    if (outside > 0) {
      faults.push_back(
          fmt::format("{}: {} of {} points of its rim lie past the face of what carries it", name, outside, kRim));
    }
    for (const std::string& cover : over) faults.push_back(name + ": " + cover + " lies over its rim");
  }
  EXPECT_GE(lying, 8);
  EXPECT_THAT(faults, IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

/// Whether a still solid stands on the sight line from the eye to the point, short of a hair before it.
bool Hides(const std::vector<Solid>& solids, Vec3 eye, Vec3 point) {
  constexpr float kHair = 0.01F;
  const float length = glm::distance(eye, point);
  return std::ranges::any_of(solids, [&](const Solid& solid) {
    const auto span = SpanOf(solid, eye, point - eye);
    return span && span->second > 0 && span->first < 1 - kHair / length;
  });
}

/// Of 25 points spread over the badge, how many show to the camera and yet take no tap for the part: a tap there
/// reaches what stands behind, or nothing.
int TapsThatMiss(const engine::Scene& scene, const Picture& badge, const Node& part) {
  constexpr float kShares[] = {-0.85F, -0.45F, 0, 0.45F, 0.85F};
  const Node& eye = CameraNode();
  const auto& camera = *eye.GetComponent<engine::Camera>();
  const std::vector<Solid> solids = SolidsOutside(scene, *badge.node);
  int astray = 0;
  for (const float across : kShares) {
    for (const float high : kShares) {
      const Vec3 point = badge.At(across, high);
      const std::optional<Vec2> on_screen = camera.WorldToScreenPoint(point);
      if (!on_screen || Hides(solids, eye.Position(), point)) continue;
      const auto hit = engine::Raycast(scene, camera.ScreenPointToRay(*on_screen), camera.CullingMask());
      if (!hit || !hit->collider->GetNode().IsAtOrBelow(part)) ++astray;
    }
  }
  return astray;
}

/// In the finished game, every badge on a part that opens, as a door, a drawer or a cushion does, seen from the
/// close-up on its furniture with the part shut and open: a tap on any point of it that shows reaches that part, as a
/// tap on the part does. A badge that reaches past the part's own tap box would send the tap to what stands behind it,
/// and the part would stay as it is.
TEST(Badges, OnAPartThatOpensTakeItsTapsWhereverTheyShow) {
  constexpr float kMoving = 1.5F;  // seconds within which a part has swung or slid
  Session session;
  FinishAndContinue(session);
  const std::vector<Picture> badges = PicturesIn(session.Scene(), "sprites/motifs/");
  std::set<std::string> faults;
  int seen = 0;
  for (Node* part : Openables()) {
    if (std::ranges::none_of(badges, [&](const Picture& badge) { return badge.node->IsAtOrBelow(*part); })) continue;
    for (int pose = 0; pose < 2; ++pose) {
      ZoomOn(session, *ZoomTargetOf(part));
      if (pose == 1) {
        session.Press(part->Name());
        session.Wait(kMoving);
      }
      const Node& eye = CameraNode();
      for (const Picture& badge : PicturesIn(session.Scene(), "sprites/motifs/")) {
        if (!badge.node->IsAtOrBelow(*part) || glm::dot(badge.Facing(), eye.Position() - badge.centre) <= 0) continue;
        ++seen;
        const int astray = TapsThatMiss(session.Scene(), badge, *part);
        if (astray > 0) {
          faults.insert(fmt::format("{} on {}: a tap on {} of its points misses {} {}", badge.name, badge.node->Name(),
                                    astray, part->Name(), IsOpen(part->Name()) ? "open" : "shut"));
        }
      }
      if (pose == 1) {
        session.Press(part->Name());
        session.Wait(kMoving);
      }
    }
  }
  EXPECT_GE(seen, 8);
  EXPECT_THAT(faults, IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

/// In the finished game, each hiding place under a part that no lock holds shut, as a cushion over the remote, with the
/// part shut: from the close-up on its furniture, a tap on any point that shows of a badge of that furniture reaches
/// that part. The badge says where to look, and a player taps it first; a tap that stops at the board that wears it
/// leaves the item unfound.
TEST(Badges, OfFurnitureOverAnItemUnderAPartWithoutALockTakeThatPartsTaps) {
  constexpr float kMoving = 1.5F;  // seconds within which a part has swung or slid
  Session session;
  FinishAndContinue(session);
  std::vector<std::string> faults;
  int checked = 0;
  for (const HidingPlace& place : HidingPlaces()) {
    Node& part = NodeNamed(place.cover);
    if (!part.GetComponent<PlainOpenableView<DoorPanelRig>>() && !part.GetComponent<PlainOpenableView<DrawerRig>>()) {
      continue;
    }
    Node& furniture = *ZoomTargetOf(&part);
    ZoomOn(session, furniture);
    if (IsOpen(place.cover)) session.Press(place.cover);
    session.Wait(kMoving);
    Require(!IsOpen(place.cover), place.cover + " does not shut");
    const Node& eye = CameraNode();
    for (const Picture& badge : PicturesIn(session.Scene(), "sprites/motifs/")) {
      if (!badge.node->IsAtOrBelow(furniture) || IsOnACodeLock(*badge.node)) continue;
      if (glm::dot(badge.Facing(), eye.Position() - badge.centre) <= 0) continue;
      ++checked;
      const int astray = TapsThatMiss(session.Scene(), badge, part);
      if (astray > 0) {
        faults.push_back(fmt::format("{} on {}: a tap on {} of its points misses {}, over {}", badge.name,
                                     badge.node->Name(), astray, place.cover, place.item));
      }
    }
  }
  EXPECT_GE(checked, 1);
  EXPECT_THAT(faults, IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

/// In the finished game, in which all is open, every clue's picture in the world, from the close-up on what holds it
/// and from each close-up around that one, in which the player first finds it: where it faces the eye, no point of it
/// within its edges shows behind a solid, such as the side of what holds it or a door standing open, or it reads as
/// cut off.
TEST(CluePictures, ShowWholeFromTheCloseUpsOnWhatHoldsThem) {
  constexpr float kShares[] = {-0.9F, -0.45F, 0, 0.45F, 0.9F};
  Session session;
  FinishAndContinue(session);
  std::vector<std::string> faults;
  int seen = 0;
  for (const Picture& picture : PicturesIn(session.Scene(), "sprites/clues/")) {
    for (Node* target = ZoomTargetOf(const_cast<Node*>(picture.node)); target;
         target = ZoomTargetOf(target->Parent())) {
      ZoomOn(session, *target);
      const Vec3 eye = CameraNode().Position();
      if (glm::dot(picture.Facing(), eye - picture.centre) <= 0) continue;
      ++seen;
      const std::vector<Solid> solids = SolidsOutside(session.Scene(), *picture.node);
      int hidden = 0;
      for (const float across : kShares) {
        for (const float high : kShares) hidden += Hides(solids, eye, picture.At(across, high)) ? 1 : 0;
      }
      if (hidden > 0) {
        faults.push_back(fmt::format("{} on {}: {} of {} points hidden from the close-up on {}", picture.name,
                                     picture.node->Name(), hidden, std::size(kShares) * std::size(kShares),
                                     target->Name()));
      }
    }
  }
  EXPECT_GE(seen, 9);
  EXPECT_THAT(faults, IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

/// In a new game, from each home pose, every badge and every small clue's picture of the room that faces the eye, such
/// as a plant's tag, shows whole or not at all: no edge of the picture, nor the item bar, cuts through what shows of
/// it, as it would through half a letter.
TEST(CluePictures, ShowWholeOrNotAtAllFromEachHomePose) {
  constexpr float kShares[] = {-1, -0.5F, 0, 0.5F, 1};
  constexpr float kSmall = 0.15F;  // the largest half side of a picture read at a glance
  const engine::Area frame{Vec2(0), engine::Canvas::kDesignSize - Vec2(0, kItemBar)};
  Session session;
  const std::vector<Solid> solids = SolidsOfNewGame(session);
  std::vector<Picture> pictures = PicturesIn(session.Scene(), "sprites/clues/");
  std::ranges::copy(PicturesIn(session.Scene(), "sprites/motifs/"), std::back_inserter(pictures));
  Node& eye = CameraNode();
  const auto& camera = *eye.GetComponent<engine::Camera>();
  std::vector<std::string> faults;
  int whole = 0;
  for (int home = 0; home < 8; ++home) {
    eye.SetPositionAndRotation(Params::HomePositions[home], engine::FromEuler(Params::HomeAngles[home]));
    for (const Picture& picture : pictures) {
      if (std::max(glm::length(picture.right), glm::length(picture.up)) > kSmall) continue;
      if (RoomOf(const_cast<Node&>(*picture.node)) != home / 4) continue;
      if (glm::dot(picture.Facing(), eye.Position() - picture.centre) <= 0) continue;
      int inside = 0;
      int outside = 0;
      for (const float across : kShares) {
        for (const float high : kShares) {
          const Vec3 point = picture.At(across, high);
          const std::optional<Vec2> seen = camera.WorldToScreenPoint(point);
          if (!seen || glm::dot(point - eye.Position(), eye.Forward()) <= 0) {
            ++outside;
          } else if (!Hides(solids, eye.Position(), point)) {
            ++(frame.Contains(*seen) ? inside : outside);
          }
        }
      }
      if (inside > 0 && outside == 0) ++whole;
      if (inside > 0 && outside > 0) {
        faults.push_back(fmt::format("{} on {}: {} of its points show and {} lie past the edge from home pose {}",
                                     picture.name, picture.node->Name(), inside, outside, home));
      }
    }
  }
  EXPECT_GE(whole, 20);
  EXPECT_THAT(faults, IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

/// Along the walkthrough, each hidden item from the close-up in which the tap that takes it is made: every point of its
/// surface that faces the eye past the item itself shows past all else too. An item that stands behind the top edge of
/// the front of the drawer that holds it, or half behind a door's edge, seems to sink into it.
TEST(HiddenItems, ShowWholeWhereTheyAreTaken) {
  constexpr float kSettle = 1.5F;  // seconds within which the part over it has opened and the camera come to rest
  Session session;
  playtest::ScriptPlayer player(session);
  std::set<std::string> waiting;
  for (const HidingPlace& place : HidingPlaces()) waiting.insert(place.item);
  std::vector<std::string> faults;
  for (const playtest::ScriptStep& step : Walkthrough()) {
    const auto& words = step.words;
    if (words.size() != 2 || words[0] != "press" || !waiting.contains(words[1])) {
      player.Play(step);
      continue;
    }
    session.Wait(kSettle);
    const Node& item = NodeNamed(words[1]);
    const Vec3 eye = CameraNode().Position();
    const std::string where = ZoomTarget() ? ZoomTarget()->Name() : "nothing";
    const std::vector<Solid> its = SolidsBelow(item, [](const Node& node) { return node.WorldMatrix(); });
    const std::vector<Solid> others = SolidsOutside(session.Scene(), item);
    int facing = 0;
    int hidden = 0;
    for (const Solid& solid : its) {
      for (const Vec3 point : SurfaceOf(solid, 4)) {
        if (Hides(its, eye, point)) continue;
        ++facing;
        hidden += Hides(others, eye, point) ? 1 : 0;
      }
    }
    player.Play(step);
    // A first tap that only brings the close-up nearer is not the one that takes it.
    if (SlotOf(words[1]).empty()) continue;
    waiting.erase(words[1]);
    if (facing == 0) faults.push_back(words[1] + ": nothing of it faces the eye from the close-up on " + where);
    if (hidden > 0) {
      faults.push_back(fmt::format("{}: {} of its {} points that face the eye are hidden from the close-up on {}",
                                   words[1], hidden, facing, where));
    }
  }
  EXPECT_THAT(waiting, IsEmpty());
  EXPECT_THAT(faults, IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace tessavel::test
