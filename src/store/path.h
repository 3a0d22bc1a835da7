#pragma once

#include <string>

#include "core/option.h"

/// Paths whose folder exists, and that hold only ASCII letters, digits and `_:.-/`. The "WithSpace" forms allow
/// whitespace too. The "Op" forms take an empty text for no path.
namespace tessavel::PathMd {

inline constexpr std::string_view ModuleName = "PathMd";

struct Path {
  /// Throws std::invalid_argument where CreateWithSpace would fail.
  explicit Path(std::string value);
  std::string Value;
};
RECORD(Path, Value);

Result<Path> CreateWithSpace(const std::string& pathDto);
Result<Option<Path>> CreateWithSpaceOpWithPathDto(const std::string& pathDto);
Result<Option<Path>> CreateWithSpaceOp(const Option<std::string>& pathDtoOp);
Result<Path> Create(const std::string& pathDto);
Result<Option<Path>> CreateOp(const std::string& pathDto);
Result<Path> CreateFilePath(const std::string& filePathDto);

inline std::string Value(const Path& path) { return path.Value; }
inline Option<std::string> ValueOp(const Option<Path>& pathOp) { return pathOp.Map(Value); }

/// A text with an extension names a file, whose folder must exist. One without must itself name a folder.
bool ExistDir(const std::string& pathDto);
/// Whether there is a file, not a folder, at the path.
bool Exist(const Path& path);

/// Puts a "/" between the two where one is needed. A rooted `name` stands alone.
std::string Join(std::string_view folder, std::string_view name);

}  // namespace tessavel::PathMd
