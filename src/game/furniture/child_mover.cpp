#include "game/furniture/child_mover.h"

#include "escape/counters/inputable_parent.h"
#include "game/items/riders.h"
#include "game/level/params.h"
#include "stage/view.h"

namespace tessavel::ChildMover {
namespace {

bool IsCodePanel(const Node& node) {
  const std::string& name = node.Name();
  return name.find("CounterParent") != name.npos || name.find("KeyParent") != name.npos;
}

}  // namespace

TransformMd::Predicate GetMovableChildPredicate() {
  return [](const Node& node) { return IsCodePanel(node) || IsItemOrPart(node); };
}

void SetTransform(const Node& transform) {
  if (!IsCodePanel(transform)) return SaveItemOrPartPose(transform);
  static_cast<void>(InputableParentVw::SetTransform(Params::Context(), transform));
}

void SaveRiders(Node& carrier) {
  for (const Node* rider : TransformMd::FindDescendantsByPredicate(false, false, GetMovableChildPredicate(), carrier)) {
    SetTransform(*rider);
  }
}

void SaveRidersAt(const TransformMd::Transform& destination, Node& carrier) {
  const Vec3 position = carrier.Position();
  const engine::Quat rotation = carrier.Rotation();
  ViewMd::SetPose(destination, carrier);
  SaveRiders(carrier);
  carrier.SetPositionAndRotation(position, rotation);
}

}  // namespace tessavel::ChildMover
