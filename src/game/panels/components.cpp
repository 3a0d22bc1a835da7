/*
 * Makes counter panels, dials, counter buttons, keypads and keys known to the component registry;
 * chess squares are not added here.
 */
#include "game/panels/components.h"

#include "engine/registry.h"
#include "game/panels/counter_panel.h"
#include "game/panels/counters.h"
#include "game/panels/keypad.h"

namespace tessavel {

void AddPanelComponents(engine::ComponentRegistry& registry) {
  registry.Add<CounterParentView>().Add<DiskCounterView>().Add<ButtonCounterView>();
  registry.Add<KeyParentView>().Add<ButtonKeyView>();
}

}  // namespace tessavel
