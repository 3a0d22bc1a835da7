#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// The menus, the way between the scenes, and the save points.
void AddFlowComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
