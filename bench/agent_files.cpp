// Saving and loading a large agent in the text and the binary agent file:
// 200,000 vocabulary words and three link tables of 500,000 records each
// (about 50 MB of text). The Google Benchmark runs time repeated loads in
// one process. The summary, on agents of its own, times each operation in a
// fresh process per run (first-use page faults count, as on a real first
// load), interleaved, medians of 5, with the peak memory (VmHWM of
// /proc/self/status), for three agents. It also times opening an agent as a
// user does, as whole processes: start, load the file named on the command
// line, end (the program's own end, and for comparison the agent freed list
// by list as the program did before). The last line is the verdict.
//
//   bench_agent_files                 the benchmarks, then the summary
//   bench_agent_files --benchmark_filter=NONE   the summary alone
//   bench_agent_files --memory OP F   one measurement (used by the summary)
//   bench_agent_files --open F END    one whole process: load F (.qnx text,
//                                     .qnb binary), then end; END "exit" ends
//                                     as the program does, "free" frees the
//                                     agent first
//   bench_agent_files --make DIR      the summary's agents as files in DIR
//   QUENLOR_BENCH_FAULTS=TAG with --memory: also the page faults and CPU time
//   (user, system) of the operation on standard error, after TAG
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "files/agent_file.hpp"
#include "files/binary_agent_file.hpp"
#include "host_memory.hpp"
#include "scratch.hpp"
#include "verdict.hpp"

extern char** environ;

using namespace quenlor;
namespace fs = std::filesystem;

namespace {

// Weights as learning makes them (a few thousand distinct values), or with
// distinct, doubles that no cache of printed or read numbers helps with.
Agent makeAgent(int maxIndex = 200000, unsigned seed = 7, bool distinct = false) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> letter('a', 'z'), length(3, 12), weights(1, 5000), index(1, maxIndex);
  std::uniform_real_distribution<double> any(0.0, 1.0);
  auto weight = [&](std::mt19937& r) { return distinct ? any(r) * 1e250 : static_cast<double>(weights(r)); };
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
    s->folder = bench::newScratchFolder("agents");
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
void resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// Child process: one operation on a first use of the program's memory, then
// "<baseline kB> <peak kB> <after kB> <seconds>".
int measure(const std::string& op, const std::string& file) {
  Agent agent;
  if (op == "save-text" || op == "save-binary") {
    // The agent to save comes from the binary file; only the save is measured.
    if (readBinaryAgentFile(agent, file) != BinaryAgentStatus::Loaded) return 1;
  }
  resetPeak();
  struct rusage before;
  getrusage(RUSAGE_SELF, &before);
  timespec cpu0;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
  const long base = bench::statusKb("VmRSS:");
  bool ok = false;
  const std::string out = file + ".measure";
  auto t0 = std::chrono::steady_clock::now();
  if (op == "load-text") ok = readAgentFile(agent, file).status == AgentFileRead::Status::Loaded;
  if (op == "load-binary") ok = readBinaryAgentFile(agent, file) == BinaryAgentStatus::Loaded;
  rapidjson::Document json;
  if (op == "load-json") {
    // The peer: the same tables as JSON, read whole in one go (as the agent
    // readers read their files) and parsed into a document.
    std::string bytes(static_cast<std::size_t>(fs::file_size(file)), '\0');
    std::FILE* in = std::fopen(file.c_str(), "rb");
    const bool read = in && std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
    if (in) std::fclose(in);
    if (read) json.Parse<rapidjson::kParseFullPrecisionFlag>(bytes.data(), bytes.size());
    ok = read && !json.HasParseError() && json.IsArray();
  }
  if (op == "save-text") ok = writeAgentFile(agent, out);
  if (op == "save-binary") ok = writeBinaryAgentFile(agent, out);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  timespec cpu1;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
  std::printf("%ld %ld %ld %.6f\n", base, bench::statusKb("VmHWM:"), bench::statusKb("VmRSS:"), seconds);
  if (const char* keep = std::getenv("QUENLOR_BENCH_FAULTS")) {
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    auto cpu = [](const timeval& a, const timeval& b) {
      return static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_usec - a.tv_usec) * 1e-6;
    };
    const double onCpu =
        static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) + static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec) * 1e-9;
    std::fprintf(stderr, "%s %s: %ld minor faults, %.4f s on the CPU (%.3f s user, %.3f s system)\n", keep, op.c_str(),
                 ru.ru_minflt - before.ru_minflt, onCpu, cpu(before.ru_utime, ru.ru_utime),
                 cpu(before.ru_stime, ru.ru_stime));
  }
  std::remove(out.c_str());
  return ok ? 0 : 1;
}

