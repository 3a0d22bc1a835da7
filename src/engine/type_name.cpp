/*
 * Shortens a demangled type name, dropping template arguments first so that colons inside them are
 * not taken for the type's own scope.
 */
#include "engine/type_name.h"

#include <boost/core/demangle.hpp>

namespace tessavel::engine {

std::string SimpleName(const std::type_info& type) {
  std::string name;
  int depth = 0;
  for (const char letter : boost::core::demangle(type.name())) {
    if (letter == '<') {
      ++depth;
    } else if (letter == '>') {
      --depth;
    } else if (depth == 0) {
      name += letter;
    }
  }
  // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace tessavel::engine
