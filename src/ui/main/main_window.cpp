/*
 * Describes the main window as tables of controls, menu rows, pop-up rows and window events, and
 * builds it from them. buildMainWindow creates the window first, since its id is the parent of
 * everything else, then the menu bar, the pop-up menu and the controls. Clicks and events are only
 * noted by handler name through bindLater, so a table may name a handler that is registered
 * afterwards.
 */
#include "ui/main/main_window.hpp"

#include "ui/main/agent_menu.hpp"
#include "ui/main/system_timer.hpp"

namespace quenlor::ui {

using toolkit::Event;
using toolkit::Kind;

// The fields after the size are the click handler and then the name the control is registered
// under; the strip has neither.
const std::vector<ControlEntry>& mainWindowControls() {
  static const std::vector<ControlEntry> rows = {
      {Kind::BandStrip, "", 0, 0, 250, 20},
      {Kind::PushButton, "Define &Input", 35, 15, 100, 30, "open_Din", kDefineInputButton},
      {Kind::PushButton, "Define &Output", 135, 15, 100, 30, "open_Dout", kDefineOutputButton},
      {Kind::PushButton, "Begin &Mapping", 60, 75, 150, 25, "beginMapping", kBeginMappingButton},
  };
  return rows;
}

const std::vector<MenuEntry>& mainWindowMenus() {
  // Depth places a row under the nearest menu above it. "&Destroy Corrupt Fields" has depth 2, so
  // after the depth 3 rows it goes back into "&Debug". A row that has deeper rows below it needs
  // the submenu flag: without it createMenuEntries finds no parent for them and leaves them out.
  // The empty braces only hold the places of the handler and the name before that flag.
  static const std::vector<MenuEntry> rows = {
      {0, "&Agent"},
      {1, "&New Agent", "Newagent", kNewAgentItem},
      {1, "-"},
      {1, "&Load Agent", "Loadagent", kLoadAgentItem},
      {1, "Load Binar&y Agent", "LoadBinaryAgent", kLoadBinaryAgentItem},
      {1, "-"},
      {1, "&Reload Agent", "Reloadagent", names::kReloadAgentItem},
      {1, "-"},
      {1, "&Save Agent", "Saveagent", kSaveAgentItem},
      {1, "Save Agent &As", "Saveagentas", kSaveAgentAsItem},
      {1, "Save &Binary Agent", "SaveBinaryAgent", kSaveBinaryAgentItem},
      {1, "-"},
      {1, "E&xit Quenlor", "ShutDown", kExitItem},
      {0, "&Windows"},
      {1, "&Direct Interaction", "open_DirectInteraction", kDirectInteractionItem},
      {1, "&Environment Window", "open_Test"},
      {1, "&Logic Window", "open_LogicWindow"},
      {1, "&Map Viewer", "open_MapWindow"},
      {1, "&Scratch Pad", "open_scratchPad"},
      {1, "-"},
      {1, "&All Windows", "openAll", kAllWindowsItem},
      {0, "O&ptions"},
      {1, "&View Settings", "openVSW"},
      {1, "-"},
      {1, "&Debug", {}, {}, true},
      {2, "&Check for Logic Conflicts", {}, {}, true},
      {3, "&Comparative Logic", "Ccheck1"},
      {3, "&Direct Logic", "Ccheck2"},
      {3, "-"},
      {3, "Cross-Reference", "Ccheck3"},
      {2, "&Destroy Corrupt Fields", "destroyCorruptFields1"},
      {1, "&Tools", {}, {}, true},
      {2, "Calc&ulator", "openCalc"},
      {2, "&MS-DOS Prompt", "System_"},
      {2, "&To Do List", "openToDo"},
      {2, "-"},
      {2, "&Assign Concept Parameter", "openAC"},
      {1, "-"},
      {1, "&Power Performance Mode", "performOPTION", names::kPowerPerformanceItem},
      {1, "-"},
      {1, "Combine &Package Files", "openCPF"},
      {1, "Create &Output File", "CreateOutputFile"},
      {1, "Sa&ve Session", "SaveSession", kSaveSessionItem},
      {1, "&Refresh All Lists", "refresh_All", kRefreshAllItem},
      {0, "&Help"},
      {1, "Quenlor &Help", "ShowQuenlorHelp"},
      {1, "-"},
      {1, "&About Quenlor", "showAbout"},
      {1, "&Window Help", "AutoMaphelp"},
  };
  return rows;
}

// Depth 0 makes plain items here, because the root is a pop-up menu and not a window. The handler
// names are those of the buttons and the menu bar, so both ways run the same code.
const std::vector<MenuEntry>& mainWindowPopup() {
  static const std::vector<MenuEntry> rows = {
      {0, "Define Input", "open_Din"},
      {0, "Define Output", "open_Dout"},
      {0, "-"},
      {0, "Begin Mapping", "beginMapping"},
      {0, "-"},
      {0, "New", "Newagent"},
      {0, "Load", "Loadagent"},
      {0, "Save", "Saveagent"},
  };
  return rows;
}

// TimerActions is registered with addEventHandler and takes the event's data; checkToSave is a
// plain handler.
const std::vector<WindowEventEntry>& mainWindowEvents() {
  static const std::vector<WindowEventEntry> rows = {
      {Event::Open, "startup"},
      {Event::Timer, "TimerActions"},
      {Event::Mouse, "AM_pop"},
      {Event::Close, "checkToSave"},
  };
  return rows;
}

void buildMainWindow(App& app) {
  Id window =
      app.create(names::kAutoMapWindow, Kind::Window, "Quenlor", 0, 267, 0, 275, 180, toolkit::style::kFrameSizable);
  createMenuEntries(app, window, mainWindowMenus());
  Id popup = app.create(names::kAutoMapPopup, Kind::PopupMenu, "", window, 0, 0, 0, 0);
  createMenuEntries(app, popup, mainWindowPopup());
  for (const ControlEntry& row : mainWindowControls()) {
    Id id = app.create(row.idName, row.kind, row.caption, window, row.x, row.y, row.width, row.height, row.style);
    // Controls without a handler, such as the strip, get no click binding.
    if (!row.clickHandler.empty()) app.bindLater(id, Event::Click, row.clickHandler);
  }
  registerAgentMenuHandlers(app);
  registerSystemTimerHandlers(app);
  for (const WindowEventEntry& row : mainWindowEvents()) app.bindLater(window, row.kind, row.handler);
}

}  // namespace quenlor::ui
