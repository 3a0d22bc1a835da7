#pragma once

#include <string>
#include <vector>

#include "core/option.h"

namespace tessavel::inline StageLib::inline Components {

/// A scene object is named after its type: the type's name, "_", and anything. The name is also its key in the store.
namespace NameMd {

inline constexpr std::string_view ModuleName = "NameMd";

using TypeNames = std::vector<std::string>;

struct Name {
  std::string Value;
};
RECORD(Name, Value);

inline const Name DefaultName{"Name_01"};

inline std::string Value(const Name& name) { return name.Value; }
inline std::string ValueOrEmpty(const Option<Name>& nameOp) { return nameOp.Map(Value).ValueOr(""); }

std::string _removeTypOrDto(std::string_view name);

/// The type part that names of a record type begin with. The argument only selects the type.
template <Record T>
std::string TypeToString(const T&) {
  return _removeTypOrDto(SimpleName<T>);
}

Result<std::string> CheckName(std::string_view typeName, const std::string& nameDto);
Result<std::string> CheckNames(const TypeNames& typeNames, const std::string& nameDto);
Result<Name> CreateName(std::string_view typeName, const std::string& nameDto);
Result<Name> CreateName(const TypeNames& typeNames, const std::string& nameDto);

template <Record T>
Result<std::string> Check(const T& defaultTyp, const std::string& nameDto) {
  return CheckName(TypeToString(defaultTyp), nameDto);
}

template <Record T>
Result<Name> Create(const T& defaultTyp, const std::string& nameDto) {
  return CreateName(TypeToString(defaultTyp), nameDto);
}

template <Record T>
Result<Name> Create(const std::vector<T>& defaultTyps, const std::string& nameDto) {
  return CreateName(TypeNames(defaultTyps.size(), _removeTypOrDto(SimpleName<T>)), nameDto);
}

/// What stands before the first "_".
Option<std::string> GetTypeName(std::string_view nameDto);
/// Accepts a name of any type.
Result<Name> CreateNameWithDto(const std::string& nameDto);

/// Puts "Sprite_" in front, unless it is there. Never fails.
Result<Name> CreateSpriteName(const std::string& nameDto);
Option<std::string> GetSpriteBodyName(std::string_view nameDto);

}  // namespace NameMd

}  // namespace tessavel::inline StageLib::inline Components
