#include "companion/framework/window_registry.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "companion/actions/action_windows.hpp"
#include "companion/autonomy/autonomy_windows.hpp"
#include "companion/concepts/concept_windows.hpp"
#include "companion/conditions/condition_windows.hpp"
#include "companion/description/description_windows.hpp"
#include "companion/effects/effect_windows.hpp"
#include "companion/facts/fact_windows.hpp"
#include "companion/fileio/file_windows.hpp"
#include "companion/logics/logic_windows.hpp"
#include "companion/main_window/main_window.hpp"
#include "companion/navigation/navigation_windows.hpp"
#include "companion/personality/personality_windows.hpp"
#include "companion/responses/response_windows.hpp"

namespace quenlor::companion {

using toolkit::Event;
using toolkit::Kind;

namespace {

// A window whose family has not been built: its caption and a way back.
WizardWindow standIn(const WindowSlot& slot) {
  WizardWindow w{slot.order, slot.name, slot.caption, 300, 120, {{Kind::PushButton, "&Cancel", 8, 40, 88, 28}}};
  w.standIn = true;
  return w;
}

}  // namespace

const std::vector<WindowFamily>& windowFamilies() {
  static const std::vector<WindowFamily> families = {
      {"main", mainWindowTables, addMainWindowRoutines},
      {"navigation", navigationWindowTables, addNavigationRoutines},
      {"conditions", conditionWindowTables, addConditionRoutines},
      {"responses", responseWindowTables, addResponseRoutines},
      {"description", descriptionWindowTables, addDescriptionRoutines},
      {"facts", factWindowTables, addFactRoutines},
      {"personality", personalityWindowTables, addPersonalityRoutines},
      {"logics", logicWindowTables, addLogicRoutines},
      {"effects", effectWindowTables, addEffectRoutines},
      {"autonomy", autonomyWindowTables, addAutonomyRoutines},
      {"actions", actionWindowTables, addActionRoutines},
      {"fileio", fileWindowTables, addFileRoutines},
      {"concepts", conceptWindowTables, addConceptRoutines},
  };
  return families;
}

std::vector<WizardWindow> allWindows() {
  std::vector<WizardWindow> windows;
  for (const WindowFamily& family : windowFamilies()) {
    for (WizardWindow& w : family.windows()) windows.push_back(std::move(w));
  }
  std::set<int> built;
  for (const WizardWindow& w : windows) built.insert(w.order);
  for (const WindowSlot& slot : windowSlots()) {
    if (!built.count(slot.order)) windows.push_back(standIn(slot));
  }
  std::stable_sort(windows.begin(), windows.end(),
                   [](const WizardWindow& a, const WizardWindow& b) { return a.order < b.order; });
  return windows;
}

std::vector<WindowSlot> unbuiltSlots() {
  std::set<int> built;
  for (const WindowFamily& family : windowFamilies()) {
    for (const WizardWindow& w : family.windows()) built.insert(w.order);
  }
  std::vector<WindowSlot> out;
  for (const WindowSlot& slot : windowSlots()) {
    if (!built.count(slot.order)) out.push_back(slot);
  }
  return out;
}

namespace {

// A wizard window has no close box; a window manager that draws one anyway
// gets the button that leaves the window for the main window: its "Cancel"
// (or "Click here to Cancel"), or where it has none its "Done" or "OK".
// Nothing for a window with none of them (its close box then does nothing;
// every wizard window has one today).
Id closeBoxStandIn(const WizardWindow& w, const std::vector<Id>& ids) {
  auto plain = [](std::string_view caption) {
    std::string out;
    for (char ch : caption)
      if (ch != '&') out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
  };
  for (std::string_view wanted : {"cancel", "click here to cancel", "i'm done", "done", "ok"}) {
    for (std::size_t i = 0; i < ids.size() && i < w.controls.size(); ++i) {
      if (w.controls[i].kind == Kind::PushButton && plain(w.controls[i].caption) == wanted) return ids[i];
    }
  }
  return 0;
}

}  // namespace

void createWindows(Companion& c, const std::vector<WizardWindow>& windows) {
  for (const WizardWindow& w : windows) {
    // The main window has the default frame with its close box; the wizard
    // windows a title bar only, so they are left through their own buttons.
    unsigned frame = w.order == 1 ? toolkit::style::kFrameSizable : toolkit::style::kFrameCaption;
    Id window = toolkit::createEx(Kind::Window, w.caption, 0, toolkit::kDefaultPosition, toolkit::kDefaultPosition,
                                  w.width, w.height, frame);
    c.own(window);
    c.setId(w.name, window);
    if (w.icon) toolkit::setIcon(window, std::string(kWizardIcon));

    std::vector<Id> ids;
    ids.reserve(w.controls.size());
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
      const toolkit::ControlRow& row = w.controls[i];
      // The group box a control lies in is an earlier row.
      Id parent = row.parent >= 0 && static_cast<std::size_t>(row.parent) < ids.size() ? ids[row.parent] : window;
      Id id = toolkit::createEx(row.kind, row.caption, parent, row.x, row.y, row.width, row.height, row.style);
      ids.push_back(id);
      if (!row.idName.empty()) c.setId(row.idName, id);
      if (row.kind == Kind::Radio && row.caption == w.checkedAtStart) toolkit::setCheckState(id, true);
    }
    if (w.order != 1) {
      if (Id leave = closeBoxStandIn(w, ids)) toolkit::setCloseBoxButton(window, leave);
    }
    c.setControls(w.name, std::move(ids));
  }
}

std::vector<std::string> bindHandlers(Companion& c, const std::vector<WizardWindow>& windows) {
  for (const WindowFamily& family : windowFamilies()) family.addRoutines(c);
  std::vector<std::string> unanswered;
  for (const WizardWindow& w : windows) {
    if (w.standIn) {
      // Its one button leads back to the main window.
      std::string name(w.name);
      Id cancel = c.controlsOf(w.name).front();
      Companion* cp = &c;
      toolkit::setHandler(cancel, Event::Click, [cp, name](const toolkit::EventInfo&) { closeAndShowMain(*cp, name); });
      continue;
    }
    auto bind = [&](Id control, Event event, std::string_view name) {
      if (toolkit::bindHandler(c.routines, control, event, name, toolkit::kMainProgram) < 0) {
        unanswered.emplace_back(name);
      }
    };
    for (const auto& [event, name] : w.windowHandlers) bind(c.id(w.name), event, name);
    const std::vector<Id>& ids = c.controlsOf(w.name);
    for (std::size_t i = 0; i < ids.size() && i < w.controls.size(); ++i) {
      for (const auto& [event, name] : toolkit::rowEvents(w.controls[i])) bind(ids[i], event, name);
    }
  }
  return unanswered;
}

}  // namespace quenlor::companion
