#pragma once

#include <string>
#include <vector>

#include "stage/element.h"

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

}  // namespace tessavel::test
