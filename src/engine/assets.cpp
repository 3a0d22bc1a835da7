/*
 * Looks up and reads asset files, from folders on disk or from a map in memory with a fallback
 * behind it. Both sources answer a path they cannot find with nullopt and not with an exception.
 */
#include "engine/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessavel::engine {

std::optional<std::string> FolderAssets::Locate(const std::string& path) const {
  const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
  // Normalising has already folded inner steps: "a/../b" is now "b" and passes, while "../b" keeps
  // its leading ".." and is refused.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  for (const std::string& folder : folders_) {
    // With an error code to fill, the check does not throw, and a folder that cannot be examined
    // counts as not having the file.
    std::error_code ignored;
    if (const auto file = folder / relative; std::filesystem::is_regular_file(file, ignored)) return file.string();
  }
  return std::nullopt;
}

std::optional<std::string> FolderAssets::Read(const std::string& path) const {
  const auto located = Locate(path);
  if (!located) return std::nullopt;
  const std::ifstream file(*located, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool MemoryAssets::Exists(const std::string& path) const {
  return files.contains(path) || (fallback && fallback->Exists(path));
}

std::optional<std::string> MemoryAssets::Read(const std::string& path) const {
  if (const auto found = files.find(path); found != files.end()) return found->second;
  return fallback ? fallback->Read(path) : std::nullopt;
}

}  // namespace tessavel::engine
