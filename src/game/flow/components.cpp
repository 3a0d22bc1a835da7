/*
 * Enters the seven component types of the menus, scene changes and save points into the engine's
 * registry, so that scenes can use them.
 */
#include "game/flow/components.h"

#include "engine/registry.h"
#include "game/flow/displays.h"
#include "game/flow/save_points.h"
#include "game/flow/scene_loader.h"

namespace tessavel {

void AddFlowComponents(engine::ComponentRegistry& registry) {
  registry.Add<SceneLoaderView>().Add<PersistentDataView>().Add<PersistentDataSortView>();
  registry.Add<TitleView>().Add<EndingSoundView>().Add<ImageView>().Add<ButtonLink>();
}

}  // namespace tessavel
