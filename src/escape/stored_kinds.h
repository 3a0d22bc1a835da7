#pragma once

#include <string_view>

/// Which record stands under which name in the store: the kind of a key is what stands before its first "_".
namespace tessavel::StoredKindTyp {

inline constexpr std::string_view ModuleName = "StoredKindTyp";

/// Whether `json` reads as the record of the key's kind, as a load reads it, and is the record of that key.
bool Reads(std::string_view key, std::string_view json);

}  // namespace tessavel::StoredKindTyp
