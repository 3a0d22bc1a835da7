#include "support/play/solids.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>

#include "engine/layers.h"
#include "support/play/game_state.h"

namespace tessavel::test {

using engine::Vec2;

/// In the world, the solids of one shape. Flat pictures and labels are no solids.
std::optional<Solid> SolidOf(const engine::Shape& shape, const Mat4& world, const Node& node) {
  if (std::holds_alternative<engine::Quad>(shape.geometry)) return std::nullopt;
  const engine::Bounds bounds = engine::BoundsOf(shape.geometry);
  const Vec3 half = bounds.Extents();
  if (glm::compMin(half) <= 0) return std::nullopt;
  Solid solid;
  solid.node = &node;
  solid.frame = glm::scale(glm::translate(world * shape.transform, bounds.Center()), half);
  if (const auto* box = std::get_if<engine::Box>(&shape.geometry)) solid.round = box->round;
  if (const auto* drum = std::get_if<engine::Cylinder>(&shape.geometry)) solid.round = drum->round;
  if (std::holds_alternative<engine::Sphere>(shape.geometry)) solid.kind = Solid::Kind::Ball;
  if (std::holds_alternative<engine::Cylinder>(shape.geometry) ||
      std::holds_alternative<engine::Lathe>(shape.geometry) || std::holds_alternative<engine::Torus>(shape.geometry)) {
    solid.kind = Solid::Kind::Drum;
  }
  return solid;
}

/// How deep a point lies inside the solid, in metres; 0 outside.
float DepthOf(const Solid& solid, Vec3 point) {
  const Vec3 unit = Vec3(glm::inverse(solid.frame) * glm::vec4(point, 1));
  const Vec3 half(solid.Half(0), solid.Half(1), solid.Half(2));
  switch (solid.kind) {
    case Solid::Kind::Block: {
      const Vec3 room = (Vec3(1) - glm::abs(unit)) * half;
      return std::max(0.F, glm::compMin(room));
    }
    case Solid::Kind::Ball: return std::max(0.F, (1 - glm::length(unit)) * glm::compMin(half));
    case Solid::Kind::Drum: {
      const float radial = (1 - glm::length(Vec2(unit.x, unit.z))) * std::min(half.x, half.z);
      return std::max(0.F, std::min(radial, (1 - std::abs(unit.y)) * half.y));
    }
  }
  return 0;
}

/// Points all over the solid's surface.
std::vector<Vec3> SurfaceOf(const Solid& solid, int steps) {
  std::vector<Vec3> points;
  const int kSteps = steps;
  const auto share = [kSteps](int i) { return -1 + 2 * static_cast<float>(i) / kSteps; };
  switch (solid.kind) {
    case Solid::Kind::Block:
      for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.F, 1.F}) {
          for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
              Vec3 unit;
              unit[axis] = side;
              unit[(axis + 1) % 3] = share(i);
              unit[(axis + 2) % 3] = share(j);
              points.push_back(solid.At(unit));
            }
          }
        }
      }
      break;
    case Solid::Kind::Ball:
    case Solid::Kind::Drum:
      for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j < 2 * kSteps; ++j) {
          const float around = glm::pi<float>() * static_cast<float>(j) / kSteps;
          if (solid.kind == Solid::Kind::Ball) {
            const float up = glm::pi<float>() * (static_cast<float>(i) / kSteps - 0.5F);
            points.push_back(
                solid.At({std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around)}));
          } else {
            points.push_back(solid.At({std::cos(around), share(i), std::sin(around)}));
            points.push_back(solid.At(Vec3(std::cos(around), 0, std::sin(around)) * (static_cast<float>(i) / kSteps) +
                                      Vec3(0, i % 2 ? 1 : -1, 0)));
          }
        }
      }
      break;
  }
  return points;
}

