// The Logic Window is built once at start-up with all seventeen panels, and
// every panel switch repaints all of them and then runs the global refresh,
// which refills every agent list of the window. A switch must stay well
// under 300 ms with 50,000 words and 10,000 entries per logic table, and an
// agent four times that size may cost at most 4.6 times as much: the lists
// are filled in one batch and sorted once, and a sort of n titles costs n
// log n, 4 log 40,000 / log 10,000 = 4.6 times as much for 4x the titles (the
// switch measured 4.28x the instructions, its sorts 5.3x, the rest 4x;
// quadratic would be 16x). A goal of 4x sat on that growth and was met or
// missed by chance. The summary at the end builds the window afresh for each
// size in turn, five rounds interleaved, and takes the median switch of each
// round (`--benchmark_filter=NONE` runs it alone).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/agent.hpp"
#include "interleaved.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/mapview/map_viewer.hpp"
#include "verdict.hpp"

using namespace quenlor;
using namespace quenlor::ui;

namespace {

// 4x the entries in sorted lists: 4 log(40,000) / log(10,000).
const double kSortedGrowth = 4 * std::log(40000.0) / std::log(10000.0);

Value text(const std::string& s) { return Value::text(s); }

// words words; entries records in each logic table the window lists.
void fillAgent(Agent& agent, int words, int entries) {
  std::vector<Value> vocabulary;
  vocabulary.reserve(static_cast<std::size_t>(words));
  for (int i = 0; i < words; ++i) vocabulary.push_back(Value::list({text("word" + std::to_string(i)), 1}));
  agent[TableId::Vocabulary] = Value::list(std::move(vocabulary));
  std::vector<Value> fuzzy, classes, titles, esets, csets;
  for (int i = 0; i < entries; ++i) {
    std::string n = std::to_string((i * 7919) % entries);  // titles out of order
    Value units = Value::list({Value::list({1 + i % words, 0}), Value::list({1 + (i + 1) % words, 1})});
    fuzzy.push_back(Value::list({text("field" + n), units}));
    classes.push_back(Value::list({text("class" + n), Value::list({1 + i % words, 1 + (i + 2) % words})}));
    Value aspects = Value::list({Value::list({1 + i % words, 1})});
    Value parts = Value::list({Value::list({text("part" + n), aspects})});
    titles.push_back(Value::list({text("title" + n), aspects, parts}));
    esets.push_back(Value::list({text("effects" + n), Value::list()}));
    csets.push_back(Value::list({text("conditions" + n), Value::list()}));
  }
  agent[TableId::FuzzyLogic] = Value::list(std::move(fuzzy));
  agent[TableId::Classifications] = Value::list(std::move(classes));
  agent[TableId::AspectualLogic] = Value::list(std::move(titles));
  agent[TableId::ESets] = Value::list(std::move(esets));
  agent[TableId::CSets] = Value::list(std::move(csets));
}

std::unique_ptr<App> makeApp() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto app = std::make_unique<App>();
  app->create(names::kAutoMapWindow, toolkit::Kind::Window, "Quenlor", 0, 300, 300, 400, 300);
  mapview::buildMapViewer(*app);
  App* a = app.get();
  app->addHandler("refresh_All", [a] { a->refreshAll(); });
  return app;
}

void buildWindow(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<App> app = makeApp();
    logic::buildLogicWindow(*app);
    logic::bindLogicWindow(*app);
    toolkit::processEvents();
    state.PauseTiming();
    app.reset();
    toolkit::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(buildWindow)->Unit(benchmark::kMillisecond);

// A window with an agent of the given scale, a title, a class and a field
// chosen, so every dependent list fills too.
struct SwitchBench {
  explicit SwitchBench(int scale) : app(makeApp()), window(logic::buildLogicWindow(*app)) {
    logic::bindLogicWindow(*app);
    mapview::bindMapViewer(*app);
    fillAgent(app->workbench.agent, 50000 * scale, 10000 * scale);
    toolkit::openWindow(window.window);
    window.oldTitleIndex = 1;
    window.oldPartIndex = 1;
    window.lastClassTitle = "class1";
    window.lastFuzzyField = "field1";
    toolkit::processEvents();
  }
  // One switch to the other panel, shown.
  void flip() {
    window.toggle(panels[next]);
    next = 1 - next;
    toolkit::processEvents();
  }
  std::unique_ptr<App> app;
  logic::LogicWindow& window;
  const logic::Panel panels[2] = {logic::Panel::Fuzzy, logic::Panel::Omega};
  int next = 0;
};

void panelSwitch(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  SwitchBench b(scale);
  for (auto _ : state) {
    b.flip();
    state.PauseTiming();
    b.app->workbench.log.clear();
    state.ResumeTiming();
  }
  state.counters["entries"] = 10000 * scale;
}
BENCHMARK(panelSwitch)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(10);

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows)) return 1;
  // Rows picked by a filter: no goal measured.
  if (!bench::summaryWanted(argc, argv)) return bench::Verdict().print();

  // Under valgrind one round of two switches (one to each panel) at each
  // size: instructions do not vary from round to round.
  const bool counting = bench::countingInstructions();
  const int roundCount = counting ? 1 : 5, switchCount = counting ? 2 : 7;
  const char* names[2] = {"switch at 10,000 entries", "switch at 40,000 entries"};
  bench::Medians rounds;
  for (int round = 0; round < roundCount; ++round)
    for (int s = 0; s < 2; ++s) {
      SwitchBench b(s == 0 ? 1 : 4);
      b.flip();  // warm-up
      b.app->workbench.log.clear();
      std::vector<double> switches;
      for (int i = 0; i < switchCount; ++i) {
        const auto start = std::chrono::steady_clock::now();
        {
          bench::Counted counted;
          b.flip();
        }
        switches.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        b.app->workbench.log.clear();
      }
      bench::Medians::done(names[s]);
      rounds.add(names[s], median(switches));
    }
  const double small = rounds.seconds(names[0]), large = rounds.seconds(names[1]);
  std::printf("panel switch: %.1f ms at 10,000 entries, %.1f ms at 40,000 (medians of 5 rounds)\n", small * 1e3,
              large * 1e3);
  bench::Verdict verdict;
  verdict.atMost("switch at 10,000 entries", small * 1e3, 300, " ms");
  verdict.ratioAtMost(rounds, "switch 4x/1x", names[1], names[0], kSortedGrowth);
  return verdict.print();
}
