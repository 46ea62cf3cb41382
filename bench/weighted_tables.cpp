// Learning words into a weighted table: N and then 4N distinct words, through
// addOrRaise one by one and through wordsToIndices with the "Voc" marker (in
// sentence-sized batches, as typed input learns them). Learning must stay
// linear: the 4N run should cost about four times the N run. A plain
// std::unordered_map word count is the peer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/value.hpp"
#include "core/weighted.hpp"
#include "verdict.hpp"

using namespace quenlor;

namespace {

constexpr std::size_t kN = 50000;
constexpr std::size_t kSentence = 12;

std::vector<std::string> makeWords(std::size_t n, std::size_t salt = 0) {
  std::vector<std::string> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::string w;
    std::size_t k = i * 2654435761u % 1000003u + 1000003u * (i / 1000003u);
    do {
      w.push_back(static_cast<char>('a' + k % 26));
      k /= 26;
    } while (k);
    w += std::to_string(i % 7);  // keeps every word distinct and word-like
    out.push_back(w + std::to_string(i + salt * 10000000));
  }
  return out;
}

std::vector<Value> asTexts(const std::vector<std::string>& words) {
  std::vector<Value> out;
  out.reserve(words.size());
  for (const auto& w : words) out.push_back(Value::text(w));
  return out;
}

std::vector<Value> asSentences(const std::vector<Value>& words) {
  std::vector<Value> out;
  for (std::size_t i = 0; i < words.size(); i += kSentence) {
    std::vector<Value> s(words.begin() + static_cast<std::ptrdiff_t>(i),
                         words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), i + kSentence)));
    out.push_back(Value::list(std::move(s)));
  }
  return out;
}

Value learnOneByOne(const std::vector<Value>& words) {
  Value voc = Value::list();
  for (const Value& w : words) voc = addOrRaise(std::move(voc), w);
  return voc;
}

Value learnBySentences(const std::vector<Value>& sentences) {
  static const Value kVoc = Value::text("Voc");
  Value voc = Value::list();
  for (const Value& s : sentences) benchmark::DoNotOptimize(wordsToIndices(voc, kVoc, s));
  return voc;
}

std::size_t peerCount(const std::vector<std::string>& words) {
  std::unordered_map<std::string, double> counts;
  for (const auto& w : words) counts[w] += 1e-250;
  return counts.size();
}

struct Data {
  std::vector<std::string> strings;
  std::vector<Value> words;
  std::vector<Value> sentences;
};

const Data& data(std::size_t n) {
  static std::unordered_map<std::size_t, Data> cache;
  auto it = cache.find(n);
  if (it == cache.end()) {
    Data d;
    d.strings = makeWords(n);
    d.words = asTexts(d.strings);
    d.sentences = asSentences(d.words);
    it = cache.emplace(n, std::move(d)).first;
  }
  return it->second;
}

void BM_AddOrRaise(benchmark::State& state) {
  const Data& d = data(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(learnOneByOne(d.words));
    dropTableIndexes();
  }
  state.SetComplexityN(state.range(0));
}

void BM_WordsToIndices(benchmark::State& state) {
  const Data& d = data(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(learnBySentences(d.sentences));
    dropTableIndexes();
  }
  state.SetComplexityN(state.range(0));
}

void BM_PeerUnorderedMap(benchmark::State& state) {
  const Data& d = data(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(peerCount(d.strings));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_AddOrRaise)->Arg(kN)->Arg(4 * kN)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WordsToIndices)->Arg(kN)->Arg(4 * kN)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PeerUnorderedMap)->Arg(kN)->Arg(4 * kN)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The seconds of one run; its instructions are counted under `name` (the
// warm-up passes none).
double secondsOf(const std::function<Value()>& f, const std::string& name = {}) {
  Value learned;
  auto t0 = std::chrono::steady_clock::now();
  if (name.empty()) {
    learned = f();
  } else {
    bench::Counted counted;
    learned = f();
  }
  auto t1 = std::chrono::steady_clock::now();
  // Freeing is not learning.
  dropTableIndexes();
  learned = Value();
  if (!name.empty()) bench::countsDone(name);
  return std::chrono::duration<double>(t1 - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The figures on words of their own (the benchmarks above never learn them),
// N and 4N interleaved run by run after one warm-up run of each, medians of
// seven: a neighbour's load or a warming machine hits both sizes alike.
// Answers addOrRaise's 4N/N ratio.
double printFigures() {
  Data n, n4;
  n.strings = makeWords(kN, 7);
  n4.strings = makeWords(4 * kN, 7);
  n.words = asTexts(n.strings);
  n4.words = asTexts(n4.strings);
  n.sentences = asSentences(n.words);
  n4.sentences = asSentences(n4.words);
  struct Row {
    const char* name;
    std::function<Value(const Data&)> run;
    std::vector<double> tn, t4n;
  } rows[] = {
      {"addOrRaise", [](const Data& d) { return learnOneByOne(d.words); }, {}, {}},
      {"wordsToIndices \"Voc\"", [](const Data& d) { return learnBySentences(d.sentences); }, {}, {}},
      {"peer unordered_map",
       [](const Data& d) { return Value(static_cast<std::int64_t>(peerCount(d.strings))); },
       {},
       {}},
  };
  for (Row& r : rows) {
    secondsOf([&] { return r.run(n4); });
    secondsOf([&] { return r.run(n); });
  }
  // Under valgrind one counted round: instructions do not vary from run to run.
  const int rounds = bench::countingInstructions() ? 1 : 7;
  for (int round = 0; round < rounds; ++round) {
    for (Row& r : rows) {
      r.tn.push_back(secondsOf([&] { return r.run(n); }, std::string(r.name) + " N"));
      r.t4n.push_back(secondsOf([&] { return r.run(n4); }, std::string(r.name) + " 4N"));
    }
  }
  std::printf("Learning distinct words (interleaved, median of %d runs), N = %zu\n", rounds, kN);
  std::printf("%-24s %12s %12s %8s\n", "", "N", "4N", "4N/N");
  for (const Row& r : rows)
    std::printf("%-24s %10.1fms %10.1fms %7.2fx\n", r.name, median(r.tn) * 1e3, median(r.t4n) * 1e3,
                median(r.t4n) / median(r.tn));
  return median(rows[0].t4n) / median(rows[0].tn);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::Verdict verdict;
  const double ratio = printFigures();
  bench::printCountedGoal("addOrRaise 4N/N", "addOrRaise 4N", "addOrRaise N", 4.5);
  verdict.atMost("addOrRaise 4N/N", ratio, 4.5, "x");
  return verdict.print();
}
