/*
 * Keeps the state of one lock and decides whether an item or a code opens it. An attempt loads the
 * lock, loads the item or pass holder, compares the name found there with the one the lock stores,
 * and saves the lock if it ends up unlocked. The layers build on each other: LockHolderVw checks
 * the context and runs the saves, LockHolderPr turns attempts into messages for Update, and
 * LockHolderMd holds the rules for the change of state. Models are never changed in place; each
 * step returns a new one.
 */
#include "escape/locks/lock_holder.h"

#include "escape/inventory/item_holder.h"
#include "escape/locks/open_status.h"
#include "stage/log.h"
#include "store/hash.h"
#include "store/texts.h"

namespace tessavel {

namespace LockHolderMd {
namespace {

Result<LockHolder> Validate(const LockHolderDto& dto) {
  TRY_LET(name, CreateName(dto.Name));
  TRY_LET(status, LockStatusMd::Create(dto.LockStatus));
  // A code lock becomes a plain LockHolder too. From here on only its name tells the two sorts
  // apart.
  return LockHolder{name, status};
}

// Moves the lock from state From to state To, and returns it as it was if it is in another state
// or `itemName` is not the name it stores. Unlock and Lock are this one function with the states
// swapped.
template <class From, class To>
LockHolder Turn(const NameMd::Name& itemName, const LockHolder& lockHolder) {
  const From* status = std::get_if<From>(&lockHolder.LockStatus);
  if (!status || status->LockItemName != itemName) return lockHolder;
  // The new status keeps the parent and the item name, so the same item can turn the lock back
  // later.
  return With(lockHolder, &LockHolder::LockStatus, To{status->ParentName, itemName});
}

}  // namespace

bool IsPassLockName(const std::string& nameDto) { return NameMd::Check(DefaultPassLockHolder, nameDto).IsOk(); }

Result<NameMd::Name> CreateName(const std::string& nameDto) {
  return IsPassLockName(nameDto) ? NameMd::Create(DefaultPassLockHolder, nameDto)
                                 : NameMd::Create(DefaultLockHolder, nameDto);
}

Result<LockHolder> Create(const LockHolderDto& lockHolderDto) {
  return Validate(lockHolderDto).WrapErr(ModuleName, "Create");
}

LockHolderDto Value(const LockHolder& lockHolder) {
  return {lockHolder.Name.Value, LockStatusMd::Value(lockHolder.LockStatus)};
}

LockHolder Unlock(const NameMd::Name& itemName, const LockHolder& lockHolder) {
  return Turn<LockStatusMd::Locked, LockStatusMd::Unlocked>(itemName, lockHolder);
}

LockHolder Lock(const NameMd::Name& itemName, const LockHolder& lockHolder) {
  return Turn<LockStatusMd::Unlocked, LockStatusMd::Locked>(itemName, lockHolder);
}

}  // namespace LockHolderMd

namespace LockHolderPr {
namespace {

// Judges by the state after the attempt, not by whether anything changed. A wrong item leaves a
// locked lock locked and gives false with NoSave. A lock that was already unlocked gives true with
// any item, and its unchanged record is saved again.
Attempt Try(const LockHolder& lockHolder, const NameMd::Name& itemName) {
  const LockHolder next = LockHolderPr::Unlock(lockHolder, itemName);
  return IsLocked(next) ? Attempt{false, NoSave} : Attempt{true, SaveActionOf(next)};
}

}  // namespace

Result<LockHolder> Create(const std::string& nameDto, const LockStatusMd::LockStatusDto& lockStatusDto) {
  return LockHolderMd::Create({nameDto, lockStatusDto});
}

Result<LockHolder> Load(const SaveContext& context, const std::string& nameDto) {
  // The name must be of a lock type before the store is asked for it. The record then passes
  // through LockHolderMd::Create, so stored data meets the same checks as new data.
  TRY(NameMd::CheckNames(LockHolderMd::Kinds, nameDto));
  return LoadElement<LockHolderMd::LockHolderDto>(ModuleName, context, nameDto, LockHolderMd::Create);
}

Result<Unit> Save(const SaveContext& context, const LockHolder& model) { return SaveElement(context, model); }

LockHolder Update(const Msg& msg, const LockHolder& model) {
  const LockHolder next = Match(
      msg, [&](const MsgEnlock& enlock) { return LockHolderMd::Lock(enlock.ItemName, model); },
      [&](const MsgUnlock& unlock) { return LockHolderMd::Unlock(unlock.ItemName, model); });
  // Messages that change nothing are logged as well, with model and next equal.
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

bool IsLocked(const LockHolder& lockHolder) { return Is<LockStatusMd::Locked>(lockHolder.LockStatus); }

LockHolder Unlock(const LockHolder& lockHolder, const NameMd::Name& itemName) {
  return Update(MsgUnlock{itemName}, lockHolder);
}

Attempt UnlockByItemHolder(const LockHolder& lockHolder, const ItemHolderMd::ItemHolder& itemHolder) {
  // Returns before Try, so an empty hand gives false even for a lock that is already unlocked.
  if (itemHolder.ItemNameOp.IsNone()) return {false, NoSave};
  return Try(lockHolder, itemHolder.ItemNameOp.SomeValue());
}

Result<Attempt> UnlockByPass(const LockHolder& lockHolder, const PassHolderMd::PassHolder& passHolder) {
  using PassHolderMd::PassPrefix;
  if (passHolder.PassOp.IsNone()) return CreateWarnMsg(ModuleName, "UnlockByPass", "Pass is empty");
  // The prefix is taken off before hashing and put back afterwards, because the lock stores the
  // prefix followed by the digest of the bare code. For "Pass_1234" the hash is taken of "1234",
  // and the name compared is "Pass_" plus that digest. Hashing the whole name would never match.
  const std::string code = StringMd::Replace(passHolder.PassOp.SomeValue().Value, PassPrefix, "");
  TRY_LET(digest, HashMd::GetSHA256Hash(code));
  TRY_LET(candidate, NameMd::CreateNameWithDto(std::string(PassPrefix) + digest));
  return Try(lockHolder, candidate);
}

}  // namespace LockHolderPr

namespace LockHolderVw {
namespace {

Result<LockHolderPr::Attempt> TryHolder(const SaveContext& context, const LockHolderMd::LockHolder& lockHolder,
                                        const std::string& holderName) {
  // The name's beginning alone decides which holder is loaded. Any name that does not start with
  // "ItemHolder" is treated as a pass holder's.
  if (holderName.starts_with("ItemHolder")) {
    TRY_LET(itemHolder, ItemHolderPr::Load(context, holderName));
    return LockHolderPr::UnlockByItemHolder(lockHolder, itemHolder);
  }
  TRY_LET(passHolder, PassHolderPr::Load(context, holderName));
  return LockHolderPr::UnlockByPass(lockHolder, passHolder);
}

}  // namespace

Result<LockHolderMd::LockHolder> Start(const SaveContextDto& contextDto, const Node& transform,
                                       const std::string& itemNameDto,
                                       const StartOver<LockHolderMd::LockHolder>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  const std::string& name = transform.Name();
  // The lock is its own parent: the same node name goes into the record and into its status.
  const auto create = [&] { return LockHolderPr::Create(name, {LockStatusMd::LockStatE::Locked, name, itemNameDto}); };
  return LoadOrCreate(context, name, LockHolderPr::Load, create, startOver);
}

Result<std::string> GetLockItemName(const SaveContextDto& contextDto, const std::string& lockHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetLockItemName"));
  return LockHolderPr::Load(context, lockHolderNameDto).Map([](const LockHolderMd::LockHolder& lockHolder) {
    return LockStatusMd::LockItemName(lockHolder.LockStatus).Value;
  });
}

LockHolderMd::LockHolder Opened(const LockHolderMd::LockHolder& locked) {
  // Unlocking with the name the lock itself stores makes the comparison in Turn succeed. An
  // unlocked lock comes back unchanged.
  return LockHolderPr::Unlock(locked, LockStatusMd::LockItemName(locked.LockStatus));
}

Result<bool> IsLocked(const SaveContextDto& contextDto, const std::string& lockHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "IsLocked"));
  return LockHolderPr::Load(context, lockHolderNameDto).Map(LockHolderPr::IsLocked);
}

Result<bool> Unlock(const SaveContextDto& contextDto, const std::string& lockHolderNameDto,
                    const std::string& itemOrPassHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Unlock"));
  TRY_LET(lockHolder, LockHolderPr::Load(context, lockHolderNameDto).WrapErr(ModuleName, "Unlock"));
  TRY_LET(attempt, TryHolder(context, lockHolder, itemOrPassHolderNameDto));
  // The save runs before the answer is given, so a failed save is returned as an error and not as
  // true. For a lock that stayed locked the action is NoSave.
  TRY(attempt.Save.Value(context));
  return attempt.Unlocked;
}

}  // namespace LockHolderVw

}  // namespace tessavel
