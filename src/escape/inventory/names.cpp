#include "escape/inventory/names.h"

#include <algorithm>

#include "escape/inventory/button_item.h"

namespace tessavel::inventory {

using NameMd::Name;

Result<Option<Name>> CreateItemNameOp(const std::string& nameDto) {
  if (nameDto.empty()) return Option<Name>();
  return ResultMd::MapToSome(NameMd::CreateNameWithDto(nameDto));
}

Result<Option<Name>> CreateSlotNameOp(const std::string& nameDto) {
  if (nameDto.empty()) return Option<Name>();
  return ResultMd::MapToSome(NameMd::Create(ButtonItemMd::DefaultButtonItem, nameDto));
}

Result<Array<Name>> CreateNames(const Array<std::string>& nameDtos, const JoinedFailure& failure) {
  return TryEach<Name>(nameDtos, NameMd::CreateNameWithDto, failure);
}

Array<std::string> NameTexts(const Array<Name>& names) {
  std::vector<std::string> texts;
  for (const Name& name : names) texts.push_back(name.Value);
  return texts;
}

bool Contains(const Array<Name>& names, const std::string& nameDto) {
  return std::ranges::find(names, nameDto, &Name::Value) != names.end();
}

std::vector<std::string> NodeNames(const Nodes& nodes) {
  std::vector<std::string> names;
  for (const Node* node : nodes) names.push_back(node->Name());
  return names;
}

}  // namespace tessavel::inventory
