/*
 * Keeps the tree of nodes with their local poses, and derives world poses on demand. A change to a
 * local pose marks the whole subtree stale, and World() later rebuilds a node from its parent,
 * caching the result. Setters for the world pose convert into the parent's frame and then write
 * the exact values over that cache. Visibility works the other way: it is pushed down the tree at
 * once, and the scene is then told which components it affects.
 */
#include "engine/node.h"

#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/scene.h"

namespace tessavel::engine {
namespace {

/// The world scale that a child of `parent`, turned by `rotation`, has at a local scale of 1.
Vec3 InheritedScale(const Node* parent, Quat rotation) {
  if (!parent) return Vec3(1);
  const Vec3 scale = parent->WorldScale();
  // A uniform scale is the same along any axis, so the rotation does not matter.
  if (scale == Vec3(scale.x)) return scale;
  // Under a parent scaled (2, 1, 1), a child with yaw 90 has its z axis along the parent's x and
  // so inherits (1, 1, 2). Lengths carry no sign, so the parent's signs are put back.
  const glm::mat3 axes = glm::mat3(parent->WorldMatrix()) * glm::mat3_cast(rotation);
  return Vec3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])) * glm::sign(scale);
}

Vec3 ToLocal(const Node* parent, Vec3 position) {
  if (!parent) return position;
  const glm::dmat4 matrix(parent->WorldMatrix());
  // A parent squashed flat has no inverse; the node then goes to the parent's origin.
  return glm::determinant(matrix) == 0 ? Vec3(0) : Vec3(glm::inverse(matrix) * glm::dvec4(position, 1));
}

Quat ToLocal(const Node* parent, Quat rotation) {
  return parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
}

}  // namespace

Node::Node(Scene& scene, std::string name, Node* parent) : scene_(scene), name_(std::move(name)), parent_(parent) {
  if (parent) {
    layer_ = parent->layer_;
    shown_ = parent->shown_;
  }
}

void Node::SetActive(bool active) {
  active_ = active;
  UpdateShown();
}

Node& Node::Root() { return parent_ ? parent_->Root() : *this; }

bool Node::IsAtOrBelow(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsAtOrBelow(ancestor));
}

void Node::SetParent(Node* parent) {
  if (parent == parent_) return;
  // A loop in the tree would make the recursive walks endless. The check comes before anything is
  // changed.
  if (parent && parent->IsAtOrBelow(*this)) throw std::invalid_argument(name_ + " cannot be put below itself");
  const WorldPose pose = World();
  const Vec3 scale = WorldScale();

  // Siblings() goes by parent_, so the node must leave the old list before that changes and join
  // the new one after.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);

  local_position_ = ToLocal(parent_, pose.position);
  local_rotation_ = ToLocal(parent_, pose.rotation);
  PoseChanged();
  // The inherited scale depends on the local rotation, so that has to be set by now.
  SetWorldScale(scale);
  // This comes last because a change of scale discards the cached pose, and with it the exact
  // values.
  SetPositionAndRotation(pose.position, pose.rotation);
  UpdateShown();
}

Vec3 Node::WorldScale() const { return local_scale_ * InheritedScale(parent_, local_rotation_); }

void Node::SetPosition(Vec3 position) { SetPositionAndRotation(position, Rotation()); }

void Node::SetRotation(Quat rotation) { SetPositionAndRotation(Position(), rotation); }

void Node::SetPositionAndRotation(Vec3 position, Quat rotation) {
  const bool moves = position != Position();
  const bool turns = rotation != Rotation();
  if (!moves && !turns) return;
  // A rotation that is composed onto itself frame after frame would otherwise drift into a scale.
  if (std::abs(glm::length(rotation) - 1) > 1e-6f) rotation = glm::normalize(rotation);
  // Only the part that differs is converted, so a pure turn does not round the local position.
  if (moves) local_position_ = ToLocal(parent_, position);
  if (turns) local_rotation_ = ToLocal(parent_, rotation);
  PoseChanged();

  // The way through the parent's frame and back would round them.
  World();
  world_.position = position;
  world_.rotation = rotation;
  // Children multiply by the matrix, so its translation has to agree with the exact position.
  world_.matrix[3] = glm::vec4(position, 1);
}

void Node::SetWorldScale(Vec3 scale) {
  if (scale == WorldScale()) return;
  const Vec3 inherited = InheritedScale(parent_, local_rotation_);
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 3 under an inherited 2 gives a local 1.5. Where the inherited scale is 0 no
    // local one could reach the goal, and the value is stored as given.
    if (inherited[axis] != 0) scale[axis] /= inherited[axis];
  }
  SetLocalScale(scale);
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  if (degrees == 0) return;
  const Quat turn = AngleAxis(degrees, axis);
  SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(local_position_, position) != position) PoseChanged();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(local_rotation_, rotation) != rotation) PoseChanged();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_scale_, scale) != scale) PoseChanged();
}

Component& Node::Attach(std::unique_ptr<Component> component, int order) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Both fields are set before Register, which may create and enable the component at once. The
  // reference outlasts growth of the list, since only the owning pointers move.
  attached.node_ = this;
  attached.order_ = order;
  scene_.Register(attached);
  return attached;
}

const Node::WorldPose& Node::World() const {
  if (!world_stale_) return world_;
  world_.matrix = Compose(local_position_, local_rotation_, local_scale_);
  world_.rotation = local_rotation_;
  if (parent_) {
    world_.matrix = parent_->WorldMatrix() * world_.matrix;
    // The rotation is tracked apart from the matrix, whose axes also hold the scale.
    world_.rotation = parent_->Rotation() * world_.rotation;
  }
  world_.position = Vec3(world_.matrix[3]);
  world_stale_ = false;
  return world_;
}

std::vector<Node*>& Node::Siblings() { return parent_ ? parent_->children_ : scene_.roots_; }

void Node::PoseChanged() {
  MarkStale();
  if (shown_) scene_.Redraw();
}

void Node::MarkStale() {
  world_stale_ = true;
  ++pose_revision_;
  // This cannot stop at a child that is stale already, because each change must raise its revision
  // too.
  for (Node* child : children_) child->MarkStale();
}

void Node::UpdateShown() {
  const bool was_shown = shown_;
  std::vector<Component*> affected;
  CollectShownChanges(affected);
  if (shown_ == was_shown) return;
  scene_.Redraw();
  // By now the flags of the whole subtree are settled.
  scene_.Refresh(std::move(affected));
}

void Node::CollectShownChanges(std::vector<Component*>& affected) {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  // An unchanged node ends the descent, as nothing below it can change: a child that is switched
  // off itself stays hidden when its parent returns.
  if (std::exchange(shown_, shown) == shown) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Node* child : children_) child->CollectShownChanges(affected);
}

}  // namespace tessavel::engine
