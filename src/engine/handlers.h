#pragma once

#include <vector>

#include "engine/math.h"

/// Interfaces by which a component hears of taps and contacts. Only live components are called.
namespace tessavel::engine {

class BoxCollider;
class Camera;
class Node;

struct Tap {
  /// The camera that saw it.
  Camera& camera;
  /// The node whose collider or image was hit: the handler's own or one below it.
  Node& hit;
};

/// A tap in the world goes to the handlers of the nearest node, at or above the one hit, that has any.
class TapHandler {
 public:
  virtual ~TapHandler() = default;
  virtual void OnTap(const Tap& tap) = 0;
};

struct Collision {
  BoxCollider& other;
  /// In world space; never empty.
  std::vector<Vec3> contacts;
};

/// Called when contact begins, on the node of each collider and on that of its rigid body.
class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;
  virtual void OnCollision(const Collision& collision) = 0;
};

/// Called on both sides when a trigger begins to overlap another trigger or a rigid body's collider.
class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTrigger(BoxCollider& other) = 0;
};

}  // namespace tessavel::engine
