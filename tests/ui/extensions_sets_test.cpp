// Condition and effect sets: the model's lines and store rules as tables, and
// the Define Condition Set, Add Condition and current-conditions windows
// driven by clicks in both modes.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "engine/conditions/kind_table.hpp"
#include "ui/app_fixture.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/extensions/set_editor.hpp"
#include "ui/extensions/set_model.hpp"
#include "ui/logic/logic_panels.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace extensions;
using Lines = std::vector<std::string>;

// T and L write table values as nested literals, so that tables can be compared whole.
Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
// A condition has six text fields, three required and then three optional. This helper fills the
// first two and leaves four empty, which is enough for most rows here.
Value cond(std::int64_t kind, std::string a = "", std::string b = "") {
  return makeCondition(kind, {a, b, "", "", "", ""});
}

// Each row gives a set entry, a pair of title and parts, the mode it is read in, and the lines
// expected for it. The mode matters because the title decides differently in the two modes whether
// the second element is a script or a list of parts.
TEST(SetModel, PartLinesByModeAndKind) {
  const struct {
    const char* what;
    Value entry;
    bool conditionMode;
    Lines lines;
  } cases[] = {
      {"kind and parameters", L({T("S"), L({cond(17, "a", "b")})}), true, {"17 - a; b; ; ; ; ; "}},
      {"every field empty", L({T("S"), L({cond(5)})}), true, {"5 - ; ; ; ; ; ; "}},
      {"optional fields after the required",
       L({T("S"), L({makeCondition(9, {"r1", "", "r3", "o1", "o2", "o3"})})}),
       true,
       {"9 - r1; ; r3; o1; o2; o3; "}},
      {"script set", L({T("~~~S"), T("RETTRUE")}), true, {"RETTRUE"}},
      {"'~~~' after the first character is listed as a script", L({T("A~~~B"), T("RETTRUE")}), true, {"RETTRUE"}},
      {"a set with no parts", L({T("S"), L({})}), true, {}},
      {"effects show their titles",
       L({T("E"), L({makeEffect("CF", "Fn"), makeEffect("CA", "Wave")})}),
       false,
       {"Fn", "Wave"}},
      {"effect script set", L({T("~~~E"), T("LAMBDABUFFER WRITE ~V1 ~V2")}), false, {"LAMBDABUFFER WRITE ~V1 ~V2"}},
      {"only a leading '~~~' is a script in effect mode", L({T("E~~~"), L({makeEffect("CF", "Fn")})}), false, {"Fn"}},
      {"an effect set with no parts", L({T("~~~E"), T("")}), false, {}},
  };
  // In condition mode a line is the kind, " - ", and six fields each followed by "; ". Empty
  // fields keep their place: kind 17 with "a" and "b" gives "17 - a; b; ; ; ; ; ", so a reader can
  // still tell the third field from the fourth.
  for (const auto& c : cases) EXPECT_EQ(setPartLines(c.entry, c.conditionMode), c.lines) << c.what;
}

// currentPartLines() takes the composed parts by reference and may empty them, so drawing the list
// can change the data. The copy keeps the original conditions for comparison.
TEST(SetModel, CurrentLinesEmptyWhenThePartsDoNotSuitTheMode) {
  Value conditions = L({cond(17, "a", "b"), cond(6)});
  Value copy = conditions;
  // Composed parts are written with a comma and two spaces after the kind, where the parts of a
  // stored set have " - ". The two formats are not interchangeable in checks.
  EXPECT_EQ(currentPartLines(copy, true), (Lines{"17,  a; b; ; ; ; ; ", "6,  ; ; ; ; ; ; "}));
  // Reading in the fitting mode leaves the parts untouched.
  EXPECT_EQ(copy, conditions);
  // Conditions read as effects: no lines are given and the parts themselves are dropped, so a
  // second read in the right mode would find nothing.
  EXPECT_EQ(currentPartLines(copy, false), Lines{});
  EXPECT_EQ(copy, L({}));
  Value effects = L({makeEffect("CA", "Wave")});
  EXPECT_EQ(currentPartLines(effects, false), Lines{"Wave"});
  // The same rule the other way round. The read in effect mode has to come first, because this one
  // empties the value.
  EXPECT_EQ(currentPartLines(effects, true), Lines{});
  EXPECT_EQ(effects, L({}));
}

