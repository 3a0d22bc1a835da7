/*
 * Turns a shape into a few prisms that stand in for it when light or sight is blocked. std::visit
 * picks the overload for the shape held in the geometry, and that overload describes its bodies
 * through Extrude, for outlines with a depth, or Turn, for bodies round the y axis. Both hand
 * pairs of corners to Add, which places them by World and gathers the results in Prisms.
 */
#include "platform/render/geometry/approximate.h"

#include <algorithm>
#include <numbers>

#include "platform/render/geometry/outline.h"

namespace tessavel::platform {
namespace {

/// The share of an edge's radius by which a body must shrink for its corners to stay about inside the rounding.
constexpr float RoundingInset = 0.3f;

struct Approximator {
  void operator()(const engine::Box& box) {
    const glm::vec3 half = box.size * 0.5f;
    // The inset is capped by the smallest half edge, so each half keeps at least 70% of its
    // length. With halves of 1 and a rounding of 0.5 the inset is 0.15 and h is 0.85.
    const glm::vec3 h = half - RoundingInset * std::min({box.round, half.x, half.y, half.z});
    Extrude(std::array<glm::vec2, 4>{{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}}, h.z);
  }

  void operator()(const engine::Cylinder& cylinder) {
    Turn({cylinder.radius, -cylinder.height / 2}, {cylinder.top_radius, cylinder.height / 2});
  }

  void operator()(const engine::Sphere& sphere) {
    const float r = sphere.radius;
    // Two blunt cones meet at the equator. They are a little wider than the sphere there and stop
    // at 0.9 of its radius.
    Turn({0.5f * r, -0.9f * r}, {1.05f * r, 0});
    Turn({1.05f * r, 0}, {0.5f * r, 0.9f * r});
  }

  void operator()(const engine::Torus&) {}

  void operator()(const engine::Lathe& lathe) {
    // One point spans no surface, and minmax needs at least one element.
    if (lathe.profile.size() < 2) return;
    const auto [inner, outer] = std::ranges::minmax(lathe.profile, {}, [](glm::vec2 point) { return point.x; });
    const auto [low, high] = std::ranges::minmax(lathe.profile, {}, [](glm::vec2 point) { return point.y; });
    // A hole wider than the profile is high makes a ring, which gets no body: radii from 0.5 to
    // 0.6 with a height of 0.1 stop here.
    if (inner.x > high.y - low.y) return;
    const Outline profile = Simplify(lathe.profile, 0.2f * std::min(outer.x, high.y - low.y));
    for (size_t i = 1; i < profile.size(); ++i) {
      // Only rising stretches become bodies. Level ones have no height, and falling ones, such as
      // the inside of a bowl drawn outside first, add nothing.
      if (profile[i].y > profile[i - 1].y) Turn(profile[i - 1], profile[i]);
    }
  }

  void operator()(const engine::Extrusion& extrusion) {
    const Outline hull = ConvexHull(extrusion.outline, Prism::MaxSides);
    // An L of two arms 1 long and 0.1 wide has an area of 0.19 against 0.595 for its hull, so it
    // is left out. The absolute value admits outlines of either direction.
    if (std::abs(SignedArea(extrusion.outline)) > 0.6f * SignedArea(hull)) Extrude(hull, extrusion.depth / 2);
  }

  // The slight thickness is needed because Prism::Between rejects a body without volume.
  void operator()(const engine::Quad& quad) { (*this)(engine::Box{{quad.size, 0.0005f}}); }

  void Extrude(std::span<const glm::vec2> outline, float halfDepth) {
    Add(outline.size(),
        [&](size_t i) { return std::pair(glm::vec3(outline[i], -halfDepth), glm::vec3(outline[i], halfDepth)); });
  }

  /// The ends are (radius, y).
  void Turn(glm::vec2 bottom, glm::vec2 top) {
    const float widest = std::max(bottom.x, top.x);
    // Thin bodies make do with four sides. A radius of 0.02 gets four at scale 1, but eight at
    // scale 2. The scale is read from the x axis alone.
    const size_t sides = widest * glm::length(World[0]) < 0.03f ? 4 : Prism::MaxSides;
    // Corners on the circle itself would make the body too slim, so they move outwards, further
    // when there are fewer of them.
    const float grow = sides == 4 ? 1.15f : 1.03f;
    Add(sides, [&](size_t i) {
      // The half step turns flat sides, not corners, towards the axes, so a body with four sides
      // lines up with the box that Prism fits along them.
      const float angle = 2 * std::numbers::pi_v<float> * (i + 0.5f) / sides;
      const auto corner = [&](glm::vec2 end) {
        // A cone's tip keeps 5% of the widest radius, as a ring shrunk to a point has no normal
        // and would lose the whole prism.
        const float radius = grow * std::max(end.x, 0.05f * widest);
        return glm::vec3(radius * std::cos(angle), end.y, radius * std::sin(angle));
      };
      return std::pair(corner(bottom), corner(top));
    });
  }

  template <typename Edge>
  void Add(size_t sides, const Edge& edge) {
    std::array<glm::vec3, Prism::MaxSides> bottom, top;
    for (size_t i = 0; i < sides; ++i) std::tie(bottom[i], top[i]) = edge(i);
    if (const auto prism = Prism::Between(std::span(bottom).first(sides), std::span(top).first(sides), World)) {
      Prisms.push_back(*prism);
    }
  }

  const glm::mat4& World;
  std::vector<Prism> Prisms;
};

}  // namespace

std::vector<Prism> Approximate(const engine::Geometry& geometry, const glm::mat4& world) {
  Approximator approximator{world};
  std::visit(approximator, geometry);
  // A member isn't moved out by a plain return, so std::move saves a copy.
  return std::move(approximator.Prisms);
}

}  // namespace tessavel::platform
