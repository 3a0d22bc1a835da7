/*
 * Converts a lock's status between its stored form and a variant with one type per state, and
 * reads the names that both states carry.
 */
#include "escape/locks/lock_status.h"

namespace tessavel::LockStatusMd {

Result<LockStatusU> Create(const LockStatusDto& lockStatusDto) {
  TRY_LET(parentName, NameMd::CreateNameWithDto(lockStatusDto.ParentName).WrapErr(ModuleName, "Create"));
  TRY_LET(itemName, NameMd::CreateNameWithDto(lockStatusDto.LockItemName).WrapErr(ModuleName, "Create"));
  switch (lockStatusDto.LockStatE) {
    case LockStatE::Locked: return LockStatusU(Locked{parentName, itemName});
    case LockStatE::Unlocked: return LockStatusU(Unlocked{parentName, itemName});
  }
  // Reached only by a number that is no enumerator, such as 2 in a stored record, since Locked is
  // 0 and Unlocked is 1.
  return CreateErrMsg(ModuleName, "Create", "LockStatE is unknown");
}

LockStatusDto Value(const LockStatusU& lockStatus) {
  // The state is not a field of the model. It is deduced from the type of the alternative held.
  return Match(lockStatus, []<LockStatE Case>(const Status<Case>& status) {
    return LockStatusDto(Case, status.ParentName.Value, status.LockItemName.Value);
  });
}

NameMd::Name ParentName(const LockStatusU& lockStatus) {
  return Match(lockStatus, [](const auto& status) { return status.ParentName; });
}

NameMd::Name LockItemName(const LockStatusU& lockStatus) {
  return Match(lockStatus, [](const auto& status) { return status.LockItemName; });
}

}  // namespace tessavel::LockStatusMd