// storeSet() needs a title and at least one part. On success it moves on with an empty list of
// parts; on refusal the parts stay for another try.
TEST(SetModel, StoringKeepsOneOfEqualSetsAndTwoOfOneName) {
  Value table = L({});
  Value current = L({cond(1, "Greet")});
  EXPECT_FALSE(storeSet(table, "", current));
  EXPECT_EQ(current, L({cond(1, "Greet")})) << "a refusal keeps the parts";
  EXPECT_TRUE(storeSet(table, "S", current));
  EXPECT_EQ(current, L({}));
  // The parts went with the store before, so repeating the call at once is refused and no empty
  // set is created.
  EXPECT_FALSE(storeSet(table, "S", current)) << "no parts";
  current = L({cond(1, "Greet")});
  // The same set composed anew: the call succeeds and empties the parts, yet the table keeps its
  // single entry.
  EXPECT_TRUE(storeSet(table, "S", current));
  EXPECT_EQ(table.size(), 1u) << "same name and parts: one set";
  current = L({cond(2, "Greet")});
  EXPECT_TRUE(storeSet(table, "S", current));
  // The title is no key. Two sets named "S" stand side by side because their parts differ, 1 in
  // one and 2 in the other.
  EXPECT_EQ(table, L({L({T("S"), L({cond(1, "Greet")})}), L({T("S"), L({cond(2, "Greet")})})}));
}

