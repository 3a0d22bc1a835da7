#include "store/key_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/unicode.h"

namespace tessavel::KeyValueMd {
namespace {

Lines SortedLines(char separator, const KeyVals& keyVals) {
  std::vector<std::pair<std::string_view, std::string_view>> entries(keyVals.begin(), keyVals.end());
  std::ranges::sort(entries, unicode::CollatesBefore, [](const auto& entry) { return entry.first; });
  Lines lines;
  for (const auto& [key, value] : entries) lines.push_back(fmt::format("{}{}{}", key, separator, value));
  return lines;
}

template <class Fn>
Result<std::invoke_result_t<Fn>> Convert(std::string_view funName, Fn convert) {
  try {
    return convert();
  } catch (const std::exception& exception) {
    return CreateErrMsg(ModuleName, funName, exception.what());
  }
}

}  // namespace

Result<Lines> ToLines(char separator, const KeyVals& keyVals) {
  Lines lines;
  for (const auto& [key, value] : keyVals) lines.push_back(key + separator + value + '\n');
  return lines;
}

Result<std::string> ToString(char separator, const KeyVals& keyVals) {
  return ToLines(separator, keyVals).Map([](const Lines& lines) { return fmt::to_string(fmt::join(lines, "")); });
}

Result<Lines> ToSortedLines(char separator, const KeyVals& keyVals) {
  return Convert("ToSortedLines", [&] { return SortedLines(separator, keyVals); });
}

Result<std::string> ToSortedString(char separator, const KeyVals& keyVals) {
  return Convert("ToSortedString", [&] { return JoinLines(SortedLines(separator, keyVals)); });
}

Result<KeyVals> ToKeyVals(char separator, const Lines& lines) {
  KeyVals keyVals;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (std::ranges::count(line, separator) != 1)
      return CreateErrMsg(ModuleName, "ToKeyVals", "Invalid line: " + Quote(line));
    const std::size_t cut = line.find(separator);
    const auto [entry, isNew] = keyVals.emplace(line.substr(0, cut), line.substr(cut + 1));
    if (!isNew) return CreateErrMsg(ModuleName, "ToKeyVals", "Duplicate key: " + Quote(entry->first));
  }
  return keyVals;
}

KeyVals ReadableKeyVals(char separator, const Lines& lines) {
  KeyVals keyVals;
  std::set<std::string> repeated;
  for (const std::string& line : lines) {
    if (std::ranges::count(line, separator) != 1) continue;
    const std::size_t cut = line.find(separator);
    if (!keyVals.emplace(line.substr(0, cut), line.substr(cut + 1)).second) repeated.insert(line.substr(0, cut));
  }
  for (const std::string& key : repeated) keyVals.erase(key);
  return keyVals;
}

Result<std::string> GetValue(const KeyVals& keyVals, std::string_view key) {
  const auto entry = keyVals.find(key);
  if (entry == keyVals.end()) return CreateErrMsg(ModuleName, "GetValue", "Key not found: " + Quote(key));
  return entry->second;
}

std::string JoinLines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');
  return text;
}

}  // namespace tessavel::KeyValueMd
