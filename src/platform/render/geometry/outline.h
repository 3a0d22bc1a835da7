#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace tessavel::platform {

/// A line of points in a plane.
using Outline = std::vector<glm::vec2>;

struct ContourPoint {
  glm::vec2 Position;
  glm::vec2 Normal;
  glm::vec2 Mitre{0};  ///< where the point goes when the outline grows by 1
};

/// A stretch of an outline that has no crease.
using Contour = std::vector<ContourPoint>;

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const glm::vec2> outline);
/// `outline` without the points that lie within `tolerance` of the rest. Its ends stay.
Outline Simplify(std::span<const glm::vec2> outline, float tolerance);
/// The anticlockwise convex hull, cut down to at most `maxCorners`.
Outline ConvexHull(Outline points, size_t maxCorners);
/// Three indices to a triangle that together cover an anticlockwise outline, which may be concave.
std::vector<int> Triangulate(std::span<const glm::vec2> outline);
/// Splits `outline` at its creases and smooths the rest. The normals point to the right of its direction.
std::vector<Contour> Contours(std::span<const glm::vec2> outline, bool closed);

}  // namespace tessavel::platform
