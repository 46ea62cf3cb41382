// Combining two generated packages, each with 100,000 words, 300,000 link
// records and 20,000 logic entries (and the same at a quarter of that size),
// beside reading both files and writing files of the combined size with the
// agent file reader and writer. Goals: combining costs at most 3x the plain
// read and write; 4x the packages cost at most 4.5x.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/safe_write.hpp"
#include "reports/packages/combine_packages.hpp"

#include "scratch.hpp"
#include "verdict.hpp"

using namespace quenlor;
namespace fs = std::filesystem;

namespace {

// A file of this process's own (two copies of the benchmark side by side
// share none).
std::string scratch(const std::string& name) { return (bench::scratchFolder("combine") / name).string(); }

// A package of the given size; the second package shares half its words.
std::string makePackage(int quarter, int seed) {
  const int words = 25000 * quarter, links = 25000 * quarter, logic = 5000 * quarter;
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::uniform_int_distribution<int> index(1, words), small(1, 50);
  Value vocabulary = Value::list(), syntax = Value::list(), ipos = Value::list();
  for (int i = 0; i < words; ++i)
    vocabulary.push(Value::list({Value::text("w" + std::to_string(i + seed * words / 2)), Value(1e-250)}));
  for (int i = 0; i < 50; ++i)
    syntax.push(Value::list({Value::list({Value(i % 24 + 1), Value(i % 7 + 1)}), Value(1e-250)}));
  for (int i = 0; i < words / 10; ++i)
    ipos.push(Value::list({Value::list({Value(index(rng)), Value(small(rng))}), Value(1e-250)}));
  auto linkTable = [&](int bSize) {
    Value t = Value::list();
    for (int i = 0; i < links; ++i)
      t.push(Value::list(
          {Value::list({Value(index(rng)), Value(std::uniform_int_distribution<int>(1, bSize)(rng))}), Value(1e-250)}));
    return t;
  };
  Value associations = Value::list(), direct = Value::list(), fuzzy = Value::list();
  for (int i = 0; i < logic; ++i) associations.push(Value::list({Value(index(rng)), Value(index(rng))}));
  for (int i = 0; i < logic; ++i)
    direct.push(Value::list({Value::list({Value(4), Value::list({Value(i % logic + 1)})})}));
  for (int i = 0; i < logic; ++i)
    fuzzy.push(
        Value::list({Value::text("f" + std::to_string(i)), Value::list({Value::list({Value(index(rng)), Value(0)})})}));
  std::string text;
  appendSection(text, ipos, "InputPositions");
  appendSection(text, syntax, "Syntax");
  appendSection(text, vocabulary, "Vocabulary");
  appendSection(text, linkTable(50), "VocSyn");
  appendSection(text, linkTable(words), "IOVocabulary");
  appendSection(text, linkTable(words / 10), "VocIQuan");
  appendSection(text, associations, "AssociationList");
  appendSection(text, direct, "DirectLogic");
  appendSection(text, fuzzy, "FuzzyLogic");
  return text;
}

struct Files {
  std::string a, b;
};

const Files& files(int quarter) {
  static Files* made[5] = {};
  if (!made[quarter]) {
    auto* f =
        new Files{scratch("a" + std::to_string(quarter) + ".qpk"), scratch("b" + std::to_string(quarter) + ".qpk")};
    bench::must(writeFileSafely(f->a, makePackage(quarter, 1)), "writing a package");
    bench::must(writeFileSafely(f->b, makePackage(quarter, 2)), "writing a package");
    made[quarter] = f;
  }
  return *made[quarter];
}

void BM_Combine(benchmark::State& state) {
  const Files& f = files(static_cast<int>(state.range(0)));
  const std::string out = scratch("out.qpk");
  for (auto _ : state) {
    bench::Counted counted;
    bench::must(combinePackageFiles({f.a, f.b}, out), "combining the packages");
  }
  state.counters["output_bytes"] = static_cast<double>(fs::file_size(out));
  fs::remove(out);
}
BENCHMARK(BM_Combine)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PlainReadAndWrite(benchmark::State& state) {
  const Files& f = files(static_cast<int>(state.range(0)));
  const std::string out = scratch("plain.qnx");
  for (auto _ : state) {
    bench::Counted counted;
    Agent a, b;
    bench::must(readAgentFile(a, f.a).status == AgentFileRead::Status::Loaded, "reading a package");
    bench::must(readAgentFile(b, f.b).status == AgentFileRead::Status::Loaded, "reading a package");
    bench::must(writeAgentFile(a, out), "writing an agent file");
    bench::must(writeAgentFile(b, out), "writing an agent file");
  }
  fs::remove(out);
}
BENCHMARK(BM_PlainReadAndWrite)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 5)) return 1;

  quenlor::bench::Verdict verdict;

  // By instructions combining is 1.3x the plain read and write: held to 1.8x
  // so (a combine half as slow again misses), 3x by time.
  verdict.ratioAtMost(rows, "combine / plain read and write, base size", "BM_Combine/1/iterations:2",
                      "BM_PlainReadAndWrite/1/iterations:2", 3.0, 1.8);
  verdict.ratioAtMost(rows, "combine / plain read and write, 4x size", "BM_Combine/4/iterations:2",
                      "BM_PlainReadAndWrite/4/iterations:2", 3.0, 1.8);
  verdict.ratioAtMost(rows, "combine 4x / 1x", "BM_Combine/4/iterations:2", "BM_Combine/1/iterations:2", 4.5);
  return verdict.print();
}
