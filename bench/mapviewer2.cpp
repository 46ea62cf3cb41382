// The logic and memory views of the Map Viewer composed into the real window
// from 100,000 entries each, the extraction of a location list from a
// 500,000-link table, and sorting a 200,000-link table whose weights are
// mostly the weight step (the order must be the exchange order of the
// program, ties included: checked on 20,000 such links against the exchange
// loop written out). Medians of 5 interleaved repetitions; each composition
// within the 100 ms that bench_mapviewer holds the Map Viewer to.
//
// The summary at the end (run it alone with --benchmark_filter=NONE) sorts
// tables whose weights look learned, where the exchange order makes about
// n^2/5 exchanges: a few thousand distinct counts in random order, Zipf word
// counts in the order the words were first met, and older records heavier.
// Each shape at 20,000 and 80,000 records, both orders, interleaved run by run,
// medians of 5, beside the exchange loop written out over a flat array of
// doubles (the peer, at 20,000 only: it is quadratic). Goals: each sort of
// 20,000 within 500 ms, the 80,000 sort within 6x its 20,000 figure (n log n
// gives 4.6x, and the larger tables leave the nearer caches; a quadratic sort
// gives 16x), the
// slowest 20,000 sort within 100 ms (the moonshot); sortIndicesByWeight of
// 10,000 positions within 200 ms. --rounds=N sets the rounds (default 5),
// --large-rounds=N those of the 80,000 sorts (default the same).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "learned_counts.hpp"
#include "verdict.hpp"

#include "core/character_tables.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/mapview/map_viewer.hpp"

using namespace quenlor;
using namespace quenlor::ui;

namespace {

constexpr int kEntries = 100000;

Value L(std::initializer_list<Value> items) { return Value::list(items); }

Value directLogic() {
  std::vector<Value> rows;
  rows.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    if (i % 5 == 0) {
      rows.push_back(L({L({4, L({i % 97, i % 89})})}));
    } else {
      rows.push_back(L({L({L({1, L({i % 101, i % 7})}), L({3, L({i % 13})})}), L({L({2, L({i % 17})})})}));
    }
  }
  return Value::list(std::move(rows));
}

Value statements() {
  std::vector<Value> rows;
  rows.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) rows.push_back(L({i % 1000 + 1, Value::text("*"), i % 77 + 1}));
  return Value::list(std::move(rows));
}

Value longTermMemory() {
  std::vector<Value> units;
  units.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    units.push_back(L({L({2004, 5, 1, 12, i % 60, i % 60}), L({Value::text("input number " + std::to_string(i)), 0})}));
  }
  return L({80, Value::list(std::move(units))});
}

Value linkTable(int n, bool mostlyOneStep) {
  std::vector<Value> rows;
  rows.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    double w = kWeightStep;
    if (!mostlyOneStep || i % 997 == 0) w = kWeightStep * (1 + (i * 7919) % 13);
    rows.push_back(L({L({1 + i % 5000, 1 + i % 977}), w}));
  }
  return Value::list(std::move(rows));
}

struct Bench {
  Bench() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    app = std::make_unique<App>();
    app->create(names::kAutoMapWindow, toolkit::Kind::Window, "Quenlor", 0, 300, 300, 400, 300);
    viewer = &mapview::buildMapViewer(*app);
    mapview::bindMapViewer(*app);
    Agent& agent = app->workbench.agent;
    agent[TableId::DirectLogic] = directLogic();
    agent[TableId::Statements] = statements();
    agent[TableId::LongTermMemory] = longTermMemory();
    toolkit::openWindow(app->id(names::kMapViewerWindow));
    toolkit::processEvents();
  }
  std::unique_ptr<App> app;
  mapview::MapViewer* viewer = nullptr;
};

Bench& bench() {
  static Bench b;
  return b;
}

void composeWindow(benchmark::State& state, int code) {
  Bench& b = bench();
  b.app->realTimeMapView = false;
  b.viewer->state.focusCode = code;
  for (auto _ : state) {
    b.viewer->compose();
    toolkit::processEvents();
    b.app->workbench.log.clear();
  }
  state.counters["lines"] = toolkit::getCount(b.app->id(names::kMapViewerList));
}

void BM_ComposeDirectLogic100k(benchmark::State& state) { composeWindow(state, 46); }
BENCHMARK(BM_ComposeDirectLogic100k)->Unit(benchmark::kMillisecond);

void BM_ComposeStatements100k(benchmark::State& state) { composeWindow(state, 57); }
BENCHMARK(BM_ComposeStatements100k)->Unit(benchmark::kMillisecond);

void BM_ComposeLongTermMemory100k(benchmark::State& state) { composeWindow(state, 81); }
BENCHMARK(BM_ComposeLongTermMemory100k)->Unit(benchmark::kMillisecond);

