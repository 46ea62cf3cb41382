/*
 * Runs the window that collects pending elements and then stores them in Environment or as
 * temporary statements for the ILF window. The pairs and the aeeStepMode mark live in the Logic
 * Window's state, which may be absent, so the handlers test it before use. Edits change the
 * pending list first and then redraw both list controls from it. openForStatement sets the mark,
 * addObject reads it to choose the destination, and resetComposition, bound to the window's Close
 * event, clears the pairs and the mark and brings the ILF window back.
 */
#include "ui/environment/add_elements_window.hpp"

#include <memory>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "toolkit/prompter.hpp"
#include "ui/environment/add_elements_model.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/list_fillers.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::environment {

using toolkit::Kind;
using namespace logic::lists;

namespace {

constexpr std::string_view kHolder = "AddElementsWindow";

// Holds just the control ids and the bindings that wait for the binding step; the elements being
// edited are kept in the Logic Window's state.
struct AddElements {
  explicit AddElements(App& a) : app_(a) {}
  App& app() const { return app_; }
  App& app_;
  std::vector<Binding> bindings;
  std::vector<Id> controls;
};

// The pending elements and the composing mark; nullptr before the Logic
// Window is built.
logic::LogicWindow* state(App& app) { return logic::findLogicWindow(app); }

// List rows count from 1, so an index of 0 or less means no choice and gives "", which
// findObjectReference takes as "no part".
std::string chosenItem(Id list) {
  int at = toolkit::getIndex(list);
  return at > 0 ? toolkit::getItem(list, at) : std::string();
}

void refreshObjects(App& app) {
  logic::LogicWindow* s = state(app);
  Id list = app.id(kAeeDupObjects);
  // Cleared even without a state, so no stale rows remain.
  toolkit::clearListItems(list);
  if (s) toolkit::addItemsToList(list, pendingObjectLines(app.workbench.agent, s->pendingElements));
}

void refreshPending(App& app) {
  logic::LogicWindow* s = state(app);
  Id list = app.id(kAeeModElements);
  toolkit::clearListItems(list);
  if (s) toolkit::addItemsToList(list, pendingElementLines(app.workbench.agent, s->pendingElements));
}

void refreshBoth(App& app) {
  refreshObjects(app);
  refreshPending(app);
}

// AddAEE2: one aspect of the chosen title or part at the typed degree.
void addOne(App& app) {
  Workbench& wb = app.workbench;
  wb.logAction("Add Environment Element\n");
  logic::LogicWindow* s = state(app);
  Id aspects = app.id(kAeeModAspects);
  Id titles = app.id(kAeeModTitles);
  std::string title = chosenItem(titles);
  int aspectAt = toolkit::getIndex(aspects);
  // A title and an aspect are required; the part may be left unchosen, and the title's own aspects
  // are then used.
  if (toolkit::getIndex(titles) <= 0 || aspectAt <= 0) {
    wb.logMessageBox(kFieldsLeftBlankText, kFieldsLeftBlankTitle);
  } else if (s) {
    const Value& aspectual = wb.agent[TableId::AspectualLogic];
    Value reference = findObjectReference(aspectual, title, chosenItem(app.id(kAeeModParts)));
    // The row number in the aspect control serves as the position in the stored aspects, so that
    // control must show them in stored order.
    Value aspect = referenceAspects(aspectual, reference).at1(aspectAt);
    if (reference != Value(0) && aspect.isList()) {
      Value degree = toNumber(Value::text(toolkit::getText(app.id(kAeeDegree))));
      // Text that does not convert to a number counts as degree 0 and is not rejected.
      if (!degree.isNumber()) degree = Value(0);
      // Takes the aspect's index from the table but the degree from the edit box, unlike extract,
      // which keeps the stored degrees.
      addPending(s->pendingElements, reference, Value::list({aspect[0], degree}));
    }
  }
  refreshBoth(app);
  // The degree box is emptied after a refused attempt too.
  toolkit::setText(app.id(kAeeDegree), "");
}

// Extract_FAD: every aspect of the chosen title or part.
void extract(App& app) {
  Workbench& wb = app.workbench;
  logic::LogicWindow* s = state(app);
  Id titles = app.id(kAeeDupTitles);
  if (toolkit::getIndex(titles) <= 0) {
    wb.logMessageBox("You must select an Part or Title to Extract from.", "Can't Extract Elements");
  } else if (s) {
    const Value& aspectual = wb.agent[TableId::AspectualLogic];
    Value reference = findObjectReference(aspectual, chosenItem(titles), chosenItem(app.id(kAeeDupParts)));
    // Pairs that are already pending with the same degree are skipped by addPending.
    if (reference != Value(0)) extractPending(s->pendingElements, aspectual, reference);
  }
  refreshBoth(app);
}

void removeOne(App& app) {
  logic::LogicWindow* s = state(app);
  int at = toolkit::getIndex(app.id(kAeeModElements));
  if (at <= 0) {
    app.workbench.logMessageBox("You must select an Element to Remove", "Can't Remove Element");
  } else if (s) {
    // The element list has one row per pair, so the row number can be used directly as the pair's
    // position.
    s->pendingElements = clearSeq(std::move(s->pendingElements), Value(at));
  }
  refreshBoth(app);
}

void removeObject(App& app) {
  logic::LogicWindow* s = state(app);
  Id objects = app.id(kAeeDupObjects);
  if (toolkit::getIndex(objects) <= 0) {
    app.workbench.logMessageBox("You must select Object to Remove", "Can't Remove Object");
  } else if (s) {
    // Goes by text, not by row number: the object list shows each text once, while several pairs
    // may stand behind it.
    removePendingObject(app.workbench.agent, s->pendingElements, chosenItem(objects));
  }
  refreshBoth(app);
}

// Add_AEE: every pending element under the typed object name.
void addObject(App& app) {
  Workbench& wb = app.workbench;
  wb.logAction("Add Environment Element\n");
  logic::LogicWindow* s = state(app);
  std::string name = toolkit::getText(app.id(kAeeObjectTitle));
  // A missing state is reported like a blank field. The window stays open and the pairs are kept,
  // so the user can complete the entry.
  if (!s || name.empty() || s->pendingElements.empty()) {
    wb.logMessageBox(kFieldsLeftBlankText, kFieldsLeftBlankTitle);
    return;
  }
  Value object = Value::text(name);
  // While composing, each pair becomes a statement of its own, so three pairs give three temporary
  // statements and Environment is left unchanged.
  if (s->aeeStepMode) {
    for (const Value& pair : s->pendingElements) {
      addTemporaryStatement(app,
                            Value::list({Value(kAddEnvironmentElementOpcode), elementInWords(wb.agent, object, pair)}));
    }
  } else {
    addPendingToEnvironment(wb.agent, object, s->pendingElements);
  }
  // The pairs are not cleared here; that is left to resetComposition when the window closes.
  app.call("CloseAEE");
}

// resetHypEnv: the window's close, and "Re&fresh Now".
void resetComposition(App& app) {
  logic::LogicWindow* s = state(app);
  if (s) s->pendingElements = Value::list();
  toolkit::setText(app.id(kAeeObjectTitle), "");
  toolkit::setText(app.id(kAeeDegree), "");
  // Outside composition there is no window to return to, so redrawing the environment list is
  // enough.
  if (!s || !s->aeeStepMode) {
    app.runRenderer("refreshEnvironmentList");
    return;
  }
  // Cleared so that a later opening for Environment does not produce statements.
  s->aeeStepMode = false;
  Id tempWindow = app.id(ilf::kTemporaryFunctionsWindow);
  // Opened only when it is hidden and has statements to show. The ILF window is opened after it
  // and takes the focus.
  if (!toolkit::isVisible(tempWindow) && !app.temporaryFunctions.empty()) toolkit::openWindow(tempWindow);
  Id ilfWindow = app.id(ilf::kIlfWindow);
  toolkit::openWindow(ilfWindow);
  toolkit::setFocus(ilfWindow);
  app.runRenderer("refreshTF");
}

void openForEnvironment(App& app) {
  // The lists are filled before the modal window opens.
  refreshBoth(app);
  toolkit::openWindow(app.id(names::kAddElementsWindow), toolkit::Modal);
}

void openForStatement(App& app) {
  // Set before the window opens, because addObject and resetComposition decide by it. The ILF
  // window closed here is reopened by resetComposition.
  if (logic::LogicWindow* s = state(app)) s->aeeStepMode = true;
  toolkit::requestClose(app.id(ilf::kIlfWindow));
  toolkit::openWindow(app.id(names::kAddElementsWindow), toolkit::Modal);
}

// SendILFREO: the "Remove Environment Object" statement.
void sendRemoveObject(App& app) {
  app.workbench.logAction("Send ILF - Remove Environment Object\n");
  std::string object = toolkit::getText(app.id(kIlfRemoveObjectBox));
  if (object.empty()) {
    namespace ms = toolkit::message_style;
    // Shown directly: whatever "&Messages On" says, and without a log line.
    app.workbench.messages.lastAnswer =
        toolkit::showMessageBox("Not all of the nessisary fields were filled out or selected.",
                                "Can't Add Temorary Function", ms::kOk | ms::kIconStop | ms::kForeground);
    return;
  }
  // The payload is the typed name alone; the pending pairs play no part in it.
  addTemporaryStatement(app, Value::list({Value(kRemoveEnvironmentObjectOpcode), Value::text(object)}));
  app.call("openTempFunctions");
}

}  // namespace

