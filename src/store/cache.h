#pragma once

#include <memory>

#include "store/key_value.h"

/// The one in-memory store of the process. It outlives every scene.
namespace tessavel::CacheMd {

inline constexpr std::string_view ModuleName = "CacheMd";

bool ContainsKey(std::string_view key);
Result<std::string> ReadValue(std::string_view key);
/// Never fails.
Result<Unit> WriteKeyVal(std::string_view key, std::string value);
/// An absent key is a warning.
Result<Unit> DeleteKey(std::string_view key);
void DeleteAllContents();

/// The live store, not a copy.
std::shared_ptr<KeyVals> ReadAllKeyVals();
/// Makes `keyVals` the store, shared with the caller.
void WriteAllKeyVals(std::shared_ptr<KeyVals> keyVals);
void AppendAllKeyVals(const KeyVals& keyVals);

// One bad line, and these two leave the store as it was.
Result<Unit> WriteAllLines(char separator, const Lines& lines);
Result<Unit> AppendAllLines(char separator, const Lines& lines);

Result<Lines> ReadAllLines(char separator);
Result<std::string> ReadAllString(char separator);
Result<Lines> ReadAllSortedLines(char separator);
Result<std::string> ReadAllSortedString(char separator);

}  // namespace tessavel::CacheMd
