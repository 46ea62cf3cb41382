#include "ui/mapview/compose_model.hpp"

#include "core/print_notation.hpp"
#include "ui/mapview/language_views.hpp"

namespace quenlor::ui::mapview {

MapComposition composeMapLines(const Agent& agent, const MapViewState& state, LineSink& sink) {
  MapComposition result;
  const int code = state.focusCode;
  if (code == kNoMapCode) {
    sink.addLine("Select Map Above");
    result.caption = "<No Map Selected>";
    return result;  // the link items keep whatever state they had
  }

  sink.addLine("Layout:");
  if (code == kLocationListCode) {
    sink.addLine("Link Location(s):");
    std::string line;
    const Value& locations = state.locationList;
    for (std::size_t i = 0, n = locations.size(); i < n; ++i) {
      line.clear();
      appendValueText(line, locations[i]);
      sink.addLine(line);
    }
    result.caption = "Location List";
    result.count = static_cast<std::int64_t>(locations.size());
    result.linkItems = LinkItems::Disable;
    return result;
  }

  result.linkItems = LinkItems::Enable;
  const MapView* view = mapViewFor(code);
  if (!view) {
    // A code without a view can only come from the settings: it shows an
    // empty map with no name rather than anything misleading.
    return result;
  }

  for (std::string_view layout : view->layout) sink.addLine(layout);
  if (view->emptyLineAfterLayout) sink.addLine("");

  // A snapshot of the table: the lines are built from one consistent list
  // even if a sink's caller changes the agent.
  Value shown = shownList(agent, *view);
  NumberCache numbers;
  ViewInput in{agent, shown, &numbers};
  std::string line;
  for (std::size_t k = 0, n = shown.size(); k < n; ++k) {
    line.clear();
    view->render(line, in, k);
    sink.addLine(line);
  }
  result.caption = std::string(view->caption);
  result.count = static_cast<std::int64_t>(shown.size());
  return result;
}

std::string currentMapText(const MapComposition& c) { return "Current Map: " + c.caption; }

std::string totalFieldsText(const MapComposition& c) { return "Total Fields in Map: " + std::to_string(c.count); }

}  // namespace quenlor::ui::mapview
