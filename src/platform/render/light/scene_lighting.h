#pragma once

#include <span>

#include "engine/light.h"
#include "platform/render/light/lighting.h"
#include "platform/render/view.h"

namespace tessavel::platform {

/// The light that a camera's `lights` give. With no ambient light among them there is a soft one all the same; with no
/// lights at all, as for an enlarged item, there are studio lamps beside the camera.
Lighting LightingOf(std::span<const engine::Light* const> lights, const View& view);

}  // namespace tessavel::platform
