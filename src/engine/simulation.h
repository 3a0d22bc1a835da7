#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tessavel::engine {

class BoxCollider;
class Scene;

/// Moves a scene's rigid bodies and reports contacts. While nothing moves, a step does next to nothing.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  /// One fixed step.
  void Step(Scene& scene);

 private:
  class World;

  void FollowScene(Scene& scene);
  void ReportTriggers(const Scene& scene);

  std::unique_ptr<World> world_;  // only while some body is free to move
  std::uint64_t followed_revision_ = 0;
  std::vector<int> followed_constraints_;
  std::uint64_t triggers_revision_ = 0;
  std::vector<std::pair<BoxCollider*, BoxCollider*>> overlaps_;
};

}  // namespace tessavel::engine
