#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// Furniture and the flat's doors, with their door panels and drawers.
void AddFurnitureComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
