// The Map Viewer is recomposed after nearly every edit and, with the
// real-time view on, on every timer tick: composing a large table into its
// shown list has to stay well under a tenth of a second. Each run composes
// the view into the real window (the list is filled in one batch that the
// view hears of once, at processEvents), beside the same lines built without
// a window, and a real-time tick over tables that did not change. The
// weights are learned ones, each a count of additions of the step, in two
// shapes (the Arg of a row): 0, Zipf-distributed counts in first-met order, as
// a real agent has them; 1, a few thousand distinct counts in random order,
// where no memory of printed weights helps. Goals (medians of 5 interleaved
// repetitions): each composition into the window, in both shapes, and the
// unchanged tick within 100 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/character_tables.hpp"
#include "learned_counts.hpp"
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

enum Shape { kZipf = 0, kFewThousand = 1 };

std::vector<std::size_t> countsOf(int shape, std::size_t n, unsigned seed) {
  return shape == kZipf ? bench::zipfFirstMet(n, seed) : bench::fewThousandCounts(n, seed);
}

Value vocabulary(int shape) {
  const std::vector<std::size_t> counts = countsOf(shape, kWords, 41);
  std::vector<Value> rows;
  rows.reserve(kWords);
  for (int i = 0; i < kWords; ++i) {
    rows.push_back(Value::list({Value::text("word" + std::to_string(i)), bench::stepsOf(counts[i])}));
  }
  return Value::list(std::move(rows));
}

Value links(int shape) {
  const std::vector<std::size_t> counts = countsOf(shape, kLinks, 43);
  std::vector<Value> rows;
  rows.reserve(kLinks);
  for (int i = 0; i < kLinks; ++i) {
    rows.push_back(Value::list({Value::list({1 + i % kWords, 1 + i % 977}), bench::stepsOf(counts[i])}));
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
    for (int shape : {kZipf, kFewThousand}) {
      vocabularies[shape] = vocabulary(shape);
      linkTables[shape] = links(shape);
    }
    use(kZipf);
    toolkit::openWindow(app->id(names::kMapViewerWindow));
    toolkit::processEvents();
  }
  // Puts the tables of that shape into the agent.
  void use(int shape) {
    app->workbench.agent[TableId::Vocabulary] = vocabularies[shape];
    app->workbench.agent[TableId::VocSyn] = linkTables[shape];
  }
  std::unique_ptr<App> app;
  mapview::MapViewer* viewer = nullptr;
  Value vocabularies[2], linkTables[2];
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
  b.use(static_cast<int>(state.range(0)));
  state.SetLabel(state.range(0) == kZipf ? "Zipf counts" : "few thousand counts");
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
BENCHMARK(BM_ComposeVocabulary200k)->Arg(kZipf)->Arg(kFewThousand)->Unit(benchmark::kMillisecond);

void BM_ComposeLinkTable500k(benchmark::State& state) { composeWindow(state, 37); }
BENCHMARK(BM_ComposeLinkTable500k)->Arg(kZipf)->Arg(kFewThousand)->Unit(benchmark::kMillisecond);

// Peers in the same run: the lines alone, without a window.
void composeLines(benchmark::State& state, int code) {
  Bench& b = bench();
  b.use(static_cast<int>(state.range(0)));
  mapview::MapViewState view;
  view.focusCode = code;
  for (auto _ : state) {
    CountingSink sink;
    mapview::composeMapLines(b.app->workbench.agent, view, sink);
    benchmark::DoNotOptimize(sink.bytes);
  }
}

void BM_LinesOnlyVocabulary200k(benchmark::State& state) { composeLines(state, 9); }
BENCHMARK(BM_LinesOnlyVocabulary200k)->Arg(kZipf)->Arg(kFewThousand)->Unit(benchmark::kMillisecond);

void BM_LinesOnlyLinkTable500k(benchmark::State& state) { composeLines(state, 37); }
BENCHMARK(BM_LinesOnlyLinkTable500k)->Arg(kZipf)->Arg(kFewThousand)->Unit(benchmark::kMillisecond);

// The real-time view's tick when nothing changed since the last one.
void BM_RealTimeTickUnchanged500k(benchmark::State& state) {
  Bench& b = bench();
  b.use(kZipf);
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
BENCHMARK(BM_RealTimeTickUnchanged500k)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows, 5)) return 1;
  bench::Verdict verdict;
  const struct {
    const char* goal;
    const char* row;
  } goals[] = {
      {"compose Vocabulary 200,000 into the window, Zipf counts", "BM_ComposeVocabulary200k/0"},
      {"compose Vocabulary 200,000 into the window, few thousand counts", "BM_ComposeVocabulary200k/1"},
      {"compose VocSyn 500,000 into the window, Zipf counts", "BM_ComposeLinkTable500k/0"},
      {"compose VocSyn 500,000 into the window, few thousand counts", "BM_ComposeLinkTable500k/1"},
      {"real-time tick, tables unchanged", "BM_RealTimeTickUnchanged500k"},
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