// Label rectangles are not in the window's table: each label sits left of
// its edit or list.
const std::vector<ControlRow>& addElementsControls() {
  // The number in in() is the zero-based row of the enclosing group: 2 and 10 are the two large
  // groups and 19 the degree box. Adding or removing a row above a group means changing these
  // numbers. Positions inside a group count from its own corner.
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::LText, "Title of Object", 10, 12, 75, 20},
      ControlRow{Kind::EditText, "", 85, 10, 90, 20}.named(kAeeObjectTitle),
      ControlRow{Kind::Group, "Aspectual Duplication", 10, 45, 140, 225},
      ControlRow{Kind::List, "", 15, 20, 110, 103}.named(kAeeDupObjects).in(2),
      ControlRow{Kind::PushButton, "&Remove", 15, 115, 110, 20}.onClick("Remove_FAD").in(2),
      ControlRow{Kind::LText, "Title", 5, 155, 30, 20}.in(2),
      ControlRow{Kind::List, "", 35, 153, 90, 23}.named(kAeeDupTitles).onChange("refresh_AEETAsp").in(2),
      ControlRow{Kind::LText, "Part", 5, 175, 30, 20}.in(2),
      ControlRow{Kind::List, "", 35, 173, 90, 23}.named(kAeeDupParts).in(2),
      ControlRow{Kind::PushButton, "E&xtract", 10, 193, 115, 20}.onClick("Extract_FAD").in(2),
      ControlRow{Kind::Group, "Elemental Modification", 160, 45, 170, 285},
      ControlRow{Kind::List, "", 15, 20, 145, 103}.named(kAeeModElements).in(10),
      ControlRow{Kind::PushButton, "&Remove", 15, 115, 145, 20}.onClick("Remove_EM").in(10),
      ControlRow{Kind::LText, "Title", 15, 145, 45, 20}.in(10),
      ControlRow{Kind::List, "", 60, 143, 100, 23}.named(kAeeModTitles).onChange("refresh_AEETAspects").in(10),
      ControlRow{Kind::LText, "Part", 15, 165, 45, 20}.in(10),
      ControlRow{Kind::List, "", 60, 163, 100, 23}.named(kAeeModParts).onChange("refresh_AEE_Paspects_SList").in(10),
      ControlRow{Kind::LText, "Aspect", 15, 185, 45, 20}.in(10),
      ControlRow{Kind::List, "", 60, 183, 100, 23}.named(kAeeModAspects).in(10),
      ControlRow{Kind::Group, "", 10, 203, 150, 45}.in(10),
      ControlRow{Kind::LText, "Exists at Degree", 10, 17, 90, 20}.in(19),
      ControlRow{Kind::EditText, "#", 100, 15, 40, 20}.named(kAeeDegree).in(19),
      ControlRow{Kind::PushButton, "&Add", 35, 255, 110, 25}.onClick("AddAEE2").in(10),
      ControlRow{Kind::PushButton, "Add &Object", 10, 280, 75, 50}.onClick("Add_AEE"),
      ControlRow{Kind::PushButton, "&Cancel", 85, 280, 65, 50}.onClick("CloseAEE"),
  };
  return rows;
}

