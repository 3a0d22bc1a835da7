#pragma once

#include <map>
#include <string>
#include <vector>

#include "stage/engine_types.h"

/// The level's values by scene-object name.
namespace tessavel::Params {

/// The nine code panels, in the order of their hints.
extern const std::vector<std::string> LockNames;

/// Values by scene-object name.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

extern const Table<Vec3> OpenAxes;
extern const Table<float> RotateAngle;
extern const Table<float> SlideRate;
extern const Table<float> MoveTime;
extern const Table<float> MagnificationRateInItemPanel;
/// "Pass_" and the SHA-256 digest of each lock's code.
extern const Table<std::string> Passes;

template <class T>
T Lookup(const Table<T>& table, std::string_view name, std::type_identity_t<T> fallback) {
  const auto entry = table.find(name);
  return entry == table.end() ? fallback : entry->second;
}

}  // namespace tessavel::Params
