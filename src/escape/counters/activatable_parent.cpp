/*
 * Keeps the record of a node that owns a switch, and opens the item lock that may guard it. The
 * parent's record holds just the name of its lock holder, so each lock operation loads the parent
 * first and follows that name to the holder. Unlock and PassUnlock differ in where the item name
 * comes from and meet in UnlockWith, which opens the lock, saves and then reports completion.
 */
#include "escape/counters/activatable_parent.h"

#include "core/validate.h"
#include "escape/camera/camera_presenter.h"
#include "escape/inventory/item_holder.h"
#include "escape/inventory/kinds.h"
#include "escape/locks/lock_holder.h"
#include "store/texts.h"

namespace tessavel {

namespace ActivatableParentMd {
namespace {

// Binds the lock holder default, so that CreateUnlessEmpty gets a function of the name alone.
Result<NameMd::Name> CreateItemLockName(const std::string& nameDto) {
  return NameMd::Create(LockHolderMd::DefaultLockHolder, nameDto);
}

Result<ActivatableParent> Validate(const ActivatableParentDto& dto) {
  // Comes before the name because it decides the parent's kind: with an empty LockHolderName the
  // name is created as an ActivatableParent, otherwise as an ActivatableParentLock.
  TRY_LET(lockHolderNameOp, CreateUnlessEmpty(dto.LockHolderName, CreateItemLockName));
  TRY_LET(name, lockHolderNameOp.IsSome() ? NameMd::Create(DefaultActivatableParentLock, dto.Name)
                                          : NameMd::Create(DefaultActivatableParent, dto.Name));
  TRY_LET(childName, NameMd::CreateNameWithDto(dto.ChildName));
  TRY_LET(layer, LayerMd::Create(dto.Layer));
  const auto pose = TransformMd::Create(dto.Transform);
  return ActivatableParent{name, layer, ActiveMd::Create(dto.Active), pose, childName, lockHolderNameOp};
}

}  // namespace

Result<ActivatableParent> Create(const ActivatableParentDto& actPrtDto) {
  return Validate(actPrtDto).WrapErr(ModuleName, "Create");
}

// A parent without a lock gets an empty LockHolderName, which Validate reads back as none.
ActivatableParentDto Value(const ActivatableParent& actPrt) {
  return {actPrt.Name.Value,      actPrt.Layer.Value,
          actPrt.Active.Value,    TransformMd::Value(actPrt.Transform),
          actPrt.ChildName.Value, NameMd::ValueOrEmpty(actPrt.LockHolderNameOp)};
}

}  // namespace ActivatableParentMd

namespace ActivatableParentPr {

Result<ActivatableParent> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                                 const TransformMd::TransformDto& tfDto, const std::string& childNameDto,
                                 const std::string& lockHolderNameDto) {
  return ActivatableParentMd::Create({nameDto, layerDto, activeDto, tfDto, childNameDto, lockHolderNameDto});
}

Result<ActivatableParent> Load(const SaveContext& context, const std::string& nameDto) {
  // Both kinds pass, locked and unlocked; other names are refused before the store is read.
  TRY(NameMd::CheckNames(ActivatableParentMd::Kinds, nameDto));
  return LoadElement<ActivatableParentMd::ActivatableParentDto>(ModuleName, context, nameDto,
                                                                ActivatableParentMd::Create);
}

Result<Unit> Save(const SaveContext& context, const ActivatableParent& model) { return SaveElement(context, model); }

void View(const ActivatableParent& model, Node& transform) { ViewMd::ViewActive(model, transform); }

}  // namespace ActivatableParentPr

