#pragma once

#include <cstdint>

#include "core/option.h"

/// Stored values: Base64 of AES-CBC, with IV and key taken in that order from one PBKDF2 stream.
namespace tessavel::EncryptMd {

inline constexpr std::string_view ModuleName = "EncryptMd";

struct EncParamDto {
  std::int32_t KeySize;
  std::int32_t BlockSize;
  std::int32_t IterationCount;
  std::string Pass;
  std::string Salt;
};
RECORD(EncParamDto, KeySize, BlockSize, IterationCount, Pass, Salt);

struct EncParam {
  EncParamDto Value;
};
RECORD(EncParam, Value);

/// Checks nothing: Encrypt and Decrypt check the settings at every call.
Option<EncParam> CreateOp(const Option<EncParamDto>& encParamDtoOp);
inline EncParamDto Value(const EncParam& encParam) { return encParam.Value; }
inline Option<EncParamDto> ValueOp(const Option<EncParam>& encParamOp) { return encParamOp.Map(Value); }

Result<std::string> Encrypt(const EncParamDto& encParamDto, const std::string& plainText);
Result<std::string> Decrypt(const EncParamDto& encParamDto, const std::string& encryptText);

}  // namespace tessavel::EncryptMd
