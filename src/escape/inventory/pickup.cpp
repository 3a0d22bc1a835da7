#include "escape/inventory/pickup.h"

#include "escape/counters/piece_counter.h"
#include "escape/locks/lock_status.h"

#include "stage/scene_node.h"
#include "stage/tree.h"

namespace tessavel::inventory {

namespace {

/// What slots, the hand, the combiner and locks record of the item that they hold or took, read in part.
struct HolderDto {
  std::string Name;
  std::string ItemName;  ///< of a slot or the hand
  std::string PartName;  ///< of the combiner
  LockStatusMd::LockStatusDto LockStatus;
};
RECORD(HolderDto, Name, ItemName, PartName, LockStatus);

bool Holds(const HolderDto& holder, const std::string& name) {
  if (holder.LockStatus.LockStatE == LockStatusMd::LockStatE::Unlocked && holder.LockStatus.LockItemName == name)
    return true;
  return holder.ItemName == name || holder.PartName == name;
}

}  // namespace

bool IsTaken(const SaveContext& context, const std::string& name, const std::string& completedName) {
  return std::ranges::any_of(ReadableRecords<HolderDto>(context), [&](const HolderDto& holder) {
    return Holds(holder, name) || (!completedName.empty() && completedName != name && Holds(holder, completedName));
  });
}

Option<Place> SquareOf(const SaveContext& context, const std::string& pieceName, const TransformMd::Transform& pose) {
  const auto [kind, color] = PieceCounterVw::LettersOf(pieceName);
  for (const PieceCounterMd::PieceCounterDto& square : ReadableRecords<PieceCounterMd::PieceCounterDto>(context)) {
    const Result<NameMd::Name> squareName = NameMd::CreateNameWithDto(square.Name);
    if (square.PieceStatus.PieceKind != kind || square.PieceStatus.PieceColor != color || squareName.IsError())
      continue;
    const Vec3 position = TransformMd::Create(square.Transform).Position;
    return Some{Place{With(pose, &TransformMd::Transform::Position, position), squareName.ResultValue()}};
  }
  return None{};
}

std::string ParentNameOf(const Node& node) { return node.Parent() ? node.Parent()->Name() : ""; }

Result<Place> TakePlace(Node& node, const Option<Node*>& poolTfOp) {
  if (poolTfOp.IsSome()) node.SetParent(poolTfOp.SomeValue());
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
