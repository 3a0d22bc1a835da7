#pragma once

#include "stage/name.h"

/// Whether a lock is still locked, and what opens it.
namespace tessavel::LockStatusMd {

inline constexpr std::string_view ModuleName = "LockStatusMd";

BOOST_DEFINE_FIXED_ENUM_CLASS(LockStatE, std::int32_t, Locked, Unlocked)

struct LockStatusDto {
  LockStatusDto() = default;
  LockStatusDto(LockStatusMd::LockStatE state, std::string parentName, std::string lockItemName)
      : LockStatE(state), ParentName(std::move(parentName)), LockStat(state), LockItemName(std::move(lockItemName)) {}

  LockStatusMd::LockStatE LockStatE{};
  std::string ParentName;              ///< the lock holder
  LockStatusMd::LockStatE LockStat{};  ///< the state once more; written, never read
  std::string LockItemName;            ///< an item's name, or "Pass_" and the digest of a code
};
RECORD(LockStatusDto, LockStatE, ParentName, LockStat, LockItemName);

template <LockStatE Case>
struct Status {
  NameMd::Name ParentName;
  NameMd::Name LockItemName;
  RECORD_TEMPLATE(Status, Case == LockStatE::Locked ? "Locked" : "Unlocked", ParentName, LockItemName);
};

using Locked = Status<LockStatE::Locked>;
using Unlocked = Status<LockStatE::Unlocked>;
using LockStatusU = std::variant<Locked, Unlocked>;

inline const Locked DefaultLocked{NameMd::DefaultName, NameMd::DefaultName};
inline const Unlocked DefaultUnlocked{NameMd::DefaultName, NameMd::DefaultName};

Result<LockStatusU> Create(const LockStatusDto& lockStatusDto);
LockStatusDto Value(const LockStatusU& lockStatus);
NameMd::Name ParentName(const LockStatusU& lockStatus);
NameMd::Name LockItemName(const LockStatusU& lockStatus);

}  // namespace tessavel::LockStatusMd
