/*
 * Computes where the nodes of a canvas lie and converts points between canvas and screen. LayOut
 * walks the node tree from the canvas down, giving each child an area within its parent's. The two
 * conversions undo each other: a canvas on the screen needs only a scale and a flip of y, while
 * one in the world goes through the camera, which must then not be null.
 */
#include "engine/layout.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace tessavel::engine {
namespace {

void PlaceChildren(const Node& parent, Area within, std::vector<PlacedNode>& placed) {
  for (Node* child : parent.Children()) {
    // Skips the whole subtree, since the recursion below is not reached.
    if (!child->ActiveSelf() || child->GetComponent<Canvas>()) continue;
    const Rect* rect = child->GetComponent<Rect>();
    placed.push_back(rect ? PlacedNode{child, rect->Within(within), rect->Angle()} : PlacedNode{child, within});
    // A parent is stored before its children, which puts them in front of it. The area is passed
    // by value because the recursion grows the vector and may move its elements.
    PlaceChildren(*child, placed.back().area, placed);
  }
}

}  // namespace

std::vector<PlacedNode> LayOut(const Canvas& canvas) {
  const Area whole{Vec2(0), canvas.Size()};
  std::vector<PlacedNode> placed{{&canvas.GetNode(), whole}};
  PlaceChildren(canvas.GetNode(), whole, placed);
  return placed;
}

std::vector<Canvas*> CanvasesInOrder(const Scene& scene) {
  std::vector<Canvas*> canvases = scene.FindLive<Canvas>();
  // The mode with the greater value is drawn first, and within a mode the lower order. Equal
  // canvases keep the order in which they were found.
  std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) {
    return a->Mode() != b->Mode() ? a->Mode() > b->Mode() : a->Order() < b->Order();
  });
  return canvases;
}

std::optional<CanvasPoint> ToCanvas(const Canvas& canvas, const Camera* camera, Vec2 screen_point) {
  if (canvas.Mode() != CanvasMode::World) {
    const Vec2 point = screen_point / canvas.ScreenScale();
    // With a scale of 2 and a canvas 640 high, the screen point (100, 200) becomes (50, 540).
    return CanvasPoint{{point.x, canvas.Size().y - point.y}};
  }
  const Ray ray = camera->ScreenPointToRay(screen_point).Transformed(glm::inverse(canvas.ToWorld()));
  // In the canvas's own space its plane is z = 0, and it is seen from negative z. A ray parallel
  // to the plane is refused too, which keeps the division below from dividing by zero.
  if (!(ray.origin.z < 0 && ray.direction.z > 0)) return std::nullopt;
  const float distance = -ray.origin.z / ray.direction.z;
  return CanvasPoint{Vec2(ray.At(distance)), distance};
}

std::optional<Vec2> ToScreen(const Canvas& canvas, const Camera* camera, Vec2 canvas_point) {
  if (canvas.Mode() == CanvasMode::World) {
    return camera->WorldToScreenPoint(Vec3(canvas.ToWorld() * glm::vec4(canvas_point, 0, 1)));
  }
  return Vec2(canvas_point.x, canvas.Size().y - canvas_point.y) * canvas.ScreenScale();
}

}  // namespace tessavel::engine
