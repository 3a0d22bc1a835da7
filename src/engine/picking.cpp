/*
 * Answers which node a tap at a screen point reaches and, the other way round, where to tap to
 * reach a given node. A Picker lays out the canvases once and serves both directions: it tests
 * points against widgets and colliders, and it projects the same objects to screen rectangles.
 * Those rectangles are only rough bounds, so the search for a tap spot samples points inside them
 * and puts each through the full pick. The node hit and the node that receives are kept apart,
 * since a hit may be passed up to an ancestor or merely block the tap.
 */
#include "engine/picking.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/handlers.h"
#include "engine/layout.h"
#include "engine/live_components.h"
#include "engine/physics.h"
#include "engine/widgets.h"

namespace tessavel::engine {
namespace {

bool IsControl(const Node& node) {
  const Slider* slider = LiveComponent<Slider>(node);
  return LiveComponent<Button>(node) || (slider && slider->IsInteractive());
}

bool TakesTaps(const Node& node) { return IsControl(node) || LiveComponent<TapHandler>(node); }

// A node with only a label, or with an image that does not block taps, is no candidate, so the tap
// goes on to whatever lies below it.
bool CanBeHit(const Node& widget) {
  const Image* image = LiveComponent<Image>(widget);
  return (image && image->BlocksTaps()) || IsControl(widget);
}

/// Tap handlers need a camera, so on the screen only controls receive.
Node* ReceiverOf(Node& hit, bool in_world) {
  // The climb starts at the hit node itself, so a blocking image inside a button resolves to that
  // button.
  Node* node = &hit;
  while (node && !(in_world ? TakesTaps(*node) : IsControl(*node))) node = node->Parent();
  return node;
}

/// A canvas's widgets that can be hit, topmost first.
struct Surface {
  const Canvas* canvas;
  std::vector<PlacedNode> widgets;

  bool InWorld() const { return canvas->Mode() == CanvasMode::World; }
};

/// A widget or collider with the part of the screen that it may cover.
struct Patch {
  Node* node;
  Area area;
  bool in_world;
};

/// The scene as it stands, for any number of picks.
class Picker {
 public:
  // Layout and camera order are taken here once, so a Picker is out of date as soon as the scene
  // changes, and it must not outlive the scene.
  explicit Picker(const Scene& scene) : scene_(scene), cameras_(Camera::InDepthOrder(scene)) {
    // Cameras, canvases and widgets all arrive lowest first. Each list is reversed so that the
    // first match in a later search is the topmost.
    std::ranges::reverse(cameras_);
    for (const Canvas* canvas : CanvasesInOrder(scene)) {
      std::vector<PlacedNode> widgets = LayOut(*canvas);
      std::erase_if(widgets, [](const PlacedNode& placed) { return !CanBeHit(*placed.node); });
      std::ranges::reverse(widgets);
      if (!widgets.empty()) surfaces_.push_back({canvas, std::move(widgets)});
    }
    std::ranges::reverse(surfaces_);
  }

  Pick At(Vec2 point) const {
    if (!Area{Vec2(0), scene_.GetEngine().ScreenSize()}.Contains(point)) return {};
    Hit hit = Nearest(nullptr, point);
    // Once one camera has a hit the rest are skipped, so a far collider seen by an upper camera
    // beats a near one seen by a lower camera.
    for (Camera* camera : cameras_) {
      if (!hit.pick.hit) hit = Nearest(camera, point);
    }
    if (hit.pick.hit) hit.pick.receiver = ReceiverOf(*hit.pick.hit, hit.pick.camera != nullptr);
    return hit.pick;
  }

