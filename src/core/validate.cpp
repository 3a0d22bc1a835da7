/*
 * Joins several errors into one failure; the separator is left out before the first, so "a" and
 * "b" give "a,b".
 */
#include "core/validate.h"

namespace tessavel {

EMsgMd::Failure JoinedFailure::Of(const std::vector<EMsg>& errors) const {
  std::string message;
  std::string_view before;
  for (const EMsg& error : errors) message.append(std::exchange(before, Separator)).append(Text(error));
  return {EMsg{Kind, std::string(MdlName), std::string(FunName), message}};
}

}  // namespace tessavel
