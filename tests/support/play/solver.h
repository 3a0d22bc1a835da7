#pragma once

#include "support/play/game_state.h"

namespace tessavel::test {

/// Finishes the game by taps from any position in the flat, as a player who knows the codes would: it looks at what is
/// still to be done, and does that. Ends in the Ending, or throws a Failure. An error line on the way is one too.
void Win(Session& session);

}  // namespace tessavel::test
