// Effect sets arranged from actions, custom functions and custom actions, and
// condition-based autonomy built from condition and effect sets.

#include "companion/effects/effect_windows.hpp"
#include "companion/autonomy/autonomy_windows.hpp"
#include "companion_fixture.hpp"
#include "core/print_notation.hpp"

namespace quenlor::companion::testing {
namespace {

namespace e = effect_names;
namespace a = autonomy_names;

// Works the effect and autonomy windows by picking list rows and clicking buttons by name, then
// compares the agent's tables, the messages and the visible window. AtEffects gives the agent
// three sources and walks three windows to the End Result; AtAutonomy does the like for condition
// and effect sets, which end as one Omega entry. Both fixtures put their entries into the agent
// before a window opens, and the tests then find them in its lists. A stored effect set holds a
// link to a new custom action, and that custom action holds the arranged rows.
Value t(const char* s) { return Value::text(s); }
Value step(const char* kind, const char* name) { return Value::list({t(kind), t(name)}); }

// An agent holding action A, custom function B and custom action C; the
// console is a memory console.
struct AtEffects : StartedCompanion {
  // The name is the second item of an action but the first item of a function or custom action, so
  // the three lists read different places of their entries. C itself holds a step that names A.
  AtEffects() {
    agent()[TableId::Actions] = Value::list({Value::list({1, t("A"), t("/bin/a"), t("")})});
    agent()[TableId::ILExtensions] = Value::list({Value::list({t("B"), Value::list()})});
    agent()[TableId::CActions] = Value::list({Value::list({t("C"), Value::list({step("Action", "A")})})});
    c->console = &console;
  }
  // Through the three windows: every source's first item chosen, all three
  // rows moved into the End Result in the order action, function, custom action.
  void arrangeOneOfEach(std::string_view title) {
    leaveMainWindow(*c, "Creating Effects");
    // An empty title leaves the field as it stands: "Enter Title Here." in a window not typed
    // into, or nothing once a finished set has emptied it.
    if (!title.empty()) type(e::kTitleField, title);
    pick(e::kAllActions, 1);
    click("PushButton395");
    click("PushButton221");
    pick(e::kFunctions, 1);
    click("PushButton387");
    click("PushButton402");
    // The first element spells out std::pair because the element type of the braced list is
    // deduced from it; the bare braces after it convert to that type.
    for (auto [list, button] : {std::pair{e::kArrangeActions, "PushButton1071"},
                                {e::kArrangeFunctions, "PushButton1072"},
                                {e::kCustomActions, "PushButton1073"}}) {
      pick(list, 1);
      click(button);
    }
  }
  // The companion holds a pointer to this console, so a test can count its openings and read what
  // was printed.
  platform::MemoryConsole console;
};

// Follows three rows from the End Result into the tables. The rows go into a new custom action,
// and the effect set names that action in a single CA step.
TEST(CompanionEffects, ThreeRowsBecomeACustomActionAndAnEffectSetThatRunsIt) {
  AtEffects s;
  s.arrangeOneOfEach("Greeting");
  EXPECT_EQ(td::shownItems(s.id(e::kKindColumn)), (std::vector<std::string>{"Action", "IntFunc", "CAction"}));
  EXPECT_EQ(td::shownItems(s.id(e::kNameColumn)), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(td::shownItems(s.id(e::kCustomActions)), std::vector<std::string>{});
  s.click("PushButton1077");

  // The tags shown in the kind column are not the stored ones: "IntFunc" is stored as "CF" and
  // "CAction" as "CA", while "Action" stays.
  Value steps = Value::list({step("Action", "A"), step("CF", "B"), step("CA", "C")});
  // The counter starts at 57 and three rows bring it to 60. The name takes the value reached at
  // the end, hence WizardCA60, and the next three rows give WizardCA63.
  EXPECT_EQ(s.c->wizardNameCounter, 60);
  EXPECT_EQ(s.table(TableId::CActions).at1(2), Value::list({t("WizardCA60"), steps}));
  EXPECT_EQ(s.table(TableId::ESets),
            Value::list({Value::list({t("Greeting"), Value::list({step("CA", "WizardCA60")})})}));
  EXPECT_EQ(s.console.opened, 1);
  EXPECT_EQ(s.console.screenText()[0], valueToText(steps));
  // One brace opens the list of steps, one the first step and one its tag "Action", whose first
  // letter A has the code 65.
  EXPECT_EQ(s.console.screenText()[0].substr(0, 6), "{{{65,") << "texts print as their character codes";
  // A fatal check, so that the last message is not read when the count is wrong; the success text
  // is the second of the two.
  ASSERT_EQ(s.prompter.messageCount(), 2u);
  EXPECT_EQ(s.prompter.lastMessage().text,
            "Your Effect has been created successfully.\nYou will now return to the main Window.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Effect Created Successfully");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
  for (std::string_view list : {e::kChosenActions, e::kChosenFunctions, e::kKindColumn, e::kNameColumn})
    EXPECT_EQ(td::shownItems(s.id(list)), std::vector<std::string>{}) << list;

  // A second set without a typed title: the emptied field gives the empty title.
  s.arrangeOneOfEach("");
  s.click("PushButton1077");
  EXPECT_EQ(s.c->wizardNameCounter, 63);
  EXPECT_EQ(s.table(TableId::ESets).at1(2), Value::list({t(""), Value::list({step("CA", "WizardCA63")})}));
  // C from the fixture, WizardCA60 and WizardCA63: the second set adds its own custom action
  // although its rows are the same as before.
  EXPECT_EQ(s.table(TableId::CActions).size(), 3u);
}

// Done with no rows must leave no trace: no half-made custom action, no used-up number, no console
// and no message, and the window stays open.
TEST(CompanionEffects, AnEmptyEndResultStoresNothing) {
  AtEffects s;
  leaveMainWindow(*s.c, "Arrange New Effect Set");
  Value before = s.table(TableId::CActions);
  s.click("PushButton1077");
  EXPECT_EQ(s.prompter.messageCount(), 0u);
  EXPECT_EQ(s.table(TableId::CActions), before);
  EXPECT_EQ(s.table(TableId::ESets), Value::list());
  EXPECT_EQ(s.c->wizardNameCounter, 57);
  EXPECT_EQ(s.console.opened, 0);
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Arrange New Effect Set"});
}

// The kind column's tag decides where a row goes back to, and both columns must lose the same row
// or kinds and names would no longer pair up.
TEST(CompanionEffects, ARowPutBackReturnsToTheListItsTagNames) {
  AtEffects s;
  s.arrangeOneOfEach("x");
  struct Case {
    int row;  // picked in the kind column
    std::string_view home;
    const char* name;
  };
  // Rows leave from the end so that the positions stay put.
  for (const Case& k :
       {Case{3, e::kCustomActions, "C"}, Case{2, e::kArrangeFunctions, "B"}, Case{1, e::kArrangeActions, "A"}}) {
    // Picking in the kind column is enough, since the name column follows the selection.
    s.pick(e::kKindColumn, k.row);
    EXPECT_EQ(toolkit::getIndex(s.id(e::kNameColumn)), k.row) << "a row is picked in both columns";
    s.click("PushButton1075");
    // The row is looked for at the end of its home list, where a returned row is added.
    EXPECT_EQ(td::shownItems(s.id(k.home)).back(), k.name);
    EXPECT_EQ(toolkit::getCount(s.id(e::kKindColumn)), k.row - 1);
    EXPECT_EQ(toolkit::getCount(s.id(e::kNameColumn)), k.row - 1);
  }
  s.click("PushButton1075");  // nothing left, nothing selected
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

// Taking an action leaves it selected in the source list, so the second click takes it again.
// Removing one clears the selection, so the second removal click finds nothing.
TEST(CompanionEffects, ChoicesRepeatAndSurviveLeavingTheWindows) {
  AtEffects s;
  leaveMainWindow(*s.c, "Creating Effects");
  s.pick(e::kAllActions, 1);
  s.click("PushButton395");
  s.click("PushButton395");
  s.click("PushButton220");  // cancel: the choices stay
  leaveMainWindow(*s.c, "Creating Effects");
  EXPECT_EQ(td::shownItems(s.id(e::kChosenActions)), (std::vector<std::string>{"A", "A"}));
  s.pick(e::kChosenActions, 1);
  s.click("PushButton401");
  s.click("PushButton401");  // nothing selected any more
  EXPECT_EQ(td::shownItems(s.id(e::kChosenActions)), std::vector<std::string>{"A"});
  EXPECT_EQ(toolkit::getText(s.id(e::kTitleField)), "Enter Title Here.");
}

// An action without a second item, a bare number and an empty list each keep a line, so row
// numbers still match the table: "ok" is the third entry and stands on the third line.
TEST(CompanionEffects, DamagedEntriesListAsEmptyLines) {
  AtEffects s;
  s.agent()[TableId::Actions] = Value::list({Value::list({1}), 7, Value::list({0, t("ok")})});
  s.agent()[TableId::ILExtensions] = Value::list({Value::list(), 3});
  s.agent()[TableId::CActions] = Value::list({Value::list()});
  leaveMainWindow(*s.c, "Creating Effects");
  EXPECT_EQ(td::shownItems(s.id(e::kAllActions)), (std::vector<std::string>{"", "", "ok"}));
  s.pick(e::kAllActions, 1);
  s.click("PushButton395");  // an empty line is not taken
  EXPECT_EQ(td::shownItems(s.id(e::kChosenActions)), std::vector<std::string>{});
  s.click("PushButton221");
  EXPECT_EQ(td::shownItems(s.id(e::kFunctions)), (std::vector<std::string>{"", ""}));
  s.click("PushButton402");
  EXPECT_EQ(td::shownItems(s.id(e::kCustomActions)), std::vector<std::string>{""});
  // The empty line can be selected, but moving it must add no row to the End Result.
  s.pick(e::kCustomActions, 1);
  s.click("PushButton1073");
  EXPECT_EQ(toolkit::getCount(s.id(e::kNameColumn)), 0);
}

// Condition sets A and B and effect set E.
struct AtAutonomy : StartedCompanion {
  // The condition sets are empty and E names a custom action X that the agent does not hold; only
  // the titles matter to the Omega entry.
  AtAutonomy() {
    agent()[TableId::CSets] = Value::list({Value::list({t("A"), Value::list()}), Value::list({t("B"), Value::list()})});
    agent()[TableId::ESets] = Value::list({Value::list({t("E"), Value::list({step("CA", "X")})})});
  }
  // Rows are copied from the source list, so a row number may be given twice. The last click goes
  // on to the effects window and carries the choices with it.
  void chooseConditions(std::initializer_list<int> rows) {
    leaveMainWindow(*c, "Creating Autonomy Conditions");
    for (int row : rows) {
      pick(a::kConditionSets, row);
      click("PushButton406");
    }
    click("PushButton243");
  }
  // Expects the effects window to be open, as chooseConditions leaves it.
  void chooseEffect() {
    pick(a::kEffectSets, 1);
    click("PushButton424");
  }
};

TEST(CompanionAutonomy, ConditionAndEffectSetsBecomeOneOmegaEntry) {
  AtAutonomy s;
  s.chooseConditions({1, 2});
  EXPECT_EQ(td::shownItems(s.id(a::kChosenConditions)), (std::vector<std::string>{"A", "B"}));
  s.chooseEffect();
  s.click("PushButton426");
  // The entry puts the effect titles first and the condition titles second, the reverse of the
  // order in which they were chosen.
  Value entry = Value::list({Value::list({t("E")}), Value::list({t("A"), t("B")})});
  EXPECT_EQ(s.table(TableId::OmegaLogic), Value::list({entry}));
  ASSERT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_EQ(s.prompter.lastMessage().title, "Add Successful");
  EXPECT_EQ(s.prompter.lastMessage().text,
            "Your Omega (Autonomy) logic has been created.\nWhenever the conditions you chose are true,\n"
            "The Effects you chose will run.  These are\nchecked 10 times every second by default.\n"
            "You can create autonomy that that creates\nmore autonomy logics by using internal \nfunctions.");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});

  // The same choices again: still one entry. A set chosen twice stands twice.
  s.chooseConditions({1, 2});
  s.chooseEffect();
  s.click("PushButton426");
  EXPECT_EQ(s.table(TableId::OmegaLogic).size(), 1u);
  // {A, A} differs from the stored {A, B}, so this entry is added as the second one; the repeated
  // title is not merged.
  s.chooseConditions({1, 1});
  s.chooseEffect();
  s.click("PushButton426");
  EXPECT_EQ(s.table(TableId::OmegaLogic).at1(2), Value::list({Value::list({t("E")}), Value::list({t("A"), t("A")})}));
}

// Tries Done first without an effect set and then without a condition set; both leave the table
// empty and the window open, without a message.
TEST(CompanionAutonomy, AMissingSideStoresNothing) {
  AtAutonomy s;
  s.chooseConditions({2});
  s.click("PushButton426");  // no effect set chosen
  // Back: the condition sets were moved over, so the list there is empty.
  s.click("PushButton430");
  EXPECT_EQ(td::shownItems(s.id(a::kThisAutonomy)), std::vector<std::string>{});
  // Going on again replaces the chosen conditions with the now empty list, so B is gone from here
  // too.
  s.click("PushButton243");
  EXPECT_EQ(td::shownItems(s.id(a::kChosenConditions)), std::vector<std::string>{});
  s.chooseEffect();
  s.click("PushButton426");  // no condition set
  EXPECT_EQ(s.table(TableId::OmegaLogic), Value::list());
  EXPECT_EQ(s.prompter.messageCount(), 0u);
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Creating Autonomy Effects"});
}

// Goes through the radio buttons one by one. An empty choice leaves the starting check, which
// leads to file interaction; with none checked the button does nothing.
TEST(CompanionAutonomy, TimedAutonomyOpensTheFirstCheckedKind) {
  struct Case {
    const char* choice;  // nullptr: none checked
    std::string target;
  };
  for (const Case& k :
       {Case{"", "Timer-Based: File Interaction"}, Case{"Run Actions based on timer", "Timed Actions"},
        Case{"Run Internal Functions on Timer", "Timed Internal Functions and Custom Actions"},
        Case{"Create Condition-Based Autonomy", "Creating Autonomy Conditions"}, Case{nullptr, "Timed Autonomy"}}) {
    // A new companion for each case, so that the starting check is not changed by the case before.
    AtAutonomy s;
    leaveMainWindow(*s.c, "Timed Autonomy");
    // The null test must come first because the branch after it reads the first character. The
    // checks are cleared directly, as clicking a radio button cannot leave a group with none
    // checked.
    if (k.choice == nullptr) {
      for (const char* r : {"Communication between files and programs", "Run Actions based on timer",
                            "Run Internal Functions on Timer", "Create Condition-Based Autonomy"})
        toolkit::setCheckState(s.c->radio("Timed Autonomy", r), false);
    } else if (*k.choice) {
      s.choose("Timed Autonomy", k.choice);
    }
    s.click("PushButton237");
    EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{k.target}) << k.target;
  }
}

}  // namespace
}  // namespace quenlor::companion::testing
