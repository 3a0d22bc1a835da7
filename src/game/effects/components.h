#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// What objects do for show once the camera is zoomed on them.
void AddEffectComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
