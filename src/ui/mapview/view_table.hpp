#pragma once
// The Map Viewer's view codes: for each code that has a view, the table it
// shows, the layout lines printed under "Layout:", the caption printed after
// "Current Map: ", and how one entry becomes one line.
//
// Code 0 (nothing), 100 (the location list) and the codes without a view
// (5, 18, 34 and anything else) have no row; the composition handles them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor::ui::mapview {

inline constexpr int kNoMapCode = 0;
inline constexpr int kLocationListCode = 100;

class NumberCache;

// What a view reads while it prints one entry.
struct ViewInput {
  const Agent& agent;
  const Value& shown;              // the counted list of the view
  NumberCache* numbers = nullptr;  // kept for one composition; may be absent
};

// Appends the line of entry k (0-based) of in.shown to line, which is empty.
using EntryRenderer = void (*)(std::string& line, const ViewInput& in, std::size_t k);

struct MapView {
  int code;
  std::vector<std::string_view> layout;  // the lines under "Layout:"
  std::string_view caption;
  bool emptyLineAfterLayout;  // every view but SignalFiles
  // The memory views count the units of the store (its second element), not
  // the store itself.
  bool countsMemoryUnits;
  EntryRenderer render;
  // The view prints words from Vocabulary: its lines change when Vocabulary does.
  bool readsVocabulary;
  // The view prints signal names from Planning (the signal files).
  bool readsPlanning = false;
};

// The view of code, or nullptr for a code without one.
const MapView* mapViewFor(int code);
// Every view, in code order.
const std::vector<MapView>& mapViews();

// The list a view shows and counts: the agent table of its code, or the
// memory units of a memory store.
Value shownList(const Agent& agent, const MapView& view);

}  // namespace quenlor::ui::mapview
