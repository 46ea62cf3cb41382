/*
 * Builds the windows in which the user describes an input and an output sentence, and turns their
 * fields into one mapping record. Each side has a sentence window and a semantics window; a Side
 * lists the field names of both, so that reading, clearing and echoing are written once for input
 * and output. beginMapping reads both sides, passes the record on and then has the map window
 * composed. buildDefineWindows must run before bindDefineWindows, since it collects the click
 * bindings and registers the routine that applies them.
 */
#include "ui/mapping/define_windows.hpp"

#include <memory>

#include "dialogue/mapping.hpp"
#include "dialogue/session.hpp"

namespace quenlor::ui::mapping {

using toolkit::Kind;

namespace {

// The binding routine is private to this module, so registering it and looking it up must both use
// this pair of names.
constexpr std::string_view kModule = "mapping";
constexpr std::string_view kBindRoutine = "DefineWindows";

// Both tables are static, so the addresses that defineWindows keeps stay valid. A control that is
// read or written later needs a name; a button needs only its handler.
const std::vector<ControlRow>& sentenceControls(bool input) {
  static const std::vector<ControlRow> in = {
      {Kind::BandStrip, "", 0, 0, 250, 20},
      {Kind::LText, "Input:", 0, 0, 50, 20},
      ControlRow{Kind::EditText, "", 70, 0, 180, 20}.named(kInputSentence),
      {Kind::LText, "Input Syntax Expected:", 0, 20, 70, 30},
      ControlRow{Kind::EditText, "", 70, 20, 180, 20}.named(kInputSyntax),
      ControlRow{Kind::CheckBox, "&Response Expected", 0, 60, 150, 20}.named(kInputResponse),
      ControlRow{Kind::PushButton, "Define &Semantics", 25, 100, 125, 30}.onClick("open_DinSem"),
      ControlRow{Kind::PushButton, "&Done", 150, 100, 125, 30}.onClick("close_Din"),
  };
  static const std::vector<ControlRow> out = {
      {Kind::BandStrip, "", 0, 0, 250, 20},
      {Kind::LText, "Output:", 0, 0, 50, 20},
      ControlRow{Kind::EditText, "", 70, 0, 180, 20}.named(kOutputSentence),
      {Kind::LText, "Output Syntax Expected:", 0, 20, 70, 30},
      ControlRow{Kind::EditText, "", 70, 20, 180, 20}.named(kOutputSyntax),
      ControlRow{Kind::CheckBox, "&Response Expected", 0, 60, 150, 20}.named(kOutputResponse),
      ControlRow{Kind::PushButton, "Define &Semantics", 25, 100, 125, 30}.onClick("open_DoutSem"),
      ControlRow{Kind::PushButton, "&Done", 150, 100, 125, 30}.onClick("close_Dout"),
  };
  return input ? in : out;
}

// The input table alone has the "Dianetic Re&versal" box. No Side names that box, so clearSide and
// clearSemantics leave it as it is.
const std::vector<ControlRow>& semanticsControls(bool input) {
  static const std::vector<ControlRow> in = {
      {Kind::BandStrip, "", 0, 0, 250, 20},
      ControlRow{Kind::LText, "Sentence:", 0, 0, 600, 20}.named(kInputSentenceEcho),
      ControlRow{Kind::LText, "  Syntax:", 0, 20, 600, 20}.named(kInputSyntaxEcho),
      {Kind::LText, "Input Subject:", 0, 40, 75, 20},
      ControlRow{Kind::EditText, "", 85, 40, 70, 20}.named(kInputSubject),
      {Kind::LText, "Input Object:", 0, 60, 70, 20},
      ControlRow{Kind::EditText, "", 85, 60, 70, 20}.named(kInputObject),
      {Kind::LText, "Input Verb:", 0, 80, 70, 20},
      ControlRow{Kind::EditText, "", 85, 80, 70, 20}.named(kInputVerb),
      {Kind::LText, "Sentence Form Order:", 0, 100, 85, 25},
      ControlRow{Kind::EditText, "", 85, 100, 70, 20}.named(kInputFormOrder),
      ControlRow{Kind::CheckBox, "Dianetic Re&versal", 0, 130, 200, 20}
          .named(names::kDianeticReversalBox)
          .onClick("togDianetics"),
      ControlRow{Kind::PushButton, "Cle&ar", 160, 50, 75, 30}.onClick("clearMleDinSem"),
      ControlRow{Kind::PushButton, "&Done", 160, 80, 75, 30}.onClick("close_DinSem"),
  };
  static const std::vector<ControlRow> out = {
      {Kind::BandStrip, "", 0, 0, 250, 20},
      ControlRow{Kind::LText, "Sentence:", 0, 0, 600, 20}.named(kOutputSentenceEcho),
      ControlRow{Kind::LText, "  Syntax:", 0, 20, 600, 20}.named(kOutputSyntaxEcho),
      {Kind::LText, "Output Subject:", 0, 40, 75, 20},
      ControlRow{Kind::EditText, "", 85, 40, 70, 20}.named(kOutputSubject),
      {Kind::LText, "Output Object:", 0, 60, 70, 20},
      ControlRow{Kind::EditText, "", 85, 60, 70, 20}.named(kOutputObject),
      {Kind::LText, "Output Verb:", 0, 80, 70, 20},
      ControlRow{Kind::EditText, "", 85, 80, 70, 20}.named(kOutputVerb),
      {Kind::LText, "Sentence Form Order:", 0, 100, 85, 25},
      ControlRow{Kind::EditText, "", 85, 100, 70, 20}.named(kOutputFormOrder),
      ControlRow{Kind::PushButton, "Cle&ar", 160, 50, 75, 30}.onClick("clearMleDoutSem"),
      ControlRow{Kind::PushButton, "&Done", 160, 80, 75, 30}.onClick("close_DoutSem"),
  };
  return input ? in : out;
}

// All members have the same type and are filled by position, so two names in the wrong order would
// still compile and would mix up the fields without a word.
struct Side {
  std::string_view sentence, syntax, response, subject, object, verb, formOrder;
};
constexpr Side kInput{kInputSentence, kInputSyntax, kInputResponse, kInputSubject,
                      kInputObject,   kInputVerb,   kInputFormOrder};
constexpr Side kOutput{kOutputSentence, kOutputSyntax, kOutputResponse, kOutputSubject,
                       kOutputObject,   kOutputVerb,   kOutputFormOrder};

// makeMappingPart takes the form order third, before the subject, while Side has it last; keep the
// two orders apart when adding a field.
Value partFrom(App& app, const Side& s) {
  auto text = [&app](std::string_view name) { return toolkit::getText(app.id(name)); };
  return makeMappingPart(text(s.sentence), text(s.syntax), text(s.formOrder), text(s.subject), text(s.object),
                         text(s.verb), toolkit::getCheckState(app.id(s.response)));
}

// Empties the fields that partFrom reads, those of the semantics window included, and takes the
// check off the response box.
void clearSide(App& app, const Side& s) {
  for (std::string_view field : {s.sentence, s.syntax, s.formOrder, s.subject, s.object, s.verb}) {
    toolkit::setText(app.id(field), "");
  }
  toolkit::setCheckState(app.id(s.response), false);
}

// Only the fields of the semantics window: the sentence, its syntax and the response box stay.
void clearSemantics(App& app, const Side& s) {
  for (std::string_view field : {s.subject, s.object, s.verb, s.formOrder}) toolkit::setText(app.id(field), "");
}

// open_DinSem and open_DoutSem: open modal, then echo the sentence and the
// expected syntax of the sentence window.
void openSemantics(App& app, std::string_view logText, std::string_view window, const Side& s,
                   std::string_view sentenceEcho, std::string_view syntaxEcho) {
  app.workbench.logAction(logText);
  toolkit::openWindow(app.id(window), toolkit::Modal);
  toolkit::setText(app.id(sentenceEcho), "Sentence:  " + toolkit::getText(app.id(s.sentence)));
  toolkit::setText(app.id(syntaxEcho), "    Syntax: " + toolkit::getText(app.id(s.syntax)));
}

// Collects the bindings of all the define windows. It is shared because they are needed after
// buildDefineWindows has returned.
struct Held {
  std::vector<Binding> bindings;
};

}  // namespace

// The close handler goes to the window's menu, and its name is the one on the "&Done" button in
// the same window's controls, so both ways of closing run the same code.
const std::vector<DefineWindow>& defineWindows() {
  static const std::vector<DefineWindow> windows = {
      {names::kDefineInputWindow, "Define Input", 100, 200, 300, 200, "close_Din", &sentenceControls(true)},
      {names::kDefineOutputWindow, "Define Output", 400, 200, 300, 200, "close_Dout", &sentenceControls(false)},
      {names::kDefineInputSemanticsWindow, "Define Input Semantics", 250, 150, 300, 200, "close_DinSem",
       &semanticsControls(true)},
      {names::kDefineOutputSemanticsWindow, "Define Output Semantics", 250, 150, 300, 200, "close_DoutSem",
       &semanticsControls(false)},
  };
  return windows;
}

void beginMapping(App& app) {
  Workbench& wb = app.workbench;
  // The input part comes first and the output part second.
  Value record = Value::list({partFrom(app, kInput), partFrom(app, kOutput)});
  // The fields are read whole first; they are emptied only after the log
  // line and the warning about blank fields, which shows over them.
  takeMappingRecord(wb.agent, app.session.lastMappingRecord, app.session.mimic, wb.recorder(), record, [&app] {
    clearSide(app, kInput);
    clearSide(app, kOutput);
  });
  app.call("composeMapWindow");
}

void buildDefineWindows(App& app) {
  auto held = std::make_shared<Held>();
  for (const DefineWindow& w : defineWindows()) {
    // The main window is looked up as the parent, so it must have been created before.
    Id window = app.create(w.name, Kind::Window, w.caption, app.id(names::kAutoMapWindow), w.x, w.y, w.width, w.height,
                           toolkit::style::kFrameDialog);
    createControls(app, window, *w.controls, held->bindings);
    // The first row is the menu itself and the second the item in it, which carries the close
    // handler.
    const std::vector<MenuRow> menu = {{0, "&Close Window", "", true}, {1, "&Close Window", w.closeHandler}};
    createMenus(app, window, menu, held->bindings);
  }
  App* a = &app;
  app.addHandler("beginMapping", [a] { beginMapping(*a); });
  app.addHandler("open_DinSem", [a] {
    openSemantics(*a, "Open Define Input Semantics Window\n", names::kDefineInputSemanticsWindow, kInput,
                  kInputSentenceEcho, kInputSyntaxEcho);
  });
  app.addHandler("open_DoutSem", [a] {
    openSemantics(*a, "Open Define Output Semantics Window\n", names::kDefineOutputSemanticsWindow, kOutput,
                  kOutputSentenceEcho, kOutputSyntaxEcho);
  });
  app.addHandler("clearMleDinSem", [a] { clearSemantics(*a, kInput); });
  app.addHandler("clearMleDoutSem", [a] { clearSemantics(*a, kOutput); });
  // The routine holds its own share of the bindings and keeps them alive as long as it is
  // registered. Nothing is bound here; that waits for bindDefineWindows, so the handlers named in
  // the tables may be registered in any order before it.
  app.routines.add(
      kBindRoutine, kModule, toolkit::Visibility::Private,
      [held, a](const toolkit::EventInfo&) { bindAll(*a, held->bindings); }, 0);
}

// Reaches the private routine by its id, looked up with the module name.
void bindDefineWindows(App& app) { app.routines.call(app.routines.routineId(kBindRoutine, kModule)); }

}  // namespace quenlor::ui::mapping
