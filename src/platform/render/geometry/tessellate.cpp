/*
 * Builds the mesh for a shape out of grids of vertices and flat polygons, which a MeshBuilder
 * collects until Finish. Tessellate visits the shape with a Tessellator, whose call operators
 * reduce it to contours, that is points with normals, or to box faces. Round shapes pass their
 * contours through Turn and AddTurned to Sweep, which lays one contour along another; an extrusion
 * calls Sweep directly. The pixel size fixed at construction decides how finely curves are cut,
 * and the grid buffer is scratch, emptied before each use.
 */
#include "platform/render/geometry/tessellate.h"

#include <algorithm>
#include <numbers>

#include "platform/render/geometry/outline.h"

namespace tessavel::platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

glm::vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }

/// The distance along the contour to each of its points.
std::vector<float> Distances(const Contour& contour) {
  std::vector<float> distances{0};
  for (size_t i = 1; i < contour.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(contour[i - 1].Position, contour[i].Position));
  }
  return distances;
}

class Tessellator {
 public:
  // The largest scale divides the pixel, so that the most stretched axis still meets the
  // tolerance: a pixel of 0.001 under a scale of (1, 2, 4) becomes 0.00025 in the shape's own
  // units.
  explicit Tessellator(const Detail& detail)
      : pixel_(detail.PixelSize / std::max({detail.Scale.x, detail.Scale.y, detail.Scale.z})),
        builder_(detail.TexelSize, detail.Scale) {}

  Mesh Finish() { return builder_.Finish(); }

  void operator()(const engine::Box& box) {
    const glm::vec3 half = box.size * 0.5f;
    const float radius = Rounding(box.round, std::min({half.x, half.y, half.z}));
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    for (const auto& [right, up] : {std::pair(x, y), {-x, y}, {z, y}, {-z, y}, {x, z}, {x, -z}}) {
      AddBoxFace(half, radius, right, up);
    }
  }

  void operator()(const engine::Cylinder& cylinder) {
    const float half = cylinder.height / 2;
    const glm::vec2 bottom(cylinder.radius, -half), top(cylinder.top_radius, half);
    // The angle by which the side's normal tips up from the horizontal: radii of 2 below and 1
    // above over a height of 1 give 45 degrees.
    const float slant = std::atan2(bottom.x - top.x, cylinder.height);
    Contour side;
    const auto addRim = [&](glm::vec2 corner, float from, float to) {
      // Rounding takes radius * tan(half the turn) off both edges at the corner, so the limit
      // keeps it within the cap, and a cone's tip with radius 0 stays a point.
      const float radius = Rounding(cylinder.round, std::min(half, corner.x / std::tan((to - from) / 2)));
      if (radius == 0) return side.push_back({corner, OnCircle(slant)});
      AddArc(side, corner - OnCircle((from + to) / 2) * radius / std::cos((to - from) / 2), radius, from, to);
    };
    addRim(bottom, -Pi / 2, slant);
    addRim(top, slant, Pi / 2);
    Turn({{{{0, -half}, {0, -1}}, {side.front().Position, {0, -1}}},
          side,
          {{side.back().Position, {0, 1}}, {{0, half}, {0, 1}}}});
  }

  void operator()(const engine::Sphere& sphere) {
    Contour arc;
    AddArc(arc, {0, 0}, sphere.radius, -Pi / 2, Pi / 2);
    Turn({arc});
  }

  void operator()(const engine::Torus& torus) {
    Contour tube;
    AddArc(tube, {torus.radius, 0}, torus.tube_radius, -Pi, Pi);
    const float sweep = glm::radians(std::clamp(torus.arc, 0.f, 360.f));
    AddTurned(tube, Segments(torus.radius + torus.tube_radius, sweep), Pi / 2, sweep);
    if (torus.arc >= 360) return;
    Outline end;
    for (const ContourPoint& point : std::span(tube).subspan(1)) end.push_back(point.Position);
    builder_.AddPolygon(end, {}, {1, 0, 0}, {0, 1, 0});
    // The section is symmetric about y = 0, so the flipped up axis covers the same place and only
    // turns the face the other way.
    builder_.AddPolygon(end, {}, {std::cos(sweep), 0, std::sin(sweep)}, {0, -1, 0});
  }

  void operator()(const engine::Lathe& lathe) {
    Outline profile = Simplify(lathe.profile, Tolerance * pixel_);
    if (profile.size() < 2) return;
    const bool loop = profile.front() == profile.back();
    std::vector<Contour> contours = Contours(profile, loop);
    // Through an open end, as of a lamp shade, one sees the back of the wall.
    if (!loop && (profile.front().x > 0 || profile.back().x > 0)) {
      std::ranges::reverse(profile);
      std::ranges::move(Contours(profile, false), std::back_inserter(contours));
    }
    for (Contour& contour : contours) contour = Curved(contour);
    Turn(contours);
  }

