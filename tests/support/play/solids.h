#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"
#include "engine/scene.h"
#include "playtest/session.h"

/// The shapes of the flat as solids, to find where they cross one another.
namespace tessavel::test {

using engine::Mat4;
using engine::Node;
using engine::Vec3;

/// One shape in the world: the box around it, and within that box a ball or a drum where the shape is round. `frame`
/// takes the cube from -1 to 1 onto that box.
struct Solid {
  enum class Kind { Block, Ball, Drum };
  Kind kind = Kind::Block;
  Mat4 frame{1};
  float round = 0;  // the radius of a box's or a drum's rounded edges, within which its faces are not flat
  const Node* node = nullptr;

  Vec3 Centre() const { return Vec3(frame[3]); }
  Vec3 Axis(int i) const { return Vec3(frame[i]); }
  float Half(int i) const { return glm::length(Axis(i)); }
  Vec3 At(Vec3 unit) const { return Vec3(frame * glm::vec4(unit, 1)); }
  float Reach() const { return glm::length(Axis(0)) + glm::length(Axis(1)) + glm::length(Axis(2)); }
};

/// In the world, the solids of one shape. Flat pictures and labels are no solids.
std::optional<Solid> SolidOf(const engine::Shape& shape, const Mat4& world, const Node& node);

/// How deep a point lies inside the solid, in metres; 0 outside.
float DepthOf(const Solid& solid, Vec3 point);

/// Points all over the solid's surface, `steps` across each side.
std::vector<Vec3> SurfaceOf(const Solid& solid, int steps = 8);

/// Where the straight line through the point along the direction runs within the solid: the least and the greatest t of
/// `point + t * direction` there. None if it misses.
std::optional<std::pair<float, float>> SpanOf(const Solid& solid, Vec3 point, Vec3 direction);

/// How deep two boxes cross, along the axis on which they cross least; 0 if they are apart.
float BoxOverlap(const Solid& a, const Solid& b);

/// How deep two solids cross: exactly for boxes, and from points of their surfaces where one is round.
float Overlap(const Solid& a, const Solid& b);

/// The solids of every shown mesh at or below the node, placed by `world`.
std::vector<Solid> SolidsBelow(const Node& root, const std::function<Mat4(const Node&)>& world);

/// The solids of every shown mesh of the scene, where they stand.
std::vector<Solid> SolidsOf(const engine::Scene& scene);

/// Starts a new game on the session, and gives its solids as they stand there, all shut.
std::vector<Solid> SolidsOfNewGame(playtest::Session& session);

/// The solids of the scene, but those of the node and what lies on it or rides on it.
std::vector<Solid> SolidsOutside(const engine::Scene& scene, const Node& node);

}  // namespace tessavel::test
