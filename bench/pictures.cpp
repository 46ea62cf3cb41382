// The carried pictures: drawing every button, key and background picture and
// every gadget icon (what start-up adds by making them), and writing the
// faces start-up shows into a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/gadget_icons.hpp"
#include "resources/key_faces.hpp"
#include "resources/pictures.hpp"
#include "resources/switch_faces.hpp"
#include "resources/tab_faces.hpp"
#include "ui/startup/pictures_on_screen.hpp"

#include "verdict.hpp"

using namespace quenlor;
using namespace quenlor::resources;

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows)) return 1;

  quenlor::bench::Verdict verdict;
  // No speed goal: the verdict says that both rows ran.
  int ran = 0;
  for (const char* row : {"BM_DrawCarriedPictures", "BM_WriteCarriedPictures"}) ran += rows.seconds(row) >= 0;
  verdict.check("rows run", ran == 2, "ran " + std::to_string(ran) + " of 2 rows");
  return verdict.print();
}

