/*
 * Keeps the pointer state that the game polls during a frame. Events wait in a queue until
 * BeginFrame ages the last frame's state and applies them in order, with separate rules for mouse
 * and touch. Both share one position, and each rule also tells whether its event belongs to the
 * pointer that taps.
 */
#include "engine/input.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tessavel::engine {
namespace {

// Screen y grows downward, so its difference is reversed: from (10, 50) to (13, 40) gives (3, 10).
Vec2 UpwardMovement(Vec2 from, Vec2 to) { return {to.x - from.x, from.y - to.y}; }

}  // namespace

bool Input::IsMouseButtonHeld(int button) const {
  return button >= 0 && button < std::ssize(buttons_) && buttons_[button];
}

float Input::Axis(std::string_view name) const {
  if (name == "Mouse X") return mouse_delta_.x * kAxisPerPixel;
  if (name == "Mouse Y") return mouse_delta_.y * kAxisPerPixel;
  if (name == "Horizontal" || name == "Vertical") return 0;
  throw std::invalid_argument("There is no input axis named " + std::string(name));
}

std::vector<PointerEvent> Input::BeginFrame() {
  mouse_delta_ = Vec2(0);
  // An ended touch stays readable for the frame in which it ended and goes at the start of the
  // next.
  if (touch_ && touch_->phase == TouchPhase::Ended) touch_.reset();
  if (touch_) touch_ = Touch{TouchPhase::Stationary, touch_->position};

  std::vector<PointerEvent> tapping;
  for (const PointerEvent& event : std::exchange(queue_, {})) {
    if (event.kind == PointerKind::Mouse ? ApplyMouse(event) : ApplyTouch(event)) tapping.push_back(event);
  }
  return tapping;
}

bool Input::ApplyMouse(const PointerEvent& event) {
  const Vec2 from = std::exchange(position_, event.position);
  switch (event.action) {
    case PointerAction::Move: mouse_delta_ += UpwardMovement(from, position_); return true;
    case PointerAction::Cancel: buttons_ = {}; return true;
    case PointerAction::Press:
    case PointerAction::Release: break;
  }
  const bool pressed = event.action == PointerAction::Press;
  // A button number outside the array changes no button, though the position has already moved.
  if (event.id >= 0 && event.id < std::ssize(buttons_)) buttons_[event.id] = pressed;
  if (pressed) mouse_delta_ = Vec2(0);  // the way to the press is no part of a drag
  return event.id == 0;
}

bool Input::ApplyTouch(const PointerEvent& event) {
  const bool touching = touch_ && touch_->phase != TouchPhase::Ended;
  // While a finger is down, events of other fingers are dropped before they can move the position.
  // With none down only a press gets through, so touch_ is set whenever the code below the press
  // branch runs.
  if (touching ? event.id != finger_ : event.action != PointerAction::Press) return false;

  position_ = event.position;
  if (event.action == PointerAction::Press) {
    finger_ = event.id;
    touch_ = Touch{TouchPhase::Began, position_};
    return true;
  }
  // Adds up, as one frame may bring several moves.
  touch_->delta += UpwardMovement(std::exchange(touch_->position, position_), position_);
  if (event.action != PointerAction::Move) {
    touch_->phase = TouchPhase::Ended;
  } else if (touch_->phase == TouchPhase::Stationary) {
    // A touch that began in this frame stays Began when it moves, so the game still sees its
    // start.
    touch_->phase = TouchPhase::Moved;
  }
  return true;
}

}  // namespace tessavel::engine
