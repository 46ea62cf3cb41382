// Building condition sets through "Condition Wizard", "Create New Condition
// Set" and "Defining Your Conditions".

#include "companion/conditions/condition_windows.hpp"
#include "companion_fixture.hpp"
#include "engine/conditions/kind_table.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = condition_names;

// Builds condition sets by clicking through the wizard, the title window and the defining window,
// and checks what reaches the agent. Added conditions gather in the companion's pendingConditions
// and go to the CSets table when Done is clicked with a title and at least one pending condition.
// The pending list outlives a change of window, which is why the tests can walk back to the wizard
// and continue. AtDefining does the walk to the defining window, and the record helpers build the
// expected values.
Value texts(std::initializer_list<const char*> words) {
  std::vector<Value> out;
  for (const char* w : words) out.push_back(Value::text(w));
  return Value::list(std::move(out));
}

// A condition is its kind number and two word lists, required before optional. Callers spell out
// the empty places: "cake pie" under kind 19 is {19, {{cake, pie, ""}, {"", "", ""}}}.
Value condition(int kind, std::initializer_list<const char*> required, std::initializer_list<const char*> optional) {
  return Value::list({kind, Value::list({texts(required), texts(optional)})});
}

// The user at "Defining Your Conditions", reached through the wizard.
struct AtDefining : StartedCompanion {
  AtDefining() {
    leaveMainWindow(*c, "Condition Wizard");
    click("PushButton190");  // "&New Condition Set"
    click("PushButton198");  // "&Next" with the initial title
  }
  std::string count() { return toolkit::getText(id(n::kCountLabel)); }
  // A row of 0 leaves the list's choice as it is. Adding clears that choice, so a following add
  // has to name its row again.
  void add(int row, std::string_view blanks, std::string_view optional) {
    if (row > 0) pick(n::kKindList, row);
    type(n::kBlanksField, blanks);
    type(n::kOptionalField, optional);
    click("PushButton214");
  }
};

TEST(CompanionConditions, TheKindListHoldsTheConditionKinds) {
  AtDefining s;
  ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{"Defining Your Conditions"});
  std::vector<std::string> rows = td::shownItems(s.id(n::kKindList));
  ASSERT_EQ(rows.size(), 149u);
  EXPECT_EQ(rows[0], "___ is an action.");
  EXPECT_EQ(rows[5], " ");
  EXPECT_EQ(rows[18], "___ equals ___.");
  // Two kinds share one text, so a condition has to be known by its row number and not by its
  // wording.
  EXPECT_EQ(rows[4], rows[118]);
  EXPECT_EQ(rows[148], "Stress is below ___.");
  // The index counts from 0 but picking and the stored kinds count from 1: rows[18] is picked as
  // row 19 and stored as kind 19.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], toString(conditionKinds()[i])) << i + 1;

  s.pick(n::kKindList, 19);
  EXPECT_EQ(toolkit::getText(s.id(n::kCurrentCondition)), "___ equals ___.");
}

