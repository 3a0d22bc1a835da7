/*
 * Puts the ad manager, the reward dialog and the two hint buttons into the given registry.
 */
#include "game/hints/components.h"

#include "engine/registry.h"
#include "game/hints/ads.h"
#include "game/hints/hint_panel.h"

namespace tessavel {

void AddHintComponents(engine::ComponentRegistry& registry) {
  registry.Add<AdManager>().Add<AdRewardView>().Add<ButtonHintOpenView>().Add<ButtonHintCloseView>();
}

}  // namespace tessavel
