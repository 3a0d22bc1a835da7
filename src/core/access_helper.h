/*
 * Turns pointers to members into type-erased calls and finds them again by name. Expose wraps each
 * member in a MethodInfo and registers it under the type's typeid; the Get, Set and Invoke
 * templates run such calls and cast what comes back. Arguments and results travel as std::any,
 * which converts nothing, so the types must match exactly at both ends. Expose a type before the
 * first lookup in it.
 */
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/record.h"

/// Reaches the non-public members of a type by name at run time. A type lists them itself, where it can see them:
///
///     AccessHelper::Expose<Safe>("Safe").Field("_code", &Safe::_code).Method("Open", &Safe::Open);
///
/// Failures are thrown as std::invalid_argument.
namespace tessavel::AccessHelper {

using Arguments = std::vector<std::any>;
using Types = std::vector<std::type_index>;

/// An object, seen as its actual type.
struct Target {
  // For a polymorphic object typeid gives the dynamic type. The constraint leaves the copying of a
  // non-const Target to its copy constructor, which this template would otherwise beat.
  template <class T>
  requires(!std::is_same_v<std::remove_const_t<T>, Target>) Target(T& object) : Type(typeid(object)), Address(&object) {
    // A base may lie at an offset within the whole object, and Add casts the address straight to
    // the actual type, so it must be the start of the whole object.
    if constexpr (std::is_polymorphic_v<T>) Address = dynamic_cast<void*>(&object);
  }

  std::type_index Type;
  // Not owned: the object must outlive the Target.
  void* Address;
};

/// A method that was found by name.
struct MethodInfo {
  /// Calls an instance method. `target` must be of the type that it was found in.
  std::any Invoke(Target target, const Arguments& args) const;

  std::optional<std::type_index> Owner;  ///< none for a static method
  // Calling this directly skips the Owner check of Invoke. Static members ignore `self`.
  std::function<std::any(void* self, const Arguments& args)> Call;
};

namespace detail {

enum class Role { FieldGet, FieldSet, PropertyGet, PropertySet, StaticField, Method, StaticMethod };

void AddType(std::type_index type, std::string name);
void AddMember(std::type_index type, Role role, const std::string& name, Types genericTypes, MethodInfo method);
MethodInfo Find(std::type_index type, Role role, const std::string& name, const Types& genericTypes = {});

/// Runs `fn`, and throws any failure of it again as std::invalid_argument.
template <class Fn>
auto Rethrowing(Fn&& fn) {
  try {
    return fn();
  } catch (const std::exception& exception) {
    // Only the message survives, so a std::bad_any_cast raised by a wrong type reaches the caller
    // as std::invalid_argument.
    throw std::invalid_argument(exception.what());
  }
}

/// Calls `fn` with `args` as its parameter types.
template <class... Param, class Fn>
std::any Apply(Fn&& fn, const Arguments& args) {
  // Must come first, as `args[I]` below is not bounds-checked.
  if (args.size() != sizeof...(Param)) throw std::invalid_argument("Parameter count mismatch");
  return [&]<std::size_t... I>(std::index_sequence<I...>)->std::any {
    if constexpr (std::is_void_v<std::invoke_result_t<Fn, Param...>>) {
      // The cast wants the exact decayed type: an int is not widened for a long, nor a const char*
      // turned into a std::string. Either throws std::bad_any_cast.
      fn(std::any_cast<std::decay_t<Param>>(args[I])...);
      return {};
    } else {
      return fn(std::any_cast<std::decay_t<Param>>(args[I])...);
    }
  }
  (std::index_sequence_for<Param...>());
}

}  // namespace detail

template <class Self>
class Expose {
  using Role = detail::Role;

 public:
  explicit Expose(std::string typeName) { detail::AddType(typeid(Self), std::move(typeName)); }

  template <class T>
  Expose& Field(const std::string& name, T Self::*field) {
    // A pointer to a data member is invocable with just the object, so it serves as its own
    // getter.
    Add<>(Role::FieldGet, name, field);
    return Add<T>(Role::FieldSet, name, [field](Self& self, T value) { self.*field = std::move(value); });
  }

  template <class T>
  Expose& Property(const std::string& name, T (Self::*getter)() const, void (Self::*setter)(T) = nullptr) {
    // Without a setter nothing is registered for this role, which is how GetPrivateSetter comes to
    // return nullopt.
    if (setter) Add<T>(Role::PropertySet, name, setter);
    return Add<>(Role::PropertyGet, name, getter);
  }

  template <class R, class... Param>
  Expose& Method(const std::string& name, R (Self::*method)(Param...)) {
    return Add<Param...>(Role::Method, name, method);
  }

