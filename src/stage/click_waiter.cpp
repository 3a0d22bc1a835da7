/*
 * Lets one tap through, then refuses others until a task started on the view sets the flag again.
 */
#include "stage/click_waiter.h"

namespace tessavel::inline StageLib::inline Components {

bool ClickWaiter::Accept(float waitSec, engine::Component& view) {
  if (!_isClickable) return false;
  DisableToClick(waitSec, view);
  return true;
}

engine::TaskHandle ClickWaiter::DisableToClick(float waitSec, engine::Component& view) {
  // Cleared before the task starts, so the next tap is refused at once.
  _isClickable = false;
  return view.StartTask(_waitForSecondsAndEnableToClick(waitSec));
}

engine::Task ClickWaiter::_waitForSecondsAndEnableToClick(float waitSec) {
  co_await engine::Seconds{waitSec};
  _isClickable = true;
}

}  // namespace tessavel::inline StageLib::inline Components
