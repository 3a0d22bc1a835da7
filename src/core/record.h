#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

/// Makes a struct a record. Equality, hash, text form and JSON all follow from this one list of its members:
///
///     struct PassHolderDto {
///       std::string Name;
///       std::string Pass;
///     };
///     RECORD(PassHolderDto, Name, Pass);
///
/// A union of records is a `std::variant`. An enumeration among the members must be described with BOOST_DESCRIBE_ENUM,
/// so that it prints its names.
#define RECORD(Type, ...)                                                               \
  BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))                                        \
  [[maybe_unused]] constexpr std::string_view RecordName(const Type*) { return #Type; } \
  using ::tessavel::operator==

/// RECORD for a class template, written inside the struct. `name` is its simple name, and may depend on its arguments.
#define RECORD_TEMPLATE(Type, name, ...)                                                    \
  friend constexpr std::string_view RecordName(const Type*) { return name; }                \
  friend bool operator==(const Type& a, const Type& b) { return ::tessavel::Equals(a, b); } \
  BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ()) static_assert(true)

namespace tessavel {

template <class T>
concept Record = requires(const T* record) {
  RecordName(record);
};

/// A record type's own name, without module or type arguments.
template <Record T>
constexpr std::string_view SimpleName = RecordName(static_cast<const T*>(nullptr));

/// Calls `fn(name, pointerToMember)` for each member of a record, in declaration order.
template <Record T, class Fn>
constexpr void ForEachMember(Fn&& fn) {
  [&]<template <class...> class List, class... Member>(List<Member...>) {
    (fn(Member::name, Member::pointer), ...);
  }(boost::describe::describe_members<T, boost::describe::mod_public>());
}

namespace detail {

constexpr bool SameName(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}

template <class Pointer>
struct Pointee;
template <class M, class C>
struct Pointee<M C::*> {
  using type = M;
};

template <class Member>
using MemberType = typename Pointee<std::remove_cv_t<decltype(Member::pointer)>>::type;

template <class Whole, class Member>
constexpr bool HasMember() {
  return []<template <class...> class List, class... Own>(List<Own...>) {
    return ((SameName(Own::name, Member::name) && std::is_same_v<MemberType<Own>, MemberType<Member>>) || ...);
  }(boost::describe::describe_members<Whole, boost::describe::mod_public>());
}

}  // namespace detail

/// A record that reads only some members of another's stored form: each of its members is one of `Whole`'s, of the
/// same type. So a member that `Whole` renames or retypes fails the build where the part would read it no more.
template <class Part, class Whole>
concept PartOf = Record<Part> && Record<Whole> && []<template <class...> class List, class... Member>(List<Member...>) {
  return (detail::HasMember<Whole, Member>() && ...);
}(boost::describe::describe_members<Part, boost::describe::mod_public>());

/// Copy-with-changes: `With(button, &Button::Active, hidden)`.
template <class T, class Member>
T With(T record, Member T::*member, std::type_identity_t<Member> value) {
  record.*member = std::move(value);
  return record;
}

/// Runs the one of `cases` that takes the union's current case.
template <class Union, class... Case>
decltype(auto) Match(Union&& value, Case... cases) {
  struct Cases : Case... {
    using Case::operator()...;
  };
  return std::visit(Cases{std::move(cases)...}, std::forward<Union>(value));
}

template <class Case, class... Cases>
constexpr bool Is(const std::variant<Cases...>& value) {
  return std::holds_alternative<Case>(value);
}

namespace detail {

std::string RecordText(std::string_view name, std::string_view members);
std::string FloatText(double value, int digits);
std::string CharText(char16_t unit);
std::string TypeText(const std::type_info& type);

constexpr std::uint32_t Mix(std::uint32_t seed, std::size_t hash) {
  return seed * 16777619U ^ static_cast<std::uint32_t>(hash ^ hash >> 16 >> 16);
}

template <class T>
concept Variant = requires {
  std::variant_size<T>::value;
};

template <class T>
concept Tuple = requires {
  std::tuple_size<T>::value;
};

}  // namespace detail

/// Specialise this to let a type that is no record be a member of one. It may give `Text(value)`, the text form, and
/// `Key(value)`, what is compared and hashed in its place.
template <class T>
struct MemberTraits {};

/// Value equality. Unlike `==` on floats, it holds NaN equal to NaN.
template <class T>
bool Equals(const T& a, const T& b) {
  if constexpr (requires { MemberTraits<T>::Key(a); }) {
    return Equals(MemberTraits<T>::Key(a), MemberTraits<T>::Key(b));
  } else if constexpr (Record<T>) {
    bool equal = true;
    ForEachMember<T>([&](auto, auto member) { equal = equal && Equals(a.*member, b.*member); });
    return equal;
  } else if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (detail::Variant<T>) {
    return a.index() == b.index() &&
           std::visit([&]<class Case>(const Case& value) { return Equals(value, std::get<Case>(b)); }, a);
  } else if constexpr (detail::Tuple<T>) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) { return (Equals(get<I>(a), get<I>(b)) && ...); }
    (std::make_index_sequence<std::tuple_size_v<T>>());
  } else {
    return a == b;
  }
}

