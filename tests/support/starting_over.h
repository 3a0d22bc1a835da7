#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "stage/element.h"
#include "support/starting_over_line.h"

namespace tessavel::test {

/// What a test hands to a view's start in place of a scene component's start-over: the element starts over from its
/// scene object, taking nothing back, and each reason is kept in `reasons` if there is one.
struct StartsAfresh {
  std::vector<std::string>* reasons = nullptr;

  template <class Model>
  operator StartOver<Model>() const {  // NOLINT: converts to the start-over of any model
    return [kept = reasons](const Model& fresh, const EMsg& why) -> Result<Model> {
      if (kept) kept->push_back(EMsgMd::Value(why));
      return fresh;
    };
  }
};

inline constexpr StartsAfresh Afresh{};

/// Matches the start-over line of `key` from `component`.
inline testing::Matcher<std::string> StartsOver(const std::string& component, const std::string& key) {
  return testing::StartsWith(std::string(StartingOverOpening) + component + std::string(StartingOverStart) + key +
                             std::string(StartingOverClosing));
}

}  // namespace tessavel::test
