/*
 * Edits, tests and stores the user's scripts, and moves them to and from script files. The checked
 * radio gives the kind, the kind picks one of four lists, and load, remove, add and import change
 * that list in place. Load takes a script out of its list and into the fields, and Add appends the
 * fields as a new entry, so an edit is a load followed by an add. Titles are upper-cased before a
 * search and before storing, so the case typed does not matter. A second window chooses what an
 * export writes.
 */
#include "ui/devtools/scripting_engine.hpp"

#include <memory>
#include <string>

#include "core/text_file.hpp"
#include "core/words.hpp"
#include "files/safe_write.hpp"
#include "script/engine/script_engine.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::devtools {

using script::ScriptKind;
using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "ScriptingEngine";

const std::vector<toolkit::FileFilter>& scriptFileFilters() {
  static const std::vector<toolkit::FileFilter> f = {{"*.qns", "*.qns"}};
  return f;
}

// The exported file: ".qns" added unless the name holds it (case counts).
std::string scriptFileNamed(std::string chosen) {
  // The name is searched anywhere, not just at its end: "a" becomes "a.qns", "a.qns.txt" stays,
  // and "a.QNS" becomes "a.QNS.qns".
  if (chosen.find(".qns") == std::string::npos) chosen += ".qns";
  return chosen;
}

std::string upper(const std::string& s) { return toString(toUpperCase(Value::text(s))); }

}  // namespace

const std::vector<ControlRow>& scriptingEngineControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::RichEdit, "", 12, 75, 364, 140}.named(kScriptText),
      {Kind::LText, "Script Title:", 8, 55, 60, 20},
      ControlRow{Kind::EditText, "", 68, 50, 196, 20}.named(kScriptTitle),
      ControlRow{Kind::Radio, "This is an Effect", 20, 8, 104, 20}.named(kEffectRadio).onClick("Radio5_onClick"),
      ControlRow{Kind::Radio, "This is a Condition", 20, 28, 108, 20}.named(kConditionRadio).onClick("Radio6_onClick"),
      ControlRow{Kind::Radio, "This is a Function", 272, 8, 108, 20}.named(kFunctionRadio),
      ControlRow{Kind::Radio, "This is a Procedure", 272, 28, 115, 20}.named(kProcedureRadio),
      ControlRow{Kind::PushButton, "&Load", 96, 240, 60, 24}.onClick("PushButton17_onClick"),
      ControlRow{Kind::PushButton, "&Remove", 156, 240, 60, 24}.onClick("PushButton18_onClick"),
      ControlRow{Kind::PushButton, "&Add", 336, 240, 40, 24}.onClick("PushButton7_onClick"),
      ControlRow{Kind::PushButton, "&Test Script", 12, 240, 68, 24}.onClick("PushButton8_onClick"),
      ControlRow{Kind::PushButton, "&Import", 272, 240, 48, 24}.onClick("PushButton9_onClick"),
      ControlRow{Kind::PushButton, "&Export", 224, 240, 48, 24}.onClick("PushButton10_onClick"),
  };
  return rows;
}

const std::vector<ControlRow>& exportScriptsControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::Radio, "Export Effect Scripts", 20, 8, 148, 20}.named(kExportEffectsRadio),
      ControlRow{Kind::Radio, "Export Condition Scripts", 20, 28, 148, 20}.named(kExportConditionsRadio),
      ControlRow{Kind::Radio, "Export All Scripts", 20, 48, 148, 20}.named(kExportAllRadio),
      ControlRow{Kind::PushButton, "&Export", 104, 76, 64, 20}.onClick("PushButton15_onClick"),
      ControlRow{Kind::PushButton, "&Cancel", 12, 76, 60, 20}.onClick("PushButton16_onClick"),
  };
  return rows;
}

// Procedure is the fallback: its own radio is not read, so it is also the answer when none is
// checked.
ScriptKind ScriptingEngine::chosenKind() const {
  if (toolkit::getCheckState(app_.id(kEffectRadio))) return ScriptKind::Effect;
  if (toolkit::getCheckState(app_.id(kConditionRadio))) return ScriptKind::Condition;
  if (toolkit::getCheckState(app_.id(kFunctionRadio))) return ScriptKind::Function;
  return ScriptKind::Procedure;
}

// Callers take a Value& out of the temporary returned here and push to or erase from it, so
// ScriptLists has to refer to the live tables and not copy them. Effects and conditions belong to
// the agent, functions and procedures to the script engine.
script::ScriptLists ScriptingEngine::lists() {
  Agent& agent = app_.workbench.agent;
  return {agent[TableId::ESets], agent[TableId::CSets], app_.scripts().scriptFunctions,
          app_.scripts().scriptProcedures};
}

