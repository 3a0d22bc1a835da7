/*
 * Shares a loop between sleeping threads and the caller. ForEach posts the job under the mutex,
 * wakes the threads, joins in through Work, where each index is claimed by an atomic increment,
 * and waits until no thread is busy.
 */
#include "platform/render/light/worker_pool.h"

#include <algorithm>

namespace tessavel::platform {

WorkerPool::WorkerPool() {
  const unsigned cores = std::min(std::thread::hardware_concurrency(), 12u);
  for (unsigned i = 1; i < cores; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::ForEach(size_t count, const std::function<void(size_t)>& job) {
  if (count == 0) return;
  std::unique_lock lock(mutex_);
  // There is room for one job, so calls must neither overlap nor nest.
  job_ = &job;
  count_ = count;
  next_ = 0;
  lock.unlock();
  wake_.notify_all();
  Work();
  lock.lock();
  done_.wait(lock, [this] { return busy_ == 0; });
}

void WorkerPool::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || next_ < count_; });
    if (stopping_) return;
    // Counted under the lock before any work, so ForEach cannot return while a thread may still
    // use the job.
    ++busy_;
    lock.unlock();
    Work();
    lock.lock();
    if (--busy_ == 0) done_.notify_one();
  }
}

void WorkerPool::Work() {
  for (size_t i = next_++; i < count_; i = next_++) (*job_)(i);
}

}  // namespace tessavel::platform
