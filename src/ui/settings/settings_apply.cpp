#include "ui/settings/settings_apply.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/filter_switches.hpp"
#include "files/profile_file.hpp"
#include "toolkit/prompter.hpp"
#include "ui/dialogue/direct_interaction.hpp"
#include "ui/mapview/map_viewer.hpp"
#include "ui/settings/settings_live.hpp"
#include "ui/settings/settings_window.hpp"

namespace quenlor::ui {

namespace {

constexpr std::string_view kEnvironmentModeNormal = "environmentWindow.normalMode";

// The 1-based position of name in names, 0 when it is not there.
int positionOf(const std::vector<std::string_view>& names, std::string_view name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? 0 : static_cast<int>(it - names.begin()) + 1;
}

// The chosen item of a list; its first item when none is chosen.
std::string chosenOrFirst(Id list) {
  int index = toolkit::getIndex(list);
  return toolkit::getItem(list, index > 0 ? index : 1);
}

bool checked(App& app, std::string_view box) { return toolkit::getCheckState(app.id(box)); }

void check(App& app, std::string_view box, bool on) { toolkit::setCheckState(app.id(box), on); }

}  // namespace

void paintVSW(App& app) {
  SettingsWindow* w = findSettingsWindow(app);
  if (!w) return;
  const SettingsState s = liveSettings(app);
  for (std::size_t i = 0; i < kSettingsWindowCount; ++i) toolkit::setCheckState(w->windowBoxes[i], s.windows[i]);
  toolkit::setIndex(app.id(names::kEnvironmentLayerList), positionOf(envLayerNames(), s.environmentLayer));
  toolkit::setIndex(app.id(names::kLogicLayerList), positionOf(logicLayerNames(), s.logicLayer));
  // The agent and map files are not loaded again here (that would throw away
  // unsaved changes to the agent at every opening); only the package path is
  // shown, as it always was.
  toolkit::setText(app.id(names::kAutoloadPackageEdit), s.autoload[2]);
  check(app, names::kLargeScratchPadBox, s.largeScratchPad);
  check(app, names::kRealTimeMapBox, s.realTimeMap);
  check(app, names::kLargeMapBox, s.largeMap);
  check(app, names::kOutputModeBox, s.outputModeInEnvironment);
  check(app, names::kEmotionalFluxBox, s.emotionalFlux);
  // A code whose position lies beyond the list (100, the location list
  // shown, asks for 98 of 80) selects nothing.
  const Id focus = app.id(names::kMapFocusList);
  const int position = mapFocusPosition(s.mapFocusCode);
  toolkit::setIndex(focus, position >= 1 && position <= toolkit::getCount(focus) ? position : 0);
  for (std::size_t k = 0; k < kSettingsFilterCount; ++k) toolkit::setCheckState(w->filterBoxes[k], s.filters[k]);
}

SettingsState windowSettings(App& app) {
  SettingsState s;
  SettingsWindow* w = findSettingsWindow(app);
  if (!w) return s;
  for (std::size_t i = 0; i < kSettingsWindowCount; ++i) s.windows[i] = toolkit::getCheckState(w->windowBoxes[i]);
  s.environmentLayer = chosenOrFirst(app.id(names::kEnvironmentLayerList));
  s.logicLayer = chosenOrFirst(app.id(names::kLogicLayerList));
  s.mapFocusCode = app.mapView.focusCode;
  s.mapFocusItem = chosenOrFirst(app.id(names::kMapFocusList));
  for (std::size_t k = 0; k < kSettingsFilterCount; ++k) s.filters[k] = toolkit::getCheckState(w->filterBoxes[k]);
  s.autoload = {toolkit::getText(app.id(names::kAutoloadAgentEdit)), toolkit::getText(app.id(names::kAutoloadMapEdit)),
                toolkit::getText(app.id(names::kAutoloadPackageEdit))};
  s.saveOnExit = checked(app, names::kSaveOnExitBox);
  s.saveSettingsOnExit = checked(app, names::kSaveSettingsOnExitBox);
  s.saveToDoList = checked(app, names::kSaveToDoListBox);
  s.toDoList = app.toDoList;
  s.messages = checked(app, names::kMessagesOnBox);
  s.tooltips = checked(app, names::kTooltipsOnBox);
  s.emotionalFlux = checked(app, names::kEmotionalFluxBox);
  s.realTimeMap = checked(app, names::kRealTimeMapBox);
  s.largeMap = checked(app, names::kLargeMapBox);
  s.largeScratchPad = checked(app, names::kLargeScratchPadBox);
  s.outputModeInEnvironment = checked(app, names::kOutputModeBox);
  s.tickRate = app.workbench.agent[TableId::TickRate];
  s.dianetics = app.session.dianeticReversal;
  s.normalMode = checked(app, kEnvironmentModeNormal);
  return s;
}

void showLoadedSettings(App& app, const SettingsState& s) {
  SettingsWindow* w = findSettingsWindow(app);
  if (!w) return;
  // "Automap" is written but never read: the main window is always open.
  for (std::size_t i = 1; i < kSettingsWindowCount; ++i) toolkit::setCheckState(w->windowBoxes[i], s.windows[i]);
  for (std::size_t k = 0; k < kSettingsFilterCount; ++k) toolkit::setCheckState(w->filterBoxes[k], s.filters[k]);
  toolkit::setText(app.id(names::kAutoloadAgentEdit), s.autoload[0]);
  toolkit::setText(app.id(names::kAutoloadMapEdit), s.autoload[1]);
  toolkit::setText(app.id(names::kAutoloadPackageEdit), s.autoload[2]);
  // The boxes only: the options behind them keep their start values.
  check(app, names::kSaveOnExitBox, s.saveOnExit);
  check(app, names::kSaveSettingsOnExitBox, s.saveSettingsOnExit);
  check(app, names::kSaveToDoListBox, s.saveToDoList);
  check(app, names::kMessagesOnBox, s.messages);
  check(app, names::kTooltipsOnBox, s.tooltips);
  check(app, names::kEmotionalFluxBox, s.emotionalFlux);
  check(app, names::kRealTimeMapBox, s.realTimeMap);
  check(app, names::kLargeMapBox, s.largeMap);
  check(app, names::kLargeScratchPadBox, s.largeScratchPad);
}

void showIfChecked(App& app, std::string_view window, Id box) {
  if (toolkit::getCheckState(box)) {
    const bool opening = !toolkit::isVisible(app.id(window));
    toolkit::openWindow(app.id(window), toolkit::Normal);
    // The Map Viewer opened here (at start-up among others) shows its layout
    // as when its menu item opens it.
    if (opening && window == names::kMapViewerWindow) mapview::layOutMapViewer(app);
  } else {
    toolkit::requestClose(app.id(window));
  }
}

void applySettings(App& app) {
  SettingsWindow* w = findSettingsWindow(app);
  if (!w) return;
  toolkit::requestClose(w->window);
  // Direct Interaction, Environment, Scratch Pad, Map Viewer, Logic, Define
  // Input, Define Output (indices of settingsWindowKeys()); the main window's
  // box is not applied.
  for (std::size_t i : {3, 4, 7, 6, 5, 1, 2}) showIfChecked(app, settingsWindowKeys()[i].window, w->windowBoxes[i]);
  toolkit::setFocus(app.id(names::kAutoMapWindow));

  const Id focus = app.id(names::kMapFocusList);
  if (toolkit::getIndex(focus) > 0) {
    const int position = positionOf(mapFocusNames(), toolkit::getItem(focus, toolkit::getIndex(focus)));
    if (position == static_cast<int>(mapFocusNames().size())) {
      MessageBoxRequest box;
      box.message = "Location lists must be extracted, and therefore\ncannot be switched to from the settings window.";
      box.title = "Cannot switch to Location List";
      app.workbench.messages.lastAnswer = app.workbench.messageSink().showMessageBox(box);
    } else if (position > 0) {
      app.mapView.focusCode = position - 1;
    }
  }

  for (std::size_t k = 0; k < kSettingsFilterCount; ++k) {
    if (auto item = filterItemByCaption(settingsFilterKeys()[k].caption)) {
      app.session.filters.setChecked(*item, toolkit::getCheckState(w->filterBoxes[k]));
    }
  }
  showFilterChecks(app);

  app.autoloadPaths = {toolkit::getText(app.id(names::kAutoloadAgentEdit)),
                       toolkit::getText(app.id(names::kAutoloadMapEdit)),
                       toolkit::getText(app.id(names::kAutoloadPackageEdit))};
}

void saveSettings(App& app) {
  SettingsWindow* w = findSettingsWindow(app);
  // Hidden, the window holds only what its last opening or the start-up
  // left there (no layer at all when it was never opened): at exit the
  // running program's settings are written instead, and there is nothing
  // left to apply.
  const bool fromWindow = w && toolkit::isVisible(w->window);
  const std::string path = app.programFolder + "settings.ini";
  ProfileFile file;
  file.load(path);  // a missing file is written new
  writeSettingsKeys(file, fromWindow ? windowSettings(app) : liveSettings(app));
  std::string error;
  if (!file.save(path, &error)) {
    app.workbench.logMessageBox("Could not write the settings file \"" + path + "\": " + error + ".", "Save Settings");
  }
  if (fromWindow) applySettings(app);
}

void browseAutoload(App& app, AutoloadRow row) {
  struct Row {
    std::string_view folder;
    std::vector<toolkit::FileFilter> filters;
    std::string_view edit;
  };
  static const Row rows[] = {
      {"Agents/", {{"Quenlor File [*.qnx]", "*.qnx"}, {"All Files", "*.*"}}, names::kAutoloadAgentEdit},
      {"Documents/Qnm Files/", {{"Automap Files [*.qnm]", "*.qnm"}, {"All Files", "*.*"}}, names::kAutoloadMapEdit},
      {"Documents/Package Files/",
       {{"Package Files [*.qpk]", "*.qpk"}, {"All Files", "*.*"}},
       names::kAutoloadPackageEdit},
  };
  const Row& r = rows[static_cast<std::size_t>(row)];
  // The dialog is told its folder; the current folder never changes.
  const std::string chosen =
      toolkit::chooseOpenFile(app.id(names::kSettingsWindow), "", r.filters, inProgramFolder(app, r.folder));
  toolkit::setText(app.id(r.edit), chosen);
}

void registerSettingsHandlers(App& app, SettingsWindow& w) {
  App* a = &app;
  const Id window = w.window;
  app.addHandler("openVSW", [window] { toolkit::openWindow(window, toolkit::Modal); });
  app.addHandler("paintVSW", [a] { paintVSW(*a); });
  app.addHandler("apsettings", [a, window] {
    applySettings(*a);
    toolkit::openWindow(window, toolkit::Modal);
  });
  app.addHandler("saveSettings", [a] { saveSettings(*a); });
  app.addHandler("closeVSW", [window] { toolkit::requestClose(window); });
  app.addHandler("browseAgent", [a] { browseAutoload(*a, AutoloadRow::Agent); });
  app.addHandler("browseMap", [a] { browseAutoload(*a, AutoloadRow::Map); });
  app.addHandler("browsePackage", [a] { browseAutoload(*a, AutoloadRow::Package); });
}

}  // namespace quenlor::ui
