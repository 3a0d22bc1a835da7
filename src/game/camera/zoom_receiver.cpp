/*
 * Answers a tap by finding a zoom target and sending the camera to it. Sound and effects are tried
 * before the zoom, because they depend on where the camera is already zoomed: from home, a first
 * tap only zooms, and a further tap on the same target can play them.
 */
#include "game/camera/zoom_receiver.h"

#include "engine/camera.h"
#include "game/camera/main_camera.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/effects/model_effects.h"
#include "game/effects/tap_effects.h"
#include "stage/log.h"

namespace tessavel {
namespace {

bool IsZoomedOn(const Node& zoomToTf, const Node& camTf) {
  // Compares names, not nodes, so targets that share a name count as the same one. A camera node
  // without a CameraView gives no target, and so false.
  const Node* target = CameraView::GetZoomTargetTransform(CameraView::On(camTf));
  return target && target->Name() == zoomToTf.Name();
}

template <class Effect>
void PlayIfMarked(Effect& effect) {
  if (effect.PlayedFromZoomReceiver()) Effect::PlayAction(effect);
}

}  // namespace

ZoomWorkerView* ZoomReceiverView::GetZoomWorkerView(bool zoomToAncestor, bool zoomToDescendant, Node& zoomReceiverTf) {
  // The worker on the receiver's own node is the answer only if both flags are off. Its absence is
  // not logged here but in FindZoomTarget.
  ZoomWorkerView* view = zoomReceiverTf.GetComponent<ZoomWorkerView>();
  if (zoomToAncestor) {
    view = ZoomWorkerView::FindZoomWorkerViewFromAncestors(zoomReceiverTf, false);
    if (!Required(view, "ZoomWorkerView not found in ancestors")) return nullptr;
  }
  if (!zoomToDescendant) return view;
  return Required(ZoomWorkerView::FindZoomWorkerViewFromDescendants(zoomReceiverTf, true),
                  "ZoomWorkerView not found in descendants");
}

bool ZoomReceiverView::PlaySound(const std::string& soundName, Node& zoomToTf, const Node& camTf) {
  if (soundName.empty() || !IsZoomedOn(zoomToTf, camTf)) return false;
  // Only the one SoundView that this search returns is considered. If it is not marked, nothing
  // plays, even if another one below the target is marked.
  const SoundView* sound = zoomToTf.GetComponentInChildren<SoundView>(true);
  if (!sound || !sound->PlayedFromZoomReceiver()) return false;
  sound->PlaySound();
  return true;
}

bool ZoomReceiverView::PlayAction(const std::string& actionName, Node& zoomToTf, const Node& camTf) {
  if (actionName.empty() || !IsZoomedOn(zoomToTf, camTf)) return false;
  for (PropellerView* propeller : zoomToTf.GetComponentsInChildren<PropellerView>()) {
    Dg::Log(propeller->Name());
    PlayIfMarked(*propeller);
  }
  for (ScaleView* scale : zoomToTf.GetComponentsInChildren<ScaleView>()) PlayIfMarked(*scale);
  for (ThrustView* thrust : zoomToTf.GetComponentsInChildren<ThrustView>()) PlayIfMarked(*thrust);
  // True says that the name and the zoom target passed the test, not that an effect was marked and
  // played.
  return true;
}

ZoomWorkerView* ZoomReceiverView::FindZoomTarget() const {
  ZoomWorkerView* view = GetZoomWorkerView(_zoomToAncestor, _zoomToDescendant, GetNode());
  // With either flag set, the failed search has already written its own line, so only the plain
  // case is reported here.
  if (!view && !_zoomToAncestor && !_zoomToDescendant) Dg::LogError("ZoomWorkerView not found");
  return view;
}

void ZoomReceiverView::OnTapped(const engine::Tap& tap) {
  if (_disableOnClick) return;
  const ZoomWorkerView* target = FindZoomTarget();
  if (!target) return;
  // The camera that received the tap is the one that moves; it is not looked up by name.
  Node& camTf = tap.camera.GetNode();
  // Both results are ignored: the zoom is requested whether or not something played.
  PlaySound(_soundName, target->GetNode(), camTf);
  PlayAction(_actionName, target->GetNode(), camTf);
  ZoomWorkerView::Zoomed(camTf, *target);
}

}  // namespace tessavel
