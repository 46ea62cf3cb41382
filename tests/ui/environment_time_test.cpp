// The Time layout's timed actions: their lines, adding with its refusals,
// removal by position, and the refresh switch the timer reads.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "dialogue/filter_switches.hpp"
#include "ui/app_fixture.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/environment/timed_actions_model.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace environment;
using namespace environment::timelayout;
using Lines = std::vector<std::string>;

// Checks the timed actions of the Time layout, from their text to their timer ticks. A row is
// {action, rate, counter}, where the action is either a plain title or a pair of an empty text and
// a custom action's name. The tests type into the layout's boxes and click its buttons, or write
// the table directly and run the list's renderer, then compare table, list, log and messages.
Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value T(std::string_view s) { return Value::text(s); }

TEST(TimedActionLines, TitlesCustomActionsAndNumbers) {
  // The second row holds the pair form, and its line shows just the name, so a custom action looks
  // like any other in the list.
  EXPECT_EQ(timedActionLines(L({L({T("Beep"), 10, 3}), L({L({T(""), T("Wave")}), 5, 0}), L({T("Run"), 2.5, 0})})),
            (Lines{"{Beep, 10, 3}", "{Wave, 5, 0}", "{Run, 2.5, 0}"}));
  EXPECT_TRUE(timedActionLines(L({})).empty());
}

struct TimeLayout : ::testing::Test {
  StartedApp s;
  EnvironmentWindow* env = nullptr;
  Agent& agent() { return s.app->workbench.agent; }
  // Returns a reference into the Agent, so assigning to table() replaces the live rows.
  Value& table() { return agent()[TableId::TimedActions]; }
  Id c(int key) { return env->control(Layout::Time, key); }
  Lines lines() { return td::shownItems(c(TimedActions)); }
  void SetUp() override {
    s.start();
    env = findEnvironmentWindow(*s.app);
    ASSERT_NE(env, nullptr);
    // Actions are {kind, title, ...}; custom actions {name, ...}.
    agent()[TableId::Actions] = L({L({1, T("Beep"), T("echo")})});
    // "Beep" is defined in both tables to test which one wins; "Wave" exists only as a custom
    // action.
    agent()[TableId::CActions] = L({L({T("Wave"), L({})}), L({T("Beep"), L({})})});
    toolkit::openWindow(env->window);
    ASSERT_TRUE(s.app->call("togshowTime"));
    s.clearLog();
    s.prompter.clear();
  }
  // Works through the controls as a person would and checks nothing itself, so it serves accepted
  // and refused entries alike.
  void add(const std::string& name, const std::string& rate) {
    toolkit::setText(c(Action), name);
    toolkit::setText(c(Rate), rate);
    td::click(c(Add));
  }
};

TEST_F(TimeLayout, AddChoosesTheReferenceAndRefuses) {
  add("Wave", "5");
  EXPECT_EQ(table(), L({L({L({T(""), T("Wave")}), 5, 0})}));
  EXPECT_EQ(lines(), (Lines{"{Wave, 5, 0}"}));
  // Both boxes are emptied only when the action was added; the refused rates below leave them
  // filled.
  EXPECT_EQ(toolkit::getText(c(Action)), "");
  EXPECT_EQ(toolkit::getText(c(Rate)), "");
  EXPECT_EQ(s.actions().front(), "Add Timed Action\n");
  EXPECT_EQ(s.actions()[1], "Refresh All\n");

  add("beep", "3");  // an action title in other case, stored as typed
  EXPECT_EQ(table()[1], L({T("beep"), 3, 0}));
  add("Beep", "4");  // names a custom action too: that one wins
  EXPECT_EQ(table()[2], L({L({T(""), T("Beep")}), 4, 0}));
  EXPECT_EQ(s.prompter.messageCount(), 0u);

  struct Refusal {
    std::string name, rate, text, title;
  };
  // "Wave" is refused at rate 9 although it is stored with rate 5, so the rate does not make an
  // entry different. The form does: "Beep" was accepted beside "beep" because one is a custom pair
  // and the other a title.
  const Refusal refusals[] = {
      {"Nothing", "2", std::string(kActionNotDefinedText), std::string(kActionNotDefinedTitle)},
      {"Wave", "9", std::string(kActionExistsText), std::string(kActionExistsTitle)},
  };
  for (const Refusal& r : refusals) {
    s.prompter.clear();
    add(r.name, r.rate);
    ASSERT_EQ(s.prompter.messageCount(), 1u) << r.name;
    EXPECT_EQ(s.prompter.lastMessage().text, r.text);
    EXPECT_EQ(s.prompter.lastMessage().title, r.title);
    EXPECT_EQ(table().size(), 3u);
  }
  // A rate that reads as no number adds nothing and says nothing.
  for (const char* rate : {"", "#", "0", "abc", "{1}"}) {
    s.prompter.clear();
    s.clearLog();
    // "Nothing" is not a defined action, yet no message appears: the rate is judged before the
    // name. A rate of "0" is turned away in the same way.
    add("Nothing", rate);
    EXPECT_EQ(s.prompter.messageCount(), 0u) << rate;
    // There is no "Refresh All" after the first line, as there is when an action is added.
    EXPECT_EQ(s.actions(), (Lines{"Add Timed Action\n"})) << rate;
    EXPECT_EQ(toolkit::getText(c(Action)), "Nothing") << "the boxes keep their text";
    EXPECT_EQ(table().size(), 3u);
  }
}

