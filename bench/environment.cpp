// The Environment Window's lists and the emotional-flux cycle. Goals: the
// element list and the Memory Elements lists refilled from 10,000 entries in
// under 16 ms each, 4x the entries at most 4x the time; one flux cycle with
// its drawing (every style) under 1 ms, since it runs on every tick. Each
// refill goes into the real window and is shown (processEvents). The
// summary at the end runs the sizes interleaved (medians of 7) for the
// verdict; `--benchmark_filter=NONE` runs it alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/agent.hpp"
#include "interleaved.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/environment/environment_model.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/environment/memory_elements.hpp"
#include "verdict.hpp"

using namespace quenlor;
using namespace quenlor::ui;
using namespace quenlor::ui::environment;

namespace {

Value T(const std::string& s) { return Value::text(s); }
Value L(std::initializer_list<Value> v) { return Value::list(v); }

struct Bench {
  Bench() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    app = std::make_unique<App>();
    app->create(names::kAutoMapWindow, toolkit::Kind::Window, "Quenlor", 0, 300, 300, 400, 300);
    env = &buildEnvironmentWindow(*app);
    buildMemoryElements(*app);
    bindEnvironmentWindow(*app);
    bindMemoryElements(*app);
    toolkit::openWindow(env->window);
    toolkit::openWindow(app->id(names::kMemoryElementsWindow));
    toolkit::setCheckState(app->id("environmentWindow.normalMode"), true);
    Agent& a = app->workbench.agent;
    Value words = Value::list();
    for (int i = 0; i < 500; ++i) words.push(L({T("aspect" + std::to_string(i)), 1}));
    a[TableId::Vocabulary] = words;
    Value titles = Value::list();
    for (int i = 0; i < 100; ++i) {
      titles.push(L({T("title" + std::to_string(i)), L({L({1 + i, 5})}), L({L({T("part"), L({})})})}));
    }
    a[TableId::AspectualLogic] = titles;
    toolkit::processEvents();
  }
  std::unique_ptr<App> app;
  EnvironmentWindow* env = nullptr;
};

Bench& sharedBench() {
  static Bench b;
  return b;
}

Value environmentOf(int n) {
  Value elements = Value::list();
  elements.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Titles, parts and a few references that no longer resolve.
    Value reference = i % 3 == 0 ? L({1, 1 + i % 100}) : Value(1 + i % 110);
    elements.push(L({T("object" + std::to_string(i)), reference, L({1 + i % 500, 0.25 * i}), 0}));
  }
  return elements;
}

void fillEnvironment(Agent& a, int n) { a[TableId::Environment] = environmentOf(n); }

void fillMemory(Agent& a, int n) {
  for (TableId id : {TableId::ShortTermMemory, TableId::LongTermMemory}) {
    Value units = Value::list();
    units.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      Value stamp = L({2004, 5, 1, i / 3600 % 24, i / 60 % 60, i % 60});
      Value content =
          i % 2 ? L({T("typed input " + std::to_string(i)), 0}) : L({T("ball"), 1 + i % 100, L({1 + i % 500, 5}), 0});
      units.push(L({stamp, content}));
    }
    a[id] = L({7, units});
  }
}

void BM_RefreshEnvironmentList(benchmark::State& state) {
  Bench& b = sharedBench();
  fillEnvironment(b.app->workbench.agent, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    b.env->refreshElements();
    toolkit::processEvents();
  }
  state.counters["elements"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RefreshEnvironmentList)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The same lines built without the list (what the window adds on top is the rest).
void BM_EnvironmentLines(benchmark::State& state) {
  Bench& b = sharedBench();
  fillEnvironment(b.app->workbench.agent, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(environmentLines(b.app->workbench.agent, true));
}
BENCHMARK(BM_EnvironmentLines)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_RefVME(benchmark::State& state) {
  Bench& b = sharedBench();
  fillMemory(b.app->workbench.agent, static_cast<int>(state.range(0)));
  MemoryElements* memory = findMemoryElements(*b.app);
  for (auto _ : state) {
    memory->refresh();
    toolkit::processEvents();
  }
  state.counters["unitsPerStore"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RefVME)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// One cycle per style (0: flux only, nothing drawn), the Physical layout shown.
void BM_EmotionalFluxCycle(benchmark::State& state) {
  Bench& b = sharedBench();
  if (!b.env->shows(Layout::Physical)) b.app->call("togshowPhysical");
  b.env->emotionDisplayStyle = static_cast<int>(state.range(0));
  const bool shown = state.range(1) != 0;
  for (auto _ : state) {
    b.env->fluxCycle();
    if (shown) toolkit::processEvents();
    b.app->workbench.log.clear();
  }
}
BENCHMARK(BM_EmotionalFluxCycle)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows)) return 1;
  // Rows picked by a filter: no goal measured.
  if (!bench::summaryWanted(argc, argv)) return bench::Verdict().print();

  Bench& b = sharedBench();
  Agent& agent = b.app->workbench.agent;
  MemoryElements* memory = findMemoryElements(*b.app);
  bench::Interleaved runs;
  for (int n : {10000, 40000}) {
    const Value elements = environmentOf(n);
    // Each timed refill replaces a list of its own size, as a refill does.
    auto showElements = [&b, &agent, elements] {
      agent[TableId::Environment] = elements;
      b.env->refreshElements();
      toolkit::processEvents();
    };
    runs.add("element list " + std::to_string(n), showElements, showElements);
    Agent stores;
    fillMemory(stores, n);
    const Value shortTerm = stores[TableId::ShortTermMemory], longTerm = stores[TableId::LongTermMemory];
    auto showMemory = [&agent, memory, shortTerm, longTerm] {
      agent[TableId::ShortTermMemory] = shortTerm;
      agent[TableId::LongTermMemory] = longTerm;
      memory->refresh();
      toolkit::processEvents();
    };
    runs.add("memory lists " + std::to_string(n), showMemory, showMemory);
  }
  runs.run(7);

  // One flux cycle per style, shown: the median of five rounds of 200.
  if (!b.env->shows(Layout::Physical)) b.app->call("togshowPhysical");
  double slowestCycle = 0;
  for (int style = 0; style <= 5; ++style) {
    b.env->emotionDisplayStyle = style;
    std::vector<double> rounds;
    for (int r = 0; r < 5; ++r) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 200; ++i) {
        b.env->fluxCycle();
        toolkit::processEvents();
        b.app->workbench.log.clear();
      }
      rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 200);
    }
    std::sort(rounds.begin(), rounds.end());
    std::printf("flux cycle style %d shown: %.3f ms\n", style, rounds[2] * 1e3);
    slowestCycle = std::max(slowestCycle, rounds[2]);
  }

  bench::Verdict verdict;
  for (const char* list : {"element list", "memory lists"}) {
    const std::string name = list;
    verdict.atMost(name + " at 10,000", runs.median(name + " 10000") * 1e3, 16, " ms");
    verdict.ratioAtMost(runs, name + " 4x/1x", name + " 40000", name + " 10000", 4.0);
  }
  verdict.atMost("slowest flux cycle", slowestCycle * 1e3, 1.0, " ms");
  return verdict.print();
}
