#pragma once
// The Settings window ("Quenlor Settings"): four tabs showing the open
// windows and their layers, the thirty filters, the start-up files and exit
// options, and the display options. Opening it (or "Reset") paints it from
// the running program; "Apply" carries its boxes and paths into the program;
// "Save" writes settings.ini and applies; "Close" only closes it.

#include <array>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/settings/settings_file.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui {

namespace names {
inline constexpr std::string_view kSettingsTabs = "settingsWindow.tabs";
inline constexpr std::string_view kSettingsCurrentPage = "settingsWindow.current";
inline constexpr std::string_view kSettingsFiltersPage = "settingsWindow.filters";
inline constexpr std::string_view kSettingsInputOutputPage = "settingsWindow.inputOutput";
inline constexpr std::string_view kSettingsMiscPage = "settingsWindow.misc";
inline constexpr std::string_view kEnvironmentLayerList = "settingsWindow.environmentLayer";
inline constexpr std::string_view kLogicLayerList = "settingsWindow.logicLayer";
inline constexpr std::string_view kMapFocusList = "settingsWindow.mapFocus";
inline constexpr std::string_view kAutoloadAgentEdit = "settingsWindow.agentFile";
inline constexpr std::string_view kAutoloadMapEdit = "settingsWindow.mapFile";
inline constexpr std::string_view kAutoloadPackageEdit = "settingsWindow.packageFile";
inline constexpr std::string_view kSaveToDoListBox = "settingsWindow.saveToDoList";        // "Save &To Do List on Exit"
inline constexpr std::string_view kEmotionalFluxBox = "settingsWindow.emotionalFlux";      // "&Emotional Flux On"
inline constexpr std::string_view kRealTimeMapBox = "settingsWindow.realTimeMap";          // "&Real-Time Map Window"
inline constexpr std::string_view kLargeMapBox = "settingsWindow.largeMapViewer";          // "&Large Map Viewer"
inline constexpr std::string_view kLargeScratchPadBox = "settingsWindow.largeScratchPad";  // "&Large Scratch Pad"
inline constexpr std::string_view kOutputModeBox = "settingsWindow.outputMode";  // "Output Mode in Environment &Window"
}  // namespace names

// The window's controls in creation order: the tab control and its four
// pages first, then each page's controls, then the four buttons.
const std::vector<ControlRow>& settingsWindowControls();

class SettingsWindow {
 public:
  explicit SettingsWindow(App& app) : app_(app) {}
  App& app() const { return app_; }
  Id window = 0;
  std::vector<Id> ids;  // controls in table order
  std::vector<Binding> bindings;
  // The "Open Windows" boxes in the order of settingsWindowKeys(), and the
  // Filters boxes in the order of settingsFilterKeys().
  std::array<Id, kSettingsWindowCount> windowBoxes{};
  std::array<Id, kSettingsFilterCount> filterBoxes{};

 private:
  App& app_;
};

// Builds the window hidden with its lists filled and its start state, and
// registers its handlers (openVSW, paintVSW, apsettings, saveSettings,
// closeVSW, browseAgent, browseMap, browsePackage).
void buildSettingsWindow(App& app);
// Binds its controls; the icon goes on here, once start-up has written it.
void bindSettingsWindow(App& app);
// nullptr before the window is built.
SettingsWindow* findSettingsWindow(App& app);

}  // namespace quenlor::ui
