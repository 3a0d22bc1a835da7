#pragma once

#include <cstdint>

#include "game/common/debounced.h"
#include "stage/engine_types.h"

namespace tessavel {

/// A group of dials, counter buttons or chess squares that opens the code lock below it. It has no enter key: every
/// change of an input tries the code. The node's name tells the kind of input: "DiskCounterParent_…",
/// "ButtonCounterParent_…" or "PieceCounterParent_…". A tap on the panel itself only zooms.
class CounterParentView : public TapTarget {
 public:
  static constexpr int ExecutionOrder = 3;  // after its lock, dials and buttons; before its squares

  /// Gathers the code and tries it. True if it opened the lock and all that follows succeeded. Throws
  /// std::invalid_argument for a panel whose name tells no kind.
  static bool OnCounterChanged(CounterParentView& view);
  /// Answers for a hidden panel too. A failure is an error line, and false.
  static bool IsUnlocked(Node& transform);
  /// The nearest panel above an input. Null, after an error line, if there is none.
  static CounterParentView* GetCounterParentView(Node& descendantTf);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;

  bool _unlocked();
  /// Ends the input for good, by one of the next two.
  void Retire();
  void _hide();
  void _disable();

  std::int32_t _numberMod = 0;      ///< a dial's digit is its position modulo this; 10 unless positive
  bool _hideAfterUnlocked = false;  ///< otherwise the solved panel stays visible, but dead
  bool _zoomOutUnlocked = false;

  SCENE_MEMBERS(CounterParentView, TapTarget, _numberMod, _hideAfterUnlocked, _zoomOutUnlocked)
};

}  // namespace tessavel
