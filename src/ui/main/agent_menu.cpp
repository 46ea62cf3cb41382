/*
 * Runs the agent-file commands of the main window: each handler logs its line, asks for a file
 * name where one is needed, hands the work to the files layer and, when an agent has been
 * replaced, brings windows up to date. The handlers share app.workbench, which holds the agent's
 * tables, and app.agentFiles, which holds the current path. After a successful new, load or
 * reload, agentReplaced comes before the lists, map or timer fields are redrawn.
 * registerAgentMenuHandlers puts the handlers under the names that the menu and event tables use.
 */
#include "ui/main/agent_menu.hpp"

#include "core/print_notation.hpp"
#include "files/agent_commands.hpp"
#include "files/safe_write.hpp"
#include "files/session_file.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui {

namespace {

// The dialogs' default names are names in the program folder, wherever the
// program was started from.
constexpr std::string_view kUntitledBinaryAgent = "Untitled.qnb";

}  // namespace

// The list is built at the first call and lives as long as the program, so callers may keep the
// reference. The other filter functions work the same way.
const std::vector<toolkit::FileFilter>& agentOpenFilters() {
  static const std::vector<toolkit::FileFilter> f = {{"Quenlor Files [*.qnx]", "*.qnx"}, {"All Files", "*.*"}};
  return f;
}

const std::vector<toolkit::FileFilter>& agentSaveFilters() {
  static const std::vector<toolkit::FileFilter> f = {{"Quenlor File [*.qnx]", "*.qnx"}, {"All Files", "*.*"}};
  return f;
}

const std::vector<toolkit::FileFilter>& binaryAgentFilters() {
  static const std::vector<toolkit::FileFilter> f = {{"Quenlor Binary [*.qnb]", "*.qnb"}, {"All Files", "*.*"}};
  return f;
}

const std::vector<toolkit::FileFilter>& sessionFilters() {
  static const std::vector<toolkit::FileFilter> f = {
      {"Quenlor Session File [*.qsn]", "*.qsn"}, {"Text File [*.txt]", "*.txt"}, {"All Files", "*.*"}};
  return f;
}

namespace {

Id mainWindow(App& app) { return app.id(names::kAutoMapWindow); }

// The files the save dialogs' answers write, by the rules the writers apply.
std::string agentFileNamed(const std::string& chosen) { return appendMissingExtension(chosen, kAgentExtension); }
std::string binaryAgentFileNamed(const std::string& chosen) {
  return appendMissingExtension(chosen, kBinaryAgentExtension);
}

void composeMapWindow(App& app) { app.workbench.routines.callByName("composeMapWindow"); }

}  // namespace

// TickRate is {ticks, unit}, so index 1 is the unit: {10, 1000} selects item 1 and {10, 60000}
// item 2.
void showTimerUnit(App& app) {
  Value unit = app.workbench.agent[TableId::TickRate][1];
  toolkit::setIndex(app.id(names::kTimerUnitList), unit == Value(1000) ? 1 : 2);
}

void Newagent(App& app) {
  Workbench& wb = app.workbench;
  wb.logAction("Create New Agent\n");
  std::string chosen =
      toolkit::chooseSaveFile(mainWindow(app), app.agentFiles.currentAgentPath, agentSaveFilters(), agentFileNamed);
  // An empty name means that no file was chosen; the agent in memory stays as it is.
  if (chosen.empty()) return;
  if (!newAgentFile(wb, app.agentFiles, chosen)) return;
  agentReplaced(app);
  toolkit::setText(app.id(names::kTimerTicksField), valueToText(wb.agent[TableId::TickRate][0]));
  app.refreshAll();
  app.runRenderer("refreshTimedActionsList");
  app.runRenderer("refreshPlanningList");
  showTimerUnit(app);
}

