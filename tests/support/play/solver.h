#pragma once

#include <set>

#include "support/play/game_state.h"

namespace tessavel::test {

/// Finishes the game by taps from any position in the flat, as a player who knows the codes would: it looks at what is
/// still to be done, and does that. Ends in the Ending, or throws a Failure. An error line on the way is one too, but
/// for one to each key of `startingOver` that tells that its record starts over: an element that is hidden until the
/// way leads past it starts only then.
void Win(Session& session, std::set<std::string> startingOver = {});

/// Brings the item into the item bar by taps that need no code, if it is not there: opens the door panel or drawer
/// that hides it and picks it up, or makes it of its parts. Throws a Failure if it cannot.
void Fetch(Session& session, const std::string& item);
/// Selects the item, which is in the item bar, unless the hand holds it.
void Hold(Session& session, const std::string& item);

}  // namespace tessavel::test
