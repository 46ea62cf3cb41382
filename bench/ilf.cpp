// The temporary functions and the inductive-learning rule's pending list,
// each redrawn into its list control with 10,000 and 40,000 statements, and
// one statement added to temporary functions already holding 10,000 and
// 40,000 (the check for an equal statement reads them all). Goals: under
// 20 ms at 10,000, and 4x the statements costs at most 4.5x: every refresh
// and add is one linear pass, and 4x the statements is 3.5-4.0x the
// instructions, so a 4x goal sat on the work's own growth (the time then
// decided by the cache misses of the larger lists, not by the code). 4.5x
// is missed by an n log n pass (4.6x) or a pass half as slow again at 4x
// the statements (6x); a quadratic one is 16x. Two kinds of
// data: every statement names a word of its own (kind 0), or the words come
// from a hundred a real rule would repeat (kind 1). The summary at the end
// runs the sizes and kinds interleaved (medians of 7) for the verdict;
// `--benchmark_filter=NONE` runs it alone.
#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/agent.hpp"
#include "interleaved.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/inductive_editors.hpp"
#include "ui/logic/logic_window.hpp"
#include "verdict.hpp"

using namespace quenlor;
using namespace quenlor::ui;

namespace {

Value text(const std::string& s) { return Value::text(s); }

// Statements of five kinds, as a long rule holds.
Value statements(int n, int kind) {
  Value list = Value::list();
  list.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string w = "word" + std::to_string(kind == 0 ? i : i % 100);
    switch (i % 5) {
      case 0: list.push(Value::list({Value(1069), text(w)})); break;
      case 1: list.push(Value::list({Value(1087), text(w)})); break;
      case 2: list.push(Value::list({Value(104), Value::list({text(w), Value(1)})})); break;
      case 3: list.push(Value::list({Value(1071), Value::list({text(w), text("unit")})})); break;
      default: list.push(Value::list({Value(10226), Value::list({text(w)})})); break;
    }
  }
  return list;
}

std::unique_ptr<App> makeApp() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto app = std::make_unique<App>();
  app->create(names::kAutoMapWindow, toolkit::Kind::Window, "Quenlor", 0, 300, 300, 400, 300);
  return app;
}

void refreshTemporaryFunctions(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  std::unique_ptr<App> app = makeApp();
  ilf::TemporaryFunctionsWindow& w = ilf::buildTemporaryFunctions(*app);
  toolkit::openWindow(w.window);
  app->temporaryFunctions = statements(n, kind);
  for (auto _ : state) {
    app->call("refreshTF");
    toolkit::processEvents();
  }
  state.counters["statements"] = n;
}
BENCHMARK(refreshTemporaryFunctions)->ArgsProduct({{10000, 40000}, {0, 1}})->Unit(benchmark::kMillisecond);

void refreshILList(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  std::unique_ptr<App> app = makeApp();
  logic::LogicWindow& window = logic::buildLogicWindow(*app);
  logic::registerInductiveEditors(*app);
  toolkit::openWindow(window.window);
  window.toggle(logic::Panel::Inductive);
  app->workbench.agent[TableId::ILFunctions] = statements(n, kind);
  for (auto _ : state) {
    app->call("refreshILList");
    toolkit::processEvents();
  }
  state.counters["statements"] = n;
}
BENCHMARK(refreshILList)->ArgsProduct({{10000, 40000}, {0, 1}})->Unit(benchmark::kMillisecond);

// A new statement goes through the whole list before it is appended; the
// list is put back to its size outside the timing.
void addTempFunction(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Value list = statements(n, static_cast<int>(state.range(1)));
  const Value fresh = Value::list({Value(1069), text("never composed before")});
  for (auto _ : state) {
    list = ilf::addTempFunction(std::move(list), fresh);
    state.PauseTiming();
    list.erase(list.size() - 1);
    state.ResumeTiming();
  }
  state.counters["statements"] = n;
}
BENCHMARK(addTempFunction)->ArgsProduct({{10000, 40000}, {0, 1}})->Unit(benchmark::kMicrosecond);

// 4x the statements, held to the growth of a linear pass with a margin
// (see the top of the file).
constexpr double kLinearGrowth = 4.5;

std::string caseName(const char* what, int n, int kind) {
  return std::string(what) + " " + std::to_string(n) + " kind " + std::to_string(kind);
}

}  // namespace

int main(int argc, char** argv) {
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows)) return 1;
  // Rows picked by a filter: no goal measured.
  if (!bench::summaryWanted(argc, argv)) return bench::Verdict().print();

  bench::Interleaved runs;
  {
    // Each timed refill replaces a list of its own size, as a refill does.
    std::unique_ptr<App> app = makeApp();
    ilf::TemporaryFunctionsWindow& w = ilf::buildTemporaryFunctions(*app);
    toolkit::openWindow(w.window);
    for (int n : {10000, 40000})
      for (int kind : {0, 1}) {
        const Value list = statements(n, kind);
        App* a = app.get();
        runs.add(
            caseName("temporary functions", n, kind),
            [a, list] {
              a->temporaryFunctions = list;
              a->call("refreshTF");
              toolkit::processEvents();
            },
            [a] {
              a->call("refreshTF");
              toolkit::processEvents();
            });
      }
    runs.run(7);
  }
  bench::Interleaved pending;
  {
    std::unique_ptr<App> app = makeApp();
    logic::LogicWindow& window = logic::buildLogicWindow(*app);
    logic::registerInductiveEditors(*app);
    toolkit::openWindow(window.window);
    window.toggle(logic::Panel::Inductive);
    for (int n : {10000, 40000})
      for (int kind : {0, 1}) {
        const Value list = statements(n, kind);
        App* a = app.get();
        pending.add(
            caseName("pending list", n, kind),
            [a, list] {
              a->workbench.agent[TableId::ILFunctions] = list;
              a->call("refreshILList");
              toolkit::processEvents();
            },
            [a] {
              a->call("refreshILList");
              toolkit::processEvents();
            });
      }
    pending.run(7);
  }
  bench::Interleaved adds;
  const Value fresh = Value::list({Value(1069), text("never composed before")});
  Value lists[2][2];
  for (int s = 0; s < 2; ++s)
    for (int kind : {0, 1}) {
      const int n = s == 0 ? 10000 : 40000;
      lists[s][kind] = statements(n, kind);
      Value* list = &lists[s][kind];
      // A hundred additions, each taken back outside the timing.
      adds.add(caseName("add", n, kind), [list, &fresh] {
        for (int i = 0; i < 100; ++i) {
          *list = ilf::addTempFunction(std::move(*list), fresh);
          list->erase(list->size() - 1);
        }
      });
    }
  adds.run(7);

  bench::Verdict verdict;
  for (int kind : {0, 1}) {
    for (const char* what : {"temporary functions", "pending list"}) {
      const bench::Interleaved& r = std::string(what) == "pending list" ? pending : runs;
      const double small = r.median(caseName(what, 10000, kind));
      verdict.atMost(caseName(what, 10000, kind), small * 1e3, 20, " ms");
      verdict.ratioAtMost(r, std::string(what) + " kind " + std::to_string(kind) + " 4x/1x",
                          caseName(what, 40000, kind), caseName(what, 10000, kind), kLinearGrowth);
    }
    verdict.ratioAtMost(adds, "add kind " + std::to_string(kind) + " 4x/1x", caseName("add", 40000, kind),
                        caseName("add", 10000, kind), kLinearGrowth);
  }
  return verdict.print();
}
