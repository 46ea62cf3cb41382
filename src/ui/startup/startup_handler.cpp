/*
 * Brings the main window into its first state and registers the handlers and renderers that keep
 * it current. startup works in a fixed order: menu states and arrow pictures, two groups of lists
 * around the timer reset, settings, the last lists, rendering, then the agent files from the
 * command line and a second refresh. It relies on arrowPath, commandLine and startFolder having
 * been set earlier.
 */
#include "ui/startup/startup_handler.hpp"

#include "core/print_notation.hpp"
#include "files/agent_commands.hpp"
#include "resources/pictures.hpp"
#include "ui/main/system_timer.hpp"
#include "ui/startup/pictures_on_screen.hpp"
#include "ui/startup/settings_load.hpp"

namespace quenlor::ui {

void fillFixedLists(App& app, const std::vector<FixedListRow>& rows) {
  for (const FixedListRow& row : rows) {
    for (const ListTarget& target : row.targets) {
      Id list = app.id(target.name);
      if (!list) continue;
      // Items are added without clearing the list, so running the same rows twice would add them
      // twice.
      for (const std::string& item : row.items) toolkit::addListItem(list, item);
    }
    if (!row.selectIn.empty()) toolkit::setIndex(app.id(row.selectIn), row.selectIndex);
    for (const auto& [field, text] : row.fields) toolkit::setText(app.id(field), text);
  }
}

std::vector<std::string> commandLineAgentFiles(const App& app) {
  std::vector<std::string> files;
  // The first two elements are the program's own path, not arguments.
  for (std::size_t i = 2; i < app.commandLine.size(); ++i) {
    const std::string& word = app.commandLine[i];
    if (word.find(".qnx") == std::string::npos) continue;
    // Loading the settings moves the current folder to the program's; a name
    // the user typed means the folder they started in.
    if (!word.empty() && word.front() != '/' && !app.startFolder.empty()) {
      // startFolder already ends with '/': with "/work/" the word "a.qnx" becomes "/work/a.qnx".
      files.push_back(app.startFolder + word);
    } else {
      files.push_back(word);
    }
  }
  return files;
}

void startup(App& app) {
  Workbench& wb = app.workbench;
  wb.logAction("Start Engine\n");

  toolkit::setCheckState(app.id(names::kScratchPadNormalItem), true);
  toolkit::setCheckState(app.id(names::kScratchPadLargeItem), false);
  toolkit::enableControl(app.id(names::kReloadAgentItem), false);

  // arrowPath is empty when there is no temporary folder; the write then fails and the buttons get
  // no picture.
  if (writeFileBytes(app.arrowPath, resources::arrowPicture())) {
    for (std::string_view button : arrowButtons()) {
      Id id = app.id(button);
      if (id) toolkit::setBitmap(id, app.arrowPath);
    }
  }

  fillFixedLists(app, firstFixedLists());
  resetTimer(app);
  fillFixedLists(app, nextFixedLists());

  app.call("activateTooltips");
  loadSettings(app);

  fillFixedLists(app, lastFixedLists());
  // Read only after loadSettings, which may have stored another tick rate.
  toolkit::setText(app.id(names::kTimerTicksField), valueToText(wb.agent[TableId::TickRate][0]));

  app.refreshAll();
  app.runRenderer("refreshTimedActionsList");
  app.runRenderer("paint_Personality");
  app.refreshTailFrom("tooltipsCheck");

  // The current agent path stays what start-up or the settings chose.
  bool replaced = false;
  // The call stands left of ||, so each file is read even after an earlier one succeeded, and one
  // success is enough to keep replaced true.
  for (const std::string& file : commandLineAgentFiles(app)) replaced = readAgentFileWithMessages(wb, file) || replaced;
  if (replaced) agentReplaced(app);

  app.refreshAll();
}

void registerStartupHandlers(App& app) {
  // The handlers outlive this call and hold only the pointer, so app must stay at its address as
  // long as they can run.
  App* a = &app;
  app.addHandler("startup", [a] { startup(*a); });
  app.addHandler("refresh_All", [a] { a->refreshAll(); });
  app.setRenderer("tooltipsCheck", [a] { toolkit::setCheckState(a->id(names::kTooltipsOnBox), a->tooltipsOn); });
  app.setRenderer("timerTicksField", [a] {
    toolkit::setText(a->id(names::kTimerTicksField), valueToText(a->workbench.agent[TableId::TickRate][0]));
  });
  app.setRenderer("realTimeCheck",
                  [a] { toolkit::setCheckState(a->id(names::kMapViewerRealTimeItem), a->realTimeMapView); });
}

}  // namespace quenlor::ui
