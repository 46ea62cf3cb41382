/*
 * One editor serves both condition sets and effect sets; conditionMode selects the agent table,
 * the labels and the messages. New parts gather in current through the Add Condition window and
 * are listed in the Current Conditions window until addSet stores them under a title. Removing a
 * set or a part works directly on the agent table, then redraws the map and the dependent lists.
 * Closing the add window discards whatever is still in current.
 */
#include "ui/extensions/set_editor.hpp"

#include <memory>

#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "engine/conditions/kind_table.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/extensions/set_model.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::extensions {

namespace {

constexpr std::string_view kHolder = "SetEditor";

// Field 0 of an entry is its title. Titles come out in table order, so a row chosen in a list
// filled from them is also the entry's position in the table.
std::vector<std::string> titlesOf(const Value& table) {
  std::vector<std::string> out;
  out.reserve(table.size());
  for (const Value& entry : table) out.push_back(toString(entry[0]));
  return out;
}

void fill(Id list, const std::vector<std::string>& items) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, items);
}

// List positions count from 1 and anything lower means no choice, which comes back as empty text.
std::string chosenText(Id list) {
  const int index = toolkit::getIndex(list);
  return index > 0 ? toolkit::getItem(list, index) : std::string();
}

void composeMap(App& app) { app.workbench.routines.callByName("composeMapWindow"); }

}  // namespace

// The mode has to be set before the window opens, since refreshWindow and the other methods read
// it to pick table and wording.
void SetEditor::openIn(bool mode) {
  conditionMode = mode;
  toolkit::openWindow(windows_.window(kDefineConditionSetWindow));
}

// Rewrites all wording that depends on the mode, since the same window is reused for both kinds,
// then refills the lists and blanks the name field.
void SetEditor::refreshWindow() {
  using namespace conditionset;
  auto c = [this](int key) { return windows_.control(kDefineConditionSetWindow, key); };
  toolkit::setText(c(SetsLabel), conditionMode ? "Condition Sets:" : "Effect Sets:");
  toolkit::setText(c(PartsLabel), conditionMode ? "Sub-Conditions:" : "Sub-Effects:");
  toolkit::setText(windows_.window(kDefineConditionSetWindow),
                   conditionMode ? "Define Condition Set" : "Define Effect Set");
  toolkit::setText(c(AddCondition), conditionMode ? "Add &Condition" : "Add &Effect");
  refreshSetList();
  toolkit::setText(c(Name), "");
}

// Refills the sets list alone and leaves the parts list and a half-typed name untouched.
void SetEditor::refreshSetListOnly() {
  fill(windows_.control(kDefineConditionSetWindow, conditionset::Sets),
       titlesOf(app_.workbench.agent[setTable(conditionMode)]));
}

// The parts shown depend on the set chosen, so they are redrawn after the sets list.
void SetEditor::refreshSetList() {
  refreshSetListOnly();
  refreshParts();
}

// The list is cleared before the selection is tested, so that with no set chosen no parts of an
// earlier one remain. The index goes to at1 unchanged because both count from 1.
void SetEditor::refreshParts() {
  const Id parts = windows_.control(kDefineConditionSetWindow, conditionset::Parts);
  toolkit::clearListItems(parts);
  const int p = toolkit::getIndex(windows_.control(kDefineConditionSetWindow, conditionset::Sets));
  if (p <= 0) return;
  toolkit::addItemsToList(parts, setPartLines(app_.workbench.agent[setTable(conditionMode)].at1(p), conditionMode));
}

void SetEditor::removeSet() {
  Workbench& wb = app_.workbench;
  wb.logAction("Remove Effect/ Condition Set\n");
  const int p = toolkit::getIndex(windows_.control(kDefineConditionSetWindow, conditionset::Sets));
  if (p <= 0) {
    if (conditionMode)
      wb.logMessageBox("You must select a Condition Set to Remove.", "Can't Remove Condition Set");
    else
      wb.logMessageBox("You must select an Effect Set to Remove.", "Can't Remove Effect Set");
  } else {
    // The list row p serves as the table position. This holds only while the list shows the table
    // as it stands, which is why the lists are refilled after each change.
    Value& table = wb.agent[setTable(conditionMode)];
    table = clearSeq(std::move(table), Value(p));
  }
  // These redraws run after a refused removal too, as they follow both branches.
  app_.runRenderer("refreshEffectConditionLists");
  composeMap(app_);
  refreshSetList();
  refreshParts();
}

