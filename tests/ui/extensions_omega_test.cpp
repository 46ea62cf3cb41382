// Omega logic: the Logic Window's Omega panel and the ILF window's "Add
// Omega Logic" and "Run Condition Set" groups by clicks, and the whole road
// from sets built in their windows to an effect run by a tick.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "dialogue/filter_switches.hpp"
#include "engine/omega/logic_routines.hpp"
#include "ui/app_fixture.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/extensions/omega_ilf_groups.hpp"
#include "ui/extensions/set_model.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/inductive_editors.hpp"
#include "ui/logic/logic_panels.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/omega_panel.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace logic;
using Lines = std::vector<std::string>;

// T and L let whole tables be written as nested literals, so a check compares complete contents
// and not single fields.
Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

TEST(OmegaModel, EqualEntriesAreStoredOnceWhileThePendingListsEmptyEachTime) {
  Agent agent;
  PendingOmegaSets p;
  // The result tells whether the title went in: a repeated or an empty title gives false and
  // leaves the list as it was.
  EXPECT_TRUE(addPendingTitle(p.effects, "Warm"));
  EXPECT_FALSE(addPendingTitle(p.effects, "Warm")) << "one line per title";
  EXPECT_FALSE(addPendingTitle(p.effects, ""));
  EXPECT_FALSE(sendOmega(agent, p)) << "no conditions";
  // A refused send keeps the pending effects, so the user can add the missing condition and send
  // again.
  EXPECT_EQ(p.effects, L({T("Warm")}));
  // In the first pass "Warm" is still pending from above, so adding it is refused and the result
  // is ignored. In the second pass both lists start empty and both titles go in. Each send
  // succeeds and empties the lists, though the second one stores nothing new.
  for (int i = 0; i < 2; ++i) {
    addPendingTitle(p.effects, "Warm");
    addPendingTitle(p.conditions, "Cold");
    EXPECT_TRUE(sendOmega(agent, p));
    EXPECT_EQ(p.effects, L({}));
    EXPECT_EQ(p.conditions, L({}));
  }
  // Two successful sends of equal sets leave one entry, so a true result from sendOmega does not
  // mean the table grew.
  EXPECT_EQ(agent[TableId::OmegaLogic], L({L({L({T("Warm")}), L({T("Cold")})})}));
  // Position 1 of an empty list does not exist, so there is nothing to remove and the result is
  // false.
  EXPECT_FALSE(removePendingTitle(p.effects, 1));
}

// Starts a full application for each test and brings up the Omega panel of the Logic Window. Tests
// reach the panel through c(), the ILF groups through ilf(), and check both the agent's tables and
// the messages the prompter caught.
struct OmegaTest : ::testing::Test {
  StartedApp s;
  LogicWindow* l = nullptr;
  void SetUp() override {
    s.start();
    l = findLogicWindow(*s.app);
    ASSERT_NE(l, nullptr);
    toolkit::openWindow(l->window);
    // The flag is read first because toggle() flips the panel: calling it on a shown panel would
    // hide it.
    if (!l->flag(Panel::Omega)) l->toggle(Panel::Omega);
    toolkit::processEvents();
    // Messages and log lines from the start-up are dropped last, so that a test's exact log and
    // message checks see just its own clicks.
    s.prompter.clear();
    s.clearLog();
  }
  App& app() { return *s.app; }
  Agent& agent() { return app().workbench.agent; }
  Id c(int key) { return l->control(Panel::Omega, key); }
  Id ilf(std::string_view group, std::string_view key) { return app().id(ilf::controlName(group, key)); }
  // Items of the sorted lists are looked up by text.
  int lineOf(Id list, std::string_view text) {
    for (int i = 1; i <= toolkit::getCount(list); ++i)
      if (toolkit::getItem(list, i) == text) return i;
    ADD_FAILURE() << "no " << text;
    return 0;
  }
  void choose(Id list, std::string_view text) { td::selectItem(list, lineOf(list, text)); }
  std::pair<std::string, std::string> lastMessage() {
    auto m = s.prompter.lastMessage();
    return {m.text, m.title};
  }
};

