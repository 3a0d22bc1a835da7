/*
 * Finds which of 256 fixed directions from a point hit a convex prism, as a mask of 256 bits. The
 * tables are built on first use and hold masks for nested shares, for the rim outside the beam and
 * for 129 x 129 plane orientations. Hitting lays a plane through the point and each silhouette
 * edge, looks up its mask and ands them together. A bit stands for the same direction in all
 * masks, so sets can be combined.
 */
#include "platform/render/light/direction_set.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace tessavel::platform {
namespace {

constexpr int Count = 256;
constexpr int Grid = 129;  // odd, so that planes along the axes are exact
constexpr float GridCentre = (Grid - 1) / 2.f;

/// A golden-angle spiral, of which every leading part is spread evenly too.
glm::vec3 Direction(int index) {
  // Reversing the eight bits spreads any leading run over the whole disk: indices 0, 1, 2, 3 give
  // 0, 128, 64, 192.
  int reversed = 0;
  for (int bit = 0; bit < 8; ++bit) reversed |= (index >> bit & 1) << (7 - bit);
  const float squaredRadius = 0.95f * (reversed + 0.5f) / Count;  // the flattest directions only add noise
  const float angle = reversed * std::numbers::pi_v<float> * (3 - std::sqrt(5.f));
  const float radius = std::sqrt(squaredRadius);
  return {radius * std::cos(angle), radius * std::sin(angle), std::sqrt(1 - squaredRadius)};
}

}  // namespace

struct DirectionSet::Tables {
  /// The directions in front of a plane through the origin. Its normal, with z >= 0, is projected on an octahedron
  /// whose upper half, turned by 45 degrees, fills the grid.
  std::array<DirectionSet, Grid * Grid> HalfSpaces;
  std::array<DirectionSet, Count + 1> Shares;
  DirectionSet OutsideBeam;

  Tables() {
    std::array<glm::vec3, Count> directions;
    for (int i = 0; i < Count; ++i) {
      directions[i] = Direction(i);
      Shares[i + 1] = Shares[i];
      Shares[i + 1].bits_[i / 64] |= uint64_t{1} << i % 64;
      const bool outside = std::hypot(directions[i].x, directions[i].y) > BeamSlope * directions[i].z;
      OutsideBeam.bits_[i / 64] |= uint64_t{outside} << i % 64;
    }
    for (int cell = 0; cell < Grid * Grid; ++cell) {
      // u and v run from -1 to 1, and |x| + |y| is the larger of |u| and |v|, so z stays at 0 or
      // above. The normal needs no unit length, as only the sign of the dot product counts.
      const float u = cell % Grid / GridCentre - 1, v = cell / Grid / GridCentre - 1;
      const float x = (u + v) / 2, y = (u - v) / 2;
      const glm::vec3 normal(x, y, 1 - std::abs(x) - std::abs(y));
      for (int word = 0; word < Count / 64; ++word) {
        uint64_t bits = 0;
        for (int i = 0; i < 64; ++i) bits |= uint64_t{glm::dot(normal, directions[word * 64 + i]) > 0} << i;
        HalfSpaces[cell].bits_[word] = bits;
      }
    }
  }
};

const DirectionSet::Tables& DirectionSet::GetTables() {
  static const Tables tables;
  return tables;
}

DirectionSet DirectionSet::Hitting(const Prism& body, glm::vec3 point, const glm::mat3& frame) {
  const int n = body.Sides;
  unsigned facing = 0;
  // Bits 0 to n - 1 are the sides, bit n the bottom and bit n + 1 the top.
  for (int face = 0; face < n + 2; ++face) facing |= unsigned{body.Outside(face, point) > 0} << face;
  if (facing == 0) return {};

  const Tables& tables = GetTables();
  DirectionSet hit = tables.Shares[Count];
  const glm::vec3 inward = body.Centre - point;
  const auto clip = [&](glm::vec3 a, glm::vec3 b) {
    const glm::vec3 plane = glm::cross(a - point, b - a);
    // The rows of the frame are its axes, so this product gives the normal in the table's space
    // without an inverse, even when x and y are shortened.
    const glm::vec3 normal = frame * plane;
    const float scale =
        std::copysign(GridCentre, normal.z) / (std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z) + 1e-30f);
    const int u = static_cast<int>((normal.x + normal.y) * scale + GridCentre + 0.5f);
    const int v = static_cast<int>((normal.x - normal.y) * scale + GridCentre + 0.5f);
    // The table knows only normals with z >= 0. The mask is inverted when that leaves the body's
    // centre on the wrong side, so the order of a and b makes no difference.
    const uint64_t flip = std::signbit(normal.z) != std::signbit(glm::dot(plane, inward)) ? ~uint64_t{0} : 0;
    const DirectionSet& half = tables.HalfSpaces[v * Grid + u];
    for (size_t i = 0; i < hit.bits_.size(); ++i) hit.bits_[i] &= half.bits_[i] ^ flip;
  };

  // The silhouette is made of the edges between a face that is turned to the point and one that is not.
  const unsigned all = (1u << n) - 1;
  const unsigned sides = facing & all;
  const auto next = [n](int i) { return i + 1 == n ? 0 : i + 1; };
  // Bit i marks the upright edge between sides i - 1 and i. With n = 4 and sides 0b0011, the
  // rotated mask is 0b0110 and edges 0 and 2 remain.
  for (unsigned edges = sides ^ ((sides << 1 | sides >> (n - 1)) & all); edges != 0; edges &= edges - 1) {
    const int i = std::countr_zero(edges);
    clip(body.Bottom[i], body.Top[i]);
  }
  for (int cap = 0; cap < 2; ++cap) {
    const auto& ring = cap == 0 ? body.Bottom : body.Top;
    // A cap that faces the point has its silhouette edges along the hidden sides, one that does
    // not along the facing sides.
    for (unsigned edges = facing >> (n + cap) & 1 ? sides ^ all : sides; edges != 0; edges &= edges - 1) {
      const int i = std::countr_zero(edges);
      clip(ring[i], ring[next(i)]);
    }
  }
  return hit;
}

const DirectionSet& DirectionSet::Share(float share) {
  return GetTables().Shares[static_cast<int>(std::clamp(share, 0.f, 1.f) * Count + 0.5f)];
}

const DirectionSet& DirectionSet::OutsideBeam() { return GetTables().OutsideBeam; }

float DirectionSet::Fraction() const {
  int count = 0;
  for (const uint64_t word : bits_) count += std::popcount(word);
  return count * (1.f / Count);
}

}  // namespace tessavel::platform
