#pragma once
// Building the workbench's windows from their tables (controls in creation
// order, menus as indented rows; the rows are the toolkit's shared format,
// toolkit/window_table.hpp): the building code stays the same for every window.

#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/toolkit.hpp"
#include "toolkit/window_table.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

// The rows are the toolkit's shared table format.
using toolkit::ControlRow;
using toolkit::MenuRow;
using toolkit::rowEvents;

struct Binding {
  Id control;
  toolkit::Event kind;
  std::string_view handler;
};

// Creates the controls of rows in window (or in the group box or tab page of
// their parent row), registering their id names; every event column goes into
// bindings. Answers the ids in row order.
std::vector<Id> createControls(App& app, Id window, const std::vector<ControlRow>& rows,
                               std::vector<Binding>& bindings);

// Creates a menu tree. With a window as root the level-0 rows are the menus
// of its menu bar; with a pop-up menu as root they are its entries. Click
// handlers go into bindings. Answers the ids in row order.
std::vector<Id> createMenus(App& app, Id root, const std::vector<MenuRow>& rows, std::vector<Binding>& bindings);

// Binds every entry by name through the App's routine table, as seen from
// module (a window family whose handler names other families use too
// registers them in a module of its own).
void bindAll(App& app, const std::vector<Binding>& bindings, std::string_view module = toolkit::kMainProgram);

}  // namespace quenlor::ui
