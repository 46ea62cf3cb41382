#include "ui/startup/settings_load.hpp"

#include "dialogue/filter_switches.hpp"
#include "dialogue/mapping.hpp"
#include "files/agent_commands.hpp"
#include "files/mimic_file.hpp"
#include "files/safe_write.hpp"
#include "ui/dialogue/direct_interaction.hpp"
#include "ui/settings/settings_file.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui {

std::string programFolderOf(std::string_view programPath) {
  std::size_t slash = programPath.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(programPath.substr(0, slash + 1));
}

void loadSettings(App& app) {
  // The start-up agent file lives in the program folder, whatever the
  // current folder is.
  if (app.agentFiles.currentAgentPath == kDefaultAgentPath) {
    app.agentFiles.currentAgentPath = inProgramFolder(app, kDefaultAgentPath);
  }
  ProfileFile file;
  if (!file.load(app.programFolder + std::string(kSettingsFileName))) {
    MessageBoxRequest box;
    box.message = "Error Loading Settings.ini";
    box.title = "Can't Load Settings";
    app.workbench.messages.lastAnswer = app.workbench.messageSink().showMessageBox(box);
    return;
  }
  Workbench& wb = app.workbench;
  const SettingsState s = readSettingsKeys(file);

  setEnvironmentLayer(app, s.environmentLayer);
  setLogicLayer(app, s.logicLayer);
  app.mapView.focusCode = s.mapFocusCode;
  setEnvironmentMode(app, s.normalMode);

  for (std::size_t i = 0; i < kSettingsFilterCount; ++i) {
    if (auto item = filterItemByCaption(settingsFilterKeys()[i].caption)) app.session.filters.setChecked(*item, s.filters[i]);
  }
  showFilterChecks(app);

  app.autoloadPaths = s.autoload;
  const std::string agentPath = inProgramFolder(app, s.autoload[0]);
  if (!agentPath.empty() && fileOpensForReading(agentPath)) {
    app.agentFiles.currentAgentPath = agentPath;
    if (reloadAgentFile(wb, app.agentFiles)) agentReplaced(app);
  }
  const std::string mapPath = inProgramFolder(app, s.autoload[1]);
  if (!mapPath.empty() && fileOpensForReading(mapPath)) {
    replayMimicFile(mapPath, [&wb](const Value& record) { mapWeightedInput(wb.agent, record); });
  }
  const std::string packagePath = inProgramFolder(app, s.autoload[2]);
  if (!packagePath.empty()) {
    // Combining packages is not built yet: a combine-load fails as such.
    auto noCombining = [](const std::vector<std::string>&, const std::string&) { return false; };
    if (Beginl1(wb, packagePath, noCombining)) agentReplaced(app);
  }

  toolkit::setCheckState(app.id(names::kSaveOnExitBox), s.saveOnExit);
  app.saveSettingsOnExit = s.saveSettingsOnExit;
  toolkit::setCheckState(app.id(names::kSaveSettingsOnExitBox), s.saveSettingsOnExit);
  app.saveToDoListOnExit = s.saveToDoList;
  if (s.toDoListRead) app.toDoList = s.toDoList;

  toolkit::setCheckState(app.id(names::kMessagesOnBox), s.messages);
  toolkit::setCheckState(app.id(names::kTooltipsOnBox), s.tooltips);

  if (s.tickRateRead) wb.agent[TableId::TickRate] = s.tickRate;
  app.session.dianeticReversal = s.dianetics;

  // The windows the file names open.
  for (std::size_t i = 1; i < kSettingsWindowCount; ++i) {
    if (s.windows[i]) toolkit::openWindow(app.id(settingsWindowKeys()[i].window), toolkit::Normal);
  }
}

}  // namespace quenlor::ui
