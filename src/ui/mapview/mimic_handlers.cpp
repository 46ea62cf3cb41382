// "Loa&d Mimic Input" and "&Save Mimic Input" of the Map Viewer's "&File"
// menu: replaying a mimic file into the language maps, and recording every
// new mapping record into one.

#include "ui/mapview/mimic_handlers.hpp"

#include "core/print_notation.hpp"
#include "dialogue/mapping.hpp"
#include "files/mimic_file.hpp"
#include "files/safe_write.hpp"
#include "ui/main/agent_menu.hpp"
#include "ui/mapview/map_viewer.hpp"

namespace quenlor::ui::mapview {

namespace {

const std::vector<toolkit::FileFilter>& mimicFileFilters() {
  static const std::vector<toolkit::FileFilter> filters = {{"Automap Files [*.qnm]", "*.qnm"}, {"All Files", "*.*"}};
  return filters;
}

}  // namespace

void saveMimicInputToggle(App& app) {
  Workbench& wb = app.workbench;
  MimicInput& mimic = app.session.mimic;
  if (mimic.recording) {
    stopMimicRecording(mimic);
  } else {
    std::string chosen =
        toolkit::chooseSaveFile(app.id(names::kMapViewerWindow), mimic.path, mimicFileFilters(),
                                [](const std::string& name) { return appendMissingExtension(name, kMimicExtension); });
    if (!chosen.empty()) startMimicRecording(mimic, chosen, wb.recorder());
  }
  toolkit::setCheckState(app.id(kSaveMimicInputItem), mimic.recording);
}

void loadMimicInput(App& app) {
  Workbench& wb = app.workbench;
  std::string chosen =
      toolkit::chooseOpenFile(app.id(names::kMapViewerWindow), app.session.mimic.path, mimicFileFilters());
  if (!chosen.empty()) {
    replayMimicFile(chosen, [&wb](const Value& record) { mapWeightedInput(wb.agent, record); });
  }
  // The timer controls and lists, whether or not a file was chosen.
  toolkit::setText(app.id(names::kTimerTicksField), valueToText(wb.agent[TableId::TickRate][0]));
  app.refreshAll();
  app.runRenderer("refreshTimedActionsList");
  showTimerUnit(app);
}

void registerMimicHandlers(App& app) {
  App* a = &app;
  app.addHandler("sqnm", [a] {
    a->workbench.logAction("Save .Qnm File\n");
    saveMimicInputToggle(*a);
  });
  app.addHandler("lqnm", [a] {
    a->workbench.logAction("Load .Qnm File\n");
    loadMimicInput(*a);
  });
}

}  // namespace quenlor::ui::mapview
