#pragma once

#include <string>
#include <string_view>

/// The cryptographic primitives, on strings of bytes. Every failure is thrown as std::runtime_error.
namespace tessavel::crypto {

/// PBKDF2 with HMAC-SHA1. Refuses a salt of fewer than 8 bytes.
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length);

// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes, the IV 16.
std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string AesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

std::string Sha256(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Skips white space.
std::string FromBase64(std::string_view text);

}  // namespace tessavel::crypto
