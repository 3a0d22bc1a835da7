/*
 * Runs the door panels and drawers that stand behind a lock, from the start of their record
 * through the unlock to the later taps. A tap asks the lock first: an item lock is tried with the
 * held item, while a code lock only sounds locked, since its panel calls PassUnlockedAndOpen
 * instead. Both ways meet in OpenBy, which starts the move and stores where it ends. Once the lock
 * is open, taps go to ToggleUnlocked. The base class refuses to toggle or slam while _flags is
 * raised.
 */
#include "game/furniture/locked_openables.h"

#include "engine/camera.h"
#include "escape/locks/lock_holder.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/furniture/child_mover.h"
#include "game/items/item_bar.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/level/tables.h"
#include "game/locks/lock_holders.h"
#include "stage/log.h"

namespace tessavel {
namespace {

/// Null after an error line.
const PassLockHolderView* FindPassLock(const Node& furniture) {
  return Required(PassLockHolderView::GetPassLockHolderViewInDescendants(furniture), "PassLockHolderView not found");
}

/// Whether its record has it closed.
template <class Rig>
bool IsShut(const Node& transform) {
  // A status that cannot be read counts as not shut, so ToggleUnlocked then leaves an element
  // alone whose taps end with the unlock.
  const auto status = Rig::Vw::GetLockOpenStatus(Params::Context(), transform.Name(), transform.Parent()->Name());
  return status.IsOk() && Is<OpenStatusMd::Closed>(status.ResultValue().first);
}

}  // namespace

template <class Rig>
void LockedOpenableView<Rig>::OnCreate() {
  OpenableView<Rig>::OnCreate();
  // A time set in the scene wins. Zero or less gives way to the level table's entry for this name,
  // or else to the rig's default.
  if (_moveTime <= 0) _moveTime = Params::Lookup(Params::MoveTime, this->Name(), Rig::DefaultTime);
}

template <class Rig>
void LockedOpenableView<Rig>::StartUnder(const std::string& lockName) {
  const auto heal = [this, lockName](const typename Rig::Vw::Model& shut) -> Result<typename Rig::Vw::Model> {
    // A lock whose state cannot be read counts as locked, so in doubt the element starts over
    // shut. The same holds below when the rig gives no distance.
    if (_canWorkAfterUnlocked || LockHolderVw::IsLocked(Params::Context(), lockName).ValueOr(true)) return shut;
    Node& node = this->GetNode();
    const Option<float> distance = Rig::Distance(node, this->_amount);
    if (distance.IsNone()) return shut;
    return Rig::Vw::WithOpened(shut, this->AxisOf(node, this->_openAxis, this->_isLocalOpenAxis), distance.SomeValue());
  };
  this->StartElement(Some{lockName}, heal);
  // Comes after the start, because it reads the record that the start puts in place.
  ShowWhereOpen();
}

template <class Rig>
void LockedOpenableView<Rig>::ShowWhereOpen(bool moving) {
  if (_shownOpen) _shownOpen->SetActive(!moving && !IsShut<Rig>(this->GetNode()));
}

template <class Rig>
void LockedOpenableView<Rig>::ToggleUnlocked(Node& camTf) {
  if (_canWorkAfterUnlocked || IsShut<Rig>(this->GetNode())) this->Toggle(camTf);
  ShowWhereOpen();
}

template <class Rig>
Option<typename Rig::Vw::Opened> LockedOpenableView<Rig>::OpenBy(decltype(Rig::Vw::UnlockAndOpen)& unlockAndOpen,
                                                                 const std::string& cameraName,
                                                                 const std::string& holderName) {
  Node& node = this->GetNode();
  const Option<float> distance = Rig::Distance(node, this->_amount);
  if (distance.IsNone()) return None{};
  const AxisMd::AxisDto axis = this->AxisOf(node, this->_openAxis, this->_isLocalOpenAxis);
  // Runs when the move has ended: the riders are stored once more, now from where they really
  // stand, and what shows only beside an open element may appear.
  const Completion arrived = [this, &node] {
    OpenableView<Rig>::UpdateChildTransforms(node);
    ShowWhereOpen();
  };
  // Stands before the unlock call, so that the completion has the last word even if the move
  // should end at once.
  ShowWhereOpen(true);
  const auto opened = unlockAndOpen(Params::Context(), cameraName, holderName, node, _flags, axis, distance.SomeValue(),
                                    _moveTime, Some{arrived});
  if (Dg::LogIfError(opened)) return None{};
  // The model already holds the pose at the end of the move, while the node has yet to get there.
  // The riders are stored from that pose, and the node is then put back to go on with its move.
  ChildMover::SaveRidersAt(opened.ResultValue().first.Transform, node);
  return Some{opened.ResultValue()};
}

template <class Rig>
bool ItemLockedOpenableView<Rig>::_openAndUpdateItem(const std::string& cameraName, const std::string& holderName,
                                                     ItemLockedOpenableView& view) {
  const auto opened = view.OpenBy(Rig::Vw::UnlockAndOpen, cameraName, holderName);
  if (opened.IsNone()) return false;
  const auto& [model, itemName] = opened.SomeValue();
  // A call without an error may still leave the element unopened. The test comes before UseUpKey,
  // so in that case the item is kept.
  if (!Is<typename Rig::Opened>(model.OpenStatus)) {
    Rig::LogNotOpened(model.OpenStatus);
    return false;
  }
  // If the item cannot be used up, the answer is false and no sound plays, although the element
  // has opened by then.
  if (!UseUpKey(holderName, itemName)) return false;
  PlayEffect(view._openSound);
  return true;
}

template <class Rig>
void ItemLockedOpenableView<Rig>::OnStart() {
  const auto lock = TransformMd::FindComponentFromDescendants<LockHolderView>(true, this->Furniture());
  if (!Dg::LogIfError(lock)) this->StartUnder(lock.ResultValue()->Name());
}

template <class Rig>
void ItemLockedOpenableView<Rig>::OnTapped(const engine::Tap& tap) {
  Node& camTf = tap.camera.GetNode();
  // Until the camera is zoomed, the tap ends here, so no item is tried on the lock from afar.
  if (!ZoomWorkerView::MayAct(camTf, ZoomWorkerView::FindZoomWorkerViewFromAncestors(this->GetNode(), false))) return;
  const LockHolderView* lock = LockHolderView::GetLockHolderViewInDescendants(this->GetNode());
  if (!lock) return;

  if (!LockHolderView::IsLocked(*lock)) {
    this->ToggleUnlocked(camTf);
  } else if (LockHolderView::Unlock(Params::ItemHolderName, lock->GetNode(), this->_moveTime) == LockResult::Unlocked) {
    _openAndUpdateItem(camTf.Name(), Params::ItemHolderName, *this);
  } else {
    PlayEffect(this->_lockedSound);
  }
}

template <class Rig>
bool PassLockedOpenableView<Rig>::PassUnlockedAndOpen(Node& passUnlockableTf) {
  // Looks for the view of this rig only: a code-locked drawer handed to the door panel version is
  // refused with an error line.
  auto* view = passUnlockableTf.GetComponent<PassLockedOpenableView>();
  const std::string typeName(Rig::TypeNames[PassLock]);
  if (!Required(view, passUnlockableTf.Name() + " has no component: " + typeName + "View")) return false;
  // The call comes from a panel and brings no tap, so the camera and the holder go by the level's
  // constants.
  if (view->OpenBy(Rig::Vw::PassUnlockAndOpen, Params::CameraName, Params::PassHolderName).IsNone()) return false;
  PlayEffect(view->_openSound);
  return true;
}

template <class Rig>
void PassLockedOpenableView<Rig>::OnStart() {
  // The search begins at the furniture, so the code-locked elements of one piece share its first
  // lock. OnTapped asks the same one.
  if (const PassLockHolderView* lock = FindPassLock(this->Furniture())) this->StartUnder(lock->Name());
}

template <class Rig>
void PassLockedOpenableView<Rig>::OnTapped(const engine::Tap& tap) {
  Node& camTf = tap.camera.GetNode();
  const ZoomWorkerView* target = Rig::FindPassLockZoomTarget(this->GetNode());
  if (!target || !ZoomWorkerView::MayAct(camTf, target)) return;
  const PassLockHolderView* lock = FindPassLock(this->Furniture());
  if (!lock) return;

  if (PassLockHolderView::IsLocked(*lock)) {
    PlayEffect(this->_lockedSound);
  } else {
    this->ToggleUnlocked(camTf);
  }
}

// A further rig needs its own lines here and among the extern declarations of the header.
template class LockedOpenableView<DoorPanelRig>;
template class LockedOpenableView<DrawerRig>;
template class ItemLockedOpenableView<DoorPanelRig>;
template class ItemLockedOpenableView<DrawerRig>;
template class PassLockedOpenableView<DoorPanelRig>;
template class PassLockedOpenableView<DrawerRig>;

}  // namespace tessavel