  template <class R, class... Param>
  Expose& Method(const std::string& name, R (Self::*method)(Param...) const) {
    return Add<Param...>(Role::Method, name, method);
  }

  /// The field's method gives its value and its text form.
  template <class T>
  Expose& StaticField(const std::string& name, T* field) {
    // Reads through the pointer at call time, so the value is current. The text serves
    // GetPrivateStaticField as its error message.
    const auto read = [field](void*, const Arguments&) { return std::pair(std::any(*field), ToString(*field)); };
    detail::AddMember(typeid(Self), Role::StaticField, name, {}, {{}, read});
    return *this;
  }

  /// For a generic method, list each instantiation with its `genericTypes`.
  template <class R, class... Param>
  Expose& StaticMethod(const std::string& name, R (*method)(Param...), Types genericTypes = {}) {
    const auto call = [method](void*, const Arguments& args) { return detail::Apply<Param...>(method, args); };
    detail::AddMember(typeid(Self), Role::StaticMethod, name, std::move(genericTypes), {{}, call});
    return *this;
  }

 private:
  template <class... Param, class Member>
  Expose& Add(Role role, const std::string& name, Member member) {
    const auto call = [member](void* self, const Arguments& args) {
      // std::ref binds the object itself; without it bind_front would copy the object and a setter
      // would change the copy. The cast relies on Invoke having matched the target with Owner.
      return detail::Apply<Param...>(std::bind_front(member, std::ref(*static_cast<Self*>(self))), args);
    };
    detail::AddMember(typeid(Self), role, name, {}, {typeid(Self), call});
    return *this;
  }
};

template <class T>
T GetPrivateField(Target target, const std::string& fieldName) {
  const std::any value = detail::Find(target.Type, detail::Role::FieldGet, fieldName).Invoke(target, {});
  // Empty only where the field is itself a std::any that holds nothing; that reads as T{}.
  return value.has_value() ? detail::Rethrowing([&] { return std::any_cast<T>(value); }) : T{};
}

/// A value of the wrong type is thrown as std::bad_any_cast.
template <class T>
void SetPrivateField(Target target, const std::string& fieldName, T value) {
  if constexpr (std::is_pointer_v<T>) {
    if (!value) {
      throw std::invalid_argument("value is null in SetPrivateField<" + tessavel::detail::TypeText(typeid(T)) + ">");
    }
  }
  // T comes from the argument unless it is spelled out: a plain 5 for a float field travels as an
  // int and is refused.
  detail::Find(target.Type, detail::Role::FieldSet, fieldName).Invoke(target, {std::move(value)});
}

template <class T>
T GetPrivateProperty(Target target, const std::string& propertyName) {
  const MethodInfo getter = detail::Find(target.Type, detail::Role::PropertyGet, propertyName);
  // Invoke runs inside, so an exception thrown by the getter itself is converted too.
  return detail::Rethrowing([&] { return std::any_cast<T>(getter.Invoke(target, {})); });
}

/// None when the property has no setter.
std::optional<MethodInfo> GetPrivateSetter(Target target, const std::string& propertyName);

template <class T>
T GetPrivateStaticField(std::type_index type, const std::string& fieldName) {
  const auto [value, text] = std::any_cast<std::pair<std::any, std::string>>(
      detail::Find(type, detail::Role::StaticField, fieldName).Call(nullptr, {}));
  // A field that holds 42 as an int, read as a float, throws with the message "42".
  if (value.type() != typeid(T)) throw std::invalid_argument(text);
  return std::any_cast<T>(value);
}

MethodInfo GetPrivateStaticMethod(std::type_index type, const std::string& methodName);
MethodInfo GetPrivateStaticGenericMethod(std::type_index type, const std::string& methodName,
                                         const Types& genericTypes);
MethodInfo GetPrivateStaticGenericMethod(std::type_index type, const std::string& methodName,
                                         std::type_index genericType);
MethodInfo GetPrivateMethod(Target target, const std::string& methodName);

template <class T>
T InvokeStaticMethod(const MethodInfo& method, const Arguments& args) {
  // Call gets a null `self` below, which an instance method would dereference.
  if (method.Owner) throw std::invalid_argument("An instance method requires a target");
  return detail::Rethrowing([&] {
    [[maybe_unused]] const std::any value = method.Call(nullptr, args);
    // With T void the result is dropped, whatever its type.
    if constexpr (!std::is_void_v<T>) return std::any_cast<T>(value);
  });
}

template <class T>
T InvokePrivateStaticMethod(const MethodInfo& method, const Arguments& args) {
  return InvokeStaticMethod<T>(method, args);
}

}  // namespace tessavel::AccessHelper
