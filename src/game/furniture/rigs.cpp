/*
 * Works out how far a drawer slides, looks up what the camera zooms to for a code-locked panel or
 * drawer, and logs the status of one that did not open.
 */
#include "game/furniture/rigs.h"

#include "engine/mesh.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "stage/log.h"

namespace tessavel {

const ZoomWorkerView* DoorPanelRig::FindPassLockZoomTarget(Node& panel) {
  return Required(ZoomWorkerView::FindZoomWorkerViewFromAncestors(panel, true), "ZoomWorkerView not found");
}

void DoorPanelRig::LogNotOpened(const OpenStatusMd::OpenStatusU& status) { Dg::Log("nxDp.OpenStatus", status); }

Option<float> DrawerRig::Distance(const Node& drawer, float slideRate) {
  if (const auto* mesh = drawer.GetComponentInChildren<engine::Mesh>()) {
    // World bounds take in the drawer's scale, so a mesh 0.5 long on that axis with a rate of 0.8
    // slides by 0.4.
    return Some{mesh->WorldBounds().Size().z * slideRate};
  }
  Dg::LogError(drawer.Name() + " has no mesh");
  return None{};
}

const ZoomWorkerView* DrawerRig::FindPassLockZoomTarget(Node& drawer) {
  return Required(ZoomWorkerView::FindZoomWorkerViewFromAncestors(drawer, false),
                  drawer.Name() + " has no ZoomWorkerView in ancestors.");
}

void DrawerRig::LogNotOpened(const OpenStatusMd::OpenStatusU& status) { Dg::LogError("nxDw.OpenStatus", status); }

}  // namespace tessavel
