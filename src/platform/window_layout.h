#pragma once

#include <optional>

#include "engine/input.h"
#include "platform/render/renderer.h"

union SDL_Event;

namespace tessavel::platform {

/// 540 by 960, or the largest size of that shape that leaves room for a title bar on such a screen.
PixelSize FirstWindowSize(PixelSize screen);

/// The largest rectangle of the frame's shape in the middle of a surface.
Viewport FitFrame(PixelSize surface);

/// A mouse or finger event as the game sees it, on the frame; none for any other event. `window` is in screen units.
std::optional<engine::PointerEvent> ToPointerEvent(const SDL_Event& event, PixelSize window);

}  // namespace tessavel::platform
