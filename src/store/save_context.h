#pragma once

#include "store/encrypt.h"
#include "store/path.h"

namespace tessavel {

/// How and where elements are stored, as every view operation takes it.
struct SaveContextDto {
  Option<EncryptMd::EncParamDto> EncParamDtoOp;  ///< none: plain JSON
  Option<std::string> PathDtoOp;                 ///< none or empty: the in-memory store
};

/// The same after its check, as presenters and the store take it. With a path, a save goes to that file, and a load
/// looks in the in-memory store first and then in the file.
struct SaveContext {
  Option<EncryptMd::EncParam> EncParamOp;
  Option<PathMd::Path> PathOp;
};

/// The first step of a view operation. A bad path is an ErrMsg of that operation.
Result<SaveContext> CheckSaveContext(const SaveContextDto& dto, std::string_view moduleName, std::string_view funName);

}  // namespace tessavel
