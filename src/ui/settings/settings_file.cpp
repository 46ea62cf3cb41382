/*
 * Turns a SettingsState into the sections and keys of settings.ini and back, and holds the name
 * tables that this and the Settings window share. writeSettingsKeys only fills the ProfileFile it
 * is given; saveSettings loads that file before the call and saves it afterwards. readSettingsKeys
 * starts from a default SettingsState and takes its values through readText, so checks, numbers
 * and lists are all parsed from text. The window and filter tables are matched by index with the
 * arrays in SettingsState and the window's boxes, so their order must not change alone.
 */
#include "ui/settings/settings_file.hpp"

#include "core/print_notation.hpp"
#include "files/ini_values.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

// The first string of a pair is the key in the file, the second the menu caption by which
// applySettings finds the filter. A caption that matches no menu item makes applySettings pass
// over that box, so a changed menu caption must be changed here too.
const std::array<FilterKey, kSettingsFilterCount>& settingsFilterKeys() {
  static const std::array<FilterKey, kSettingsFilterCount> keys = {{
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
  }};
  return keys;
}

// applySettings picks windows from this table by literal index (3 is Direct Interaction, 7 the
// Scratch Pad), so a row put in the middle would open or close the wrong windows.
const std::array<WindowKey, kSettingsWindowCount>& settingsWindowKeys() {
  static const std::array<WindowKey, kSettingsWindowCount> keys = {{
      {"Automap", names::kAutoMapWindow},
      {"Define Input", names::kDefineInputWindow},
      {"Define Output", names::kDefineOutputWindow},
      {"Direct Interaction", names::kDirectInteractionWindow},
      {"Environment", names::kEnvironmentWindow},
      {"Logic", names::kLogicWindow},
      {"Map", names::kMapViewerWindow},
      {"Scratch Pad", names::kScratchPadWindow},
  }};
  return keys;
}

// paintVSW selects the list item by a name's 1-based position here: "Physical" gives 4, and a name
// not in the table gives 0, no selection.
const std::vector<std::string_view>& envLayerNames() {
  static const std::vector<std::string_view> n = {"<None>", "Signal Files", "Observational", "Physical", "Time"};
  return n;
}

// Names are compared letter for letter and also stored in the file, so even an odd spelling such
// as "Modivations" must stay as it is.
const std::vector<std::string_view>& logicLayerNames() {
  static const std::vector<std::string_view> n = {
      // clang-format off
      "<None>",      "Abstract", "Actions", "Aspectual",          "Associative", "Classifications",
      "Comparative", "Conceptual", "Conversional", "Direct",      "Ethics",      "Fears",
      "Fuzzy",       "Humor",    "Inductive Learning", "Likes", "Modivations", "Omega",
      "Opinions",    "Planning", "Quantum", "Relational",         "Responsive"};
  // clang-format on
  return n;
}

// A row's index is its map focus code: "Semantics" is code 6. The "~" rows keep the codes after
// them in place and must not be removed. "Location List" has to stay last, because applySettings
// recognises it by comparing its position with the table's size.
const std::vector<std::string_view>& mapFocusNames() {
  // clang-format off
  static const std::vector<std::string_view> n = {
      "<None>", "Input Positions", "IQuantities", "OQuantities", "preSyntax", "~", "Semantics", "Sentence Forms",
      "Syntax", "Vocabulary", "IPosResp", "IPosSem", "IQuanIPos", "IOQuan", "IQuanResp", "IQuanSem", "OQuanIPos",
      "OQuanResp", "~", "OQuanSem", "SemResp", "SentFormIPos", "SentFormIQuan", "SentFormOQuan", "SentFormResp",
      "SentFormSem", "SynIPos", "SynIQuan", "SynOQuan", "SynResp", "SynSem", "SynSentForm", "VocIQuan", "VocOQuan",
      "~", "VocResp", "VocSentForm", "VocSyn", "IOVocabulary", "IOSyntax", "IOSentForm", "IOIPos", "IOSem",
      "SameSent", "IOSameSent", "AssociationList", "DirectLogic", "Classifications", "FuzzyLogic", "Actions",
      "ComparativeLogic", "AspectualLogic", "RelationalLogic", "ConversionalLogic", "QuantumLogic",
      "ResponsiveLogic", "Matches", "Statements", "AbstractLogic", "TimedActions", "Environment", "Planning",
      "Likes", "Humor", "Fears", "Modivations", "Ethics", "Opinions", "Conceptual", "SignalFiles",
      "RecursiveWords", "AssociativeLogic", "CActions", "AExt", "CSets", "ESets", "ILExtension", "OmegaLogic",
      "InductiveLearning", "AllSig", "Short-term Memory", "Long-term Memory", "Location List"};
  return n;
  // clang-format on
}

