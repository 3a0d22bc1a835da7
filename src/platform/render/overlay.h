#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace tessavel::platform {

/// A rounded panel with an optional centred, wrapped text, drawn over everything else. Lengths are in units of a 720 by
/// 1280 frame with its origin at the top left; colours are sRGB with opacity.
struct OverlayBox {
  glm::vec2 Position{0};  ///< of the top left corner
  glm::vec2 Size{0};
  glm::vec4 Fill{0};
  float CornerRadius = 0;
  std::string Text;
  float TextSize = 32;
  glm::vec4 TextColor{1};
  bool Bold = false;

  bool operator==(const OverlayBox&) const = default;
};

/// What the platform itself shows over the game, back to front.
using Overlay = std::vector<OverlayBox>;

}  // namespace tessavel::platform
