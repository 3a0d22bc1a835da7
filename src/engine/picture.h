#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera.h"
#include "engine/light.h"
#include "engine/mesh.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/widgets.h"

namespace tessavel::engine {

/// One thing to draw on a canvas: the text of `label`, or `sprite`, or with neither a rounded panel.
struct DrawnWidget {
  /// In canvas pixels from the lower left corner.
  Area area;
  /// Degrees anticlockwise about the area's centre.
  float angle = 0;
  /// With any button's tint applied.
  Color color;
  const Label* label = nullptr;
  const Sprite* sprite = nullptr;
  float radius = 0;
  /// The width of a line just inside the panel's edge.
  float border = 0;
  Color border_color;
};

struct DrawnCanvas {
  const Canvas* canvas = nullptr;
  Vec2 size{0};
  /// From back to front.
  std::vector<DrawnWidget> widgets;
};

/// What one camera draws: its backdrops, then on a cleared depth buffer everything that is live on its layers, whether
/// in view or not.
struct CameraPass {
  const Camera* camera = nullptr;
  std::vector<DrawnCanvas> backdrops;
  std::vector<const Light*> lights;
  std::vector<const Mesh*> meshes;
  std::vector<DrawnCanvas> world_canvases;
  std::vector<const ParticleSystem*> particles;
};

/// Everything visible, in the order of drawing. Its pointers hold until the engine's next step.
struct Picture {
  std::uint64_t scene_id = 0;
  Vec2 screen_size{0};
  Color background{0, 0, 0, 1};
  std::vector<CameraPass> passes;
  std::vector<DrawnCanvas> overlays;
};

Picture TakePicture(const Scene& scene);

}  // namespace tessavel::engine
