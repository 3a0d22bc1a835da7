/*
 * Reads where a node lies in the scene, and puts a node back at such a place.
 */
#include "escape/inventory/pickup.h"

#include "stage/scene_node.h"
#include "stage/tree.h"

namespace tessavel::inventory {

std::string ParentNameOf(const Node& node) { return node.Parent() ? node.Parent()->Name() : ""; }

Result<Place> TakePlace(Node& node, const Option<Node*>& poolTfOp) {
  if (poolTfOp.IsSome()) node.SetParent(poolTfOp.SomeValue());
  // Parent and pose are read after the move, so a pooled node is recorded under the pool. If a
  // step fails from here on, the move is not undone.
  TRY_LET(parent, TransformMd::GetParent(node));
  TRY_LET(parentName, NameMd::CreateNameWithDto(parent->Name()));
  return Place{PoseOf(node), parentName};
}

Result<Unit> RestorePlace(const Place& place, Node& node) {
  TransformMd::SetTransform(place.Pose, node);
  return SceneNodeMd::FindActive(place.ParentName.Value).Bind([&](Node* parent) {
    return TransformMd::SetParent(node, *parent);
  });
}

}  // namespace tessavel::inventory
