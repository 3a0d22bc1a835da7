#pragma once

#include <gmock/gmock.h>

#include "core/option.h"

namespace tessavel::test {

/// "Ok", or the error as the log would show it: `EXPECT_EQ(Outcome(result), "Error: Module.Operation: text")`.
template <class T>
std::string Outcome(const Result<T>& result) {
  return result.IsOk() ? "Ok" : EMsgMd::Value(result.ErrorValue());
}

}  // namespace tessavel::test

#define EXPECT_OK(...) EXPECT_EQ(::tessavel::test::Outcome(__VA_ARGS__), "Ok")
#define ASSERT_OK(...) ASSERT_EQ(::tessavel::test::Outcome(__VA_ARGS__), "Ok")
