/*
 * Draws the faces of blocking bodies into a coarse grid of nearness and tests boxes against it.
 * Reset must set the camera before Block and Find, since both use its matrix and near distance.
 * Find knows only the bodies blocked since then, so these have to come first.
 */
#include "platform/render/geometry/sight.h"

#include <algorithm>

namespace tessavel::platform {
namespace {

/// The first of `count` cells whose centre lies at or after `position`.
int CellFrom(float position, int count) {
  // Cell i has its centre at i + 0.5: position 2.3 gives 2, and 2.7 gives 3. Limiting the value
  // before the cast keeps it within the range of int.
  return static_cast<int>(std::min(std::max(0.f, position + 0.5f), static_cast<float>(count)));
}

}  // namespace

void Sight::Reset(const glm::mat4& viewProjection, glm::vec3 eye, float nearDistance) {
  constexpr float X = Width / 2.f, Y = Height / 2.f;
  // Moves x and y from -w..w to 0..Width and 0..Height, still times w. An x of -w becomes 0, and w
  // becomes 128 w.
  toCells_ = glm::mat4({X, 0, 0, 0}, {0, Y, 0, 0}, {0, 0, 1, 0}, {X, Y, 0, 1}) * viewProjection;
  eye_ = eye;
  near_ = nearDistance;
  // A nearness of 0 is infinitely far away and hides nothing.
  std::ranges::fill(nearness_, 0.f);
}

void Sight::Block(const Prism& body) {
  const int n = body.Sides;
  for (int face = 0; face < body.Faces(); ++face) {
    // Faces turned away lie behind the others. A body around the eye has no face turned to it and
    // blocks nothing.
    if (body.Outside(face, eye_) <= 1e-3f) continue;
    if (face >= n) {
      BlockFace(std::span(face == n ? body.Bottom : body.Top).first(n));
    } else {
      const int next = (face + 1) % n;
      // The corners must go round the face, as BlockFace joins each to the next.
      BlockFace(std::array{body.Bottom[face], body.Bottom[next], body.Top[next], body.Top[face]});
    }
  }
}

void Sight::BlockFace(std::span<const glm::vec3> corners) {
  // Each of at most eight edges adds at most two points.
  std::array<glm::vec3, 2 * Prism::MaxSides> points;  // x, y and nearness, cut off at the near plane
  size_t count = 0;
  // After the division nearness changes evenly across a flat face on the screen, which depth
  // itself wouldn't. That permits the plain blending below.
  const auto add = [&](glm::vec4 p) { points[count++] = glm::vec3(p.x, p.y, 1) / p.w; };
  glm::vec4 from = toCells_ * glm::vec4(corners.back(), 1);
  for (const glm::vec3 corner : corners) {
    const glm::vec4 to = toCells_ * glm::vec4(corner, 1);
    // Cutting before the division keeps out points with a w near or below zero, which would land
    // in the wrong place.
    if ((from.w < near_) != (to.w < near_)) add(glm::mix(from, to, (near_ - from.w) / (to.w - from.w)));
    if (to.w >= near_) add(to);
    from = to;
  }

  // Where each row of cells enters and leaves the face, as x and nearness.
  std::array<glm::vec2, Height> left, right;
  int top = Height, bottom = 0;
  for (size_t i = 0; i < count; ++i) {
    top = std::min(top, CellFrom(points[i].y, Height));
    bottom = std::max(bottom, CellFrom(points[i].y, Height));
  }
  for (int y = top; y < bottom; ++y) left[y] = {1e9f, 0}, right[y] = {-1e9f, 0};
  for (size_t i = 0; i < count; ++i) {
    glm::vec3 a = points[i], b = points[(i + 1) % count];
    if (a.y > b.y) std::swap(a, b);
    // A level edge covers no row, so the division below is never by zero.
    for (int y = CellFrom(a.y, Height), end = CellFrom(b.y, Height); y < end; ++y) {
      const glm::vec3 p = glm::mix(a, b, (y + 0.5f - a.y) / (b.y - a.y));
      if (p.x < left[y].x) left[y] = {p.x, p.z};
      if (p.x > right[y].x) right[y] = {p.x, p.z};
    }
  }
  for (int y = top; y < bottom; ++y) {
    // The end is exclusive. If any cell is covered, right lies beyond left and the slope is
    // finite.
    const int first = CellFrom(left[y].x, Width), end = CellFrom(right[y].x, Width);
    if (first >= end) continue;
    const float step = (right[y].y - left[y].y) / (right[y].x - left[y].x);
    // The nearness carried back to the centre of cell 0, so that x * step leads to cell x.
    const float start = left[y].y + (0.5f - left[y].x) * step;
    float* row = &nearness_[y * Width];
    // The nearest body wins, whatever the order of the calls.
    for (int x = first; x < end; ++x) row[x] = std::max(row[x], start + x * step);
  }
}

Aabb Sight::Find(const Aabb& box, const glm::mat4& world) const {
  const glm::mat4 toCells = toCells_ * world;
  const glm::vec3 size = box.High - box.Low;
  std::array<glm::vec4, 8> corners{toCells * glm::vec4(box.Low, 1)};
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis doubles the corners known so far, so the bits of an index tell which axes are at
    // their high end.
    for (int i = 0; i < 1 << axis; ++i) corners[i + (1 << axis)] = corners[i] + toCells[axis] * size[axis];
  }

  Aabb area;  // x, y and nearness
  const auto add = [&](glm::vec4 p) { area.Add(glm::vec3(p.x, p.y, 1) / p.w); };
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 from = corners[i];
    if (from.w >= near_) {
      add(from);
      continue;
    }
    for (int bit = 1; bit < 8; bit *= 2) {
      // Flipping one bit follows an edge of the box. A corner before the near plane is replaced by
      // the points where its edges cross that plane.
      const glm::vec4 to = corners[i ^ bit];
      if (to.w >= near_) add(glm::mix(from, to, (near_ - from.w) / (to.w - from.w)));
    }
  }
  // Also catches a box wholly before the near plane, whose area is still empty.
  if (area.High.x < 0 || area.High.y < 0 || area.Low.x > Width || area.Low.y > Height) return {};

  // A margin of one cell lets a box too small to cover a cell's centre still be tested.
  const int first = CellFrom(area.Low.x - 1, Width), end = CellFrom(area.High.x + 1, Width);
  // The small surplus keeps a box visible when a body lies at the same depth: at depth 5 it
  // compares 0.2004 with 0.2.
  const float nearest = area.High.z * 1.002f;
  for (int y = CellFrom(area.Low.y - 1, Height), bottom = CellFrom(area.High.y + 1, Height); y < bottom; ++y) {
    const float* row = &nearness_[y * Width];
    if (std::any_of(row + first, row + end, [&](float nearness) { return nearness < nearest; })) {
      const glm::vec3 cells(Width, Height, 1);
      // One open cell returns the whole area, not just the part in sight. It may reach beyond 0 to
      // 1, and z remains a nearness.
      return {area.Low / cells, area.High / cells};
    }
  }
  return {};
}

}  // namespace tessavel::platform
