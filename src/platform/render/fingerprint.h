#pragma once

#include <cstddef>

#include "engine/picture.h"

namespace tessavel::platform {

/// A hash of a picture's cameras and widgets: all that it shows but meshes, lights and particles.
std::size_t FingerprintOf(const engine::Picture& picture);

}  // namespace tessavel::platform
