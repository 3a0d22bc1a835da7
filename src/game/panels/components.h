#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// Counter panels with their dials and buttons, and keypads with their keys.
void AddPanelComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
