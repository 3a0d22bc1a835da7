#pragma once

#include <string>

#include "engine/engine.h"

namespace tessavel::inline StageLib::inline Components {

/// The platform's preferences. A missing value reads as zero or empty.
namespace PrefsStoreMd {

inline constexpr std::string_view ModuleName = "PrefsStoreMd";

inline engine::Preferences& Store() { return engine::Current().GetPreferences(); }

inline bool HasKey(const std::string& key) { return Store().HasKey(key); }
inline std::string GetString(const std::string& key) { return Store().GetString(key); }
inline float GetFloat(const std::string& key) { return Store().GetFloat(key); }
inline int GetInt(const std::string& key) { return Store().GetInt(key); }
inline void SetString(const std::string& key, std::string value) { Store().Set(key, std::move(value)); }
inline void DeleteAll() { Store().DeleteAll(); }
inline void Save() { Store().Save(); }

/// Whether the key was there.
inline bool DeleteKey(const std::string& key) {
  if (!HasKey(key)) return false;
  Store().DeleteKey(key);
  return true;
}

}  // namespace PrefsStoreMd

}  // namespace tessavel::inline StageLib::inline Components
