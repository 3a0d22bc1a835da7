#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Whole files as bytes. Every failure is thrown as std::system_error, whose text gives the reason before the path.
///
/// These are the mechanisms only; which copy of a file is kept, set aside or removed is its owner's decision.
namespace tessavel::disk {

/// The largest file that Read takes. The game's save is under 100 KB.
inline constexpr std::size_t MaxReadSize = 16 << 20;

/// A failure of the system on a path. Its text is the reason and then the path, so a cut-off text keeps the reason.
class Error : public std::system_error {
 public:
  Error(int error, const std::string& path);
  Error(int error, std::string_view reason, const std::string& path);
  const char* what() const noexcept override { return _text.c_str(); }

 private:
  std::string _text;
};

/// A change that took effect, but whose folder could not be flushed: a crash of the system may still undo it.
class FlushFailed : public Error {
 public:
  using Error::Error;
};

/// Where the file as it was before its last write is kept.
std::string BackupPath(const std::string& path);

/// Takes only a regular file, or a symbolic link to one, of at most MaxReadSize bytes, and never waits for a writer:
/// a FIFO, a device or a folder is refused at once.
std::string Read(const std::string& path);

/// Creates or replaces the file so that, whatever happens, it holds either its old bytes or the new ones. The bytes go
/// first to a new temporary file beside it, which no other process or earlier write shares. Temporaries of this file
/// that a killed write left are removed once they are more than a minute old. Throws FlushFailed when only the last
/// flush failed.
void Replace(const std::string& path, std::string_view bytes);

/// Replace for a new start: the backup is removed first, so that nothing leads back to what was there.
void ReplaceAfresh(const std::string& path, std::string_view bytes);

/// Gives the backup the bytes of the regular file at `path`, in place of what the backup held: a second name of the
/// file where the file system allows one, else a copy. A kill leaves the old backup or the new one.
void KeepAsBackup(const std::string& path);

/// What SetAside did.
struct SetAsideCopy {
  /// The copy that holds the file's bytes now; empty where the file is no regular file, and so nothing was kept.
  std::string path;
  /// Whether it was made now. If not, an earlier copy already held the same bytes.
  bool made = false;
  /// Names that were taken, by something that is no copy of ours, and so were passed over.
  std::vector<std::string> skipped;
  /// The oldest copies, removed so that no more than the most that were asked for are kept.
  std::vector<std::string> dropped;
};

/// Keeps a copy of the regular file at `path` as it is now under a name of its own in its folder, so that no later
/// change of the file in place reaches it (a file that cannot be read whole gets a second name, and where the file
/// system makes none, is moved there itself): the name of `owner`,
/// ".aside-" and a number above those of the owner's copies there. A copy that holds the same bytes is not made again.
/// Of the owner's copies, the `most` newest are kept. Unless it was moved, the file itself stays where it is.
SetAsideCopy SetAside(const std::string& path, const std::string& owner, std::size_t most);

/// The copies that SetAside keeps for the owner, oldest first.
std::vector<std::string> SetAsidePaths(const std::string& owner);

/// Creates the file, for the user alone, when it is missing. A failure leaves it at its old length.
void Append(const std::string& path, std::string_view bytes);

void Remove(const std::string& path);

namespace detail {

/// Where Replace writes `path` before the rename: the path, a dot, the low 48 bits of `nonce` in 12 hex digits, ".tmp".
std::string TemporaryPath(const std::string& path, std::uint64_t nonce);

/// Replace, which tries the temporary names of the nonces that `nonces` gives in turn, until one is free.
void Replace(const std::string& path, std::string_view bytes, const std::function<std::uint64_t()>& nonces);

/// Replace, whose flush of the folder after the rename calls `flush` in place of fsync.
void Replace(const std::string& path, std::string_view bytes, const std::function<int(int folder)>& flush);

}  // namespace detail

}  // namespace tessavel::disk
