/*
 * Makes the square and queen types known to the registry it is given.
 */
#include "game/chess/components.h"

#include "engine/registry.h"
#include "game/chess/chess.h"

namespace tessavel {

void AddChessComponents(engine::ComponentRegistry& registry) { registry.Add<PieceCounterView>().Add<PieceView>(); }

}  // namespace tessavel
