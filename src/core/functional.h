#pragma once

#include <vector>

#include "core/option.h"

// The combinators as free functions. A chain reads better with the members of Result and Option that they call.

namespace tessavel {
namespace FunctionalEx {

auto Pipe(const auto& x, auto&& fn) { return detail::Call(fn, x); }

template <class T>
T Tee(T x, auto&& fn) {
  std::invoke(fn, std::as_const(x));
  return x;
}

auto Bind(const auto& x, auto&& fn) { return x.Bind(fn); }
auto Map(const auto& x, auto&& fn) { return x.Map(fn); }
auto BindErr(const auto& x, auto&& fn) { return x.BindErr(fn); }
auto TeeBind(const auto& x, auto&& fn) { return x.TeeBind(fn); }
auto TeeMap(const auto& x, auto&& fn) { return x.TeeMap(fn); }

/// Flattens one level.
template <class A, class E>
Result<A, E> Join(const Result<Result<A, E>, E>& m) {
  return m.Bind([](const Result<A, E>& inner) { return inner; });
}

template <class A>
Option<A> Join(const Option<Option<A>>& m) {
  return m.ValueOr(None{});
}

// The same where the inner value is one bare case. A None has no value type, so the caller names it. A bare Error
// cannot be the value of a result: it converts to a failure at once.
template <class A, class E>
Result<A, E> Join(const Result<ResultMd::Ok<A>, E>& m) {
  return m.Map(&ResultMd::Ok<A>::ResultValue);
}

template <class A>
Option<A> Join(const Option<Some<A>>& m) {
  return m.Map(&Some<A>::Value);
}

template <class A>
Option<A> Join(const Option<None>&) {
  return None{};
}

}  // namespace FunctionalEx

namespace EnumerableEx {

Unit ForEach(auto&& source, auto&& predicate) {
  for (auto&& element : source) std::invoke(predicate, element);
  return {};
}

}  // namespace EnumerableEx

namespace CustomDelegate {

template <class T>
using ParamsFunc = std::function<std::vector<T>(std::vector<T> args)>;

}  // namespace CustomDelegate
}  // namespace tessavel
