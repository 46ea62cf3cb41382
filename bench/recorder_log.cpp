// The Command Recorder Log window in real time: every 10 ms tick adds lines
// to the log and the window shows them. The cost per tick must not grow with
// the log: 400,000 lines at most 1.2x of 100,000. Beside it, import and export
// of a script file of 10 MB and of 40 MB (4x the size at most 4.5x the time).
// Medians of 5 interleaved repetitions.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/log.hpp"
#include "script/storage/script_store.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/devtools/recorder_log_window.hpp"

#include "verdict.hpp"

using namespace quenlor;

namespace {

void BM_RealTimeLogTick(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto app = std::make_unique<ui::App>();
  ui::devtools::buildRecorderLogWindows(*app);
  ui::devtools::RecorderLogWindow& window = *ui::devtools::findRecorderLogWindow(*app);
  RecorderLog& log = app->workbench.log;
  for (std::int64_t i = 0; i < state.range(0); ++i) log.addLine("Time: {2026,12,18,0,0,0}     Timer Activation\n");
  window.refresh();
  toolkit::processEvents();
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    log.addLine("Time: {2026,12,18,0,0,1}     Timer Activation\n");
    window.refresh();
    toolkit::processEvents();
  }
  state.counters["lines"] = static_cast<double>(state.range(0));
}

std::string scriptFileOf(std::size_t bytes) {
  std::string s;
  int n = 0;
  while (s.size() < bytes) {
    s += "\n\n\nPROCEDURE P" + std::to_string(n++) + "\nSTORE A 1\nADD A 2 B\nPUTI B\nNOOP\n";
  }
  return s + "\n\n";
}

Value linesOf(const std::string& text) {
  Value lines = Value::list();
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    lines.push(Value::text(std::string_view(text).substr(pos, end - pos)));
    pos = end + 1;
  }
  return lines;
}

void BM_ScriptFileImportExport(benchmark::State& state) {
  const Value lines = linesOf(scriptFileOf(static_cast<std::size_t>(state.range(0)) << 20));
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    Value procedures = Value::list();
    for (const script::ImportedScript& s : script::readScriptFile(lines))
      procedures.push(Value::list({s.title, s.text}));
    Value none = Value::list();
    benchmark::DoNotOptimize(script::writeScriptFile(none, none, none, procedures, script::ScriptExport::All));
  }
  state.counters["MB"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_RealTimeLogTick)->Arg(100000)->Arg(400000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptFileImportExport)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 5)) return 1;

  quenlor::bench::Verdict verdict;

  verdict.ratioAtMost(rows, "log tick 400,000 / 100,000 lines", "BM_RealTimeLogTick/400000",
                      "BM_RealTimeLogTick/100000", 1.2);
  verdict.ratioAtMost(rows, "script file 40 MB / 10 MB", "BM_ScriptFileImportExport/40", "BM_ScriptFileImportExport/10",
                      4.5);
  return verdict.print();
}
