#include "store/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "core/emsg.h"

namespace tessavel::disk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryEnd = ".tmp";
constexpr std::size_t NonceDigits = 12;
/// A write takes milliseconds. A temporary this old was left by a process that died.
constexpr auto StaleAge = std::chrono::minutes(1);
/// Names are drawn at random, so a free one is found at the first or second try unless something is badly amiss.
constexpr int NameTries = 100;

[[noreturn]] void Fail(int error, const std::string& path) {
  throw std::system_error(error, std::generic_category(), Quote(path));
}

/// Makes a system call, again if a signal interrupted it, and throws if it fails.
template <class Call>
auto Checked(const std::string& path, Call call) {
  for (;;) {
    if (const auto outcome = call(); outcome >= 0) return outcome;
    if (errno != EINTR) Fail(errno, path);
  }
}

/// Opens, again if a signal interrupted it. Gives -1 with errno set on failure.
int OpenDescriptor(const std::string& path, int flags, mode_t mode) {
  int descriptor;
  do descriptor = open(path.c_str(), flags | O_CLOEXEC, mode);
  while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

class File {
 public:
  struct Open {
    int descriptor;
  };

  File(std::string path, int flags)
      : File(path, Open{Checked(path, [&] { return OpenDescriptor(path, flags, 0666); })}) {}
  /// Takes over a descriptor that is open on `path`.
  File(std::string path, Open open) : _path(std::move(path)), _descriptor(open.descriptor) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(_descriptor); }

  /// The length of a regular file; anything else is refused.
  std::size_t RegularSize() const {
    struct stat status {};
    Checked(_path, [&] { return fstat(_descriptor, &status); });
    if (S_ISDIR(status.st_mode)) Fail(EISDIR, _path);
    if (!S_ISREG(status.st_mode)) {
      throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                              Quote(_path) + " is not a regular file");
    }
    return static_cast<std::size_t>(status.st_size);
  }

  /// Refuses a file that holds more than `limit` bytes, and reads no more than one byte beyond the limit to know it.
  std::string ReadToEnd(std::size_t limit) {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const auto count = Checked(_path, [&] {
             return read(_descriptor, block.data(), std::min(block.size(), limit + 1 - bytes.size()));
           })) {
      bytes.append(block.data(), count);
      if (bytes.size() > limit) Fail(EFBIG, _path);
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

std::uint64_t RandomNonce() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

bool IsTemporaryOf(std::string_view target, std::string_view name) {
  if (!name.starts_with(target) || !name.ends_with(TemporaryEnd)) return false;
  name.remove_prefix(target.size());
  name.remove_suffix(TemporaryEnd.size());
  return name.size() == NonceDigits + 1 && name.front() == '.' &&
         name.find_first_not_of("0123456789abcdef", 1) == name.npos;
}

/// Removes what killed writes of `target` left. A temporary that is still being written is younger, and stays. This is
/// tidying only: what fails here is left for a later write.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& target) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!IsTemporaryOf(target, entry->path().filename().native())) continue;
    struct stat status {};
    if (lstat(entry->path().c_str(), &status) != 0) continue;
    const auto modified = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
    std::error_code ignored;
    if (std::chrono::system_clock::now() - modified > StaleAge) fs::remove(entry->path(), ignored);
  }
}

/// A new file that no one else has open. What lies at a taken name, a planted link included, is left alone.
std::pair<std::string, int> CreateTemporary(const std::string& path, const std::function<std::uint64_t()>& nonces) {
  for (int tries = 1;; ++tries) {
    std::string temporary = detail::TemporaryPath(path, nonces());
    const int descriptor = OpenDescriptor(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (descriptor >= 0) return {std::move(temporary), descriptor};
    if (errno != EEXIST || tries == NameTries) Fail(errno, temporary);
  }
}

}  // namespace

std::string Read(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  File file(path, O_RDONLY | O_NONBLOCK);
  if (file.RegularSize() > MaxReadSize) Fail(EFBIG, path);
  return file.ReadToEnd(MaxReadSize);
}

void Replace(const std::string& path, std::string_view bytes) { detail::Replace(path, bytes, RandomNonce); }

std::string detail::TemporaryPath(const std::string& path, std::uint64_t nonce) {
  return fmt::format("{}.{:0{}x}{}", path, nonce & ((std::uint64_t{1} << 4 * NonceDigits) - 1), NonceDigits,
                     TemporaryEnd);
}

void detail::Replace(const std::string& path, std::string_view bytes, const std::function<std::uint64_t()>& nonces) {
  const fs::path target = fs::absolute(path);
  RemoveStaleTemporaries(target.parent_path(), target.filename());
  auto [temporary, descriptor] = CreateTemporary(path, nonces);
  try {
    File file(temporary, File::Open{descriptor});
    file.Write(bytes);
    file.Flush();
    Checked(path, [&] { return rename(temporary.c_str(), path.c_str()); });
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  File(target.parent_path(), O_RDONLY | O_DIRECTORY).Flush();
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
