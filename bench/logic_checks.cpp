// The logic conflict check over 5,000 and 20,000 Comparative and Direct
// entries (shared words, few real conflicts), kinds 0, 1 and 2; goal: 4x the
// entries costs at most 5x and 20,000 entries take well under a second.
// The corrupt-field repair of an agent with 50,000 Statements and 100,000
// responsive entries (a tenth corrupt) and of one four times that size; goal:
// 4x the size costs at most 4.5x. The summary at the end runs the checks
// interleaved, each from a trimmed heap (medians of 7), and the repairs in
// fresh processes, interleaved (medians of 5), for the verdict;
// `--benchmark_filter=NONE` runs it alone.
//
// A repair is measured once per fresh process (`--repair N` runs one and
// prints its seconds), on the agent itself, as a user repairs the agent just
// loaded. Repeated in one process on copies of one agent, each run takes its
// new records from the blocks the last run freed, in the order it tore them
// down, and runs slow down one after another, the large agent's far more
// than the small one's: the Google Benchmark rows below measure that state,
// which says more about the number of runs than about the size, and are
// for reading only.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "host_memory.hpp"
#include "interleaved.hpp"
#include "reports/conflict_check.hpp"
#include "reports/corrupt_fields.hpp"
#include "verdict.hpp"

using namespace quenlor;

namespace {

constexpr int kWords = 2000;

Agent logicAgent(int n) {
  std::mt19937 rng(12345);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Agent agent;
  Value vocabulary = Value::list();
  for (int w = 1; w <= kWords; ++w) vocabulary.push(Value::list({Value::text("w" + std::to_string(w)), Value(1.0)}));
  const int pairs = 2 * n;
  Value associations = Value::list();
  for (int p = 0; p < pairs; ++p) associations.push(Value::list({Value(pick(1, kWords)), Value(pick(1, kWords))}));
  auto words = [&](int hi) {
    Value list = Value::list();
    for (int k = pick(1, 2); k > 0; --k) list.push(Value(pick(1, hi)));
    return list;
  };
  Value comparative = Value::list();
  for (int i = 0; i < n; ++i) {
    auto row = [&] { return Value::list({Value(pick(6, 11)), words(kWords), words(30), words(kWords)}); };
    Value conditions = pick(0, 3) ? Value::list() : Value::list({row()});
    comparative.push(Value::list({row(), conditions}));
  }
  // Now and then an entry repeats an earlier one's words: a real conflict.
  for (int i = 0; i < n / 50; ++i) {
    Value copy = comparative[static_cast<std::size_t>(pick(0, n - 1))];
    Value row = copy[0];
    row.set(0, Value(pick(6, 11)));
    copy.set(0, row);
    copy.set(1, Value::list());
    comparative.set(static_cast<std::size_t>(pick(0, n - 1)), copy);
  }
  Value direct = Value::list();
  for (int i = 0; i < n; ++i) {
    Value indexes = Value::list();
    for (int k = pick(1, 3); k > 0; --k) indexes.push(Value(pick(1, pairs)));
    if (pick(0, 1))
      direct.push(Value::list({Value::list({Value(pick(4, 5)), indexes})}));
    else
      direct.push(Value::list({Value::list({Value::list({Value(pick(1, 3)), indexes})}),
                               Value::list({Value::list({Value(3), Value::list({Value(pick(1, pairs))})})})}));
  }
  agent[TableId::Vocabulary] = vocabulary;
  agent[TableId::AssociationList] = associations;
  agent[TableId::ComparativeLogic] = comparative;
  agent[TableId::DirectLogic] = direct;
  return agent;
}

void BM_LogicConflicts(benchmark::State& state) {
  const Agent agent = logicAgent(static_cast<int>(state.range(0)));
  const int kind = static_cast<int>(state.range(1));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = checkLogicConflicts(agent, kind);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LogicConflicts)->ArgsProduct({{5000, 20000, 80000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// Statements n, responsive entries 2n, Matches n/5; a tenth of each corrupt.
Agent repairAgent(int n) {
  std::mt19937 rng(777);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Agent agent;
  Value statements = Value::list(), matches = Value::list(), responsive = Value::list();
  for (int i = 0; i < n; ++i) {
    Value words = Value::list();
    for (int k = pick(2, 6); k > 0; --k) words.push(Value(pick(1, kWords)));
    if (pick(1, 10) == 1) words.set(0, Value(0));
    statements.push(words);
  }
  const int matchCount = n / 5;
  for (int i = 0; i < matchCount; ++i) {
    Value in = Value::list({Value(pick(1, kWords)), Value(pick(1, kWords))});
    if (pick(1, 10) == 1) in.set(1, Value(0));
    matches.push(Value::list({in, Value::list({Value(pick(1, kWords))})}));
  }
  for (int i = 0; i < 2 * n; ++i) {
    Value refs = Value::list({Value(pick(1, matchCount)), Value(pick(1, matchCount))});
    Value entry = Value::list({Value(pick(1, n)), Value(pick(1, n)), refs});
    if (pick(1, 10) == 1) entry.set(1, Value(0));
    responsive.push(entry);
  }
  agent[TableId::Statements] = statements;
  agent[TableId::Matches] = matches;
  agent[TableId::ResponsiveLogic] = responsive;
  return agent;
}

void BM_RemoveCorruptFields(benchmark::State& state) {
  const Agent start = repairAgent(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Agent agent = start;
    removeCorruptFields(agent);
    benchmark::DoNotOptimize(agent);
  }
}
BENCHMARK(BM_RemoveCorruptFields)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

// One repair of the agent of size n, in this process; its seconds.
double repairSeconds(int n) {
  Agent agent = repairAgent(n);
  const auto start = std::chrono::steady_clock::now();
  removeCorruptFields(agent);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  benchmark::DoNotOptimize(agent);
  return seconds;
}

// One repair of size n in a fresh process (this program with --repair),
// after warming the host's memory; its seconds, or -1 when the child failed.
double freshRepairSeconds(int n) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  bench::warmHostMemory();
  FILE* child = ::popen((self + " --repair " + std::to_string(n)).c_str(), "r");
  if (!child) return -1;
  double seconds = -1;
  if (std::fscanf(child, "%lf", &seconds) != 1) seconds = -1;
  ::pclose(child);
  return seconds;
}

double median(std::vector<double> runs) {
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--repair") {
    std::printf("%.6f\n", repairSeconds(std::atoi(argv[2])));
    return 0;
  }
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows)) return 1;
  // Rows picked by a filter: no goal measured.
  if (!bench::summaryWanted(argc, argv)) return bench::Verdict().print();