// Set and part are given as 1-based positions, and the result tells a script set from a missing
// choice so that the caller can react. The scripted text must stay whole, since a line of it is
// not a removable part.
TEST(SetModel, RemovingPartsNeverCutsAScript) {
  const Value script = L({T("~~~S"), T("RETTRUE")});
  const Value inner = L({T("A~~~B"), L({cond(36, "again")})});
  const Value plain = L({T("P"), L({cond(1, "x"), cond(2, "y")})});
  // Positions 1 and 2 are read as scripts in condition mode, the second one because of its inner
  // "~~~", even though its second element is a list of conditions. Position 3 is the one set that
  // can lose parts.
  Value table = L({script, inner, plain});
  // The refusals: 0 stands for no choice in either list, and 9 lies beyond the three sets. A
  // script set is refused even with a valid part number.
  const struct {
    int set, part;
    bool conditionMode;
    PartRemoval result;
  } cases[] = {
      {1, 1, true, PartRemoval::ScriptSet}, {2, 1, true, PartRemoval::ScriptSet}, {0, 1, true, PartRemoval::NotChosen},
      {3, 0, true, PartRemoval::NotChosen}, {9, 1, true, PartRemoval::NotChosen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(removeSetPart(table, c.set, c.part, c.conditionMode), c.result) << c.set << "/" << c.part;
    // Compared after each refusal, so a removal that reports failure but still cuts something
    // would show.
    EXPECT_EQ(table, L({script, inner, plain}));
  }
  // Part 2 goes first and leaves "x" at position 1 for the next call. In the other order "y" would
  // move up and position 2 would no longer exist.
  EXPECT_EQ(removeSetPart(table, 3, 2, true), PartRemoval::Removed);
  EXPECT_EQ(removeSetPart(table, 3, 1, true), PartRemoval::Removed);
  EXPECT_EQ(table, L({script, inner, L({T("P"), L({})})})) << "a set whose last part goes stays";
  // In effect mode the inner "~~~" is no script mark.
  Value effects = L({L({T("E~~~"), L({makeEffect("CF", "Fn")})})});
  // The title "E~~~" would be refused in condition mode, as "A~~~B" was; in effect mode just a
  // leading "~~~" marks a script.
  EXPECT_EQ(removeSetPart(effects, 1, 1, false), PartRemoval::Removed);
}

// Drives three windows that share one SetEditor: define() reaches the window of stored sets, add()
// the one where a part is composed, and current() the list of parts not yet stored. Those parts
// live in e->current until "Add Set" moves them into the table of the mode.
struct SetWindowsTest : ::testing::Test {
  StartedApp s;
  ExtensionWindows* w = nullptr;
  SetEditor* e = nullptr;
  // Opens the Logic Window with its Omega panel shown, since the tests enter the set window
  // through that panel's list. Messages and log are cleared at the end, which lets the tests count
  // their own actions.
  void SetUp() override {
    s.start();
    w = findExtensionWindows(*s.app);
    e = findSetEditor(*s.app);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(e, nullptr);
    logic::LogicWindow* l = logic::findLogicWindow(app());
    toolkit::openWindow(l->window);
    // toggle() flips the panel, so it is called just when the panel is off.
    if (!l->flag(logic::Panel::Omega)) l->toggle(logic::Panel::Omega);
    toolkit::processEvents();
    s.prompter.clear();
    s.clearLog();
  }
  App& app() { return *s.app; }
  Agent& agent() { return app().workbench.agent; }
  Id define(int key) { return w->control(kDefineConditionSetWindow, key); }
  Id add(int key) { return w->control(kAddConditionWindow, key); }
  Id current(int key) { return w->control(kCurrentConditionsWindow, key); }
  // The "Logic Extensions" list of the Omega panel: 3 Conditions, 4 Effects.
  void openFromOmegaPanel(int position) {
    // Choosing the line is what opens the window; there is no separate button to click. The
    // position also sets the mode.
    td::selectItem(logic::findLogicWindow(app())->control(logic::Panel::Omega, logic::omega::Extensions), position);
  }
  Lines items(Id list) { return td::shownItems(list); }
  // Text first, title second, in the order the tests build the expected pair.
  std::pair<std::string, std::string> lastMessage() {
    auto m = s.prompter.lastMessage();
    return {m.text, m.title};
  }
};

TEST_F(SetWindowsTest, TheWindowFollowsTheModeItIsOpenedIn) {
  agent()[TableId::CSets] = L({L({T("Cold"), L({cond(17, "a", "b")})})});
  agent()[TableId::ESets] = L({L({T("Warm"), L({makeEffect("CA", "Wave")})}), L({T("~~~Run"), T("RETTRUE")})});
  // The third row repeats the first, so the change of mode is checked in both directions. The
  // window is not closed between the rows.
  const struct {
    int position;
    std::string caption, sets, parts, button;
    Lines titles;
  } cases[] = {
      {3, "Define Condition Set", "Condition Sets:", "Sub-Conditions:", "Add &Condition", {"Cold"}},
      // Opening the open window in the other mode retitles it at once.
      {4, "Define Effect Set", "Effect Sets:", "Sub-Effects:", "Add &Effect", {"Warm", "~~~Run"}},
      {3, "Define Condition Set", "Condition Sets:", "Sub-Conditions:", "Add &Condition", {"Cold"}},
  };
  const Id window = w->window(kDefineConditionSetWindow);
  for (const auto& c : cases) {
    // A leftover name is typed before each opening, so that the empty field checked at the end of
    // the loop proves the opening cleared it.
    toolkit::setText(define(conditionset::Name), "typed");
    openFromOmegaPanel(c.position);
    EXPECT_TRUE(toolkit::isVisible(window));
    EXPECT_EQ(toolkit::getText(window), c.caption);
    EXPECT_EQ(toolkit::getText(define(conditionset::SetsLabel)), c.sets);
    EXPECT_EQ(toolkit::getText(define(conditionset::PartsLabel)), c.parts);
    EXPECT_EQ(toolkit::getText(define(conditionset::AddCondition)), c.button);
    // Titles stand in the order of the table, "Warm" before "~~~Run", whereas the Omega panel's
    // lists are sorted.
    EXPECT_EQ(items(define(conditionset::Sets)), c.titles);
    EXPECT_EQ(toolkit::getText(define(conditionset::Name)), "");
  }
  // The Add Condition window shows the layer of the mode.
  td::click(define(conditionset::AddCondition));
  EXPECT_EQ(toolkit::getText(w->window(kAddConditionWindow)), "Add Condition");
  // Each row of the kind table has a line, the blank separator rows included, so the line number
  // can serve as the kind of the condition.
  EXPECT_EQ(toolkit::getCount(add(addcondition::Templates)), kConditionKindRows);
  EXPECT_TRUE(toolkit::isVisible(add(addcondition::Parameters)));
  EXPECT_FALSE(toolkit::isVisible(add(addcondition::Functions)));
  // The Add Condition window is still open from the condition mode. The next click on the add
  // button has to swap its caption, its layer and its lists.
  openFromOmegaPanel(4);
  td::click(define(conditionset::AddCondition));
  EXPECT_EQ(toolkit::getText(w->window(kAddConditionWindow)), "Add Effect");
  // In effect mode the template list is empty as well as unused, so no condition kind can be
  // chosen there.
  EXPECT_EQ(toolkit::getCount(add(addcondition::Templates)), 0);
  EXPECT_FALSE(toolkit::isVisible(add(addcondition::Parameters)));
  EXPECT_TRUE(toolkit::isVisible(add(addcondition::Functions)));
  EXPECT_TRUE(toolkit::isVisible(add(addcondition::Actions)));
}

TEST_F(SetWindowsTest, ComposingAndStoringAConditionSetByClicks) {
  openFromOmegaPanel(3);
  td::click(define(conditionset::AddCondition));
  // A separator row (a blank) and every field empty: accepted with its code.
  ASSERT_EQ(toolkit::getItem(add(addcondition::Templates), 6), " ");
  td::selectItem(add(addcondition::Templates), 6);
  // Accepts kind 6 with six empty fields: a condition needs a chosen line and no text at all.
  td::click(add(addcondition::Add));
  td::selectItem(add(addcondition::Templates), 17);
  // Adding clears the choice and the fields, so the template and both texts have to be entered
  // again for each part.
  td::typeText(add(addcondition::Required1), "a");
  td::typeText(add(addcondition::Required2), "b");
  td::click(add(addcondition::Add));
  // The same condition again is not added twice.
  td::selectItem(add(addcondition::Templates), 17);
  td::typeText(add(addcondition::Required1), "a");
  td::typeText(add(addcondition::Required2), "b");
  td::click(add(addcondition::Add));
  // The test never opened this window itself; it came up with the adding.
  EXPECT_TRUE(toolkit::isVisible(w->window(kCurrentConditionsWindow)));
  EXPECT_EQ(toolkit::getText(w->window(kCurrentConditionsWindow)), "Current Conditions");
  EXPECT_EQ(toolkit::getText(current(currentconditions::Label)), "Current Conditions:");
  // Three adds, two lines: the second "17, a, b" equals the first and is dropped without a refusal
  // in the list.
  EXPECT_EQ(items(current(currentconditions::Pending)), (Lines{"6,  ; ; ; ; ; ; ", "17,  a; b; ; ; ; ; "}));
  EXPECT_EQ(toolkit::getIndex(add(addcondition::Templates)), 0) << "the choice is cleared";
  EXPECT_EQ(toolkit::getText(add(addcondition::Required1)), "");

  td::typeText(define(conditionset::Name), "Both");
  td::click(define(conditionset::AddSet));
  // The parts are stored in the order of composing, 6 before 17, with the title in front.
  EXPECT_EQ(agent()[TableId::CSets], L({L({T("Both"), L({cond(6), cond(17, "a", "b")})})}));
  // Storing empties the shared parts and closes the two windows that worked on them, so the next
  // set starts from nothing.
  EXPECT_EQ(e->current, L({}));
  EXPECT_FALSE(toolkit::isVisible(w->window(kAddConditionWindow)));
  EXPECT_FALSE(toolkit::isVisible(w->window(kCurrentConditionsWindow)));
  EXPECT_EQ(toolkit::getText(define(conditionset::Name)), "");
  // Choosing a set fills the parts list, now in the " - " form of stored sets.
  td::selectItem(define(conditionset::Sets), 1);
  EXPECT_EQ(items(define(conditionset::Parts)), (Lines{"6 - ; ; ; ; ; ; ", "17 - a; b; ; ; ; ; "}));
  const Lines log = s.actions();
  // Counts the three adds, with the duplicate among them: the click is logged whether or not it
  // changes the parts.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Add Condition/ Effect\n"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Add Temporary Condition/ Effect Component\n"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Refresh All\n"), 1);
}

TEST_F(SetWindowsTest, ComposingAnEffectSetTakesOneCustomListAtATime) {
  // One custom function and one custom action, so that each list of the effect layer has exactly
  // one line to choose.
  agent()[TableId::ILExtensions] = L({L({T("Fn"), T("zz"), L({})})});
  agent()[TableId::CActions] = L({L({T("Wave"), L({L({T("Action"), T("Greet")})})})});
  openFromOmegaPanel(4);
  td::click(define(conditionset::AddCondition));
  EXPECT_EQ(items(add(addcondition::Functions)), Lines{"Fn"});
  EXPECT_EQ(items(add(addcondition::Actions)), Lines{"Wave"});
  // The action is chosen first on purpose, so the choice of the function has something to clear.
  // An add thus never finds a choice in both lists.
  td::selectItem(add(addcondition::Actions), 1);
  td::selectItem(add(addcondition::Functions), 1);
  EXPECT_EQ(toolkit::getIndex(add(addcondition::Actions)), 0) << "ToggleDecsa";
  td::click(add(addcondition::Add));
  // The same in the other direction: choosing the action clears the function.
  td::selectItem(add(addcondition::Actions), 1);
  EXPECT_EQ(toolkit::getIndex(add(addcondition::Functions)), 0) << "ToggleDecsa2";
  td::click(add(addcondition::Add));
  td::click(add(addcondition::Add));  // the choice stays: the same effect is not added twice
  EXPECT_EQ(toolkit::getText(w->window(kCurrentConditionsWindow)), "Current Effects");
  EXPECT_EQ(toolkit::getText(current(currentconditions::Label)), "Current Effects:");
  // The parts stand in the order of adding, and the third click brought no third line.
  EXPECT_EQ(items(current(currentconditions::Pending)), (Lines{"Fn", "Wave"}));
  td::typeText(define(conditionset::Name), "Both");
  td::click(define(conditionset::AddSet));
  // The code of the part tells the list it came from: "CF" for the functions, "CA" for the
  // actions.
  EXPECT_EQ(agent()[TableId::ESets], L({L({T("Both"), L({makeEffect("CF", "Fn"), makeEffect("CA", "Wave")})})}));
}

TEST_F(SetWindowsTest, RefusalsChangeNothing) {
  agent()[TableId::CSets] = L({L({T("Cold"), L({cond(17, "a", "b")})})});
  // A copy of the table, taken before the clicks, against which each case is compared.
  const Value before = agent()[TableId::CSets];
  struct Case {
    int mode;  // 3 conditions, 4 effects
    // A function and not an id, so the control is looked up when its case is reached, after the
    // window has been opened in the right mode.
    std::function<Id()> button;
    std::string text, title;
  };
  const Case cases[] = {
      {3, [&] { return define(conditionset::AddSet); },
       "You must enter the title of the Condition Set to add,\nand there must be existing Current Conditions.",
       "Can't add Condition Set"},
      {4, [&] { return define(conditionset::AddSet); },
       "You must enter the title of the Effect Set to add,\nand there must be existing Current Effects.",
       "Can't add Effect Set"},
      {3, [&] { return define(conditionset::RemoveSet); }, "You must select a Condition Set to Remove.",
       "Can't Remove Condition Set"},
      {4, [&] { return define(conditionset::RemoveSet); }, "You must select an Effect Set to Remove.",
       "Can't Remove Effect Set"},
      {3, [&] { return define(conditionset::RemovePart); },
       "You must select a Sub-Condition\nand a Condition Set to Remove from.", "Can't Remove Sub-Condition"},
      {4, [&] { return define(conditionset::RemovePart); },
       "You must select a Sub-Effect\nand an Effect Set to Remove from.", "Can't Remove Sub-Effect"},
      {3, [&] { return add(addcondition::Add); }, "You must select a Current Effect or Condition to add.",
       "Unable to Add Current Effect or Condition"},
      {4, [&] { return add(addcondition::Add); }, "You must select a Current Effect or Condition to add.",
       "Unable to Add Current Effect or Condition"},
      {3, [&] { return current(currentconditions::Remove); },
       "You must select a Current Effect or Condition to remove.", "Unable to remove Current Effect or Condition"},
  };
  for (const Case& c : cases) {
    openFromOmegaPanel(c.mode);
    // In condition mode both the name and the parts are missing. In effect mode a name is given,
    // so "Add Set" is refused there for want of parts alone.
    td::typeText(define(conditionset::Name), c.mode == 3 ? "" : "Named");
    // Both windows are opened directly, because no part is composed here and yet their buttons
    // must be there to click.
    toolkit::openWindow(w->window(kAddConditionWindow));
    toolkit::openWindow(w->window(kCurrentConditionsWindow));
    // Opening windows may leave messages behind; clearing here ties the message below to the click
    // under test.
    s.prompter.clear();
    td::click(c.button());
    EXPECT_EQ(lastMessage(), std::make_pair(c.text, c.title));
    // Both tables and the composed parts are compared, since the same button works on a different
    // table in each mode.
    EXPECT_EQ(agent()[TableId::CSets], before);
    EXPECT_EQ(agent()[TableId::ESets], L({}));
    EXPECT_EQ(e->current, L({}));
  }
}

TEST_F(SetWindowsTest, RemoveOnAScriptSetsLineIsRefusedAndTheScriptStays) {
  const Value script = L({T("~~~Ready"), T("RETTRUE")});
  agent()[TableId::CSets] = L({script, L({T("Cold"), L({cond(17, "a", "b")})})});
  openFromOmegaPanel(3);
  td::selectItem(define(conditionset::Sets), 1);
  EXPECT_EQ(items(define(conditionset::Parts)), Lines{"RETTRUE"});
  // The script's line can be chosen like any part, so the refusal has to come from the removal and
  // not from an empty choice.
  td::selectItem(define(conditionset::Parts), 1);
  // Cleared after the choices, so the exact log below starts with the click on the remove button.
  s.clearLog();
  td::click(define(conditionset::RemovePart));
  EXPECT_EQ(agent()[TableId::CSets][0], script);
  EXPECT_EQ(lastMessage().second, "Can't Remove Sub-Condition");
  // The click is logged before the refusal's message, and a redraw follows even though nothing was
  // removed.
  EXPECT_EQ(s.actions(), (Lines{"Remove Sub- Condition/ Effect\n", "Message Box\n", "Compose Map Viewer Display\n"}));
  EXPECT_EQ(items(define(conditionset::Parts)), Lines{"RETTRUE"});
  // The whole set can go.
  td::click(define(conditionset::RemoveSet));
  EXPECT_EQ(agent()[TableId::CSets].size(), 1u);
  EXPECT_EQ(items(define(conditionset::Sets)), Lines{"Cold"});
  // The last part of a plain set goes; the set stays, listed with no lines.
  td::selectItem(define(conditionset::Sets), 1);
  td::selectItem(define(conditionset::Parts), 1);
  td::click(define(conditionset::RemovePart));
  // The entry keeps its title with an empty list of parts. Removing the set itself is a separate
  // step.
  EXPECT_EQ(agent()[TableId::CSets], L({L({T("Cold"), L({})})}));
  EXPECT_EQ(items(define(conditionset::Sets)), Lines{"Cold"});
  EXPECT_EQ(items(define(conditionset::Parts)), Lines{});
}

TEST_F(SetWindowsTest, CurrentPartsGoWhenTheAddWindowClosesOrTheModeChanges) {
  openFromOmegaPanel(3);
  td::click(define(conditionset::AddCondition));
  // Two conditions of kinds 1 and 2 with empty fields; the kind is what tells them apart in the
  // checks below.
  td::selectItem(add(addcondition::Templates), 1);
  td::click(add(addcondition::Add));
  td::selectItem(add(addcondition::Templates), 2);
  td::click(add(addcondition::Add));
  // "&Remove" of the current-conditions window takes the chosen part.
  td::selectItem(current(currentconditions::Pending), 1);
  td::click(current(currentconditions::Remove));
  EXPECT_EQ(e->current, L({cond(2)}));
  EXPECT_EQ(items(current(currentconditions::Pending)), Lines{"2,  ; ; ; ; ; ; "});
  // The other mode, the Add Condition window still open: the next redraw
  // empties the composed conditions.
  openFromOmegaPanel(4);
  // Changing the mode alone leaves the composed condition in place, although it does not fit
  // effects.
  EXPECT_EQ(e->current, L({cond(2)}));
  // The redraw asks for the lines in effect mode, finds a condition, and empties the parts. Code
  // that reads e->current between the change and the redraw still sees the old part.
  app().runRenderer("refreshCurrentConditions");
  EXPECT_EQ(e->current, L({}));
  EXPECT_EQ(items(current(currentconditions::Pending)), Lines{});
  // Closing the Add Condition window empties them and closes the list's window.
  openFromOmegaPanel(3);
  td::click(define(conditionset::AddCondition));
  td::selectItem(add(addcondition::Templates), 1);
  td::click(add(addcondition::Add));
  // Makes sure there is a part to lose; with an empty list the check after the closing would pass
  // without proving anything.
  ASSERT_EQ(e->current.size(), 1u);
  // The set window is closed, not the Add Condition window. It takes the other two windows with
  // it, and the composed part is dropped without being stored.
  toolkit::requestClose(w->window(kDefineConditionSetWindow));
  EXPECT_EQ(e->current, L({}));
  EXPECT_FALSE(toolkit::isVisible(w->window(kAddConditionWindow)));
  EXPECT_FALSE(toolkit::isVisible(w->window(kCurrentConditionsWindow)));
}

}  // namespace
}  // namespace quenlor::ui::testing
