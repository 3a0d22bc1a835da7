#include "store/path.h"

#include <filesystem>

#include "core/unicode.h"
#include "core/validate.h"

namespace tessavel::PathMd {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view WithSpaceExpression = R"(^[a-zA-Z0-9_:.\-/\s]+$)";

const unicode::Pattern& WithSpace() {
  static const unicode::Pattern pattern(WithSpaceExpression);
  return pattern;
}

const unicode::Pattern& Strict() {
  static const unicode::Pattern pattern(R"(^[a-zA-Z0-9_:.\-/]+$)");
  return pattern;
}

bool HasExtension(const fs::path& path) {
  const std::string name = path.filename();
  return name.find('.') != name.npos && !name.ends_with('.');
}

Result<Path> _createByPredicate(const unicode::Pattern& pattern, const std::string& pathDto) {
  if (!pattern.IsFoundIn(pathDto))
    return CreateErrMsg(ModuleName, "_createByPredicate", "Invalid path: " + Quote(pathDto));
  return Path(pathDto);
}

}  // namespace

Path::Path(std::string value) : Value(std::move(value)) {
  if (!ExistDir(Value)) throw std::invalid_argument("Path not found");
  if (!WithSpace().IsFoundIn(Value)) {
    throw std::invalid_argument("value must match " + std::string(WithSpaceExpression));
  }
}

Result<Path> CreateWithSpace(const std::string& pathDto) {
  if (!ExistDir(pathDto)) return CreateErrMsg(ModuleName, "CreateWithSpace", "Path not found: " + Quote(pathDto));
  return _createByPredicate(WithSpace(), pathDto);
}

Result<Option<Path>> CreateWithSpaceOpWithPathDto(const std::string& pathDto) {
  return CreateUnlessEmpty(pathDto, CreateWithSpace);
}

Result<Option<Path>> CreateWithSpaceOp(const Option<std::string>& pathDtoOp) {
  return CreateWithSpaceOpWithPathDto(pathDtoOp.ValueOr(""));
}

Result<Path> Create(const std::string& pathDto) {
  if (!ExistDir(pathDto)) return CreateErrMsg(ModuleName, "Create", "Path(" + Quote(pathDto) + ") not found");
  return _createByPredicate(Strict(), pathDto);
}

Result<Option<Path>> CreateOp(const std::string& pathDto) { return CreateUnlessEmpty(pathDto, Create); }

Result<Path> CreateFilePath(const std::string& filePathDto) {
  return Catching(ModuleName, "CreateFilePath", [&]() -> Result<Path> {
    const fs::path path(filePathDto);
    const std::string folder = path.parent_path();
    if (!ExistDir(folder)) return CreateErrMsg(ModuleName, "CreateFilePath", "Directory not found: " + Quote(folder));
    return Create(Join(folder, path.filename().native()));
  });
}

bool ExistDir(const std::string& pathDto) {
  const fs::path path(pathDto);
  std::error_code ignored;
  return fs::is_directory(HasExtension(path) ? path.parent_path() : path, ignored);
}

bool Exist(const Path& path) {
  std::error_code ignored;
  const fs::file_status status = fs::status(path.Value, ignored);
  return fs::exists(status) && !fs::is_directory(status);
}

std::string Join(std::string_view folder, std::string_view name) { return fs::path(folder) / name; }

}  // namespace tessavel::PathMd
