#pragma once

#include "stage/engine_types.h"
#include "stage/name_list.h"

namespace tessavel::inventory {

// In the inventory's stored records the empty text stands for none.
/// An item or part, of any type.
Result<Option<NameMd::Name>> CreateItemNameOp(const std::string& nameDto);
Result<Option<NameMd::Name>> CreateSlotNameOp(const std::string& nameDto);

/// The names of the nodes, in their order.
std::vector<std::string> NodeNames(const Nodes& nodes);

}  // namespace tessavel::inventory