namespace ActivatableParentVw {
namespace {

// A parent without a lock has no name to follow, so asking for its lock is an error rather than an
// "open" answer.
Result<LockHolderMd::LockHolder> LoadLockHolder(const SaveContext& context, const ActivatableParent& parent) {
  TRY_LET(name, OptionMd::ToResult(parent.LockHolderNameOp));
  return LockHolderPr::Load(context, name.Value);
}

// Changes the lock holder's record and hands the parent back as it was loaded.
Result<ActivatableParent> _unlockActivatableParent(const SaveContext& context, const Node& transform,
                                                   const std::string& itemNameDto) {
  constexpr std::string_view funName = "_unlockActivatableParent";
  TRY_LET(parent, ActivatableParentPr::Load(context, transform.Name()).WrapErr(ModuleName, funName));
  TRY_LET(lockHolder, LoadLockHolder(context, parent).WrapErr(ModuleName, funName));
  // Checked before the lock is looked at, so a malformed item name fails even when the lock is
  // open.
  TRY_LET(itemName, NameMd::CreateNameWithDto(itemNameDto).WrapErr(ModuleName, funName));
  // An open lock counts as success whatever the item, and nothing is written for the holder.
  if (!LockHolderPr::IsLocked(lockHolder)) return parent;

  const LockHolderMd::LockHolder next = LockHolderPr::Unlock(lockHolder, itemName);
  // Unlock reports a wrong item by returning a holder that is still locked. That one is dropped
  // unsaved, so a failed try leaves the stored lock as it was.
  if (LockHolderPr::IsLocked(next)) {
    return CreateWarnMsg(ModuleName, funName, "Can not unlock with the item " + Quote(itemNameDto));
  }
  TRY(LockHolderPr::Save(context, next));
  return parent;
}

// `completedOp` runs last, within this call, once the lock is open and the parent is saved. It
// also runs for a lock that was open before, but not after a wrong item or a failed save; the
// caller then learns the outcome from the result alone.
Result<ParentAndItem> UnlockWith(const SaveContext& context, const Node& transform, const std::string& itemNameDto,
                                 const Option<Completion>& completedOp) {
  TRY_LET(parent, _unlockActivatableParent(context, transform, itemNameDto));
  TRY(ActivatableParentPr::Save(context, parent));
  if (completedOp.IsSome()) completedOp.SomeValue()();
  return ParentAndItem{parent, itemNameDto};
}

}  // namespace

Result<ActivatableParent> Start(const SaveContextDto& contextDto, Node& transform, const std::string& childName,
                                const Option<std::string>& lockHolderNameOp,
                                const StartOver<ActivatableParent>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  const auto create = [&] {
    // The first record takes its active flag from the node as it stands, where a switch is told
    // its own. A missing lock holder name goes in as an empty string.
    return ActivatableParentPr::Create(transform.Name(), transform.Layer(), transform.ActiveInHierarchy(),
                                       TransformMd::ValueFromStage(transform), childName,
                                       StringMd::ValueOrEmpty(lockHolderNameOp));
  };
  return LoadOrCreate(context, transform.Name(), ActivatableParentPr::Load, create, startOver)
      .TeeMap([&](const ActivatableParent& parent) { ActivatableParentPr::View(parent, transform); });
}

Result<ParentAndItem> Unlock(const SaveContextDto& contextDto, const std::string& cameraNameDto,
                             const std::string& itemHolderNameDto, const Node& transform,
                             const std::string& zoomTargetNameDto, const Option<Completion>& completedOp) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Unlock"));
  // Camera and hand are both loaded before either is judged, so a record that cannot be loaded is
  // reported ahead of the "Not zoomed" and "No item" warnings.
  TRY_LET(camera, CameraPr::Load(context, cameraNameDto).WrapErr(ModuleName, "Unlock"));
  TRY_LET(hand, ItemHolderPr::Load(context, itemHolderNameDto).WrapErr(ModuleName, "Unlock"));
  // A camera at home gives an empty name, so with "Door_1" asked for, "" differs and the call ends
  // in the warning. The stored state decides, and it names the target from the start of a move, so
  // the lock can be tried while the camera still travels.
  if (NameMd::ValueOrEmpty(CameraMd::GetZoomTargetName(camera)) != zoomTargetNameDto) {
    return CreateWarnMsg(ModuleName, "Unlock", "Not zoomed");
  }
  const std::string itemName = ItemHolderPr::GetItemName(hand);
  if (itemName.empty()) return CreateWarnMsg(ModuleName, "Unlock", "No item");
  return UnlockWith(context, transform, itemName, completedOp);
}

Result<ParentAndItem> PassUnlock(const SaveContextDto& contextDto, const Node& transform,
                                 const Option<Completion>& completedOp) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "PassUnlock"));
  // For a node named "ActivatableParentLock_A" the key is "KeyDoorRoom_ActivatableParentLock_A".
  // It goes through the same lock test as a real item, so a lock that does not accept it stays
  // shut with a warning.
  const std::string keyName = PartItemTyp::VirtualKeyName(PartItemTyp::KeyDoorRoom, transform.Name());
  return UnlockWith(context, transform, keyName, completedOp);
}

// The status belongs to the lock holder, hence two loads: the parent for the holder's name, then
// the holder. Fails for a parent without a lock.
Result<LockStatusMd::LockStatusU> GetLockStatus(const SaveContextDto& contextDto, const std::string& selfName) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetLockStatus"));
  TRY_LET(parent, ActivatableParentPr::Load(context, selfName));
  return LoadLockHolder(context, parent).Map(&LockHolderMd::LockHolder::LockStatus);
}

Result<ActivatableParent> GetParent(const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetParent"));
  return ActivatableParentPr::Load(context, nameDto);
}

}  // namespace ActivatableParentVw

}  // namespace tessavel
