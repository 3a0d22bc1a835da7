#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math.h"

namespace tessavel::platform {

/// A camera as one frame sees it.
struct View {
  glm::mat4 ViewProjection{1};
  glm::vec3 Eye{0};
  glm::vec3 Right{1, 0, 0};
  glm::vec3 Up{0, 1, 0};
  glm::vec3 Forward{0, 0, 1};
  float Near = 0.03f;
  /// The metres that a pixel covers for each metre of distance.
  float PixelSlope = 0.001f;

  /// Moves a point towards the eye by a share of its distance: it stays in its place on the screen, but wins against
  /// whatever it lies flush with.
  glm::vec3 Lift(glm::vec3 point, float share) const { return point + (Eye - point) * share; }
};

/// The most that a solid is lifted.
inline constexpr float MaxSolidLift = 4e-4f;

inline glm::vec4 ToVector(engine::Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace tessavel::platform
