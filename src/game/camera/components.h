#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// The main camera, the zoom targets and the navigation buttons.
void AddCameraComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
