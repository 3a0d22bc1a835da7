#pragma once

#include <filesystem>
#include <string>

namespace tessavel::platform {

/// Where this user's data for `application` belongs: below XDG_DATA_HOME, or else below ~/.local/share.
std::filesystem::path UserDataPath(const std::string& application);

/// The folder that holds the save file and the preferences.
class DataFolder {
 public:
  /// Creates the folder if need be. Throws std::runtime_error, one line long, if it cannot.
  explicit DataFolder(const std::filesystem::path& path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  /// Names the folder, for as long as this object lives, in nothing but ASCII letters, digits, blanks and "_:.-/",
  /// whatever its real path holds.
  const std::string& PlainPath() const { return plainPath_; }

 private:
  int descriptor_ = -1;
  std::string plainPath_;
};

}  // namespace tessavel::platform
