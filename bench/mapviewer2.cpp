// The logic and memory views of the Map Viewer composed into the real window
// from 100,000 entries each, the extraction of a location list from a
// 500,000-link table, and sorting a 200,000-link table whose weights are
// mostly the weight step (the order must be the exchange order of the
// program, ties included).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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
BENCHMARK(BM_ComposeDirectLogic100k)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ComposeStatements100k(benchmark::State& state) { composeWindow(state, 57); }
BENCHMARK(BM_ComposeStatements100k)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ComposeLongTermMemory100k(benchmark::State& state) { composeWindow(state, 81); }
BENCHMARK(BM_ComposeLongTermMemory100k)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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

}  // namespace

BENCHMARK_MAIN();
