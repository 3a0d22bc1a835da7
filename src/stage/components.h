#pragma once

namespace tessavel::engine {
class ComponentRegistry;
}

namespace tessavel::inline StageLib::inline Components {

/// Lets scene files name the components of this layer.
void AddStageComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel::inline StageLib::inline Components
