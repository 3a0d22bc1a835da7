#pragma once

#include "core/option.h"
#include "stage/engine_types.h"

namespace tessavel {

enum class LockResult {
  Locked,
  Unlocked,   ///< and a write of the save file is on its way
  LockError,  ///< an error line has been written
};
BOOST_DESCRIBE_ENUM(LockResult, Locked, Unlocked, LockError)

/// A lock that one item opens.
class LockHolderView : public engine::Component {
 public:
  static constexpr int ExecutionOrder = -7;  // before all that asks a lock as it starts

  /// Tries what the hand or the pass holder of that name holds on the lock at `transform`. If it opens, or was open,
  /// its lamp goes out and the save file is written after the save point's buffer time plus `waitSeconds`.
  static LockResult Unlock(const std::string& itemOrPassHolderName, const Node& transform, float waitSeconds);

  static bool IsLocked(const LockHolderView& view) { return _isLocked(view.GetNode()); }
  /// For a lock of either sort. One whose record cannot be read counts as locked, with an error line.
  static bool _isLocked(const Node& transform);

  /// The first at or below the node, active or not; null if there is none. The node's own counts in any case.
  static LockHolderView* GetLockHolderViewInDescendants(const Node& transform, bool includeSelf = true);

 private:
  /// Whether the lock has a lamp.
  static bool _turnOffLockLamp(const std::string& selfName);

  void OnStart() override;

  std::string _lockItemName;

  SCENE_MEMBERS(LockHolderView, Component, _lockItemName)
};

/// A lock that a code opens.
class PassLockHolderView : public engine::Component {
 public:
  static constexpr int ExecutionOrder = LockHolderView::ExecutionOrder;

  /// As LockHolderView::Unlock, with a wait of one second.
  static LockResult Unlock(const std::string& itemOrPassHolderName, const PassLockHolderView& view);
  static bool IsLocked(const PassLockHolderView& view) { return LockHolderView::_isLocked(view.GetNode()); }
  /// The first at or below the node, active or not; null if there is none. The node's own counts in any case.
  static PassLockHolderView* GetPassLockHolderViewInDescendants(const Node& transform, bool includeSelf = true);
  /// The SHA-256 digest, or none after an error line.
  static Option<std::string> GetHash(const std::string& input);

 private:
  void OnCreate() override;
  void OnStart() override;

  std::string _lockPassName;  ///< "Pass_" and the code's digest; left empty, it comes from the level table
  bool _showHash = false;     ///< logs the level table's entry with its digest

  SCENE_MEMBERS(PassLockHolderView, Component, _lockPassName, _showHash)
};

/// Carries the code that is being entered. A scene has one.
class PassHolderView : public engine::Component {
  void OnStart() override;
};

/// Keeps what has been typed on one keypad.
class TextHolderView : public engine::Component {
 public:
  static constexpr int ExecutionOrder = LockHolderView::ExecutionOrder;

 private:
  void OnStart() override;
};

}  // namespace tessavel
