/*
 * Builds the save context from the build's settings, the fixed parameters and the engine's data
 * folder. Context joins the two optional halves, encryption and path, anew on each call.
 */
#include "game/level/save_context.h"

#include "engine/engine.h"
#include "game/level/settings.h"
#include "stage/log.h"
#include "store/data.h"

namespace tessavel::Params {
namespace {

/// A failure is an error line, and gives the empty value.
template <class T>
T OrLogged(const Result<T, std::string>& result) {
  if (result.IsError()) Dg::LogError(result.ErrorValue());
  // After an error the caller gets None for an option and an empty string for a path, and cannot
  // tell the failure from the value.
  return result.ValueOr({});
}

}  // namespace

// Built during static initialisation, whose order across source files is not fixed, so another
// file's static initialiser must not call Context.
const std::string Pass = settings::SavePassword;
const std::string Salt = settings::SaveSalt;

std::string BasePath() { return engine::Current().GetDevice().DataFolder(); }

std::string DatPath() { return PathMd::Join(BasePath(), DatFile); }

Option<EncryptMd::EncParamDto> GetEncParamDtoOp(bool isEnc, std::int32_t keySz, std::int32_t blockSz,
                                                std::int32_t iterCnt, const std::string& pass,
                                                const std::string& salt) {
  // None stands for no encryption, and the other arguments are then ignored.
  if (!isEnc) return None{};
  return Some{EncryptMd::EncParamDto{keySz, blockSz, iterCnt, pass, salt}};
}

Option<std::string> GetDataPathDtoOp(bool isCache, std::string_view datFile) {
  return OrLogged(DataMd::GetDatPathDtoOp(isCache, BasePath(), datFile));
}

std::string GetDataPath(bool isCache, std::string_view datFile) {
  return OrLogged(DataMd::GetDatPathDto(isCache, BasePath(), datFile));
}

SaveContextDto Context() {
  return {GetEncParamDtoOp(IsEnc, KeySz, BlockSz, IterCnt, Pass, Salt), GetDataPathDtoOp(IsCache, DatFile)};
}

}  // namespace tessavel::Params
