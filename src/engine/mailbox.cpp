/*
 * Holds posted calls under a lock until Deliver runs them as one batch on its own thread.
 */
#include "engine/mailbox.h"

#include "engine/engine.h"

namespace tessavel::engine {

std::weak_ptr<Mailbox> Mailbox::Of(const Component& component) {
  return component.GetScene().GetEngine().SceneMailbox();
}

void Mailbox::Post(std::function<void()> call) {
  const std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

void Mailbox::Deliver() {
  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard lock(mutex_);
    // Calls run outside the lock, so one may post again; that waits for the next delivery.
    calls.swap(calls_);
  }
  for (const auto& call : calls) RunGuarded(call);
}

}  // namespace tessavel::engine
