#pragma once

#include <cstdint>

#include "core/result.h"

// The five settings of the encryption, each after its check.

namespace tessavel {

namespace AesKeySizeMd {
inline constexpr std::string_view ModuleName = "AESKeySizeMd";
struct AesKeySize {
  std::int32_t Value;  ///< 128, 192 or 256 bits
};
RECORD(AesKeySize, Value);
Result<AesKeySize> Create(std::int32_t size);
inline std::int32_t Value(const AesKeySize& size) { return size.Value; }
}  // namespace AesKeySizeMd

namespace AesBlockSizeMd {
inline constexpr std::string_view ModuleName = "AESBlockSizeMd";
struct AesBlockSize {
  std::int32_t Value;  ///< 128, 192 or 256 bits, of which the cipher takes only the first
};
RECORD(AesBlockSize, Value);
Result<AesBlockSize> Create(std::int32_t size);
inline std::int32_t Value(const AesBlockSize& size) { return size.Value; }
}  // namespace AesBlockSizeMd

namespace IterationCountMd {
inline constexpr std::string_view ModuleName = "IterationCountMd";
struct IterationCount {
  std::int32_t Value;  ///< above 0
};
RECORD(IterationCount, Value);
Result<IterationCount> Create(std::int32_t count);
inline std::int32_t Value(const IterationCount& count) { return count.Value; }
}  // namespace IterationCountMd

namespace PasswordMd {
inline constexpr std::string_view ModuleName = "PasswordMd";
struct Password {
  std::string Value;  ///< at least 8 characters
};
RECORD(Password, Value);
Result<Password> Create(const std::string& pass);
inline std::string Value(const Password& pass) { return pass.Value; }
}  // namespace PasswordMd

namespace SaltMd {
inline constexpr std::string_view ModuleName = "SaltMd";
struct Salt {
  std::string Value;  ///< not empty
};
RECORD(Salt, Value);
Result<Salt> Create(const std::string& salt);
inline std::string Value(const Salt& salt) { return salt.Value; }
}  // namespace SaltMd

}  // namespace tessavel
