#pragma once

#include <vector>

#include "platform/render/geometry/prism.h"

namespace tessavel::platform {

/// Tells what a camera can see: what is in its view and not wholly behind a wall, a door or a piece of furniture. It
/// keeps a small depth picture of those, and so may overlook what shows only through a slit of a few pixels.
class Sight {
 public:
  /// Starts again with nothing in the way.
  void Reset(const glm::mat4& viewProjection, glm::vec3 eye, float nearDistance);
  /// Puts an opaque body in the way.
  void Block(const Prism& body);
  /// Whether any of `box`, placed by `world`, may be seen.
  bool Sees(const Aabb& box, const glm::mat4& world) const;

 private:
  static constexpr int Width = 128;
  static constexpr int Height = 224;

  void BlockFace(std::span<const glm::vec3> corners);

  glm::mat4 toCells_{1};  ///< gives x and y in cells, times w
  glm::vec3 eye_{0};
  float near_ = 0;
  std::vector<float> nearness_;  ///< one over the depth at each cell's centre
};

}  // namespace tessavel::platform