TEST_F(OmegaTest, ThePanelTiesPendingSetsIntoOneEntry) {
  agent()[TableId::ESets] = L({L({T("Warm"), L({})}), L({T("~~~Glow"), T("RETTRUE")})});
  agent()[TableId::CSets] = L({L({T("Cold"), L({})}), L({T("Dark"), L({})})});
  // The tables were written directly, not through a window, so the lists have to be redrawn by
  // hand before anything can be chosen.
  app().runRenderer("refreshEffectConditionLists");
  // The panel's list is sorted, with "~~~Glow" first, while the table has "Warm" first. A line
  // number here is therefore no index into the table.
  EXPECT_EQ(td::shownItems(c(omega::EffectSets)), (Lines{"~~~Glow", "Warm"}));
  EXPECT_EQ(td::shownItems(c(omega::ConditionSets)), (Lines{"Cold", "Dark"}));
  choose(c(omega::EffectSets), "Warm");
  td::click(c(omega::AddEffect));
  // The second click on the same choice adds no line, but it is still logged as an action below.
  td::click(c(omega::AddEffect));
  choose(c(omega::EffectSets), "~~~Glow");
  td::click(c(omega::AddEffect));
  choose(c(omega::ConditionSets), "Dark");
  td::click(c(omega::AddCondition));
  // Unlike the sorted lists they are chosen from, the pending lists keep the order of adding:
  // "Warm" went in before "~~~Glow".
  EXPECT_EQ(td::shownItems(c(omega::Effects)), (Lines{"Warm", "~~~Glow"}));
  EXPECT_EQ(td::shownItems(c(omega::Conditions)), Lines{"Dark"});
  td::selectItem(c(omega::Effects), 1);
  td::click(c(omega::RemoveEffect));
  EXPECT_EQ(td::shownItems(c(omega::Effects)), Lines{"~~~Glow"});
  td::click(c(omega::Send));
  // "Warm" was taken out before sending, so the entry ties just "~~~Glow" to "Dark".
  EXPECT_EQ(agent()[TableId::OmegaLogic], L({L({L({T("~~~Glow")}), L({T("Dark")})})}));
  EXPECT_EQ(td::shownItems(c(omega::Effects)), Lines{});
  EXPECT_EQ(td::shownItems(c(omega::Conditions)), Lines{});
  choose(c(omega::ConditionSets), "Cold");
  td::click(c(omega::AddCondition));
  // Clear drops what is pending without storing it; the condition "Cold" never reaches the table.
  td::click(c(omega::Clear));
  EXPECT_EQ(findOmegaPending(app())->effects, L({}));
  EXPECT_EQ(findOmegaPending(app())->conditions, L({}));
  // The log records clicks, not changes: "Add Effect" stands three times although two effects were
  // added.
  EXPECT_EQ(s.actions(),
            (Lines{"Add Effect To Omega Logic\n", "Add Effect To Omega Logic\n", "Add Effect To Omega Logic\n",
                   "Add Condition To Omega Logic\n", "Remove Effect Set From Omega Logic\n", "Add Omega Logic\n",
                   "Add Condition To Omega Logic\n", "Reset Current Omega Logic\n"}));
}

TEST_F(OmegaTest, PanelRefusalsChangeNothing) {
  const struct {
    int button;
    std::string text, title;
  } cases[] = {
      {omega::AddEffect, "You must select an Effect to Add.", "Can't Add Effect"},
      {omega::AddCondition, "You must select a Condition to Add.", "Can't Add Condition"},
      {omega::RemoveEffect, "You must select an Effect Set to remove.", "Can't Remove Effect Set"},
      {omega::RemoveCondition, "You must select a Condition Set to remove.", "Can't Remove Condition Set"},
      {omega::Send, "Not all of the nessisary fields were filled out or selected.", "Can't Send Omega Logic"},
  };
  // One effect is put in the pending sets directly. Send then fails for want of a condition alone,
  // and Remove Effect has something it could wrongly remove while no line is chosen.
  findOmegaPending(app())->effects = L({T("Warm")});
  for (const auto& k : cases) {
    // Cleared for each case, so the message compared below comes from this click.
    s.prompter.clear();
    td::click(c(k.button));
    EXPECT_EQ(lastMessage(), std::make_pair(k.text, k.title));
    // Checked after each refusal, Send included: the pending effect survives and nothing is
    // stored.
    EXPECT_EQ(findOmegaPending(app())->effects, L({T("Warm")}));
    EXPECT_EQ(agent()[TableId::OmegaLogic], L({}));
  }
}

