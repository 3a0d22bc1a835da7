#pragma once

#include <functional>
#include <random>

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

/// Shares the cases out among child processes, one to a core in the full form, and fails the test for each that fails.
/// No session may be alive. Prints the tallies.
void RunCases(Length length, const Case& play);

/// Adds to a figure of the running `RunCases`. `name` is a literal.
void Tally(const char* name, int count = 1);

/// From 0 to `count - 1`.
inline std::size_t Below(std::size_t count, std::mt19937& random) { return random() % count; }

template <class List>
auto& AnyOf(List& list, std::mt19937& random) {
  return *std::next(std::begin(list), Below(std::size(list), random));
}

}  // namespace tessavel::test
