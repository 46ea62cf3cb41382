#pragma once
// Weights as learning leaves them: a value learned k times weighs k
// successive additions of the weight step. In a real agent the counts follow
// the words of a Zipf-distributed stream (a few very common, most met once or
// twice), in the order the words were first met; a few thousand distinct
// counts in random order is the shape that no memory of printed weights
// helps.

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "core/character_tables.hpp"

namespace quenlor::bench {

// The weight of a value learned k times: k successive additions of the step.
inline double stepsOf(std::size_t k) {
  static std::vector<double> w{0.0};
  while (w.size() <= k) w.push_back(w.back() + kWeightStep);
  return w[k];
}

// A few thousand distinct counts, low ones commoner, in random order: most
// records print a weight that few others share.
inline std::vector<std::size_t> fewThousandCounts(std::size_t n, unsigned seed = 11) {
  std::mt19937_64 draw(seed + n);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<std::size_t> c(n);
  for (auto& k : c) {
    double x = u(draw);
    k = 1 + static_cast<std::size_t>(3000 * x * x);
  }
  return c;
}

// Word counts of a Zipf-distributed stream, in the order the words were first
// met: common words come early and heavy, the rare ones late at one step.
// n distinct words; the same n and seed give the same counts.
inline std::vector<std::size_t> zipfFirstMet(std::size_t n, unsigned seed = 23) {
  const std::size_t ranks = 8 * n;
  std::vector<double> cumulative(ranks);
  double sum = 0;
  for (std::size_t r = 0; r < ranks; ++r) cumulative[r] = sum += 1.0 / static_cast<double>(r + 1);
  std::mt19937_64 draw(seed + n);
  std::uniform_real_distribution<double> u(0.0, sum);
  std::vector<std::size_t> slot(ranks, 0);  // 1 + the word's place in first-met order
  std::vector<std::size_t> c;
  c.reserve(n);
  while (c.size() < n) {
    std::size_t r =
        static_cast<std::size_t>(std::lower_bound(cumulative.begin(), cumulative.end(), u(draw)) - cumulative.begin());
    r = std::min(r, ranks - 1);
    if (slot[r] == 0) {
      c.push_back(0);
      slot[r] = c.size();
    }
    ++c[slot[r] - 1];
  }
  return c;
}

}  // namespace quenlor::bench
