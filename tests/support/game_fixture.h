#pragma once

#include "game/game.h"
#include "support/engine_fixture.h"
#include "support/store.h"

namespace tessavel::test {

/// An engine that knows all of the game's components, in a process that has just begun.
class GameFixture : public EngineFixture {
 protected:
  GameFixture() {
    RegisterGameComponents(registry);
    ForgetGameState();
  }
};

}  // namespace tessavel::test
