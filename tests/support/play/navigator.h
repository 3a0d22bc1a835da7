#pragma once

#include "support/play/game_state.h"

/// Gets about the flat by taps, from wherever the camera stands. What cannot be done is a Failure.
namespace tessavel::test {

/// Sees out the ad and all moves, and closes whatever covers the room.
void ClearScreen(Session& session);
/// Plays the whole walkthrough, then continues the finished game, in which every lock is open and every screen awake.
void FinishAndContinue(Session& session);
void GoHome(Session& session);
/// Ends at a home pose. The other room needs an open door.
void GoToRoom(Session& session, int room);
/// Goes to a home pose of the room from which a tap reaches the node.
void Face(Session& session, int room, const std::string& name);
/// What to tap from here to zoom on the target: itself or something on it. Null if nothing of it is in reach.
Node* WayTo(const Session& session, Node& target);
void ZoomOn(Session& session, Node& target);
/// Zooms to where the node is used, and presses it there.
void Use(Session& session, const std::string& name);

}  // namespace tessavel::test
