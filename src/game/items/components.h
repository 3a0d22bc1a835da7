#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// Items and parts, the two hands, and the slots of the item bar.
void AddItemComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
