#pragma once

#include <vector>

#include "engine/scene_value.h"
#include "engine/shape.h"

namespace tessavel::engine {

/// Adds the shapes of a `shapes` list, with its models and groups flattened.
void ReadShapes(const SceneValue& list, std::vector<Shape>& shapes);

}  // namespace tessavel::engine
