#pragma once

#include <cstdint>
#include <optional>

#include "engine/component.h"
#include "engine/layers.h"
#include "engine/math.h"

namespace tessavel::engine {

/// A box that takes taps and rays and stops bodies. It belongs to the nearest rigid body at or above it, if any.
class BoxCollider : public Component {
 public:
  /// In the node's frame. Where the scene gives no size, this is the box around the node's own mesh or, without one,
  /// around the meshes below it.
  const Bounds& LocalBounds() const { return bounds_; }
  /// A trigger only reports overlaps: taps, rays and bodies pass through it.
  bool IsTrigger() const { return trigger_; }
  /// One that is not solid takes taps and rays, but bodies pass through it.
  bool IsSolid() const { return solid_ && !trigger_; }

  /// The distance at which a world ray enters; none when it misses or starts inside.
  std::optional<float> Entry(const Ray& ray) const;

 private:
  void OnLoaded() override;

  std::optional<Vec3> center_;
  std::optional<Vec3> size_;
  Vec3 pad_{0};
  bool trigger_ = false;
  bool solid_ = true;
  Bounds bounds_;
  mutable Mat4 to_local_{1};
  mutable std::uint64_t to_local_revision_ = 0;

  SCENE_MEMBERS(BoxCollider, Component, center_, size_, pad_, trigger_, solid_)
};

/// Makes its node fall and collide. It follows the node when code moves that or an ancestor.
class RigidBody : public Component {
 public:
  /// The bits of a constraint mask, about the world's axes.
  static constexpr int kFreezePositionX = 2, kFreezePositionY = 4, kFreezePositionZ = 8;
  static constexpr int kFreezeRotationX = 16, kFreezeRotationY = 32, kFreezeRotationZ = 64;
  static constexpr int kFreezeAll = 126;
  static constexpr int kFallOnly = kFreezeAll & ~kFreezePositionY;

  /// Gravity and pushes do not move a kinematic body.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic) { kinematic_ = kinematic; }
  int Constraints() const { return constraints_; }
  void SetConstraints(int mask) { constraints_ = mask; }

 private:
  bool kinematic_ = false;
  int constraints_ = 0;

  SCENE_MEMBERS(RigidBody, Component, kinematic_, constraints_)
};

struct RayHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
};

/// The nearest live collider on one of `layers` that the ray enters, at any distance.
std::optional<RayHit> Raycast(const Scene& scene, const Ray& ray, LayerMask layers = kAllLayers);

}  // namespace tessavel::engine
