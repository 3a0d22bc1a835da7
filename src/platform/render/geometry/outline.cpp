/*
 * Works on lines of points in a plane: measures, thins, wraps and triangulates them, and gives
 * them normals. The functions keep no state. Most of the decisions about direction rest on the
 * sign of a cross product, which is positive for a turn to the left.
 */
#include "platform/render/geometry/outline.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numeric>

namespace tessavel::platform {
namespace {

constexpr float CreaseCosine = 0.75f;  // bends of more than about 41 degrees stay sharp

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
// Twice the area of the triangle, negative if it runs clockwise and 0 if the points lie in line.
// (0, 0), (1, 0), (0, 1) gives 1.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return Cross(b - a, c - a); }

float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
  const float squared = glm::dot(b - a, b - a);
  // Clamping keeps the nearest point between the ends. Ends that coincide count as a single point.
  const float t = squared > 0 ? std::clamp(glm::dot(point - a, b - a) / squared, 0.f, 1.f) : 0;
  return glm::distance(point, a + t * (b - a));
}

}  // namespace

float SignedArea(std::span<const glm::vec2> outline) {
  float twice = 0;
  // The index wraps round to close the outline. A unit square sums to 2, and so has an area of 1.
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

// Splits the line at the point farthest from the chord between its ends, then treats both halves
// alike, until no point is farther away than `tolerance`.
Outline Simplify(std::span<const glm::vec2> outline, float tolerance) {
  if (outline.size() < 3) return {outline.begin(), outline.end()};
  size_t farthest = 0;
  // Starting from the tolerance leaves `farthest` at 0, which is never a candidate, when all
  // points are close enough.
  float distance = tolerance;
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    const float d = DistanceToSegment(outline[i], outline.front(), outline.back());
    if (d > distance) distance = d, farthest = i;
  }
  if (farthest == 0) return {outline.front(), outline.back()};
  Outline result = Simplify(outline.first(farthest + 1), tolerance);
  const Outline rest = Simplify(outline.subspan(farthest), tolerance);
  // The splitting point ends one half and starts the other, so one copy is skipped.
  result.insert(result.end(), rest.begin() + 1, rest.end());
  return result;
}

Outline ConvexHull(Outline points, size_t maxCorners) {
  if (points.size() < 3) return points;
  std::ranges::sort(points, {}, [](glm::vec2 p) { return std::pair(p.x, p.y); });
  Outline hull;
  // The first pass, from left to right, gives the lower side; the second, over the reversed
  // points, gives the upper one.
  for (int side = 0; side < 2; ++side) {
    // Keeps the second pass from removing corners of the first.
    const size_t start = hull.size();
    for (const glm::vec2 p : points) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    // The last point of this side is the first of the other.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  while (hull.size() > maxCorners) {
    const size_t n = hull.size();
    // What the hull loses without corner i, as twice the area of the triangle cut off. Taking the
    // smallest each time keeps the hull convex and close to its former area.
    const auto loss = [&](size_t i) { return Turn(hull[(i + n - 1) % n], hull[i], hull[(i + 1) % n]); };
    size_t least = 0;
    for (size_t i = 1; i < n; ++i) {
      if (loss(i) < loss(least)) least = i;
    }
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(least));
  }
  return hull;
}

// Cuts off ears: corners that turn left and whose triangle holds no other remaining corner. A
// square with corners 0 to 3 gives 3, 0, 1 and then 1, 2, 3.
std::vector<int> Triangulate(std::span<const glm::vec2> outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> triangles;
  size_t at = 0;
  size_t misses = 0;
  while (left.size() >= 3) {
    const size_t n = left.size();
    at %= n;
    const int corners[] = {left[(at + n - 1) % n], left[at], left[(at + 1) % n]};
    const glm::vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    const auto inside = [&](int index) {
      const glm::vec2 p = outline[index];
      // Points that coincide with a corner don't count, so an outline may touch itself there.
      // Points on an edge do count.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    const bool ear = Turn(a, b, c) > 0 && std::ranges::none_of(left, inside);
    // An outline that crosses itself runs out of ears; dropping a corner gets past the crossing.
    if (ear || Turn(a, b, c) == 0 || misses > n) {
      if (ear) triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
      // Corners in a straight line go without a triangle. Since a corner also goes after more than
      // n misses in a row, the loop ends for any outline.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++misses;
    }
    // After a cut, this also passes over the next corner, which spreads the cuts round the
    // outline.
    ++at;
  }
  return triangles;
}

std::vector<Contour> Contours(std::span<const glm::vec2> outline, bool closed) {
  Outline points(outline.begin(), outline.end());
  if (closed && !points.empty()) points.push_back(points.front());
  const auto coincide = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-7f; };
  // Edges without length have no direction and couldn't be normalised.
  points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
  const int edges = static_cast<int>(points.size()) - 1;

  // The point at which `edge` meets `other`. The longer edge has more say in the normal, so that flats stay flat.
  const auto joint = [&](int point, int edge, int other) {
    // Left unnormalised, so that adding two of them weighs each edge by its length. An edge along
    // +x gives a vector along -y.
    const auto right = [&](int i) { return glm::vec2(points[i + 1].y - points[i].y, points[i].x - points[i + 1].x); };
    // A closed outline wraps round; at an open end the edge meets itself and keeps its own normal.
    other = closed ? (other + edges) % edges : std::clamp(other, 0, edges - 1);
    const glm::vec2 own = glm::normalize(right(edge)), neighbour = glm::normalize(right(other));
    const float cosine = glm::dot(own, neighbour);
    // For the mitre, normals of (1, 0) and (0, 1) have a cosine of 0 and give (1, 1), the shift
    // that moves both edges by 1. The floor of 0.3 keeps spikes shorter than about 2.6.
    return ContourPoint{points[point], cosine < CreaseCosine ? own : glm::normalize(right(edge) + right(other)),
                        (own + neighbour) / std::max(1 + cosine, 0.3f)};
  };

  std::vector<Contour> contours;
  for (int i = 0; i < edges; ++i) {
    const ContourPoint start = joint(i, i, i - 1);
    // At a smooth joint both edges add the same two vectors, so the normals match exactly. At a
    // crease each edge keeps its own, and a new contour starts.
    if (contours.empty() || contours.back().back().Normal != start.Normal) contours.push_back({start});
    contours.back().push_back(joint(i + 1, i, i + 1));
  }
  return contours;
}

}  // namespace tessavel::platform
