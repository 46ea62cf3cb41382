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
