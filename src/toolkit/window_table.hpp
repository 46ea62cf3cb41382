#pragma once
// Windows written down as data: controls in creation order and menus as
// indented rows, so a window's table reads like its description. Plain data
// on the toolkit's kinds, shared by every program built on the toolkit; each
// program has its own code that turns the rows into windows.

#include <string_view>

#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit {

struct ControlRow {
  Kind kind;
  std::string_view caption;
  int x, y, width, height;
  unsigned style = 0;
  std::string_view idName = {};        // the name the program keeps the control's id under
  std::string_view mouseHandler = {};  // bound to the control's mouse event by name
};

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
