#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"

namespace tessavel::engine {

class Camera;
class Node;
class Scene;

/// What a tap at a screen point would reach.
struct Pick {
  /// The node of the widget or collider under the point; null if there is none.
  Node* hit = nullptr;
  /// The node at or above it whose button, slider or tap handlers get the tap; null if it is only blocked.
  Node* receiver = nullptr;
  /// The camera that saw it; null for a widget on the screen.
  Camera* camera = nullptr;
};

/// Widgets on the screen come first, topmost first. Then, for each camera from the top down, widgets in the world and
/// colliders compete by distance.
Pick PickAt(const Scene& scene, Vec2 screen_point);

/// Every node with a live button, interactive slider or tap handler, whether in view or not.
std::vector<Node*> TapReceivers(const Scene& scene);

/// The screen rectangle around each widget and collider in view whose taps would be received, covered or not.
std::vector<Area> TargetAreas(const Scene& scene);

struct TapSpot {
  Vec2 point{0};
  /// The width and height in screen pixels of the widget or collider there.
  Vec2 size{0};
};

/// A screen point at which a tap reaches `node`; none if no part of it can be tapped now. A node that takes no taps
/// itself is reached by hitting it or something below it.
std::optional<TapSpot> FindTapSpot(Node& node);

}  // namespace tessavel::engine
