#pragma once

#include "game/furniture/openables.h"

namespace tessavel {

/// A door panel or drawer that starts locked. When its lock opens, it opens in a move; from then on taps toggle it.
template <class Rig>
class LockedOpenableView : public OpenableView<Rig> {
 public:
  static void DescribeMembers(auto& members) {
    OpenableView<Rig>::DescribeMembers(members);
    members.Add(Rig::Fields.Time, &LockedOpenableView::_moveTime);
    members.Add(Rig::Fields.LockedSound, &LockedOpenableView::_lockedSound);
    members.Add("_shownOpen", &LockedOpenableView::_shownOpen);
  }

 protected:
  LockedOpenableView() : OpenableView<Rig>(1, Rig::LockSounds) {}

  /// Starts the move through one of the view module's two unlock operations. The store holds the end of the move at
  /// once, for the riders too, so a save at any moment restores them in their places. None after an error line.
  Option<typename Rig::Vw::Opened> OpenBy(decltype(Rig::Vw::UnlockAndOpen)& unlockAndOpen,
                                          const std::string& cameraName, const std::string& holderName);

  /// Starts the element under the lock of that name. One that stays open once its lock has opened starts over where the
  /// unlock left it: what it holds is stored there, and shut it might not be seen, nor tapped, from its close-up.
  void StartUnder(const std::string& lockName);
  /// A tap once the lock is open: it toggles where taps work after the unlock, and opens one that stands shut, as an
  /// older save whose record started over shut may have it. So nothing kept behind it is lost for good.
  void ToggleUnlocked(Node& camTf);

  float _moveTime = 0;
  bool _canWorkAfterUnlocked = true;  ///< whether taps toggle it once the lock is open
  std::string _lockedSound;
  /// Shown only while this stands open and still: beyond a doorway, the leaf would pass before it as it swings. May be
  /// left out.
  Node* _shownOpen = nullptr;

 private:
  void OnCreate() override;
  bool IsBusy() const override { return _flags; }
  /// Shows `_shownOpen` where this stands open, and hides it where it stands shut or `moving`.
  void ShowWhereOpen(bool moving = false);

  bool _flags = false;  ///< the busy flag: raised while the move runs
};

/// A zoomed tap tries the held item on the LockHolderView below the node. The right one is used up.
template <class Rig>
class ItemLockedOpenableView : public LockedOpenableView<Rig> {
 public:
  /// What follows the opening of the lock. Tells whether it opened and the item left the hand and the bar.
  static bool _openAndUpdateItem(const std::string& cameraName, const std::string& holderName,
                                 ItemLockedOpenableView& view);

  static void DescribeMembers(auto& members) {
    LockedOpenableView<Rig>::DescribeMembers(members);
    members.Add("_canWorkAfterUnlocked", &ItemLockedOpenableView::_canWorkAfterUnlocked);
  }

 private:
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;
};

/// No tap unlocks it: its lock is the first PassLockHolderView in its furniture, which a code panel opens.
template <class Rig>
class PassLockedOpenableView : public LockedOpenableView<Rig> {
 public:
  /// What a solved panel calls for each code-locked node. Tells whether that opened, and logs why not.
  static bool PassUnlockedAndOpen(Node& passUnlockableTf);

  static void DescribeMembers(auto& members) {
    LockedOpenableView<Rig>::DescribeMembers(members);
    members.Add(Rig::Fields.CanWorkAfterPassUnlocked, &PassLockedOpenableView::_canWorkAfterUnlocked);
  }

 private:
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;
};

extern template class LockedOpenableView<DoorPanelRig>;
extern template class LockedOpenableView<DrawerRig>;
extern template class ItemLockedOpenableView<DoorPanelRig>;
extern template class ItemLockedOpenableView<DrawerRig>;
extern template class PassLockedOpenableView<DoorPanelRig>;
extern template class PassLockedOpenableView<DrawerRig>;

class DoorPanelLockView : public ItemLockedOpenableView<DoorPanelRig> {};

class DrawerLockView : public ItemLockedOpenableView<DrawerRig> {
 public:
  static constexpr int ExecutionOrder = 1;
};

class DoorPanelPassLockView : public PassLockedOpenableView<DoorPanelRig> {};
class DrawerPassLockView : public PassLockedOpenableView<DrawerRig> {};

}  // namespace tessavel
