#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace tessavel::platform {

struct MeshVertex {
  glm::vec3 Position;
  glm::vec3 Normal;
  glm::vec2 Picture;  ///< from (0, 0) at the top left of a fitted picture to (1, 1)
  glm::vec2 Texel;    ///< where the vertex lies in its patch's light map
};

/// A smooth piece of surface with a light map of its own. Its first Columns × Rows vertices form a grid that spans it,
/// and each of these lies exactly on a texel.
struct Patch {
  uint32_t FirstVertex = 0;
  uint32_t VertexCount = 0;
  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;
  int Columns = 0;
  int Rows = 0;
  glm::vec2 PictureSize{1};  ///< the lengths that a fitted picture covers
};

/// Triangles run clockwise as seen from outside. Their indices count from their patch's first vertex.
struct Mesh {
  std::vector<MeshVertex> Vertices;
  std::vector<uint32_t> Indices;
  std::vector<Patch> Patches;

  std::span<const MeshVertex> VerticesOf(const Patch& patch) const;
  std::span<const uint32_t> IndicesOf(const Patch& patch) const;
  /// The width and height of the patch's light map.
  glm::ivec2 TexelsOf(const Patch& patch) const;
  /// The point of the surface at a place in the light map.
  MeshVertex PointAt(const Patch& patch, glm::vec2 at) const;
};

/// Collects patches and lays out their light maps.
class MeshBuilder {
 public:
  /// No light map is wider or higher than this, unless its grid is.
  static constexpr int MaxTexels = 256;

  /// Texels lie about `texelSize` apart once the mesh is stretched by `scale`.
  MeshBuilder(float texelSize, glm::vec3 scale) : texelSize_(texelSize), scale_(scale) {}

  /// Adds a grid of vertices, given row by row.
  void AddGrid(std::span<const MeshVertex> grid, int columns, glm::vec2 pictureSize);
  /// Adds a flat, anticlockwise outline. Its point (x, y) lies at origin + x right + y up.
  void AddPolygon(std::span<const glm::vec2> outline, glm::vec3 origin, glm::vec3 right, glm::vec3 up);
  Mesh Finish();

 private:
  void BeginPatch(std::span<const MeshVertex> grid, int columns, glm::vec2 pictureSize);
  void AddTriangle(int a, int b, int c);

  float texelSize_;
  glm::vec3 scale_;
  Mesh mesh_;
};

}  // namespace tessavel::platform
