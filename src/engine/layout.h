#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"

/// Where widgets lie: the one answer that both drawing and picking go by.
namespace tessavel::engine {

class Camera;
class Canvas;
class Node;
class Scene;

struct PlacedNode {
  Node* node = nullptr;
  Area area;
  float angle = 0;
};

/// The active nodes of a canvas from back to front, without those of the canvases nested in it.
std::vector<PlacedNode> LayOut(const Canvas& canvas);

/// The live canvases in the order of drawing: those in the world, the backdrops, those over the screen.
std::vector<Canvas*> CanvasesInOrder(const Scene& scene);

struct CanvasPoint {
  Vec2 point{0};
  /// Along the camera's ray; 0 on the screen.
  float distance = 0;
};

/// The point of a canvas's plane under a screen point. One in the world needs the camera, and has none from behind.
std::optional<CanvasPoint> ToCanvas(const Canvas& canvas, const Camera* camera, Vec2 screen_point);
std::optional<Vec2> ToScreen(const Canvas& canvas, const Camera* camera, Vec2 canvas_point);

/// The stretch that the centre of a slider's knob travels, within the slider's rectangle.
inline Area KnobTravel(const Area& slider) {
  const float radius = slider.Size().y / 2;
  return {slider.min + radius, slider.max - radius};
}

}  // namespace tessavel::engine
