#pragma once

#include <variant>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"

/// What models are made of, as plain data. loading/shape_reader.cpp reads them from scene files.
namespace tessavel::engine {

struct Material {
  Color color;
  /// From matt, 0, to polished, 1.
  float gloss = 0.15f;
  /// How much of its colour it gives off by itself: at 1 it needs no light.
  float glow = 0;
  float opacity = 1;
  /// Multiplies the colour.
  Sprite picture;
  /// The size in metres at which the picture repeats; 0 fits it once over each face.
  Vec2 tile{0};

  bool operator==(const Material&) const = default;
};

/// Centred. `round` is the radius of its edges.
struct Box {
  Vec3 size{1};
  float round = 0;
};

/// Centred, along y. A cone has a top radius of 0. `round` is the radius of its rims.
struct Cylinder {
  float radius = 0.5f;
  float top_radius = 0.5f;
  float height = 1;
  float round = 0;
};

struct Sphere {
  float radius = 0.5f;
};

/// A ring about y. An `arc` below 360 degrees runs from +x towards +z.
struct Torus {
  float radius = 0.5f;
  float tube_radius = 0.1f;
  float arc = 360;
};

/// A profile of (radius, y) points turned about y. The outside is on the right of the walk: up the outer wall, then
/// down the inner one. An end is closed only where its radius is 0.
struct Lathe {
  std::vector<Vec2> profile;
};

/// An outline of (x, y) points that does not cross itself, given a `depth` centred along z. `round` softens its rims.
struct Extrusion {
  std::vector<Vec2> outline;
  float depth = 0.02f;
  float round = 0;
};

/// Centred in the xy plane. It faces -z, so a camera that looks along +z sees its picture the right way round.
struct Quad {
  Vec2 size{1};
};

using Geometry = std::variant<Box, Cylinder, Sphere, Torus, Lathe, Extrusion, Quad>;

struct Shape {
  Geometry geometry;
  /// From the geometry's frame to the node's. It may mirror.
  Mat4 transform{1};
  Material material;
};

/// In the geometry's own frame.
Bounds BoundsOf(const Geometry& geometry);

}  // namespace tessavel::engine
