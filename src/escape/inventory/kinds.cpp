/*
 * Translates between kinds and the names of scene objects, using the enum's own spelling as the
 * text.
 */
#include "escape/inventory/kinds.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>

#include "stage/name.h"

namespace tessavel::PartItemTyp {

std::string KindName(Kind kind) { return boost::describe::enum_to_string(kind, ""); }

Option<Kind> KindOf(std::string_view name) {
  return NameMd::GetTypeName(name).Bind([](const std::string& typeName) -> Option<Kind> {
    Kind kind{};
    // The match is on the whole type name; an unknown one gives None, never the initial value of
    // `kind`.
    if (!boost::describe::enum_from_string(typeName.c_str(), kind)) return None{};
    return Some{kind};
  });
}

bool IsPart(std::string_view name) {
  // A name without a type becomes "", which matches no entry.
  return std::ranges::count(PartTypeNames, NameMd::GetTypeName(name).ValueOr("")) > 0;
}

std::string VirtualKeyName(Kind kind, std::string_view lockedName) {
  return KindName(kind).append("_").append(lockedName);
}

}  // namespace tessavel::PartItemTyp
