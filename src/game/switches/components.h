#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// Switches, lock lamps, and the objects that work them.
void AddSwitchComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
