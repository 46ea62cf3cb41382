// The output report of all 78 blocks of a large agent (200,000 words and three
// link tables of 500,000 records, about 50 MB of agent text), and the same
// agent saved as a text agent file, at a quarter of that size and at full size.
// Goals: the report is written at least half as fast (bytes per second) as the
// agent file; 4x the agent costs at most 4.5x. Both files are written to disk
// the way the program saves them. The summary at the end interleaves the four
// cases run by run (medians of 7); `--benchmark_filter=NONE` runs it alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/safe_write.hpp"
#include "interleaved.hpp"
#include "reports/output_report.hpp"
#include "scratch.hpp"
#include "verdict.hpp"

using namespace quenlor;
namespace fs = std::filesystem;

namespace {

Agent makeAgent(int quarter) {
  const int words = 50000 * quarter, links = 125000 * quarter;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> letter('a', 'z'), length(3, 12), weight(1, 5000), index(1, words);
  Agent agent;
  Value vocabulary = Value::list();
  vocabulary.reserve(static_cast<std::size_t>(words));
  for (int i = 0; i < words; ++i) {
    std::string w;
    for (int k = length(rng); k > 0; --k) w.push_back(static_cast<char>(letter(rng)));
    vocabulary.push(Value::list({Value::text(w), Value(weight(rng) * 1e-250)}));
  }
  agent[TableId::Vocabulary] = vocabulary;
  for (TableId id : {TableId::VocSyn, TableId::VocSentForm, TableId::IOVocabulary}) {
    Value table = Value::list();
    table.reserve(static_cast<std::size_t>(links));
    for (int i = 0; i < links; ++i)
      table.push(Value::list({Value::list({index(rng), index(rng)}), Value(weight(rng) * 1e-250)}));
    agent[id] = table;
  }
  return agent;
}

const Agent& agentOf(int quarter) {
  static Agent* agents[5] = {};
  if (!agents[quarter]) agents[quarter] = new Agent(makeAgent(quarter));
  return *agents[quarter];
}

// A file of this process's own (two copies of the benchmark side by side
// share none).
std::string scratchFile(const char* name) { return (bench::scratchFolder("report") / name).string(); }

void BM_OutputReport(benchmark::State& state) {
  const Agent& agent = agentOf(static_cast<int>(state.range(0)));
  std::vector<std::string> names;
  for (std::string_view n : outputBlockNames()) names.emplace_back(n);
  const std::string path = scratchFile("report.qof");
  for (auto _ : state) bench::must(writeOutputReport(agent, path, path, names), "writing the report");
  state.SetBytesProcessed(static_cast<std::int64_t>(fs::file_size(path)) * state.iterations());
  fs::remove(path);
}
BENCHMARK(BM_OutputReport)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AgentFile(benchmark::State& state) {
  const Agent& agent = agentOf(static_cast<int>(state.range(0)));
  const std::string path = scratchFile("report.qnx");
  for (auto _ : state) bench::must(writeAgentFile(agent, path), "writing the agent file");
  state.SetBytesProcessed(static_cast<std::int64_t>(fs::file_size(path)) * state.iterations());
  fs::remove(path);
}
BENCHMARK(BM_AgentFile)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);

std::vector<std::string> allNames() {
  std::vector<std::string> names;
  for (std::string_view n : outputBlockNames()) names.emplace_back(n);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows)) return 1;
  // Rows picked by a filter: no goal measured.
  if (!bench::summaryWanted(argc, argv)) return bench::Verdict().print();

  const std::vector<std::string> names = allNames();
  const std::string report = scratchFile("report.qof");
  const std::string agentFile = scratchFile("report.qnx");
  std::uintmax_t reportBytes[5] = {}, agentBytes[5] = {};
  bench::Interleaved runs;
  for (int q : {1, 4}) {
    const Agent& agent = agentOf(q);
    runs.add("report " + std::to_string(q), [&, q] {
      bench::must(writeOutputReport(agent, report, report, names), "writing the report");
      reportBytes[q] = fs::file_size(report);
    });
    runs.add("agent file " + std::to_string(q), [&, q] {
      bench::must(writeAgentFile(agent, agentFile), "writing the agent file");
      agentBytes[q] = fs::file_size(agentFile);
    });
  }
  runs.run(7);
  fs::remove(report);
  fs::remove(agentFile);

  auto rate = [](std::uintmax_t bytes, double seconds) { return static_cast<double>(bytes) / seconds; };
  const double reportRate = rate(reportBytes[4], runs.median("report 4"));
  const double agentRate = rate(agentBytes[4], runs.median("agent file 4"));
  std::printf("report %.1f MB/s, agent file %.1f MB/s (full size)\n", reportRate / 1e6, agentRate / 1e6);
  bench::Verdict verdict;
  verdict.ratioAtMost(runs, "report 4x/1x time", "report 4", "report 1", 4.5);
  verdict.atLeast("report/agent-file bytes per second at 4x", reportRate / agentRate, 0.5, "x");
  return verdict.print();
}
