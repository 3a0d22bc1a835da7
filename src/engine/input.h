#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace tessavel::engine {

enum class PointerKind { Mouse, Touch };
enum class PointerAction { Press, Move, Release, Cancel };

/// Screen points are pixels from the top left corner, y downward.
struct PointerEvent {
  PointerAction action = PointerAction::Move;
  Vec2 position{0};
  PointerKind kind = PointerKind::Mouse;
  /// The mouse button (0 left, 1 right, 2 middle) or a number for the finger. Only the left button and the first
  /// finger tap.
  int id = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// The movement since the last frame, in pixels; y is positive upward.
  Vec2 delta{0};
};

/// The mouse and the first finger, as they stand in this frame.
class Input {
 public:
  /// What "Mouse X" and "Mouse Y" report for a movement of one pixel.
  static constexpr float kAxisPerPixel = 0.1f;

  /// Queues an event for the next `Engine::Step`.
  void Feed(const PointerEvent& event) { queue_.push_back(event); }

  bool IsMouseButtonHeld(int button) const;
  /// Where the mouse or the first finger was last.
  Vec2 PointerPosition() const { return position_; }
  const std::optional<Touch>& FirstTouch() const { return touch_; }
  /// "Mouse X" and "Mouse Y" are this frame's movement, positive to the right and upward. "Horizontal" and "Vertical"
  /// are 0, as no keys or sticks are read. Any other name throws std::invalid_argument.
  float Axis(std::string_view name) const;

 private:
  friend class Engine;

  /// Takes in the queue and gives back the events of the pointer that taps.
  std::vector<PointerEvent> BeginFrame();
  bool ApplyMouse(const PointerEvent& event);
  bool ApplyTouch(const PointerEvent& event);

  std::vector<PointerEvent> queue_;
  std::array<bool, 3> buttons_{};
  Vec2 position_{0};
  Vec2 mouse_delta_{0};
  std::optional<Touch> touch_;
  int finger_ = 0;
};

}  // namespace tessavel::engine
