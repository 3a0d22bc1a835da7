#pragma once

#include <functional>

#include "core/record.h"

namespace tessavel {
namespace FunctionalEx {

/// The empty value. A function that is called only for its effect may return `void` instead.
struct Unit {};
RECORD(Unit);

}  // namespace FunctionalEx

using FunctionalEx::Unit;

template <>
struct MemberTraits<Unit> : PlainValueTraits<Unit> {};

namespace detail {

/// Calls `fn`, and gives Unit where it gives nothing.
template <class Fn, class Arg>
auto Call(Fn& fn, const Arg& arg) {
  if constexpr (std::is_void_v<std::invoke_result_t<Fn&, const Arg&>>) {
    std::invoke(fn, arg);
    return Unit{};
  } else {
    return std::invoke(fn, arg);
  }
}

}  // namespace detail
}  // namespace tessavel
