#pragma once

#include <cstdint>
#include <string_view>

namespace tessavel::engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr bool HasLayer(LayerMask mask, int layer) { return (mask >> layer & 1) != 0; }

/// The number of "Default" or "UI"; -1 for any other name.
constexpr int NameToLayer(std::string_view name) {
  return name == "Default" ? kDefaultLayer : name == "UI" ? kUiLayer : -1;
}

}  // namespace tessavel::engine
