#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace tessavel::test {

/// No file can grow beyond this size while it lives, which fails a write as a full disk does.
class SpaceLimit {
 public:
  explicit SpaceLimit(std::size_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit limit{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  SpaceLimit(const SpaceLimit&) = delete;
  SpaceLimit& operator=(const SpaceLimit&) = delete;
  ~SpaceLimit() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  void (*handler_)(int);
};

}  // namespace tessavel::test
