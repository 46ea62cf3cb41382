#pragma once
// The settings as the running program holds them (what the Settings window
// shows when it opens), and the layer setters of a loaded file.

#include <string>
#include <string_view>

#include "ui/app.hpp"
#include "ui/settings/settings_file.hpp"

namespace quenlor::ui {

// A relative name resolved against the program folder; an absolute one (or
// an empty one) as it is.
std::string inProgramFolder(const App& app, std::string_view name);

// The settings the program runs with now: open windows, layers, filters,
// start-up paths, the exit and display boxes, TickRate and the options.
SettingsState liveSettings(App& app);

// Logic Window: clears the panel flags except the Personality one and the
// Humor-tab switch, and sets the personality page to 0.
void clearViewFlags(App& app);
// Shows the layer named (an item of logicLayerNames); another name changes
// nothing.
void setLogicLayer(App& app, std::string_view name);
// The four section flags from an item of envLayerNames; no match clears all.
void setEnvironmentLayer(App& app, std::string_view name);

// The Environment Window's "&Normal Mode" and "&Output Mode" checks.
void setEnvironmentMode(App& app, bool normal);

}  // namespace quenlor::ui
