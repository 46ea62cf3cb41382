// One timer tick of a large agent, the engine steps in the tick's own order
// (timed actions, quantum logic, signal files, planning, Omega logic, and in
// a normal tick the memory cycle), with a process runner that starts nothing.
//
//   BM_NormalTick/S/M   S: scale of timed actions and signal files (1 or 4:
//                       10,000 or 40,000 timed actions, 100 or 400 signal
//                       files read every tick); M: 1 with 100,000 short-term
//                       and 1,000,000 long-term units, 0 with empty stores.
//                       Always 1,000 quantum entries over 1,000 environment
//                       elements and 200 planning signals On with 5
//                       consequences each.
//   BM_ShortTick/S      the same without the memory cycle.
//   BM_HourOfTicks      360,000 ticks (an hour at 10 ms) of a smaller agent on
//                       a fake clock, memory capacity 0: reports the growth
//                       of the process's resident memory, from just after the
//                       log's first cut to just after its last.
//
// Goals: scale 4 costs at most 4x scale 1; full stores cost at most 2x empty
// ones (nothing scans them); the hour leaves the memory flat. The tick rows
// are medians of 5 interleaved repetitions, each on an agent built again; the
// hour runs once (it takes two minutes, and its figure is a memory growth).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/agent.hpp"
#include "core/memory_store.hpp"
#include "core/weighted.hpp"
#include "core/workbench.hpp"
#include "dialogue/session.hpp"
#include "engine/omega/logic_routines.hpp"
#include "engine/tick/memory_cycle.hpp"
#include "engine/tick/periodic_logic.hpp"
#include "engine/tick/timed_actions.hpp"
#include "platform/process_runner.hpp"

#include "verdict.hpp"

