/*
 * Connects the controls of the two inductive-learning editors, and two senders of the ILF window,
 * to the functions that change the agent. Rules and custom functions run through parallel handlers
 * that differ in their pending table, ILFunctions or ILExt, and in the controls they read. A send
 * handler reads the typed text, lets the model function store or refuse it, and only on success
 * clears the fields, redraws the pending list and recomposes the map. The sort and fuzzy-field
 * senders instead add to the App's temporary functions, which reach a pending list when the ILF
 * window closes. Registration binds everything to handler names.
 */
#include "ui/logic/inductive_editors.hpp"

#include <optional>
#include <string>

#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "ui/ilf/catalogue.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/inductive_model.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::logic {

namespace {

constexpr RemoveLogicOpener kRemoveRules{"RemoveIL", "Remove Inductive Learning Component\n", "Inductive Learning"};
constexpr RemoveLogicOpener kRemoveCustomFunctions{"RemoveILe", "Remove Inductive Learning Component\n",
                                                   "Inductive Learning Ext."};

// Gives control id 0 when the Logic Window is not found, and callers pass that on to the toolkit
// unchanged.
Id panelControl(App& app, int key) {
  LogicWindow* logic = findLogicWindow(app);
  return logic ? logic->control(Panel::Inductive, key) : 0;
}

// Redraws from scratch: the old items are cleared first, since adding alone would repeat them. The
// opcode table is needed to turn stored statements into readable lines.
void renderInto(App& app, Id list, TableId pending) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, ilf::statementLines(app.workbench.agent[pending], app.engine().opcodes()));
}

// True when a refusal was shown.
bool refused(App& app, const std::optional<Refusal>& r) {
  if (r) app.workbench.logMessageBox(r->message, r->title);
  return r.has_value();
}

// Sending and clearing first close the ILF window: its close handler moves
// the temporary functions into the pending list ilfTarget names.
void closeIlfWindow(App& app) { toolkit::requestClose(app.id(ilf::kIlfWindow)); }

void composeMap(App& app) { app.workbench.routines.callByName("composeMapWindow"); }

void sendRule(App& app) {
  app.workbench.logAction("Add Inductive Learning Component\n");
  closeIlfWindow(app);
  const Id input = panelControl(app, inductive::Input);
  // A refusal returns before anything is cleared, so the typed pattern stays in the panel to be
  // completed.
  if (refused(app, sendInductiveRule(app.workbench.agent, toolkit::getText(input)))) return;
  toolkit::clearText(input);
  refreshInductiveList(app);
  composeMap(app);
}

void sendFunction(App& app) {
  app.workbench.logAction("Add Inductive Learning Component\n");
  closeIlfWindow(app);
  const Id input = app.id(kCustomFunctionInput);
  const Id title = app.id(kCustomFunctionTitle);
  // The title is passed before the pattern; both are plain strings, so the compiler would not
  // notice a swap.
  if (refused(app, sendCustomFunction(app.workbench.agent, toolkit::getText(title), toolkit::getText(input)))) return;
  toolkit::clearText(input);
  toolkit::clearText(title);
  refreshCustomFunctionList(app);
  composeMap(app);
}

void clearRule(App& app) {
  // Closing must come before the list is emptied; otherwise the close handler would move waiting
  // temporary functions into the list just cleared.
  closeIlfWindow(app);
  app.workbench.agent[TableId::ILFunctions] = Value::list();
  toolkit::clearText(panelControl(app, inductive::Input));
  refreshInductiveList(app);
}

void clearFunction(App& app) {
  closeIlfWindow(app);
  app.workbench.agent[TableId::ILExt] = Value::list();
  toolkit::clearText(app.id(kCustomFunctionInput));
  toolkit::clearText(app.id(kCustomFunctionTitle));
  refreshCustomFunctionList(app);
}

void removeRuleStatement(App& app) {
  app.workbench.logAction("Remove Inductive Learning Function\n");
  // Index 0 means no selection, which removePendingStatement refuses. The index is used as the
  // statement's position, so the list has to show the statements in stored order.
  const int position = toolkit::getIndex(panelControl(app, inductive::Matching));
  if (refused(app, removePendingStatement(app.workbench.agent, TableId::ILFunctions, position))) return;
  refreshInductiveList(app);
}

