// Saving and loading a large agent in the text and the binary agent file:
// 200,000 vocabulary words and three link tables of 500,000 records each
// (about 50 MB of text). Prints the throughput of each operation, the binary
// load's speed-up over the text load, and the peak memory each operation
// needs, measured in a fresh process (VmHWM of /proc/self/status).
//
//   bench_agent_files                 the benchmarks, then the summary
//   bench_agent_files --memory OP F   one measurement (used by the summary)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/binary_agent_file.hpp"

extern char** environ;

using namespace quenlor;
namespace fs = std::filesystem;

namespace {

Agent makeAgent() {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> letter('a', 'z'), length(3, 12), weight(1, 5000), index(1, 200000);
  Agent agent;
  Value vocabulary = Value::list();
  vocabulary.reserve(200000);
  for (int i = 0; i < 200000; ++i) {
    std::string w;
    for (int k = length(rng); k > 0; --k) w.push_back(static_cast<char>(letter(rng)));
    vocabulary.push(Value::list({Value::text(w), Value(weight(rng) * 1e-250)}));
  }
  agent[TableId::Vocabulary] = vocabulary;
  for (TableId id : {TableId::VocSyn, TableId::VocSentForm, TableId::IOVocabulary}) {
    Value links = Value::list();
    links.reserve(500000);
    for (int i = 0; i < 500000; ++i)
      links.push(Value::list({Value::list({index(rng), index(rng)}), Value(weight(rng) * 1e-250)}));
    agent[id] = links;
  }
  return agent;
}

struct Data {
  fs::path folder;
  std::string text, binary;
  std::uintmax_t textBytes = 0, binaryBytes = 0;
  Agent agent;
};

Data& data() {
  static Data* d = [] {
    auto* s = new Data;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "quenlor-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    s->folder = pattern;
    s->text = (s->folder / "agent.qnx").string();
    s->binary = (s->folder / "agent.qnb").string();
    s->agent = makeAgent();
    if (!writeAgentFile(s->agent, s->text) || !writeBinaryAgentFile(s->agent, s->binary)) std::abort();
    s->textBytes = fs::file_size(s->text);
    s->binaryBytes = fs::file_size(s->binary);
    return s;
  }();
  return *d;
}

void BM_TextSave(benchmark::State& state) {
  Data& d = data();
  const std::string out = (d.folder / "saved.qnx").string();
  for (auto _ : state) benchmark::DoNotOptimize(writeAgentFile(d.agent, out));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.textBytes));
}

// Loads into a fresh agent; freeing the loaded agent is not part of the load.
void BM_TextLoad(benchmark::State& state) {
  Data& d = data();
  for (auto _ : state) {
    auto agent = std::make_unique<Agent>();
    benchmark::DoNotOptimize(readAgentFile(*agent, d.text));
    state.PauseTiming();
    agent.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.textBytes));
}

void BM_BinarySave(benchmark::State& state) {
  Data& d = data();
  const std::string out = (d.folder / "saved.qnb").string();
  for (auto _ : state) benchmark::DoNotOptimize(writeBinaryAgentFile(d.agent, out));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.binaryBytes));
}

void BM_BinaryLoad(benchmark::State& state) {
  Data& d = data();
  for (auto _ : state) {
    auto agent = std::make_unique<Agent>();
    benchmark::DoNotOptimize(readBinaryAgentFile(*agent, d.binary));
    state.PauseTiming();
    agent.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.binaryBytes));
}

// kB from a line of /proc/self/status.
long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  while (std::getline(in, line)) {
    if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
  }
  return -1;
}

void resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// Child process: one operation, then "<baseline kB> <peak kB> <after kB>".
int measure(const std::string& op, const std::string& file) {
  Agent agent;
  if (op == "save-text" || op == "save-binary") {
    // The agent to save comes from the binary file; only the save is measured.
    if (readBinaryAgentFile(agent, file) != BinaryAgentStatus::Loaded) return 1;
  }
  resetPeak();
  const long base = statusKb("VmRSS:");
  bool ok = false;
  const std::string out = file + ".measure";
  if (op == "load-text") ok = readAgentFile(agent, file);
  if (op == "load-binary") ok = readBinaryAgentFile(agent, file) == BinaryAgentStatus::Loaded;
  if (op == "save-text") ok = writeAgentFile(agent, out);
  if (op == "save-binary") ok = writeBinaryAgentFile(agent, out);
  std::printf("%ld %ld %ld\n", base, statusKb("VmHWM:"), statusKb("VmRSS:"));
  std::remove(out.c_str());
  return ok ? 0 : 1;
}

// Runs this program in --memory mode and reads its answer.
bool runMeasure(const std::string& op, const std::string& file, long& base, long& peak, long& after) {
  const std::string answer = data().folder / ("measure-" + op);
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string a0 = self, a1 = "--memory", a2 = op, a3 = file;
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, answer.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid;
  int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(answer);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && (in >> base >> peak >> after);
}

// Best of five; the agent a load fills is made and freed outside the timing.
double bestSeconds(const std::function<void(Agent&)>& fn) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    auto agent = std::make_unique<Agent>();
    auto t0 = std::chrono::steady_clock::now();
    fn(*agent);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

void summary() {
  Data& d = data();
  const double mb = 1024.0 * 1024.0;
  const double textMb = static_cast<double>(d.textBytes) / mb, binaryMb = static_cast<double>(d.binaryBytes) / mb;
  const double textLoad = bestSeconds([&](Agent& a) { readAgentFile(a, d.text); });
  const double binaryLoad = bestSeconds([&](Agent& a) { readBinaryAgentFile(a, d.binary); });
  const double textSave = bestSeconds([&](Agent&) { writeAgentFile(d.agent, (d.folder / "s.qnx").string()); });
  std::printf("\nText file %.1f MB, binary file %.1f MB\n", textMb, binaryMb);
  std::printf("text load   %7.1f MB/s (goal >= 150)\n", textMb / textLoad);
  std::printf("text save   %7.1f MB/s (goal >= 150)\n", textMb / textSave);
  std::printf("binary load %7.3f s, %.2fx faster than the text load (goal >= 3x)\n", binaryLoad,
              textLoad / binaryLoad);
  struct {
    const char* op;
    const std::string* file;
    double fileMb;
  } ops[] = {{"load-text", &d.text, textMb},
             {"save-text", &d.binary, textMb},
             {"load-binary", &d.binary, binaryMb},
             {"save-binary", &d.binary, binaryMb}};
  for (const auto& o : ops) {
    long base = 0, peak = 0, after = 0;
    if (!runMeasure(o.op, *o.file, base, peak, after)) {
      std::printf("%-12s peak memory: measurement failed\n", o.op);
      continue;
    }
    const double peakMb = static_cast<double>(peak - base) / 1024.0;
    const double keptMb = static_cast<double>(after - base) / 1024.0;
    std::printf("%-12s peak memory growth %7.1f MB = %.2fx the file (goal < 4x); %.1f MB still held after\n", o.op,
                peakMb, peakMb / o.fileMb, keptMb);
  }
}

}  // namespace

BENCHMARK(BM_TextSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinarySave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryLoad)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--memory") return measure(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  summary();
  std::error_code ec;
  fs::remove_all(data().folder, ec);
  benchmark::Shutdown();
  return 0;
}
