// The Map Viewer is recomposed after nearly every edit and, with the
// real-time view on, on every timer tick: composing a large table into its
// shown list has to stay well under a tenth of a second. Each run composes
// the view into the real window (the list is filled in one batch that the
// view hears of once, at processEvents), beside the same lines built without
// a window, and a real-time tick over tables that did not change.
// Goals (medians of 5): each composition into the window and the unchanged
// tick within 100 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/character_tables.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/mapview/compose_model.hpp"
#include "ui/mapview/map_viewer.hpp"
#include "verdict.hpp"

using namespace quenlor;
using namespace quenlor::ui;

namespace {

constexpr int kWords = 200000;
constexpr int kLinks = 500000;

Value vocabulary() {
  std::vector<Value> rows;
  rows.reserve(kWords);
  for (int i = 0; i < kWords; ++i) {
    rows.push_back(Value::list({Value::text("word" + std::to_string(i)), kWeightStep * (1 + i % 7)}));
  }
  return Value::list(std::move(rows));
}

Value links() {
  std::vector<Value> rows;
  rows.reserve(kLinks);
  for (int i = 0; i < kLinks; ++i) {
    rows.push_back(Value::list({Value::list({1 + i % kWords, 1 + i % 977}), kWeightStep * (1 + i % 3)}));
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
    app->workbench.agent[TableId::Vocabulary] = vocabulary();
    app->workbench.agent[TableId::VocSyn] = links();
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

class CountingSink final : public mapview::LineSink {
 public:
  void addLine(std::string_view line) override { bytes += line.size(); }
  std::size_t bytes = 0;
};

void composeWindow(benchmark::State& state, int code) {
  Bench& b = bench();
  b.app->realTimeMapView = false;
  b.viewer->state.focusCode = code;
  for (auto _ : state) {
    b.viewer->compose();
    toolkit::processEvents();  // the list view takes the new rows and paints
    b.app->workbench.log.clear();
  }
  state.counters["lines"] = toolkit::getCount(b.app->id(names::kMapViewerList));
}

void BM_ComposeVocabulary200k(benchmark::State& state) { composeWindow(state, 9); }
BENCHMARK(BM_ComposeVocabulary200k)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);

void BM_ComposeLinkTable500k(benchmark::State& state) { composeWindow(state, 37); }
BENCHMARK(BM_ComposeLinkTable500k)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);

// Peers in the same run: the lines alone, without a window.
void composeLines(benchmark::State& state, int code) {
  Bench& b = bench();
  mapview::MapViewState view;
  view.focusCode = code;
  for (auto _ : state) {
    CountingSink sink;
    mapview::composeMapLines(b.app->workbench.agent, view, sink);
    benchmark::DoNotOptimize(sink.bytes);
  }
}

void BM_LinesOnlyVocabulary200k(benchmark::State& state) { composeLines(state, 9); }
BENCHMARK(BM_LinesOnlyVocabulary200k)->Unit(benchmark::kMillisecond);

void BM_LinesOnlyLinkTable500k(benchmark::State& state) { composeLines(state, 37); }
BENCHMARK(BM_LinesOnlyLinkTable500k)->Unit(benchmark::kMillisecond);

// The real-time view's tick when nothing changed since the last one.
void BM_RealTimeTickUnchanged500k(benchmark::State& state) {
  Bench& b = bench();
  b.viewer->state.focusCode = 37;
  b.app->realTimeMapView = true;
  b.app->timerTick();
  toolkit::processEvents();
  for (auto _ : state) {
    b.app->timerTick();
    toolkit::processEvents();
    b.app->workbench.log.clear();
  }
  b.app->realTimeMapView = false;
}
BENCHMARK(BM_RealTimeTickUnchanged500k)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows)) return 1;
  bench::Verdict verdict;
  const struct {
    const char* goal;
    const char* row;
  } goals[] = {
      {"compose Vocabulary 200,000 into the window", "BM_ComposeVocabulary200k/min_time:2.000/repeats:5"},
      {"compose VocSyn 500,000 into the window", "BM_ComposeLinkTable500k/min_time:2.000/repeats:5"},
      {"real-time tick, tables unchanged", "BM_RealTimeTickUnchanged500k/repeats:5"},
  };
  for (const auto& g : goals) {
    double s = rows.seconds(g.row);
    if (s < 0)
      verdict.check(g.goal, false, "not run");
    else
      verdict.atMost(g.goal, s * 1e3, 100, "ms");
  }
  return verdict.print();
}