void removeFunctionStatement(App& app) {
  app.workbench.logAction("Remove Inductive Learning Component\n");
  const int position = toolkit::getIndex(app.id(kCustomFunctionMatching));
  if (refused(app, removePendingStatement(app.workbench.agent, TableId::ILExt, position))) return;
  refreshCustomFunctionList(app);
}

void openRemover(App& app, const RemoveLogicOpener& opener) {
  // Does nothing when the remover window is not found.
  if (RemoveLogicWindow* remover = findRemoveLogicWindow(app)) remover->open(opener);
}

// The chosen category's code, found by its text as the panel's picker
// finds it (the toolkit's sort need not be the catalogue's); 0 for none.
int chosenCategory(Id list) {
  // Translates a list index into a catalogue code by comparing item texts: a match with all[2]
  // gives code 3, wherever the list shows it. A text that is not in the catalogue falls back to
  // the list index itself.
  const int index = toolkit::getIndex(list);
  if (index <= 0) return 0;
  const std::string item = toolkit::getItem(list, index);
  const auto& all = ilf::ilfCategories();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].item == item) return static_cast<int>(i) + 1;
  return index;
}

// fTypeSele: the category, the custom function as the target, and the ILF
// window.
void chooseFunctionCategory(App& app) {
  app.ilfCategory = chosenCategory(app.id(kCustomFunctionCategory));
  // Set before the window opens, because the close handler uses the target to pick the pending
  // list that receives the temporary functions.
  app.ilfTarget = 0;
  // With nothing chosen the category is 0 and no window opens, though the category and target have
  // already been reset.
  if (app.ilfCategory > 0) toolkit::openWindow(app.id(ilf::kIlfWindow));
}

void showTemporaryFunctions(App& app) { app.call("openTempFunctions"); }

void sortMap(App& app) {
  const Id maps = app.id(kSortMapList);
  const int index = toolkit::getIndex(maps);
  // Stays empty when no map is selected, which lets sortMapStatement refuse a missing choice
  // without relying on an empty text.
  std::optional<std::string> map;
  if (index > 0) map = toolkit::getItem(maps, index);
  const bool ascending = toolkit::getCheckState(app.id(kSortMapAscending));
  // The statement joins the temporary functions and not the agent's tables, so the temporary list
  // is what gets shown afterwards.
  if (refused(app, sortMapStatement(map, ascending, app.temporaryFunctions))) return;
  showTemporaryFunctions(app);
}

void newFuzzyField(App& app) {
  app.workbench.logAction("Send ILF - New Fuzzy Logic\n");
  const Id field = app.id(kNewFuzzyField);
  if (refused(app, newFuzzyFieldStatement(toolkit::getText(field), app.temporaryFunctions))) return;
  toolkit::clearText(field);
  showTemporaryFunctions(app);
}

}  // namespace

void refreshInductiveList(App& app) { renderInto(app, panelControl(app, inductive::Matching), TableId::ILFunctions); }

void refreshCustomFunctionList(App& app) { renderInto(app, app.id(kCustomFunctionMatching), TableId::ILExt); }

void registerInductiveEditors(App& app) {
  // The lambdas keep this pointer, so the App must outlive the handlers registered on it.
  App* a = &app;
  const struct {
    std::string_view name;
    void (*fn)(App&);
  } handlers[] = {
      {"SendIL", sendRule},
      {"SendILe", sendFunction},
      {"ClearIL", clearRule},
      {"ClearILe", clearFunction},
      {"RemoveILA", removeRuleStatement},
      {"RemoveILP", removeFunctionStatement},
      {"fTypeSele", chooseFunctionCategory},
      {"refreshILList", refreshInductiveList},
      {"ILFsort", sortMap},
      {"ILF_NewFuzzy", newFuzzyField},
  };
  for (const auto& h : handlers) {
    // Copies the function pointer out of the local table, which is gone by the time a handler
    // runs; capturing h by reference would dangle.
    auto fn = h.fn;
    app.addHandler(h.name, [a, fn] { fn(*a); });
  }
  app.addHandler(kRemoveRules.handler, [a] { openRemover(*a, kRemoveRules); });
  app.addHandler(kRemoveCustomFunctions.handler, [a] { openRemover(*a, kRemoveCustomFunctions); });
}

}  // namespace quenlor::ui::logic
