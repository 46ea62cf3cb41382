/*
 * Builds the window that lists one logic kind's entries and connects its buttons, openers and
 * redraws to the model. An opener stores the kind in the Logic Window and opens this window; the
 * Open event then runs refresh, which reads the kind back through state() and fills the labels and
 * the list. The remove button passes the selected position to removeSelectedLogic, closes the
 * window and has the other views redrawn. The window's state is built once per app and found again
 * through the held state.
 */
#include "ui/logic/remove_logic_window.hpp"
#include "ui/held_state.hpp"

#include <memory>

#include "core/workbench.hpp"
#include "reports/logic_sentences.hpp"

namespace quenlor::ui::logic {

using toolkit::Event;
using toolkit::Kind;

namespace {

constexpr std::string_view kModule = "removeLogic";
constexpr std::string_view kStateRoutine = "RemoveLogicWindow";

std::vector<std::string> texts(const std::vector<Value>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const Value& line : lines) out.push_back(toString(line));
  return out;
}

}  // namespace

const std::vector<ControlRow>& removeLogicRows() {
  // The rows stand in the order of removelogic::Key, since control() uses a key as an index into
  // the ids made from them; a new row needs its key at the same place. The captions of the first,
  // second and fourth rows are replaced on each refresh.
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::LText, "Logic Sequence:", 20, 5, 200, 20},
      ControlRow{Kind::LText, "Fields: ", 20, 25, 200, 20},
      ControlRow{Kind::List, "", 20, 50, 710, 263}.named("removeLogicWindow.fields"),
      ControlRow{Kind::PushButton, "Loa&d", 275, 320, 100, 45}.onClick("LoadRemoveLogic"),
      ControlRow{Kind::PushButton, "&Cancel", 375, 320, 100, 45}.onClick("close_LrWin"),
  };
  return rows;
}

const std::vector<RemoveLogicOpener>& removeLogicOpeners() {
  static const std::vector<RemoveLogicOpener> rows = {
      {"RemoveDirectLog", "Open Remove Window - Direct Logic\n", "Direct"},
      // The program's own spelling.
      {"RemoveOmega", "Open Remove Winodw - Omega Logic\n", "Omega Logic"},
      {"RemoveCompLog", "Open Remove Window - Comparative Logic\n", "Comparative"},
      {"RemoveConv", "Open Remove Window - Conversional Logic\n", "Conversional"},
      {"RemoveQuantum", "Open Remove Window - Quantum Logic\n", "Quantum"},
      {"RemoveResponsive", "Open Remove Window - Responsive Logic\n", "Responsive"},
  };
  return rows;
}

// Put together afresh on each call, so a kind set by any panel's opener is seen at once. Without a
// Logic Window the kind stays empty, which gives an empty list and "Fields: 0".
RemoveLogicState RemoveLogicWindow::state() const {
  RemoveLogicState s;
  if (const LogicWindow* logic = findLogicWindow(app)) {
    s.kind = logic->removeLogicKind;
    s.loadMode = logic->removeLogicLoadMode ? 1 : 0;
  }
  s.assocForStatement = assocForStatement;
  return s;
}

void RemoveLogicWindow::fillList() {
  Id list = control(removelogic::Entries);
  // Old lines must go first, or the position of a line would no longer be the position of its
  // entry.
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, texts(describeLogicEntries(app.workbench.agent, state().kind, describers)));
}

void RemoveLogicWindow::refresh() {
  // The load mode is kept, but no opener leaves it set: the window always
  // reads as the remover.
  toolkit::setText(window, "Remove Logic");
  toolkit::setText(control(removelogic::Remove), "&Remove");
  const std::string kindName = state().kind;
  const RemoveLogicKind* kind = findRemoveLogicKind(kindName);
  toolkit::setText(control(removelogic::SequenceLabel), kind ? std::string(kind->sequenceLabel) : "Logic Sequence:");
  toolkit::setText(control(removelogic::FieldsLabel), removeLogicFieldsLabel(app.workbench.agent, kindName));
  fillList();
}

