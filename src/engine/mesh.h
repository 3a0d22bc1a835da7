#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/shape.h"

namespace tessavel::engine {

/// The shapes that a node shows, which never change. A scene file makes one with the key `shapes`.
class Mesh : public Component {
 public:
  explicit Mesh(std::vector<Shape> shapes, bool casts_shadow = true);

  const std::vector<Shape>& Shapes() const { return shapes_; }
  bool CastsShadow() const { return casts_shadow_; }
  /// In the node's frame.
  const Bounds& LocalBounds() const { return bounds_; }
  /// The box along the world's axes around the local bounds.
  Bounds WorldBounds() const;

 private:
  std::vector<Shape> shapes_;
  Bounds bounds_;
  bool casts_shadow_;
};

}  // namespace tessavel::engine
