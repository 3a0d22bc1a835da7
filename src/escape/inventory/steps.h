#pragma once

#include "stage/element.h"

// Ways of joining steps that the inventory's modules share.

namespace tessavel::inventory {

/// Runs the saves in this order, up to the first that fails.
DataMd::SaveAction SaveInOrder(std::vector<DataMd::SaveAction> saves);

template <class... Args>
DataMd::ViewAction<Args...> ViewInOrder(const DataMd::ViewAction<Args...>& first,
                                        const DataMd::ViewAction<Args...>& second) {
  return {[first, second](Args... args) {
    first.Value(args...);
    second.Value(args...);
  }};
}

/// How several failures become one message: each is put into words by `Text`, and they are joined by ",".
struct JoinedFailure {
  EMsgMd::Kind Kind;
  std::string_view MdlName;
  std::string_view FunName;
  std::string (*Text)(const EMsg&) = EMsgMd::Value;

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

}  // namespace tessavel::inventory
