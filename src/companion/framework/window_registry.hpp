#pragma once
// The companion's 59 windows: each window family writes its windows down as
// layout tables and enters its handler routines by name; start-up creates
// the windows in their fixed order, hidden, and binds every handler by its
// name: the control's name, "_on" and the event (PushButton13_onClick).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "companion/framework/companion.hpp"
#include "toolkit/window_table.hpp"

namespace quenlor::companion {

struct WizardWindow {
  int order = 0;          // 1..59, the creation order
  std::string_view name;  // the caption, unless two windows share one
  std::string_view caption;
  int width = 0, height = 0;
  // idName: the control's program-wide name (PushButton13); the event
  // columns name its handlers (PushButton13_onClick).
  std::vector<toolkit::ControlRow> controls;
  std::string_view checkedAtStart = {};  // the caption of the radio checked at start-up
  // The window's own handlers (Window1_onOpen), bound before its controls'.
  std::vector<std::pair<toolkit::Event, std::string_view>> windowHandlers = {};
  bool icon = true;      // "Quantum Logic." keeps the default icon
  bool standIn = false;  // a window whose family is not built yet
};

// The fixed list of the 59 windows: order, name and caption.
struct WindowSlot {
  int order;
  std::string_view name;
  std::string_view caption;
};
const std::vector<WindowSlot>& windowSlots();

// A family: its windows' tables and the step that enters its routines.
struct WindowFamily {
  std::string_view name;
  std::function<std::vector<WizardWindow>()> windows;
  std::function<void(Companion&)> addRoutines;
};
const std::vector<WindowFamily>& windowFamilies();

// Every window of every family, in creation order; a slot that no family
// fills yet gets a stand-in: its caption and a "&Cancel" that leads back to
// the main window.
std::vector<WizardWindow> allWindows();
// The slots that no family fills yet.
std::vector<WindowSlot> unbuiltSlots();

// Creates the windows hidden, each with its icon and controls, and checks the
// radio named to be checked at start.
void createWindows(Companion& c, const std::vector<WizardWindow>& windows);
// Enters every family's routines, then binds the handlers window by window.
// Answers the names that no routine answers (they stay unbound).
std::vector<std::string> bindHandlers(Companion& c, const std::vector<WizardWindow>& windows);

// The icon file of the wizard windows, relative to the working folder.
inline constexpr std::string_view kWizardIcon = "Pics\\Wizard.ico";

}  // namespace quenlor::companion
