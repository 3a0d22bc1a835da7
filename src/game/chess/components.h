#pragma once

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

/// The squares of the chess board, and the queen.
void AddChessComponents(engine::ComponentRegistry& registry);

}  // namespace tessavel
