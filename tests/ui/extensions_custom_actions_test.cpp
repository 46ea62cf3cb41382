// The Define Custom Action window: steps added, stored, loaded and removed
// by clicks, the two "View" boxes, and a stored cycle of custom actions that
// the runner ends.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "engine/effects/effect_runner.hpp"
#include "platform/process_runner.hpp"
#include "ui/app_fixture.hpp"
#include "ui/extensions/custom_action_editor.hpp"
#include "ui/extensions/custom_action_model.hpp"
#include "ui/extensions/extension_windows.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace extensions;
using Lines = std::vector<std::string>;

Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
// Builds one step of a custom action. The tag tells which list the name was picked from: "Action"
// for Actions, "CF" for Functions and "CA" for CustomActions.
Value step(std::string_view tag, std::string_view name) { return L({T(tag), T(name)}); }

TEST(CustomActionModel, FormatsACustomFunctionByItsOpcodeNames) {
  // The entry holds a name, a text and a list of statements. Only the name and the statements'
  // opcode names are shown; "hi" and the arguments "a" and "5" do not appear.
  EXPECT_EQ(formatCustomFunction(
                L({T("Hello"), T("hi"), L({L({Value(10141), L({T("a"), T("5")})}), L({Value(10142), T("a")})})})),
            "Hello  -  Add Timed Action;   Remove Timed Action; ");
  // Without statements the dash is dropped too, leaving the bare name.
  EXPECT_EQ(formatCustomFunction(L({T("Hello"), T("hi"), L({})})), "Hello");
}

// Each test starts with two actions, one custom function and no custom actions, so the line
// numbers the tests pick are known.
struct CustomActionTest : ::testing::Test {
  StartedApp s;
  ExtensionWindows* w = nullptr;
  CustomActionEditor* e = nullptr;
  void SetUp() override {
    s.start();
    w = findExtensionWindows(*s.app);
    e = findCustomActionEditor(*s.app);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(e, nullptr);
    Agent& agent = s.app->workbench.agent;
    agent[TableId::Actions] =
        L({L({Value(1), T("Greet"), T("/bin/true"), T("")}), L({Value(0), T("Both"), T("Greet")})});
    agent[TableId::ILExtensions] = L({L({T("Fn"), T("zz"), L({L({Value(10141), L({T("a"), T("5")})})})})});
    agent[TableId::CActions] = L({});
    // The tables must be filled first, because opening the window is what copies them into its
    // lists.
    toolkit::openWindow(w->window(kDefineCustomActionWindow));
    s.prompter.clear();
    s.clearLog();
  }
  App& app() { return *s.app; }
  // Returns the agent's live table, so every call sees what the last click stored or removed.
  Value& actions() { return app().workbench.agent[TableId::CActions]; }
  Id c(int key) { return w->control(kDefineCustomActionWindow, key); }
  // Lines count from 1. Both arguments after the list are plain ints, so swapping line and button
  // would still compile.
  void pick(int list, int line, int button) {
    td::selectItem(c(list), line);
    td::click(c(button));
  }
  // Replaces whatever the name box holds, the placeholder included, and stores the pending steps
  // under the new name.
  void store(std::string_view name) {
    toolkit::setText(c(customaction::Name), name);
    td::click(c(customaction::AddNamed));
  }
};

TEST_F(CustomActionTest, OpeningFillsEveryListInTableOrder) {
  using namespace customaction;
  EXPECT_EQ(td::shownItems(c(Actions)), (Lines{"Greet", "Both"}));
  EXPECT_EQ(td::shownItems(c(Functions)), Lines{"Fn"});
  EXPECT_EQ(td::shownItems(c(CustomActions)), Lines{});
  EXPECT_EQ(toolkit::getText(c(Name)), "<Name>");
}

TEST_F(CustomActionTest, StepsAreStoredLoadedAndRemovedInOrder) {
  using namespace customaction;
  // The same action twice gives two steps.
  pick(Actions, 1, AddAction);
  pick(Actions, 1, AddAction);
  pick(Functions, 1, AddFunction);
  EXPECT_EQ(td::shownItems(c(NewAction)), (Lines{"Greet", "Greet", "Fn"}));
  // Left at its placeholder, the name box names the action "<Name>".
  td::click(c(AddNamed));
  EXPECT_EQ(actions(), L({L({T("<Name>"), L({step("Action", "Greet"), step("Action", "Greet"), step("CF", "Fn")})})}));
  // A successful store empties the name box instead of restoring "<Name>", so the next action
  // needs a name of its own.
  EXPECT_EQ(toolkit::getText(c(Name)), "");
  EXPECT_EQ(td::shownItems(c(NewAction)), Lines{});
  // Two of one name are both kept.
  pick(CustomActions, 1, AddCustomAction);
  store("Morning");
  pick(Actions, 2, AddAction);
  store("Morning");
  EXPECT_EQ(td::shownItems(c(CustomActions)), (Lines{"<Name>", "Morning", "Morning"}));
  // "Load" takes entry 2 out at once and replaces what was pending.
  pick(Actions, 1, AddAction);
  pick(CustomActions, 2, LoadCustomAction);
  // Three entries were stored and loading removed the second, so the loaded action exists only as
  // pending steps until it is stored again.
  EXPECT_EQ(actions().size(), 2u);
  EXPECT_EQ(toolkit::getText(c(Name)), "Morning");
  // These are the steps of the first "Morning". The "Greet" added just before the load is gone,
  // not merged in.
  EXPECT_EQ(e->pending, L({step("CA", "<Name>")}));
  // Stored again, it goes to the end.
  td::click(c(AddNamed));
  EXPECT_EQ(actions()[2], L({T("Morning"), L({step("CA", "<Name>")})}));
  // The other "Morning" moved up from third to second place when entry 2 was taken out.
  EXPECT_EQ(actions()[1], L({T("Morning"), L({step("Action", "Both")})}));
  // "Remove" under "New Action:" and under "Custom Actions:".
  pick(Actions, 1, AddAction);
  pick(Actions, 2, AddAction);
  pick(NewAction, 1, RemoveNewAction);
  EXPECT_EQ(e->pending, L({step("Action", "Both")}));
  pick(CustomActions, 1, RemoveCustomAction);
  EXPECT_EQ(td::shownItems(c(CustomActions)), (Lines{"Morning", "Morning"}));
  const Lines log = s.actions();
  // Four matches the number of clicks on AddNamed: one under the placeholder, two through store
  // and one after the load.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Add Custom Function to Association\n"), 4);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Load Custom Action\n"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Remove Custom Action\n"), 1);
}

