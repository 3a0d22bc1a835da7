#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/event.h"
#include "game/common/debounced.h"
#include "stage/engine_types.h"

// The inputs of a counter panel. Its chess squares are in chess/chess.h.

namespace tessavel {

/// What a number of positions becomes when the scene gives none above 0.
inline constexpr std::int32_t DefaultCounterLevel = 10;

/// A number dial. It turns one position on each tap made while the camera is zoomed on the target at or above it.
class DiskCounterView : public TapTarget {
 public:
  static constexpr int ExecutionOrder = 1;  // before its panel

  DiskCounterView() : TapTarget(0.15F) {}

  /// The position modulo `mod`, or -1 after an error line.
  static std::int32_t GetNumber(std::int32_t mod, const DiskCounterView& view);
  /// Stores the pose that a dial has now.
  static void SetTransform(const Node& transform);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;

  bool _rotate();

  Vec3 _rotateAxis{0};            ///< in the dial's own frame; up if left at zero
  std::int32_t _rotateLevel = 0;  ///< the number of positions
  std::string _rotateSound;
  engine::Event _rotateAction;  ///< runs after each turn

  SCENE_MEMBERS(DiskCounterView, TapTarget, _rotateAxis, _rotateLevel, _rotateSound, _rotateAction)
};

/// A button on a panel's canvas that counts its presses, and shows the count on its label. A press counts only while
/// the camera is zoomed on the canvas's parent.
class ButtonCounterView : public Debounced {
 public:
  ButtonCounterView() : Debounced(0.15F) {}

  void OnPressed();
  /// The count, or -1 after an error line.
  static std::int32_t GetNumber(const ButtonCounterView& view);

 private:
  void OnCreate() override;
  void OnStart() override;

  /// The new count, or -1 after an error line.
  std::int32_t _increment();
  bool Show(std::int32_t count);

  std::int32_t _numberLevel = 0;           ///< the number of counts
  std::vector<std::string> _displayTexts;  ///< one for each count; to a list of another length, "0" to "9" are added
  std::string _countSound;

  SCENE_MEMBERS(ButtonCounterView, Debounced, _numberLevel, _displayTexts, _countSound, OnPressed)
};

}  // namespace tessavel
