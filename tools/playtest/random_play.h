#pragma once

#include <cstdint>
#include <random>

#include "playtest/session.h"

namespace tessavel::playtest {

/// Taps, drags and waits at random, mostly at things that react. One seed gives the same play on every machine. It
/// keeps off the buttons that are bound to the scene loader, and so stays in the scene.
class RandomPlayer {
 public:
  RandomPlayer(Session& session, std::uint32_t seed) : session_(session), random_(seed) {}

  /// Makes one input. Throws a Failure if that left the scene after all.
  void Act();

 private:
  float Between(float low, float high);
  bool Chance(float share) { return Between(0, 1) < share; }
  engine::Vec2 PointIn(const engine::Area& area);
  engine::Vec2 AnyPoint() { return PointIn({{0, 0}, platform::kFrameSize}); }
  engine::Vec2 AimedPoint();

  Session& session_;
  std::mt19937 random_;
};

}  // namespace tessavel::playtest
