/*
 * Turns raw numbers and texts into typed encryption settings. Each Create wraps its input
 * unchanged when it passes its one check, and otherwise returns an error under its own ModuleName.
 * The checks stand alone: no setting is compared with another.
 */
#include "store/encrypt_settings.h"

#include <fmt/core.h>

#include "core/unicode.h"

namespace tessavel {
namespace {

bool IsAesSize(std::int32_t size) { return size == 128 || size == 192 || size == 256; }

}  // namespace

Result<AesKeySizeMd::AesKeySize> AesKeySizeMd::Create(std::int32_t size) {
  if (IsAesSize(size)) return AesKeySize{size};
  return CreateErrMsg(ModuleName, "Create", fmt::format("Invalid key size: {0} = 128, 192, 256", size));
}

Result<AesBlockSizeMd::AesBlockSize> AesBlockSizeMd::Create(std::int32_t size) {
  if (IsAesSize(size)) return AesBlockSize{size};
  return CreateErrMsg(ModuleName, "Create", fmt::format("Invalid block size: {0} = 128, 192, 256", size));
}

Result<IterationCountMd::IterationCount> IterationCountMd::Create(std::int32_t count) {
  if (count > 0) return IterationCount{count};
  // The refused count fills the right side, so a count of 0 gives "0 < 0", the condition that did
  // not hold.
  return CreateErrMsg(ModuleName, "Create", fmt::format("Invalid iteration count: 0 < {0}", count));
}

Result<PasswordMd::Password> PasswordMd::Create(const std::string& pass) {
  if (unicode::Length(pass) >= 8) return Password{pass};
  return CreateErrMsg(ModuleName, "Create", "Invalid pass: 8 <= .Length");
}

Result<SaltMd::Salt> SaltMd::Create(const std::string& salt) {
  if (!salt.empty()) return Salt{salt};
  return CreateErrMsg(ModuleName, "Create", "Invalid salt: 0 < .Length");
}

}  // namespace tessavel