void ScriptingEngine::conditionChosen() {
  // The click can arrive while the effect radio is still the checked one; the text is then left
  // alone.
  if (toolkit::getCheckState(app_.id(kEffectRadio))) return;
  const Id box = app_.id(kScriptText);
  const std::string text = toolkit::getText(box);
  const std::string u = upper(text);
  // A condition has to return something. Either word counts in any case and anywhere in the text;
  // if neither is there, a closing retTrue is appended and the user's own text keeps its case.
  if (u.find("RETTRUE") != std::string::npos || u.find("RETFALSE") != std::string::npos) return;
  toolkit::setText(box, text + "\n\n\nretTrue");
}

void ScriptingEngine::testScript() {
  ScriptEngine& engine = app_.scripts();
  // Runs the text in the box as it stands, so a script can be tried before it is added.
  engine.runScriptText(Value::text(toolkit::getText(app_.id(kScriptText))));
  if (chosenKind() != ScriptKind::Condition) return;
  // A result of 0 or below reads as FALSE. Only conditions report one; for the other kinds the
  // test ends without a message.
  const char* result = engine.conditionResult > 0 ? "returned TRUE" : "returned FALSE";
  app_.workbench.logMessageBox(result, result);
}

void ScriptingEngine::load() {
  app_.workbench.logAction("Load Script\n");
  const ScriptKind kind = chosenKind();
  const std::string title = upper(toolkit::getText(app_.id(kScriptTitle)));
  // Effect and condition titles must contain "~~~" to be looked up at all; functions and
  // procedures go straight to the search.
  if ((kind == ScriptKind::Effect || kind == ScriptKind::Condition) &&
      (title.empty() || title.find("~~~") == std::string::npos))
    return;
  Value& list = lists().of(kind);
  // findScript counts from 1 and gives 0 for no match, so a script found at 3 is list[2].
  const std::size_t at = script::findScript(list, Value::text(title));
  if (!at) return;
  const Value entry = list[at - 1];
  toolkit::setText(app_.id(kScriptTitle), toString(entry[0]));
  // An entry may hold a title alone; the text box is then emptied.
  toolkit::setText(app_.id(kScriptText), entry.size() > 1 ? toString(entry[1]) : std::string());
  // The script now exists only in the two fields until Add stores it again, at the end of the
  // list.
  list.erase(at - 1);
}

void ScriptingEngine::remove() {
  app_.workbench.logAction("Remove Script\n");
  const std::string title = upper(toolkit::getText(app_.id(kScriptTitle)));
  if (title.empty()) return;
  Value& list = lists().of(chosenKind());
  const std::size_t at = script::findScript(list, Value::text(title));
  if (at) list.erase(at - 1);
  // The title is cleared whether or not a script was found; the script text is not touched.
  toolkit::setText(app_.id(kScriptTitle), "");
  if (at) {
    app_.workbench.logMessageBox("Script Removal Completed", "Script Removal Complete");
  } else {
    app_.workbench.logMessageBox("Script Not Found", "Script Not Found");
  }
}

void ScriptingEngine::add() {
  const Id titleField = app_.id(kScriptTitle);
  const Id box = app_.id(kScriptText);
  // The whole script is stored in upper case, quoted text included.
  const std::string text = upper(toolkit::getText(box));
  const std::string title = toolkit::getText(titleField);
  // Without a title nothing is stored and both fields keep what was typed. With a title but no
  // text nothing is stored either, but the fields are cleared.
  if (title.empty()) return;
  if (!text.empty()) {
    const ScriptKind kind = chosenKind();
    Value stored = script::storedScriptTitle(kind, Value::text(upper(title)));
    // The entry is a pair, title then text, which is the order load reads. No search is made for
    // the same title, so adding it twice gives two entries.
    lists().of(kind).push(Value::list({stored, Value::text(text)}));
  }
  toolkit::setText(box, "");
  toolkit::setText(titleField, "");
}

void ScriptingEngine::importFile() {
  app_.workbench.logAction("Import Script File\n");
  const std::string path = toolkit::chooseOpenFile(app_.id(names::kScriptingEngineWindow), "", scriptFileFilters());
  if (path.empty()) return;
  script::ScriptLists l = lists();
  for (const script::ImportedScript& s : script::readScriptFile(readLines(Value::text(path)))) {
    // Each script goes to the list of the kind read from the file, whatever radio is checked. It
    // is appended with the title and text as read, and existing scripts stay.
    l.of(s.kind).push(Value::list({s.title, s.text}));
  }
}

