#include "store/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tessavel::disk {
namespace {

/// Makes a system call, again if a signal interrupted it, and throws if it fails.
template <class Call>
auto Checked(const std::string& path, Call call) {
  for (;;) {
    if (const auto outcome = call(); outcome >= 0) return outcome;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path);
  }
}

class File {
 public:
  File(std::string path, int flags)
      : _path(std::move(path)),
        _descriptor(Checked(_path, [&] { return open(_path.c_str(), flags | O_CLOEXEC, 0666); })) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(_descriptor); }

  std::string ReadToEnd() {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const auto count = Checked(_path, [&] { return read(_descriptor, block.data(), block.size()); })) {
      bytes.append(block.data(), count);
    }
    return bytes;
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      bytes.remove_prefix(Checked(_path, [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
    }
  }

  /// Returns once the disk has everything. Some file systems cannot flush a folder, and say EINVAL.
  void Flush() {
    Checked(_path, [&] { return fsync(_descriptor) == 0 || errno == EINVAL ? 0 : -1; });
  }

 private:
  std::string _path;
  int _descriptor;
};

}  // namespace

std::string Read(const std::string& path) { return File(path, O_RDONLY).ReadToEnd(); }

void Replace(const std::string& path, std::string_view bytes) {
  // One fixed name, so that the next write takes over what a killed process left behind.
  const std::string temporary = path + ".tmp";
  try {
    File file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.Write(bytes);
    file.Flush();
    Checked(path, [&] { return rename(temporary.c_str(), path.c_str()); });
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  File(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

void Append(const std::string& path, std::string_view bytes) {
  File file(path, O_WRONLY | O_CREAT | O_APPEND);
  const auto length = std::filesystem::file_size(path);
  try {
    file.Write(bytes);
    file.Flush();
  } catch (...) {
    std::error_code ignored;
    std::filesystem::resize_file(path, length, ignored);
    throw;
  }
}

void Remove(const std::string& path) {
  Checked(path, [&] { return unlink(path.c_str()); });
}

}  // namespace tessavel::disk