template <Record T>
bool operator==(const T& a, const T& b) {
  return Equals(a, b);
}

/// Equal values have equal hashes.
template <class T>
std::int32_t GetHashCode(const T& value) {
  std::uint32_t hash = detail::Mix(0, typeid(T).hash_code());
  const auto add = [&](const auto& item) { hash = detail::Mix(hash, static_cast<std::uint32_t>(GetHashCode(item))); };
  if constexpr (requires { MemberTraits<T>::Key(value); }) {
    add(MemberTraits<T>::Key(value));
  } else if constexpr (Record<T>) {
    ForEachMember<T>([&](auto, auto member) { add(value.*member); });
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isnan(value)) hash = detail::Mix(hash, std::hash<T>()(value));
  } else if constexpr (detail::Variant<T>) {
    std::visit(add, value);
  } else if constexpr (detail::Tuple<T>) {
    std::apply([&](const auto&... item) { (add(item), ...); }, value);
  } else {
    hash = detail::Mix(hash, std::hash<T>()(value));
  }
  return static_cast<std::int32_t>(hash);
}

/// The text form: `Button { Name = Name { Value = Button_Back }, ... }`. A type without one prints its name.
template <class T>
std::string ToString(const T& value) {
  std::string items;
  const char* separator = "";
  const auto add = [&](const std::string& item) { items += std::exchange(separator, ", ") + item; };
  if constexpr (requires { MemberTraits<T>::Text(value); }) {
    return MemberTraits<T>::Text(value);
  } else if constexpr (Record<T>) {
    ForEachMember<T>([&](const char* name, auto member) { add(name + (" = " + ToString(value.*member))); });
    return detail::RecordText(SimpleName<T>, items);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t>) {
    return detail::CharText(value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::FloatText(value, std::is_same_v<T, float> ? 7 : 15);
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(boost::describe::has_describe_enumerators<T>::value,
                  "an enumeration prints its names: describe it with BOOST_DESCRIBE_ENUM");
    const std::string number = std::to_string(static_cast<std::underlying_type_t<T>>(value));
    return boost::describe::enum_to_string(value, number.c_str());
  } else if constexpr (std::is_pointer_v<T>) {
    return value ? ToString(*value) : "";
  } else if constexpr (detail::Variant<T>) {
    return std::visit([](const auto& item) { return ToString(item); }, value);
  } else if constexpr (detail::Tuple<T>) {
    std::apply([&](const auto&... item) { (add(ToString(item)), ...); }, value);
    return "(" + items + ")";
  } else {
    return detail::TypeText(typeid(T));
  }
}

/// MemberTraits of a plain value structure: it is compared and stored like a record, but prints only its type.
template <class T>
struct PlainValueTraits {
  static std::string Text(const T&) { return detail::TypeText(typeid(T)); }
};

}  // namespace tessavel