/// Where the straight line through the point along the direction runs within the solid.
std::optional<std::pair<float, float>> SpanOf(const Solid& solid, Vec3 point, Vec3 direction) {
  constexpr float kNone = 1e-9F;
  const engine::Mat4 to_unit = glm::inverse(solid.frame);
  const Vec3 p(to_unit * glm::vec4(point, 1));
  const Vec3 d(to_unit * glm::vec4(direction, 0));
  float low = -std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::max();
  // Narrows [low, high] to where a t² + b t + c <= 0; false where that is nowhere.
  const auto within = [&](float a, float b, float c) {
    if (a < kNone) {
      if (std::abs(b) < kNone) return c <= 0;
      const float t = -c / b;
      (b > 0 ? high : low) = b > 0 ? std::min(high, t) : std::max(low, t);
      return true;
    }
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    const float root = std::sqrt(disc);
    low = std::max(low, (-b - root) / (2 * a));
    high = std::min(high, (-b + root) / (2 * a));
    return true;
  };
  // |p + t d| <= 1 along one axis, as (p + t d)² - 1 <= 0.
  const auto slab = [&](int i) { return within(d[i] * d[i], 2 * p[i] * d[i], p[i] * p[i] - 1); };
  switch (solid.kind) {
    case Solid::Kind::Block:
      if (!slab(0) || !slab(1) || !slab(2)) return std::nullopt;
      break;
    case Solid::Kind::Ball:
      if (!within(glm::dot(d, d), 2 * glm::dot(p, d), glm::dot(p, p) - 1)) return std::nullopt;
      break;
    case Solid::Kind::Drum:
      if (!slab(1) || !within(d.x * d.x + d.z * d.z, 2 * (p.x * d.x + p.z * d.z), p.x * p.x + p.z * p.z - 1))
        return std::nullopt;
      break;
  }
  if (low > high) return std::nullopt;
  return std::pair(low, high);
}

/// How deep two boxes cross, along the axis on which they cross least; 0 if they are apart.
float BoxOverlap(const Solid& a, const Solid& b) {
  std::vector<Vec3> axes;
  for (int i = 0; i < 3; ++i) {
    axes.push_back(a.Axis(i));
    axes.push_back(b.Axis(i));
    for (int j = 0; j < 3; ++j) axes.push_back(glm::cross(a.Axis(i), b.Axis(j)));
  }
  float least = std::numeric_limits<float>::max();
  for (Vec3 axis : axes) {
    if (glm::length(axis) < 1e-6F) continue;
    axis = glm::normalize(axis);
    const auto radius = [&](const Solid& solid) {
      return std::abs(glm::dot(solid.Axis(0), axis)) + std::abs(glm::dot(solid.Axis(1), axis)) +
             std::abs(glm::dot(solid.Axis(2), axis));
    };
    const float overlap = radius(a) + radius(b) - std::abs(glm::dot(a.Centre() - b.Centre(), axis));
    if (overlap <= 0) return 0;
    least = std::min(least, overlap);
  }
  return least;
}

/// How deep two solids cross: exactly for boxes, and from points of their surfaces where one is round.
float Overlap(const Solid& a, const Solid& b) {
  if (glm::distance(a.Centre(), b.Centre()) > a.Reach() + b.Reach()) return 0;
  const float boxes = BoxOverlap(a, b);
  if (boxes == 0 || (a.kind == Solid::Kind::Block && b.kind == Solid::Kind::Block)) return boxes;
  float deepest = 0;
  for (Vec3 point : SurfaceOf(a)) deepest = std::max(deepest, DepthOf(b, point));
  for (Vec3 point : SurfaceOf(b)) deepest = std::max(deepest, DepthOf(a, point));
  return std::min(deepest, boxes);
}

/// The solids of every shown mesh at or below the node, placed by `world`.
std::vector<Solid> SolidsBelow(const Node& root, const std::function<Mat4(const Node&)>& world) {
  std::vector<Solid> solids;
  std::function<void(const Node&)> add = [&](const Node& node) {
    if (!node.ActiveInHierarchy() || node.Layer() == engine::kUiLayer) return;
    if (const auto* mesh = node.GetComponent<engine::Mesh>()) {
      for (const engine::Shape& shape : mesh->Shapes()) {
        if (auto solid = SolidOf(shape, world(node), node)) solids.push_back(*solid);
      }
    }
    for (const Node* child : node.Children()) add(*child);
  };
  add(root);
  return solids;
}

/// The solids of every shown mesh of the scene, where they stand.
std::vector<Solid> SolidsOf(const engine::Scene& scene) {
  std::vector<Solid> solids;
  for (const Node* root : scene.Roots()) {
    std::ranges::copy(SolidsBelow(*root, [](const Node& node) { return node.WorldMatrix(); }),
                      std::back_inserter(solids));
  }
  return solids;
}

std::vector<Solid> SolidsOfNewGame(playtest::Session& session) {
  NewGame(session);
  return SolidsOf(session.Scene());
}

/// The solids of the scene, but those of the node and what lies on it or rides on it.
std::vector<Solid> SolidsOutside(const engine::Scene& scene, const Node& node) {
  std::vector<Solid> solids = SolidsOf(scene);
  std::erase_if(solids, [&](const Solid& solid) { return solid.node->IsAtOrBelow(node); });
  return solids;
}

}  // namespace tessavel::test
