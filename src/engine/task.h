#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace tessavel::engine {

/// `co_await NextFrame{}` goes on in the next frame.
struct NextFrame {};

/// `co_await Seconds{s}` goes on after that much game time. It counts from when the task's last timed wait was due, so
/// several short waits can end in one frame. A wait of no length ends in the next frame.
struct Seconds {
  float value = 0;
};

/// Work that spans frames: a coroutine that does nothing until it is given to `Component::StartTask`.
///
///     Task Lamp::Blink(float seconds) {
///       GetNode().SetActive(false);
///       co_await Seconds{seconds};
///       GetNode().SetActive(true);
///     }
///
/// Write a task as a named function or member function. It outlives the call that made it, so:
///  - take parameters by value, save for nodes, components and their members, which live as long as the task does;
///  - never make a capturing lambda a coroutine, for its captures die with the lambda;
///  - give `co_await` a statement of its own with plain operands: GCC 12 mishandles temporaries in such expressions.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    float wait = 0;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    std::suspend_always await_transform(Seconds seconds) {
      wait = seconds.value;
      return {};
    }
  };

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

/// Tells whether a started task has ended. Dropping it does not stop the task.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<const void> task) : task_(std::move(task)) {}

  bool IsRunning() const { return !task_.expired(); }

 private:
  std::weak_ptr<const void> task_;
};

}  // namespace tessavel::engine
