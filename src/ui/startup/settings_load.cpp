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

std::string trimmed(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

bool sameName(std::string_view a, std::string_view b) {
  std::string x = trimmed(a);
  std::string y = trimmed(b);
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
           return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
         });
}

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

bool ProfileFile::load(const std::string& path) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) return false;
  loadText(bytes);
  return true;
}

void ProfileFile::loadText(std::string_view text) {
  entries_.clear();
  std::string section;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line = trimmed(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      section = trimmed(std::string_view(line).substr(1, close == std::string::npos ? std::string::npos : close - 1));
      continue;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string value = trimmed(std::string_view(line).substr(eq + 1));
    if (value.size() > 1022) value.resize(1022);
    entries_.push_back(Entry{section, trimmed(std::string_view(line).substr(0, eq)), value});
  }
}

std::string ProfileFile::read(std::string_view section, std::string_view key) const {
  for (const Entry& e : entries_) {
    if (sameName(e.section, section) && sameName(e.key, key)) return e.value;
  }
  return std::string(kNoValue);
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
