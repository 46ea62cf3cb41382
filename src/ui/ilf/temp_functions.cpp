/*
 * Moves statements through three stages: collected without repeats, shown one per line in a
 * window, and handed over to one of two agent tables. The model functions work on plain values,
 * and the window's methods call them on the list held by the App, then refill the control from
 * that list. Building comes first: it creates the controls and registers the handlers by name.
 * Line numbers and statement numbers must stay equal, because removal uses the selected line as
 * the statement's position.
 */
#include "ui/ilf/temp_functions.hpp"

#include <memory>

#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/rendering.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/logic/inductive_editors.hpp"

namespace quenlor::ui::ilf {

using toolkit::Event;
using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "TemporaryFunctions";

}  // namespace

const std::vector<ControlRow>& temporaryFunctionsRows() {
  // The rows stand in the order of tempfunctions::Key, because control() uses a key as an index
  // into the ids made from them. A new row needs its key at the same place.
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::List, "", 10, 10, 280, 213}.named(kTemporaryFunctionsList),
      ControlRow{Kind::PushButton, "&Remove", 10, 220, 280, 20}.onClick("removeTempFunc"),
      ControlRow{Kind::PushButton, "&Add All", 10, 240, 280, 20}.onClick("addTFtoMF"),
  };
  return rows;
}

Value addTempFunction(Value temporaryFunctions, const Value& statement) {
  const Value* held = temporaryFunctions.elementsData();
  // The quick search below needs direct access to the elements and an opcode in field 0. Without
  // either, addUnique does the whole job.
  if (!held || !statement.isList() || statement.empty()) return addUnique(std::move(temporaryFunctions), statement);
  // Equal statements have as many fields and the same opcode: most of a long
  // list is told apart by those alone, without comparing whole statements.
  const std::size_t fields = statement.size();
  const Value opcode = statement[0];
  const std::size_t n = temporaryFunctions.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Value& e = held[i];
    // The cheap tests run first. With {1048, "A"} in the list and {1049, "A"} to add, both have
    // two fields but the opcodes differ, so the payloads are not compared.
    if (e.isList() && e.size() == fields && e[0] == opcode && e == statement) return temporaryFunctions;
  }
  // Appending may move the elements, so held must not be read after this.
  temporaryFunctions.push(statement);
  return temporaryFunctions;
}

TableId pendingTable(int ilfTarget) { return ilfTarget != 0 ? TableId::ILFunctions : TableId::ILExt; }

TableId moveTemporaryFunctions(Agent& agent, Value& temporaryFunctions, int ilfTarget) {
  const TableId target = pendingTable(ilfTarget);
  // The agent's table is touched only when there is something to move.
  if (temporaryFunctions.isList() && temporaryFunctions.size() > 0) {
    Value& pending = agent[target];
    // A table that is not yet a list starts as an empty one, so that the append has a list to work
    // on.
    if (!pending.isList()) pending = Value::list();
    pending.append(temporaryFunctions);
  }
  // Emptying the source is what makes a second call harmless: it finds nothing to append and still
  // returns the same target for the same ilfTarget.
  temporaryFunctions = Value::list();
  return target;
}

std::vector<std::string> statementLines(const Value& statements, const OpcodeTable& opcodes) {
  // Each line is printed as soon as it is drawn, so only one drawn line is
  // alive at a time: a long list's lines would otherwise all be held twice,
  // as values and as texts, and a refill of tens of thousands would work far
  // outside the caches.
  std::vector<std::string> out;
  if (!statements.isList()) return out;
  const std::size_t n = statements.size();
  out.reserve(n);
  // A statement without a drawing repeats the line before it (none before
  // the first: the empty line).
  for (std::size_t i = 0; i < n; ++i) {
    const Value statement = statements[i];
    // A statement that is no list has no opcode field, so it is looked up under an empty Value
    // instead.
    const OpcodeTable::Entry* entry = statement.isList() ? opcodes.find(statement[0]) : opcodes.find(Value());
    if (entry && entry->render) {
      out.push_back(toString(entry->render(statement)));
    } else if (out.empty()) {
      out.emplace_back();
    } else {
      out.push_back(out.back());
    }
  }
  return out;
}

