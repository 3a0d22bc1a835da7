#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "core/emsg.h"

namespace tessavel::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PlainCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _:.-/";

/// The path in an environment variable; empty unless it is absolute.
fs::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? value : "";
}

fs::path Home() {
  if (fs::path home = PathIn("HOME"); !home.empty()) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw std::runtime_error("No data folder: set HOME or XDG_DATA_HOME");
}

/// Makes the folder, for this user's eyes only, and whatever folders above it are missing, as usual.
std::error_code CreateFolder(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return {};
  error.clear();  // a missing folder is no error here
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return error;
  if (mkdir(path.c_str(), 0700) == 0) return {};
  if (errno != EEXIST) return {errno, std::generic_category()};
  // Another process may have made it meanwhile; or a file stands there.
  if (fs::is_directory(path, error) || error) return error;
  return std::make_error_code(std::errc::not_a_directory);
}

}  // namespace

fs::path UserDataPath(const std::string& application) {
  const fs::path base = PathIn("XDG_DATA_HOME");
  return (base.empty() ? Home() / ".local/share" : base) / application;
}

DataFolder::DataFolder(const fs::path& path) : plainPath_(fs::absolute(path)) {
  std::error_code error = CreateFolder(path);
  if (!error && plainPath_.find_first_not_of(PlainCharacters) != std::string::npos) {
    // The kernel gives every open folder a second name, which is plain and leaves nothing behind on the disk.
    descriptor_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) error.assign(errno, std::generic_category());
    plainPath_ = fmt::format("/proc/self/fd/{}", descriptor_);
  }
  if (error)
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", Quote(path.string()), error.message()));
}

DataFolder::~DataFolder() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace tessavel::platform
