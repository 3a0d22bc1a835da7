#include "store/cache.h"

namespace tessavel::CacheMd {
namespace {

std::shared_ptr<KeyVals>& cache() {
  static auto store = std::make_shared<KeyVals>();
  return store;
}

}  // namespace

bool ContainsKey(std::string_view key) { return cache()->contains(key); }

Result<std::string> ReadValue(std::string_view key) { return KeyValueMd::GetValue(*cache(), key); }

Result<Unit> WriteKeyVal(std::string_view key, std::string value) {
  cache()->insert_or_assign(std::string(key), std::move(value));
  return Unit{};
}

Result<Unit> DeleteKey(std::string_view key) {
  const std::string name(key);
  if (cache()->erase(name) == 0) return CreateWarnMsg(ModuleName, "DeleteKey", "Key not found: " + Quote(name));
  return Unit{};
}

void DeleteAllContents() { WriteAllKeyVals(std::make_shared<KeyVals>()); }

std::shared_ptr<KeyVals> ReadAllKeyVals() { return cache(); }

void WriteAllKeyVals(std::shared_ptr<KeyVals> keyVals) { cache() = std::move(keyVals); }

void AppendAllKeyVals(const KeyVals& keyVals) {
  for (const auto& [key, value] : keyVals) cache()->insert_or_assign(key, value);
}

Result<Unit> WriteAllLines(char separator, const Lines& lines) {
  return KeyValueMd::ToKeyVals(separator, lines).Map([](const KeyVals& keyVals) {
    WriteAllKeyVals(std::make_shared<KeyVals>(keyVals));
  });
}

Result<Unit> AppendAllLines(char separator, const Lines& lines) {
  return KeyValueMd::ToKeyVals(separator, lines).Map(AppendAllKeyVals);
}

Result<Lines> ReadAllLines(char separator) { return KeyValueMd::ToLines(separator, *cache()); }

Result<std::string> ReadAllString(char separator) { return KeyValueMd::ToString(separator, *cache()); }

Result<Lines> ReadAllSortedLines(char separator) { return KeyValueMd::ToSortedLines(separator, *cache()); }

Result<std::string> ReadAllSortedString(char separator) { return KeyValueMd::ToSortedString(separator, *cache()); }

}  // namespace tessavel::CacheMd
