/*
 * Joins the boxes of all shapes once, on construction, so that a world box takes one transform.
 */
#include "engine/mesh.h"

#include "engine/node.h"

namespace tessavel::engine {

Mesh::Mesh(std::vector<Shape> shapes, bool casts_shadow) : shapes_(std::move(shapes)), casts_shadow_(casts_shadow) {
  // The parameter has been moved from, so this reads the member.
  for (const Shape& shape : shapes_) bounds_.Add(BoundsOf(shape.geometry).Transformed(shape.transform));
}

Bounds Mesh::WorldBounds() const { return bounds_.Transformed(GetNode().WorldMatrix()); }

}  // namespace tessavel::engine
