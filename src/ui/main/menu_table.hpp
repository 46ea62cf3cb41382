#pragma once
// Menus as tables: one row per menu, sub-menu, item or separator in creation
// order, indented by depth, with the handler its click is bound to.

#include <string_view>
#include <vector>

#include "ui/app.hpp"

namespace quenlor::ui {

struct MenuEntry {
  int depth;                   // 0: a menu of the bar (or an item of a pop-up menu)
  std::string_view caption;    // "-" is a separator
  std::string_view handler{};  // click handler, bound by name at the binding step
  std::string_view idName{};   // registered under this name when not empty
  bool submenu = false;        // a menu inside a menu; its items follow one level deeper
};

// Creates the rows under root: a window's menu bar, or a pop-up menu. Click
// handlers are bound later (App::bindLater). Answers the ids in row order.
std::vector<Id> createMenuEntries(App& app, Id root, const std::vector<MenuEntry>& rows);

}  // namespace quenlor::ui
