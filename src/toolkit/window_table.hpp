#pragma once
// Windows written down as data: controls in creation order and menus as
// indented rows, so a window's table reads like its description. Plain data
// on the toolkit's kinds, shared by both programs; each has its own code that
// turns the rows into windows and binds the named handlers.
//
// A control row names its kind, caption (or initial text), rectangle and
// style positionally; the optional columns follow as chained setters, so a
// row reads like the line of the window's control table:
//   ControlRow{Kind::PushButton, "&Send", 38, 230, 45, 20}.onClick("SENDdirect")

#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit {

struct ControlRow {
  Kind kind;
  std::string_view caption;
  int x, y, width, height;
  unsigned style = 0;
  std::string_view idName = {};        // the name the program keeps the control's id under
  std::string_view mouseHandler = {};  // bound to the control's mouse event by name
  // Event columns: each bound by name to the control's event of that kind.
  std::string_view clickHandler = {};
  std::string_view changeHandler = {};
  std::string_view focusHandler = {};
  std::string_view keyHandler = {};      // typed characters (key-press events)
  std::string_view messageHandler = {};  // list messages (Enter, double click)
  std::string_view keyDownHandler = {};  // keys going down (key-down events)
  // Row (index into the same table, an earlier row) of the group box or tab
  // page the control sits in, its rectangle relative to it; -1: the window.
  int parent = -1;

  constexpr ControlRow named(std::string_view name) const { return with(&ControlRow::idName, name); }
  constexpr ControlRow onMouse(std::string_view h) const { return with(&ControlRow::mouseHandler, h); }
  constexpr ControlRow onClick(std::string_view h) const { return with(&ControlRow::clickHandler, h); }
  constexpr ControlRow onChange(std::string_view h) const { return with(&ControlRow::changeHandler, h); }
  constexpr ControlRow onFocus(std::string_view h) const { return with(&ControlRow::focusHandler, h); }
  constexpr ControlRow onKey(std::string_view h) const { return with(&ControlRow::keyHandler, h); }
  constexpr ControlRow onMessage(std::string_view h) const { return with(&ControlRow::messageHandler, h); }
  constexpr ControlRow onKeyDown(std::string_view h) const { return with(&ControlRow::keyDownHandler, h); }
  constexpr ControlRow in(int parentRow) const {
    ControlRow r = *this;
    r.parent = parentRow;
    return r;
  }

 private:
  constexpr ControlRow with(std::string_view ControlRow::*column, std::string_view value) const {
    ControlRow r = *this;
    r.*column = value;
    return r;
  }
};

// The events of a row with the handler names bound to them, in the order
// bindings are made.
std::vector<std::pair<Event, std::string_view>> rowEvents(const ControlRow& row);

struct MenuRow {
  // 0: a menu of the menu bar (or an entry of a pop-up menu); each sub-menu
  // holds the rows one level deeper that follow it.
  int level;
  std::string_view caption;  // "-" makes a separator
  std::string_view handler;  // click handler bound by name; "" for menus and separators
  bool submenu = false;
  std::string_view idName = {};
  int viewCode = 0;  // the Map Viewer's view toggles: the focus code they set
};

}  // namespace quenlor::toolkit
