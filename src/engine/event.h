#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace tessavel::engine {

/// Listeners, called in the order they were added. One that throws is logged and the rest still run.
template <class... Args>
class Signal {
 public:
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  /// A listener that a scene file names, as "Component.Handler".
  void Bind(std::string call, std::function<void(Args...)> listener) {
    bound_calls_.push_back(std::move(call));
    AddListener(std::move(listener));
  }
  const std::vector<std::string>& BoundCalls() const { return bound_calls_; }
  bool HasListeners() const { return !listeners_.empty(); }

  void Invoke(Args... args) const {
    const auto listeners = listeners_;  // a listener may add another, or destroy this signal
    for (const auto& listener : listeners) RunGuarded([&] { listener(args...); });
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
  std::vector<std::string> bound_calls_;
};

/// As a component's field, it is bound to handlers in the scene file.
using Event = Signal<>;

}  // namespace tessavel::engine
