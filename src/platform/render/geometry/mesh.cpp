/*
 * Builds a mesh patch by patch and looks up points of its surface by their place in the light map.
 * BeginPatch stores a grid and spaces its texels by the real distances between vertices;
 * AddTriangle then appends to the newest patch. Each patch's vertices and indices therefore lie in
 * one run, and a patch must be complete before the next begins. Finish hands the mesh over and
 * comes last.
 */
#include "platform/render/geometry/mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/geometry/outline.h"

namespace tessavel::platform {

std::span<const MeshVertex> Mesh::VerticesOf(const Patch& patch) const {
  return std::span(Vertices).subspan(patch.FirstVertex, patch.VertexCount);
}

std::span<const uint32_t> Mesh::IndicesOf(const Patch& patch) const {
  return std::span(Indices).subspan(patch.FirstIndex, patch.IndexCount);
}

glm::ivec2 Mesh::TexelsOf(const Patch& patch) const {
  // The grid's last vertex has the highest texel on both axes, and texels count from 0: a last
  // texel of (7, 3) means 8 × 4.
  return glm::ivec2(Vertices[patch.FirstVertex + patch.Columns * patch.Rows - 1].Texel) + 1;
}

// Finds the grid cell around `at` and blends its four corners. The grid needs at least two columns
// and two rows. Blended normals may be shorter than 1, and Picture isn't worked out.
MeshVertex Mesh::PointAt(const Patch& patch, glm::vec2 at) const {
  const MeshVertex* cell = &Vertices[patch.FirstVertex];

  // Starting at 2 stops the walk at the last cell, so cell[1] stays within the row. One row is
  // enough to find the column, as all rows share their x texels.
  for (int column = 2; column < patch.Columns && cell[1].Texel.x < at.x; ++column) ++cell;
  for (int row = 2; row < patch.Rows && cell[patch.Columns].Texel.y < at.y; ++row) cell += patch.Columns;
  const MeshVertex* next = cell + patch.Columns;
  // Neighbouring grid vertices lie at least one texel apart, so neither division is by zero.
  const glm::vec2 t = (at - cell[0].Texel) / (next[1].Texel - cell[0].Texel);
  const auto blend = [&](glm::vec3 MeshVertex::*member) {
    return glm::mix(glm::mix(cell[0].*member, cell[1].*member, t.x), glm::mix(next[0].*member, next[1].*member, t.x),
                    t.y);
  };
  return {.Position = blend(&MeshVertex::Position), .Normal = blend(&MeshVertex::Normal), .Texel = at};
}

void MeshBuilder::BeginPatch(std::span<const MeshVertex> grid, int columns, glm::vec2 pictureSize) {
  const int rows = static_cast<int>(grid.size()) / columns;
  mesh_.Patches.push_back({.FirstVertex = static_cast<uint32_t>(mesh_.Vertices.size()),
                           .VertexCount = static_cast<uint32_t>(grid.size()),
                           .FirstIndex = static_cast<uint32_t>(mesh_.Indices.size()),
                           .Columns = columns,
                           .Rows = rows,
                           .PictureSize = pictureSize});
  mesh_.Vertices.insert(mesh_.Vertices.end(), grid.begin(), grid.end());
  // Taken after the insertion, which may move the vertices in memory.
  const std::span vertices = std::span(mesh_.Vertices).last(grid.size());

  // Sets one texel coordinate for the whole grid. `step` leads to the next vertex along the axis,
  // `lineStep` to the same place in the next line.
  const auto spread = [&](int axis, int count, int step, int lines, int lineStep) {
    std::vector<float> gaps(count, 0.f);
    float total = 0;
    for (int i = 1; i < count; ++i) {
      for (int at = i * step, line = 0; line < lines; ++line, at += lineStep) {
        // The widest gap among all lines decides, so that the light map stays fine enough where
        // the grid spreads out.
        gaps[i] = std::max(gaps[i], glm::length(scale_ * (vertices[at].Position - vertices[at - step].Position)));
      }
      total += gaps[i];
    }
    // A long patch gets coarser texels instead of a larger map.
    const float texelSize = std::max(texelSize_, total / MaxTexels);
    // The first gap is 0 but still counts as one texel, which brings the first vertex to 0. With
    // texels of 0.1, later gaps of 0.1 and 0.26 lead to 1 and 4.
    float texel = -1;
    for (int i = 0; i < count; ++i) {
      texel += std::max(1.f, std::round(gaps[i] / texelSize));
      for (int line = 0; line < lines; ++line) vertices[i * step + line * lineStep].Texel[axis] = texel;
    }
  };
  spread(0, columns, 1, rows, columns);
  spread(1, rows, columns, columns, 1);
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
  Patch& patch = mesh_.Patches.back();
  const std::span v = mesh_.VerticesOf(patch);
  // The normals decide which way round the triangle goes, so callers may pass its corners in
  // either order.
  const glm::vec3 face = glm::cross(v[b].Position - v[a].Position, v[c].Position - v[a].Position);
  const float facing = glm::dot(face, v[a].Normal + v[b].Normal + v[c].Normal);
  // Drops triangles without area, as arise where a grid row shrinks to a point.
  if (std::abs(facing) < 1e-12f) return;
  if (facing < 0) std::swap(b, c);
  for (const int index : {a, b, c}) mesh_.Indices.push_back(index);
  patch.IndexCount += 3;
}

void MeshBuilder::AddGrid(std::span<const MeshVertex> grid, int columns, glm::vec2 pictureSize) {
  BeginPatch(grid, columns, pictureSize);
  for (int row = 0; row + 1 < mesh_.Patches.back().Rows; ++row) {
    for (int at = row * columns; at + 1 < (row + 1) * columns; ++at) {
      // Both triangles of a cell share the diagonal from `at` to the vertex one row and one column
      // on.
      AddTriangle(at, at + 1, at + columns + 1);
      AddTriangle(at, at + columns + 1, at + columns);
    }
  }
}

void MeshBuilder::AddPolygon(std::span<const glm::vec2> outline, glm::vec3 origin, glm::vec3 right, glm::vec3 up) {
  if (outline.size() < 3) return;
  glm::vec2 low = outline[0], high = outline[0];
  for (const glm::vec2 point : outline) low = glm::min(low, point), high = glm::max(high, point);
  // Without width or height the shares below would divide by zero.
  if (low.x == high.x || low.y == high.y) return;
  const auto vertex = [&](glm::vec2 point) {
    const glm::vec2 t = (point - low) / (high - low);
    // Picture runs downwards, hence 1 - t.y. Texel holds a share from 0 to 1 until it is scaled.
    return MeshVertex{origin + point.x * right + point.y * up, glm::cross(up, right), {t.x, 1 - t.y}, t};
  };
  // The bounding rectangle serves as a 2 × 2 grid for texels and PointAt. No triangle uses these
  // four vertices.
  const MeshVertex corners[] = {vertex(low), vertex({high.x, low.y}), vertex({low.x, high.y}), vertex(high)};
  BeginPatch(corners, 2, high - low);
  const glm::vec2 lastTexel = mesh_.Vertices.back().Texel;
  // A point halfway across gets half the last texel: 10 if that is 20.
  for (const glm::vec2 point : outline) mesh_.Vertices.emplace_back(vertex(point)).Texel *= lastTexel;
  // Must come before AddTriangle, which sees only the vertices that the patch counts.
  mesh_.Patches.back().VertexCount += static_cast<uint32_t>(outline.size());
  const std::vector<int> indices = Triangulate(outline);
  // Skips the four corners of the rectangle.
  for (size_t i = 0; i < indices.size(); i += 3) AddTriangle(4 + indices[i], 4 + indices[i + 1], 4 + indices[i + 2]);
}

Mesh MeshBuilder::Finish() {
  mesh_.Vertices.shrink_to_fit();
  mesh_.Indices.shrink_to_fit();
  mesh_.Patches.shrink_to_fit();
  return std::move(mesh_);
}

}  // namespace tessavel::platform
