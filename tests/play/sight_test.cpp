// What a player sees of the buttons while the flat's parts move: no door panel, drawer or lid in the middle of its move
// passes before a button or sign that is shown, or it cuts the button short for a moment.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

#include "engine/camera.h"
#include "engine/layout.h"
#include "engine/physics.h"
#include "engine/picking.h"
#include "engine/widgets.h"
#include "game/level/home_poses.h"
#include "support/play/game_state.h"
#include "support/play/solids.h"

namespace tessavel::test {
namespace {

using engine::Vec2;
using testing::IsEmpty;

constexpr int kAcross = 5;        // points along each side of a button
constexpr float kTouch = 0.005F;  // metres by which a part may stand before a button that rides on it

/// A door panel, drawer or lid that has moved since the frame before, with its solids where it stands now.
struct Moving {
  const Node* part;
  std::vector<Solid> solids;
};

/// Whether something that stands still hides the point of the canvas along the ray: a collider nearer than the point
/// that is neither the canvas's own, nor that of what carries it, nor that of a moving part.
bool IsHiddenByTheStill(const engine::Scene& scene, const engine::Camera& camera, const Node& canvas,
                        const engine::Ray& ray, float distance, const std::vector<Moving>& moving) {
  const auto hit = engine::Raycast(scene, ray, camera.CullingMask());
  if (!hit || hit->distance >= distance) return false;
  const Node& before = hit->collider->GetNode();
  if (canvas.IsAtOrBelow(before) || before.IsAtOrBelow(canvas)) return false;
  return std::ranges::none_of(moving, [&](const Moving& part) { return before.IsAtOrBelow(*part.part); });
}

/// Each shown button in the world or on a backdrop that still takes taps and that a moving part passes before, as seen
/// from where the camera stands now, with that part; only those that the player looks at from here. A button on the
/// screen lies over all that moves.
std::vector<std::pair<std::string, std::string>> CoveredButtons(const engine::Scene& scene,
                                                                const std::vector<Moving>& moving,
                                                                const std::function<bool(Node&)>& looked_at) {
  std::vector<std::pair<std::string, std::string>> covered;
  const engine::Area frame{Vec2(0), engine::Canvas::kDesignSize};
  for (const engine::Canvas* canvas : engine::CanvasesInOrder(scene)) {
    const bool in_world = canvas->Mode() == engine::CanvasMode::World;
    const engine::Camera* camera = canvas->WorldCamera();
    if (canvas->Mode() == engine::CanvasMode::Screen || !camera) continue;
    if (in_world && !camera->Sees(canvas->GetNode())) continue;
    for (const engine::PlacedNode& placed : engine::LayOut(*canvas)) {
      // A button that takes no more taps, as the keys of a solved panel, is only a picture of one.
      const auto* button = placed.node->GetComponent<engine::Button>();
      if (!button || !button->Enabled() || !placed.node->ActiveInHierarchy()) continue;
      if (!looked_at(*placed.node)) continue;
      std::set<std::string> before;
      for (int i = 0; i < kAcross; ++i) {
        for (int j = 0; j < kAcross; ++j) {
          const Vec2 share((static_cast<float>(i) + 0.5F) / kAcross, (static_cast<float>(j) + 0.5F) / kAcross);
          const std::optional<Vec2> seen =
              engine::ToScreen(*canvas, camera, placed.area.min + share * placed.area.Size());
          if (!seen || !frame.Contains(*seen)) continue;
          float distance = std::numeric_limits<float>::max();  // a backdrop lies behind all that its camera draws
          if (in_world) {
            const std::optional<engine::CanvasPoint> on_canvas = engine::ToCanvas(*canvas, camera, *seen);
            if (!on_canvas) continue;
            distance = on_canvas->distance;
          }
          const engine::Ray ray = camera->ScreenPointToRay(*seen);
          for (const Moving& part : moving) {
            if (before.contains(part.part->Name())) continue;
            const auto passes = [&](const Solid& solid) {
              if (!camera->Sees(*solid.node)) return false;
              const auto span = SpanOf(solid, ray.origin, ray.direction);
              return span && span->second > 0 && span->first < distance - kTouch;
            };
            if (std::ranges::none_of(part.solids, passes)) continue;
            // Nothing shows there, before or behind the part: a panel of the screen, or what stands still.
            const engine::Pick pick = engine::PickAt(scene, *seen);
            if (pick.hit && !pick.camera) continue;
            if (in_world && IsHiddenByTheStill(scene, *camera, canvas->GetNode(), ray, distance, moving)) continue;
            before.insert(part.part->Name());
            covered.emplace_back(placed.node->Name(), part.part->Name());
          }
        }
      }
    }
  }
  return covered;
}

/// Along the walkthrough, in every frame in which door panels, drawers or lids are in the middle of their moves: seen
/// from where the camera stands, and from each home pose of its room, to which the player may turn meanwhile, no point
/// of a button shown in the world shows one of them before it. The player looks at a button from the home poses of its
/// room and from the close-ups of what holds it; from another close-up, a button far off seen through a doorway is none
/// to aim at. A part is in the middle of its move in a frame where it
/// has moved since the one before, and moves on in the next, so a part that jumps open is never in the middle.
TEST(MovingParts, NeverPassBeforeAShownButton) {
  Session session;
  playtest::ScriptPlayer player(session);
  std::set<std::string> faults;
  std::vector<std::string> pending;  // those found in the frame before, and which part they wait to see move on
  std::vector<std::string> pending_parts;
  std::map<std::string, engine::Mat4> before;
  const engine::Scene* scene = nullptr;
  int frames = 0;
  session.WatchFrames([&] {
    if (&session.Scene() != scene || !IsInGame(session)) {
      scene = &session.Scene();
      before.clear();
      pending.clear();
      pending_parts.clear();
      if (!IsInGame(session)) return;
    }
    std::map<std::string, engine::Mat4> now;
    std::vector<Moving> moving;
    for (const Node* part : Openables()) {
      now[part->Name()] = part->WorldMatrix();
      const auto was = before.find(part->Name());
      if (was == before.end() || was->second == part->WorldMatrix()) continue;
      moving.push_back({part, SolidsBelow(*part, [](const Node& node) { return node.WorldMatrix(); })});
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
      const auto moves_on = [&](const Moving& part) { return part.part->Name() == pending_parts[i]; };
      if (std::ranges::any_of(moving, moves_on)) faults.insert(pending[i]);
    }
    pending.clear();
    pending_parts.clear();
    before = std::move(now);
    if (moving.empty()) return;
    ++frames;
    Node& eye = CameraNode();
    const engine::Vec3 position = eye.Position();
    const engine::Quat rotation = eye.Rotation();
    const auto look = [&](const std::string& from, const std::function<bool(Node&)>& looked_at) {
      for (const auto& [button, part] : CoveredButtons(session.Scene(), moving, looked_at)) {
        pending.push_back(fmt::format("{} passes before {}, seen from {}", part, button, from));
        pending_parts.push_back(part);
      }
    };
    const int room = RoomOf(eye);
    const auto in_room = [room](Node& button) { return RoomOf(button) == room; };
    const Node* zoomed = ZoomTarget();
    look(zoomed ? "the close-up on " + zoomed->Name() : "home",
         [&](Node& button) { return zoomed ? button.IsAtOrBelow(*zoomed) : in_room(button); });
    for (int home = room * 4; home < room * 4 + 4; ++home) {
      eye.SetPositionAndRotation(Params::HomePositions[home], engine::FromEuler(Params::HomeAngles[home]));
      look(fmt::format("home pose {}", home), in_room);
    }
    eye.SetPositionAndRotation(position, rotation);
  });
  for (const playtest::ScriptStep& step : Walkthrough()) player.Play(step);
  EXPECT_THAT(faults, IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
  EXPECT_GT(frames, 100);
}

}  // namespace
}  // namespace tessavel::test
