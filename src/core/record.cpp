/*
 * Formats the pieces of the text form that need no template.
 */
#include "core/record.h"

#include <fmt/core.h>

#include <boost/core/demangle.hpp>

#include "core/unicode.h"

namespace tessavel::detail {

std::string RecordText(std::string_view name, std::string_view members) {
  return members.empty() ? fmt::format("{} {{ }}", name) : fmt::format("{} {{ {} }}", name, members);
}

std::string FloatText(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // `digits` counts significant digits: 0.1f, which widens to about 0.1000000015, prints as 0.1
  // with the 7 that ToString passes for a float.
  return fmt::format("{:.{}G}", value, digits);
}

std::string CharText(char16_t unit) { return unicode::ToUtf8(unit); }

std::string TypeText(const std::type_info& type) { return boost::core::demangle(type.name()); }

}  // namespace tessavel::detail