  void operator()(const engine::Extrusion& extrusion) {
    Outline outline = Simplify(extrusion.outline, Tolerance * pixel_);
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const float half = extrusion.depth / 2;
    const float radius = Rounding(extrusion.round, half);
    Contour rim;  // x is outward from the outline, y along z
    if (radius == 0) {
      rim = {{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
    } else {
      // The arcs are centred radius inside the outline, so the shape keeps its size, and the
      // straight wall is the step from the first arc's end to the second's start.
      AddArc(rim, {-radius, radius - half}, radius, -Pi / 2, 0);
      AddArc(rim, {-radius, half - radius}, radius, 0, Pi / 2);
    }

    Outline face;
    for (const Contour& contour : Contours(outline, true)) {
      Sweep(contour, rim, [](const ContourPoint& along, const ContourPoint& across) {
        return MeshVertex{{along.Position + along.Mitre * across.Position.x, across.Position.y},
                          {along.Normal * across.Normal.x, across.Normal.y}};
      });
      // Each contour starts at the point where the one before it ended, so its first point is
      // skipped. The mitre draws the face in to where the rim's arcs end.
      for (const ContourPoint& point : std::span(contour).subspan(1)) {
        face.push_back(point.Position - point.Mitre * radius);
      }
    }
    builder_.AddPolygon(face, {0, 0, -half}, {1, 0, 0}, {0, 1, 0});
    // Mirroring x in both the points and the axis leaves them in place but turns the face towards
    // +z; the reversal makes up for the winding that mirroring flips.
    std::ranges::reverse(face);
    for (glm::vec2& point : face) point.x = -point.x;
    builder_.AddPolygon(face, {0, 0, half}, {-1, 0, 0}, {0, 1, 0});
  }

  void operator()(const engine::Quad& quad) { AddBoxFace({quad.size * 0.5f, 0}, 0, {1, 0, 0}, {0, 1, 0}); }

 private:
  static constexpr float Tolerance = 0.7f;  // pixels

  /// The radius to build an edge with: none if it would not be seen.
  float Rounding(float wanted, float most) const {
    // Callers compare the result with exactly 0 to choose the sharp form. With pixel_ at 0.001, a
    // wanted 0.0015 gives 0.
    const float radius = std::min(wanted, most);
    return radius < 2 * pixel_ ? 0 : radius;
  }

  int Segments(float radius, float angle) const {
    // A chord over the angle s strays from its arc by about radius * s * s / 8, solved here for
    // Tolerance pixels. With pixel_ 0.001 and radius 0.7 the step is 0.089, and a full circle
    // takes 71 segments. The limits keep a full circle between 6 and about 72.
    const float step = std::clamp(std::sqrt(8 * Tolerance * pixel_ / std::max(radius, 1e-6f)), Pi / 36, Pi / 2.9f);
    return std::max(1, static_cast<int>(std::ceil(angle / step)));
  }

  void AddArc(Contour& contour, glm::vec2 centre, float radius, float from, float to) const {
    const int segments = Segments(radius, to - from);
    for (int i = 0; i <= segments; ++i) {
      const glm::vec2 normal = OnCircle(from + (to - from) * i / segments);
      contour.push_back({centre + normal * radius, normal});
    }
  }

  /// A face reaches to the middle of its rounded edges.
  void AddBoxFace(glm::vec3 half, float radius, glm::vec3 right, glm::vec3 up) {
    const glm::vec3 out = glm::cross(up, right);
    const glm::vec3 inner = half - radius;
    // Each rounded edge turns by 90 degrees, of which this face builds its 45. Two steps make six
    // columns leaning by -45, -22.5, 0, 0, 22.5 and 45 degrees, and the flat part lies between the
    // two zeros.
    const int steps = radius > 0 ? Segments(radius, Pi / 4) : 0;
    const int count = 2 * steps + 2;
    const auto side = [&](int i) { return i <= steps ? -1.f : 1.f; };
    const auto lean = [&](int i) {
      return steps == 0 ? 0 : std::tan(Pi / 4 * (i <= steps ? i - steps : i - steps - 1) / steps);
    };
    const glm::vec2 size(2 * glm::dot(glm::abs(right), half), 2 * glm::dot(glm::abs(up), half));
    grid_.clear();
    for (int row = 0; row < count; ++row) {
      for (int column = 0; column < count; ++column) {
        // On a rounded box the outermost rows and columns lean by 1, so the neighbouring face
        // computes the same normals and positions there and no gap opens.
        const glm::vec3 normal = glm::normalize(out + right * lean(column) - up * lean(row));
        const glm::vec3 position = inner * (out + right * side(column) - up * side(row)) + normal * radius;
        const glm::vec2 onFace(glm::dot(position, right), -glm::dot(position, up));
        grid_.push_back({position, normal, onFace / glm::max(size, 1e-6f) + 0.5f});
      }
    }
    builder_.AddGrid(grid_, count, size);
  }

  /// Adds the surface of `vertex(a, b)` for every point a of `along` and b of `across`.
  template <typename MakeVertex>
  void Sweep(const Contour& along, const Contour& across, const MakeVertex& vertex) {
    const std::vector<float> u = Distances(along), v = Distances(across);
    if (!(u.back() > 0 && v.back() > 0)) return;
    grid_.clear();
    for (size_t row = 0; row < across.size(); ++row) {
      for (size_t column = 0; column < along.size(); ++column) {
        grid_.emplace_back(vertex(along[column], across[row])).Picture = {u[column] / u.back(), 1 - v[row] / v.back()};
      }
    }
    builder_.AddGrid(grid_, static_cast<int>(along.size()), {u.back(), v.back()});
  }

  static float Widest(const Contour& contour) {
    return std::ranges::max(contour, {}, [](const ContourPoint& point) { return point.Position.x; }).Position.x;
  }

  /// Bows the edges of a smooth contour to follow its normals, so that its silhouette has no corners either.
  Contour Curved(const Contour& contour) const {
    Contour result{contour.front()};
    for (const ContourPoint& to : std::span(contour).subspan(1)) {
      const ContourPoint from = result.back();
      const glm::vec2 edge = to.Position - from.Position;
      // Together these make a cubic that leaves each end at right angles to its normal. Where both
      // normals are already square to the edge, both vectors vanish and the edge stays straight.
      const glm::vec2 start = -glm::dot(edge, from.Normal) * from.Normal, end = glm::dot(edge, to.Normal) * to.Normal;
      const float bow = (glm::length(start) + glm::length(end)) / 8;
      const int steps = static_cast<int>(std::ceil(std::min(std::sqrt(bow / (2 * Tolerance * pixel_)), 5.f)));
      for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        result.push_back({from.Position + t * edge + t * (1 - t) * glm::mix(start, end, t),
                          glm::normalize(glm::mix(from.Normal, to.Normal, t))});
      }
      result.push_back(to);
    }
    return result;
  }

  /// Light and pictures would zigzag over long cells that narrow towards the axis, so those are cut into rings.
  Contour SplitWedges(const Contour& profile) const {
    Contour result{profile.front()};
    for (const ContourPoint& to : std::span(profile).subspan(1)) {
      const ContourPoint from = result.back();
      const float narrowing = std::abs(to.Position.x - from.Position.x);
      // From radius 1 to 0 at a pixel_ of 0.001 the edge is cut at 0.75, 0.5 and 0.25; from 0.5 to
      // 0.4 it narrows by only a fifth and stays whole.
      const bool wedge = narrowing > 20 * pixel_ && narrowing > 0.3f * std::max(from.Position.x, to.Position.x);
      for (int ring = 1; wedge && ring < 4; ++ring) {
        result.push_back({glm::mix(from.Position, to.Position, ring / 4.f),
                          glm::normalize(glm::mix(from.Normal, to.Normal, ring / 4.f))});
      }
      result.push_back(to);
    }
    return result;
  }

  /// The angles count from -z towards +x.
  void AddTurned(const Contour& profile, int segments, float from, float sweep) {
    Contour circle;
    const float radius = Widest(profile);
    for (int i = 0; i <= segments; ++i) {
      const glm::vec2 normal = OnCircle(from - Pi / 2 + sweep * i / segments);
      circle.push_back({normal * radius, normal});
    }
    Sweep(circle, SplitWedges(profile), [](const ContourPoint& along, const ContourPoint& across) {
      const auto turn = [&](glm::vec2 v) { return glm::vec3(v.x * along.Normal.x, v.y, v.x * along.Normal.y); };
      return MeshVertex{turn(across.Position), turn(across.Normal)};
    });
  }

  void Turn(const std::vector<Contour>& profile) {
    float radius = 0;
    for (const Contour& contour : profile) radius = std::max(radius, Widest(contour));
    // All contours share one count, so that the rings where they meet have matching vertices.
    const int segments = Segments(radius, 2 * Pi);
    for (const Contour& contour : profile) {
      const glm::vec2 from = contour.front().Position, to = contour.back().Position;
      // A disc is a level edge of two points with one on the axis, so the sum of both x below is
      // its radius.
      if (contour.size() > 2 || std::abs(from.y - to.y) > 1e-6f || std::min(from.x, to.x) > 0) {
        AddTurned(contour, segments, -Pi, 2 * Pi);
        continue;
      }
      // A disc takes its picture and its light flat, not in wedges.
      const float facing = contour.front().Normal.y < 0 ? -1 : 1;
      Outline disc;
      for (int i = 0; i < segments; ++i)
        disc.push_back(OnCircle(facing * Pi / 2 + 2 * Pi * i / segments) * (from.x + to.x));
      builder_.AddPolygon(disc, {0, from.y, 0}, {1, 0, 0}, {0, 0, facing});
    }
  }

  float pixel_;
  MeshBuilder builder_;
  std::vector<MeshVertex> grid_;
};

}  // namespace

Mesh Tessellate(const engine::Geometry& geometry, const Detail& detail) {
  Tessellator tessellator(detail);
  // Passed as an lvalue, the tessellator itself gathers the mesh that Finish then hands over.
  std::visit(tessellator, geometry);
  return tessellator.Finish();
}

}  // namespace tessavel::platform
