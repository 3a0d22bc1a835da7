#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/task.h"

namespace tessavel::engine {

class Engine;

/// Runs a scene's tasks, in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const Engine& clock) : clock_(clock) {}

  TaskHandle Start(Task task);
  /// Resumes every task whose wait is over.
  void RunFrame();

 private:
  struct Waiting {
    Task task;
    /// When its timed wait ends.
    double due = 0;
    bool timed = false;
    /// The frame of its last pass.
    std::uint64_t frame = 0;
  };

  bool IsDue(const Waiting& waiting) const;
  void Resume(Waiting& waiting);

  const Engine& clock_;
  std::vector<std::shared_ptr<Waiting>> tasks_;
};

}  // namespace tessavel::engine
