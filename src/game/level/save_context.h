#pragma once

#include <string>

#include "store/save_context.h"

/// The save file, and the save context that the scene components pass on.
namespace tessavel::Params {

// The password and the salt are settings of the build.
inline constexpr const char* DatFile = "TessavelAppPref.dat";
inline constexpr bool IsCache = true;
inline constexpr bool IsEnc = true;
inline constexpr std::int32_t KeySz = 128;
inline constexpr std::int32_t BlockSz = 128;
inline constexpr std::int32_t IterCnt = 1;
extern const std::string Pass;
extern const std::string Salt;

/// The folder of the save file, as the running engine says.
std::string BasePath();
std::string DatPath();

Option<EncryptMd::EncParamDto> GetEncParamDtoOp(bool isEnc, std::int32_t keySz, std::int32_t blockSz,
                                                std::int32_t iterCnt, const std::string& pass, const std::string& salt);
Option<std::string> GetDataPathDtoOp(bool isCache, std::string_view datFile);
std::string GetDataPath(bool isCache, std::string_view datFile);

/// The save context that components pass to every view operation: encrypted, in memory.
SaveContextDto Context();

}  // namespace tessavel::Params
