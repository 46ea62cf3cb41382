/*
 * Turns a row's handler names into event and name pairs, leaving out empty names.
 */
#include "toolkit/window_table.hpp"

namespace quenlor::toolkit {

std::vector<std::pair<Event, std::string_view>> rowEvents(const ControlRow& row) {
  std::vector<std::pair<Event, std::string_view>> events;
  // This order is the order of the result. The names are views, so their text must outlive it.
  const std::pair<Event, std::string_view> columns[] = {
      {Event::Mouse, row.mouseHandler},     {Event::Click, row.clickHandler},  {Event::Change, row.changeHandler},
      {Event::Focus, row.focusHandler},     {Event::KeyPress, row.keyHandler}, {Event::Message, row.messageHandler},
      {Event::KeyDown, row.keyDownHandler},
  };
  for (const auto& column : columns)
    if (!column.second.empty()) events.push_back(column);
  return events;
}

}  // namespace quenlor::toolkit
