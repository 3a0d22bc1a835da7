#pragma once

#include <string>
#include <typeinfo>

namespace tessavel::engine {

/// The type's name without namespace, enclosing class or template arguments.
std::string SimpleName(const std::type_info& type);

/// The name of `T` for messages and scene files. A member of a template family gives its own in a static `TypeName`.
template <class T>
std::string TypeNameOf() {
  if constexpr (requires { std::string(T::TypeName); }) {
    return std::string(T::TypeName);
  } else {
    return SimpleName(typeid(T));
  }
}

}  // namespace tessavel::engine
