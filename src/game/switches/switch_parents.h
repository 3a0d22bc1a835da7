#pragma once

#include <optional>
#include <string>

#include "game/common/debounced.h"
#include "stage/audio.h"

// Both take only the taps that hit a node with their own name prefix, not those on the parts below them.

namespace tessavel {

class ActivatableView;
class LockHolderView;
class ZoomWorkerView;

/// A switch parent with a lock ("ActivatableParentLock_") and the lock that it keeps, the first lock holder below it.
/// The parent turns on the switches below it as that lock opens.
struct LockedSwitchParent {
  const engine::Node* Parent;
  const LockHolderView* Lock;
};

/// The nearest switch parent with a lock above the node, if there is one and it keeps a lock.
std::optional<LockedSwitchParent> LockedSwitchParentAbove(const engine::Node& node);

/// Toggles the first switch below it on each tap made while zoomed. A zoom receiver on the same node chooses the
/// target.
class ActivatableParentView : public TapTarget {
 private:
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;
  ActivatableView* FindSwitch() const;
};

/// Opens once, with the right item in hand: the item is used up, and the "Activatable_Canvas_" child and every other
/// switch below come on.
class ActivatableParentLockView : public TapTarget {
 private:
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;
  engine::Node* FindCanvas() const;
  bool Unlock(const engine::Node& camTf, const ZoomWorkerView& zoomTarget) const;

  AudioPlayer* _audioPlayer = nullptr;  ///< plays `_activateSound` in place of the scene's player
  std::string _activateSound;
  std::string _inactivateSound;

  SCENE_MEMBERS(ActivatableParentLockView, TapTarget, _audioPlayer, _activateSound, _inactivateSound)
};

}  // namespace tessavel
