/*
 * Switches the constraints of a rigid body twice: to falling only when the node is created under
 * the named parent, and to fully frozen when the first contact lies level with the node's origin
 * or above it.
 */
#include "game/furniture/collision.h"

#include "engine/physics.h"
#include "stage/log.h"

namespace tessavel {

using engine::RigidBody;

void CollisionView::OnCreate() {
  const Node* parent = GetNode().Parent();
  if (parent && parent->Name() == initialParentName) Constrain(RigidBody::kFallOnly);
}

void CollisionView::OnCollision(const engine::Collision& collision) {
  if (GetNode().Position().y <= collision.contacts.front().y) Constrain(RigidBody::kFreezeAll);
}

void CollisionView::Constrain(int mask) {
  RigidBody* body = GetNode().GetComponentInChildren<RigidBody>();
  if (!body) return Dg::LogError(Name() + " has no RigidBody");
  body->SetConstraints(mask);
}

}  // namespace tessavel
