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
// Goals: the opening of the main window is held to the half second that its
// close is held to (bench_startup); start-up's drawing may take at most 5% of
// it, 25 ms. That budget is far above what the drawing takes (a few ms), so
// it would not notice the drawing doubled: the drawing is also held to its
// share of a reference pass timed in the same fresh process
// (referenceSeconds), which a neighbour's load or a slower machine moves
// little and twice the drawing work moves by nearly twice.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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
#include "scratch.hpp"
#include "verdict.hpp"

using namespace quenlor;
using namespace quenlor::resources;

namespace {

constexpr double kStartupBudgetMs = 500;
constexpr double kDrawingShare = 0.05;
constexpr int kFreshRuns = 7;
// The drawing against the reference pass (referenceSeconds): 1.88-1.96x
// (medians of 7, four runs) when this goal was set, and 3.43-3.75x with every
// picture drawn twice; the goal lies between, a third above the first.
constexpr double kReferenceShare = 2.6;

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
  const std::string folder = (bench::scratchFolder("pictures") / "faces/").string();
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

// The reference pass: a fixed piece of work of the drawing's kind, timed in
// the same fresh process as the drawing: pixel rows in fresh memory, each
// pixel computed from its place and blended with its neighbours, then
// summed. What slows the machine down (a neighbour's load, the host's
// clock, fresh pages) slows both alike, so the drawing's share of it is a
// figure of the code alone; a drawing twice the work is twice the share.
double referenceSeconds() {
  constexpr std::size_t kWidth = 512, kHeight = 512, kPasses = 3;
  const auto start = std::chrono::steady_clock::now();
  std::uint32_t sum = 0;
  for (std::size_t pass = 0; pass < kPasses; ++pass) {
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    for (std::size_t y = 0; y < kHeight; ++y)
      for (std::size_t x = 0; x < kWidth; ++x)
        pixels[y * kWidth + x] = static_cast<std::uint32_t>((x * 2654435761u) ^ (y * 40503u) ^ pass);
    for (std::size_t y = 1; y + 1 < kHeight; ++y)
      for (std::size_t x = 1; x + 1 < kWidth; ++x) {
        const std::size_t i = y * kWidth + x;
        pixels[i] = (pixels[i - 1] >> 2) + (pixels[i + 1] >> 2) + (pixels[i - kWidth] >> 2) + (pixels[i + kWidth] >> 2);
      }
    for (std::uint32_t p : pixels) sum = sum * 31 + p;
  }
  benchmark::DoNotOptimize(sum);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The child: start-up's picture steps, in start-up's order, timed, between
// two reference passes; prints the drawing's seconds, the reference's (the
// mean of the two passes), the number of pictures and their bytes.
int startupDrawing() {
  const double before = referenceSeconds();
  const auto start = std::chrono::steady_clock::now();
  loadSplashImages();
  loadButtonImages();
  loadGadgetIcons();
  loadKeyImages();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double reference = (before + referenceSeconds()) / 2;
  std::size_t bytes = 0;
  const std::vector<EmbeddedFile> all = allEmbeddedFiles();
  for (const EmbeddedFile& f : all) bytes += f.bytes->size();
  std::printf("%.6f %.6f %zu %zu\n", seconds, reference, all.size(), bytes);
  return 0;
}

// One child run: its seconds and its reference pass's, or a negative number
// when it failed.
double freshDrawingSeconds(double& reference, std::size_t& pictures, std::size_t& bytes) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  FILE* child = ::popen((self + " --startup-drawing").c_str(), "r");
  if (!child) return -1;
  char line[256];
  double seconds = -1;
  if (!std::fgets(line, sizeof line, child) ||
      std::sscanf(line, "%lf %lf %zu %zu", &seconds, &reference, &pictures, &bytes) != 4 || reference <= 0)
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
    std::vector<double> runs, shares;
    std::size_t pictures = 0, bytes = 0;
    bool failed = false;
    for (int i = 0; i < kFreshRuns; ++i) {
      double reference = 0;
      const double s = freshDrawingSeconds(reference, pictures, bytes);
      failed = failed || s < 0;
      runs.push_back(s);
      shares.push_back(s / reference);
    }
    const std::string fresh = "fresh process, median of " + std::to_string(kFreshRuns);
    if (failed) {
      verdict.check("start-up's drawing, " + fresh, false, "a fresh process failed");
    } else {
      std::sort(runs.begin(), runs.end());
      std::sort(shares.begin(), shares.end());
      const double median = runs[runs.size() / 2], share = shares[shares.size() / 2];
      std::printf(
          "\nstart-up's drawing in a fresh process: %zu pictures, %zu bytes; median %.2f ms (runs %.2f .. %.2f "
          "ms); goal <= %.0f%% of a %.0f ms start-up\n"
          "against the same process's reference pass: median %.3fx (runs %.3f .. %.3fx); goal <= %.2fx\n",
          pictures, bytes, median * 1e3, runs.front() * 1e3, runs.back() * 1e3, kDrawingShare * 100, kStartupBudgetMs,
          share, shares.front(), shares.back(), kReferenceShare);
      verdict.atMost("start-up's drawing / reference pass, " + fresh, share, kReferenceShare, "x");
      verdict.atMost("start-up's drawing, " + fresh, median * 1e3, kDrawingShare * kStartupBudgetMs, " ms");
    }
  }
  return verdict.print();
}