namespace {

using namespace quenlor;

Value T(const std::string& s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

class CountingRunner final : public platform::ProcessRunner {
 public:
  void run(platform::ProcessRequest) override { ++started; }
  long started = 0;
};

struct TickBench {
  ManualClock clock{DateTime{2004, 5, 1, 12, 0, 0}};
  SystemRandom random{7};
  SilentMessageSink sink;
  Workbench wb{clock, random, sink};
  DialogueSession session;
  CountingRunner runner;
  LogicRoutines logic{wb, session, runner};
  std::string dir;

  TickBench(int timedActions, int quantum, int elements, int signalFiles, int planCount, bool fullStores) {
    Agent& a = wb.agent;
    dir = std::filesystem::temp_directory_path().string() + "/quenlor-bench-tick-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir);
    // Titles t0..t99 with parts p0..p4; aspects a0..a49.
    Value titles = Value::list();
    for (int t = 0; t < 100; ++t) {
      Value parts = Value::list();
      for (int p = 0; p < 5; ++p) parts.push(L({T("p" + std::to_string(p)), Value::list()}));
      titles.push(L({T("t" + std::to_string(t)), Value::list(), parts}));
    }
    a[TableId::AspectualLogic] = titles;
    for (int i = 0; i < 50; ++i) learnValue(a[TableId::Vocabulary], T("a" + std::to_string(i)));
    Value env = Value::list();
    for (int e = 0; e < elements; ++e) {
      Value ref = e % 2 ? Value(e % 100 + 1) : L({e % 5 + 1, e % 100 + 1});
      env.push(L({T("o" + std::to_string(e)), ref, L({e % 50 + 1, 50}), 0}));
    }
    a[TableId::Environment] = env;
    Value q = Value::list();
    for (int i = 0; i < quantum; ++i)
      q.push(L({T("a" + std::to_string(i % 50)), L({T("t" + std::to_string(i % 100)), T(i % 2 ? "" : "p1")}),
                L({50, i % 2 ? 22 : 21, 1}), L({3, 1000, 50})}));
    a[TableId::QuantumLogic] = q;
    a[TableId::Actions] = L({L({1, T("run"), T("prog"), T("")})});
    Value ta = Value::list();
    for (int i = 0; i < timedActions; ++i) ta.push(L({T("run"), 10, i % 10}));
    a[TableId::TimedActions] = ta;
    Value plans = Value::list(), active = Value::list();
    for (int i = 0; i < planCount; ++i) {
      Value cs = Value::list();
      for (int c = 0; c < 5; ++c)
        cs.push(
            L({T("t" + std::to_string((i + c) % 100)), T(c % 2 ? "p0" : ""), L({T("a" + std::to_string(c)), 22, 1})}));
      std::string name = "s" + std::to_string(i);
      plans.push(L({T(name), cs}));
      active.push(L({T(name), 3}));
    }
    a[TableId::Planning] = plans;
    a[TableId::ActiveSignals] = active;
    Value files = Value::list();
    for (int i = 0; i < signalFiles; ++i) {
      std::string path = dir + "f" + std::to_string(i) + ".qsg";
      std::ofstream(path) << "x\nON\n" << i << "\n";
      files.push(L({T(path), 1, L({L({2, i % planCount + 1, 3, T("ON")}), L({3, 1, 0, Value(i)})}), 0}));
    }
    a[TableId::SignalFiles] = files;
    a[TableId::ShortTermMemory] = L({0, Value::list()});
    a[TableId::LongTermMemory] = L({0, Value::list()});
    if (fullStores) {
      Value st = Value::list(), lt = Value::list();
      for (int i = 0; i < 100000; ++i) st.push(L({L({2004, 5, 1, 12, 0, 0}), L({T("in"), i})}));
      for (int i = 0; i < 1000000; ++i) lt.push(L({L({2004, 4, 1, 12, 0, 0}), L({T("old"), i})}));
      a[TableId::ShortTermMemory] = L({0, st});
      a[TableId::LongTermMemory] = L({0, lt});
    }
  }
  ~TickBench() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    dropMemoryIndexes();
  }

  void tick(bool normal) {
    Agent& a = wb.agent;
    runTimedActions(a, logic.effects());
    activateQuantumLogic(a, random);
    activateSignalFiles(a);
    activatePlanning(a);
    logic.ActivateOmega();
    if (normal) activateMemory(a, clock, random);
    // The log would grow without bound over an hour; the tick cuts it, so the
    // bench keeps it small as well.
    if (wb.log.length() > 1'000'000) wb.log.clear();
  }
};

void BM_NormalTick(benchmark::State& state) {
  int scale = static_cast<int>(state.range(0));
  TickBench b(10000 * scale, 1000, 1000, 100 * scale, 200, state.range(1) != 0);
  b.tick(true);  // the store sets are built once, on first use
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    b.tick(true);
  }
}
BENCHMARK(BM_NormalTick)->Args({1, 0})->Args({4, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

void BM_ShortTick(benchmark::State& state) {
  int scale = static_cast<int>(state.range(0));
  TickBench b(10000 * scale, 1000, 1000, 100 * scale, 200, false);
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    b.tick(false);
  }
}
BENCHMARK(BM_ShortTick)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

void BM_HourOfTicks(benchmark::State& state) {
  for (auto _ : state) {
    TickBench b(100, 100, 100, 10, 20, false);
    // The log fills towards its 1 MB limit and is cut, over and over: the
    // memory it holds rises and falls with it. Its first fill touches memory
    // the later ones only reuse, and a reading in the middle of a fill holds
    // part of one. So the warm-up runs until the log has been cut once, and
    // the growth is read at the same point of the cycle, just after the last
    // cut of the hour (the end of the hour when nothing was cut). Read
    // earlier, the first fill counted as growth when the row ran alone
    // (1.5 MB), while the pages freed by the rows before it hid it in the
    // full run.
    auto tickCuts = [&b] {
      const std::size_t length = b.wb.log.length();
      b.tick(true);
      return b.wb.log.length() < length;
    };
    bool cut = false;
    for (int i = 0; i < 1000 || (!cut && i < 360000); ++i) cut = tickCuts() || cut;
    const long before = residentKilobytes();
    long after = -1;
    for (int i = 0; i < 360000; ++i) {
      if (i % 100 == 0) b.clock.set(DateTime{2004, 5, 1, 12 + i / 360000, (i / 6000) % 60, (i / 100) % 60});
      if (tickCuts()) after = residentKilobytes();
    }
    if (after < 0) after = residentKilobytes();
    state.counters["rss_growth_kB"] = static_cast<double>(after - before);
  }
}
BENCHMARK(BM_HourOfTicks)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace

// Keeps the counters of each row beside its time (the hour's memory growth).
class TickRows : public quenlor::bench::Rows {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    Rows::ReportRuns(runs);
    for (const Run& r : runs) {
      for (const auto& [name, counter] : r.counters) counters_[r.benchmark_name() + " " + name] = counter.value;
    }
  }
  // The counter's value, or nullptr when the row did not run.
  const double* counter(const std::string& row, const std::string& name) const {
    auto it = counters_.find(row + " " + name);
    return it == counters_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, double> counters_;
};

int main(int argc, char** argv) {
  TickRows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 5)) return 1;

  quenlor::bench::Verdict verdict;

  // By instructions scale 4 is 1.9x scale 1 (only the timed actions and
  // signal files grow) and full stores 1.0x empty ones: held to 2.5x and 1.3x
  // so, which a tick half as slow again misses; 4x and 2x by time.
  verdict.ratioAtMost(rows, "normal tick scale 4 / 1", "BM_NormalTick/4/0", "BM_NormalTick/1/0", 4.0, 2.5);
  verdict.ratioAtMost(rows, "short tick scale 4 / 1", "BM_ShortTick/4", "BM_ShortTick/1", 4.0, 2.5);
  verdict.ratioAtMost(rows, "normal tick full / empty stores", "BM_NormalTick/1/1", "BM_NormalTick/1/0", 2.0, 1.3);
  // Flat: within a megabyte of what the warmed-up agent held (allocator slack).
  if (const double* growth = rows.counter("BM_HourOfTicks/iterations:1/repeats:1", "rss_growth_kB")) {
    verdict.atMost("hour of ticks resident growth", *growth, 1024, " kB");
  } else {
    verdict.check("hour of ticks resident growth", false, "not run");
  }
  return verdict.print();
}
