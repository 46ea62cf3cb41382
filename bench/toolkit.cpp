// Filling list boxes: the program refills whole lists from the agent's tables
// after nearly every edit, one addListItem at a time, so a refill of a shown
// list has to fit in one 16 ms frame. The view hears of the changes once per
// refill, when the handler is done; processEvents() stands for that moment and
// for the paint that follows. Medians of 5 interleaved repetitions, each in a
// window of its own.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/toolkit.hpp"

#include "verdict.hpp"

using namespace quenlor::toolkit;

namespace {

std::vector<std::string> makeItems(int n) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    items.push_back("{" + std::to_string(i * 7919 % 100003) + ",1e-250} word" + std::to_string(i));
  }
  return items;
}

// A list in a window of its own, destroyed with the window at the end of the
// repetition.
struct ShownList {
  explicit ShownList(unsigned styleBits = 0, bool shown = true)
      : window(createEx(Kind::Window, "Map Viewer", 0, 0, 0, 267, 180, style::kFrameDialog)),
        list(createEx(Kind::List, "", window, 10, 25, 240, 93, styleBits)) {
    if (shown) openWindow(window, Normal);
    processEvents();
  }
  ~ShownList() {
    destroy(window);
    processEvents();
  }
  ShownList(const ShownList&) = delete;
  ShownList& operator=(const ShownList&) = delete;
  Id window, list;
};

void fill(Id list, const std::vector<std::string>& items) {
  for (const std::string& item : items) addListItem(list, item);
}

void BM_Fill100kThenClear(benchmark::State& state) {
  ShownList shown;
  const Id list = shown.list;
  auto items = makeItems(100000);
  for (auto _ : state) {
    fill(list, items);
    processEvents();
    clearListItems(list);
    processEvents();
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Fill100kThenClear)->Unit(benchmark::kMillisecond);

void refill(benchmark::State& state, Id list, const std::vector<std::string>& items) {
  fill(list, items);
  processEvents();
  for (auto _ : state) {
    clearListItems(list);
    fill(list, items);
    setIndex(list, 1);
    processEvents();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}

void BM_Refill10kShown(benchmark::State& state) {
  ShownList shown;
  refill(state, shown.list, makeItems(10000));
}
BENCHMARK(BM_Refill10kShown)->Unit(benchmark::kMillisecond);

// Peers in the same run: the same refill of a hidden list (no paint), and of
// a sorted list, where each item is placed by the program's order.
void BM_Refill10kHidden(benchmark::State& state) {
  ShownList hidden(0, false);
  refill(state, hidden.list, makeItems(10000));
}
BENCHMARK(BM_Refill10kHidden)->Unit(benchmark::kMillisecond);

void BM_Refill10kSortedShown(benchmark::State& state) {
  ShownList sorted(style::kSorted);
  refill(state, sorted.list, makeItems(10000));
}
BENCHMARK(BM_Refill10kSortedShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 5)) return 1;
  quenlor::bench::Verdict verdict;
  const double shown = rows.seconds("BM_Refill10kShown");
  if (shown < 0) {
    verdict.check("refill of 10,000 shown items", false, "not run");
  } else {
    verdict.atMost("refill of 10,000 shown items", shown * 1e3, 16, " ms");
  }
  return verdict.print();
}
