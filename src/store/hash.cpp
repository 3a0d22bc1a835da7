/*
 * Gives the SHA-256 of a text as hexadecimal, with failures returned as a Result.
 */
#include "store/hash.h"

#include <fmt/core.h>

#include "store/crypto.h"

namespace tessavel::HashMd {
namespace {

Result<std::string> _getSHA256Hash(std::string_view input) {
  return Catching(ModuleName, "_GetSHA256Hash", [&]() -> Result<std::string> {
    std::string digits;
    // Padding to two digits keeps the length fixed: a byte of 10 gives "0a", not "a".
    for (const unsigned char byte : crypto::Sha256(input)) digits += fmt::format("{:02x}", byte);
    return digits;
  });
}

}  // namespace

Result<std::string> GetSHA256Hash(std::string_view input) {
  return _getSHA256Hash(input).WrapErr(ModuleName, "GetSHA256Hash");
}

}  // namespace tessavel::HashMd
