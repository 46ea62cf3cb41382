// The carried pictures. Start-up draws every one of them (the splash, the
// About banner, the arrow, the program icon, the button, key and switch
// faces, the calculator background and the gadget icons) before the splash
// can show, so their drawing delays the first thing a user sees.
//
//   summary (--benchmark_filter=NONE runs it alone): start-up's drawing as
//     start-up does it, in a fresh process per run (this program with
//     --startup-drawing: each picture is drawn once, on its first use, so it
//     cannot be timed twice in one process), median of 7
//   BM_DrawCarriedPictures   the faces drawn again in one process (every
//                            button and key name as a key face and as a
//                            switch face, the tab faces, the gadget icons)
//   BM_WriteCarriedPictures  writing the button and key faces into a
//                            temporary folder, as start-up writes the faces
//                            it shows
//
// Goal: the opening of the main window is held to the half second that its
// close is held to (bench_startup); start-up's drawing may take at most 5% of
// it, 25 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/gadget_icons.hpp"
#include "resources/key_faces.hpp"
#include "resources/pictures.hpp"
#include "resources/switch_faces.hpp"
#include "resources/tab_faces.hpp"
#include "ui/startup/pictures_on_screen.hpp"

#include "interleaved.hpp"
#include "verdict.hpp"

using namespace quenlor;
using namespace quenlor::resources;

namespace {

constexpr double kStartupBudgetMs = 500;
constexpr double kDrawingShare = 0.05;
constexpr int kFreshRuns = 7;

// Draws every picture of the shares again (the shares themselves are built
// once per run, so they cannot be timed twice).
std::size_t drawAll() {
  std::size_t bytes = 0;
  for (std::string_view word : {"Ethics", "Fears", "Likes", "Opinions"}) {
    bytes += drawTabFace(word, true).size() + drawTabFace(word, false).size();
  }
  bytes += drawHumorStartFace().size() + drawCalculatorBack().size();
  for (const auto* share : {&buttonShare(), &keyShare()}) {
    for (const EmbeddedFile& f : *share) {
      bytes += drawKeyFace(f.name).size() + drawSwitchFace(f.name).size();
    }
  }
  for (const EmbeddedFile& f : gadgetIconShare()) bytes += drawGadgetIcon(f.name).size();
  return bytes;
}

void BM_DrawCarriedPictures(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(drawAll());
}
BENCHMARK(BM_DrawCarriedPictures)->Unit(benchmark::kMillisecond);

void BM_WriteCarriedPictures(benchmark::State& state) {
  const std::string folder = (std::filesystem::temp_directory_path() / "quenlor-bench-pictures/").string();
  std::filesystem::create_directories(folder);
  std::vector<EmbeddedFile> files;
  for (const auto* share : {&buttonShare(), &keyShare()}) files.insert(files.end(), share->begin(), share->end());
  for (auto _ : state) {
    for (const EmbeddedFile& f : files) {
      benchmark::DoNotOptimize(ui::writeFileBytes(folder + std::string(f.name), *f.bytes));
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteCarriedPictures)->Unit(benchmark::kMillisecond);

// The child: start-up's picture steps, in start-up's order, timed; prints the
// seconds, the number of pictures and their bytes.
int startupDrawing() {
  const auto start = std::chrono::steady_clock::now();
  loadSplashImages();
  loadButtonImages();
  loadGadgetIcons();
  loadKeyImages();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::size_t bytes = 0;
  const std::vector<EmbeddedFile> all = allEmbeddedFiles();
  for (const EmbeddedFile& f : all) bytes += f.bytes->size();
  std::printf("%.6f %zu %zu\n", seconds, all.size(), bytes);
  return 0;
}

// One child run: its seconds, or a negative number when it failed.
double freshDrawingSeconds(std::size_t& pictures, std::size_t& bytes) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  FILE* child = ::popen((self + " --startup-drawing").c_str(), "r");
  if (!child) return -1;
  char line[256];
  double seconds = -1;
  if (!std::fgets(line, sizeof line, child) || std::sscanf(line, "%lf %zu %zu", &seconds, &pictures, &bytes) != 3)
    seconds = -1;
  if (::pclose(child) != 0) seconds = -1;
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--startup-drawing") return startupDrawing();
  const bool summary = quenlor::bench::summaryWanted(argc, argv);
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 5)) return 1;

  quenlor::bench::Verdict verdict;
  if (summary) {
    std::vector<double> runs;
    std::size_t pictures = 0, bytes = 0;
    bool failed = false;
    for (int i = 0; i < kFreshRuns; ++i) {
      const double s = freshDrawingSeconds(pictures, bytes);
      failed = failed || s < 0;
      runs.push_back(s);
    }
    const std::string goal = "start-up's drawing, fresh process, median of " + std::to_string(kFreshRuns);
    if (failed) {
      verdict.check(goal, false, "a fresh process failed");
    } else {
      std::sort(runs.begin(), runs.end());
      const double median = runs[runs.size() / 2];
      std::printf(
          "\nstart-up's drawing in a fresh process: %zu pictures, %zu bytes; median %.2f ms (runs %.2f .. %.2f "
          "ms); goal <= %.0f%% of a %.0f ms start-up\n",
          pictures, bytes, median * 1e3, runs.front() * 1e3, runs.back() * 1e3, kDrawingShare * 100, kStartupBudgetMs);
      verdict.atMost(goal, median * 1e3, kDrawingShare * kStartupBudgetMs, " ms");
    }
  }
  return verdict.print();
}
