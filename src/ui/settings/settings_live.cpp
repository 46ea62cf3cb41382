/*
 * Collects the current settings into a SettingsState from window visibility, check marks, layer
 * flags and App fields, and carries layer and mode choices the other way into those flags and
 * checks. kLogicLayers serves both directions: logicLayerOf goes from the shown panel to a name,
 * and setLogicLayer from a name to the panel, page and switch once clearViewFlags has reset the
 * old view. liveSettings and setEnvironmentLayer must agree on which section flag stands for which
 * name.
 */
#include "ui/settings/settings_live.hpp"

#include "dialogue/filter_switches.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/settings/settings_window.hpp"

namespace quenlor::ui {

namespace {

constexpr std::string_view kNormalModeItem = "environmentWindow.normalMode";
constexpr std::string_view kOutputModeItem = "environmentWindow.outputMode";

using logic::Panel;

struct LogicLayer {
  std::string_view name;
  Panel panel;
  int page;      // personality page, 0 for the other panels
  int switches;  // 1 Motivations / Humor shown, 0 Ethics / Opinions, -1 untouched
};
// The sixteen rows before "Ethics" have a panel each, so the panel alone finds the name. The six
// Personality rows share one panel and differ by page, and on pages 1 and 4 by switch. The names
// must match those returned by logicLayerOf letter for letter, or a layer read there would not be
// found again by setLogicLayer.
constexpr LogicLayer kLogicLayers[] = {
    {"Actions", Panel::Actions, 0, -1},
    {"Aspectual", Panel::Aspectual, 0, -1},
    {"Classifications", Panel::Classifications, 0, -1},
    {"Conversional", Panel::Conversional, 0, -1},
    {"Direct", Panel::Direct, 0, -1},
    {"Abstract", Panel::Abstract, 0, -1},
    {"Associative", Panel::Associative, 0, -1},
    {"Comparative", Panel::Comparative, 0, -1},
    {"Conceptual", Panel::Conceptual, 0, -1},
    {"Fuzzy", Panel::Fuzzy, 0, -1},
    {"Planning", Panel::Planning, 0, -1},
    {"Quantum", Panel::Quantum, 0, -1},
    {"Relational", Panel::Relational, 0, -1},
    {"Responsive", Panel::Responsive, 0, -1},
    {"Inductive Learning", Panel::Inductive, 0, -1},
    {"Omega", Panel::Omega, 0, -1},
    {"Ethics", Panel::Personality, 1, 0},
    {"Fears", Panel::Personality, 2, -1},
    {"Likes", Panel::Personality, 3, -1},
    {"Modivations", Panel::Personality, 1, 1},
    {"Humor", Panel::Personality, 4, 1},
    {"Opinions", Panel::Personality, 4, 0},
};

std::string_view logicLayerOf(const logic::LogicWindow& w) {
  std::optional<Panel> shown = w.shownPanel();
  if (!shown) return "<None>";
  if (*shown != Panel::Personality) {
    for (const LogicLayer& l : kLogicLayers) {
      if (l.panel == *shown) return l.name;
    }
    return "<None>";
  }
  switch (w.personalityTab) {
    case 1: return w.motivationsSwitch ? "Modivations" : "Ethics";
    case 2: return "Fears";
    case 3: return "Likes";
    case 4: return w.humorSwitch ? "Humor" : "Opinions";
    default: return "<None>";
  }
}

}  // namespace

std::string inProgramFolder(const App& app, std::string_view name) {
  // The folder and name are joined without a separator, so programFolder has to end in one: "/q/"
  // and "a.txt" give "/q/a.txt".
  if (name.empty() || name.front() == '/') return std::string(name);
  return app.programFolder + std::string(name);
}

SettingsState liveSettings(App& app) {
  SettingsState s;
  for (std::size_t i = 0; i < kSettingsWindowCount; ++i) {
    s.windows[i] = toolkit::isVisible(app.id(settingsWindowKeys()[i].window));
  }
  // The layer the Environment Window shows, tested Physical, Time, Signal
  // Files, Observation.
  // clang-format off
  const auto& env = app.environmentSections;
  // The first set flag in this order wins: with env[0] and env[2] both set the result is
  // "Physical". The indexes follow kOrder in setEnvironmentLayer.
  s.environmentLayer = env[2] ? "Physical" : env[3] ? "Time" : env[0] ? "Signal Files" : env[1] ? "Observational" : "<None>";
  if (logic::LogicWindow* w = logic::findLogicWindow(app)) s.logicLayer = std::string(logicLayerOf(*w));
  // mapFocusItem stays "", which stands for the code's own item.
  s.mapFocusCode = app.mapView.focusCode;
  for (std::size_t i = 0; i < kSettingsFilterCount; ++i) {
    if (auto item = filterItemByCaption(settingsFilterKeys()[i].caption)) s.filters[i] = app.session.filters.isChecked(*item);
  }
  s.autoload = app.autoloadPaths;
  // clang-format on
  // The exit options and these two boxes are their own state (the toggles
  // keep them in step with their options; a loaded file sets the boxes only).
  s.saveOnExit = toolkit::getCheckState(app.id(names::kSaveOnExitBox));
  s.saveSettingsOnExit = toolkit::getCheckState(app.id(names::kSaveSettingsOnExitBox));
  s.saveToDoList = toolkit::getCheckState(app.id(names::kSaveToDoListBox));
  s.toDoList = app.toDoList;
  s.messages = toolkit::getCheckState(app.id(names::kMessagesOnBox));
  s.tooltips = toolkit::getCheckState(app.id(names::kTooltipsOnBox));
  s.emotionalFlux = app.workbench.runtime.emotionalFluxOn;
  s.realTimeMap = toolkit::getCheckState(app.id(names::kMapViewerRealTimeItem));
  s.largeMap = toolkit::getCheckState(app.id(names::kMapViewerLargeItem));
  s.largeScratchPad = toolkit::getCheckState(app.id(names::kScratchPadLargeItem));
  // This and normalMode come from two separate checks; setEnvironmentMode keeps them opposite.
  s.outputModeInEnvironment = toolkit::getCheckState(app.id(kOutputModeItem));
  s.tickRate = app.workbench.agent[TableId::TickRate];
  s.dianetics = app.session.dianeticReversal;
  s.normalMode = toolkit::getCheckState(app.id(kNormalModeItem));
  return s;
}

void clearViewFlags(App& app) {
  logic::LogicWindow* w = logic::findLogicWindow(app);
  if (!w) return;
  // Read before the clear and put back after it, since clearPanelFlags works on the same flags.
  // motivationsSwitch is left as it was.
  bool personality = w->flag(Panel::Personality);
  w->clearPanelFlags();
  w->panelFlags[static_cast<std::size_t>(Panel::Personality)] = personality;
  w->humorSwitch = false;
  w->personalityTab = 0;
}

void setLogicLayer(App& app, std::string_view name) {
  // A name without a row, such as "<None>", ends the loop before anything is cleared, so the
  // present view stays.
  for (const LogicLayer& l : kLogicLayers) {
    if (l.name != name) continue;
    clearViewFlags(app);
    logic::LogicWindow* w = logic::findLogicWindow(app);
    if (!w) return;
    w->panelFlags[static_cast<std::size_t>(l.panel)] = true;
    if (l.panel == Panel::Personality) {
      w->personalityTab = l.page;
      // "Ethics" (page 1, switch 0) turns motivationsSwitch off and "Humor" (page 4, switch 1)
      // turns humorSwitch on; "Fears" carries -1 and touches neither.
      if (l.page == 1 && l.switches >= 0) w->motivationsSwitch = l.switches == 1;
      if (l.page == 4 && l.switches >= 0) w->humorSwitch = l.switches == 1;
    }
    return;
  }
}

void setEnvironmentLayer(App& app, std::string_view name) {
  static constexpr std::string_view kOrder[] = {"Signal Files", "Observational", "Physical", "Time"};
  // Every flag is assigned, so at most one ends up set: "Physical" gives false, false, true,
  // false.
  for (std::size_t i = 0; i < 4; ++i) app.environmentSections[i] = name == kOrder[i];
}

void setEnvironmentMode(App& app, bool normal) {
  toolkit::setCheckState(app.id(kNormalModeItem), normal);
  toolkit::setCheckState(app.id(kOutputModeItem), !normal);
}

}  // namespace quenlor::ui
