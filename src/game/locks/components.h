#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// Item locks, code locks, and the holders of an entered code.
void AddLockComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
