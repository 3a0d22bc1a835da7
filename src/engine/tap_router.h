#pragma once

#include "engine/input.h"
#include "engine/picking.h"

namespace tessavel::engine {

/// Turns one pointer's presses and releases into clicks, taps and slider drags.
class TapRouter {
 public:
  void Handle(const Scene& scene, const PointerEvent& event);
  /// Lets go of what is pressed, with no tap.
  void Cancel();

 private:
  void Press(const Pick& pick);
  void DragSlider(Vec2 screen_point) const;
  void Release(const Pick& pick);

  Pick pressed_;
};

}  // namespace tessavel::engine
