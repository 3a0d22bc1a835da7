#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tessavel::bench {

/// Another program, started through no shell. It is ended with its object. Failures are thrown.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// The next line of its standard output; empty at the end.
  std::string ReadLine();
  /// Waits for it to succeed.
  void Finish();

  double ProcessorSeconds() const;
  double PeakMegabytes() const;

 private:
  std::string name_;
  pid_t id_ = 0;
  int output_ = -1;
};

}  // namespace tessavel::bench
