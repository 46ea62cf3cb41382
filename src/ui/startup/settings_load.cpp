#include "ui/startup/settings_load.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "core/print_notation.hpp"
#include "dialogue/filter_switches.hpp"
#include "dialogue/mapping.hpp"
#include "files/agent_commands.hpp"
#include "files/mimic_file.hpp"
#include "files/safe_write.hpp"
#include "ui/dialogue/direct_interaction.hpp"

namespace quenlor::ui {

namespace {

// The "Filters" keys and the captions of their menu items.
struct FilterKey {
  std::string_view key;
  std::string_view caption;
};
constexpr FilterKey kFilterKeys[] = {
    {"Mimic", "&Mimic"},
    {"Conditions", "&Conditions"},
    {"All Logics", "&All Logics"},
    {"All Environments", "&All Environments"},
    {"Emotions", "&Emotions"},
    {"Advanced Logics", "A&dvanced Logics"},
    {"First Order Logics", "&First Order"},
    {"Propositional Logics", "&Propo&sitional Logics"},
    {"Pure Logics", "P&ure Logics"},
    {"Environment", "Environmen&t"},
    {"Signal Files", "&Signal Files"},
    {"Timed Actions", "&Timed Actions"},
    {"Memory", "&Memory"},
    {"Abstract Logic", "A&bstract Logic"},
    {"Associative Logic", "Associative Lo&gic"},
    {"Comparative Logic", "Com&parative Logic"},
    {"Conceptual Logic", "Co&nceptual Logic"},
    {"Fuzzy Logic", "&Fuzzy Logic"},
    {"Planning (Logic)", "Pla&nning"},
    {"Quantum Logic", "&Quantum Logic"},
    {"Relational Logic", "&Relational Logic"},
    {"Responsive Logic", "R&esponsive Logic"},
    {"Inductive Learning", "&Inductive Learning"},
    {"Personality", "Pe&rsonality"},
    {"Omega Logic", "&Omega Logic"},
    {"Actions", "&Actions"},
    {"Aspectual Logic", "Aspect&ual Logic"},
    {"Classifications", "&Classifications"},
    {"Conversional Logic", "Con&versional Logic"},
    {"Direct Logic", "&Direct Logic"},
};

struct WindowKey {
  std::string_view key;
  std::string_view window;
};
constexpr WindowKey kWindowKeys[] = {
    {"Define Input", names::kDefineInputWindow},
    {"Define Output", names::kDefineOutputWindow},
    {"Direct Interaction", names::kDirectInteractionWindow},
    {"Environment", names::kEnvironmentWindow},
    {"Logic", names::kLogicWindow},
    {"Map", names::kMapViewerWindow},
    {"Scratch Pad", names::kScratchPadWindow},
};

bool checkValue(const std::string& text) {
  Value v = toNumber(Value::text(text));
  return v.isNumber() && v.asDouble() != 0;
}

// A timer setting read back from its printed form: two numbers, the ticks
// above 0. Anything else keeps the setting as it is.
bool isTimerSetting(const Value& v) {
  return v.isList() && v.size() == 2 && v[0].isNumber() && v[1].isNumber() && v[0].asDouble() > 0 &&
         v[1].asDouble() > 0;
}

}  // namespace

std::string programFolderOf(std::string_view programPath) {
  std::size_t slash = programPath.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(programPath.substr(0, slash + 1));
}

void loadSettings(App& app) {
  // Relative names used later ("Agent.qnx") resolve against the program folder.
  if (!app.programFolder.empty()) (void)::chdir(app.programFolder.c_str());
  ProfileFile file;
  if (!file.load(app.programFolder + std::string(kSettingsFileName))) {
    MessageBoxRequest box;
    box.message = "Error Loading Settings.ini";
    box.title = "Can't Load Settings";
    app.workbench.messages.lastAnswer = app.workbench.messageSink().showMessageBox(box);
    return;
  }
  Workbench& wb = app.workbench;

  for (const WindowKey& w : kWindowKeys) {
    if (checkValue(file.read("Windows", w.key))) toolkit::openWindow(app.id(w.window), toolkit::Normal);
  }
  for (const FilterKey& f : kFilterKeys) {
    if (auto item = filterItemByCaption(f.caption)) {
      app.session.filters.setChecked(*item, checkValue(file.read("Filters", f.key)));
    }
  }
  showFilterChecks(app);

  auto autoload = [&](std::string_view key) {
    std::string path = file.read("Autoload", key);
    return path == kNoValue ? std::string() : path;
  };
  std::string agentPath = autoload("Agent");
  if (!agentPath.empty() && fileOpensForReading(agentPath)) {
    app.agentFiles.currentAgentPath = agentPath;
    if (reloadAgentFile(wb, app.agentFiles)) agentReplaced(app);
  }
  std::string mapPath = autoload("Map");
  if (!mapPath.empty() && fileOpensForReading(mapPath)) {
    replayMimicFile(mapPath, [&wb](const Value& record) { mapWeightedInput(wb.agent, record); });
  }

  app.saveSettingsOnExit = checkValue(file.read("Exit Options", "Save Settings on Exit"));
  toolkit::setCheckState(app.id(names::kSaveSettingsOnExitBox), app.saveSettingsOnExit);

  Value tickRate = toNumber(Value::text(file.read("System", "TickRate")));
  if (isTimerSetting(tickRate)) wb.agent[TableId::TickRate] = tickRate;
  app.session.dianeticReversal = checkValue(file.read("System", "Dianetics")) ? 1 : 0;
}

}  // namespace quenlor::ui