void RemoveLogicWindow::removeSelected() {
  Workbench& wb = app.workbench;
  int selection = toolkit::getIndex(control(removelogic::Entries));
  // The list index is used directly as the table position, with 0 for no selection; the model
  // checks it against the table's present size.
  switch (removeSelectedLogic(wb.agent, state(), selection, app.temporaryFunctions)) {
    case RemoveLogicOutcome::NoSelection:
      wb.logMessageBox("You must select a Logic to Remove.", "No Logic Selected");
      break;
    case RemoveLogicOutcome::StatementAdded: app.call("openTempFunctions"); break;
    case RemoveLogicOutcome::Removed:
    case RemoveLogicOutcome::Nothing: break;
  }
  // Each outcome comes through here, so the window closes and the other lists are redrawn even
  // when the table is unchanged.
  app.call("close_LrWin");
  app.runRenderer("refreshActionList");
  app.runRenderer("refreshClassList");
  app.runRenderer("refreshFuzzyFieldList");
  app.runRenderer("refreshCUnits");
  wb.routines.callByName("composeMapWindow");
  app.runRenderer("refreshFuzzyUnits");
  app.runRenderer("refreshOmegaSetLists");
}

void RemoveLogicWindow::open(const RemoveLogicOpener& opener) {
  app.workbench.logAction(opener.logText);
  if (LogicWindow* logic = findLogicWindow(app)) {
    // The kind has to be stored before openWindow, because the refresh run by the Open event reads
    // it from the Logic Window.
    logic->removeLogicKind = std::string(opener.kind);
    logic->removeLogicLoadMode = false;
  }
  toolkit::openWindow(window, toolkit::Modal);
}

RemoveLogicWindow& buildRemoveLogicWindow(App& app) {
  // A second call returns the window already built, so its controls and handlers are not made
  // twice.
  if (RemoveLogicWindow* built = findRemoveLogicWindow(app)) return *built;
  auto w = std::make_shared<RemoveLogicWindow>(app);
  w->window = app.create(names::kRemoveLogicWindow, Kind::Window, "Remove Logic", app.id(names::kLogicWindow), 20, 100,
                         750, 400, toolkit::style::kFrameDialog);
  w->ids = createControls(app, w->window, removeLogicRows(), w->bindings);
  // Direct and Comparative entries read as the logic checks' sentences.
  w->describers.direct = [](const Agent& a, std::int64_t p) { return Value::text(describeDirect(a, p)); };
  w->describers.comparative = [](const Agent& a, std::int64_t p) { return Value::text(describeComparative(a, p)); };
  w->bindings.push_back({w->window, Event::Open, "refreshLrWin"});

  RemoveLogicWindow* r = w.get();
  app.addHandler("refreshLrWin", [r] { r->refresh(); });
  // The same name serves twice: the handler answers the Open event bound above, and the renderer
  // lets other code ask for the redraw.
  app.setRenderer("refreshLrWin", [r] { r->refresh(); });
  app.setRenderer("describeLogicEntries", [r] { r->fillList(); });
  app.addHandler("LoadRemoveLogic", [r] { r->removeSelected(); });
  for (const RemoveLogicOpener& opener : removeLogicOpeners()) {
    // The pointer outlives the handler's use of it, as it points into the static list of openers
    // rather than to a copy.
    const RemoveLogicOpener* o = &opener;
    app.addHandler(opener.handler, [r, o] { r->open(*o); });
  }
  // The handlers above keep only the raw pointer r, so the shared pointer handed over here must be
  // held for as long as they can run.
  holdState(app, kStateRoutine, kModule, w);
  return *w;
}

RemoveLogicWindow* findRemoveLogicWindow(App& app) { return findState<RemoveLogicWindow>(app, kStateRoutine, kModule); }

void bindRemoveLogicWindow(App& app) { bindState(app, kStateRoutine, kModule); }

}  // namespace quenlor::ui::logic
