#pragma once
// What the Settings window does: painting it from the running program,
// reading it back, applying it, saving it, and the three browse buttons.

#include <string_view>

#include "ui/app.hpp"
#include "ui/settings/settings_file.hpp"

namespace quenlor::ui {

class SettingsWindow;

// paintVSW: the window's boxes, lists and the Package File edit from the
// running program. It paints only: the start-up files are loaded at start-up,
// never again here.
void paintVSW(App& app);

// The settings as the window's controls hold them, with the live values the
// file carries beside them (map focus code, To-Do list, TickRate, Dianetic
// Reversal, the Environment Window's mode).
SettingsState windowSettings(App& app);

// loadSettings' share of the window: the boxes and edits the file fills.
void showLoadedSettings(App& app, const SettingsState& s);

// Opens the window (not modal) when the box is checked, else closes it.
void showIfChecked(App& app, std::string_view window, Id box);

// Closes the window and carries its boxes, map focus, filters and start-up
// paths into the program. A map focus of "Location List" is refused with a
// message and leaves the focus as it was.
void applySettings(App& app);

// Writes settings.ini in the program folder in one rewrite; a failure is
// reported through the log's message box. From the open window ("Save") it
// writes the window's controls and applies them; called while the window is
// hidden (the main window's close handler at exit) it writes the running
// program's settings, which are what the window would show.
void saveSettings(App& app);

enum class AutoloadRow { Agent, Map, Package };
// The row's "Browse": a file chosen in its folder under the program folder
// goes into the row's edit; a cancelled choice empties it.
void browseAutoload(App& app, AutoloadRow row);

// openVSW, paintVSW, apsettings, saveSettings, closeVSW and the browse
// buttons as the main program's handlers.
void registerSettingsHandlers(App& app, SettingsWindow& w);

}  // namespace quenlor::ui