// Code 6 starts as position 7 and loses one for the "~" at index 5, giving 6. Codes past the table
// are not clamped: 100 gives 101 less 3, which is 98, and the caller has to check the range.
int mapFocusPosition(int code) {
  // Row code + 1 of the names, less the "~" rows up to it, which the list leaves out.
  const std::vector<std::string_view>& rows = mapFocusNames();
  int position = code + 1;
  for (int c = 0; c <= code && c < static_cast<int>(rows.size()); ++c)
    if (rows[static_cast<std::size_t>(c)] == "~") --position;
  return position;
}

// The inverse of mapFocusPosition for codes that have a visible row. A position below 1 or beyond
// the last visible name gives an empty view.
std::string_view mapFocusItemAt(int position) {
  int seen = 0;
  for (std::string_view name : mapFocusNames()) {
    if (name == "~") continue;
    if (++seen == position) return name;
  }
  return {};
}

namespace {

// Keys of "Windows", "Focus" and "Filters" are filled to 18 characters.
std::string filled(std::string_view key) {
  std::string k(key);
  // Only shorter keys are filled: "Map" gains 15 blanks, while "Propositional Logics", at 20
  // characters, is kept whole rather than cut by resize.
  if (k.size() < 18) k.resize(18, ' ');
  return k;
}

Value check(bool on) { return Value::text(on ? "1" : "0"); }

// A stored value as text: "tzax:" values come back as values, which are
// printed again so every reader below sees text.
std::string readText(const ProfileFile& f, std::string_view section, std::string_view key) {
  // A key that is not there yields kProfileNoValue, not an empty string, so a caller that cares
  // about the difference must compare with it.
  Value v = readIniValue(f, section, key, kProfileNoValue);
  return v.isByteString() ? toString(v) : valueToText(v);
}

// Any number other than 0 counts as checked, and text that does not become a number counts as
// unchecked.
bool readCheck(const ProfileFile& f, std::string_view section, std::string_view key) {
  Value v = toNumber(Value::text(readText(f, section, key)));
  return v.isNumber() && v.asDouble() != 0;
}

// Only the shape is tested: each entry must itself be a flat list, but its items may be of any
// type. An empty list passes.
bool isTextList(const Value& v) {
  if (!v.isList()) return false;
  for (const Value& e : v) {
    if (!e.isList() || !e.isFlat()) return false;
  }
  return true;
}

// A timer setting: two numbers, both above 0.
bool isTimerSetting(const Value& v) {
  // The size test stands before the indexing, so v[0] and v[1] are reached only in a list of
  // exactly two. A pair such as 0 and 5 is refused.
  return v.isList() && v.size() == 2 && v[0].isNumber() && v[1].isNumber() && v[0].asDouble() > 0 &&
         v[1].asDouble() > 0;
}

}  // namespace

