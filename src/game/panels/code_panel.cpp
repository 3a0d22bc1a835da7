/*
 * Helps counter panels and keypads reach the lock below them, the scene's one pass holder, the
 * openables nearby and the way back out of a zoom. A code travels as text that begins with
 * "Pass_": a panel stores it through here, then has the lock try what the holder contains.
 * Failures come back as false, null or none, so callers can chain the steps and stop at the first
 * that fails.
 */
#include "game/panels/code_panel.h"

#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/widgets.h"
#include "escape/locks/pass_holder.h"
#include "game/camera/navigation_buttons.h"
#include "game/common/scene_parts.h"
#include "game/furniture/locked_openables.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "stage/scene_node.h"

namespace tessavel::CodePanel {

bool Step(bool succeeded, std::string_view failure) {
  if (!succeeded) Dg::LogError(failure);
  return succeeded;
}

PassLockHolderView* FindLock(Node& panel) {
  return OrNull(TransformMd::FindComponentFromDescendants<PassLockHolderView>(true, panel));
}

bool IsUnlocked(Node& panel) {
  const PassLockHolderView* lock = FindLock(panel);
  return lock && !PassLockHolderView::IsLocked(*lock);
}

bool StorePass(const std::string& pass) {
  return Tolerated(PassHolderVw::SetPass(Params::Context(), Params::PassHolderName, pass));
}

std::string EmptyPass() { return std::string(PassHolderMd::PassPrefix); }

// Each matching part is tried because &= evaluates its right side even after a failure, where &&
// would stop. A name that holds "PassLock_" but starts with neither prefix ends the walk at once,
// and the parts after it stay untried. With no part at all the result is true.
bool _openPassUnlockable(Node& panel) {
  const auto isCodeLocked = [](const Node& node) { return node.Name().find("PassLock_") != std::string::npos; };
  bool allOpened = true;
  for (Node* part : TransformMd::FindAncestorsByPredicate(true, true, isCodeLocked, panel)) {
    if (part->Name().starts_with("DoorPanelPassLock_")) {
      allOpened &= DoorPanelPassLockView::PassUnlockedAndOpen(*part);
    } else if (part->Name().starts_with("DrawerPassLock_")) {
      allOpened &= DrawerPassLockView::PassUnlockedAndOpen(*part);
    } else {
      Dg::LogError("Unreachable: PassLock " + part->Name());
      return false;
    }
  }
  return allOpened;
}

bool ZoomOut() {
  const auto back = SceneNodeMd::FindObjectOfType<ButtonBackView>(true, Params::ButtonBackName);
  if (back.IsError()) {
    Dg::LogError(fmt::format("ButtonBack not found. {0}", ToString(back.ErrorValue())));
    return false;
  }
  back.ResultValue()->OnPressed();
  return true;
}

void Disable(engine::Component& input) {
  if (auto* button = input.GetNode().GetComponent<engine::Button>()) button->SetEnabled(false);
  input.SetEnabled(false);
}

bool ShowText(const Node& node, const std::string& text) {
  auto* label = Required(node.GetComponentInChildren<engine::Label>(), node.Name() + " has no label");
  if (label) label->SetText(text);
  return label != nullptr;
}

Option<Face> FindFace(const Node& panel) {
  const auto* canvas = panel.GetComponentInChildren<engine::Canvas>();
  // A missing canvas ends up as a null camera, so the one check below covers both.
  const engine::Camera* camera = canvas ? canvas->WorldCamera() : nullptr;
  if (!Required(camera, panel.Name() + " has no canvas with a camera")) return None{};
  return Some{Face{&canvas->GetNode(), &camera->GetNode()}};
}

}  // namespace tessavel::CodePanel
