#pragma once
// What the Map Viewer's options do to the agent, without the window: remove
// the selected link, sort the shown map by weight, and the description of
// the shown map. The handlers log, read the window, call these and recompose.

#include <string>

#include "core/agent.hpp"
#include "ui/mapview/compose_model.hpp"

namespace quenlor::ui::mapview {

// Whether the Map Viewer shows the map of code n.
inline bool isMapShown(const MapViewState& state, int n) { return state.focusCode == n; }
// Whether record i (1-based) of preSyntax, {{Vocabulary index, tag},
// weight}, carries tag n; false for a position outside the table.
bool hasPosTag(const Agent& agent, std::int64_t i, const Value& n);

// The nine Initial Lists (1-4, 6-9, 43).
bool isInitialListView(int code);
// The 31 link and I/O tables whose entries can be removed one by one (10-42
// but 18 and 34).
bool isRemovableLinkView(int code);
// Those and IOSameSent (44): the tables a sort reorders.
bool isSortableView(int code);

// A message box to show (through the logged refusal path); empty when none.
struct Refusal {
  std::string text;
  std::string title;
  bool empty() const { return text.empty(); }
};

struct RemoveResult {
  Refusal refusal;
  bool recompose = true;
};

// removeMapField: selectedLine is the list's 1-based selection, 0 for none;
// entry k of the shown table stands on line k + 3. A line past the end of
// the table (the list was composed before the table shrank) removes nothing
// and is refused like no selection.
RemoveResult removeSelectedField(Agent& agent, int focusCode, int selectedLine);

enum class SortOutcome {
  Nothing,         // no map shown: not even a recomposition
  InitialRefused,  // "Cannot Sort an Initial List." (shown only while messages are on)
  Recompose,       // sorted, or a view that is never sorted
};
// sortCurrentMap with order 1 (ascending) or 2 (descending).
SortOutcome sortShownMap(Agent& agent, MapViewState& state, int order);

struct Description {
  std::string text;
  std::string title;
};
// whatsthis: the text and title that explain the map of the focus code.
Description mapDescription(int focusCode);

}  // namespace quenlor::ui::mapview
