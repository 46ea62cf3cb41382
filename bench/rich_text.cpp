// The RTF reader on 1 MB documents of the shapes that once grew with the
// square of their size: groups nested under a font with a long face name,
// and plain text in such a font; an ordinary letter for comparison. The
// throughput (bytes per second) should stay flat as the size grows.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <string>

#include "toolkit/rich_text.hpp"

#include "verdict.hpp"

using namespace quenlor::toolkit;

namespace {

const std::string kHeader = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Base;}{\\f1 " + std::string(4000, 'F') + ";}}\\f1 ";

std::string nestedGroups(std::size_t bytes) {
  std::string out = kHeader;
  while (out.size() < bytes) out += "{\\b x";
  return out + "}";
}

std::string textInLongFont(std::size_t bytes) {
  std::string out = kHeader;
  while (out.size() < bytes) out += "plain words in a face with a long name\\par\n";
  return out + "}";
}

std::string letter(std::size_t bytes) {
  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Base;}{\\f1 Courier New;}}";
  while (out.size() < bytes)
    out += "Dear reader, {\\b this} is {\\i a} letter\\tab with {\\f1\\fs20 code} and caf\\'e9s.\\par\n";
  return out + "}";
}

template <std::string (*Make)(std::size_t)>
void BM_ReadRtf(benchmark::State& state) {
  const std::string doc = Make(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    benchmark::DoNotOptimize(readRtf(doc));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

}  // namespace

BENCHMARK(BM_ReadRtf<nestedGroups>)->Arg(250 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRtf<textInLongFont>)->Arg(250 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRtf<letter>)->Arg(250 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Medians of interleaved repetitions: one run of each size, back to back,
  // let a neighbour's burst on the shared core decide the ratio.
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 7)) return 1;

  quenlor::bench::Verdict verdict;
  constexpr double kSmall = 250 << 10, kLarge = 1 << 20, kMB = 1 << 20;
  for (const char* shape : {"nestedGroups", "textInLongFont", "letter"}) {
    const std::string row = std::string("BM_ReadRtf<") + shape + ">/";
    // Linear: a byte of the 1 MB document costs what a byte of the 250 KB one
    // costs, give or take the 4.5x-for-4x allowance of the other benches. By
    // instructions a byte of the larger document costs 0.96-1.00x (the font
    // table is read once), and a pass of n log n alone would be 1.11x: held
    // to 1.05x there, which a path 1.5x at 1 MB and a quadratic term of half
    // the reader's work at 1 MB miss.
    verdict.perUnitAtMost(rows, std::string(shape) + " time per byte 1 MB / 250 KB", row + "1048576", row + "256000",
                          kLarge / kSmall, 1.125, 1.05);
    const double large = rows.seconds(row + "1048576");
    if (large <= 0) {
      verdict.check(std::string(shape) + " at 1 MB", false, "not run");
      continue;
    }
    verdict.atLeast(std::string(shape) + " at 1 MB", kLarge / kMB / large, 50, " MB/s");
  }
  return verdict.print();
}
