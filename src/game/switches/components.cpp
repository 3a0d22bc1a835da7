/*
 * Registers the two switch components and the two switch parents with the engine's registry, in
 * two chained calls.
 */
#include "game/switches/components.h"

#include "engine/registry.h"
#include "game/switches/switch_parents.h"
#include "game/switches/switches.h"

namespace tessavel {

void AddSwitchComponents(engine::ComponentRegistry& registry) {
  registry.Add<ActivatableView>().Add<InactivatableView>();
  registry.Add<ActivatableParentView>().Add<ActivatableParentLockView>();
}

}  // namespace tessavel
