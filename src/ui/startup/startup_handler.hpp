#pragma once
// `startup`, the open handler of the main window: it runs once, before the
// main window first shows. It fills the fixed pick lists, sets the first menu
// states and the arrow pictures, resets the system timer, loads the settings
// and every agent file named on the command line, and renders every view.
// Also the main window's share of refresh_All.

#include <string>
#include <vector>

#include "ui/app.hpp"
#include "ui/startup/fixed_lists.hpp"

namespace quenlor::ui {

void startup(App& app);

// Registers "startup" and "refresh_All" and fills the refresh slots that
// the main window family owns ("tooltipsCheck", "timerTicksField",
// "realTimeCheck").
void registerStartupHandlers(App& app);

// Adds the rows' items to their lists, selects, and sets the fields.
void fillFixedLists(App& app, const std::vector<FixedListRow>& rows);

// The words of the command line that name agent files: every word after the
// program's own path that contains ".qnx" (case counts), in order. A
// relative name is taken from the folder the program started in.
std::vector<std::string> commandLineAgentFiles(const App& app);

}  // namespace quenlor::ui
