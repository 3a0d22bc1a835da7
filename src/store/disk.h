#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// Whole files as bytes. Every failure is thrown as std::system_error.
namespace tessavel::disk {

/// The largest file that Read takes. The game's save is under 100 KB.
inline constexpr std::size_t MaxReadSize = 16 << 20;

/// Takes only a regular file, or a symbolic link to one, of at most MaxReadSize bytes, and never waits for a writer:
/// a FIFO, a device or a folder is refused at once.
std::string Read(const std::string& path);

/// Creates or replaces the file so that, whatever happens, it holds either its old bytes or the new ones. The bytes go
/// first to a new temporary file beside it, which no other process or earlier write shares. Temporaries of this file
/// that a killed write left are removed once they are more than a minute old.
void Replace(const std::string& path, std::string_view bytes);

/// Creates the file when it is missing. A failure leaves it at its old length.
void Append(const std::string& path, std::string_view bytes);

void Remove(const std::string& path);

namespace detail {

/// Where Replace writes `path` before the rename: the path, a dot, the low 48 bits of `nonce` in 12 hex digits, ".tmp".
std::string TemporaryPath(const std::string& path, std::uint64_t nonce);

/// Replace, which tries the temporary names of the nonces that `nonces` gives in turn, until one is free.
void Replace(const std::string& path, std::string_view bytes, const std::function<std::uint64_t()>& nonces);

}  // namespace detail

}  // namespace tessavel::disk