  /// Those at or below `root` that are on the screen.
  std::vector<Patch> PatchesOf(Node& root) const {
    std::vector<Patch> patches;
    AddWidgetPatches(root, nullptr, patches);
    for (const Camera* camera : cameras_) {
      AddWidgetPatches(root, camera, patches);
      // Each camera adds patches of its own, so a collider that two cameras see can give two.
      for (const BoxCollider* collider : root.GetComponentsInChildren<BoxCollider>()) {
        Node& node = collider->GetNode();
        if (!collider->IsLive() || collider->IsTrigger() || !camera->Sees(node)) continue;
        AddPatch(node, camera, 8, patches, [&](int corner) {
          return camera->WorldToScreenPoint(
              Vec3(node.WorldMatrix() * glm::vec4(collider->LocalBounds().Corner(corner), 1)));
        });
      }
    }
    return patches;
  }

 private:
  struct Hit {
    Pick pick;
    float distance = std::numeric_limits<float>::infinity();
  };

  /// A null camera stands for the screen.
  static bool Shows(const Camera* camera, const Surface& surface) {
    // Canvases of every mode but World go with the screen.
    return camera ? surface.InWorld() && camera->Sees(surface.canvas->GetNode()) : !surface.InWorld();
  }

  Hit Nearest(Camera* camera, Vec2 point) const {
    Hit nearest;
    for (const Surface& surface : surfaces_) {
      const auto on_canvas = Shows(camera, surface) ? ToCanvas(*surface.canvas, camera, point) : std::nullopt;
      // On equal distance the earlier surface stays, which is the upper one.
      if (!on_canvas || on_canvas->distance >= nearest.distance) continue;
      const auto widget = std::ranges::find_if(
          surface.widgets, [&](const PlacedNode& placed) { return placed.area.Contains(on_canvas->point); });
      if (widget == surface.widgets.end()) continue;
      nearest = {{widget->node, nullptr, camera}, on_canvas->distance};
    }
    if (!camera) return nearest;

    constexpr float kFlush = 1e-4f;  // a widget that lies on a collider's face is in front of it
    const auto hit = Raycast(scene_, camera->ScreenPointToRay(point), camera->CullingMask());
    // With a widget at distance 5, a collider at 4.99995 loses, because 4.99995 + 0.0001 is not
    // below 5, while one at 4.9 wins. Without a widget the distance is still infinite, so the
    // collider wins.
    if (hit && hit->distance + kFlush < nearest.distance) {
      nearest = {{&hit->collider->GetNode(), nullptr, camera}, hit->distance};
    }
    // Something beyond the far plane counts as no hit, which gives the next camera its turn.
    return nearest.distance <= camera->Far() ? nearest : Hit{};
  }

  void AddWidgetPatches(const Node& root, const Camera* camera, std::vector<Patch>& patches) const {
    for (const Surface& surface : surfaces_) {
      for (const PlacedNode& widget : surface.widgets) {
        if (!Shows(camera, surface) || !widget.node->IsAtOrBelow(root)) continue;
        const Bounds flat{Vec3(widget.area.min, 0), Vec3(widget.area.max, 0)};
        AddPatch(*widget.node, camera, 4, patches,
                 [&](int corner) { return ToScreen(*surface.canvas, camera, Vec2(flat.Corner(corner))); });
      }
    }
  }

  /// What reaches behind the camera may cover any part of the screen.
  template <class Project>
  void AddPatch(Node& node, const Camera* camera, int corners, std::vector<Patch>& patches, Project project) const {
    const Vec2 screen = scene_.GetEngine().ScreenSize();
    // The area starts inside out, so the first projected corner sets both ends. If every corner is
    // behind the camera it stays inside out, and the size check below drops it.
    Area area{screen, Vec2(0)};
    int behind = 0;
    for (int corner = 0; corner < corners; ++corner) {
      if (const std::optional<Vec2> point = project(corner)) {
        // On a screen 800 wide, corners at x -50 and 120 give 0 to 120. Corners at -50 and -10
        // both clamp to 0, which leaves no width and so no patch.
        const Vec2 on_screen = glm::clamp(*point, Vec2(0), screen);
        area = {glm::min(area.min, on_screen), glm::max(area.max, on_screen)};
      } else {
        ++behind;
      }
    }
    if (behind > 0 && behind < corners) area = {Vec2(0), screen};
    if (area.Size().x > 0 && area.Size().y > 0) patches.push_back({&node, area, camera != nullptr});
  }

