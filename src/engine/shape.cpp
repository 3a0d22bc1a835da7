/*
 * Finds the box that encloses a geometry: BoundsOf picks the Measure overload for the kind held,
 * and kinds without a simple extent gather theirs point by point.
 */
#include "engine/shape.h"

#include <algorithm>

namespace tessavel::engine {
namespace {

Bounds AboutY(float radius, float bottom, float top) { return {{-radius, bottom, -radius}, {radius, top, radius}}; }

Bounds Measure(const Box& box) { return Bounds::Around(Vec3(0), box.size); }
Bounds Measure(const Sphere& sphere) { return AboutY(sphere.radius, -sphere.radius, sphere.radius); }
Bounds Measure(const Quad& quad) { return Bounds::Around(Vec3(0), Vec3(quad.size, 0)); }

Bounds Measure(const Cylinder& cylinder) {
  return AboutY(std::max(cylinder.radius, cylinder.top_radius), -cylinder.height / 2, cylinder.height / 2);
}

Bounds Measure(const Torus& torus) {
  // An arc reaches farthest at its ends and where it crosses an axis.
  Bounds bounds;
  for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f}) {
    // Capping at the arc adds its end and skips crossings beyond it: an arc of 100 tries 0, 90,
    // then 100 three times.
    const float angle = glm::radians(std::min(degrees, torus.arc));
    bounds.Add(Bounds::Around(Vec3(std::cos(angle), 0, std::sin(angle)) * torus.radius, Vec3(2 * torus.tube_radius)));
  }
  return bounds;
}

Bounds Measure(const Lathe& lathe) {
  Bounds bounds;
  // Turned about y, a point sweeps a circle, which gives a flat box at its height; `abs` keeps the
  // corners in order for a negative x.
  for (const Vec2 point : lathe.profile) bounds.Add(AboutY(std::abs(point.x), point.y, point.y));
  return bounds;
}

Bounds Measure(const Extrusion& extrusion) {
  Bounds bounds;
  for (const Vec2 point : extrusion.outline) bounds.Add(Bounds::Around(Vec3(point, 0), {0, 0, extrusion.depth}));
  return bounds;
}

}  // namespace

Bounds BoundsOf(const Geometry& geometry) {
  return std::visit([](const auto& kind) { return Measure(kind); }, geometry);
}

}  // namespace tessavel::engine
