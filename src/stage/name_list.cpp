/*
 * Converts whole lists of names from and to plain texts, and searches them by text.
 */
#include "stage/name_list.h"

#include <algorithm>

namespace tessavel::inline StageLib::inline Components {
namespace NameMd {

Result<Array<Name>> CreateNames(const Array<std::string>& nameDtos, const JoinedFailure& failure) {
  // Each text needs an underscore to pass.
  return TryEach<Name>(nameDtos, CreateNameWithDto, failure);
}

Array<std::string> Values(const Array<Name>& names) {
  std::vector<std::string> texts;
  for (const Name& name : names) texts.push_back(name.Value);
  return texts;
}

// Compares with the stored text exactly, so nameDto need not be a valid name.
bool Contains(const Array<Name>& names, const std::string& nameDto) {
  return std::ranges::find(names, nameDto, &Name::Value) != names.end();
}

}  // namespace NameMd
}  // namespace tessavel::inline StageLib::inline Components
