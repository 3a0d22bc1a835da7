#pragma once

#include "engine/component.h"

namespace tessavel::inline StageLib::inline Components {

/// The debounce of a component's taps. It is a member of that component.
class ClickWaiter {
 public:
  /// What a handler asks first: whether this tap may act. If so, further taps are refused for `waitSec`.
  bool Accept(float waitSec, engine::Component& view);

  bool IsClickable() const { return _isClickable; }
  void SetIsClickable(bool isClickable) { _isClickable = isClickable; }

  /// Even a wait of 0 lasts until the next frame.
  engine::TaskHandle DisableToClick(float waitSec, engine::Component& view);

 private:
  engine::Task _waitForSecondsAndEnableToClick(float waitSec);

  bool _isClickable = true;
};

}  // namespace tessavel::inline StageLib::inline Components
