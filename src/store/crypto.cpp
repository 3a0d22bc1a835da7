#include "store/crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

namespace tessavel::crypto {
namespace {

constexpr std::size_t BlockBytes = 16;

void Require(bool holds, const char* failure) {
  if (!holds) throw std::runtime_error(failure);
}

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// The library counts in ints, and an output may be longer than its input.
int Length(std::string_view bytes) {
  Require(bytes.size() < std::numeric_limits<int>::max() / 2, "The input is too long");
  return static_cast<int>(bytes.size());
}

/// Fetched once: a cipher named by the older functions is looked up again at every use.
const EVP_CIPHER* Fetched(const char* name) {
  const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
  Require(cipher, "The cipher cannot be set up");
  return cipher;
}

const EVP_CIPHER* AesCbc(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16: {
      static const EVP_CIPHER* const cipher = Fetched("AES-128-CBC");
      return cipher;
    }
    case 24: {
      static const EVP_CIPHER* const cipher = Fetched("AES-192-CBC");
      return cipher;
    }
    case 32: {
      static const EVP_CIPHER* const cipher = Fetched("AES-256-CBC");
      return cipher;
    }
  }
  throw std::runtime_error("AES has no key of this size");
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Aes(Direction direction, std::string_view key, std::string_view iv, std::string_view input) {
  Require(iv.size() == BlockBytes, "AES has a block of 128 bits");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Require(cipher && EVP_CipherInit(cipher.get(), AesCbc(key.size()), In(key), In(iv), static_cast<int>(direction)),
          "The cipher cannot be set up");
  std::string output(input.size() + BlockBytes, '\0');
  int body = 0;
  int tail = 0;
  Require(EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Length(input)) &&
              EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail),
          "The length or the padding of the cipher text is invalid");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  Require(salt.size() >= 8, "The salt has fewer than 8 bytes");
  std::string stream(length, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, Length(stream),
                                 Out(stream)),
          "The key cannot be derived");
  return stream;
}

std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  return Aes(Direction::Encrypt, key, iv, plain);
}

std::string AesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  return Aes(Direction::Decrypt, key, iv, cipher);
}

std::string Sha256(std::string_view bytes) {
  std::string digest(32, '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr), "The digest failed");
  return digest;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::string FromBase64(std::string_view text) {
  constexpr const char* failure = "The text is not Base64";
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The library reads "=" anywhere as zero bits, and drops some foreign characters at the end.
  const std::string_view padding = std::string_view(digits).substr(std::min(digits.find('='), digits.size()));
  Require(digits.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "=="), failure);
  std::string bytes(digits.size() / 4 * 3, '\0');
  Require(EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) == Length(bytes), failure);
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace tessavel::crypto
