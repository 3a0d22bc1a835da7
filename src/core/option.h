/*
 * Holds a value or its absence as a variant of two cases, each a type of its own, and converts to
 * and from Result. The combinators chain steps: their function runs only on Some, and None passes
 * through. No combinator changes the option it is called on.
 */
#pragma once

#include "core/result.h"

namespace tessavel {
namespace OptionMd {

inline constexpr std::string_view ModuleName = "OptionMd";

template <class T>
struct Some {
  static constexpr bool IsSome = true;
  static constexpr bool IsNone = false;
  T Value;
  RECORD_TEMPLATE(Some, "Some", Value);
};

template <class T>
Some(T) -> Some<T>;
// Makes Some{"text"} own a std::string instead of keeping a pointer.
Some(const char*)->Some<std::string>;

struct None {
  static constexpr bool IsSome = false;
  static constexpr bool IsNone = true;
};
RECORD(None);

}  // namespace OptionMd

template <class T>
struct MemberTraits<OptionMd::Some<T>> {
  static std::string Text(const OptionMd::Some<T>& some) {
    return "Some { IsSome = True, IsNone = False, Value = " + ToString(some.Value) + " }";
  }
};

template <>
struct MemberTraits<OptionMd::None> {
  static std::string Text(OptionMd::None) { return "None { IsSome = False, IsNone = True }"; }
};

namespace OptionMd {

/// A value that may be absent: `Some{value}` or `None{}`. Its combinators are those of Result.
template <class T>
class Option {
 public:
  // The default argument makes this the default constructor too: a fresh option is None.
  Option(None = {}) {}
  template <std::convertible_to<T> U>
  Option(Some<U> some) : _case(Some<T>{std::move(some.Value)}) {}

  bool IsSome() const { return _case.index() == 1; }
  bool IsNone() const { return !IsSome(); }

  /// Throws std::logic_error on None.
  const T& SomeValue() const& {
    if (IsNone()) throw std::logic_error(ToString(None{}) + " does not have a SomeValue");
    return std::get<1>(_case).Value;
  }
  // By value, so that nothing refers into a temporary option.
  T SomeValue() && { return std::as_const(*this).SomeValue(); }

  T ValueOr(T fallback) const { return IsSome() ? SomeValue() : std::move(fallback); }

  // `fn` must return a type that None converts to, such as another Option.
  template <class Fn>
  auto Bind(Fn&& fn) const -> std::invoke_result_t<Fn&, const T&> {
    if (IsNone()) return None{};
    return std::invoke(fn, SomeValue());
  }

  // Wraps whatever `fn` returns: an `fn` that gives an Option yields a nested one, where Bind
  // stays flat.
  template <class Fn>
  auto Map(Fn&& fn) const {
    using Mapped = decltype(detail::Call(fn, SomeValue()));
    return Bind([&](const T& value) { return Option<Mapped>(Some<Mapped>{detail::Call(fn, value)}); });
  }

  template <class Fn>
  Option TeeBind(Fn&& fn) const {
    // The value that `fn` gives is discarded; only whether it is None counts.
    return Bind(fn).IsSome() ? *this : None{};
  }

  template <class Fn>
  Option TeeMap(Fn&& fn) const {
    if (IsSome()) std::invoke(fn, SomeValue());
    return *this;
  }

  friend bool operator==(const Option& a, const Option& b) { return Equals(a, b); }

 private:
  friend MemberTraits<Option>;

  // The order matters: IsSome and SomeValue rely on Some being case 1.
  std::variant<None, Some<T>> _case;
};

template <class T>
T SomeValue(const Option<T>& option) {
  return option.SomeValue();
}

template <class T>
Result<T> ToResult(const Option<T>& option) {
  if (option.IsNone()) return CreateErrMsg(ModuleName, "ToResult", ToString(None{}) + " is None");
  return option.SomeValue();
}

}  // namespace OptionMd

using OptionMd::None;
using OptionMd::Option;
using OptionMd::Some;

template <class T>
struct MemberTraits<Option<T>> {
  // Equality and hash use the variant: two Nones are equal, and None differs from any Some.
  static const auto& Key(const Option<T>& option) { return option._case; }
  static std::string Text(const Option<T>& option) { return ToString(option._case); }
};

namespace ResultMd {

/// Drops the error.
template <class T>
Option<T> ToOption(const Result<T>& result) {
  if (result.IsError()) return None{};
  return Some<T>{result.ResultValue()};
}

/// A result whose value is now present in an option.
template <class T>
Result<Option<T>> MapToSome(const Result<T>& result) {
  // An error stays an error here, whereas ToOption turns it into None.
  return result.Map([](const T& value) { return Option<T>(Some<T>{value}); });
}

}  // namespace ResultMd
}  // namespace tessavel
