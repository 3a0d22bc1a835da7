#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <optional>
#include <span>

#include "platform/render/geometry/bounds.h"

namespace tessavel::platform {

/// A convex body between two rings of corners, which stands in for a shape where that blocks light or sight.
struct Prism {
  static constexpr int MaxSides = 8;

  /// Takes two rings with the same number of corners, of which side i joins corners i and i + 1, and places them by a
  /// matrix without shear. Gives nothing for a body without volume.
  static std::optional<Prism> Between(std::span<const glm::vec3> bottom, std::span<const glm::vec3> top,
                                      const glm::mat4& world);

  /// How far `point` lies outside a face; the sides come first, then bottom and top.
  float Outside(int face, glm::vec3 point) const { return glm::dot(glm::vec3(Planes[face]), point) + Planes[face].w; }
  int Faces() const { return Sides + 2; }
  /// About how far `point` is from the body; never too much.
  float Distance(glm::vec3 point) const;

  int Sides = 0;
  std::array<glm::vec4, MaxSides + 2> Planes;
  std::array<glm::vec3, MaxSides> Bottom;
  std::array<glm::vec3, MaxSides> Top;
  Aabb Bounds;
  glm::vec3 Centre;
  /// A tight box around Centre: the rows of ToBox are its axes.
  glm::mat3 ToBox;
  Aabb Box;
  /// The box's edge lengths from the shortest to the longest.
  glm::vec3 Spans;
};

}  // namespace tessavel::platform
