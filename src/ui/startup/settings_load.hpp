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

#include "ui/app.hpp"

namespace quenlor::ui {

inline constexpr std::string_view kSettingsFileName = "settings.ini";
inline constexpr std::string_view kNoValue = "<no value>";

// The folder of the program file, ending with '/' ("" when the path names
// no folder).
std::string programFolderOf(std::string_view programPath);

// A profile (INI) file read whole: sections and keys are matched without
// regard to case and to blanks around them; values longer than 1,022
// characters are cut there.
class ProfileFile {
 public:
  bool load(const std::string& path);
  void loadText(std::string_view text);
  // The value, or kNoValue when the section or key is missing.
  std::string read(std::string_view section, std::string_view key) const;

 private:
  struct Entry {
    std::string section, key, value;
  };
  std::vector<Entry> entries_;
};

// Makes the program folder the current folder, then reads settings.ini
// there; a file that cannot be read shows "Error Loading Settings.ini"
// ("Can't Load Settings") and changes nothing.
void loadSettings(App& app);

}  // namespace quenlor::ui
