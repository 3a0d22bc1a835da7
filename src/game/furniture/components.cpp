/*
 * Registers the component classes of the furniture: each row of the table becomes a FurnitureView
 * under the row's name and with its layout, and the rest are classes of their own.
 */
#include "game/furniture/components.h"

#include "engine/registry.h"
#include "game/furniture/collision.h"
#include "game/furniture/furniture.h"
#include "game/furniture/locked_openables.h"

namespace tessavel {

void AddFurnitureComponents(engine::ComponentRegistry& registry) {
  for (const auto& [name, layout] : FurnitureTable()) registry.Add<FurnitureView>(name, layout);
  registry.Add<DrawerParentView>().Add<DoorView>().Add<CollisionView>();
  registry.Add<DoorPanelView>().Add<DoorPanelLockView>().Add<DoorPanelPassLockView>();
  registry.Add<DrawerView>().Add<DrawerLockView>().Add<DrawerPassLockView>();
}

}  // namespace tessavel
