#pragma once

#include <vector>

#include "platform/render/geometry/bounds.h"

namespace tessavel::platform {

/// A glowing ball. Sunlight is one that stands far away and has an endless range.
struct LightSource {
  glm::vec3 Position{0};
  glm::vec3 Color{1};  ///< linear, times the intensity
  float Range = 1;
  float Radius = 0.1f;  ///< the larger, the softer its shadows
  bool Shadows = true;

  /// What is left of the light at a distance, from 1 down to 0 at its range.
  float Falloff(float distance) const;
  /// Whether something within `obstacle` might throw a shadow on something within `receiver`.
  bool MayShade(const Aabb& obstacle, const Aabb& receiver) const;

  bool operator==(const LightSource&) const = default;
};

struct Lighting {
  /// The linear light that comes from all around, on faces turned up and faces turned down.
  glm::vec3 FromAbove{0.5f};
  glm::vec3 FromBelow{0.5f};
  std::vector<LightSource> Sources;

  bool operator==(const Lighting&) const = default;
};

}  // namespace tessavel::platform
