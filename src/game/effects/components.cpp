/*
 * Registers the effect types, among them ParticleView, the bare marker by which a particle effect
 * finds its object.
 */
#include "game/effects/components.h"

#include "engine/registry.h"
#include "game/effects/model_effects.h"
#include "game/effects/tap_effects.h"
#include "game/effects/watch.h"

namespace tessavel {

void AddEffectComponents(engine::ComponentRegistry& registry) {
  registry.Add<ParticleParentView>().Add<ParticleView>().Add<SoundView>();
  registry.Add<PropellerView>().Add<ScaleView>().Add<ThrustView>().Add<WatchView>();
}

}  // namespace tessavel
