#pragma once
// The "&Debug" commands of the main window's options menu: the three logic
// conflict checks, whose report the user may then read in the Scratch Pad,
// and the corrupt-field repair.

#include <string_view>

#include "ui/app.hpp"

namespace quenlor::ui {

inline constexpr std::string_view kConflictFileTitle = "Conflict File Created";
inline constexpr std::string_view kConflictFileText =
    "    The Conflict data has been extracted and written to\nthe file 'logic_conflicts.txt'.\nTo open this file in "
    "the Scratch Pad window, press OK below.";

// Registers Ccheck1, Ccheck2, Ccheck3 and destroyCorruptFields1.
void registerDebugCommands(App& app);

// Offers the report just written in the program folder and, on OK, shows it
// in the Scratch Pad.
void showConflictFile(App& app);

}  // namespace quenlor::ui
