#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// The hint button, its rewarded ad and the hint panel.
void AddHintComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