void addTemporaryStatement(App& app, const Value& statement) {
  // The list is moved out and the result assigned back, so the app's list is replaced as a whole.
  app.temporaryFunctions = ilf::addTempFunction(std::move(app.temporaryFunctions), statement);
}

void buildAddElementsWindow(App& app, Id owner) {
  // A second call returns before any window, handler or renderer is made again.
  if (gadgets::findGadget<AddElements>(app, kHolder)) return;
  auto model = std::make_shared<AddElements>(app);
  Id window = app.create(names::kAddElementsWindow, Kind::Window, "Add Element(s)", owner, 275, 150, 350, 360,
                         toolkit::style::kFrameCaption);
  model->controls = createControls(app, window, addElementsControls(), model->bindings);
  // No close box: a window manager that draws one anyway gets "&Cancel" there.
  const auto& rows = addElementsControls();
  // Relies on the ids being in row order. The button is found by its caption, so a new caption in
  // the table must be repeated here.
  for (std::size_t i = 0; i < rows.size() && i < model->controls.size(); ++i) {
    if (rows[i].kind == Kind::PushButton && rows[i].caption == "&Cancel")
      toolkit::setCloseBoxButton(window, model->controls[i]);
  }
  model->bindings.push_back(Binding{window, toolkit::Event::Open, "refAEE_Title"});
  model->bindings.push_back(Binding{window, toolkit::Event::Close, "resetHypEnv"});
  App* a = &app;
  struct Row {
    std::string_view name;
    void (*fn)(App&);
  };
  for (const Row& row :
       {Row{"AddAEE2", addOne}, Row{"Extract_FAD", extract}, Row{"Remove_EM", removeOne},
        Row{"Remove_FAD", removeObject}, Row{"Add_AEE", addObject}, Row{"resetHypEnv", resetComposition},
        Row{"Add_EnvElement", openForEnvironment}, Row{"openAddElementsForILF", openForStatement},
        Row{"SendILFREO", sendRemoveObject}, Row{"refreshAspectualDuplication", refreshObjects},
        Row{"refreshElementalModification", refreshPending}}) {
    // Copied out of the row because the temporary table is gone by the time the handler runs.
    auto fn = row.fn;
    app.addHandler(row.name, [a, fn] { fn(*a); });
  }
  // These two are registered both as handlers and as renderers, so they can be reached by either
  // route.
  app.setRenderer("refreshAspectualDuplication", [a] { refreshObjects(*a); });
  app.setRenderer("refreshElementalModification", [a] { refreshPending(*a); });
  // Comes last because the move empties the local pointer, which the steps above still use.
  gadgets::holdGadget(app, kHolder, std::move(model));
}

void bindAddElementsWindow(App& app) {
  // Does nothing before the window is built.
  if (AddElements* model = gadgets::findGadget<AddElements>(app, kHolder)) bindAll(app, model->bindings);
}

const std::vector<Id>& addElementsControlIds(App& app) {
  static const std::vector<Id> none;
  AddElements* model = gadgets::findGadget<AddElements>(app, kHolder);
  return model ? model->controls : none;
}

}  // namespace quenlor::ui::environment