void BM_ExtractLocationList500k(benchmark::State& state) {
  const Value table = linkTable(500000, false);
  for (auto _ : state) benchmark::DoNotOptimize(findLinks(table, Value(17), Value(1)));
}
BENCHMARK(BM_ExtractLocationList500k)->Unit(benchmark::kMillisecond);

void BM_SortMostlyStepWeights200k(benchmark::State& state) {
  const Value table = linkTable(200000, true);
  const Value order(state.range(0));  // 1 ascending, 2 descending
  for (auto _ : state) benchmark::DoNotOptimize(sortByWeight(table, order));
}
BENCHMARK(BM_SortMostlyStepWeights200k)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// --- weights that look learned ---

Value recordsOfCounts(const std::vector<std::size_t>& counts) {
  std::vector<Value> rows;
  rows.reserve(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    int a = static_cast<int>(1 + i % 5000), b = static_cast<int>(1 + i % 977);
    rows.push_back(L({L({a, b}), bench::stepsOf(counts[i])}));
  }
  return Value::list(std::move(rows));
}

// Older records heavier: the count grows with the record's age, with noise.
std::vector<std::size_t> olderHeavier(std::size_t n) {
  std::mt19937_64 draw(37 + n);
  std::uniform_real_distribution<double> u(0.5, 1.5);
  std::vector<std::size_t> c(n);
  for (std::size_t i = 0; i < n; ++i) c[i] = 1 + static_cast<std::size_t>(u(draw) * static_cast<double>(n - i) / 8);
  return c;
}

struct Shape {
  const char* name;
  std::vector<std::size_t> (*counts)(std::size_t);
};
const Shape kShapes[] = {
    {"few thousand counts", [](std::size_t n) { return bench::fewThousandCounts(n); }},
    {"Zipf first met", [](std::size_t n) { return bench::zipfFirstMet(n); }},
    {"older heavier", olderHeavier},
};

// The exchange loop of the sort as the program states it, over a flat array
// of doubles with an index permutation; the records moved once at the end.
Value flatExchangeSort(const Value& records, int mode) {
  std::size_t n = records.size();
  std::vector<double> w(n);
  std::vector<std::uint32_t> perm(n);
  for (std::size_t i = 0; i < n; ++i) {
    w[i] = records[i][1].asDouble();
    perm[i] = static_cast<std::uint32_t>(i);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      if (mode == 1 ? w[i] > w[j] : w[i] < w[j]) {
        std::swap(w[i], w[j]);
        std::swap(perm[i], perm[j]);
      }
    }
  }
  std::vector<Value> out;
  out.reserve(n);
  for (std::uint32_t k : perm) out.push_back(records[k]);
  return Value::list(std::move(out));
}

template <class F>
double secondsOf(F&& f) {
  auto t0 = std::chrono::steady_clock::now();
  Value result = f();
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(result);
  return std::chrono::duration<double>(t1 - t0).count();
}

