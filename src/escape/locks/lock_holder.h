#pragma once

#include "escape/locks/lock_status.h"
#include "escape/locks/pass_holder.h"

namespace tessavel {

namespace ItemHolderMd {
struct ItemHolder;
}

/// A lock holder remembers whether one lock is still locked. "LockHolder_…" opens with an item, "PassLockHolder_…"
/// with a code, of which it keeps only the digest. It is never shown.
namespace LockHolderMd {

inline constexpr std::string_view ModuleName = "LockHolderMd";

/// The kinds whose records this module keeps: a name begins with one of them.
inline const NameMd::TypeNames Kinds = {"LockHolder", "PassLockHolder"};

struct LockHolderDto {
  std::string Name;
  LockStatusMd::LockStatusDto LockStatus;
};
RECORD(LockHolderDto, Name, LockStatus);

/// The model of every lock, code locks too.
struct LockHolder {
  NameMd::Name Name;
  LockStatusMd::LockStatusU LockStatus;
};
RECORD(LockHolder, Name, LockStatus);

/// Only lends its name to the name check.
struct PassLockHolder {
  NameMd::Name Name;
  LockStatusMd::LockStatusU LockStatus;
};
RECORD(PassLockHolder, Name, LockStatus);

using ILockHolder = std::variant<LockHolder, PassLockHolder>;

inline const LockHolder DefaultLockHolder{NameMd::DefaultName, LockStatusMd::DefaultLocked};
inline const PassLockHolder DefaultPassLockHolder{NameMd::DefaultName, LockStatusMd::DefaultLocked};

bool IsPassLockName(const std::string& nameDto);
/// The name of a lock of either sort. Any other fails as that of an item lock.
Result<NameMd::Name> CreateName(const std::string& nameDto);

Result<LockHolder> Create(const LockHolderDto& lockHolderDto);
LockHolderDto Value(const LockHolder& lockHolder);
// Both change nothing unless `itemName` is what opens the lock.
LockHolder Unlock(const NameMd::Name& itemName, const LockHolder& lockHolder);
LockHolder Lock(const NameMd::Name& itemName, const LockHolder& lockHolder);

}  // namespace LockHolderMd

namespace LockHolderPr {

using LockHolderMd::LockHolder;

inline constexpr std::string_view ModuleName = "LockHolderPr";
inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();

struct MsgUnlock {
  NameMd::Name ItemName;
};
RECORD(MsgUnlock, ItemName);

struct MsgEnlock {
  NameMd::Name ItemName;
};
RECORD(MsgEnlock, ItemName);

using Msg = std::variant<MsgUnlock, MsgEnlock>;

/// How a try at the lock ends. A lock that stays locked has nothing to save.
struct Attempt {
  bool Unlocked;
  DataMd::SaveAction Save;
};

Result<LockHolder> Create(const std::string& nameDto, const LockStatusMd::LockStatusDto& lockStatusDto);
Result<LockHolder> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const LockHolder& model);
LockHolder Update(const Msg& msg, const LockHolder& model);
bool IsLocked(const LockHolder& lockHolder);
/// Saves nothing.
LockHolder Unlock(const LockHolder& lockHolder, const NameMd::Name& itemName);
/// An empty hand never gives Unlocked.
Attempt UnlockByItemHolder(const LockHolder& lockHolder, const ItemHolderMd::ItemHolder& itemHolder);
/// Tests the digest of the pass without its "Pass_". A holder without a pass is a warning.
Result<Attempt> UnlockByPass(const LockHolder& lockHolder, const PassHolderMd::PassHolder& passHolder);

}  // namespace LockHolderPr

namespace LockHolderVw {

inline constexpr std::string_view ModuleName = "LockHolderVw";
/// Followed by a lock's name, the name of the lamp that is lit while the lock is shut.
inline constexpr std::string_view LampPrefix = "Inactivatable_";

/// The first start stores a locked lock that `itemNameDto` opens. From then on the stored record wins over the scene.
Result<LockHolderMd::LockHolder> Start(const SaveContextDto& contextDto, const Node& transform,
                                       const std::string& itemNameDto,
                                       const StartOver<LockHolderMd::LockHolder>& startOver);
Result<bool> IsLocked(const SaveContextDto& contextDto, const std::string& lockHolderNameDto);
/// The name of the item, or the "Pass_" digest, that opens the lock.
Result<std::string> GetLockItemName(const SaveContextDto& contextDto, const std::string& lockHolderNameDto);
/// The lock as opened by what it asks for: what a lock that starts over stores where the other records show it open.
LockHolderMd::LockHolder Opened(const LockHolderMd::LockHolder& locked);
/// Tries what the hand or the pass holder of that name holds. True once the lock is stored as unlocked.
Result<bool> Unlock(const SaveContextDto& contextDto, const std::string& lockHolderNameDto,
                    const std::string& itemOrPassHolderNameDto);

}  // namespace LockHolderVw

}  // namespace tessavel