void SetEditor::removePart() {
  Workbench& wb = app_.workbench;
  wb.logAction("Remove Sub- Condition/ Effect\n");
  const int s = toolkit::getIndex(windows_.control(kDefineConditionSetWindow, conditionset::Parts));
  const int p = toolkit::getIndex(windows_.control(kDefineConditionSetWindow, conditionset::Sets));
  const std::string_view title = conditionMode ? "Can't Remove Sub-Condition" : "Can't Remove Sub-Effect";
  // Receives both selections as they are, even when nothing is chosen, and reports the outcome.
  // All three outcomes go on to the redraws below.
  switch (removeSetPart(wb.agent[setTable(conditionMode)], p, s, conditionMode)) {
    case PartRemoval::Removed: break;
    case PartRemoval::NotChosen:
      wb.logMessageBox(conditionMode ? "You must select a Sub-Condition\nand a Condition Set to Remove from."
                                     : "You must select a Sub-Effect\nand an Effect Set to Remove from.",
                       title);
      break;
    case PartRemoval::ScriptSet:
      // The one line of a script set is its whole script, not a part.
      wb.logMessageBox("A script set has no parts to remove;\nits script stays as it is.", title);
      break;
  }
  // The sets list is not refilled here, so the chosen set stays chosen and its remaining parts are
  // shown.
  refreshParts();
  app_.runRenderer("refreshEffectConditionLists");
  composeMap(app_);
}

void SetEditor::addSet() {
  Workbench& wb = app_.workbench;
  wb.logAction("Add Temporary Condition/ Effect Component\n");
  const Id name = windows_.control(kDefineConditionSetWindow, conditionset::Name);
  // On failure the method returns before anything is cleared, so the typed title and the gathered
  // parts are kept for another try.
  if (!storeSet(wb.agent[setTable(conditionMode)], toolkit::getText(name), current)) {
    if (conditionMode)
      wb.logMessageBox(
          "You must enter the title of the Condition Set to add,\nand there must be existing Current "
          "Conditions.",
          "Can't add Condition Set");
    else
      wb.logMessageBox(
          "You must enter the title of the Effect Set to add,\nand there must be existing Current "
          "Effects.",
          "Can't add Effect Set");
    return;
  }
  // The handler registered by name comes first; if the call reports false, the app refreshes
  // directly.
  if (!app_.call("refresh_All")) app_.refreshAll();
  toolkit::setText(name, "");
  const Id addWindow = windows_.window(kAddConditionWindow);
  // The parts are stored by now, so current can be emptied. A visible add window is asked to
  // close; a hidden one has nothing to close, so the cleanup is called directly.
  if (toolkit::isVisible(addWindow))
    toolkit::requestClose(addWindow);
  else
    closeAddCondition();
  refreshSetList();
}

// Opens and focuses the window before prepareAddCondition fits its title and controls to the
// current mode.
void SetEditor::openAddCondition() {
  app_.workbench.logAction("Open Effect/ Condition Window\n");
  const Id addWindow = windows_.window(kAddConditionWindow);
  toolkit::openWindow(addWindow);
  toolkit::setFocus(addWindow);
  prepareAddCondition();
}

