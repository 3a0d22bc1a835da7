#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>

/// A soak test is many numbered cases. Their number is short unless the variable TESSAVEL_SOAK is "full", and a case is
/// the same in both lengths: TESSAVEL_SOAK_CASE=N plays that one alone, in this process.
namespace tessavel::test {

/// Of the cases from 0 to `full - 1`, the short form plays `brief`, evenly spread.
struct Length {
  int full;
  int brief;
};

/// `random` is seeded with the number. A case fails by throwing, crashing or taking minutes.
using Case = std::function<void(int number, std::mt19937& random)>;

/// What the cases of one `RunCases` added up to, by the names given to `Tally`. "cases passed" is one of them.
class Figures {
 public:
  Figures(std::map<std::string, int, std::less<>> counts, bool whole) : counts_(std::move(counts)), whole_(whole) {}

  /// Zero for a figure that no case added to.
  int operator[](std::string_view name) const;

  /// Fails the test unless the figure `name` is at least `least`. A case that TESSAVEL_SOAK_CASE plays alone need
  /// reach no figure.
  void RequireAtLeast(std::string_view name, int least) const;

 private:
  std::map<std::string, int, std::less<>> counts_;
  bool whole_;
};

/// Shares the cases out among child processes, one to a core in the full form, and fails the test for each that fails.
/// No session may be alive. Prints the tallies, and gives them, so that the test can require that its cases did what
/// it names: a case that passes by doing nothing adds to no figure.
Figures RunCases(Length length, const Case& play);

/// Adds to a figure of the running `RunCases`. `name` is a literal.
void Tally(const char* name, int count = 1);

/// From 0 to `count - 1`.
inline std::size_t Below(std::size_t count, std::mt19937& random) { return random() % count; }

template <class List>
auto& AnyOf(List& list, std::mt19937& random) {
  return *std::next(std::begin(list), Below(std::size(list), random));
}

}  // namespace tessavel::test
