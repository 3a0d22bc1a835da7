#include "stage/element.h"

#include "stage/log.h"

namespace tessavel::inline StageLib::inline Components {

DataMd::SaveAction SaveInOrder(std::vector<DataMd::SaveAction> saves) {
  return {[saves = std::move(saves)](const SaveContext& context) -> Result<Unit> {
    for (const DataMd::SaveAction& save : saves) TRY(save.Value(context));
    return Unit{};
  }};
}

void LogStartingOver(const std::string& name, const EMsg& why) {
  Dg::LogError(
      CreateErrMsg(ElementModuleName, "Start", name + " cannot be read, and starts over: " + EMsgMd::Value(why))
          .ErrorValue);
}

}  // namespace tessavel::inline StageLib::inline Components
