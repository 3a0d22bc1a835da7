/*
 * Decides whether a text can name a scene object and wraps it in a Name if so. The checks against
 * given types go through Fits, while CreateNameWithDto asks only for an underscore. An accepted
 * text is kept as it is, except that CreateSpriteName may add its prefix first.
 */
#include "stage/name.h"

#include <fmt/format.h>

#include "store/texts.h"

namespace tessavel::inline StageLib::inline Components {

namespace NameMd {
namespace {

constexpr std::string_view SpritePrefix = "Sprite_";

bool Fits(std::string_view typeName, std::string_view nameDto) {
  // The order matters: substr throws when its start lies past the end, and starts_with rules that
  // out. For the type "Item", "Item_3" and "Item_" fit, but "Items_3" does not.
  return nameDto.starts_with(typeName) && nameDto.substr(typeName.size()).starts_with('_');
}

Name ToName(const std::string& nameDto) { return {nameDto}; }

}  // namespace

std::string _removeTypOrDto(std::string_view name) {
  return StringMd::Replace(StringMd::Replace(name, "Typ", ""), "Dto", "");
}

Result<std::string> CheckName(std::string_view typeName, const std::string& nameDto) {
  if (Fits(typeName, nameDto)) return nameDto;
  return CreateErrMsg(ModuleName, "CheckName", fmt::format("{} does not match {}_*", Quote(nameDto), typeName));
}

Result<std::string> CheckNames(const TypeNames& typeNames, const std::string& nameDto) {
  // An empty list of types matches nothing and so gives the error.
  for (const std::string& typeName : typeNames) {
    if (Fits(typeName, nameDto)) return nameDto;
  }
  return CreateErrMsg(ModuleName, "CheckNames",
                      fmt::format("{0} does not match any of {1}", Quote(nameDto), fmt::join(typeNames, ", ")));
}

Result<Name> CreateName(std::string_view typeName, const std::string& nameDto) {
  return CheckName(typeName, nameDto).Map(ToName);
}

Result<Name> CreateName(const TypeNames& typeNames, const std::string& nameDto) {
  return CheckNames(typeNames, nameDto).Map(ToName);
}

Option<std::string> GetTypeName(std::string_view nameDto) {
  const std::size_t end = nameDto.find('_');
  // A leading underscore still counts: "_01" gives Some with an empty type.
  if (end == nameDto.npos) return None{};
  return Some{std::string(nameDto.substr(0, end))};
}

Result<Name> CreateNameWithDto(const std::string& nameDto) {
  if (GetTypeName(nameDto).IsSome()) return ToName(nameDto);
  return CreateErrMsg(ModuleName, "CreateNameWithDto", Quote(nameDto) + " does not contain a type name");
}

Result<Name> CreateSpriteName(const std::string& nameDto) {
  // The prefix holds an underscore, so the check behind this call finds a type whatever the
  // argument is: "01" becomes "Sprite_01".
  return CreateNameWithDto(nameDto.starts_with(SpritePrefix) ? nameDto : std::string(SpritePrefix) + nameDto);
}

Option<std::string> GetSpriteBodyName(std::string_view nameDto) {
  // Without the prefix the split below would have no second element to take.
  if (!nameDto.starts_with(SpritePrefix)) return None{};
  return Some{StringMd::Split(nameDto, SpritePrefix)[1]};
}

}  // namespace NameMd

}  // namespace tessavel::inline StageLib::inline Components
