#pragma once
// The main window, autoMapWindow: caption "Quenlor", the owner of the other
// main windows, the menu bar from which every part of the workbench is
// reached and the timer that drives the agent. Opening it runs `startup`;
// closing it runs `checkToSave` and ends the program.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/main/menu_table.hpp"

namespace quenlor::ui {

// Menu items that tests and other windows reach by name.
inline constexpr std::string_view kNewAgentItem = "autoMapWindow.newAgent";
inline constexpr std::string_view kLoadAgentItem = "autoMapWindow.loadAgent";
inline constexpr std::string_view kLoadBinaryAgentItem = "autoMapWindow.loadBinaryAgent";
inline constexpr std::string_view kSaveAgentItem = "autoMapWindow.saveAgent";
inline constexpr std::string_view kSaveAgentAsItem = "autoMapWindow.saveAgentAs";
inline constexpr std::string_view kSaveBinaryAgentItem = "autoMapWindow.saveBinaryAgent";
inline constexpr std::string_view kExitItem = "autoMapWindow.exit";
inline constexpr std::string_view kDirectInteractionItem = "autoMapWindow.directInteraction";
inline constexpr std::string_view kAllWindowsItem = "autoMapWindow.allWindows";
inline constexpr std::string_view kSaveSessionItem = "autoMapWindow.saveSession";
inline constexpr std::string_view kRefreshAllItem = "autoMapWindow.refreshAllLists";
inline constexpr std::string_view kDefineInputButton = "autoMapWindow.defineInput";
inline constexpr std::string_view kDefineOutputButton = "autoMapWindow.defineOutput";
inline constexpr std::string_view kBeginMappingButton = "autoMapWindow.beginMapping";

struct ControlEntry {
  toolkit::Kind kind;
  std::string_view caption;
  int x, y, width, height;
  std::string_view clickHandler{};
  std::string_view idName{};
  unsigned style = 0;
};

const std::vector<ControlEntry>& mainWindowControls();
const std::vector<MenuEntry>& mainWindowMenus();
const std::vector<MenuEntry>& mainWindowPopup();

// The window events of autoMapWindow and their handlers.
struct WindowEventEntry {
  toolkit::Event kind;
  std::string_view handler;
};
const std::vector<WindowEventEntry>& mainWindowEvents();

// Creates autoMapWindow hidden with its controls, menu bar and pop-up menu,
// registers the handlers of the main program that live with it (the "&Agent"
// menu, the system timer, refresh_All, "Sa&ve Session", "&Power Performance
// Mode", checkToSave, TimerActions) and names every binding for the binding
// step.
void buildMainWindow(App& app);

}  // namespace quenlor::ui