// Shows one layer and hides the other by key range: keys 0 to 14 are for conditions, 15 to 18 for
// effects, and the Add button at 19 is left alone. A new key must go inside the range of its
// layer. The forms list is emptied in either mode.
void SetEditor::prepareAddCondition() {
  const Id forms = windows_.control(kAddConditionWindow, addcondition::Templates);
  toolkit::clearListItems(forms);
  toolkit::setText(windows_.window(kAddConditionWindow), conditionMode ? "Add Condition" : "Add Effect");
  for (int k = addcondition::ChooseForm; k <= addcondition::Optional3; ++k)
    toolkit::showControl(windows_.control(kAddConditionWindow, k), conditionMode);
  for (int k = addcondition::FunctionsLabel; k <= addcondition::Actions; ++k)
    toolkit::showControl(windows_.control(kAddConditionWindow, k), !conditionMode);
  // The rows follow the order of conditionKinds(), because addPart passes the chosen row number to
  // makeCondition as the kind.
  if (conditionMode) {
    std::vector<std::string> rows;
    for (const Value& text : conditionKinds()) rows.push_back(toString(text));
    toolkit::addItemsToList(forms, rows);
  } else {
    refreshCustomLists();
  }
}

// Custom functions come from ILExtensions and custom actions from CActions. The list a part is
// chosen from decides whether addPart tags it "CF" or "CA".
void SetEditor::refreshCustomLists() {
  fill(windows_.control(kAddConditionWindow, addcondition::Functions),
       titlesOf(app_.workbench.agent[TableId::ILExtensions]));
  fill(windows_.control(kAddConditionWindow, addcondition::Actions), titlesOf(app_.workbench.agent[TableId::CActions]));
}

void SetEditor::addPart() {
  using namespace addcondition;
  Workbench& wb = app_.workbench;
  wb.logAction("Add Condition/ Effect\n");
  auto c = [this](int key) { return windows_.control(kAddConditionWindow, key); };
  const Id currentWindow = windows_.window(kCurrentConditionsWindow);
  const Id label = windows_.control(kCurrentConditionsWindow, currentconditions::Label);
  // Stays a non-list value until a form, function or action is found chosen; the isList test below
  // relies on that to detect a missing choice.
  Value part;
  if (conditionMode) {
    const int k = toolkit::getIndex(c(Templates));
    // The required fields come first and the optional ones after, unlike the key order, where they
    // alternate. Text typed in Optional1 thus lands in fields[3], not fields[1]. makeCondition
    // receives them in this order.
    const std::array<int, 6> keys = {Required1, Required2, Required3, Optional1, Optional2, Optional3};
    std::array<std::string, 6> fields;
    for (std::size_t i = 0; i < keys.size(); ++i) fields[i] = toolkit::getText(c(keys[i]));
    toolkit::setText(currentWindow, "Current Conditions");
    toolkit::setText(label, "Current Conditions:");
    if (k > 0) part = makeCondition(k, fields);
  } else {
    toolkit::setText(currentWindow, "Current Effects");
    toolkit::setText(label, "Current Effects:");
    // A chosen function wins, and the action list is read only when no function is chosen.
    if (std::string f = chosenText(c(Functions)); !f.empty())
      part = makeEffect("CF", f);
    else if (std::string a = chosenText(c(Actions)); !a.empty())
      part = makeEffect("CA", a);
  }
  if (!part.isList()) {
    wb.logMessageBox("You must select a Current Effect or Condition to add.",
                     "Unable to Add Current Effect or Condition");
    return;
  }
  // A part already present is not added twice. No message is given, and the window is still shown
  // and refreshed.
  appendUnlessPresent(current, part);
  if (!toolkit::isVisible(currentWindow)) toolkit::openWindow(currentWindow);
  refreshCurrent();
  // For conditions the form is reset, ready for the next one. For effects the focus goes back to
  // the add window and the choice there is kept.
  if (conditionMode) {
    toolkit::setFocus(currentWindow);
    toolkit::setIndex(c(Templates), 0);
    for (int k : {Required1, Required2, Required3, Optional1, Optional2, Optional3}) toolkit::setText(c(k), "");
  } else {
    toolkit::setFocus(windows_.window(kAddConditionWindow));
  }
}

// Rows appear in the order of current, and removeCurrent relies on this when it uses the chosen
// row as a position.
void SetEditor::refreshCurrent() {
  fill(windows_.control(kCurrentConditionsWindow, currentconditions::Pending),
       currentPartLines(current, conditionMode));
}

