#pragma once

#include <string>
#include <vector>

#include "core/option.h"
#include "core/shared.h"

// Validating a value that may be left out, and a whole list of values.
namespace tessavel {

/// For a stored form in which the empty text stands for none. Any other text must pass `create`.
template <class Create>
auto CreateUnlessEmpty(const std::string& text, Create create) -> decltype(ResultMd::MapToSome(create(text))) {
  if (text.empty()) return {None{}};
  return ResultMd::MapToSome(create(text));
}

/// How several failures become one message.
struct JoinedFailure {
  std::string_view MdlName;
  std::string_view FunName;
  EMsgMd::Kind Kind = EMsgMd::Kind::ErrMsg;
  std::string (*Text)(const EMsg&) = EMsgMd::Value;  ///< puts one of them into words
  std::string_view Separator = ",";

  EMsgMd::Failure Of(const std::vector<EMsg>& errors) const;
};

/// Runs `step` on every input, also after one has failed. Gives all the values, or all the failures as one.
template <class T>
Result<Array<T>> TryEach(const auto& inputs, const auto& step, const JoinedFailure& failure) {
  std::vector<T> values;
  std::vector<EMsg> errors;
  for (const auto& input : inputs) {
    const Result<T> result = step(input);
    if (result.IsOk()) {
      values.push_back(result.ResultValue());
    } else {
      errors.push_back(result.ErrorValue());
    }
  }
  if (!errors.empty()) return failure.Of(errors);
  return Array<T>(std::move(values));
}

}  // namespace tessavel
