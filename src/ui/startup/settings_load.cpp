/*
 * Finds the program's own folder and brings the saved settings into the running App. loadSettings
 * needs app.programFolder set beforehand, reads the keys into one SettingsState, and passes it
 * first to the settings controls and then, value by value, to App, session and agent. The agent
 * file is loaded before the mapping records are replayed, so that they go into the agent that
 * stays.
 */
#include "ui/startup/settings_load.hpp"

#include "dialogue/mapping.hpp"
#include "files/agent_commands.hpp"
#include "files/mimic_file.hpp"
#include "files/safe_write.hpp"
#include "ui/packages/load_package_window.hpp"
#include "ui/settings/settings_apply.hpp"
#include "ui/settings/settings_file.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui {

std::string programFolderOf(std::string_view programPath) {
  // The slash itself is kept, so a file name can be appended directly: "/opt/q/app" has its last
  // slash at index 6 and gives the 7 characters "/opt/q/".
  std::size_t slash = programPath.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(programPath.substr(0, slash + 1));
}

void loadSettings(App& app) {
  // The start-up agent file and the default mimic file live in the program
  // folder, whatever the current folder is.
  if (app.agentFiles.currentAgentPath == kDefaultAgentPath) {
    app.agentFiles.currentAgentPath = inProgramFolder(app, kDefaultAgentPath);
  }
  if (app.session.mimic.path == kDefaultMimicPath) app.session.mimic.path = inProgramFolder(app, kDefaultMimicPath);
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
  // The boxes and edits the file fills (windows, filters, start-up paths,
  // exit options, display boxes); applySettings below carries them over.
  showLoadedSettings(app, s);

  setEnvironmentLayer(app, s.environmentLayer);
  setLogicLayer(app, s.logicLayer);
  app.mapView.focusCode = s.mapFocusCode;
  setEnvironmentMode(app, s.normalMode);

  app.autoloadPaths = s.autoload;
  const std::string agentPath = inProgramFolder(app, s.autoload[0]);
  if (!agentPath.empty() && fileOpensForReading(agentPath)) {
    app.agentFiles.currentAgentPath = agentPath;
    // The path must be set before this call, which is handed only app.agentFiles.
    if (reloadAgentFile(wb, app.agentFiles)) agentReplaced(app);
  }
  const std::string mapPath = inProgramFolder(app, s.autoload[1]);
  if (!mapPath.empty() && fileOpensForReading(mapPath)) {
    replayMimicFile(mapPath, [&wb](const Value& record) { mapWeightedInput(wb.agent, record); });
  }
  packages::loadPackageCombining(app, inProgramFolder(app, s.autoload[2]));

  if (s.toDoListRead) app.toDoList = s.toDoList;
  // Written after the agent file and the package, so the rate from the settings replaces whatever
  // the table held by then.
  if (s.tickRateRead) wb.agent[TableId::TickRate] = s.tickRate;
  app.session.dianeticReversal = s.dianetics;

  applySettings(app);
  toolkit::requestClose(app.id(names::kSettingsWindow));
}

}  // namespace quenlor::ui
