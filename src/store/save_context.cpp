#include "store/save_context.h"

namespace tessavel {

Result<SaveContext> CheckSaveContext(const SaveContextDto& dto, std::string_view moduleName, std::string_view funName) {
  TRY_LET(pathOp, PathMd::CreateWithSpaceOp(dto.PathDtoOp).WrapErr(moduleName, funName));
  return SaveContext{EncryptMd::CreateOp(dto.EncParamDtoOp), pathOp};
}

}  // namespace tessavel