void writeSettingsKeys(ProfileFile& f, const SettingsState& s) {
  auto put = [&f](std::string_view section, std::string key, const Value& v) { writeIniValue(f, section, key, v); };
  for (std::size_t i = 0; i < kSettingsWindowCount; ++i)
    put("Windows", filled(settingsWindowKeys()[i].key), check(s.windows[i]));
  put("Focus", filled("Environment Window"), Value::text(s.environmentLayer));
  put("Focus", filled("Logic Window"), Value::text(s.logicLayer));
  // An empty mapFocusItem means the name is looked up from the code. The view points into s or the
  // static table, and both outlive its use here.
  std::string_view item = s.mapFocusItem.empty() ? mapFocusItemAt(mapFocusPosition(s.mapFocusCode)) : s.mapFocusItem;
  // Code 100 leads to position 98, which has no name, so the entry becomes "100-<None>" and the
  // code itself is still kept.
  if (item.empty()) item = mapFocusItemAt(1);  // nothing selected reads as the first item
  put("Focus", filled("Map Viewer"), Value::text(std::to_string(s.mapFocusCode) + "-" + std::string(item)));
  for (std::size_t i = 0; i < kSettingsFilterCount; ++i)
    put("Filters", filled(settingsFilterKeys()[i].key), check(s.filters[i]));
  put("Autoload", "Agent", Value::text(s.autoload[0]));
  put("Autoload", "Map", Value::text(s.autoload[1]));
  put("Autoload", "Package", Value::text(s.autoload[2]));
  put("Exit Options", "Save on Exit", check(s.saveOnExit));
  put("Exit Options", "Save Settings on Exit", check(s.saveSettingsOnExit));
  // "0" doubles as the mark for a list that is not saved, and the reader tests for exactly that
  // text.
  put("Exit Options", "To Do List", Value::text(s.saveToDoList ? valueToText(s.toDoList) : "0"));
  put("Misc.", "Messages", check(s.messages));
  put("Misc.", "Tooltips", check(s.tooltips));
  put("Misc.", "Emotional Flux", check(s.emotionalFlux));
  put("Misc.", "Real-Time Map Viewer", check(s.realTimeMap));
  put("Misc.", "Large Map Viewer", check(s.largeMap));
  put("Misc.", "Large Scratch Pad", check(s.largeScratchPad));
  put("Misc.", "Output Mode in Environment Window", check(s.outputModeInEnvironment));
  put("System", "Tickrate", Value::text(valueToText(s.tickRate)));
  // Only zero or not zero survives: a value of 5 is read back as 1.
  put("System", "Dianetics", check(s.dianetics != 0));
  put("Mode", "Environment", Value::text(s.normalMode ? "Normal" : "Output"));
}

SettingsState readSettingsKeys(const ProfileFile& f) {
  SettingsState s;
  // Index 0, "Automap", is skipped, so windows[0] keeps its default whatever the file says.
  for (std::size_t i = 1; i < kSettingsWindowCount; ++i)
    s.windows[i] = readCheck(f, "Windows", settingsWindowKeys()[i].key);
  s.environmentLayer = readText(f, "Focus", "Environment Window");
  s.logicLayer = readText(f, "Focus", "Logic Window");
  // The code is not checked against the table here; paintVSW does that before selecting. The name
  // written after the code is not put back into mapFocusItem.
  s.mapFocusCode = static_cast<int>(toNumber(Value::text(readText(f, "Focus", "Map Viewer"))).asInt());
  s.normalMode = readText(f, "Mode", "Environment") == "Normal";
  for (std::size_t i = 0; i < kSettingsFilterCount; ++i)
    s.filters[i] = readCheck(f, "Filters", settingsFilterKeys()[i].key);
  // The order must match autoload[0] to autoload[2] as writeSettingsKeys stores them.
  const char* autoloadKeys[] = {"Agent", "Map", "Package"};
  for (std::size_t i = 0; i < 3; ++i) {
    std::string path = readText(f, "Autoload", autoloadKeys[i]);
    // Without this the no-value marker would be taken for a path.
    s.autoload[i] = path == kProfileNoValue ? std::string() : path;
  }
  s.saveOnExit = readCheck(f, "Exit Options", "Save on Exit");
  s.saveSettingsOnExit = readCheck(f, "Exit Options", "Save Settings on Exit");
  std::string toDo = readText(f, "Exit Options", "To Do List");
  s.saveToDoList = toDo != "0";
  if (s.saveToDoList) {
    Value list = toNumber(Value::text(toDo));
    s.toDoListRead = isTextList(list);
    if (s.toDoListRead) s.toDoList = list;
  }
  s.messages = readCheck(f, "Misc.", "Messages");
  s.tooltips = readCheck(f, "Misc.", "Tooltips");
  s.emotionalFlux = readCheck(f, "Misc.", "Emotional Flux");
  s.realTimeMap = readCheck(f, "Misc.", "Real-Time Map Viewer");
  s.largeMap = readCheck(f, "Misc.", "Large Map Viewer");
  s.largeScratchPad = readCheck(f, "Misc.", "Large Scratch Pad");
  Value tick = toNumber(Value::text(readText(f, "System", "TickRate")));
  // A refused setting leaves the default tickRate in place, and tickRateRead tells the caller
  // which of the two it holds.
  s.tickRateRead = isTimerSetting(tick);
  if (s.tickRateRead) s.tickRate = tick;
  s.dianetics = readCheck(f, "System", "Dianetics") ? 1 : 0;
  return s;
}

}  // namespace quenlor::ui
