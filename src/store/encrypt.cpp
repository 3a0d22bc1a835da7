#include "store/encrypt.h"

#include <optional>

#include "core/unicode.h"
#include "store/crypto.h"
#include "store/encrypt_settings.h"
#include "store/texts.h"

namespace tessavel::EncryptMd {
namespace {

using NeStrMd::NeStr;

/// The settings, checked. No text form: it would print the password.
struct EncArgs {
  AesKeySizeMd::AesKeySize KeySize;
  AesBlockSizeMd::AesBlockSize BlockSize;
  IterationCountMd::IterationCount IterationCount;
  PasswordMd::Password Pass;
  SaltMd::Salt Salt;

  bool operator==(const EncArgs&) const = default;
};

struct Secret {
  std::string Iv;
  std::string Key;
};

Result<EncArgs> Check(const EncParamDto& dto) {
  TRY_LET(keySize, AesKeySizeMd::Create(dto.KeySize));
  TRY_LET(blockSize, AesBlockSizeMd::Create(dto.BlockSize));
  TRY_LET(iterationCount, IterationCountMd::Create(dto.IterationCount));
  TRY_LET(pass, PasswordMd::Create(dto.Pass));
  TRY_LET(salt, SaltMd::Create(dto.Salt));
  return EncArgs{keySize, blockSize, iterationCount, pass, salt};
}

Result<Secret> _deriveSecret(const EncArgs& args) {
  return Catching(ModuleName, "_generateKeyFromPassword", [&]() -> Result<Secret> {
    const std::size_t ivBytes = args.BlockSize.Value / 8;
    const std::string stream =
        crypto::Pbkdf2(args.Pass.Value, args.Salt.Value, args.IterationCount.Value, ivBytes + args.KeySize.Value / 8);
    return Secret{stream.substr(0, ivBytes), stream.substr(ivBytes)};
  });
}

/// The derivation costs more than the rest of a load or a save, and one tap loads and saves dozens of records with the
/// same settings. So the last secret is kept with the exact settings that it came from; any other settings derive
/// afresh, and a failure is never kept.
Result<Secret> _generateKeyFromPassword(const EncArgs& args) {
  static std::optional<std::pair<EncArgs, Secret>> last;
  if (last && last->first == args) return last->second;
  TRY_LET(secret, _deriveSecret(args));
  last.emplace(args, secret);
  return secret;
}

std::string _encrypt(const Secret& secret, const NeStr& plainText) {
  return crypto::ToBase64(crypto::AesEncrypt(secret.Key, secret.Iv, plainText.Value));
}

std::string _decrypt(const Secret& secret, const NeStr& encryptText) {
  return unicode::Decode(crypto::AesDecrypt(secret.Key, secret.Iv, crypto::FromBase64(encryptText.Value)));
}

Result<std::string> Convert(std::string_view funName, std::string_view stepName,
                            std::string (*step)(const Secret&, const NeStr&), const EncParamDto& dto,
                            const std::string& text) {
  TRY_LET(args, Check(dto).WrapErr(ModuleName, funName));
  TRY_LET(input, NeStrMd::Create(text).WrapErr(ModuleName, funName));
  TRY_LET(secret, _generateKeyFromPassword(args));
  return Catching(ModuleName, stepName, [&]() -> Result<std::string> {
    std::string output = step(secret, input);
    if (output.empty()) return CreateErrMsg(ModuleName, stepName, " must not be null or empty");
    return output;
  });
}

}  // namespace

Option<EncParam> CreateOp(const Option<EncParamDto>& encParamDtoOp) {
  return encParamDtoOp.Map([](const EncParamDto& dto) { return EncParam{dto}; });
}

Result<std::string> Encrypt(const EncParamDto& encParamDto, const std::string& plainText) {
  return Convert("Encrypt", "_encrypt", _encrypt, encParamDto, plainText);
}

Result<std::string> Decrypt(const EncParamDto& encParamDto, const std::string& encryptText) {
  return Convert("Decrypt", "_decrypt", _decrypt, encParamDto, encryptText);
}

}  // namespace tessavel::EncryptMd