// The refusals and field rules; the handlers are called by name here, and
// reached by clicks in extensions_omega_ilf_test.
TEST_F(OmegaTest, TheIlfGroupsComposeStatements) {
  // The ILF group has its own pending sets, found by another function than the panel's
  // findOmegaPending().
  PendingOmegaSets* p = extensions::findIlfOmegaPending(app());
  ASSERT_NE(p, nullptr);
  const std::string_view g = extensions::kAddOmegaGroup;
  // A typed condition and an empty effect field: refused, the text stays.
  toolkit::setText(ilf(g, "set2"), "Cold");
  // call() returns true even though the handler refuses, so the refusal is read from the message
  // title and from the text left in the field.
  ASSERT_TRUE(app().call("AddILFOM"));
  EXPECT_EQ(lastMessage().second, "Can't add Effect Set");
  EXPECT_EQ(toolkit::getText(ilf(g, "set2")), "Cold");
  // An accepted "Add &Effect" empties the condition field too.
  toolkit::setText(ilf(g, "set1"), "Warm");
  ASSERT_TRUE(app().call("AddILFOM"));
  // "Cold" was typed but never added. It is wiped here, which is why the test types it again
  // before adding it as a condition.
  EXPECT_EQ(toolkit::getText(ilf(g, "set2")), "");
  EXPECT_EQ(td::shownItems(ilf(g, "effects")), Lines{"Warm"});
  s.prompter.clear();
  ASSERT_TRUE(app().call("SendILFOmega"));
  // One effect and no condition: the send is refused in the same way as on the panel.
  EXPECT_EQ(lastMessage().second, "Fields Left Blank");
  toolkit::setText(ilf(g, "set2"), "Cold");
  ASSERT_TRUE(app().call("AddILFOM2"));
  // ilfForm decides what the shared send handler composes from the pending sets: 1 gives code
  // 10224, which adds, and 2 gives 10225, which removes.
  app().ilfForm = 1;
  ASSERT_TRUE(app().call("SendILFOmega"));
  const Value payload = L({L({T("Warm")}), L({T("Cold")})});
  // Here the entry becomes a statement in the temporary functions and not a row of the Omega
  // table; it takes effect when the statement is run.
  EXPECT_EQ(app().temporaryFunctions, L({L({Value(10224), payload})}));
  EXPECT_EQ(p->effects, L({}));
  EXPECT_EQ(td::shownItems(ilf(g, "conditions")), Lines{});
  // Form 2 removes.
  p->effects = L({T("Warm")});
  p->conditions = L({T("Cold")});
  app().ilfForm = 2;
  ASSERT_TRUE(app().call("SendILFOmega"));
  // The new statement is appended after the first, with an equal payload and a different code.
  EXPECT_EQ(app().temporaryFunctions, L({L({Value(10224), payload}), L({Value(10225), payload})}));

  const std::string_view r = extensions::kRunConditionSetGroup;
  struct Case {
    std::string condition, ifTrue, ifFalse, title;
  };
  // A condition without either branch, and a branch without a condition: both are refused. One
  // filled branch is enough, as the last case of this test shows.
  const Case cases[] = {
      {"Cold", "", "", "Can't Add Function"},
      {"", "Warm", "", "Can't Add Function"},
  };
  for (const Case& k : cases) {
    toolkit::setText(ilf(r, "condition"), k.condition);
    toolkit::setText(ilf(r, "ifTrue"), k.ifTrue);
    toolkit::setText(ilf(r, "ifFalse"), k.ifFalse);
    s.prompter.clear();
    ASSERT_TRUE(app().call("SendILFOmega2"));
    EXPECT_EQ(lastMessage().second, k.title);
    // Still the two Omega statements from above; a refusal appends nothing.
    EXPECT_EQ(app().temporaryFunctions.size(), 2u);
  }
  // Only the false branch filled; a field left at its preset is a title.
  toolkit::setText(ilf(r, "condition"), "<Set Title>");
  toolkit::setText(ilf(r, "ifTrue"), "");
  toolkit::setText(ilf(r, "ifFalse"), "Warm");
  ASSERT_TRUE(app().call("SendILFOmega2"));
  // The parameters are condition, true branch, false branch. The empty true branch keeps its place
  // as empty text, so that "Warm" is still read as the false one.
  EXPECT_EQ(app().temporaryFunctions[2], L({Value(10227.9), L({T("<Set Title>"), T(""), T("Warm")})}));
  // An accepted statement empties its fields, while the refusals of the Omega group left the typed
  // text in place.
  EXPECT_EQ(toolkit::getText(ilf(r, "ifFalse")), "");
  EXPECT_TRUE(toolkit::isVisible(s.id(ilf::kTemporaryFunctionsWindow)));
}

