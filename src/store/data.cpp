#include "store/data.h"

#include "store/cache.h"
#include "store/file.h"

namespace tessavel::DataMd {
namespace {

enum class Found { InCache, InFile, NotFound };

Found _containsKey(const Option<Path>& pathOp, std::string_view key) {
  if (CacheMd::ContainsKey(key)) return Found::InCache;
  if (pathOp.IsSome() && FileMd::ContainsKey(Separator, pathOp.SomeValue(), key)) return Found::InFile;
  return Found::NotFound;
}

EMsgMd::Failure KeyNotFound(std::string_view funName, std::string_view key) {
  return CreateErrMsg(ModuleName, funName, "Key not found: " + Quote(key));
}

Result<std::string> _loadValue(const Option<Path>& pathOp, std::string_view key) {
  if (!ContainsKey(pathOp, key)) return KeyNotFound("_loadValue", key);
  return GetValue(pathOp, key);
}

Result<std::string> CacheAsText(bool sort) {
  TRY(FileMd::CheckEntries(Separator, *CacheMd::ReadAllKeyVals()));
  return sort ? CacheMd::ReadAllSortedString(Separator) : CacheMd::ReadAllString(Separator);
}

}  // namespace

SaveAction GetNoSave() {
  static const SaveAction noSave{[](const SaveContext&) { return Unit{}; }};
  return noSave;
}

bool ContainsKey(const Option<Path>& pathOp, std::string_view key) {
  return _containsKey(pathOp, key) != Found::NotFound;
}

Result<std::string> GetValue(const Option<Path>& pathOp, std::string_view key) {
  if (CacheMd::ContainsKey(key)) return CacheMd::ReadValue(key);
  if (pathOp.IsSome()) return FileMd::ReadValue(Separator, pathOp.SomeValue(), key);
  return KeyNotFound("_getValue", key);
}

Result<Unit> SetValue(const Option<Path>& pathOp, std::string_view key, std::string_view value) {
  if (pathOp.IsSome()) return FileMd::WriteKeyVal(Separator, pathOp.SomeValue(), key, value);
  return CacheMd::WriteKeyVal(key, std::string(value));
}

Result<bool> DeleteKey(const Option<Path>& pathOp, std::string_view key) {
  const Found found = _containsKey(pathOp, key);
  if (found == Found::NotFound) return false;
  TRY(found == Found::InCache ? CacheMd::DeleteKey(key) : FileMd::DeleteKey(Separator, pathOp.SomeValue(), key));
  return true;
}

Result<Unit> detail::_saveAsJson(const SaveContext& context, std::string_view key, const Result<std::string>& json) {
  TRY_LET(plain, json.WrapErr(ModuleName, "_saveAsJson"));
  if (context.EncParamOp.IsNone()) return SetValue(context.PathOp, key, plain);
  TRY_LET(cipher, EncryptMd::Encrypt(context.EncParamOp.SomeValue().Value, plain));
  return SetValue(context.PathOp, key, cipher);
}

Result<std::string> detail::_loadFromJson(const SaveContext& context, std::string_view key) {
  TRY_LET(stored, _loadValue(context.PathOp, key));
  if (context.EncParamOp.IsNone()) return stored;
  return EncryptMd::Decrypt(context.EncParamOp.SomeValue().Value, stored);
}

Result<Unit> WriteCacheToFile(const Path& path, bool sort) {
  return CacheAsText(sort).Bind(std::bind_front(FileMd::WriteAllText, path));
}

Result<Unit> AppendCacheToFile(const Path& path, bool sort) {
  return CacheAsText(sort).Bind(std::bind_front(FileMd::AppendAllText, path));
}

Result<bool> ReadFileToCache(const Path& path) {
  if (!FileMd::Exists(path)) return false;
  TRY(FileMd::ReadAllLines(path).Bind(std::bind_front(CacheMd::AppendAllLines, Separator)));
  return true;
}

Result<Unit> DeleteAllContents(const Option<Path>& pathOp) {
  DeleteCache();
  return pathOp.Map(FileMd::DeleteAllContents).ValueOr(Unit{});
}

void DeleteCache() { CacheMd::DeleteAllContents(); }

Result<std::string, std::string> GetDatPathDto(bool isCache, std::string_view basePath, std::string_view fileName) {
  return isCache ? std::string() : PathMd::Join(basePath, fileName);
}

Result<Option<std::string>, std::string> GetDatPathDtoOp(bool isCache, std::string_view basePath,
                                                         std::string_view fileName) {
  return GetDatPathDto(isCache, basePath, fileName).Map([&](const std::string& path) {
    return isCache ? Option<std::string>() : Some{path};
  });
}

}  // namespace tessavel::DataMd
