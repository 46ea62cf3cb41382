// Both weight sorts held to their exchange loops written out over values, on
// tables of many shapes and sizes: the ties they leave are part of the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/character_tables.hpp"
#include "core/weighted.hpp"
#include "value_support.hpp"

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// For i from 1 to n - 1 and j from i to n: exchange records i and j when
// weight(i) > weight(j) (mode 1) or weight(i) < weight(j) (mode 2).
Value exchangeSortLoop(const Value& records, int mode) {
  std::vector<Value> r;
  for (std::size_t k = 0; k < records.size(); ++k) r.push_back(records[k]);
  auto weight = [&](std::size_t k) { return r[k - 1][1]; };
  const std::size_t n = r.size();
  for (std::size_t i = 1; i + 1 <= n; ++i) {
    for (std::size_t j = i; j <= n; ++j) {
      if (mode == 1 ? weight(i) > weight(j) : weight(i) < weight(j)) std::swap(r[i - 1], r[j - 1]);
    }
  }
  return Value::list(std::move(r));
}

// For i from 1 to n and j from 1 to n, w(k) the weight of the table record
// at positions[k]: exchange positions i and j when w(i) < w(j) (mode 1) or
// w(i) > w(j) (mode 2).
Value allPairsLoop(const Value& table, const Value& positions, int mode) {
  std::vector<Value> p;
  for (std::size_t k = 0; k < positions.size(); ++k) p.push_back(positions[k]);
  auto w = [&](std::size_t k) { return table[static_cast<std::size_t>(p[k - 1].asInt() - 1)][1]; };
  const std::size_t n = p.size();
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= n; ++j) {
      if (mode == 1 ? w(i) < w(j) : w(i) > w(j)) std::swap(p[i - 1], p[j - 1]);
    }
  }
  return Value::list(std::move(p));
}

// Where two lists first differ, for a readable failure; -1 when equal.
std::int64_t firstDifference(const Value& a, const Value& b) {
  std::size_t n = std::max(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k)
    if (k >= a.size() || k >= b.size() || !(a[k] == b[k])) return static_cast<std::int64_t>(k);
  return -1;
}

double steps(std::size_t k) {
  static std::vector<double> w{0.0};
  while (w.size() <= k) w.push_back(w.back() + kWeightStep);
  return w[k];
}

using Weights = std::function<std::vector<Value>(std::size_t n, std::mt19937_64& draw)>;

struct Shape {
  const char* name;
  Weights weights;
};

std::size_t below(std::mt19937_64& draw, std::size_t k) { return static_cast<std::size_t>(draw() % k); }

// Learned weights (sums of the step) drawn from a few counts, from many, and
// in the orders a table takes; numbers of other kinds that compare equal to
// each other (3 and 3.0, 0 and -0.0) and integers too large for a double.
const Shape kShapes[] = {
    {"heavy ties",
     [](std::size_t n, std::mt19937_64& d) {
       std::vector<Value> w;
       for (std::size_t i = 0; i < n; ++i) w.emplace_back(steps(1 + below(d, 3)));
       return w;
     }},
    {"few ties",
     [](std::size_t n, std::mt19937_64& d) {
       std::vector<Value> w;
       for (std::size_t i = 0; i < n; ++i) w.emplace_back(steps(1 + below(d, 50 * n + 1)));
       return w;
     }},
    {"sorted with ties",
     [](std::size_t n, std::mt19937_64& d) {
       std::vector<std::size_t> c;
       for (std::size_t i = 0; i < n; ++i) c.push_back(1 + below(d, n / 4 + 1));
       std::sort(c.begin(), c.end());
       std::vector<Value> w;
       for (std::size_t k : c) w.emplace_back(steps(k));
       return w;
     }},
    {"reversed with ties",
     [](std::size_t n, std::mt19937_64& d) {
       std::vector<std::size_t> c;
       for (std::size_t i = 0; i < n; ++i) c.push_back(1 + below(d, n / 4 + 1));
       std::sort(c.rbegin(), c.rend());
       std::vector<Value> w;
       for (std::size_t k : c) w.emplace_back(steps(k));
       return w;
     }},
    {"older heavier",
     [](std::size_t n, std::mt19937_64& d) {
       std::vector<Value> w;
       for (std::size_t i = 0; i < n; ++i) w.emplace_back(steps(1 + below(d, (n - i) / 3 + 1)));
       return w;
     }},
    {"mostly one step",
     [](std::size_t n, std::mt19937_64& d) {
       std::vector<Value> w;
       for (std::size_t i = 0; i < n; ++i) w.emplace_back(steps(below(d, 10) == 0 ? 2 + below(d, 20) : 1));
       return w;
     }},
    {"integers and doubles alike",
     [](std::size_t n, std::mt19937_64& d) {
       std::vector<Value> w;
       for (std::size_t i = 0; i < n; ++i) {
         std::int64_t k = static_cast<std::int64_t>(below(d, 7)) - 3;
         if (k == 0) {
           w.emplace_back(below(d, 3) == 0 ? Value(-0.0) : (below(d, 2) ? Value(0.0) : Value(0)));
         } else {
           w.emplace_back(below(d, 2) ? Value(k) : Value(static_cast<double>(k)));
         }
       }
       return w;
     }},
    {"integers beyond doubles",
     [](std::size_t n, std::mt19937_64& d) {
       const std::int64_t big = std::int64_t{1} << 60;
       std::vector<Value> w;
       for (std::size_t i = 0; i < n; ++i) {
         std::int64_t k = static_cast<std::int64_t>(below(d, 4));
         w.emplace_back(below(d, 2) ? Value(big + k) : Value(static_cast<double>(k)));
       }
       return w;
     }},
};