// The same, counted under `name` as well (its instructions, under valgrind),
// and kept with the name's other runs.
template <class F>
void timeCounted(bench::Medians& runs, const std::string& name, F&& f) {
  Value result;
  auto t0 = std::chrono::steady_clock::now();
  {
    bench::Counted counted;
    result = f();
  }
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(result);
  runs.add(name, std::chrono::duration<double>(t1 - t0).count());
  bench::Medians::done(name);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

int optionOf(int argc, char** argv, const char* name, int fallback) {
  std::size_t len = std::strlen(name);
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=') return std::atoi(argv[i] + len + 1);
  return fallback;
}

int sortSummary(const bench::Rows& ran, int rounds, int largeRounds) {
  constexpr std::size_t kN = 20000;
  constexpr std::size_t kPositions = 10000;
  const char* orders[] = {"", "ascending", "descending"};
  struct Row {
    const Shape* shape;
    int mode;
    Value n, n4, positionsTable;
    std::vector<double> peer, indices;
    std::string what() const { return std::string(shape->name) + " " + (mode == 1 ? "ascending" : "descending"); }
    std::string small() const { return "sortByWeight 20,000 " + what(); }
    std::string large() const { return "sortByWeight 80,000 " + what(); }
  };
  // Under valgrind the sorts alone, once: the peer's exchange loop and the
  // checks against it are quadratic, and they and the budgets in ms are the
  // timed verdict's.
  const bool counting = bench::countingInstructions();
  if (counting) rounds = largeRounds = 1;
  bench::Medians sorts;
  std::vector<Row> rows;
  for (const Shape& s : kShapes) {
    for (int mode : {1, 2}) {
      // clang-format off
      Row r{&s, mode, recordsOfCounts(s.counts(kN)), recordsOfCounts(s.counts(4 * kN)),
            recordsOfCounts(s.counts(kPositions)), {}, {}};
      rows.push_back(std::move(r));
      // clang-format on
    }
  }
  std::vector<Value> positions;
  for (std::size_t p = 1; p <= kPositions; ++p) positions.push_back(Value(static_cast<std::int64_t>(p)));
  const Value positionList = Value::list(std::move(positions));
  bool same = true;
  for (int round = 0; round < std::max(rounds, largeRounds); ++round) {
    for (Row& r : rows) {
      const Value mode(r.mode);
      if (round < rounds) {
        timeCounted(sorts, r.small(), [&] { return sortByWeight(r.n, mode); });
        if (!counting) {
          r.peer.push_back(secondsOf([&] { return flatExchangeSort(r.n, r.mode); }));
          r.indices.push_back(secondsOf([&] { return sortIndicesByWeight(r.positionsTable, positionList, mode); }));
        }
      }
      if (round < largeRounds) timeCounted(sorts, r.large(), [&] { return sortByWeight(r.n4, mode); });
      if (round == 0 && !counting) same = same && sortByWeight(r.n, mode) == flatExchangeSort(r.n, r.mode);
    }
  }
  std::printf("\nSorting weights that look learned (interleaved, medians of %d; 80,000: of %d)\n", rounds, largeRounds);
  std::printf("%-22s %-11s %11s %11s %8s %13s %15s\n", "shape", "order", "20,000", "80,000", "80k/20k", "flat peer 20k",
              "indices 10,000");
  bench::Verdict verdict;
  // The rows above; a row left out by a filter misses its goal ("not run").
  const struct {
    const char* goal;
    const char* row;
  } composed[] = {
      {"compose DirectLogic 100,000 into the window", "BM_ComposeDirectLogic100k"},
      {"compose Statements 100,000 into the window", "BM_ComposeStatements100k"},
      {"compose LongTermMemory 100,000 into the window", "BM_ComposeLongTermMemory100k"},
  };
  for (const auto& c : composed) verdict.millisAtMost(ran, c.goal, c.row, 100);
  // Mostly the weight step: long runs of ties, whose order only the exchange
  // loop itself gives.
  const Value mostlyStep = linkTable(20000, true);
  bool stepSame = true;
  for (int mode : {1, 2})
    if (!counting) stepSame = stepSame && sortByWeight(mostlyStep, Value(mode)) == flatExchangeSort(mostlyStep, mode);
  verdict.check("mostly-step weights in the exchange order", stepSame,
                counting   ? "not checked under valgrind"
                : stepSame ? "equal"
                           : "differs");
  double slowest = 0;
  for (const Row& r : rows) {
    double tn = sorts.seconds(r.small()), t4n = sorts.seconds(r.large()), peer = median(r.peer),
           idx = median(r.indices);
    slowest = std::max(slowest, tn);
    std::printf("%-22s %-11s %9.1fms %9.1fms %7.2fx %11.1fms %13.1fms\n", r.shape->name, orders[r.mode], tn * 1e3,
                t4n * 1e3, t4n / tn, peer * 1e3, idx * 1e3);
    const std::string what = r.what();
    verdict.atMost("sortByWeight 20,000 " + what, tn * 1e3, 500, "ms");
    // By instructions the sorts grow 4.1-4.3x, n log n's own growth (4.6x)
    // without the caches': held to 5.2x there (the 4.5x-for-4x allowance of a
    // linear pass on n log n), which a path 1.5x at 80,000 and a quadratic
    // term of half the sort's work at 80,000 miss (6x let the latter pass).
    verdict.ratioAtMost(sorts, "sortByWeight 80,000/20,000 " + what, r.large(), r.small(), 6, 5.2);
    verdict.atMost("sortIndicesByWeight 10,000 " + what, idx * 1e3, 200, "ms");
  }
  verdict.atMost("slowest sortByWeight 20,000 (moonshot)", slowest * 1e3, 100, "ms");
  verdict.check("order equal to the flat exchange loop", same,
                counting ? "not checked under valgrind"
                : same   ? "equal"
                         : "differs");
  return verdict.print();
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = optionOf(argc, argv, "--rounds", 5);
  int largeRounds = optionOf(argc, argv, "--large-rounds", rounds);
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i)
    if (std::strncmp(argv[i], "--rounds=", 9) != 0 && std::strncmp(argv[i], "--large-rounds=", 15) != 0)
      rest.push_back(argv[i]);
  bench::Rows rows;
  if (!bench::runBenchmarks(static_cast<int>(rest.size()), rest.data(), rows, 5)) return 1;
  return sortSummary(rows, rounds, largeRounds);
}
