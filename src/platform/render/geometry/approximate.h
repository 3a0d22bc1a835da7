#pragma once

#include <vector>

#include "engine/shape.h"
#include "platform/render/geometry/prism.h"

namespace tessavel::platform {

/// A few convex bodies that block about as much light as the shape, placed by `world`. Rings and sprawling outlines,
/// which are mostly air, get none.
std::vector<Prism> Approximate(const engine::Geometry& geometry, const glm::mat4& world);

}  // namespace tessavel::platform