TEST(CompanionConditions, AddingConditions) {
  struct Case {
    int row;
    const char* blanks;
    const char* optional;
    Value stored;
  };
  // The texts are put in lower case, split at blanks and cut or filled up to three words: "one two
  // three four" loses its fourth word, and "x" gains two empty ones. A comma becomes a word of its
  // own and takes up a place, as in "cake, pie".
  const Case cases[] = {
      {19, "Cake  Pie", "", condition(19, {"cake", "pie", ""}, {"", "", ""})},
      {21, "one two three four", "a", condition(21, {"one", "two", "three"}, {"a", "", ""})},
      {21, "cake, pie", "", condition(21, {"cake", ",", "pie"}, {"", "", ""})},
      {6, "x", "", condition(6, {"x", "", ""}, {"", "", ""})},  // a separator row is a kind
      {0, "Enter in words for the Blank Spaces Here.  Do not use commas.", "Enter in words for the (___) here.",
       condition(2, {"enter", "in", "words"}, {"enter", "in", "words"})},
  };
  for (const Case& c : cases) {
    // A new companion per case keeps the pending list to one condition and gives the last case the
    // untouched initial texts it needs.
    AtDefining s;
    SCOPED_TRACE(c.blanks);
    if (c.row == 0) {
      s.pick(n::kKindList, 2);  // the fields keep their initial texts
      s.click("PushButton214");
    } else {
      s.add(c.row, c.blanks, c.optional);
    }
    EXPECT_EQ(s.c->pendingConditions, Value::list({c.stored}));
    EXPECT_EQ(s.count(), "1");
    EXPECT_EQ(toolkit::getIndex(s.id(n::kKindList)), 0);
    EXPECT_EQ(toolkit::getText(s.id(n::kBlanksField)), "");
    EXPECT_EQ(toolkit::getText(s.id(n::kOptionalField)), "");
    EXPECT_EQ(s.table(TableId::CSets), Value::list()) << "nothing stored before Done";
  }
}

TEST(CompanionConditions, RefusalsChangeNothing) {
  AtDefining s;
  // No row chosen: nothing, and the fields keep their text.
  s.type(n::kBlanksField, "cake");
  s.click("PushButton214");
  EXPECT_EQ(s.c->pendingConditions, Value::list());
  EXPECT_EQ(toolkit::getText(s.id(n::kBlanksField)), "cake");
  EXPECT_EQ(s.count(), "0");

  // The same condition twice is kept once.
  s.add(19, "cake pie", "");
  // The row and both texts are entered anew, since the first add emptied them. The second
  // condition equals the pending one and is dropped.
  s.add(19, "cake pie", "");
  EXPECT_EQ(s.c->pendingConditions.size(), 1u);
  EXPECT_EQ(s.count(), "1");

  // Done without a title does nothing.
  toolkit::setText(s.id(n::kTitleField), "");
  // One condition is pending at this point, so the empty title alone holds Done back.
  s.click("PushButton217");
  EXPECT_EQ(s.table(TableId::CSets), Value::list());
  EXPECT_EQ(s.prompter.messageCount(), 0u);

  // Start over empties the pending list, nothing else.
  s.pick(n::kKindList, 20);
  s.click("PushButton1024");
  EXPECT_EQ(s.c->pendingConditions, Value::list());
  EXPECT_EQ(s.count(), "0");
  EXPECT_EQ(toolkit::getText(s.id(n::kCurrentCondition)), "___ doesn't equal ___.");

  // Done without pending conditions does nothing.
  toolkit::setText(s.id(n::kTitleField), "Hungry");
  // Now the title is there and the pending list is empty, the reverse of the refusal above.
  s.click("PushButton217");
  EXPECT_EQ(s.table(TableId::CSets), Value::list());
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST(CompanionConditions, StoringListingAndRemovingSets) {
  AtDefining s;
  s.add(19, "cake pie", "");
  // Pending conditions survive leaving and coming back.
  s.click("PushButton216");  // "&Back to Condition Wizard"
  ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{"Condition Wizard"});
  s.click("PushButton190");
  s.type(n::kTitleField, "Hungry");
  s.click("PushButton198");
  // The label shows the pending count as soon as the window opens again, not just after an add.
  EXPECT_EQ(s.count(), "1");
  s.add(113, "Kitchen", "");
  s.click("PushButton217");
  // Conditions are stored in the order they were added, so the one that was pending across the
  // change of windows comes first.
  Value hungry = Value::list({Value::text("Hungry"), Value::list({condition(19, {"cake", "pie", ""}, {"", "", ""}),
                                                                  condition(113, {"kitchen", "", ""}, {"", "", ""})})});
  EXPECT_EQ(s.table(TableId::CSets), Value::list({hungry}));
  EXPECT_EQ(s.prompter.lastMessage().text, "Your Condition Set has been added");
  EXPECT_EQ(s.prompter.lastMessage().title, "Adding Successful");
  EXPECT_EQ(s.c->pendingConditions, Value::list());
  EXPECT_EQ(s.count(), "0");
  // Storing empties the title as well, which the next steps rely on when they click "&Next"
  // without typing one.
  EXPECT_EQ(toolkit::getText(s.id(n::kTitleField)), "");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Defining Your Conditions"});

  // "&Next" with the emptied title does nothing until a title is typed.
  s.click("PushButton216");
  s.click("PushButton190");
  s.click("PushButton198");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Create New Condition Set"});
  // The same title with other conditions is a second record.
  s.type(n::kTitleField, "Hungry");
  s.click("PushButton198");
  s.add(36, "really", "");
  s.click("PushButton217");
  ASSERT_EQ(s.table(TableId::CSets).size(), 2u);

  // The wizard lists the titles; a damaged entry shows as an empty line.
  Value& sets = s.agent()[TableId::CSets];
  sets.push(Value::list());
  s.click("PushButton215");  // "&Cancel"
  // The wizard is entered anew so that its list is filled from the table with the damaged record
  // in it.
  leaveMainWindow(*s.c, "Condition Wizard");
  EXPECT_EQ(td::shownItems(s.id(n::kSetList)), (std::vector<std::string>{"Hungry", "Hungry", ""}));
  s.click("PushButton192");  // no row chosen: nothing
  EXPECT_EQ(s.table(TableId::CSets).size(), 3u);
  s.pick(n::kSetList, 1);
  // Removal goes by row and not by title, as both sets are called "Hungry".
  s.click("PushButton192");
  EXPECT_EQ(td::shownItems(s.id(n::kSetList)), (std::vector<std::string>{"Hungry", ""}));
  // The removed set held two conditions and the remaining one holds one, so the size tells the
  // equal titles apart.
  EXPECT_EQ(s.table(TableId::CSets)[0][1].size(), 1u) << "the second set stays";
}

