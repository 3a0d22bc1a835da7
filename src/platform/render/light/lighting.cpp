#include "platform/render/light/lighting.h"

#include <algorithm>

namespace tessavel::platform {

float LightSource::Falloff(float distance) const {
  const float squared = distance * distance / (Range * Range);
  return squared < 1 ? (1 - squared) * (1 - squared) / (1 + 3 * squared) : 0;
}

bool LightSource::MayShade(const Aabb& obstacle, const Aabb& receiver) const {
  // Blend the receiver into a box around the light, and see whether it overlaps the obstacle at some stage.
  float from = 0, to = 1;
  const auto require = [&](float start, float end) {
    if (start < 0 && end < 0) return false;
    if (start < 0) from = std::max(from, start / (start - end));
    if (end < 0) to = std::min(to, start / (start - end));
    return true;
  };
  for (int axis = 0; axis < 3; ++axis) {
    if (!require(receiver.High[axis] - obstacle.Low[axis], Position[axis] + Radius - obstacle.Low[axis]) ||
        !require(obstacle.High[axis] - receiver.Low[axis], obstacle.High[axis] - Position[axis] + Radius)) {
      return false;
    }
  }
  return from <= to;
}

}  // namespace tessavel::platform
