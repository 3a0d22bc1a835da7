/*
 * Registers the lock and holder views with the engine through one chain of Add calls.
 */
#include "game/locks/components.h"

#include "engine/registry.h"
#include "game/locks/lock_holders.h"

namespace tessavel {

void AddLockComponents(engine::ComponentRegistry& registry) {
  registry.Add<LockHolderView>().Add<PassLockHolderView>().Add<PassHolderView>().Add<TextHolderView>();
}

}  // namespace tessavel
