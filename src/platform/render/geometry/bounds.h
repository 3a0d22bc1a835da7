/*
 * Holds a box as its lowest and highest corner and grows it point by point or box by box.
 * Distances to points and boxes share one calculation, in which a point is a box without size.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <limits>

namespace tessavel::platform {

/// A box along the axes. It starts out empty.
struct Aabb {
  // The limits are swapped so that the first Add replaces both corners.
  glm::vec3 Low{std::numeric_limits<float>::max()};
  glm::vec3 High{std::numeric_limits<float>::lowest()};

  bool Empty() const { return Low.x > High.x; }
  glm::vec3 Centre() const { return (Low + High) * 0.5f; }
  glm::vec3 Half() const { return (High - Low) * 0.5f; }
  // Bits 0, 1 and 2 of `i` pick the high end of x, y and z, so corner 5 is (High.x, Low.y,
  // High.z).
  glm::vec3 Corner(int i) const { return {i & 1 ? High.x : Low.x, i & 2 ? High.y : Low.y, i & 4 ? High.z : Low.z}; }

  void Add(glm::vec3 point) { Add({point, point}); }
  void Add(const Aabb& other) {
    Low = glm::min(Low, other.Low);
    High = glm::max(High, other.High);
  }

  Aabb Grown(glm::vec3 by) const { return {Low - by, High + by}; }
  // Encloses the turned box without visiting its corners: a cube with halves of 1, turned 45
  // degrees about z, gets 1.41 in x and y. The box must not be empty, since its halves would be
  // infinite.
  Aabb Transformed(const glm::mat4& m) const {
    const glm::vec3 centre(m * glm::vec4(Centre(), 1));
    const glm::vec3 h = Half();
    return Aabb{centre, centre}.Grown(glm::abs(m[0]) * h.x + glm::abs(m[1]) * h.y + glm::abs(m[2]) * h.z);
  }

  float SquaredDistance(const Aabb& other) const {
    // Overlap on an axis makes both differences negative, which counts as no gap.
    const glm::vec3 gap = glm::max(glm::max(Low - other.High, other.Low - High), 0.f);
    return glm::dot(gap, gap);
  }
  float Distance(glm::vec3 point) const { return std::sqrt(SquaredDistance({point, point})); }
};

}  // namespace tessavel::platform
