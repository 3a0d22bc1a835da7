#pragma once

#include <optional>
#include <vector>

#include "engine/shape.h"
#include "platform/render/geometry/mesh.h"
#include "platform/render/light/occluder_tree.h"

namespace tessavel::platform {

/// A square of a patch's light map, which is lit as one.
struct LightTile {
  static constexpr int Size = 8;

  Aabb Bounds;  ///< in the shape's frame
  uint8_t Column = 0;
  uint8_t Row = 0;
  bool Flat = false;
  bool Stale = true;
};

/// A patch's place in the light atlas. It gets one, and its tiles, when it is first seen.
struct LightMap {
  glm::ivec2 Corner{0};
  std::vector<LightTile> Tiles;
};

/// A shape as it is built and lit for one range of distances.
struct Rendition {
  int Level = 0;  ///< a pixel covers about 2 to this power metres
  float TexelSize = 0;
  Mesh Surface;
  std::vector<LightMap> LightMaps;  ///< one for each patch
  uint64_t LastUse = 0;
};

/// A shape in its place in the world.
struct Solid {
  /// Shades, bulbs and signal lights shine brightest in the middle and have a halo; screens and panes do not.
  bool IsLamp() const {
    return Shape->material.glow >= 0.7f && !Shape->material.picture &&
           (std::holds_alternative<engine::Sphere>(Shape->geometry) ||
            std::holds_alternative<engine::Lathe>(Shape->geometry) ||
            std::holds_alternative<engine::Cylinder>(Shape->geometry));
  }

  const engine::Shape* Shape = nullptr;
  Aabb LocalBounds;
  Aabb Bounds;
  glm::mat4 World{1};
  glm::vec3 Scale{0};
  Occluder Body;
  bool CastsShadow = false;
  std::vector<Rendition> Renditions;
};

/// A patch that is in sight, and those of its triangles that face the camera.
struct SeenPatch {
  uint32_t Index;
  uint32_t FirstIndex;
  uint32_t IndexCount;
};

struct SeenSolid {
  Solid* Source;
  Rendition* Shown;
  float Distance;
  uint32_t FirstPatch = 0;
  uint32_t PatchCount = 0;
};

/// What a camera has in sight, from near to far.
struct Sighting {
  std::span<const SeenPatch> PatchesOf(const SeenSolid& solid) const {
    return std::span(Patches).subspan(solid.FirstPatch, solid.PatchCount);
  }

  std::vector<SeenSolid> Solids;
  std::vector<SeenPatch> Patches;
  std::vector<uint32_t> Indices;
};

}  // namespace tessavel::platform
