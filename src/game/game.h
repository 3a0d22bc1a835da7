#pragma once

#include <string>
#include <vector>

namespace tessavel {

namespace engine {
class ComponentRegistry;
}

inline constexpr const char* GameName = "Tessavel";
inline constexpr const char* FirstScene = "MainMenu";

/// The scenes that can be loaded by name.
std::vector<std::string> BuildList();

/// Adds every component that the game's scene files name.
void RegisterGameComponents(engine::ComponentRegistry& registry);

/// Drops all that the game keeps in memory from scene to scene, as if the process had just begun.
void ForgetGameState();

}  // namespace tessavel
