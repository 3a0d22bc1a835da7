/*
 * Reads the state of a running game for play tests and takes a session from the menu into the game
 * scene. Nodes are looked up by name in the engine's active scene, while open doors, drawers and
 * filled slots are read through the save context. Whatever is absent or unreadable mostly goes
 * through Require, which throws a Failure, so callers need no null checks after NodeNamed.
 */
#include "support/play/game_state.h"

#include "escape/inventory/button_item.h"
#include "game/camera/main_camera.h"
#include "game/camera/zoom_worker.h"
#include "game/furniture/openables.h"
#include "game/level/constants.h"
#include "game/level/home_poses.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"

namespace tessavel::test {
namespace {

// Asked anew at each call, because the menu and the game are different scenes; don't keep the
// reference across a scene change.
engine::Scene& Scene() { return engine::Current().ActiveScene(); }

// Steps at most 300 frames and stops as soon as the game scene is active. One more step then gives
// that scene a frame before the caller looks at it.
void WaitForFlat(Session& session) {
  constexpr int kMostFrames = 300;
  for (int frame = 0; frame < kMostFrames && !IsInGame(session); ++frame) session.Step();
  Require(IsInGame(session), "the game scene did not load");
  session.Step();
}

/// What door panels and drawers both store.
struct OpenableRecord {
  OpenStatusMd::OpenStatusDto OpenStatus;
};
RECORD(OpenableRecord, OpenStatus);
// IsOpen reads either kind of record through this one part, so the build has to stop if a door
// panel or a drawer no longer stores it.
static_assert(PartOf<OpenableRecord, DoorPanelMd::DoorPanelDto> && PartOf<OpenableRecord, DrawerMd::DrawerDto>);

}  // namespace

const std::vector<playtest::ScriptStep>& Walkthrough() {
  static const auto steps = playtest::ReadScript(TESSAVEL_WALKTHROUGH);
  return steps;
}

// The text is built before the call even when the condition holds, so it must not use a pointer
// that the same call checks.
void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw Failure(otherwise);
}

void RequireNoErrors(Session& session) {
  for (const engine::LogLine& line : session.TakeLog()) Require(!line.IsError(), "logged an error: " + line.text);
}

bool IsInGame(const Session& session) { return session.Scene().Name() == "GameScene"; }

void NewGame(Session& session) {
  session.Tap("ButtonNewGame");
  if (session.Find("ButtonRestartYes")) session.Tap("ButtonRestartYes");
  WaitForFlat(session);
}

void Continue(Session& session) {
  session.Tap("ButtonContinue");
  WaitForFlat(session);
}

Node& NodeNamed(const std::string& name) {
  Node* node = Scene().Find(name);
  Require(node, "there is no node " + name);
  return *node;
}

Node& CameraNode() { return NodeNamed(Params::CameraName); }

bool CameraMoves() { return CameraView::On(CameraNode())->flags; }

Node* ZoomTarget() { return CameraView::GetZoomTargetTransform(CameraView::On(CameraNode())); }

// Takes null so that a caller can pass the parent of a root node, as ZoomOn does.
Node* ZoomTargetOf(Node* node) {
  const auto* target = node ? node->GetComponentInParent<ZoomWorkerView>() : nullptr;
  return target ? &target->GetNode() : nullptr;
}

// Goes by the root, so every part of a piece gives the same room. The point looked up lies 5 cm
// against the root's forward direction: a root at z = 3 that points along +z is looked up at z =
// 2.95.
int RoomOf(Node& node) {
  // A door stands in the wall, and belongs to the room that it faces.
  const Node& piece = node.Root();
  return Params::_roomIdx(piece.Position() - piece.Forward() * 0.05F);
}

std::vector<std::string> Locks() {
  std::vector<std::string> names;
  for (const auto* lock : Scene().FindAll<LockHolderView>()) names.push_back(lock->Name());
  for (const auto* lock : Scene().FindAll<PassLockHolderView>()) names.push_back(lock->Name());
  return names;
}

std::vector<std::string> OpenLocks() {
  std::vector<std::string> names = Locks();
  std::erase_if(names, IsLocked);
  return names;
}

// Serves item locks and code locks alike, since OpenLocks passes it the names of both.
bool IsLocked(const std::string& holder) { return LockHolderView::_isLocked(NodeNamed(holder)); }

bool IsOpenable(const Node& node) {
  const engine::Component* view = node.GetComponent<OpenableView<DoorPanelRig>>();
  if (!view) view = node.GetComponent<OpenableView<DrawerRig>>();
  return view && view->Enabled();
}

std::vector<Node*> Openables() {
  std::vector<Node*> parts;
  // Generic because the two searches return lists of different view types.
  const auto add = [&](const auto& views) {
    for (const auto* view : views) {
      if (IsOpenable(view->GetNode())) parts.push_back(&view->GetNode());
    }
  };
  add(Scene().FindAll<OpenableView<DoorPanelRig>>());
  add(Scene().FindAll<OpenableView<DrawerRig>>());
  return parts;
}

// Goes by the stored record, not by the view's pose, and any status except Closed counts as open.
// If the context check fails, Bind skips the load, and both failures end in the same Require.
bool IsOpen(const std::string& openable) {
  const auto record = CheckSaveContext(Params::Context(), "", "").Bind([&](const SaveContext& context) {
    return DataMd::LoadFromJson<OpenableRecord>(context, openable);
  });
  Require(record.IsOk(), "cannot read the record of " + openable);
  return record.ResultValue().OpenStatus.OpenStatusE != OpenStatusMd::OpenStatusE::Closed;
}

std::string SlotOf(const std::string& item) {
  for (const Node* slot : NodeNamed(Params::ButtonItemCtrlName).Children()) {
    if (ButtonItemVw::GetItemNameDto(Params::Context(), slot->Name()).ValueOr("") == item) return slot->Name();
  }
  return "";
}

// Holds all six parts that MadeItems lists, but none of the made items, which have no hiding
// place.
const std::vector<HidingPlace>& HidingPlaces() {
  static const std::vector<HidingPlace> places = {
      {"KeyDoorRoom_01", "DoorPanelPassLock_Chest01"},
      {"ScrewdriverGrip_01", "DoorPanelPassLock_L_CBS01"},
      {"RemoteBattery_01", "DoorPanelPassLock_Oven_Stv01"},
      {"RemoteEmpty_01", "DoorPanel_R_Sf01"},
      {"ScrewdriverEdge_01", "DrawerPassLock_DwTop_TM01"},
      {"QueenBlack_01", "DrawerPassLock_TES01"},
      {"PcMouse_01", "DrawerPassLock_Chess"},
      {"PcKeyboard_01", "DoorPanelPassLock_R_Frg01"},
      {"KeyDoor_01", "DrawerPassLock_Dw_Desk01"},
  };
  return places;
}

// A map runs in key order, so a loop meets PcKeyboardAndMouse_01 first, then Remote_01 and
// Screwdriver_01, whatever the order here.
const std::map<std::string, std::vector<std::string>>& MadeItems() {
  static const std::map<std::string, std::vector<std::string>> items = {
      {"Remote_01", {"RemoteEmpty_01", "RemoteBattery_01"}},
      {"Screwdriver_01", {"ScrewdriverGrip_01", "ScrewdriverEdge_01"}},
      {"PcKeyboardAndMouse_01", {"PcKeyboard_01", "PcMouse_01"}},
  };
  return items;
}

}  // namespace tessavel::test
