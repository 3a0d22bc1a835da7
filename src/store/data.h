#pragma once

#include "core/shared.h"
#include "store/json.h"
#include "store/save_context.h"

/// The way to the store for every element, and between the store and the save file.
namespace tessavel::DataMd {

using PathMd::Path;

inline constexpr std::string_view ModuleName = "DataMd";
inline constexpr char Separator = '^';

/// The deferred write that a presenter returns with the next model.
struct SaveAction {
  Func<Result<Unit>(const SaveContext&)> Value;
};
RECORD(SaveAction, Value);

/// The deferred change of the scene that goes with it. `Args` are what it works on.
template <class... Args>
struct ViewAction {
  Func<void(Args...)> Value;
  RECORD_TEMPLATE(ViewAction, "ViewAction", Value);
};

SaveAction GetNoSave();

template <class... Args>
ViewAction<Args...> GetNoView() {
  static const ViewAction<Args...> noView{[](Args...) {}};
  return noView;
}

bool ContainsKey(const Option<Path>& pathOp, std::string_view key);
Result<std::string> GetValue(const Option<Path>& pathOp, std::string_view key);
Result<Unit> SetValue(const Option<Path>& pathOp, std::string_view key, std::string_view value);
/// Whether there was an entry. One that is in both places loses only its in-memory copy.
Result<bool> DeleteKey(const Option<Path>& pathOp, std::string_view key);

namespace detail {
Result<Unit> _saveAsJson(const SaveContext& context, std::string_view key, const Result<std::string>& json);
Result<std::string> _loadFromJson(const SaveContext& context, std::string_view key);
}  // namespace detail

template <Record T>
Result<Unit> SaveAsJson(const SaveContext& context, std::string_view key, const T& obj) {
  return detail::_saveAsJson(context, key, JsonConvertMd::ToJson(obj));
}

template <Record T>
Result<T> LoadFromJson(const SaveContext& context, std::string_view key) {
  return detail::_loadFromJson(context, key).Bind(JsonConvertMd::FromJson<T>);
}

/// Replaces the file with the whole store, one line to an entry.
Result<Unit> WriteCacheToFile(const Path& path, bool sort);
Result<Unit> AppendCacheToFile(const Path& path, bool sort);
/// Merges all of the file into the store, or nothing. False when there is no file.
Result<bool> ReadFileToCache(const Path& path);
/// Empties the store, even when the file then cannot be emptied.
Result<Unit> DeleteAllContents(const Option<Path>& pathOp);
void DeleteCache();

// The path of a data file, or for `isCache` the lack of one that selects the in-memory store.
Result<std::string, std::string> GetDatPathDto(bool isCache, std::string_view basePath, std::string_view fileName);
Result<Option<std::string>, std::string> GetDatPathDtoOp(bool isCache, std::string_view basePath,
                                                         std::string_view fileName);

}  // namespace tessavel::DataMd