  const Scene& scene_;
  std::vector<Camera*> cameras_;
  std::vector<Surface> surfaces_;
};

/// Of a `side` by `side` grid over the patch, the point that hits it and lies farthest from all that do not.
std::optional<Vec2> Search(const Picker& picker, const Patch& patch, int side) {
  const auto point_of = [&](Vec2 cell) {
    // The half aims at the middle of a cell: with a side of 5, cell 0 lies at 0.1 of the width and
    // cell 2 at 0.5.
    return patch.area.min + patch.area.Size() * ((cell + 0.5f) / static_cast<float>(side));
  };
  std::vector<Vec2> hits;
  std::vector<Vec2> misses;
  // The loops run one cell past the grid on every side. That ring counts as misses without a pick,
  // which keeps the chosen point away from the patch's edges. With a side of 5 and every cell a
  // hit, the middle cell (2, 2) wins.
  for (int y = -1; y <= side; ++y) {
    for (int x = -1; x <= side; ++x) {
      const Vec2 cell(x, y);
      const bool within = std::min(x, y) >= 0 && std::max(x, y) < side;
      (within && picker.At(point_of(cell)).hit == patch.node ? hits : misses).push_back(cell);
    }
  }
  if (hits.empty()) return std::nullopt;
  // Near misses count for much more than far ones, which only settle ties.
  const auto crowding = [&](Vec2 cell) {
    float sum = 0;
    for (const Vec2 miss : misses) {
      const float square = glm::dot(cell - miss, cell - miss);
      // A miss one cell away adds 1 and a miss two cells away adds 1/16. The square is never 0,
      // because a cell is in only one of the two lists.
      sum += 1 / (square * square);
    }
    return sum;
  };
  return point_of(std::ranges::min(hits, {}, crowding));
}

}  // namespace

Pick PickAt(const Scene& scene, Vec2 screen_point) { return Picker(scene).At(screen_point); }

std::vector<Node*> TapReceivers(const Scene& scene) {
  std::vector<Node*> nodes = scene.FindAll(false);
  std::erase_if(nodes, [](const Node* node) { return !TakesTaps(*node); });
  return nodes;
}

std::vector<Area> TargetAreas(const Scene& scene) {
  const Picker picker(scene);
  std::vector<Area> areas;
  for (Node* root : scene.Roots()) {
    for (const Patch& patch : picker.PatchesOf(*root)) {
      if (ReceiverOf(*patch.node, patch.in_world)) areas.push_back(patch.area);
    }
  }
  return areas;
}

std::optional<TapSpot> FindTapSpot(Node& node) {
  const Picker picker(node.GetScene());
  std::vector<Patch> patches = picker.PatchesOf(node);
  if (TakesTaps(node)) {
    // A patch whose tap would stop at a nested receiver is of no use to this node. A node on the
    // screen with only a tap handler loses all its patches here, since only controls receive
    // there.
    std::erase_if(patches, [&](const Patch& patch) { return ReceiverOf(*patch.node, patch.in_world) != &node; });
  }
  // Coarse before fine, except that every try on the node itself comes before any on what lies below it.
  for (const bool own : {true, false}) {
    // The first grid costs 25 picks per patch and the second 361, which can find a gap in a mostly
    // covered patch that the first one missed.
    for (const int side : {5, 19}) {
      for (const Patch& patch : patches) {
        if ((patch.node == &node) != own) continue;
        if (const auto point = Search(picker, patch, side)) return TapSpot{*point, patch.area.Size()};
      }
    }
  }
  return std::nullopt;
}

}  // namespace tessavel::engine