void TemporaryFunctionsWindow::refresh() {
  Id list = control(tempfunctions::Statements);
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, statementLines(app_.temporaryFunctions, app_.engine().opcodes()));
}

void TemporaryFunctionsWindow::open() {
  app_.workbench.logAction("Open Temporary Functions Window\n");
  // Focus moves only when the window was hidden. The refill below runs in both cases, so asking
  // again for an open window updates its list.
  if (!toolkit::isVisible(window)) {
    toolkit::openWindow(window);
    // The user goes on composing in the ILF window.
    toolkit::setFocus(app_.id(kIlfWindow));
  }
  app_.workbench.routines.call(refreshRoutineId);
}

void TemporaryFunctionsWindow::removeSelected() {
  Workbench& wb = app_.workbench;
  wb.logAction("Remove Temporary Function\n");
  const int position = toolkit::getIndex(control(tempfunctions::Statements));
  // Positions count from 1, so 0 means that no line is selected.
  if (position <= 0) {
    // The program's own spelling of the title.
    wb.logMessageBox("You must select a Temporary Function to Remove.", "Can't Add Temorary Function");
    return;
  }
  app_.temporaryFunctions = clearSeq(std::move(app_.temporaryFunctions), Value(position));
  refresh();
}

void TemporaryFunctionsWindow::addAll() {
  // The returned table tells which editor's list has grown, so only that editor is refilled and
  // repainted.
  const TableId target = moveTemporaryFunctions(app_.workbench.agent, app_.temporaryFunctions, app_.ilfTarget);
  if (target == TableId::ILFunctions) {
    logic::refreshInductiveList(app_);
    toolkit::repaintWindow(app_.id(names::kLogicWindow));
  } else {
    logic::refreshCustomFunctionList(app_);
    toolkit::repaintWindow(app_.id(logic::kDefineCustomFunctionWindow));
  }
  // The temporary list is empty by now, so this clears the window's lines.
  refresh();
  app_.runRenderer("refreshTAct");
}

void TemporaryFunctionsWindow::closeIlf() {
  if (closingIlf) return;
  // The flag must be set before the close requests, since the first of them leads back into this
  // method.
  closingIlf = true;
  app_.workbench.logAction("Close ILF window\n");
  toolkit::requestClose(app_.id(kIlfWindow));
  toolkit::requestClose(window);
  addAll();
  closingIlf = false;
}

TemporaryFunctionsWindow& buildTemporaryFunctions(App& app) {
  // A second call returns the window already built, so its handlers are not registered twice.
  if (TemporaryFunctionsWindow* built = findTemporaryFunctions(app)) return *built;
  auto holder = std::make_shared<TemporaryFunctionsWindow>(app);
  // The handlers below capture this plain pointer, and the shared pointer itself is moved into the
  // gadget holder at the end. The window object must therefore stay held as long as the handlers
  // can run.
  TemporaryFunctionsWindow* w = holder.get();
  w->window = app.create(kTemporaryFunctionsWindow, Kind::Window, "Temporary Functions", app.id(kIlfWindow), 300, 150,
                         300, 300, toolkit::style::kFrameCaption);
  w->ids = createControls(app, w->window, temporaryFunctionsRows(), w->bindings);

  auto refresh = [w] { w->refresh(); };
  app.addHandler("refreshTF", refresh);
  app.setRenderer("refreshTF", refresh);
  // The id is kept because open() calls the refresh through the routine registry, not directly.
  w->refreshRoutineId = app.workbench.routines.add("refreshTF", std::function<void()>(refresh));
  app.addHandler("openTempFunctions", [w] { w->open(); });
  app.addHandler("removeTempFunc", [w] { w->removeSelected(); });
  app.addHandler("addTFtoMF", [w] { w->addAll(); });
  app.addHandler("closeILF", [w] { w->closeIlf(); });
  gadgets::holdGadget(app, kHolder, std::move(holder));
  return *w;
}

void bindTemporaryFunctions(App& app) {
  // Does nothing until the window has been built.
  if (TemporaryFunctionsWindow* w = findTemporaryFunctions(app)) bindAll(app, w->bindings);
}

TemporaryFunctionsWindow* findTemporaryFunctions(App& app) {
  return gadgets::findGadget<TemporaryFunctionsWindow>(app, kHolder);
}

}  // namespace quenlor::ui::ilf