void ScriptingEngine::openExport() {
  app_.workbench.logAction("Open Scripting Engine\n");
  toolkit::openWindow(app_.id(kExportScriptsWindow));
}

void ScriptingEngine::exportFile() {
  app_.workbench.logAction("Export Script\n");
  const Id window = app_.id(kExportScriptsWindow);
  std::string path = toolkit::chooseSaveFile(window, "", scriptFileFilters(), scriptFileNamed);
  if (!path.empty()) {
    // Applied again in case the dialog returned a name without the ending; a name that already
    // holds ".qns" comes back unchanged.
    path = scriptFileNamed(path);
    const script::ScriptExport choice =
        toolkit::getCheckState(app_.id(kExportEffectsRadio))      ? script::ScriptExport::Effects
        : toolkit::getCheckState(app_.id(kExportConditionsRadio)) ? script::ScriptExport::Conditions
                                                                  : script::ScriptExport::All;
    script::ScriptLists l = lists();
    const std::string text = script::writeScriptFile(l.effects, l.conditions, l.functions, l.procedures, choice);
    std::string error;
    // When the choice yields no text, no file is written and no message appears. The window closes
    // in any case, also after a cancelled choice or a failed write.
    if (!text.empty() && !writeFileSafely(path, text, &error)) {
      app_.workbench.logMessageBox("The script file could not be written to\n" + path + "\n" + error, "Export Failed");
    }
  }
  toolkit::requestClose(window);
}

void ScriptingEngine::cancelExport() {
  app_.workbench.logAction("Close Script Engine\n");
  toolkit::requestClose(app_.id(kExportScriptsWindow));
}

ScriptingEngine& buildScriptingEngine(App& app) {
  auto gadget = std::make_shared<ScriptingEngine>(app);
  ScriptingEngine* g = gadget.get();
  Id window = app.create(names::kScriptingEngineWindow, Kind::Window, "Scripting Engine", 0, toolkit::kDefaultPosition,
                         toolkit::kDefaultPosition, 397, 300);
  g->scriptIds = createControls(app, window, scriptingEngineControls(), g->bindings);
  Id exportWindow = app.create(kExportScriptsWindow, Kind::Window, "Export Scripts", 0, toolkit::kDefaultPosition,
                               toolkit::kDefaultPosition, 189, 132);
  g->exportIds = createControls(app, exportWindow, exportScriptsControls(), g->bindings);
  // These defaults matter because of the fallbacks: with no radio checked, chosenKind would answer
  // Procedure and exportFile would write all scripts.
  toolkit::setCheckState(app.id(kEffectRadio), true);
  toolkit::setCheckState(app.id(kExportEffectsRadio), true);
  toolkit::setIcon(window, app.iconPath);
  toolkit::setIcon(exportWindow, app.iconPath);

  // The names tie the buttons of both windows to methods of the one object, and must match the
  // onClick names in the two control tables.
  const std::pair<std::string_view, void (ScriptingEngine::*)()> handlers[] = {
      // clang-format off
      {"Radio6_onClick", &ScriptingEngine::conditionChosen},  {"PushButton8_onClick", &ScriptingEngine::testScript},
      {"PushButton17_onClick", &ScriptingEngine::load},       {"PushButton18_onClick", &ScriptingEngine::remove},
      {"PushButton7_onClick", &ScriptingEngine::add},         {"PushButton9_onClick", &ScriptingEngine::importFile},
      {"PushButton10_onClick", &ScriptingEngine::openExport}, {"PushButton15_onClick", &ScriptingEngine::exportFile},
      {"PushButton16_onClick", &ScriptingEngine::cancelExport},
      // clang-format on
  };
  for (const auto& [name, member] : handlers) {
    gadgets::addGadgetHandler(app, kHolder, name, [g, member] { (g->*member)(); });
  }
  // "This is an Effect" is checked whenever its own click arrives.
  gadgets::addGadgetHandler(app, kHolder, "Radio5_onClick", [] {});
  // The handlers keep the plain pointer g, so the object has to stay held while they can still be
  // called.
  return gadgets::holdGadget(app, kHolder, std::move(gadget));
}

void bindScriptingEngine(App& app) { gadgets::bindGadget(app, kHolder); }

ScriptingEngine* findScriptingEngine(App& app) { return gadgets::findGadget<ScriptingEngine>(app, kHolder); }

}  // namespace quenlor::ui::devtools
