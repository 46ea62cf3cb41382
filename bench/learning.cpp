// Learning mapping records into the language maps: 5,000 and then 20,000
// generated sentence pairs over a vocabulary of 20,000 words. Goals: the
// 20,000 run costs at most 5x the 5,000 run (medians of 5 interleaved
// repetitions, each on a fresh agent), and at least 5,000 pairs/s.
// The plain reading (every update rescans all thirty link tables) runs beside
// it on a few hundred pairs as the peer, and the two end states are compared.
// The summary at the end measures on pairs of its own: fresh processes per
// run, and eight runs in one process (the later ones must not slow down),
// in five fresh processes.
//   bench_learning --benchmark_filter=NONE   the comparison and the summary
//   bench_learning --benchmark_filter=RE     those rows alone, no goal
//   bench_learning --run N SEED              one run (used by the summary)
//   bench_learning --eight                   the eight runs in one process alone
//   bench_learning --tables N                the sizes of the maps N pairs learn
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "core/weighted.hpp"
#include "dialogue/link_cleaning.hpp"
#include "dialogue/map_update.hpp"
#include "dialogue/mapping.hpp"
#include "host_memory.hpp"
#include "interleaved.hpp"
#include "verdict.hpp"

using namespace quenlor;

namespace {

constexpr int kVocabulary = 20000;

std::string wordText(int i) {
  std::string w;
  do {
    w.push_back(static_cast<char>('a' + i % 26));
    i /= 26;
  } while (i);
  return w;
}

// Sentence pairs as a user would type them: 4 to 10 words, one tag name per
// word, a sentence form order, a subject, object and verb taken from the
// sentence (now and then left empty) and the response box.
std::vector<Value> makePairs(int n, unsigned seed) {
  static const char* kTags[] = {"det", "cnoun", "tverb", "iverb", "adj", "adv", "pron", "prep", "conj", "punc"};
  static const char* kRoles[] = {"subject", "verb", "object"};
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> word(0, kVocabulary - 1), len(4, 10), tag(0, 9), role(0, 2), coin(0, 9);
  auto part = [&](bool response) {
    int n = len(rng);
    std::vector<std::string> ws;
    std::string sentence, tags, form;
    for (int i = 0; i < n; ++i) {
      ws.push_back(wordText(word(rng)));
      sentence += (i ? " " : "") + ws.back();
      tags += (i ? " " : "") + std::string(kTags[tag(rng)]);
    }
    for (int i = 0; i < 3; ++i) form += (i ? " " : "") + std::string(kRoles[role(rng)]);
    if (coin(rng) == 0) form += " thing";  // now and then a word that is no role
    std::string s = ws[0], o = ws[n - 1], v = ws[n / 2];
    if (coin(rng) == 0) o.clear();  // an incomplete triple
    return makeMappingPart(sentence, tags, form, s, o, v, response);
  };
  std::vector<Value> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(Value::list({part(coin(rng) < 5), part(coin(rng) < 5)}));
  return out;
}

void learnAll(Agent& agent, const std::vector<Value>& pairs, Learning learning = Learning::Shortcuts) {
  for (const Value& p : pairs) mapWeightedInput(agent, p, learning);
}

void BM_Learn(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  std::vector<Value> pairs = makePairs(n, 7);
  for (auto _ : state) {
    auto agent = std::make_unique<Agent>();
    learnAll(*agent, pairs);
    benchmark::DoNotOptimize(agent->tables[0]);
    state.PauseTiming();
    agent.reset();
    dropTableIndexes();
    forgetLearningIndexes();
    state.ResumeTiming();
  }
  state.counters["pairs/s"] =
      benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Learn)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peer: every update rescans every link table.
void BM_LearnPlainReading(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  std::vector<Value> pairs = makePairs(n, 7);
  for (auto _ : state) {
    Agent agent;
    learnAll(agent, pairs, Learning::Plain);
    benchmark::DoNotOptimize(agent.tables[0]);
  }
  state.counters["pairs/s"] =
      benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate);
}
// No goal reads its time: it runs once.
BENCHMARK(BM_LearnPlainReading)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

