#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessavel::platform {

/// Threads that sleep until there is a loop to share.
class WorkerPool {
 public:
  WorkerPool();
  ~WorkerPool();

  /// Calls `job` for 0 to count - 1 on all cores and returns when it is done. It must not throw.
  void ForEach(size_t count, const std::function<void(size_t)>& job);

 private:
  void Serve();
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(size_t)>* job_ = nullptr;
  size_t count_ = 0;
  std::atomic<size_t> next_ = 0;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tessavel::platform
