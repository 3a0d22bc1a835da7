#include "engine/scheduler.h"

#include "engine/engine.h"

namespace tessavel::engine {
namespace {

/// Waits and steps are floats, so sums that should be equal differ by up to this.
constexpr double kTolerance = 1e-5;
/// A shorter wait counts as one frame, so that no loop of waits can keep a frame from ending.
constexpr float kShortestWait = 1e-4f;

}  // namespace

void Task::promise_type::unhandled_exception() {
  RunGuarded([] { throw; });
}

TaskHandle Scheduler::Start(Task task) {
  const auto waiting = std::make_shared<Waiting>(Waiting{std::move(task)});
  Resume(*waiting);
  if (!waiting->task.coroutine_.done()) tasks_.push_back(waiting);
  return TaskHandle(waiting);
}

void Scheduler::RunFrame() {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {  // a pass may start more tasks
    while (tasks_[i] && IsDue(*tasks_[i])) {
      Resume(*tasks_[i]);
      if (tasks_[i]->task.coroutine_.done()) tasks_[i].reset();
    }
  }
  std::erase(tasks_, nullptr);
}

bool Scheduler::IsDue(const Waiting& waiting) const {
  return waiting.timed ? waiting.due <= clock_.Time() + kTolerance : waiting.frame < clock_.FrameCount();
}

void Scheduler::Resume(Waiting& waiting) {
  if (!waiting.timed) waiting.due = clock_.Time();
  waiting.task.coroutine_.resume();
  const float wait = waiting.task.coroutine_.promise().wait;
  waiting.timed = wait >= kShortestWait;
  waiting.due += wait;
  waiting.frame = clock_.FrameCount();
}

}  // namespace tessavel::engine
