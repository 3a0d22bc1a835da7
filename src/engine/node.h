#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/layers.h"
#include "engine/math.h"
#include "engine/type_name.h"

namespace tessavel::engine {

/// A named place in the scene tree. It keeps its address until its scene unloads.
class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  Scene& GetScene() const { return scene_; }

  int Layer() const { return layer_; }

  /// The node's own flag.
  bool ActiveSelf() const { return active_; }
  /// Its own flag and those of all its ancestors.
  bool ActiveInHierarchy() const { return shown_; }
  /// Creates, enables or disables the components at and below the node before it returns.
  void SetActive(bool active);

  /// Null for a top-level node.
  Node* Parent() const { return parent_; }
  /// The topmost ancestor, or the node itself.
  Node& Root();
  const Node& Root() const { return const_cast<Node&>(*this).Root(); }
  const std::vector<Node*>& Children() const { return children_; }
  bool IsAtOrBelow(const Node& ancestor) const;
  /// Makes the node the last child of `parent` (null: top-level), keeping its world pose. Nothing happens if that is
  /// its parent already. Throws std::invalid_argument for a parent at or below the node.
  void SetParent(Node* parent);

  /// The pose in the world. A position or rotation that was just set reads back exactly.
  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  /// Unlike detaching and attaching again, this leaves the node's place among its siblings.
  void SetWorldScale(Vec3 scale);
  /// Turns the node about a world axis through a world point.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// The pose in the parent's frame.
  Vec3 LocalPosition() const { return local_position_; }
  Quat LocalRotation() const { return local_rotation_; }
  Vec3 LocalEulerAngles() const { return ToEuler(local_rotation_); }
  Vec3 LocalScale() const { return local_scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
  void SetLocalScale(Vec3 scale);

  const Mat4& WorldMatrix() const { return World().matrix; }
  /// Grows whenever the world pose changes, through an ancestor too.
  std::uint64_t PoseRevision() const { return pose_revision_; }

  /// The first component that is a `T`, which may be a base class or an interface; null if there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
  }

  /// The first `T` on this node or below it, depth first. Children whose own flag is off are passed over unless
  /// `include_inactive`; the node itself always counts.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (T* own = GetComponent<T>()) return own;
    for (const Node* child : children_) {
      if (!include_inactive && !child->active_) continue;
      if (T* found = child->GetComponentInChildren<T>(include_inactive)) return found;
    }
    return nullptr;
  }

  /// Every such `T`, in the same order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> all = GetComponents<T>();
    for (const Node* child : children_) {
      if (!include_inactive && !child->active_) continue;
      for (T* found : child->GetComponentsInChildren<T>(include_inactive)) all.push_back(found);
    }
    return all;
  }

  /// The nearest `T` on this node or above it, active or not.
  template <class T>
  T* GetComponentInParent() const {
    if (T* own = GetComponent<T>()) return own;
    return parent_ ? parent_->GetComponentInParent<T>() : nullptr;
  }

  /// On an active node of a running scene, the component is created and enabled before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->type_name_ = TypeNameOf<T>();
    return static_cast<T&>(Attach(std::move(component), T::ExecutionOrder));
  }

 private:
  friend class Scene;
  friend class SceneBuilder;

  struct WorldPose {
    Mat4 matrix{1};
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  Node(Scene& scene, std::string name, Node* parent);

  Component& Attach(std::unique_ptr<Component> component, int order);
  const WorldPose& World() const;
  std::vector<Node*>& Siblings();
  void PoseChanged();
  void MarkStale();
  void UpdateShown();
  void CollectShownChanges(std::vector<Component*>& affected);

  Scene& scene_;
  std::string name_;
  Node* parent_;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = kDefaultLayer;
  bool active_ = true;
  bool shown_ = true;
  Vec3 local_position_{0};
  Quat local_rotation_ = kNoRotation;
  Vec3 local_scale_{1};
  std::uint64_t pose_revision_ = 1;
  mutable WorldPose world_;
  mutable bool world_stale_ = true;
};

}  // namespace tessavel::engine
