/*
 * Runs the three windows in which condition sets are listed, titled, filled and stored. The path
 * goes from the title window to the gathering window, where accepted conditions join
 * pendingConditions on the companion; the Done button then stores that list under the title still
 * held by the earlier window's field. The Back and Cancel handlers of the gathering window leave
 * the pending conditions in place, so they wait there until stored or started over. Handler names
 * in the tables have to match those in addConditionRoutines.
 */
#include "companion/conditions/condition_windows.hpp"

#include "companion/conditions/condition_builder.hpp"
#include "core/record_list.hpp"
#include "engine/conditions/kind_table.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = condition_names;

// Each block has its own w, moved into the result when complete. Controls are placed by their
// coordinates and not by their order: the set list starts at 28 and is 120 high, so the remove
// button below it starts at 148.
std::vector<WizardWindow> conditionWindowTables() {
  std::vector<WizardWindow> windows;
  {
    // clang-format off
    WizardWindow w{18, "Condition Wizard", "Condition Wizard", 325, 300,
                   {
                       ControlRow{Kind::PushButton, "&Switch to Custom Response Wizard", 116, 236, 192, 28}
                           .named("PushButton184").onClick("PushButton184_onClick"),
                       ControlRow{Kind::PushButton, "Switch to Automation &Wizard", 116, 208, 192, 28}
                           .named("PushButton185").onClick("PushButton185_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 4, 236, 88, 28}.named("PushButton186").onClick("PushButton186_onClick"),
                       ControlRow{Kind::List, "", 8, 28, 172, 120}.named(n::kSetList),
                       {Kind::LText, "Existing Condition Sets:", 8, 8, 148, 20},
                       ControlRow{Kind::PushButton, "&New Condition Set", 188, 64, 120, 56}
                           .named("PushButton190").onClick("PushButton190_onClick"),
                       ControlRow{Kind::PushButton, "&Remove Condition Set", 8, 148, 172, 20}
                           .named("PushButton192").onClick("PushButton192_onClick"),
                   }};
    w.windowHandlers = {{Event::Open, "Window19_onOpen"}};
    windows.push_back(std::move(w));
  }
  {
    // This window has no open handler, so coming back to it runs nothing that would touch the
    // title field.
    WizardWindow w{19, "Create New Condition Set", "Create New Condition Set", 341, 165,
                   {
                       {Kind::LText, "What would you like to call your Condition Set?  This title is what", 16, 20, 312, 20},
                       {Kind::LText, "you will use later to add the set to responses and automation.", 16, 40, 296, 20},
                       ControlRow{Kind::EditText, "Enter Condition Set Title Here.", 16, 72, 184, 20}.named(n::kTitleField),
                       ControlRow{Kind::PushButton, "&Next", 208, 60, 116, 68}.named("PushButton198").onClick("PushButton198_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 16, 100, 92, 28}.named("PushButton199").onClick("PushButton199_onClick"),
                       ControlRow{Kind::PushButton, "&Back", 108, 100, 92, 28}.named("PushButton200").onClick("PushButton200_onClick"),
                   }};
    windows.push_back(std::move(w));
  }
  {
    // The fixed labels have no name; the count and the current condition are labels too but are
    // named, because handlers rewrite their text.
    WizardWindow w{
        20, "Defining Your Conditions", "Defining Your Conditions", 429, 488,
        {
            {Kind::LText, "Number of Conditions in this Set so far:", 184, 0, 192, 20},
            ControlRow{Kind::List, "", 12, 20, 396, 144}.named(n::kKindList).onChange("List202_onChange"),
            {Kind::LText, "Conditions to Choose From:", 12, 0, 148, 20},
            ControlRow{Kind::LText, "0", 376, 0, 44, 20}.named(n::kCountLabel),
            ControlRow{Kind::EditText, "Enter in words for the Blank Spaces Here.  Do not use commas.", 12, 288, 384, 20}
                .named(n::kBlanksField),
            ControlRow{Kind::PushButton, "Start Set O&ver", 168, 388, 88, 28}.named("PushButton1024").onClick("PushButton1024_onClick"),
            {Kind::LText, "Current Condition: ", 12, 168, 92, 20},
            ControlRow{Kind::EditText, "Enter in words for the (___) here.", 12, 332, 384, 20}.named(n::kOptionalField),
            {Kind::LText, "Now that you have a condition selected, you need to fill in the blanks.", 12, 188, 352, 20},
            {Kind::LText, "All conditions have at least one ___ in them.  If the ___ is inside of paranthesis", 12, 208, 380, 20},
            {Kind::LText, "they will look something like this:  (___).  These are optional blanks, and the ", 12, 228, 380, 20},
            {Kind::LText, "box for those is at the bottom of this window.  Please fill in the required ___ ", 12, 248, 388, 20},
            {Kind::LText, "(without the ()s ) here.  If there are more than one required ___, list them in order:", 12, 268, 384, 20},
            {Kind::LText, "And now the optional ___s:", 12, 312, 148, 20},
            ControlRow{Kind::PushButton, "Add This Condition to &My Set", 12, 360, 156, 56}
                .named("PushButton214").onClick("PushButton214_onClick"),
            ControlRow{Kind::PushButton, "&Cancel", 12, 424, 88, 28}.named("PushButton215").onClick("PushButton215_onClick"),
            ControlRow{Kind::PushButton, "&Back to Condition Wizard", 100, 424, 156, 28}
                .named("PushButton216").onClick("PushButton216_onClick"),
            ControlRow{Kind::PushButton, "I'm &Done, Create My Set", 276, 384, 136, 68}
                .named("PushButton217").onClick("PushButton217_onClick"),
            ControlRow{Kind::LText, "", 104, 168, 272, 20}.named(n::kCurrentCondition),
        }};
    // clang-format on
    w.windowHandlers = {{Event::Open, "Window21_onOpen"}};
    windows.push_back(std::move(w));
  }
  return windows;
}

namespace {

// Clears before filling, so it serves both the opening of the window and the refresh after a
// removal.
void listConditionSets(Companion& c) {
  Id list = c.id(n::kSetList);
  toolkit::clearListItems(list);
  addItemsToList(list, conditionSetTitles(c.agent));
}

// Called by the three handlers that change the pending list; a new one has to call it too, or the
// label goes stale.
void showCount(Companion& c) { toolkit::setText(c.id(n::kCountLabel), std::to_string(c.pendingConditions.size())); }

}  // namespace

void addConditionRoutines(Companion& c) {
  // Captured by value in the handlers, so the companion must stay at its address for as long as
  // they can run.
  Companion* cp = &c;
  // "Condition Wizard"
  c.addHandler("Window19_onOpen", [cp] { listConditionSets(*cp); });
  c.addHandler("PushButton190_onClick", [cp] { closeAndOpen(*cp, "Condition Wizard", "Create New Condition Set"); });
  c.addHandler("PushButton192_onClick", [cp] {
    int row = toolkit::getIndex(cp->id(n::kSetList));
    if (row < 1) return;
    Value& sets = cp->agent[TableId::CSets];
    // The row serves as the table position because conditionSetTitles gives a line for every
    // entry, damaged ones included: row 2 removes entry 2.
    sets = clearSeq(std::move(sets), Value(row));
    // Entries after the removed one have moved up, so the list is read afresh before another row
    // is used.
    listConditionSets(*cp);
  });
  c.addHandler("PushButton185_onClick", [cp] { closeAndOpen(*cp, "Condition Wizard", "Create Autonomy"); });
  c.addHandler("PushButton184_onClick", [cp] { closeAndOpen(*cp, "Condition Wizard", "Window18"); });
  c.addHandler("PushButton186_onClick", [cp] { closeAndShowMain(*cp, "Condition Wizard"); });

  // "Create New Condition Set"
  c.addHandler("PushButton198_onClick", [cp] {
    // An empty title keeps this window open, since storeConditionSet would refuse the set at the
    // end.
    if (toolkit::getText(cp->id(n::kTitleField)).empty()) return;
    closeAndOpen(*cp, "Create New Condition Set", "Defining Your Conditions");
  });
  c.addHandler("PushButton200_onClick", [cp] { closeAndOpen(*cp, "Create New Condition Set", "Condition Wizard"); });
  c.addHandler("PushButton199_onClick", [cp] { closeAndShowMain(*cp, "Create New Condition Set"); });

  // "Defining Your Conditions"
  c.addHandler("Window21_onOpen", [cp] {
    Id list = cp->id(n::kKindList);
    toolkit::clearListItems(list);
    const Value& kinds = conditionKinds();
    // Rows follow the order of conditionKinds, and the row number becomes the kind stored in a
    // condition, so row 4 is kind 4. Sorting or filtering this list would store wrong kinds.
    for (std::size_t i = 0; i < kinds.size(); ++i) toolkit::addListItem(list, toString(kinds[i]));
  });
  c.addHandler("List202_onChange",
               [cp] { toolkit::setText(cp->id(n::kCurrentCondition), selectedItemText(cp->id(n::kKindList))); });
  c.addHandler("PushButton214_onClick", [cp] {
    Id kinds = cp->id(n::kKindList);
    Id blanks = cp->id(n::kBlanksField);
    Id optional = cp->id(n::kOptionalField);
    // With no kind chosen the row is 0 and the add is refused; returning here keeps the typed
    // words.
    if (!addPendingCondition(cp->pendingConditions, toolkit::getIndex(kinds), toolkit::getText(blanks),
                             toolkit::getText(optional))) {
      return;
    }
    showCount(*cp);
    // Takes the selection away, so another click adds nothing until a kind is picked again.
    toolkit::setIndex(kinds, 0);
    toolkit::setText(blanks, "");
    toolkit::setText(optional, "");
  });
  c.addHandler("PushButton217_onClick", [cp] {
    // This field belongs to the title window, closed by then, so its text has to stay readable
    // after closing.
    Id title = cp->id(n::kTitleField);
    // Refused without a title or without a condition, leaving both as they are for another try.
    if (!storeConditionSet(cp->agent, cp->pendingConditions, toolkit::getText(title))) return;
    showCount(*cp);
    // Without a new title the next set is refused, so one title is not carried over to the next.
    toolkit::setText(title, "");
    showMessageBox("Your Condition Set has been added", "Adding Successful");
  });
  c.addHandler("PushButton1024_onClick", [cp] {
    // The title is kept, so the same set can be gathered again from nothing.
    cp->pendingConditions = Value::list();
    showCount(*cp);
  });
  c.addHandler("PushButton216_onClick", [cp] { closeAndOpen(*cp, "Defining Your Conditions", "Condition Wizard"); });
  c.addHandler("PushButton215_onClick", [cp] { closeAndShowMain(*cp, "Defining Your Conditions"); });
}

}  // namespace quenlor::companion