bool sameEndState(int n) {
  std::vector<Value> pairs = makePairs(n, 11);
  Agent fast, plain;
  learnAll(fast, pairs);
  learnAll(plain, pairs, Learning::Plain);
  for (int t = 0; t < kTableCount; ++t)
    if (!(fast.tables[t] == plain.tables[t])) return false;
  return true;
}

double learnSeconds(int n, unsigned seed) {
  std::vector<Value> pairs = makePairs(n, seed);
  auto agent = std::make_unique<Agent>();
  auto t0 = std::chrono::steady_clock::now();
  learnAll(*agent, pairs);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // Freeing is not learning.
  agent.reset();
  dropTableIndexes();
  forgetLearningIndexes();
  return s;
}

// The first line this program prints when run with `args` in a fresh
// process, after warming the host's memory unless cold ("" when the child
// failed).
std::string freshProcessLine(const std::string& args, bool cold = false) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  if (!cold) bench::warmHostMemory(std::size_t{1536} << 20);  // a run of 20,000 pairs holds about 650 MB
  FILE* child = ::popen((self + " " + args).c_str(), "r");
  if (!child) return "";
  char line[512];
  std::string out = std::fgets(line, sizeof line, child) ? line : "";
  ::pclose(child);
  return out;
}

// One run of n pairs in a fresh process (this program with --run); its seconds.
double freshProcessSeconds(int n, unsigned seed, bool cold = false) {
  double s = -1;
  if (std::sscanf(freshProcessLine("--run " + std::to_string(n) + " " + std::to_string(seed), cold).c_str(), "%lf",
                  &s) != 1)
    s = -1;
  return s;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Eight runs of 5,000 pairs one after another in this process, printed on
// one line; the eighth's time over the first's.
double eightRuns() {
  std::vector<double> runs;
  for (int i = 0; i < 8; ++i) runs.push_back(learnSeconds(5000, 29));
  std::printf("eight runs of 5,000 pairs in one process:");
  for (double r : runs) std::printf(" %.3f", r);
  std::printf(" s\n");
  return runs[7] / runs[0];
}

// The eight runs in a fresh process (this program with --eight): the
// eighth's time over the first's, or -1 when the child failed.
double freshEightRunsRatio() {
  const std::string line = freshProcessLine("--eight");
  std::fputs(line.c_str(), stdout);
  // "eight runs ...: 0.560 0.693 ... s": the seconds after the colon.
  std::vector<double> runs;
  const std::size_t colon = line.find(':');
  if (colon != std::string::npos) {
    const char* at = line.c_str() + colon + 1;
    for (char* next;; at = next) {
      const double r = std::strtod(at, &next);
      if (next == at) break;
      runs.push_back(r);
    }
  }
  return runs.size() == 8 && runs[0] > 0 ? runs[7] / runs[0] : -1;
}

// On pairs of their own (seed 29; the benchmarks above learn seed 7): 5,000
// and 20,000 pairs, each run in a fresh process, interleaved, medians of 5,
// with the host's memory warmed before each run and without (the cold
// figure: what this virtual machine gives a process that runs after others
// freed their memory); then eight runs of 5,000 pairs one after another in
// one process, in five fresh processes: the median of their eighth-over-first
// ratios (one such ratio alone swings by a third with the host). The goals
// are on the warmed runs, as the other fresh-process goals; the cold figures
// (pairs/s and the time ratio) are printed beside them and carry none.
void summary(bench::Verdict& verdict) {
  std::vector<double> small, large, smallCold, largeCold;
  for (int round = 0; round < 5; ++round) {
    small.push_back(freshProcessSeconds(5000, 29));
    large.push_back(freshProcessSeconds(20000, 29));
    smallCold.push_back(freshProcessSeconds(5000, 29, true));
    largeCold.push_back(freshProcessSeconds(20000, 29, true));
  }
  const double a = median(small), b = median(large);
  const double ac = median(smallCold), bc = median(largeCold);
  std::printf(
      "\nfresh process, medians of 5, host memory warmed: 5,000 pairs %.3f s (%.0f pairs/s); 20,000 pairs %.3f s "
      "(%.0f pairs/s)\n",
      a, 5000 / a, b, 20000 / b);
  std::printf(
      "fresh process, medians of 5, cold (no warm-up): 5,000 pairs %.3f s (%.0f pairs/s); 20,000 pairs %.3f s "
      "(%.0f pairs/s)\n",
      ac, 5000 / ac, bc, 20000 / bc);
  std::vector<double> ratios;
  for (int round = 0; round < 5; ++round) ratios.push_back(freshEightRunsRatio());
  std::printf("eighth run / first, median of 5 processes %.2f (goal <= 1.10)\n", median(ratios));
  std::printf(
      "20,000 pairs %.0f pairs/s warmed, %.0f cold (goal >= 5,000); 4x the pairs %.2fx the time warmed "
      "(goal <= 4.5), %.2fx cold\n",
      20000 / b, 20000 / bc, b / a, bc / ac);
  verdict.atLeast("pairs/s at 20,000, host memory warmed", 20000 / b, 5000);
  verdict.atMost("20,000 over 5,000 pairs time, warmed", b / a, 4.5, "x");
  verdict.atMost("eighth run over the first", median(ratios), 1.10, "x");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--run") {
    std::printf("%.6f\n", learnSeconds(std::atoi(argv[2]), static_cast<unsigned>(std::atoi(argv[3]))));
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--tables") {  // the sizes of the maps learned from N pairs
    Agent agent;
    learnAll(agent, makePairs(std::atoi(argv[2]), 29));
    for (int t = 0; t < kTableCount; ++t)
      if (!agent.tables[t].empty()) {
        const std::string_view name = tableInfo(static_cast<TableId>(t)).name;
        std::printf("%.*s %zu\n", static_cast<int>(name.size()), name.data(), agent.tables[t].size());
      }
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--eight") return eightRuns() <= 1.10 ? 0 : 1;
  // Both read before the benchmark library takes its flags: rows picked by a
  // filter measure no goal, and the summary alone (`--benchmark_filter=NONE`)
  // leaves out the goal of the rows it did not run.
  const bool summaryWanted = bench::summaryWanted(argc, argv);
  bool filtered = false;
  for (int i = 1; i < argc; ++i) filtered = filtered || std::strncmp(argv[i], "--benchmark_filter=", 19) == 0;
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows, 5)) return 1;
  if (!summaryWanted) return bench::Verdict().print();
  bench::Verdict verdict;
  const double a = rows.seconds("BM_Learn/5000/iterations:1"), b = rows.seconds("BM_Learn/20000/iterations:1");
  if (a > 0 && b > 0) {
    std::printf(
        "in one process, medians of 5: 5,000 pairs %.3f s (%.0f pairs/s); 20,000 pairs %.3f s (%.0f pairs/s); "
        "ratio %.2f (goal <= 5)\n",
        a, 5000 / a, b, 20000 / b, b / a);
    verdict.atMost("20,000 over 5,000 pairs time in one process", b / a, 5.0, "x");
  } else if (!filtered) {
    verdict.check("20,000 over 5,000 pairs time in one process", false, "not run");
  }
  const bool same = sameEndState(300);
  std::printf("end state identical to the plain reading over 300 pairs: %s\n", same ? "yes" : "NO");
  verdict.check("end state as the plain reading's over 300 pairs", same, same ? "identical" : "differs");
  summary(verdict);
  return verdict.print();
}
