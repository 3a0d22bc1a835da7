#pragma once

#include <vector>

#include "platform/render/geometry/prism.h"

namespace tessavel::platform {

/// Parts of the screen are boxes of which only x and y count, from 0 to 1 and from the lower left corner.
inline const Aabb WholeScreen{glm::vec3(0), glm::vec3(1)};

/// Tells what a camera can see: what is in its view and not wholly behind a wall, a door or a piece of furniture. It
/// keeps a small depth picture of those, and so may overlook what shows only through a slit of a few pixels.
class Sight {
 public:
  /// Starts again with nothing in the way.
  void Reset(const glm::mat4& viewProjection, glm::vec3 eye, float nearDistance);
  /// Puts an opaque body in the way.
  void Block(const Prism& body);
  /// The part of the screen in which `box`, placed by `world`, may be seen; empty if nowhere.
  Aabb Find(const Aabb& box, const glm::mat4& world = glm::mat4(1)) const;
  bool Sees(const Aabb& box, const glm::mat4& world = glm::mat4(1)) const { return !Find(box, world).Empty(); }

 private:
  static constexpr int Width = 128;
  static constexpr int Height = 224;

  void BlockFace(std::span<const glm::vec3> corners);

  glm::mat4 toCells_{1};  ///< gives x and y in cells, times w
  glm::vec3 eye_{0};
  float near_ = 0;
  std::vector<float> nearness_ = std::vector<float>(Width * Height);  ///< one over the depth at each cell's centre
};

}  // namespace tessavel::platform
