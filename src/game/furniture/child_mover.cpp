/*
 * Recognises by node name the items, parts and code panels that ride on furniture, and hands each
 * to the view module that stores its pose. One predicate picks the riders below a carrier, and
 * SetTransform then makes the same tests on each, panels first, to choose the store operation.
 * SaveRidersAt wraps this in a trial move, so that the poses can be stored before the carrier has
 * made its own move.
 */
#include "game/furniture/child_mover.h"

#include "escape/counters/inputable_parent.h"
#include "escape/inventory/item.h"
#include "escape/inventory/part.h"
#include "game/level/save_context.h"
#include "game/panels/counters.h"
#include "stage/view.h"

namespace tessavel::ChildMover {
namespace {

using enum PartItemTyp::Kind;

// KeyDoorRoom stands before KeyDoor, which its name begins with.
constexpr PartItemTyp::Kind RidingKinds[] = {ScrewdriverGrip, ScrewdriverEdge, RemoteEmpty, RemoteBattery, PcMouse,
                                             PcKeyboard,      KeyDoorRoom,     KeyDoor,     QueenBlack};

Option<PartItemTyp::Kind> KindOf(const Node& node) {
  // A prefix is enough, so a node with a number or other suffix after the kind's name still
  // counts.
  for (const PartItemTyp::Kind kind : RidingKinds) {
    if (node.Name().starts_with(PartItemTyp::KindName(kind))) return Some{kind};
  }
  return None{};
}

bool IsCodePanel(const Node& node) {
  const std::string& name = node.Name();
  return name.find("CounterParent") != name.npos || name.find("KeyParent") != name.npos;
}

}  // namespace

TransformMd::Predicate GetMovableChildPredicate() {
  return [](const Node& node) { return IsCodePanel(node) || KindOf(node).IsSome(); };
}

void SetTransform(const Node& transform) {
  if (IsCodePanel(transform)) {
    std::ignore = InputableParentVw::SetTransform(Params::Context(), transform);
    // Of a panel's inputs only the dials go by a stored pose.
    for (const auto* dial : transform.GetComponentsInChildren<DiskCounterView>()) {
      DiskCounterView::SetTransform(dial->GetNode());
    }
  } else if (const auto kind = KindOf(transform); kind.IsSome()) {
    const auto setTransform = PartItemTyp::IsPart(transform.Name()) ? PartVw::SetTransform : ItemVw::SetTransform;
    std::ignore = setTransform(kind.SomeValue(), Params::Context(), transform);
  }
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
  // Puts the carrier back where it stood, so the trial move leaves no trace and the real one
  // starts from the old pose.
  carrier.SetPositionAndRotation(position, rotation);
}

}  // namespace tessavel::ChildMover