  const Agent small = logicAgent(5000), large = logicAgent(20000);
  // Each check starts from a heap given back to the system, as a first call
  // does: otherwise a call pays page faults or not by what the case before
  // it left (a small call fits in the free memory malloc keeps, a large
  // one often does not), and one kind's figure moved with another kind's
  // use of memory.
  const auto trimmed = [] { ::malloc_trim(0); };
  bench::Interleaved checks;
  for (int kind = 0; kind <= 2; ++kind) {
    const std::string k = std::to_string(kind);
    checks.add("kind " + k + " 5000", trimmed,
               [&small, kind] { benchmark::DoNotOptimize(checkLogicConflicts(small, kind)); });
    checks.add("kind " + k + " 20000", trimmed,
               [&large, kind] { benchmark::DoNotOptimize(checkLogicConflicts(large, kind)); });
  }
  checks.run(7);
  // The repairs time themselves in their processes: the start of a process
  // and the building of its agent are not in the figures.
  std::vector<double> repairSmall, repairLarge;
  for (int round = 0; round < 5; ++round) {
    repairSmall.push_back(freshRepairSeconds(50000));
    repairLarge.push_back(freshRepairSeconds(200000));
  }
  const double repairSmallMedian = median(repairSmall), repairLargeMedian = median(repairLarge);
  std::printf("%-40s median %10.3f ms  (%zu fresh processes)\n", "repair 50000", repairSmallMedian * 1e3,
              repairSmall.size());
  std::printf("%-40s median %10.3f ms  (%zu fresh processes)\n", "repair 200000", repairLargeMedian * 1e3,
              repairLarge.size());
  bench::Verdict verdict;
  for (int kind = 0; kind <= 2; ++kind) {
    const std::string k = std::to_string(kind);
    verdict.ratioAtMost(checks, "kind " + k + " 4x/1x", "kind " + k + " 20000", "kind " + k + " 5000", 5.0);
  }
  double slowest = 0;
  for (int kind = 0; kind <= 2; ++kind)
    slowest = std::max(slowest, checks.median("kind " + std::to_string(kind) + " 20000"));
  verdict.atMost("slowest kind at 20000", slowest * 1e3, 1000, " ms");
  const bool repaired = std::ranges::all_of(repairSmall, [](double s) { return s > 0; }) &&
                        std::ranges::all_of(repairLarge, [](double s) { return s > 0; });
  if (repaired)
    verdict.atMost("repair 4x/1x", repairLargeMedian / repairSmallMedian, 4.5, "x");
  else
    verdict.check("repair 4x/1x", false, "a fresh process failed");
  return verdict.print();
}
