#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/component.h"

namespace tessavel::engine {

/// Carries calls from any thread to the frame loop. Each scene has its own, which ends with it.
class Mailbox {
 public:
  static std::weak_ptr<Mailbox> Of(const Component& component);

  void Post(std::function<void()> call);
  /// Runs what has been posted so far, in order.
  void Deliver();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
};

/// Wraps `callback` so that it may be called on any thread. It then runs on the main thread in the next frame, or not
/// at all if the host's scene has unloaded; so it may safely capture the host.
template <class Callback>
auto OnFrameLoop(const Component& host, Callback callback) {
  return [mailbox = Mailbox::Of(host), callback](auto... args) {
    if (const auto open = mailbox.lock()) open->Post([callback, args...] { callback(args...); });
  };
}

}  // namespace tessavel::engine
