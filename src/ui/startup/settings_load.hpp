#pragma once
// Start-up's share of settings.ini: where the program folder is, the
// message when the file cannot be read, and applying every key the file
// holds. Relative names resolve against the program folder; the current
// folder is never changed.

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

// Reads settings.ini in the program folder and applies it; a file that cannot be read shows "Error Loading
// Settings.ini"
// ("Can't Load Settings") and changes nothing.
void loadSettings(App& app);

}  // namespace quenlor::ui
