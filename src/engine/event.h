#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace tessavel::engine {

/// Listeners, called in the order they were added. One that throws is logged and the rest still run.
template <class... Args>
class Signal {
 public:
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  bool HasListeners() const { return !listeners_.empty(); }

  void Invoke(Args... args) const {
    const auto listeners = listeners_;  // a listener may add another, or destroy this signal
    for (const auto& listener : listeners) RunGuarded([&] { listener(args...); });
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

/// As a component's field, it is bound to handlers in the scene file.
using Event = Signal<>;

}  // namespace tessavel::engine
