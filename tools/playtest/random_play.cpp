#include "playtest/random_play.h"

#include <algorithm>

#include "engine/widgets.h"

namespace tessavel::playtest {
namespace {

using engine::Vec2;

bool LeavesScene(const engine::Scene& scene, Vec2 point) {
  const engine::Node* receiver = engine::PickAt(scene, point).receiver;
  engine::Button* button = receiver ? receiver->GetComponent<engine::Button>() : nullptr;
  return button && std::ranges::any_of(button->OnClick().BoundCalls(),
                                       [](const std::string& call) { return call.starts_with("SceneLoaderView."); });
}

}  // namespace

// The standard's distributions differ from one library to the next.
float RandomPlayer::Between(float low, float high) {
  return low + (high - low) * static_cast<float>(random_() >> 8) / (1 << 24);
}

Vec2 RandomPlayer::PointIn(const engine::Area& area) {
  const float x = Between(area.min.x, area.max.x);
  return {x, Between(area.min.y, area.max.y)};
}

Vec2 RandomPlayer::AimedPoint() {
  constexpr int kTries = 12;  // a target may be covered
  const std::vector<engine::Area> targets = engine::TargetAreas(session_.Scene());
  for (int i = 0; i < kTries && !targets.empty(); ++i) {
    const Vec2 point = PointIn(targets[random_() % targets.size()]);
    if (engine::PickAt(session_.Scene(), point).receiver) return point;
  }
  return AnyPoint();
}

void RandomPlayer::Act() {
  const std::uint64_t scene = session_.Scene().Id();
  // Many taps come too soon, in the middle of a move; the waits let others through.
  if (Chance(0.35f)) {
    session_.Wait(Between(0.05f, 1.2f));
  } else if (const Vec2 point = Chance(0.85f) ? AimedPoint() : AnyPoint(); LeavesScene(session_.Scene(), point)) {
    session_.Step();
  } else if (Chance(0.1f)) {
    session_.Drag(point, AnyPoint());
  } else {
    session_.Tap(point);
  }
  if (session_.Scene().Id() != scene || session_.GetEngine().HasQuit()) throw Failure("random play left the scene");
}

}  // namespace tessavel::playtest
