/*
 * Turns taps on a switch parent into changes of the switches below it. Both tap handlers take the
 * same path: they check the hit node's name, find a zoom target, ask the zoom worker whether they
 * may act, and only then look for a switch and hand it to ActivatableView. The plain parent flips
 * the recorded state of its switch, while the locked one must first get its lock open and then
 * turns on everything below. The start handlers make the parents' records, which hold the switch's
 * name and, for the locked parent, the lock's.
 */
#include "game/switches/switch_parents.h"

#include "engine/camera.h"
#include "escape/counters/activatable.h"
#include "escape/counters/activatable_parent.h"
#include "game/camera/zoom_receiver.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/items/item_bar.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "game/switches/switches.h"
#include "stage/log.h"
#include "stage/tree.h"

namespace tessavel {

// The search starts above the node and ends at the first ancestor with the prefix. If that one has
// no lock holder below it, the answer is empty, even if a farther ancestor would have one.
std::optional<LockedSwitchParent> LockedSwitchParentAbove(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (!above->Name().starts_with("ActivatableParentLock_")) continue;
    const LockHolderView* lock = LockHolderView::GetLockHolderViewInDescendants(*above);
    return lock ? std::optional(LockedSwitchParent{above, lock}) : std::nullopt;
  }
  return std::nullopt;
}

void ActivatableParentView::OnStart() {
  const ActivatableView* child = FindSwitch();
  if (!child) return;
  Dg::LogByKind(ActivatableParentVw::Start(Params::Context(), GetNode(), child->Name(), None{},
                                           StartingOver<ActivatableParentMd::ActivatableParent>(*this)));
}

void ActivatableParentView::OnTapped(const engine::Tap& tap) {
  if (!tap.hit.Name().starts_with("ActivatableParent_")) return;
  Node& camTf = tap.camera.GetNode();
  const ZoomWorkerView* zoomTarget = nullptr;
  // A receiver's target is binding: if it finds none, the tap ends here and the nodes below are
  // not searched.
  if (const auto* receiver = GetNode().GetComponent<ZoomReceiverView>()) {
    zoomTarget = receiver->FindZoomTarget();
    if (!zoomTarget) return;
    // This comes before the MayAct check, so the sound is asked for even on a tap that then
    // changes no switch.
    ZoomReceiverView::PlaySound(receiver->SoundName(), zoomTarget->GetNode(), camTf);
  } else {
    zoomTarget = ZoomWorkerView::FindZoomWorkerViewFromDescendants(GetNode(), true);
  }
  if (!ZoomWorkerView::MayAct(camTf, zoomTarget)) return;

  const ActivatableView* child = FindSwitch();
  if (!child) return;
  // The new state is the opposite of the recorded one, not of what the node shows. A switch that
  // was shown without saving is still off in its record, so the next tap turns it on rather than
  // off.
  const Result<bool> isOn = ActivatableVw::GetActive(Params::Context(), child->Name());
  if (Dg::LogIfError(isOn)) return;
  ActivatableView::TurnOnOrOffIfZoomed(child->GetNode(), !isOn.ResultValue(), camTf, *zoomTarget);
}

ActivatableView* ActivatableParentView::FindSwitch() const {
  return Required(GetNode().GetComponentInChildren<ActivatableView>(true), "ActivatableView not found");
}

void ActivatableParentLockView::OnStart() {
  const Result<LockHolderView*> lockHolder = TransformMd::GetParent(GetNode()).Bind(
      [](Node* parent) { return TransformMd::FindComponentFromDescendants<LockHolderView>(true, *parent); });
  if (Dg::LogByKind(lockHolder)) return;
  const Node* canvas = FindCanvas();
  if (!canvas) return;
  Dg::LogByKind(ActivatableParentVw::Start(Params::Context(), GetNode(), canvas->Name(),
                                           Some{lockHolder.ResultValue()->Name()},
                                           StartingOver<ActivatableParentMd::ActivatableParent>(*this)));
}

void ActivatableParentLockView::OnTapped(const engine::Tap& tap) {
  if (!tap.hit.Name().starts_with("ActivatableParentLock_")) return;
  Node& camTf = tap.camera.GetNode();
  const ZoomWorkerView* zoomTarget = ZoomWorkerView::FindZoomWorkerViewFromDescendants(GetNode(), true);
  if (!ZoomWorkerView::MayAct(camTf, zoomTarget)) return;
  Node* canvas = FindCanvas();
  if (!canvas) return;
  const LockHolderView* lockHolder = LockHolderView::GetLockHolderViewInDescendants(GetNode());
  if (!lockHolder) return Dg::LogError("LockHolderView not found");
  // Once the lock is open the tap ends here, before Unlock runs, so no second item is spent and
  // the switches are left alone. The lock is therefore what makes this parent work only once.
  if (!LockHolderView::IsLocked(*lockHolder) || !Unlock(camTf, *zoomTarget)) return;

  // The canvas comes on first and is the only one given this parent's sounds and player. The
  // others get empty sound names, so that one tap does not play the sound once for each switch.
  ActivatableView::TurnOnOrOffIfZoomed(*canvas, true, camTf, *zoomTarget, _activateSound, _inactivateSound,
                                       _audioPlayer);
  for (ActivatableView* other : GetNode().GetComponentsInChildren<ActivatableView>(true)) {
    // The canvas is told apart by name, so a switch below that shares its name is passed over as
    // well.
    if (other->Name() == canvas->Name()) continue;
    other->Restore();  // one inside the canvas was hidden before its turn to start, and has no record yet
    ActivatableView::TurnOnOrOffIfZoomed(other->GetNode(), true, camTf, *zoomTarget);
  }
}

Node* ActivatableParentLockView::FindCanvas() const {
  const auto isCanvas = [](const Node& child) { return child.Name().starts_with("Activatable_Canvas_"); };
  return Required(TransformMd::FindChildByPredicate(isCanvas, GetNode()).ValueOr(nullptr),
                  "Activatable_Canvas_ transform not found");
}

// Tries the lock with the item holder and the names of the camera and zoom target. A failure is
// logged and gives false, upon which the caller leaves the canvas and the switches as they were.
// The second part of the result tells UseUpKey what to use up.
bool ActivatableParentLockView::Unlock(const Node& camTf, const ZoomWorkerView& zoomTarget) const {
  const SaveContextDto context = Params::Context();
  const auto unlocked =
      ActivatableParentVw::Unlock(context, camTf.Name(), Params::ItemHolderName, GetNode(), zoomTarget.Name(), None{});
  if (Dg::LogByKind(unlocked)) return false;

  // The lock is open by now, so a failure to use up the key holds back nothing.
  UseUpKey(Params::ItemHolderName, unlocked.ResultValue().second);
  return true;
}

}  // namespace tessavel