void Loadagent(App& app) {
  Workbench& wb = app.workbench;
  wb.logAction("Load Agent\n");
  std::string chosen = toolkit::chooseOpenFile(mainWindow(app), app.agentFiles.currentAgentPath, agentOpenFilters());
  if (!chosen.empty() && loadAgentFile(wb, app.agentFiles, chosen)) {
    agentReplaced(app);
    composeMapWindow(app);
    // Enabled once a load has succeeded, since there is then a file to go back to.
    toolkit::enableControl(app.id(names::kReloadAgentItem), true);
    app.refreshAll();
    app.runRenderer("refreshTimedActionsList");
    showTimerUnit(app);
  }
  // Runs on every path, also when no file was chosen or the load failed.
  app.runRenderer("sweepRateBox");
}

// Asks for no name: the files layer works from app.agentFiles. The redraws run whether or not the
// reload worked; after a failure they show the unchanged tables again.
void Reloadagent(App& app) {
  Workbench& wb = app.workbench;
  wb.logAction("Reload Agent\n");
  if (reloadAgentFile(wb, app.agentFiles)) agentReplaced(app);
  app.runRenderer("refreshTimedActionsList");
  showTimerUnit(app);
  app.refreshAll();
}

void Saveagent(App& app) {
  app.workbench.logAction("Save Agent\n");
  saveAgentFile(app.workbench, app.agentFiles);
}

void Saveagentas(App& app) {
  app.workbench.logAction("Save Agent As\n");
  std::string chosen =
      toolkit::chooseSaveFile(mainWindow(app), app.agentFiles.currentAgentPath, agentSaveFilters(), agentFileNamed);
  if (chosen.empty()) return;
  saveAgentFileAs(app.workbench, app.agentFiles, chosen);
}

// The dialog starts at the untitled name in the program folder, not at currentAgentPath, which the
// .qnx commands use.
void LoadBinaryAgent(App& app) {
  app.workbench.logAction("Load Binary Agent\n");
  std::string chosen =
      toolkit::chooseOpenFile(mainWindow(app), inProgramFolder(app, kUntitledBinaryAgent), binaryAgentFilters());
  // The windows show the loaded agent at the next refresh.
  if (loadBinaryAgent(app.workbench, chosen)) agentReplaced(app);
}

void SaveBinaryAgent(App& app) {
  app.workbench.logAction("Save Binary Agent\n");
  std::string chosen = toolkit::chooseSaveFile(mainWindow(app), inProgramFolder(app, kUntitledBinaryAgent),
                                               binaryAgentFilters(), binaryAgentFileNamed);
  saveBinaryAgent(app.workbench, chosen);
}

void checkToSave(App& app) {
  app.workbench.logAction("Check To Save On Exit\n");
  // The two choices are independent of each other, and the agent is written before the settings.
  if (app.saveOnExit) saveAgentFile(app.workbench, app.agentFiles);
  if (toolkit::getCheckState(app.id(names::kSaveSettingsOnExitBox))) app.call("saveSettings");
}

void SaveSession(App& app) {
  Workbench& wb = app.workbench;
  wb.logAction("Save Session To File\n");
  std::string chosen = toolkit::chooseSaveFile(mainWindow(app), inProgramFolder(app, kDefaultSessionName),
                                               sessionFilters(), sessionFileName);
  saveSession(chosen, app.session.sessionTranscript.text(), wb.recorder());
}

// The names must match the handler strings in the main window's menu, pop-up and event tables,
// because binding goes by name. Each lambda copies the pointer, so app must outlive the handlers.
void registerAgentMenuHandlers(App& app) {
  App* a = &app;
  app.addHandler("Newagent", [a] { Newagent(*a); });
  app.addHandler("Loadagent", [a] { Loadagent(*a); });
  app.addHandler("Reloadagent", [a] { Reloadagent(*a); });
  app.addHandler("Saveagent", [a] { Saveagent(*a); });
  app.addHandler("Saveagentas", [a] { Saveagentas(*a); });
  app.addHandler("LoadBinaryAgent", [a] { LoadBinaryAgent(*a); });
  app.addHandler("SaveBinaryAgent", [a] { SaveBinaryAgent(*a); });
  app.addHandler("checkToSave", [a] { checkToSave(*a); });
  app.addHandler("SaveSession", [a] { SaveSession(*a); });
}

}  // namespace quenlor::ui
