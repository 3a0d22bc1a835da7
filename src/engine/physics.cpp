/*
 * Fits box colliders to their nodes and finds the nearest one that a ray enters. Rays are taken
 * into the node's frame, where the box lies along the axes.
 */
#include "engine/physics.h"

#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/mesh.h"
#include "engine/scene.h"

namespace tessavel::engine {
namespace {

/// In the node's frame: the bounds of its own mesh or, without one, of all the meshes below it.
Bounds MeshBounds(const Node& node) {
  if (const Mesh* own = node.GetComponent<Mesh>()) return own->LocalBounds();
  const Mat4 to_local = glm::inverse(node.WorldMatrix());
  Bounds bounds;
  // Inactive meshes count too, so the fit does not depend on what is shown at load time.
  for (const Mesh* mesh : node.GetComponentsInChildren<Mesh>(true)) {
    bounds.Add(mesh->LocalBounds().Transformed(to_local * mesh->GetNode().WorldMatrix()));
  }
  return bounds;
}

}  // namespace

std::optional<float> BoxCollider::Entry(const Ray& ray) const {
  // A node's revision starts at 1 and this one at 0, so the first call computes the inverse; later
  // calls do so only after a move.
  if (std::exchange(to_local_revision_, GetNode().PoseRevision()) != GetNode().PoseRevision()) {
    to_local_ = glm::inverse(GetNode().WorldMatrix());
  }
  return bounds_.Entry(ray.Transformed(to_local_));
}

void BoxCollider::OnLoaded() {
  const Bounds box = size_ ? Bounds::Around(Vec3(0), glm::abs(*size_)) : MeshBounds(GetNode());
  if (box.IsEmpty()) throw std::invalid_argument("it needs a size, or shapes to fit");
  // Padding applies to both sides. A negative pad shrinks the box to nothing at most: 1 + 2 * -0.6
  // becomes 0.
  bounds_ = Bounds::Around(center_.value_or(box.Center()), glm::max(box.Size() + 2.0f * pad_, 0.0f));
}

std::optional<RayHit> Raycast(const Scene& scene, const Ray& ray, LayerMask layers) {
  std::optional<RayHit> nearest;
  for (BoxCollider* collider : scene.FindLive<BoxCollider>()) {
    if (collider->IsTrigger() || !HasLayer(layers, collider->GetNode().Layer())) continue;
    const std::optional<float> distance = collider->Entry(ray);
    if (distance && (!nearest || *distance < nearest->distance)) nearest = RayHit{collider, *distance};
  }
  return nearest;
}

}  // namespace tessavel::engine
