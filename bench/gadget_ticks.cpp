// The gadgets' share of a tick: the clock step over N clock actions (none due,
// so only the matching and the fired flags run), and one flux step over N flux
// objects with the emotion file written.
//
//   BM_ClockStep/N   N = 1,000 and 4,000 clock actions
//   BM_FluxStep/N    N = 1,000 and 4,000 flux objects, every one due on every
//                    step, the emotion output file on
//   BM_EmotionFileWrite one rewrite of the emotion file alone (read, five lines
//                    set, replaced through a temporary file), as every step
//                    while writing is on does
//
// Goals: 4x the actions or objects costs at most 4.5x; the 1,000 cases each
// under 1 ms (the flux runs every 20 ms and on every main tick). Medians of 5
// interleaved repetitions.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>

#include <filesystem>
#include <string>

#include "core/agent.hpp"
#include "core/workbench.hpp"
#include "engine/tick/clock_step.hpp"
#include "platform/process_runner.hpp"
#include "ui/gadgets/clock/clock_actions.hpp"
#include "ui/gadgets/emoflux/flux_model.hpp"

#include "verdict.hpp"

namespace {

using namespace quenlor;

class CountingRunner final : public platform::ProcessRunner {
 public:
  void run(platform::ProcessRequest) override { ++started; }
  long started = 0;
};

void BM_ClockStep(benchmark::State& state) {
  Value actions = Value::list();
  for (int i = 0; i < state.range(0); ++i) {
    std::string h = std::to_string(i % 12 + 1), m = std::to_string(i % 60);
    actions.push(
        ui::clock::buildClockAction("/bin/prog" + std::to_string(i), h, m, "30", 1 + i % 2, i % 2 ? "PM" : "AM"));
  }
  CountingRunner runner;
  TwelveHourTime now = twelveHourTime(DateTime{2004, 5, 1, 3, 7, 0});
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    fireClockTimedActions(actions, now, runner);
    benchmark::DoNotOptimize(clockText(now));
  }
}
BENCHMARK(BM_ClockStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_FluxStep(benchmark::State& state) {
  Agent agent;
  SystemRandom random(3);
  ui::emoflux::FluxState flux;
  flux.on = true;
  for (int i = 0; i < state.range(0); ++i)
    flux.objects.push(Value::list({i % 5 + 1, 50, 1 + i % 2, 1, 1, 0, 1 + i % 2, 1 + i % 3, 50, 0}));
  std::string file = std::filesystem::temp_directory_path().string() + "/quenlor-bench-emotions-" +
                     std::to_string(::getpid()) + ".txt";
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    ui::emoflux::fluxStep(agent, flux, random);
    benchmark::DoNotOptimize(ui::emoflux::writeEmotionFile(file, agent));
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_FluxStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_EmotionFileWrite(benchmark::State& state) {
  Agent agent;
  std::string file = std::filesystem::temp_directory_path().string() + "/quenlor-bench-emotion-file-" +
                     std::to_string(::getpid()) + ".txt";
  for (auto _ : state) benchmark::DoNotOptimize(ui::emoflux::writeEmotionFile(file, agent));
  std::filesystem::remove(file);
}
BENCHMARK(BM_EmotionFileWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 5)) return 1;

  quenlor::bench::Verdict verdict;

  verdict.ratioAtMost(rows, "clock step 4,000 / 1,000 actions", "BM_ClockStep/4000", "BM_ClockStep/1000", 4.5);
  verdict.ratioAtMost(rows, "flux step 4,000 / 1,000 objects", "BM_FluxStep/4000", "BM_FluxStep/1000", 4.5);
  verdict.millisAtMost(rows, "clock step of 1,000 actions", "BM_ClockStep/1000", 1.0);
  verdict.millisAtMost(rows, "flux step of 1,000 objects", "BM_FluxStep/1000", 1.0);
  return verdict.print();
}