void SetEditor::removeCurrent() {
  Workbench& wb = app_.workbench;
  wb.logAction("Remove Effect/ Condition\n");
  const int p = toolkit::getIndex(windows_.control(kCurrentConditionsWindow, currentconditions::Pending));
  // Without a choice nothing is changed; the refusal is logged as a message.
  if (p <= 0) {
    wb.logMessageBox("You must select a Current Effect or Condition to remove.",
                     "Unable to remove Current Effect or Condition");
    return;
  }
  current = clearSeq(std::move(current), Value(p));
  refreshCurrent();
}

// Leaving the editor ends the add step as well, by the same two ways as in addSet, and then has
// the lists elsewhere redrawn.
void SetEditor::closeWindow() {
  const Id addWindow = windows_.window(kAddConditionWindow);
  if (toolkit::isVisible(addWindow))
    toolkit::requestClose(addWindow);
  else
    closeAddCondition();
  app_.runRenderer("refreshEffectConditionLists");
}

// Drops the parts that were not stored and closes the window listing them. That list is not
// refilled here; the next addPart does so when it calls refreshCurrent.
void SetEditor::closeAddCondition() {
  current = Value::list();
  const Id currentWindow = windows_.window(kCurrentConditionsWindow);
  if (toolkit::isVisible(currentWindow)) toolkit::requestClose(currentWindow);
}

void registerSetEditor(App& app, ExtensionWindows& windows) {
  if (findSetEditor(app)) return;
  auto holder = std::make_shared<SetEditor>(app, windows);
  SetEditor* e = holder.get();
  // Controls and windows reach these methods by handler name only, so a name changed here must
  // change wherever it is bound or called.
  const std::pair<std::string_view, void (SetEditor::*)()> handlers[] = {
      // clang-format off
      {"refresh_DECS", &SetEditor::refreshWindow},   {"refreshSubEC", &SetEditor::refreshParts},
      {"removeECSet", &SetEditor::removeSet},        {"removeECSetPart", &SetEditor::removePart},
      {"addDECS", &SetEditor::addSet},               {"openDECSA", &SetEditor::openAddCondition},
      {"openDecsaAs", &SetEditor::prepareAddCondition}, {"refreshDeCsa", &SetEditor::refreshCustomLists},
      {"Sdesca", &SetEditor::addPart},               {"Rtd", &SetEditor::removeCurrent},
      {"CLOSEDECS", &SetEditor::closeWindow},        {"closeDecsa", &SetEditor::closeAddCondition},
      // clang-format on
  };
  // Each handler copies the member pointer but keeps e as a raw pointer, valid because the holder
  // stored at the end owns the editor.
  for (const auto& [name, fn] : handlers) app.addHandler(name, [e, fn] { (e->*fn)(); });
  // These two handlers each reset the choice in one list: actions here, functions in the next.
  // Since addPart looks at functions first, a function left selected would hide an action chosen
  // later.
  app.addHandler("ToggleDecsa",
                 [&windows] { toolkit::setIndex(windows.control(kAddConditionWindow, addcondition::Actions), 0); });
  app.addHandler("ToggleDecsa2",
                 [&windows] { toolkit::setIndex(windows.control(kAddConditionWindow, addcondition::Functions), 0); });
  // Renderers are a separate registry from handlers, so a method needed in both is entered twice,
  // as refreshWindow is under refresh_DECS. The title-only refresh is reachable only as a
  // renderer.
  const std::pair<std::string_view, void (SetEditor::*)()> renderers[] = {
      // clang-format off
      {"refresh_DECS", &SetEditor::refreshWindow},         {"refreshECSetLists", &SetEditor::refreshSetList},
      {"refreshSubEC", &SetEditor::refreshParts},          {"refreshCurrentConditions", &SetEditor::refreshCurrent},
      {"refreshDeCsa", &SetEditor::refreshCustomLists},    {"refreshConditionSets", &SetEditor::refreshSetListOnly},
      // clang-format on
  };
  for (const auto& [name, fn] : renderers) app.setRenderer(name, [e, fn] { (e->*fn)(); });
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

SetEditor* findSetEditor(App& app) { return gadgets::findGadget<SetEditor>(app, kHolder); }

}  // namespace quenlor::ui::extensions
