/*
 * Moves the camera through the flat by pressing what a player could press, and checks after a move
 * that it led to the right place. Use relies on ZoomOn, which works inwards from the outermost
 * zoom target; that one is sought from a home pose by way of GoToRoom and LookAround. The game's
 * own state decides each next step, so a call can start from any zoom.
 */
#include "support/play/navigator.h"

#include "engine/handlers.h"
#include "engine/widgets.h"
#include "game/chess/chess.h"
#include "game/items/items.h"

namespace tessavel::test {
namespace {

/// Turns on the spot until `found` holds.
void LookAround(Session& session, const std::string& sought, const std::function<bool()>& found) {
  // Asks before each turn, so a pose that already fits costs no press. Three turns show four poses
  // in all; if the fourth fails too, it throws.
  for (int turns = 0; !found(); ++turns) {
    Require(turns < 3, "no home pose shows " + sought);
    session.Press("Button_Right");
  }
}

}  // namespace

void ClearScreen(Session& session) {
  while (session.IsAdOpen()) session.Step();
  // Comes before the closers, so that a panel is looked for only once the camera has settled.
  session.Wait(2.1F);  // the longest move
  for (const char* closer : {"ButtonCloseHint_01", "ButtonHintNo", "ButtonCloseItem_01"}) {
    if (NodeNamed(closer).ActiveInHierarchy()) session.Press(closer);
  }
}

void FinishAndContinue(Session& session) {
  playtest::ScriptPlayer player(session);
  for (const playtest::ScriptStep& step : Walkthrough()) player.Play(step);
  Continue(session);
  ClearScreen(session);
}

void GoHome(Session& session) {
  if (ZoomTarget()) session.Press("Button_Home");
  Require(!ZoomTarget(), "the camera does not go home");
}

void GoToRoom(Session& session, int room) {
  GoHome(session);
  if (RoomOf(CameraNode()) == room) return;
  LookAround(session, "the doorway", [&] { return session.Find("Door_01").has_value(); });
  session.Press("Door_01");
  if (ZoomTarget() == &NodeNamed("Door_01")) {  // it is shut, and the camera stands before it in the bedroom
    session.Press("DoorPanelLock_Door01");
    Require(IsOpen("DoorPanelLock_Door01"), "the door does not open");
    // Starts again from home now that the door is open. This can't go round for ever, as the line
    // above throws if the door stayed shut.
    return GoToRoom(session, room);
  }
  while (CameraMoves()) session.Step();
  Require(RoomOf(CameraNode()) == room, "the doorway does not lead into the other room");
}

void Face(Session& session, int room, const std::string& name) {
  GoToRoom(session, room);
  LookAround(session, name, [&] { return session.Find(name).has_value(); });
}

Node* WayTo(const Session& session, Node& target) {
  for (Node* node : engine::TapReceivers(session.Scene())) {
    // A tap on an item picks it up from any distance, and the queen takes none once she has been used.
    if (node->GetComponent<PickableView>() || node->GetComponent<PieceView>()) continue;
    // The nearest target has to match: a node on a smaller target inside this one would zoom there
    // instead.
    if (ZoomTargetOf(node) == &target && session.Find(node->Name())) return node;
  }
  return nullptr;
}

void ZoomOn(Session& session, Node& target) {
  if (ZoomTarget() == &target) return;
  // Starts at the parent, or the target would find itself. With B inside A, it zooms on A first
  // and then seeks B from there, without turning.
  if (Node* outer = ZoomTargetOf(target.Parent())) {
    ZoomOn(session, *outer);
  } else {
    GoToRoom(session, RoomOf(target));
    LookAround(session, target.Name(), [&] { return WayTo(session, target); });
  }
  const Node* way = WayTo(session, target);
  Require(way, "no tap zooms on " + target.Name());
  session.Press(way->Name());
  Require(ZoomTarget() == &target, "a tap on " + way->Name() + " did not zoom on " + target.Name());
}

void Use(Session& session, const std::string& name) {
  if (Node* target = ZoomTargetOf(&NodeNamed(name))) ZoomOn(session, *target);
  session.Press(name);
}

}  // namespace tessavel::test
