#pragma once

#include "engine/handlers.h"
#include "stage/click_waiter.h"

namespace tessavel {

/// A component that, once it has accepted a tap or a press, drops the next ones for `_waitSeconds`.
class Debounced : public engine::Component {
 protected:
  explicit Debounced(float waitSeconds = 1) : _waitSeconds(waitSeconds) {}

  /// Whether this tap or press may act.
  bool Accept() { return _clickWaiter.Accept(_waitSeconds, *this); }

 private:
  float _waitSeconds;
  ClickWaiter _clickWaiter;

  SCENE_MEMBERS(Debounced, Component, _waitSeconds)
};

/// An object in the room that takes taps.
class TapTarget : public Debounced, public engine::TapHandler {
 protected:
  using Debounced::Debounced;

  /// Gets the taps that the debounce lets through.
  virtual void OnTapped(const engine::Tap& tap) = 0;

 private:
  void OnTap(const engine::Tap& tap) final {
    if (Accept()) OnTapped(tap);
  }
};

}  // namespace tessavel
