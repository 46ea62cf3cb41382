#pragma once
// settings.ini: what the file holds (SettingsState), its 57 keys written in
// their order, and the same keys read back. Reading and writing work on a
// ProfileFile, so a save rewrites the file once.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"
#include "files/profile_file.hpp"

namespace quenlor::ui {

inline constexpr std::size_t kSettingsWindowCount = 8;   // "Windows" keys, "Automap" first
inline constexpr std::size_t kSettingsFilterCount = 30;  // "Filters" keys

// The "Filters" keys and the captions of their "&Filters" menu items.
struct FilterKey {
  std::string_view key;
  std::string_view caption;
};
const std::array<FilterKey, kSettingsFilterCount>& settingsFilterKeys();

// The "Windows" keys in order and the windows their boxes stand for.
struct WindowKey {
  std::string_view key;
  std::string_view window;
};
const std::array<WindowKey, kSettingsWindowCount>& settingsWindowKeys();

// The items of the settings window's three layer and focus lists.
const std::vector<std::string_view>& envLayerNames();
const std::vector<std::string_view>& logicLayerNames();  // sorted by character code
// 83 names; position p (1-based) names map focus code p - 1; "~" rows are
// not in the focus list. Typed out, since the list's names are not the
// tables' own ("Input Positions", "Modivations"); a "~" row stands where no
// table has the code (tableByMapCode), which the settings tests hold.
const std::vector<std::string_view>& mapFocusNames();
// The focus list's 1-based position for a map focus code, and the item
// there ("" when the position is beyond the list: code 100 asks for 98 of 80).
int mapFocusPosition(int code);
std::string_view mapFocusItemAt(int position);

struct SettingsState {
  std::array<bool, kSettingsWindowCount> windows{};
  std::string environmentLayer = "<None>";  // an item of envLayerNames
  std::string logicLayer = "<None>";        // an item of logicLayerNames
  int mapFocusCode = 0;
  std::string mapFocusItem;  // the focus list's chosen item; "" names the code's own
  std::array<bool, kSettingsFilterCount> filters{};
  std::array<std::string, 3> autoload;  // agent, map, package
  bool saveOnExit = false;
  bool saveSettingsOnExit = false;
  bool saveToDoList = true;
  Value toDoList = Value::list();
  bool toDoListRead = false;  // reading: the stored list was a list of texts
  bool messages = true;
  bool tooltips = true;
  bool emotionalFlux = false;
  bool realTimeMap = false;
  bool largeMap = false;
  bool largeScratchPad = false;
  bool outputModeInEnvironment = false;
  Value tickRate = Value::list({Value(10), Value(1000)});
  bool tickRateRead = false;  // reading: the stored text was a timer setting
  int dianetics = 0;
  bool normalMode = false;  // "Mode"/"Environment" is "Normal"
};

// Keys 1-57 in order; empty values remove their keys.
void writeSettingsKeys(ProfileFile& file, const SettingsState& s);
// Every key the loader reads; missing keys read as "<no value>" does.
SettingsState readSettingsKeys(const ProfileFile& file);

}  // namespace quenlor::ui