TEST_F(TimeLayout, RemoveTakesTheSelectedLine) {
  // "Beep" and "beep" differ only in case, so a removal by name could take the wrong row; position
  // 2 must take the second.
  table() = L({L({T("Beep"), 1, 0}), L({T("beep"), 2, 1}), L({L({T(""), T("Wave")}), 3, 2})});
  // The table was written directly, so the list has to be rendered before a row can be selected.
  s.app->runRenderer("refreshTimedActionsList");
  td::click(c(Remove));
  EXPECT_EQ(s.prompter.lastMessage().text, kNoActionSelectedText);
  EXPECT_EQ(s.prompter.lastMessage().title, kNoActionSelectedTitle);
  EXPECT_EQ(table().size(), 3u);
  td::selectItem(c(TimedActions), 2);
  s.clearLog();
  td::click(c(Remove));
  EXPECT_EQ(s.actions().front(), "Remove Timed Action\n");
  EXPECT_EQ(lines(), (Lines{"{Beep, 1, 0}", "{Wave, 3, 2}"}));
  EXPECT_EQ(table()[1], L({L({T(""), T("Wave")}), 3, 2})) << "the others' counters untouched";
}

TEST_F(TimeLayout, RefreshSwitchShowsTheCountersBeforeEachTick) {
  s.app->session.filters.setChecked(FilterItem::Actions, true);
  // A custom action without steps: running it does nothing.
  table() = L({L({L({T(""), T("Wave")}), 3, 0})});
  s.app->runRenderer("refreshTimedActionsList");
  td::click(c(ToggleRefresh));
  EXPECT_TRUE(s.app->workbench.runtime.timedActionsRefresh);
  EXPECT_EQ(toolkit::getText(c(ToggleRefresh)), "Tog&gle Refresh");
  EXPECT_EQ(s.actions(), (Lines{"Toggle Timed Actions Refresh\n"}));
  // The list is drawn before the tick counts. With rate 3 it shows 0, 1 and 2 while the counter
  // moves on to 1, 2 and back to 0, so the fourth tick shows 0 again.
  const Lines shown[] = {{"{Wave, 3, 0}"}, {"{Wave, 3, 1}"}, {"{Wave, 3, 2}"}, {"{Wave, 3, 0}"}};
  for (const Lines& expected : shown) {
    ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
    EXPECT_EQ(lines(), expected);
  }
  // After the fourth tick the table is one step ahead of the list, which still shows 0.
  EXPECT_EQ(table()[0][2], Value(1));
  td::click(c(ToggleRefresh));
  // The table held 1 before this tick, so a redraw could not have left the 0 expected here.
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(lines(), (Lines{"{Wave, 3, 0}"})) << "off: the list stays";
}

}  // namespace
}  // namespace quenlor::ui::testing
