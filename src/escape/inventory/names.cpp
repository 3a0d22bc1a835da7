/*
 * Turns the inventory's texts into optional names and lists node names.
 */
#include "escape/inventory/names.h"

#include "escape/inventory/button_item.h"

namespace tessavel::inventory {

using NameMd::Name;

Result<Option<Name>> CreateItemNameOp(const std::string& nameDto) {
  return CreateUnlessEmpty(nameDto, NameMd::CreateNameWithDto);
}

// A text that is not empty must be a name of the slot type, not just any valid name as in
// CreateItemNameOp.
Result<Option<Name>> CreateSlotNameOp(const std::string& nameDto) {
  return CreateUnlessEmpty(
      nameDto, [](const std::string& name) { return NameMd::Create(ButtonItemMd::DefaultButtonItem, name); });
}

std::vector<std::string> NodeNames(const Nodes& nodes) {
  std::vector<std::string> names;
  for (const Node* node : nodes) names.push_back(node->Name());
  return names;
}

}  // namespace tessavel::inventory
