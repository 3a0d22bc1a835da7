/*
 * Turns each kind of shape into a mesh and checks the mesh by geometry, not against stored
 * triangles. One table of shapes with volumes known from formulas serves two tests: one adds up
 * the enclosed volume, the other compares vertices with their places in the light texture. The
 * rest check the number of triangles and degenerate input.
 */
#include "platform/render/geometry/tessellate.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tessavel::platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

struct Case {
  const char* Name;
  engine::Geometry Geometry;
  float Volume;
};

const std::vector<glm::vec2> Ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};  // concave and clockwise

// Worked out by hand. The rounded box is a core of 0.5 cubed, six slabs of 0.25 * 0.25, twelve
// quarter cylinders and eight eighths of a ball. The cup is 8 Pi less a hole of Pi. The rounded
// extrusion loses 0.01 * (1 - Pi / 4) along both rims, each 8 long.
const Case Cases[] = {
    {"box", engine::Box{{1, 2, 3}}, 6},
    {"rounded box", engine::Box{{1, 1, 1}, 0.25f}, 0.125f + 0.375f + 3 * Pi / 32 + Pi / 48},
    {"box rounded to a ball", engine::Box{{2, 2, 2}, 5}, 4 * Pi / 3},
    {"cylinder", engine::Cylinder{1, 1, 2}, 2 * Pi},
    {"capsule", engine::Cylinder{1, 1, 4, 1}, 2 * Pi + 4 * Pi / 3},
    {"cone", engine::Cylinder{1, 0, 3, 0.01f}, Pi},
    {"sphere", engine::Sphere{1}, 4 * Pi / 3},
    {"torus", engine::Torus{2, 0.5f}, Pi* Pi},
    {"third of a torus", engine::Torus{2, 0.5f, 120}, Pi* Pi / 3},
    {"cup", engine::Lathe{{{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}}, 7 * Pi},
    {"concave extrusion", engine::Extrusion{Ell, 0.5f}, 1.5f},
    {"rounded extrusion", engine::Extrusion{Ell, 0.5f, 0.1f}, 1.5f - 2 * 8 * 0.01f * (1 - Pi / 4)},
};

// A hole, an overlap or a triangle that faces inward changes the volume, the more so as seen from off the centre.
TEST(Tessellate, EnclosesTheShapesVolumeWithNormalsOutward) {
  for (const auto& [name, geometry, expected] : Cases) {
    SCOPED_TRACE(name);
    const Mesh mesh = Tessellate(geometry, {.PixelSize = 0.001f, .TexelSize = 0.05f});
    double volume = 0;
    for (const Patch& patch : mesh.Patches) {
      const auto vertices = mesh.VerticesOf(patch);
      const auto indices = mesh.IndicesOf(patch);
      for (size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const glm::vec3 face = glm::cross(b.Position - a.Position, c.Position - a.Position);
        // The signed volume of the tetrahedron between this triangle and the point (-3, -4, -5).
        // In a closed mesh the parts outside the shape cancel out, wherever that point is.
        volume += glm::dot(a.Position + glm::vec3(3, 4, 5), face) / 6;
        // A sliver has no reliable direction, so it is left out. For the others, 0.9 allows about
        // 26 degrees between face and normal.
        if (glm::length(face) > 1e-6f) {
          ASSERT_GT(glm::dot(glm::normalize(face), a.Normal), 0.9f);
        }
      }
    }
    EXPECT_NEAR(volume, expected, 0.005 * expected);
  }
}

TEST(Tessellate, LightsEachVertexFromItsOwnPlace) {
  for (const auto& [name, geometry, volume] : Cases) {
    SCOPED_TRACE(name);
    const Mesh mesh = Tessellate(geometry, {.PixelSize = 0.01f, .TexelSize = 0.05f});
    for (const Patch& patch : mesh.Patches) {
      for (const MeshVertex& vertex : mesh.VerticesOf(patch)) {
        // Rounded to a whole texel, the vertex's place must still lead back to within one
        // TexelSize of it.
        ASSERT_LT(glm::distance(mesh.PointAt(patch, glm::round(vertex.Texel)).Position, vertex.Position), 0.05f);
      }
    }
  }
}

TEST(Tessellate, SpendsTrianglesOnlyWhereTheyShow) {
  const engine::Box box{{1, 1, 1}, 0.005f};
  // Six faces of two triangles make 36 indices. The rounding of 0.005 is half a pixel and gets no
  // triangles, but at ten times the scale it spans five pixels.
  EXPECT_EQ(Tessellate(box, {.PixelSize = 0.01f}).Indices.size(), 36u);
  EXPECT_GT(Tessellate(box, {.PixelSize = 0.01f, .Scale = glm::vec3(10)}).Indices.size(), 36u);
}

TEST(Tessellate, MakesNothingWildOfDegenerateShapes) {
  for (const engine::Geometry& geometry : std::initializer_list<engine::Geometry>{
           engine::Box{{0, 0, 0}, 1}, engine::Cylinder{0, 0, 0, 1}, engine::Sphere{0}, engine::Torus{0, 0, 0},
           engine::Lathe{}, engine::Lathe{{{1, 1}, {1, 1}}}, engine::Extrusion{},
           engine::Extrusion{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1, 0.4f}, engine::Quad{{0, 1}}}) {
    for (const MeshVertex& vertex : Tessellate(geometry, {}).Vertices) {
      // A coordinate that is not a number fails this too, as no comparison with it is true.
      ASSERT_LT(glm::length(vertex.Position), 3) << "geometry " << geometry.index();
    }
  }
}

}  // namespace
}  // namespace tessavel::platform
