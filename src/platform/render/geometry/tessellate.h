#pragma once

#include "engine/shape.h"
#include "platform/render/geometry/mesh.h"

namespace tessavel::platform {

/// How finely to build a shape. The sizes are in metres, once the shape is stretched by `Scale`.
struct Detail {
  float PixelSize = 0.001f;
  float TexelSize = 0.01f;
  glm::vec3 Scale{1};
};

/// A mesh whose curves stray from the true ones by less than a pixel.
Mesh Tessellate(const engine::Geometry& geometry, const Detail& detail);

}  // namespace tessavel::platform