TEST_F(CustomActionTest, RefusalsChangeNothing) {
  using namespace customaction;
  const struct {
    int button;
    std::string text, title;
  } cases[] = {
      {AddAction, "You must select an Action to Add.", "Unable to Add Action"},
      {AddFunction, "You must select a Custom Function to Add.", "Unable to Add Custom Action"},
      {AddCustomAction, "You must select a Custom Action to Add.", "Unable to Add Custom Action"},
      {RemoveNewAction, "You must select a Sub-Action to Remove.", "Unable to Remove Sub-Action"},
      {AddNamed, "You must define Sub-Actions and a Name for the Custom Function.", "Unable to Add Custom Action"},
      {LoadCustomAction, "You must select a Custom Action to Load.", "Unable to Load Custom Action"},
      {RemoveCustomAction, "You must select a Custom Action to Remove.", "Unable to Remove Custom Action"},
      {ViewAction, "You must select an Action to View.", "Unable to View Action"},
  };
  for (const auto& k : cases) {
    // Clearing before each click keeps a button that shows no message from passing on the previous
    // one's text.
    s.prompter.clear();
    td::click(c(k.button));
    EXPECT_EQ(s.prompter.lastMessage().text, k.text);
    EXPECT_EQ(s.prompter.lastMessage().title, k.title);
    EXPECT_EQ(actions(), L({}));
    // Both the stored table and the pending steps must stay empty, since a refused click may alter
    // neither.
    EXPECT_EQ(e->pending, L({}));
  }
  // A name with no steps is refused too.
  toolkit::setText(c(Name), "Named");
  td::click(c(AddNamed));
  EXPECT_EQ(s.prompter.lastMessage().title, "Unable to Add Custom Action");
  // A refusal keeps the typed name, whereas a successful store clears it.
  EXPECT_EQ(toolkit::getText(c(Name)), "Named");
}

TEST_F(CustomActionTest, ViewBoxesShowWhateverMessagesOnSays) {
  using namespace customaction;
  // Turned off so that the test proves these boxes do not depend on the setting, neither when they
  // refuse nor when they show an entry.
  app().workbench.messages.messagesOn = false;
  td::click(c(ViewFunction));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select a Custom Function to view.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Unable to View Custom Function");
  pick(Functions, 1, ViewFunction);
  EXPECT_EQ(s.prompter.lastMessage().text, "Fn  -  Add Timed Action; ");
  EXPECT_EQ(s.prompter.lastMessage().title, "View Custom Function");
  pick(Actions, 1, ViewAction);
  // Three blanks follow each shown item. The last item is empty, so its three join the three after
  // "/bin/true" and the line ends in six. The leading 1 of the entry is left out.
  EXPECT_EQ(s.prompter.lastMessage().text, "Greet   /bin/true      ");
  EXPECT_EQ(s.prompter.lastMessage().title, "View Action");
  // The first of the two equal lines comes from the refused click, so the action is logged even
  // when nothing was selected.
  EXPECT_EQ(s.actions(), (Lines{"View Custom Function\n", "View Custom Function\n", "View Action\n"}))
      << "no \"Message Box\" line";
}

// A chain that leads back to its start can be stored; running it ends.
TEST_F(CustomActionTest, ACycleCanBeStoredAndRunsEachActionOnce) {
  using namespace customaction;
  pick(Actions, 1, AddAction);
  store("A");
  pick(CustomActions, 1, AddCustomAction);
  store("B");
  // A again, now also running B.
  pick(CustomActions, 1, LoadCustomAction);
  // Loading A took it out of the table, so entry 1 is now B. The same line number therefore adds B
  // as a step.
  pick(CustomActions, 1, AddCustomAction);
  store("A");
  // B kept its step "CA", "A" while A was out of the table, because steps refer to custom actions
  // by name. Storing A again closes the cycle.
  ASSERT_EQ(actions(),
            L({L({T("B"), L({step("CA", "A")})}), L({T("A"), L({step("Action", "Greet"), step("CA", "B")})})}));
  platform::RecordingProcessRunner programs;
  EffectRunner runner(app().workbench, programs);
  // A runs "Greet" and then B, and B leads back to A, where the run has to stop.
  runner.runCustomAction(step("CA", "A"));
  // Only "Greet" requests a program, so a second pass through A would show as a second request.
  EXPECT_EQ(programs.requests.size(), 1u) << "A ran once";
}

}  // namespace
}  // namespace quenlor::ui::testing
