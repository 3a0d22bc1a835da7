#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tessavel::bench {

double SecondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The median of that many calls of `measure`.
double MedianOf(int count, auto&& measure) {
  std::vector<double> figures(count);
  std::ranges::generate(figures, measure);
  std::ranges::sort(figures);
  return figures[count / 2];
}

}  // namespace tessavel::bench
