#include "bench/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <stdexcept>
#include <utility>

#include "store/disk.h"

namespace tessavel::bench {

Process::Process(std::vector<std::string> command) : name_(command.front()) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + name_);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(ends[1]);
  output_ = ends[0];
  if (error != 0) throw std::runtime_error("cannot start " + name_);
}

Process::~Process() {
  if (id_ != 0) {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }
  close(output_);
}

std::string Process::ReadLine() {
  std::string line;
  for (char c; !line.ends_with('\n') && read(output_, &c, 1) == 1;) line += c;
  return line;
}

void Process::Finish() {
  while (!ReadLine().empty()) continue;
  int status = -1;
  waitpid(std::exchange(id_, 0), &status, 0);
  if (status != 0) throw std::runtime_error(name_ + " failed");
}

double Process::ProcessorSeconds() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error(name_ + " has ended");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double Process::PeakMegabytes() const {
  const std::string status = disk::Read("/proc/" + std::to_string(id_) + "/status");
  constexpr std::string_view label = "VmHWM:";
  return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

}  // namespace tessavel::bench
