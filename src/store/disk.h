#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files as bytes. Every failure is thrown as std::system_error, whose text gives the reason before the path.
///
/// A file that Replace writes keeps two copies beside it: NAME.bak, the file as it was before the last write, and
/// NAME.damaged, the last file that its reader found damaged. At every moment, a kill included, the file or its .bak
/// is whole, and the file that is kept as damaged never becomes the .bak.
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

/// A write that took effect, but whose folder could not be flushed: a crash of the system may still undo it.
class FlushFailed : public Error {
 public:
  using Error::Error;
};

std::string BackupPath(const std::string& path);
std::string DamagedPath(const std::string& path);

/// Takes only a regular file, or a symbolic link to one, of at most MaxReadSize bytes, and never waits for a writer:
/// a FIFO, a device or a folder is refused at once.
std::string Read(const std::string& path);

/// Creates or replaces the file so that, whatever happens, it holds either its old bytes or the new ones. The bytes go
/// first to a new temporary file beside it, which no other process or earlier write shares. The regular file that is
/// replaced becomes the .bak, unless it is the one kept as damaged. Temporaries of this file that a killed write left
/// are removed once they are more than a minute old. Throws FlushFailed when only the last flush failed.
void Replace(const std::string& path, std::string_view bytes);

/// Replace for a new start: the .bak is removed first, and none is kept, so nothing leads back to what was there.
void ReplaceAfresh(const std::string& path, std::string_view bytes);

/// Keeps the file as it is now as the .damaged copy, in place of an older one. The file itself stays where it is.
void KeepDamaged(const std::string& path);

/// Puts the .bak in place of the file, once the file, if there is one, is kept as damaged. The .bak stays too.
void GoBack(const std::string& path);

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
