#pragma once

#include "escape/inventory/steps.h"

// The names in the inventory's records, to and from their stored form. There the empty text stands for none.

namespace tessavel::inventory {

/// An item or part, of any type.
Result<Option<NameMd::Name>> CreateItemNameOp(const std::string& nameDto);
Result<Option<NameMd::Name>> CreateSlotNameOp(const std::string& nameDto);

Result<Array<NameMd::Name>> CreateNames(const Array<std::string>& nameDtos, const JoinedFailure& failure);
Array<std::string> NameTexts(const Array<NameMd::Name>& names);
bool Contains(const Array<NameMd::Name>& names, const std::string& nameDto);

/// The names of the nodes, in their order.
std::vector<std::string> NodeNames(const Nodes& nodes);

}  // namespace tessavel::inventory
