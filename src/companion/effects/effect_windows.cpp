/*
 * Lets the user pick actions and internal functions in two windows, put them in order in a third,
 * and save the result in the agent's CActions and ESets tables. effectWindowTables describes the
 * windows, and addEffectRoutines registers the handlers those descriptions call by name, so the
 * strings on both sides must match. The choices are held in the list controls: the third window
 * reads the chosen lists of the first two when it opens. Rows then move into two parallel columns,
 * kind and name, which createEffectSet turns into stored steps before it empties the working
 * lists.
 */
#include "companion/effects/effect_windows.hpp"

#include <cstdio>

#include "companion/effects/table_texts.hpp"
#include "companion/framework/chosen_list.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = effect_names;

namespace {

constexpr std::string_view kEffects = "Creating Effects";
constexpr std::string_view kFunctionsWindow = "Creating Effects 2: Internal Functions";
constexpr std::string_view kArrange = "Arrange New Effect Set";

}  // namespace

// The number in in(12) or in(13) is the zero-based place of the Group row in the same list: twelve
// rows come before "Required", thirteen before "The End Result Effect". A row added, removed or
// moved ahead of the group means changing that number in the rows that sit inside it.
std::vector<WizardWindow> effectWindowTables() {
  std::vector<WizardWindow> windows;
  {
    // clang-format off
    WizardWindow w{21, kEffects, kEffects, 365, 388,
                   {
                       ControlRow{Kind::List, "", 12, 136, 144, 88}.named(n::kAllActions),
                       ControlRow{Kind::PushButton, "&Remove", 216, 224, 132, 16}.named("PushButton401").onClick("PushButton401_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 8, 324, 88, 28}.named("PushButton220").onClick("PushButton220_onClick"),
                       {Kind::LText, "All Actions You've Made:", 12, 116, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 260, 324, 88, 28}.named("PushButton221").onClick("PushButton221_onClick"),
                       {Kind::LText, "Step 1: Creating Actions", 12, 8, 148, 24},
                       ControlRow{Kind::PushButton, "==>", 168, 176, 36, 28}.named("PushButton395").onClick("PushButton395_onClick"),
                       {Kind::LText, "Do you have any external programs involved in the effect?", 12, 32, 284, 20},
                       ControlRow{Kind::List, "", 216, 136, 132, 88}.named(n::kChosenActions),
                       {Kind::LText, "If so, you will need to create actions before proceeding.", 12, 52, 284, 20},
                       {Kind::LText, "This Effect:", 216, 116, 64, 20},
                       {Kind::LText, "If your actions are already assigned or you won't use any", 12, 72, 292, 20},
                       {Kind::Group, "Required", 12, 244, 332, 72},
                       {Kind::LText, "programs in you effect, click Next.", 12, 92, 288, 20},
                       ControlRow{Kind::LText, "What would you like to call your Effect Set?", 52, 16, 252, 20}.in(12),
                       ControlRow{Kind::EditText, "Enter Title Here.", 80, 36, 160, 20}.in(12).named(n::kTitleField),
                       ControlRow{Kind::PushButton, "Click &Here to Create Actions", 104, 324, 148, 28}.named("PushButton229").onClick("PushButton229_onClick"),
                   }};
    w.windowHandlers = {{Event::Open, "Window22_onOpen"}};
    windows.push_back(std::move(w));
  }
  {
    WizardWindow w{34, kFunctionsWindow, kFunctionsWindow, 465, 324,
                   {
                       {Kind::LText, "Do You want to use any internal functions in your effect?  Choose yes", 12, 12, 336, 20},
                       ControlRow{Kind::PushButton, "&Next", 136, 260, 60, 28}.named("PushButton402").onClick("PushButton402_onClick"),
                       ControlRow{Kind::PushButton, "&Remove", 252, 224, 192, 28}.named("PushButton392").onClick("PushButton392_onClick"),
                       ControlRow{Kind::List, "", 12, 104, 188, 120}.named(n::kFunctions),
                       ControlRow{Kind::PushButton, "==>", 204, 152, 44, 28}.named("PushButton387").onClick("PushButton387_onClick"),
                       ControlRow{Kind::PushButton, "I Need to &Make More Internal Functions", 204, 260, 240, 28}.named("PushButton385").onClick("PushButton385_onClick"),
                       {Kind::LText, "if you would like to make the effect capable of affecting the agent itself.", 12, 32, 416, 20},
                       {Kind::LText, "Internal functions that you've created:", 12, 84, 204, 20},
                       ControlRow{Kind::List, "", 252, 104, 192, 120}.named(n::kChosenFunctions),
                       ControlRow{Kind::PushButton, "&Cancel", 8, 260, 60, 28}.named("PushButton383").onClick("PushButton383_onClick"),
                       {Kind::LText, "This effect:", 252, 84, 148, 20},
                       ControlRow{Kind::PushButton, "&Back", 76, 260, 60, 28}.named("PushButton391").onClick("PushButton391_onClick"),
                       {Kind::LText, "These are mainly used to give your agent a way to learn.  ", 12, 52, 340, 20},
                   }};
    w.windowHandlers = {{Event::Open, "Window37_onOpen"}};
    windows.push_back(std::move(w));
  }
  {
    WizardWindow w{59, kArrange, kArrange, 361, 476,
                   {
                       {Kind::LText, "Now that you have the internal functions and actions for your effect, you ", 4, 8, 348, 20},
                       {Kind::LText, "have to arrange the order that you want the objects to run in.", 4, 28, 300, 20},
                       ControlRow{Kind::List, "", 8, 84, 148, 120}.named(n::kArrangeActions),
                       ControlRow{Kind::List, "", 164, 84, 180, 120}.named(n::kArrangeFunctions),
                       {Kind::LText, "Actions You Have Chosen:", 4, 64, 148, 20},
                       {Kind::LText, "Internal Functions You Have Chosen:", 160, 64, 184, 20},
                       ControlRow{Kind::List, "", 8, 260, 148, 120}.named(n::kCustomActions),
                       {Kind::LText, "Custom Actions You Can Add:", 4, 240, 152, 20},
                       ControlRow{Kind::PushButton, "Add To &End Result", 8, 204, 148, 20}.named("PushButton1071").onClick("PushButton1071_onClick"),
                       ControlRow{Kind::PushButton, "Add To End Re&sult", 164, 204, 180, 20}.named("PushButton1072").onClick("PushButton1072_onClick"),
                       ControlRow{Kind::PushButton, "&Add to End Result", 8, 380, 148, 20}.named("PushButton1073").onClick("PushButton1073_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 8, 416, 88, 28}.named("PushButton1076").onClick("PushButton1076_onClick"),
                       ControlRow{Kind::PushButton, "Create This E&ffect Set", 208, 408, 136, 36}.named("PushButton1077").onClick("PushButton1077_onClick"),
                       {Kind::Group, "The End Result Effect", 160, 232, 192, 172},
                       ControlRow{Kind::PushButton, "&Put Back in Other List", 4, 144, 180, 20}.in(13).named("PushButton1075").onClick("PushButton1075_onClick"),
                       ControlRow{Kind::List, "", 4, 20, 48, 120}.in(13).named(n::kKindColumn).onChange("List1074_onChange"),
                       ControlRow{Kind::List, "", 52, 20, 132, 120}.in(13).named(n::kNameColumn).onChange("List1064_onChange"),
                   }};
    w.windowHandlers = {{Event::Open, "Window73_onOpen"}};
    windows.push_back(std::move(w));
    // clang-format on
  }
  return windows;
}

namespace {

// Clearing first makes a second opening replace the rows instead of adding them again.
void refill(Companion& c, std::string_view list, const std::vector<std::string>& items) {
  Id id = c.id(list);
  toolkit::clearListItems(id);
  addItemsToList(id, items);
}

// The selected item of source becomes a new last End Result row.
void moveToEndResult(Companion& c, std::string_view source, std::string_view tag) {
  Id from = c.id(source);
  std::string text = selectedItemText(from);
  // Empty text stops the move; this covers a damaged record, which fieldTexts shows as "" and
  // which would otherwise become a step without a name.
  if (text.empty()) return;
  // Tag and text are appended together, so row i of the kind column describes row i of the name
  // column. putBack, createEffectSet and the two change handlers depend on that pairing.
  toolkit::addListItem(c.id(n::kKindColumn), tag);
  toolkit::addListItem(c.id(n::kNameColumn), text);
  toolkit::removeListItem(from, toolkit::getIndex(from));
}

// Undoes moveToEndResult: takes one row out of both columns and appends the name to the list its
// tag points to. The name comes back at the end of that list, not at its former place.
void putBack(Companion& c) {
  Id names = c.id(n::kNameColumn);
  Id kinds = c.id(n::kKindColumn);
  int row = toolkit::getIndex(names);
  // Either column may hold the selection, so the kind column is asked when the name column reports
  // 0, which stands for no selection.
  if (row == 0) row = toolkit::getIndex(kinds);
  if (row == 0) return;
  std::string name = selectedItemText(names);
  std::string kind = selectedItemText(kinds);
  if (name.empty() || kind.empty()) return;
  toolkit::removeListItem(names, row);
  toolkit::removeListItem(kinds, row);
  // The tags are those that addEffectRoutines passes to moveToEndResult: "CAction" contains
  // "CAct", "IntFunc" contains "IntF", and "Action" contains neither and falls through to the
  // plain actions. A test for "Action" could not come first, since "CAction" contains it too.
  std::string_view home = kind.find("CAct") != std::string::npos   ? n::kCustomActions
                          : kind.find("IntF") != std::string::npos ? n::kArrangeFunctions
                                                                   : n::kArrangeActions;
  toolkit::addListItem(c.id(home), name);
}

void writeToConsole(Companion& c, std::string_view text) {
  if (c.console == nullptr) {
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return;
  }
  if (!c.console->isOpen()) c.console->open();
  c.console->write(text);
}

// Turns a tag from the kind column into the code stored in a step: "CAction" gives "CA", "IntFunc"
// gives "CF", and everything else, including "Action", gives "Action".
std::string_view effectKind(const std::string& tag) {
  if (tag.find("CAct") != std::string::npos) return "CA";
  if (tag.find("Int") != std::string::npos) return "CF";
  return "Action";
}

// Saves the End Result rows as one custom action, then adds an effect set whose single step names
// that action. Rows "Action"/"beep" and "IntFunc"/"learn" become the steps {{"Action", "beep"},
// {"CF", "learn"}}.
void createEffectSet(Companion& c) {
  std::vector<std::string> names = listItemTexts(c.id(n::kNameColumn));
  if (names.empty()) return;
  showMessageBox("A New Custom Action will now be created\nin order to simplify the effect", "Creating Effect");
  std::vector<std::string> kinds = listItemTexts(c.id(n::kKindColumn));
  // kinds is indexed with positions from names below, so unequal columns must stop here, before
  // anything is stored.
  if (kinds.size() != names.size()) return;
  Value steps = Value::list();
  for (std::size_t i = 0; i < names.size(); ++i) {
    steps.push(Value::list({Value::text(effectKind(kinds[i])), Value::text(names[i])}));
    // Counting rows, not effects, makes the final number depend on the length: from 5, three rows
    // lead to "WizardCA8".
    ++c.wizardNameCounter;
  }
  writeToConsole(c, valueToText(steps) + "\n");
  Value name = Value::text("WizardCA" + std::to_string(c.wizardNameCounter));
  Value& actions = c.agent[TableId::CActions];
  // The table is moved out, extended and assigned back to the same slot; without the assignment
  // the agent would be left with a moved-from table.
  actions = addUnique(std::move(actions), Value::list({name, steps}));
  Value title = Value::text(toolkit::getText(c.id(n::kTitleField)));
  Value& sets = c.agent[TableId::ESets];
  // The set refers to the custom action by name only, so this must be the same name value that was
  // stored above.
  sets = addUnique(std::move(sets), Value::list({title, Value::list({Value::list({Value::text("CA"), name})})}));
  // The chosen lists of the first two windows are cleared as well, because the arrange window
  // refills itself from them and would offer the finished effect's items again. kAllActions and
  // kFunctions can stay, as their windows refill them on opening.
  for (std::string_view list : {n::kNameColumn, n::kKindColumn, n::kCustomActions, n::kArrangeFunctions,
                                n::kArrangeActions, n::kChosenActions, n::kChosenFunctions})
    toolkit::clearListItems(c.id(list));
  toolkit::setText(c.id(n::kTitleField), "");
  showMessageBox("Your Effect has been created successfully.\nYou will now return to the main Window.",
                 "Effect Created Successfully");
  closeAndShowMain(c, kArrange);
}

}  // namespace

// Each handler holds a copy of the pointer cp, so the Companion must stay alive at the same
// address for as long as a handler can run.
void addEffectRoutines(Companion& c) {
  Companion* cp = &c;
  // "Creating Effects"
  c.addHandler("Window22_onOpen", [cp] { refill(*cp, n::kAllActions, fieldTexts(cp->agent[TableId::Actions], 1)); });
  c.addHandler("PushButton395_onClick", [cp] { copySelected(*cp, n::kAllActions, n::kChosenActions); });
  c.addHandler("PushButton401_onClick", [cp] { removeSelected(*cp, n::kChosenActions); });
  c.addHandler("PushButton220_onClick", [cp] { closeAndShowMain(*cp, kEffects); });
  // The target is given as a literal title, not a constant, so it must be kept equal to that
  // window's name by hand.
  c.addHandler("PushButton229_onClick", [cp] { closeAndOpen(*cp, kEffects, "External Programs"); });
  c.addHandler("PushButton221_onClick", [cp] { closeAndOpen(*cp, kEffects, kFunctionsWindow); });
  // "Creating Effects 2: Internal Functions"
  c.addHandler("Window37_onOpen",
               [cp] { refill(*cp, n::kFunctions, fieldTexts(cp->agent[TableId::ILExtensions], 0)); });
  c.addHandler("PushButton387_onClick", [cp] { copySelected(*cp, n::kFunctions, n::kChosenFunctions); });
  c.addHandler("PushButton392_onClick", [cp] { removeSelected(*cp, n::kChosenFunctions); });
  c.addHandler("PushButton383_onClick", [cp] { closeAndShowMain(*cp, kFunctionsWindow); });
  c.addHandler("PushButton391_onClick", [cp] { closeAndOpen(*cp, kFunctionsWindow, kEffects); });
  c.addHandler("PushButton402_onClick", [cp] { closeAndOpen(*cp, kFunctionsWindow, kArrange); });
  c.addHandler("PushButton385_onClick", [cp] { closeAndOpen(*cp, kFunctionsWindow, "Agent Self-Upgrading"); });
  // "Arrange New Effect Set"
  c.addHandler("Window73_onOpen", [cp] {
    // These two lists come from controls, not from the agent, so going back, changing the choice
    // and returning rebuilds them from the current choice.
    refill(*cp, n::kArrangeActions, listItemTexts(cp->id(n::kChosenActions)));
    refill(*cp, n::kArrangeFunctions, listItemTexts(cp->id(n::kChosenFunctions)));
    // Custom actions are listed by their first field, where createEffectSet puts the name, so an
    // effect made earlier can be a step of a new one.
    refill(*cp, n::kCustomActions, fieldTexts(cp->agent[TableId::CActions], 0));
  });
  // These three tags are matched by substring in putBack and effectKind; a changed or new tag has
  // to be recognised in both.
  c.addHandler("PushButton1071_onClick", [cp] { moveToEndResult(*cp, n::kArrangeActions, "Action"); });
  c.addHandler("PushButton1072_onClick", [cp] { moveToEndResult(*cp, n::kArrangeFunctions, "IntFunc"); });
  c.addHandler("PushButton1073_onClick", [cp] { moveToEndResult(*cp, n::kCustomActions, "CAction"); });
  // The two columns work as one table: selecting a row in either selects the same row in the
  // other, which lets putBack read a name and a kind that belong together.
  c.addHandler("List1074_onChange",
               [cp] { toolkit::setIndex(cp->id(n::kNameColumn), toolkit::getIndex(cp->id(n::kKindColumn))); });
  c.addHandler("List1064_onChange",
               [cp] { toolkit::setIndex(cp->id(n::kKindColumn), toolkit::getIndex(cp->id(n::kNameColumn))); });
  c.addHandler("PushButton1075_onClick", [cp] { putBack(*cp); });
  c.addHandler("PushButton1077_onClick", [cp] { createEffectSet(*cp); });
  c.addHandler("PushButton1076_onClick", [cp] { closeAndShowMain(*cp, kArrange); });
}

}  // namespace quenlor::companion