TEST(CompanionConditions, RemovingTheOnlySetEmptiesTheTable) {
  StartedCompanion s;
  s.agent()[TableId::CSets] = Value::list({Value::list({Value::text("Only"), Value::list()})});
  leaveMainWindow(*s.c, "Condition Wizard");
  s.pick(n::kSetList, 1);
  s.click("PushButton192");
  EXPECT_EQ(s.table(TableId::CSets), Value::list());
  EXPECT_EQ(toolkit::getCount(s.id(n::kSetList)), 0);
}

TEST(CompanionConditions, TheWizardsWaysOut) {
  struct Move {
    const char* window;
    const char* button;
    const char* opened;
  } moves[] = {
      {"Condition Wizard", "PushButton185", "Create Autonomy"},
      {"Condition Wizard", "PushButton184", "Window18"},
      {"Condition Wizard", "PushButton186", "Window1"},
      {"Create New Condition Set", "PushButton200", "Condition Wizard"},
      {"Create New Condition Set", "PushButton199", "Window1"},
      {"Defining Your Conditions", "PushButton216", "Condition Wizard"},
      {"Defining Your Conditions", "PushButton215", "Window1"},
  };
  // One companion serves all the moves, so each pass has to put the windows back to the state the
  // next one starts from.
  StartedCompanion s;
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(m.window) + " " + m.button);
    leaveMainWindow(*s.c, m.window);
    s.click(m.button);
    EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{m.opened});
    // The loop runs over a list of names made beforehand, so closing windows does not disturb it.
    // The main window may be among those closed and is shown again afterwards, because the next
    // move leaves from there.
    for (const std::string& shown : s.visibleWindows()) toolkit::requestClose(s.id(shown));
    toolkit::showControl(s.id("Window1"), true);
  }
}

}  // namespace
}  // namespace quenlor::companion::testing
