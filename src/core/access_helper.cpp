/*
 * Keeps one process-wide registry of exposed types, whose members are keyed by role, name and
 * generic types. AddType and AddMember fill it; the lookups go through Find, which accepts exactly
 * one match. A type must therefore be exposed before anything is looked up in it.
 */
#include "core/access_helper.h"

#include <boost/core/demangle.hpp>
#include <map>

namespace tessavel::AccessHelper {
namespace {

using detail::Role;

struct ExposedType {
  std::string Name;
  // A multimap, so that overloads of one name can be stored side by side; Find refuses to choose
  // between them.
  std::multimap<std::tuple<Role, std::string, Types>, MethodInfo> Members;
};

/// A type that was never exposed has no members.
ExposedType& Exposed(std::type_index type) {
  // Built on the first call, so a static initialiser elsewhere can expose a type whatever the
  // order of initialisation.
  static std::map<std::type_index, ExposedType> types;
  return types.try_emplace(type, ExposedType{boost::core::demangle(type.name()), {}}).first->second;
}

}  // namespace

// Replaces the whole entry: exposing a type again drops the members it had.
void detail::AddType(std::type_index type, std::string name) { Exposed(type) = {std::move(name), {}}; }

void detail::AddMember(std::type_index type, Role role, const std::string& name, Types genericTypes,
                       MethodInfo method) {
  Exposed(type).Members.emplace(std::tuple(role, name, std::move(genericTypes)), std::move(method));
}

MethodInfo detail::Find(std::type_index type, Role role, const std::string& name, const Types& genericTypes) {
  const ExposedType& exposed = Exposed(type);
  const auto [first, last] = exposed.Members.equal_range({role, name, genericTypes});
  if (first == last) throw std::invalid_argument(name + " is not found in " + exposed.Name);
  if (std::next(first) != last) throw std::invalid_argument(name + " is ambiguous in " + exposed.Name);
  return first->second;
}

std::any MethodInfo::Invoke(Target target, const Arguments& args) const {
  // The types must be equal, so a method found in a base is refused for a derived object. A static
  // method has no Owner and ignores the target.
  if (Owner && *Owner != target.Type) throw std::invalid_argument("The method belongs to another type");
  return Call(target.Address, args);
}

std::optional<MethodInfo> GetPrivateSetter(Target target, const std::string& propertyName) {
  // Called only for its exception on an unknown property, so that nullopt means a known property
  // without a setter.
  detail::Find(target.Type, Role::PropertyGet, propertyName);
  if (!Exposed(target.Type).Members.contains({Role::PropertySet, propertyName, {}})) return std::nullopt;
  return detail::Find(target.Type, Role::PropertySet, propertyName);
}

MethodInfo GetPrivateStaticMethod(std::type_index type, const std::string& methodName) {
  return detail::Find(type, Role::StaticMethod, methodName);
}

MethodInfo GetPrivateStaticGenericMethod(std::type_index type, const std::string& methodName,
                                         const Types& genericTypes) {
  return detail::Find(type, Role::StaticMethod, methodName, genericTypes);
}

MethodInfo GetPrivateStaticGenericMethod(std::type_index type, const std::string& methodName,
                                         std::type_index genericType) {
  return GetPrivateStaticGenericMethod(type, methodName, Types{genericType});
}

MethodInfo GetPrivateMethod(Target target, const std::string& methodName) {
  return detail::Find(target.Type, Role::Method, methodName);
}

}  // namespace tessavel::AccessHelper
