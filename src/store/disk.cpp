#include "store/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>

#include "core/emsg.h"

namespace tessavel::disk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryEnd = ".tmp";
constexpr std::string_view SetAsideMark = ".aside-";
constexpr std::size_t NonceDigits = 12;
/// A write takes milliseconds. A temporary this old was left by a process that died.
constexpr auto StaleAge = std::chrono::minutes(1);
/// Names are drawn at random, so a free one is found at the first or second try unless something is badly amiss.
constexpr int NameTries = 100;

using Nonces = std::function<std::uint64_t()>;
using Flusher = std::function<int(int)>;

[[noreturn]] void Fail(int error, const std::string& path) { throw Error(error, path); }

/// What a file system without second names says to a link.
bool RefusesLinks(int error) {
  return error == EPERM || error == EXDEV || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP ||
         error == ENOSYS;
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
int OpenDescriptor(int folder, const std::string& path, int flags, mode_t mode) {
  int descriptor;
  do descriptor = openat(folder, path.c_str(), flags | O_CLOEXEC, mode);
  while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

class File {
 public:
  struct Open {
    int descriptor;
  };

  File(std::string path, int flags, mode_t mode = 0600)
      : File(path, Open{Checked(path, [&] { return OpenDescriptor(AT_FDCWD, path, flags, mode); })}) {}
  /// Takes over a descriptor that is open on `path`.
  File(std::string path, Open open) : _path(std::move(path)), _descriptor(open.descriptor) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(_descriptor); }

  int Descriptor() const { return _descriptor; }
  const std::string& Path() const { return _path; }

  /// The length of a regular file; anything else is refused.
  std::size_t RegularSize() const {
    struct stat status {};
    Checked(_path, [&] { return fstat(_descriptor, &status); });
    if (S_ISDIR(status.st_mode)) Fail(EISDIR, _path);
    if (!S_ISREG(status.st_mode)) throw Error(EINVAL, "not a regular file", _path);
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

/// The folder of a file, open, and the file's name in it. Every step works on names in the open folder, so a name
/// beside the file (a temporary, the .bak) is as long as the path allows, however long the path of the file is.
class Place {
 public:
  explicit Place(const std::string& path)
      : _path(path),
        _name(fs::path(path).filename()),
        _folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY) {}

  int Folder() const { return _folder.Descriptor(); }
  const std::string& Name() const { return _name; }
  /// For messages: where the name lies.
  std::string PathOf(std::string_view name) const { return (fs::path(_path).parent_path() / name).native(); }

  /// The file at the name, if it is a regular one.
  std::optional<struct stat> RegularFile(const std::string& name) const {
    struct stat status {};
    if (fstatat(Folder(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return std::nullopt;
      Fail(errno, PathOf(name));
    }
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return status;
  }

  bool AreOneFile(const std::string& one, const std::string& other) const {
    const auto first = RegularFile(one);
    const auto second = RegularFile(other);
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
  }

  /// renameat2, again if a signal interrupted it. Gives -1 with errno set on failure.
  int RenameAt(const std::string& from, const std::string& to, unsigned flags) const {
    int renamed;
    do renamed = renameat2(Folder(), from.c_str(), Folder(), to.c_str(), flags);
    while (renamed != 0 && errno == EINTR);
    return renamed;
  }

  void Unlink(const std::string& name) const {
    if (unlinkat(Folder(), name.c_str(), 0) != 0 && errno != ENOENT) Fail(errno, PathOf(name));
  }

  /// A new file that no one else has open. What lies at a taken name, a planted link included, is left alone.
  std::pair<std::string, int> CreateTemporary(const Nonces& nonces) const {
    for (int tries = 1;; ++tries) {
      std::string temporary = TemporaryName(nonces);
      const int descriptor = OpenDescriptor(Folder(), temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
      if (descriptor >= 0) return {std::move(temporary), descriptor};
      if (errno != EEXIST || tries == NameTries) Fail(errno, PathOf(temporary));
    }
  }

  /// Gives the regular file at `from` the name `to` as well, in place of what was there. False where the file system
  /// makes no second names. A kill leaves at most a temporary, which a later write removes.
  bool Link(const std::string& from, const std::string& to, const Nonces& nonces) const {
    // A rename between two names of one file does nothing, and would leave the temporary.
    if (AreOneFile(from, to)) return true;
    for (int tries = 1;; ++tries) {
      const std::string temporary = TemporaryName(nonces);
      if (linkat(Folder(), from.c_str(), Folder(), temporary.c_str(), 0) == 0) {
        int renamed;
        do renamed = renameat(Folder(), temporary.c_str(), Folder(), to.c_str());
        while (renamed != 0 && errno == EINTR);
        const int error = errno;
        // Where another process gave `to` the same file meanwhile, the rename did nothing.
        unlinkat(Folder(), temporary.c_str(), 0);
        if (renamed == 0) return true;
        // Another process took the link, which has the age of the file, for a temporary that a kill left.
        if (error != ENOENT || tries == NameTries) Fail(error, PathOf(to));
        continue;
      }
      const int error = errno;
      if (RefusesLinks(error)) return false;
      // A file that another process replaces while it is linked is gone; the one in its place is linked next.
      const bool replaced = error == ENOENT && RegularFile(from);
      if ((error != EEXIST && !replaced) || tries == NameTries) Fail(error, PathOf(to));
    }
  }

  /// Gives `to` the bytes through a new, flushed temporary, in place of what was there; or, unless `replace`, only if
  /// nothing is there, and false where the name is taken. A kill leaves at most the temporary.
  bool Put(std::string_view bytes, const std::string& to, const Nonces& nonces, bool replace = true) const {
    auto [temporary, descriptor] = CreateTemporary(nonces);
    int renamed = -1;
    try {
      File file(PathOf(temporary), File::Open{descriptor});
      file.Write(bytes);
      file.Flush();
      renamed = RenameAt(temporary, to, replace ? 0 : RENAME_NOREPLACE);
      // A file system that cannot refuse to replace: the name is taken only if something is there.
      if (renamed != 0 && !replace && errno == EINVAL &&
          faccessat(Folder(), to.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        renamed = RenameAt(temporary, to, 0);
      }
    } catch (...) {
      unlinkat(Folder(), temporary.c_str(), 0);
      throw;
    }
    if (renamed == 0) return true;
    const int error = errno;
    unlinkat(Folder(), temporary.c_str(), 0);
    if (!replace && (error == EEXIST || error == EINVAL)) return false;
    Fail(error, PathOf(to));
  }

  /// A second name, else a copy.
  void LinkOrCopy(const std::string& from, const std::string& to, const Nonces& nonces) const {
    if (!Link(from, to, nonces)) Put(ReadName(from), to, nonces);
  }

  /// Gives the new name `to` a copy of the regular file at `from`; false where `to` is taken. A file that cannot be
  /// read, or is too large to be, gets a second name instead, where the file system makes them, and else is moved.
  bool KeepUnder(const std::string& from, const std::string& to, const Nonces& nonces) const {
    std::string bytes;
    try {
      bytes = ReadName(from);
    } catch (const Error&) {
      if (linkat(Folder(), from.c_str(), Folder(), to.c_str(), 0) == 0) return true;
      if (errno == EEXIST) return false;
      if (!RefusesLinks(errno)) throw;
      // Neither read nor linked: the file itself goes there, since whatever comes to its name next replaces it.
      if (RenameAt(from, to, RENAME_NOREPLACE) == 0) return true;
      if (errno == EEXIST) return false;
      throw;
    }
    return Put(bytes, to, nonces, false);
  }

  /// The bytes of the regular file at the name.
  std::string ReadName(const std::string& name) const {
    File file(PathOf(name), File::Open{Checked(PathOf(name), [&] {
                return OpenDescriptor(Folder(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
              })});
    if (file.RegularSize() > MaxReadSize) Fail(EFBIG, PathOf(name));
    return file.ReadToEnd(MaxReadSize);
  }

  /// The set-aside copies of the file named `owner`, by number, and the highest number that any name of theirs has, a
  /// copy or not.
  std::pair<std::map<unsigned long, std::string>, unsigned long> SetAsideCopies(std::string_view owner) const {
    std::map<unsigned long, std::string> copies;
    unsigned long highest = 0;
    ForEachName([&](const char* name) {
      const std::optional<unsigned long> number = SetAsideNumber(owner, name);
      if (!number) return;
      highest = std::max(highest, *number);
      if (RegularFile(name)) copies.emplace(*number, name);
    });
    return {std::move(copies), highest};
  }

  /// `flush` is fsync, or what a test puts in its place.
  void Flush(const Flusher& flush = fsync) const {
    if (flush(Folder()) != 0 && errno != EINVAL) throw FlushFailed(errno, _folder.Path());
  }

  /// Removes what killed writes of the file left. A temporary that is still being written is younger, and stays. This
  /// is tidying only: what fails here is left for a later write.
  void RemoveStaleTemporaries() const {
    const auto now = std::chrono::system_clock::now();
    ForEachName([&](const char* name) {
      if (!IsTemporary(name)) return;
      struct stat status {};
      if (fstatat(Folder(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) return;
      if (now - std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec) > StaleAge) {
        unlinkat(Folder(), name, 0);
      }
    });
  }

 private:
  std::string TemporaryName(const Nonces& nonces) const { return detail::TemporaryPath(_name, nonces()); }

  /// Calls `visit` with each name in the folder. A folder that cannot be listed has none.
  template <class Visit>
  void ForEachName(Visit visit) const {
    const int listed = dup(Folder());
    if (listed < 0) return;
    DIR* const folder = fdopendir(listed);
    if (!folder) {
      close(listed);
      return;
    }
    rewinddir(folder);
    while (const dirent* entry = readdir(folder)) visit(entry->d_name);
    closedir(folder);
  }

  /// The number of a name of the owner's set-aside copies.
  static std::optional<unsigned long> SetAsideNumber(std::string_view owner, std::string_view name) {
    if (!name.starts_with(owner) || !name.substr(owner.size()).starts_with(SetAsideMark)) return std::nullopt;
    name.remove_prefix(owner.size() + SetAsideMark.size());
    if (name.empty() || name.size() > 9 || name.front() == '0' || name.find_first_not_of("0123456789") != name.npos)
      return std::nullopt;
    return std::stoul(std::string(name));
  }

  /// One of the names that writes of the file use for a while: their own temporaries, and the one fixed temporary
  /// of earlier builds.
  bool IsTemporary(std::string_view name) const {
    if (!name.starts_with(_name) || !name.ends_with(TemporaryEnd)) return false;
    name.remove_prefix(_name.size());
    name.remove_suffix(TemporaryEnd.size());
    return name.empty() || (name.size() == NonceDigits + 1 && name.front() == '.' &&
                            name.find_first_not_of("0123456789abcdef", 1) == name.npos);
  }

  std::string _path;
  std::string _name;
  File _folder;
};

std::uint64_t RandomNonce() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

void Write(const std::string& path, std::string_view bytes, const Nonces& nonces, const Flusher& flush) {
  Place place(path);
  place.RemoveStaleTemporaries();
  place.Put(bytes, place.Name(), nonces);
  place.Flush(flush);
}

}  // namespace

Error::Error(int error, const std::string& path) : Error(error, std::strerror(error), path) {}

Error::Error(int error, std::string_view reason, const std::string& path)
    : std::system_error(error, std::generic_category()), _text(fmt::format("{}: {}", reason, Quote(path))) {}

std::string BackupPath(const std::string& path) { return path + ".bak"; }

std::string Read(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  File file(path, O_RDONLY | O_NONBLOCK);
  if (file.RegularSize() > MaxReadSize) Fail(EFBIG, path);
  return file.ReadToEnd(MaxReadSize);
}

void Replace(const std::string& path, std::string_view bytes) { Write(path, bytes, RandomNonce, fsync); }

void ReplaceAfresh(const std::string& path, std::string_view bytes) {
  {
    const Place place(path);
    place.Unlink(BackupPath(place.Name()));
    fsync(place.Folder());  // the rename's flush below says whether the folder can be flushed
  }
  Replace(path, bytes);
}

void KeepAsBackup(const std::string& path) {
  const Place place(path);
  if (!place.RegularFile(place.Name())) Fail(EINVAL, place.PathOf(place.Name()));
  place.LinkOrCopy(place.Name(), BackupPath(place.Name()), RandomNonce);
  place.Flush();
}

SetAsideCopy SetAside(const std::string& path, const std::string& owner, std::size_t most) {
  const Place place(path);
  const std::string ownerName = fs::path(owner).filename();
  SetAsideCopy kept;
  const auto file = place.RegularFile(place.Name());
  if (!file) return kept;
  auto [copies, highest] = place.SetAsideCopies(ownerName);
  // A file that cannot be read can still be told by its identity.
  std::optional<std::string> bytes;
  try {
    bytes = place.ReadName(place.Name());
  } catch (const Error&) {
  }
  for (const auto& [number, name] : copies) {
    const auto copy = place.RegularFile(name);
    bool same = copy && copy->st_dev == file->st_dev && copy->st_ino == file->st_ino;
    if (!same && bytes && copy && static_cast<std::size_t>(copy->st_size) == bytes->size()) {
      try {
        same = place.ReadName(name) == *bytes;
      } catch (const Error&) {
      }
    }
    if (same) {
      kept.path = place.PathOf(name);
      return kept;
    }
  }
  for (unsigned long number = highest + 1;; ++number) {
    const std::string name = fmt::format("{}{}{}", ownerName, SetAsideMark, number);
    if (place.KeepUnder(place.Name(), name, RandomNonce)) {
      copies.emplace(number, name);
      kept.path = place.PathOf(name);
      kept.made = true;
      break;
    }
    kept.skipped.push_back(place.PathOf(name));
    if (kept.skipped.size() == NameTries) Fail(EEXIST, place.PathOf(name));
  }
  while (copies.size() > std::max<std::size_t>(most, 1)) {
    place.Unlink(copies.begin()->second);
    kept.dropped.push_back(place.PathOf(copies.begin()->second));
    copies.erase(copies.begin());
  }
  place.Flush();
  return kept;
}

std::vector<std::string> SetAsidePaths(const std::string& owner) {
  const Place place(owner);
  std::vector<std::string> paths;
  for (const auto& [number, name] : place.SetAsideCopies(place.Name()).first) paths.push_back(place.PathOf(name));
  return paths;
}

std::string detail::TemporaryPath(const std::string& path, std::uint64_t nonce) {
  return fmt::format("{}.{:0{}x}{}", path, nonce & ((std::uint64_t{1} << 4 * NonceDigits) - 1), NonceDigits,
                     TemporaryEnd);
}

void detail::Replace(const std::string& path, std::string_view bytes, const std::function<std::uint64_t()>& nonces) {
  Write(path, bytes, nonces, fsync);
}

void detail::Replace(const std::string& path, std::string_view bytes, const std::function<int(int folder)>& flush) {
  Write(path, bytes, RandomNonce, flush);
}

void Append(const std::string& path, std::string_view bytes) {
  File file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
  const auto length = file.RegularSize();
  try {
    file.Write(bytes);
    file.Flush();
  } catch (...) {
    while (ftruncate(file.Descriptor(), static_cast<off_t>(length)) != 0 && errno == EINTR) {
    }
    throw;
  }
}

void Remove(const std::string& path) {
  Checked(path, [&] { return unlink(path.c_str()); });
}

}  // namespace tessavel::disk