TEST_F(OmegaTest, LogicExtensionsOpensTheChosenWindow) {
  using namespace extensions;
  ExtensionWindows* w = findExtensionWindows(app());
  RemoveLogicWindow* remover = findRemoveLogicWindow(app());
  ASSERT_NE(w, nullptr);
  ASSERT_NE(remover, nullptr);
  agent()[TableId::CActions] = L({L({T("Wave"), L({L({T("Action"), T("Greet")})})})});
  // "Conditions" and "Effects" lead to the same window, which opens in two modes.
  const struct {
    std::string item;
    Id window;
  } cases[] = {
      {"Actions", w->window(kDefineCustomActionWindow)},         {"Associative", w->window(kAssociateObjectsWindow)},
      {"Conditions", w->window(kDefineConditionSetWindow)},      {"Effects", w->window(kDefineConditionSetWindow)},
      {"Inductive Learning", s.id(kDefineCustomFunctionWindow)},
  };
  for (const auto& k : cases) {
    // Set to true before each choice, so that finding false after "Associative" proves that the
    // opening itself reset it.
    remover->assocForStatement = true;
    choose(c(omega::Extensions), k.item);
    EXPECT_TRUE(toolkit::isVisible(k.window)) << k.item;
    if (k.item == "Associative") {
      EXPECT_FALSE(remover->assocForStatement) << "opened to edit, not to compose";
    }
    // Closed before the next case; otherwise the window shared by "Conditions" and "Effects" would
    // still be visible and the second check would prove nothing.
    toolkit::requestClose(k.window);
  }
  // The custom-action window's open handler filled its lists.
  EXPECT_EQ(td::shownItems(w->control(kDefineCustomActionWindow, customaction::CustomActions)), Lines{"Wave"});
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

// Kept as the engine runs sets: a "~~~" set answers by its script even with
// "&Conditions" unchecked, and a title with "~~~" further in (listed as a
// script by the set window) runs as conditions.
TEST_F(OmegaTest, ScriptMarksAsTheEngineReadsThem) {
  // The condition of kind 36 on "again" holds because "again" is put among the recursive words
  // here.
  agent()[TableId::RecursiveWords] = L({T("again")});
  agent()[TableId::CSets] = L({L({T("~~~Yes"), T("RETTRUE")}),
                               L({T("A~~~B"), L({extensions::makeCondition(36, {"again", "", "", "", "", ""})})})});
  app().session.filters.setChecked(FilterItem::AssociativeLogic, true);
  app().session.filters.setChecked(FilterItem::Conditions, false);
  // The script "RETTRUE" answers 1 while the switch is off.
  EXPECT_EQ(app().logic().ConditionsAreMet(L({T("~~~Yes")})), 1);
  // The inner "~~~" is no script mark for the engine, so this set is judged by its conditions and
  // gives 0 while they are switched off. With the switch on, the same call gives 1.
  EXPECT_EQ(app().logic().ConditionsAreMet(L({T("A~~~B")})), 0);
  app().session.filters.setChecked(FilterItem::Conditions, true);
  EXPECT_EQ(app().logic().ConditionsAreMet(L({T("A~~~B")})), 1);
  EXPECT_EQ(extensions::setPartLines(agent()[TableId::CSets][1], true).size(), 1u);
}

// The whole road by clicks: a condition set and an effect set built in their
// windows, tied on the Omega panel, run by a tick with "&Omega Logic" on.
TEST_F(OmegaTest, SetsBuiltByClicksRunFromATick) {
  using namespace extensions;
  ExtensionWindows* w = findExtensionWindows(app());
  ASSERT_NE(w, nullptr);
  agent()[TableId::RecursiveWords] = L({T("again")});
  // The pattern of Wave is a sentence the test never types, so its statement can run through the
  // effect set alone. That makes the timed action found at the end proof that the Omega entry
  // fired.
  agent()[TableId::ILExtensions] =
      L({L({T("Wave"), T("zz never typed zz"), L({L({Value(10141), L({T("waved"), T("5")})})})})});
  // The lambdas shorten the lookup in the two windows: define() for the set window, add() for the
  // window in which one part is composed.
  auto define = [w](int key) { return w->control(kDefineConditionSetWindow, key); };
  auto add = [w](int key) { return w->control(kAddConditionWindow, key); };

  // The condition set: "again" is a recursive word.
  choose(c(omega::Extensions), "Conditions");
  td::click(define(conditionset::AddCondition));
  td::selectItem(add(addcondition::Templates), 36);
  td::typeText(add(addcondition::Required1), "again");
  td::click(add(addcondition::Add));
  td::typeText(define(conditionset::Name), "Repeating");
  // Stores the composed part under the typed name, which is the title the Omega panel lists later.
  td::click(define(conditionset::AddSet));
  // The effect set: the custom function Wave.
  choose(c(omega::Extensions), "Effects");
  td::click(define(conditionset::AddCondition));
  td::selectItem(add(addcondition::Functions), 1);
  td::click(add(addcondition::Add));
  td::typeText(define(conditionset::Name), "Greeting");
  td::click(define(conditionset::AddSet));
  toolkit::requestClose(w->window(kDefineConditionSetWindow));

  // Tied on the Omega panel: the window's closing refilled its set lists.
  choose(c(omega::EffectSets), "Greeting");
  td::click(c(omega::AddEffect));
  choose(c(omega::ConditionSets), "Repeating");
  td::click(c(omega::AddCondition));
  td::click(c(omega::Send));
  ASSERT_EQ(agent()[TableId::OmegaLogic], L({L({L({T("Greeting")}), L({T("Repeating")})})}));

  // Three switches work together: Omega logic is on for the tick, and the condition set
  // "Repeating" gives 0 without "Conditions", as the test above shows.
  for (FilterItem f : {FilterItem::OmegaLogic, FilterItem::Conditions, FilterItem::AssociativeLogic})
    app().session.filters.setChecked(f, true);
  // Emptied just before the tick, so the entry checked below can come from this tick alone.
  agent()[TableId::TimedActions] = L({});
  // The test fires the main window's timer itself and does not wait for the clock.
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  // The path of the values: the tick meets "Repeating", runs "Greeting", which calls Wave, whose
  // statement 10141 carries "waved" and the text "5". The text arrives as the number 5, followed
  // by 0.
  EXPECT_EQ(agent()[TableId::TimedActions], L({L({T("waved"), Value(5), Value(0)})}));
}

}  // namespace
}  // namespace quenlor::ui::testing
