#pragma once
// What the Map Viewer shows, without the window: the lines of its list, the
// caption after "Current Map: ", the entry count and what becomes of the two
// link items, all from the view code and the agent's tables. The window part
// (composeMapWindow) pours this into the controls.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "ui/mapview/view_table.hpp"

namespace quenlor::ui::mapview {

// The viewer's own state, kept while the program runs and never saved with
// the agent (the settings file keeps the focus code).
struct MapViewState {
  // The map-view focus code: 0 nothing, 1..81 one table each, 100 the
  // location list.
  int focusCode = kNoMapCode;
  // The positions of the links found by the last extraction, shown under
  // code 100, and the {link table, positions} record kept for sorting them.
  Value locationList = Value::list();
  Value locationListSource = Value::list();
};

// "&Add Link" and "&Remove (Selected) Link" after a composition.
enum class LinkItems { Keep, Enable, Disable };

struct MapComposition {
  std::string caption;     // printed after "Current Map: "
  std::int64_t count = 0;  // printed after "Total Fields in Map: "
  LinkItems linkItems = LinkItems::Keep;
};

// Receives the lines in order; a line is only valid during the call.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void addLine(std::string_view line) = 0;
};

class LineCollector final : public LineSink {
 public:
  void addLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// The whole display for the state's focus code. Reads the agent, changes
// nothing. Entry k of the shown list is line k + 3 for every table view but
// SignalFiles (whose layout has no empty line after it).
MapComposition composeMapLines(const Agent& agent, const MapViewState& state, LineSink& sink);

// The caption and the count line of the labels.
std::string currentMapText(const MapComposition& c);
std::string totalFieldsText(const MapComposition& c);

}  // namespace quenlor::ui::mapview
