/*
 * Plays numbered cases in forked workers and adds up their results on a board in shared memory.
 * RunCases resets the board before any fork; the workers then draw indices from one atomic counter
 * until the cases or the patience for failures run out. Test expectations are checked in the
 * parent after the workers have ended, since one that failed in a child would not reach it.
 */
#include "soak/cases.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <thread>

namespace tessavel::test {
namespace {

constexpr unsigned kHangSeconds = 300;
constexpr int kMostFailures = 20;

/// What the workers and their parent share.
struct Board {
  struct Figure {
    // A pointer can be shared because forked workers keep the parent's addresses, so a literal
    // lies at the same place in all of them.
    std::atomic<const char*> name;
    std::atomic<int> count;
  };

  std::atomic<int> next;
  std::atomic<int> failures;
  std::array<Figure, 16> figures;
  std::array<std::atomic<int>, 256> playing;  ///< by worker
};

Board& SharedBoard() {
  // The first call has to come before the fork, or each worker would map a board of its own.
  static void* const memory = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return *static_cast<Board*>(memory);
}

std::string_view Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void Play(const Case& play, int number) {
  std::mt19937 random(number);
  try {
    play(number, random);
    Tally("cases passed");
  } catch (const std::exception& error) {
    fmt::print(stderr, "case {}: {}\n", number, error.what());
    ++SharedBoard().failures;
  }
}

[[noreturn]] void Work(int worker, int count, int full, const Case& play) {
  Board& board = SharedBoard();
  for (int index; board.failures < kMostFailures && (index = board.next++) < count;) {
    // Spreads a short run over the full range: with full 1000 and count 10, index 3 plays case
    // 300. The product is 64-bit so that it cannot overflow.
    board.playing[worker] = static_cast<int>(std::int64_t{index} * full / count);
    // Each case sets the alarm anew. If it goes off, the signal ends the worker and the parent
    // reports its case.
    alarm(kHangSeconds);
    Play(play, board.playing[worker]);
  }
  std::exit(0);  // the leak check runs now
}

void RunWorkers(int workers, int count, int full, const Case& play) {
  // Otherwise each child would inherit unwritten output and print it again on exit.
  std::fflush(nullptr);
  std::vector<pid_t> children;
  for (int worker = 0; worker < workers; ++worker) {
    const pid_t child = fork();
    if (child == 0) Work(worker, count, full, play);
    children.push_back(child);
  }
  for (int worker = 0; worker < workers; ++worker) {
    // Stays -1 if the fork failed, so that counts as a failure too.
    int status = -1;
    if (children[worker] > 0) waitpid(children[worker], &status, 0);
    EXPECT_EQ(status, 0) << "a worker ended in case " << SharedBoard().playing[worker]
                         << (WIFSIGNALED(status) ? std::string(": ") + strsignal(WTERMSIG(status)) : "");
  }
}

}  // namespace

int Figures::operator[](std::string_view name) const {
  const auto count = counts_.find(name);
  return count == counts_.end() ? 0 : count->second;
}

void Figures::RequireAtLeast(std::string_view name, int least) const {
  if (!whole_) return;
  EXPECT_GE((*this)[name], least) << "the cases fall short in: " << name;
}

Figures RunCases(Length length, const Case& play) {
  // Zeroes the counters left by an earlier RunCases.
  Board& board = *new (&SharedBoard()) Board{};
  const std::string one(Setting("TESSAVEL_SOAK_CASE"));
  if (!one.empty()) {
    Play(play, std::stoi(one));
  } else if (Setting("TESSAVEL_SOAK") == "full") {
    // The number of cores may be reported as 0, and each worker needs its own slot in playing.
    const int cores = std::clamp<int>(std::thread::hardware_concurrency(), 1, board.playing.size());
    RunWorkers(cores, length.full, length.full, play);
  } else {
    RunWorkers(1, length.brief, length.full, play);  // ctest keeps the other cores busy
  }
  std::map<std::string, int, std::less<>> counts;
  for (const auto& [name, count] : board.figures) {
    if (!name) continue;
    fmt::print("{:>12} {}\n", count.load(), name.load());
    counts.emplace(name.load(), count.load());
  }
  EXPECT_EQ(board.failures, 0);
  return {std::move(counts), one.empty()};
}

void Tally(const char* name, int count) {
  for (Board::Figure& figure : SharedBoard().figures) {
    const char* held = nullptr;
    // Claims a free slot, or else learns which name holds it. Names are compared as text, since
    // equal literals may have different addresses.
    if (figure.name.compare_exchange_strong(held, name) || std::string_view(held) == name) {
      figure.count += count;
      return;
    }
  }
}

}  // namespace tessavel::test
