/*
 * Makes one save out of several, and one failure out of several errors.
 */
#include "escape/inventory/steps.h"

namespace tessavel::inventory {

DataMd::SaveAction SaveInOrder(std::vector<DataMd::SaveAction> saves) {
  // The closure owns the list, since it runs after this call has ended. An empty list succeeds.
  return {[saves = std::move(saves)](const SaveContext& context) -> Result<Unit> {
    for (const DataMd::SaveAction& save : saves) TRY(save.Value(context));
    return Unit{};
  }};
}

EMsgMd::Failure JoinedFailure::Of(const std::vector<EMsg>& errors) const {
  std::string message;
  const char* separator = "";
  // The separator is empty only for the first error, so a and b give "a,b".
  for (const EMsg& error : errors) message.append(std::exchange(separator, ",")).append(Text(error));
  return {EMsg{Kind, std::string(MdlName), std::string(FunName), message}};
}

}  // namespace tessavel::inventory