// Child process: a user's opening of an agent, whole. Loads the file named
// on the command line into the agent and ends: "exit" as the program ends,
// "free" with the agent freed list by list first (the program's end before).
int openAndEnd(const std::string& file, const std::string& end) {
  Agent agent;
  const bool binary = file.size() > 4 && file.compare(file.size() - 4, 4, ".qnb") == 0;
  const bool ok = binary ? readBinaryAgentFile(agent, file) == BinaryAgentStatus::Loaded
                         : readAgentFile(agent, file).status == AgentFileRead::Status::Loaded;
  if (end == "exit") leaveTablesToProcessEnd(agent);
  return ok ? 0 : 1;
}

// The agent's tables as one JSON array: texts as strings, lists as arrays,
// numbers with the digits the agent file gives them (so that neither side
// reads more digits than the other).
void writeJson(rapidjson::Writer<rapidjson::StringBuffer>& w, const Value& v) {
  std::string_view bytes;
  if (v.isInt()) {
    w.Int64(v.rawInt());
  } else if (v.isDouble()) {
    const std::string digits = valueToText(v);
    w.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
  } else if (!v.empty() && v.bytesView(bytes)) {
    w.String(bytes.data(), static_cast<rapidjson::SizeType>(bytes.size()));
  } else {
    w.StartArray();
    for (std::size_t i = 0; i < v.size(); ++i) writeJson(w, v[i]);
    w.EndArray();
  }
}

bool writeJsonFile(const Agent& agent, const std::string& path) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  writeJson(w, binaryAgentList(agent));
  std::ofstream out(path, std::ios::binary);
  out.write(buffer.GetString(), static_cast<std::streamsize>(buffer.GetSize()));
  return static_cast<bool>(out);
}

struct Measured {
  double peakMb = 0, keptMb = 0, seconds = 0;
};

// Runs this program in --memory mode (a fresh process: first-use page faults
// and allocator growth count, as on a real first load) and reads its answer.
bool runMeasure(const fs::path& folder, const std::string& op, const std::string& file, Measured& m) {
  const std::string answer = folder / ("measure-" + op);
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string a0 = self, a1 = "--memory", a2 = op, a3 = file;
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
  bench::warmHostMemory();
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
  long base = 0, peak = 0, after = 0;
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0 && (in >> base >> peak >> after >> m.seconds))) return false;
  m.peakMb = static_cast<double>(peak - base) / 1024.0;
  m.keptMb = static_cast<double>(after - base) / 1024.0;
  return true;
}

