#pragma once
// Start-up's share of settings.ini: where the program folder is, making it
// the current folder, the message when the file cannot be read, and the keys
// whose state exists so far (the "Filters" checks, the timer setting, the
// Dianetic Reversal option, the windows to open, the autoload agent and map
// files, "Save Settings on Exit"). The settings window and the writer come
// with the Settings window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/profile_file.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

inline constexpr std::string_view kSettingsFileName = "settings.ini";
inline constexpr std::string_view kNoValue = kProfileNoValue;

// The folder of the program file, ending with '/' ("" when the path names
// no folder).
std::string programFolderOf(std::string_view programPath);

// Makes the program folder the current folder, then reads settings.ini
// there; a file that cannot be read shows "Error Loading Settings.ini"
// ("Can't Load Settings") and changes nothing.
void loadSettings(App& app);

}  // namespace quenlor::ui