Value recordsOf(const std::vector<Value>& weights) {
  Value t = Value::list();
  for (std::size_t i = 0; i < weights.size(); ++i) t.push(L({Value(static_cast<std::int64_t>(i + 1)), weights[i]}));
  return t;
}

std::vector<std::size_t> sizesToTry() {
  std::vector<std::size_t> sizes;
  for (std::size_t n = 0; n <= 40; ++n) sizes.push_back(n);
  for (std::size_t n : {97, 300, 1000, 3000}) sizes.push_back(n);
  return sizes;
}

TEST(WeightSorts, SortByWeightLeavesTheOrderOfTheExchangeLoop) {
  std::mt19937_64 draw(2024);
  for (const Shape& shape : kShapes) {
    for (std::size_t n : sizesToTry()) {
      for (int round = 0; round < (n <= 40 ? 6 : 1); ++round) {
        Value table = recordsOf(shape.weights(n, draw));
        for (int mode : {1, 2}) {
          SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(n) + " records, mode " + std::to_string(mode));
          Value got = sortByWeight(table, Value(mode));
          Value want = exchangeSortLoop(table, mode);
          ASSERT_EQ(firstDifference(got, want), -1) << show(got.slice(0, 40)) << "\n" << show(want.slice(0, 40));
        }
      }
    }
  }
}

TEST(WeightSorts, SortIndicesByWeightLeavesTheOrderOfTheAllPairsLoop) {
  std::mt19937_64 draw(77);
  for (const Shape& shape : kShapes) {
    for (std::size_t n : sizesToTry()) {
      for (int round = 0; round < (n <= 40 ? 6 : 1); ++round) {
        Value table = recordsOf(shape.weights(n + 1, draw));
        // The positions in table order, shuffled, or with repeats, as the
        // callers hand them in.
        std::vector<Value> p;
        for (std::size_t k = 1; k <= n; ++k) p.emplace_back(static_cast<std::int64_t>(k));
        if (round % 3 == 1) std::shuffle(p.begin(), p.end(), draw);
        if (round % 3 == 2)
          for (Value& v : p) v = Value(static_cast<std::int64_t>(1 + below(draw, n + 1)));
        Value positions = Value::list(std::move(p));
        for (int mode : {1, 2}) {
          SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(n) + " positions, mode " + std::to_string(mode));
          Value before = table;
          Value got = sortIndicesByWeight(table, positions, Value(mode));
          Value want = allPairsLoop(table, positions, mode);
          ASSERT_EQ(firstDifference(got, want), -1) << show(got.slice(0, 40)) << "\n" << show(want.slice(0, 40));
          ASSERT_TRUE(table == before);
        }
      }
    }
  }
}

}  // namespace