// Runs this program in --open mode and times the whole process, from its
// start to its end (both on the parent's clock).
bool runOpen(const std::string& file, const std::string& end, double& seconds) {
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string a0 = self, a1 = "--open", a2 = file, a3 = end;
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
  bench::warmHostMemory();
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The summary's own agents (other seeds than the benchmarks above), in the
// two shapes of link tables: indexes over the whole vocabulary, and indexes
// below 1,000 (shorter lines, so the loaded agent weighs more per file byte).
void summaryShape(bench::Verdict& verdict, const char* title, int maxIndex, unsigned seed, bool distinct) {
  const fs::path folder = bench::newScratchFolder("agents");
  const std::string text = (folder / "agent.qnx").string(), binary = (folder / "agent.qnb").string();
  const std::string json = (folder / "agent.json").string();
  {
    Agent agent = makeAgent(maxIndex, seed, distinct);
    if (!writeAgentFile(agent, text) || !writeBinaryAgentFile(agent, binary) || !writeJsonFile(agent, json))
      std::abort();
  }
  const double mb = 1024.0 * 1024.0;
  const double textMb = static_cast<double>(fs::file_size(text)) / mb;
  const double binaryMb = static_cast<double>(fs::file_size(binary)) / mb;
  const double jsonMb = static_cast<double>(fs::file_size(json)) / mb;
  struct Op {
    const char* name;
    const std::string* file;
    double fileMb;
    std::vector<double> seconds, peak, kept;
  } ops[] = {{"load-text", &text, textMb, {}, {}, {}},
             {"load-binary", &binary, binaryMb, {}, {}, {}},
             {"save-text", &binary, textMb, {}, {}, {}},
             {"save-binary", &binary, binaryMb, {}, {}, {}},
             {"load-json", &json, jsonMb, {}, {}, {}}};
  // Opening the agent as a user does, whole processes: text and binary, with
  // the program's end and with the agent freed before the end.
  struct Open {
    const char* name;
    const std::string* file;
    const char* end;
    std::vector<double> seconds;
  } opens[] = {{"text, freed", &text, "free", {}},
               {"binary, freed", &binary, "free", {}},
               {"text", &text, "exit", {}},
               {"binary", &binary, "exit", {}}};
  // Interleaved: every round runs each operation once, in a fresh process.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    for (Op& o : ops) {
      Measured m;
      if (!runMeasure(folder, o.name, *o.file, m)) {
        std::printf("%s: measurement failed\n", o.name);
        std::abort();
      }
      o.seconds.push_back(m.seconds);
      o.peak.push_back(m.peakMb);
      o.kept.push_back(m.keptMb);
    }
    for (Open& o : opens) {
      double seconds = 0;
      if (!runOpen(*o.file, o.end, seconds)) {
        std::printf("open %s: run failed\n", o.name);
        std::abort();
      }
      o.seconds.push_back(seconds);
    }
  }
  std::printf("\n%s: text file %.1f MB, binary file %.1f MB (fresh process per run, medians of %d)\n", title, textMb,
              binaryMb, kRounds);
  for (const Op& o : ops) {
    const double peak = median(o.peak);
    std::printf("%-12s %7.1f MB/s  %7.3f s  peak growth %6.1f MB = %.2fx the file, %.1f MB held after\n", o.name,
                o.fileMb / median(o.seconds), median(o.seconds), peak, peak / o.fileMb, median(o.kept));
  }
  const double textLoad = median(ops[0].seconds), binaryLoad = median(ops[1].seconds);
  std::printf("whole process: text load %.3f s, RapidJSON %.3f s on the same tables as JSON: %.2fx (goal >= 1.0)\n",
              textLoad, median(ops[4].seconds), median(ops[4].seconds) / textLoad);
  std::printf(
      "goals: text load >= 150 MB/s: %.0f; text save >= 150 MB/s: %.0f; peak text load < 4x: %.2fx; "
      "peak binary load < 5x: %.2fx\n",
      textMb / textLoad, textMb / median(ops[2].seconds), median(ops[0].peak) / textMb, median(ops[1].peak) / binaryMb);
  std::printf("%s: binary load %.2fx faster than the text load (goal >= 3x)\n", title, textLoad / binaryLoad);
  const double openText = median(opens[2].seconds), openBinary = median(opens[3].seconds);
  const double freedText = median(opens[0].seconds), freedBinary = median(opens[1].seconds);
  std::printf(
      "%s, whole process (start, load from the command line, end): text %.3f s, binary %.3f s: %.2fx; "
      "with the agent freed at the end: text %.3f s, binary %.3f s: %.2fx\n",
      title, openText, openBinary, openText / openBinary, freedText, freedBinary, freedText / freedBinary);
  const std::string t = std::string(title) + ": ";
  verdict.atLeast(t + "binary load over text load", textLoad / binaryLoad, 3.0, "x");
  verdict.atLeast(t + "whole-process binary over text", openText / openBinary, 3.0, "x");
  verdict.atLeast(t + "text load", textMb / textLoad, 150.0, " MB/s");
  verdict.atLeast(t + "text save", textMb / median(ops[2].seconds), 150.0, " MB/s");
  verdict.atMost(t + "peak text load", median(ops[0].peak) / textMb, 4.0, "x");
  verdict.atMost(t + "peak binary load", median(ops[1].peak) / binaryMb, 5.0, "x");
  verdict.atLeast(t + "RapidJSON time over text load", median(ops[4].seconds) / textLoad, 1.0, "x");
  std::error_code ec;
  fs::remove_all(folder, ec);
}

void summary(bench::Verdict& verdict) {
  summaryShape(verdict, "distinct weights", 200000, 31, true);
  summaryShape(verdict, "indexes below 1,000", 999, 23, false);
  summaryShape(verdict, "indexes below 200,000", 200000, 11, false);
}

}  // namespace

BENCHMARK(BM_TextSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinarySave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryLoad)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--memory") return measure(argv[2], argv[3]);
  if (argc == 4 && std::string(argv[1]) == "--open") return openAndEnd(argv[2], argv[3]);
  if (argc == 3 && std::string(argv[1]) == "--make") {
    // The summary's agents as files, to profile one operation by hand.
    const fs::path dir = argv[2];
    const struct {
      const char* name;
      int maxIndex;
      unsigned seed;
      bool distinct;
    } shapes[] = {{"distinct", 200000, 31, true}, {"small", 999, 23, false}, {"wide", 200000, 11, false}};
    for (const auto& s : shapes) {
      Agent agent = makeAgent(s.maxIndex, s.seed, s.distinct);
      const std::string base = (dir / s.name).string();
      if (!writeAgentFile(agent, base + ".qnx") || !writeBinaryAgentFile(agent, base + ".qnb")) return 1;
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::RunSpecifiedBenchmarks() > 0) {
    std::error_code ec;
    fs::remove_all(data().folder, ec);
  }
  benchmark::Shutdown();
  bench::Verdict verdict;
  summary(verdict);
  return verdict.print();
}
