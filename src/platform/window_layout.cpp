/*
 * Maps window geometry and SDL input onto the game's frame. ToPointerEvent picks out mouse and
 * finger events and brings their positions to window units; ToFrame then maps them through the
 * rectangle that FitFrame gives. Drawing has to use that same rectangle, or taps and picture drift
 * apart. Nothing is kept between calls.
 */
#include "platform/window_layout.h"

#include <SDL_events.h>

#include <algorithm>

#include "platform/host.h"

namespace tessavel::platform {
namespace {

using engine::PointerAction;
using engine::Vec2;

Vec2 ToFrame(Vec2 point, PixelSize window) {
  // A point beside the frame is not refused: it comes out negative or beyond kFrameSize.
  // FitFrame's sides are at least 1, so the division holds even for an empty window.
  const Viewport view = FitFrame(window);
  return (point - Vec2(view.X, view.Y)) * kFrameSize / Vec2(view.Width, view.Height);
}

std::optional<int> ButtonNumber(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

}  // namespace

PixelSize FirstWindowSize(PixelSize screen) {
  constexpr int kTitleBar = 48;
  // A 1366 by 768 screen gives min(151, 45) = 45, so 405 by 720. The lower bound wins over a tiny
  // screen: the window is never below 90 by 160.
  const int unit = std::clamp(std::min(screen.Width / 9, (screen.Height - kTitleBar) / 16), 10, 60);
  return {9 * unit, 16 * unit};
}

Viewport FitFrame(PixelSize surface) {
  // A surface of 1000 by 800 gives a width of min(1000, 450) = 450 and a height of 800, with 275
  // left free on each side.
  const int width = std::max(1, std::min(surface.Width, surface.Height * 9 / 16));
  const int height = std::max(1, std::min(surface.Height, surface.Width * 16 / 9));
  return {(surface.Width - width) / 2, (surface.Height - height) / 2, width, height};
}

std::optional<engine::PointerEvent> ToPointerEvent(const SDL_Event& event, PixelSize window) {
  // SDL reports every finger a second time, as a mouse.
  const auto mouse = [&](PointerAction action, const auto& details, std::optional<int> button) {
    return button && details.which != SDL_TOUCH_MOUSEID
               ? std::optional(engine::PointerEvent{action, ToFrame(Vec2(details.x, details.y), window),
                                                    engine::PointerKind::Mouse, *button})
               : std::nullopt;
  };
  const auto finger = [&](PointerAction action) {
    // SDL gives finger positions as fractions of the window, unlike the mouse's, so they are
    // scaled up before ToFrame.
    const Vec2 point(event.tfinger.x * window.Width, event.tfinger.y * window.Height);
    return engine::PointerEvent{action, ToFrame(point, window), engine::PointerKind::Touch,
                                static_cast<int>(event.tfinger.fingerId)};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return mouse(PointerAction::Press, event.button, ButtonNumber(event.button.button));
    case SDL_MOUSEBUTTONUP: return mouse(PointerAction::Release, event.button, ButtonNumber(event.button.button));
    // A move has no button of its own; 0 stands in, so that the lambda does not drop the event.
    case SDL_MOUSEMOTION: return mouse(PointerAction::Move, event.motion, 0);
    case SDL_FINGERDOWN: return finger(PointerAction::Press);
    case SDL_FINGERUP: return finger(PointerAction::Release);
    case SDL_FINGERMOTION: return finger(PointerAction::Move);
    default: return std::nullopt;
  }
}

}  // namespace tessavel::platform
