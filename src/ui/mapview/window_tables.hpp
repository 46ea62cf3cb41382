#pragma once
// Windows written down as data: controls in creation order and menus as
// indented rows, so a window's table reads like its description and the
// building code stays the same for every window.

#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

struct ControlRow {
  toolkit::Kind kind;
  std::string_view caption;
  int x, y, width, height;
  unsigned style = 0;
  std::string_view idName = {};        // registered with App::setId when not empty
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

struct Binding {
  Id control;
  toolkit::Event kind;
  std::string_view handler;
};

// Creates the controls of rows in window, registering their id names; the
// mouse handlers go into bindings. Answers the ids in row order.
std::vector<Id> createControls(App& app, Id window, const std::vector<ControlRow>& rows,
                               std::vector<Binding>& bindings);

// Creates a menu tree. With a window as root the level-0 rows are the menus
// of its menu bar; with a pop-up menu as root they are its entries. Click
// handlers go into bindings. Answers the ids in row order.
std::vector<Id> createMenus(App& app, Id root, const std::vector<MenuRow>& rows, std::vector<Binding>& bindings);

// Binds every entry by name through the App's routine table.
void bindAll(App& app, const std::vector<Binding>& bindings);

}  // namespace quenlor::ui
