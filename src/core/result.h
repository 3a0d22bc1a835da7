#pragma once

#include <boost/preprocessor/cat.hpp>
#include <stdexcept>

#include "core/emsg.h"
#include "core/unit.h"

/// Leaves the function with the error of a failed result. For where a chain would nest.
#define TRY(...)                                                                          \
  do {                                                                                    \
    if (auto tried = (__VA_ARGS__); tried.IsError()) return std::move(tried).TakeError(); \
  } while (false)

/// TRY that keeps the value: `TRY_LET(layer, LayerMd::Create(dto.Layer));` declares the constant `layer`.
#define TRY_LET(name, ...)                                                                          \
  auto BOOST_PP_CAT(name, Tried) = (__VA_ARGS__);                                                   \
  if (BOOST_PP_CAT(name, Tried).IsError()) return std::move(BOOST_PP_CAT(name, Tried)).TakeError(); \
  const auto& name = BOOST_PP_CAT(name, Tried).ResultValue()

namespace tessavel {
namespace ResultMd {

inline constexpr std::string_view ModuleName = "ResultMd";

/// The successful case of a result.
template <class T>
struct Ok {
  static constexpr bool IsOk = true;
  static constexpr bool IsError = false;
  T ResultValue;
  RECORD_TEMPLATE(Ok, "Ok", ResultValue);
};

/// The outcome of a fallible operation. Return a `T` for success, or what CreateErrMsg and its siblings give.
///
/// The combinators run their function only on success, and pass an error on unchanged.
template <class T, class E = EMsg>
class [[nodiscard]] Result {
 public:
  Result(T value) : _case(Ok<T>{std::move(value)}) {}
  Result(Ok<T> ok) : _case(std::move(ok)) {}
  Result(Error<E> error) : _case(std::move(error)) {}

  bool IsOk() const { return _case.index() == 0; }
  bool IsError() const { return !IsOk(); }

  /// Throws std::logic_error on an error.
  const T& ResultValue() const& {
    if (IsError()) throw std::logic_error(ToString(Failure()) + " does not have a ResultValue");
    return Success().ResultValue;
  }
  T ResultValue() && { return std::as_const(*this).ResultValue(); }

  /// Throws std::logic_error on a success.
  E ErrorValue() const {
    if (IsOk()) throw std::logic_error(ToString(Success()) + " does not have an ErrorValue");
    return Failure().ErrorValue;
  }

  T ValueOr(T fallback) const { return IsOk() ? Success().ResultValue : std::move(fallback); }

  /// The error, ready to be returned as a result of another type.
  Error<E> TakeError() && { return std::get<1>(std::move(_case)); }

  /// Goes on with a step that may fail.
  template <class Fn>
  auto Bind(Fn&& fn) const -> std::invoke_result_t<Fn&, const T&> {
    if (IsError()) return Failure();
    return std::invoke(fn, Success().ResultValue);
  }

  /// Goes on with a step that cannot fail.
  template <class Fn>
  auto Map(Fn&& fn) const {
    using Mapped = Result<decltype(detail::Call(fn, std::declval<const T&>())), E>;
    return IsOk() ? Mapped(detail::Call(fn, Success().ResultValue)) : Mapped(Failure());
  }

  /// Runs an effect that may fail, and keeps the value.
  template <class Fn>
  Result TeeBind(Fn&& fn) const {
    if (IsOk()) TRY(std::invoke(fn, Success().ResultValue));
    return *this;
  }

  /// Runs an effect and keeps the value.
  template <class Fn>
  Result TeeMap(Fn&& fn) const {
    if (IsOk()) std::invoke(fn, Success().ResultValue);
    return *this;
  }

  /// Bind on the error side: `fn` recovers, or gives another error.
  template <class Fn>
  auto BindErr(Fn&& fn) const -> std::invoke_result_t<Fn&, const E&> {
    if (IsOk()) return Success();
    return std::invoke(fn, Failure().ErrorValue);
  }

  /// Passes an error upward as an ErrMsg of the caller's module and operation.
  Result WrapErr(std::string_view moduleName, std::string_view funName) const {
    return IsOk() ? *this : Result(CreateErrMsg(moduleName, funName, Failure().ErrorValue));
  }

  /// Drops the value.
  Result<Unit, E> ToUnit() const {
    return Map([](const T&) {});
  }

  friend bool operator==(const Result& a, const Result& b) { return Equals(a, b); }

 private:
  friend MemberTraits<Result>;

  const Ok<T>& Success() const { return std::get<0>(_case); }
  const Error<E>& Failure() const { return std::get<1>(_case); }

  std::variant<Ok<T>, Error<E>> _case;
};

template <class T, class E>
T ResultValue(const Result<T, E>& result) {
  return result.ResultValue();
}

template <class T, class E>
E ErrorValue(const Result<T, E>& result) {
  return result.ErrorValue();
}

/// All the values as a tuple, or the first error.
template <class E, class... T>
Result<std::tuple<T...>, E> ResultValues(const Result<T, E>&... results) {
  Result<Unit, E> outcome = Unit{};
  if (!((outcome = results.ToUnit()).IsOk() && ...)) return std::move(outcome).TakeError();
  return std::tuple<T...>(results.ResultValue()...);
}

}  // namespace ResultMd

using ResultMd::Result;

template <class T>
struct MemberTraits<ResultMd::Ok<T>> {
  static std::string Text(const ResultMd::Ok<T>& ok) {
    return "Ok { IsOk = True, IsError = False, ResultValue = " + ToString(ok.ResultValue) + " }";
  }
};

template <class T, class E>
struct MemberTraits<Result<T, E>> {
  static const auto& Key(const Result<T, E>& result) { return result._case; }
  static std::string Text(const Result<T, E>& result) { return ToString(result._case); }
};

/// Runs `fn`, which gives a result, and turns an exception from it into an ExnMsg.
template <class Fn>
auto Catching(std::string_view moduleName, std::string_view funName, Fn&& fn) -> decltype(fn()) {
  try {
    return fn();
  } catch (const std::exception& exception) {
    return CreateExnMsg(moduleName, funName, Quote(exception.what()));
  }
}

/// Ends a branch that no sound value reaches.
[[noreturn]] inline void Unreachable() { throw std::logic_error("unreachable"); }

}  // namespace tessavel
