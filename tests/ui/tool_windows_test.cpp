// The To Do List, the calculator and the About box through their windows:
// key sequences to the exact display, the messages, the to-do entries, and
// each window against its control table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/tools/tool_windows.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using Items = std::vector<std::string>;

// Fixture that reaches the windows through the started app. w only points to them. When the
// ASSERT_NE in SetUp fails, GoogleTest skips the test body, so the tests use w without checking
// it.
struct ToolWindowsTest : ::testing::Test {
  StartedApp s;
  tools::ToolWindows* w = nullptr;
  void SetUp() override {
    s.start();
    w = tools::findToolWindows(*s.app);
    ASSERT_NE(w, nullptr);
  }
  // Clicks the key showing that caption.
  void press(std::string_view caption) {
    // The display is among these controls too. It is not mistaken for a digit key because the
    // digit captions carry an ampersand: "&5" is the key, "5" may be the display. An unknown
    // caption fails the test, but the remaining keys are still pressed.
    for (Id id : w->calculatorIds) {
      if (toolkit::getText(id) == caption) {
        td::click(id);
        return;
      }
    }
    ADD_FAILURE() << "no key " << caption;
  }
  std::string display() const { return toolkit::getText(s.id(tools::kCalculatorDisplay)); }
  std::string run(const std::vector<std::string_view>& keys) {
    for (std::string_view k : keys) press(k);
    return display();
  }
  // What the list box shows, as opposed to entries(), which reads the program's own list.
  // Comparing the two catches a change that was not drawn.
  Items todo() const { return td::shownItems(s.id(tools::kToDoList)); }
  Items entries() const {
    Items out;
    for (const Value& e : s.app->toDoList) out.push_back(toString(e));
    return out;
  }
  // Typing adds to whatever the entry field holds, so calls in a row rely on the Add button
  // emptying the field each time.
  void addEntry(const std::string& text) {
    td::typeText(s.id(tools::kToDoEntry), text);
    td::click(boundControl(w->bindings, "addTD"));
  }
};

TEST_F(ToolWindowsTest, CalculatorKeySequencesShowTheirResults) {
  ASSERT_TRUE(s.app->call("openCalc"));
  struct Case {
    std::vector<std::string_view> keys;
    const char* shown;
  };
  // Results show up to ten significant digits. Squaring the shown root 1.414213562 therefore gives
  // 1.999999999 and not 2: the next key works on the text shown, not on the full value. 99999
  // squared still fits with its ten digits, while 999999 squared has twelve and turns into
  // 9.99998e+11. A single number is applied to each element of a list, so {1,2} times 3 is {3,6}.
  const Case cases[] = {
      {{}, "0"},
      {{"&0", "&5"}, "5"},
      {{"&7", "Plus &+", "&5", "&="}, "12"},
      {{"&7", "Plus &+", "&5", "&=", "Plus &+", "&3", "&="}, "15"},
      {{"&7", "Minus &-", "&5", "&="}, "2"},
      {{"&5", "Minus &-", "&7", "&="}, "-2"},
      {{"&2", "Plus &+", "&3", "Plus &+", "&4", "&="}, "36"},
      {{"&7", "Divide &/", "&2", "&="}, "3.5"},
      {{"&6", "Divide &/", "&3", "&="}, "2"},
      {{"&1", "Divide &/", "&3", "&="}, "0.3333333333"},
      {{"&6", "Divide &/", "&0", "&="}, "6"},
      {{"&2", "Sqrt"}, "1.414213562"},
      {{"&2", "Sqrt", "X^2"}, "1.999999999"},
      {{"&1", "&0", "Log"}, "2.302585093"},
      {{"&1", "Tan"}, "1.557407725"},
      {{"&9", "&9", "&9", "&9", "&9", "X^2"}, "9999800001"},
      {{"&9", "&9", "&9", "&9", "&9", "&9", "X^2"}, "9.99998e+11"},
      {{"&3", "Multiply &*", "PI", "&="}, "9.424777962"},
      {{"&3", "Plus &+", "PI", "&="}, "9.424777962"},
      {{"&{", "&1", "&,", "&2", "&}", "Multiply &*", "&3", "&="}, "{3,6}"},
      {{"Abs"}, "0"},
      {{"&Ans"}, "0"},
      {{"&5", "Minus &-", "&Ans"}, "5"},
      // Lists of different lengths: no result, the answer before it stays.
      {{"&{", "&1", "&,", "&2", "&}", "Plus &+", "&{", "&1", "&}", "&="}, "0"},
      {{"&{", "&1", "&,", "&2", "&}", "Multiply &*", "&{", "&1", "&}", "&="}, "{1,2}"},
      // A text the reader cannot read counts as 0.
      {{"&}", "&}", "Plus &+", "&2", "&="}, "2"},
  };
  for (const Case& c : cases) {
    std::string name;
    for (std::string_view k : c.keys) name += std::string(k) + " ";
    SCOPED_TRACE(name);
    // All cases share one calculator, so each has to start from an empty one. The cases with
    // "&Ans" also need the earlier answer gone: 5 minus Ans is 5 only when Ans counts as 0.
    press("&Clear");
    EXPECT_EQ(run(c.keys), c.shown);
  }
}

TEST_F(ToolWindowsTest, CalculatorMessagesLeaveTheStateAsItWas) {
  ASSERT_TRUE(s.app->call("openCalc"));
  struct Case {
    std::vector<std::string_view> keys;
    const char* message;
  };
  // A list is refused by Sqrt even when its elements are positive. In the last case 7 minus 7
  // makes the answer 0, and Log refuses 0 with the same message it has for negative values.
  const Case cases[] = {
      {{"Sin"}, "No value was entered."},
      {{"Sqrt"}, "No value was entered."},
      {{"&{", "&1", "&,", "&4", "&}", "Sqrt"}, "Negative value or sequence was entered."},
      {{"&7", "Minus &-", "&7", "&=", "&Ans", "Log"}, "Negative value or sequence was entered."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    press("&Clear");
    // Leaves a value and a pending operator behind, which the next "&Clear" must drop; otherwise
    // Sin would find a value and show no message.
    press("&8");
    press("Plus &+");
    const std::string answer = w->calc.lastAnswer();
    press("&Clear");
    s.clearLog();
    run(c.keys);
    EXPECT_EQ(s.prompter.lastMessage().text, c.message);
    EXPECT_EQ(s.prompter.lastMessage().title, "Can't Produce Answer");
    EXPECT_EQ(s.actions().back(), "Message Box\n");
  }
  // A refused list: no answer, and the display keeps its last text.
  press("&Clear");
  run({"&{", "&1", "&,", "&4", "&}"});
  press("Sqrt");
  EXPECT_EQ(display(), "{1,4}");
  EXPECT_EQ(w->calc.lastAnswer(), "");
}

TEST_F(ToolWindowsTest, OffClosesTheCalculatorAndEmptiesIt) {
  ASSERT_TRUE(s.app->call("openCalc"));
  EXPECT_TRUE(toolkit::isVisible(w->calculator));
  // Gives the calculator the answer 8 first, so that the empty answer after "&Off" is the work of
  // the close and not just the starting state.
  run({"&4", "Plus &+", "&4", "&="});
  s.clearLog();
  press("&Off");
  EXPECT_FALSE(toolkit::isVisible(w->calculator));
  EXPECT_EQ(s.actions(), (Items{"Close Calculator\n"}));
  EXPECT_EQ(w->calc.lastAnswer(), "");
  ASSERT_TRUE(s.app->call("openCalc"));
  EXPECT_EQ(display(), "0");
  press("&Ans");
  EXPECT_EQ(display(), "0") << "the answer went with the close";
}

TEST_F(ToolWindowsTest, ToDoEntriesAreAddedAndRemovedInOrder) {
  ASSERT_TRUE(s.app->call("openToDo"));
  s.clearLog();
  // An empty entry is still logged as an action but adds nothing to the list.
  addEntry("");
  EXPECT_TRUE(entries().empty());
  EXPECT_EQ(s.actions(), (Items{"Add To-Do Component\n"}));
  addEntry("  A  ");
  addEntry("B");
  addEntry("B");
  addEntry("C");
  // Entries are kept exactly as typed: the outer spaces stay, and a second "B" is not merged with
  // the first.
  EXPECT_EQ(entries(), (Items{"  A  ", "B", "B", "C"}));
  EXPECT_EQ(todo(), entries());
  EXPECT_EQ(toolkit::getText(s.id(tools::kToDoEntry)), "");
  s.clearLog();
  // Without a selection the button logs its action and changes nothing.
  td::click(boundControl(w->bindings, "removeTD"));
  EXPECT_EQ(entries().size(), 4u) << "nothing selected";
  EXPECT_EQ(s.actions(), (Items{"Remove To-Do Component\n"}));
  // Positions count from 1, so this is the first of the two "B" entries. Removal goes by position,
  // so the equal entry after it stays.
  td::selectItem(s.id(tools::kToDoList), 2);
  td::click(boundControl(w->bindings, "removeTD"));
  EXPECT_EQ(entries(), (Items{"  A  ", "B", "C"}));
  EXPECT_EQ(todo(), entries());
  // The list outlives the window and comes back when it opens.
  toolkit::requestClose(w->toDo);
  // Empties the list box behind the program's back. What shows after opening again can then only
  // have been drawn from the program's own list.
  toolkit::clearListItems(s.id(tools::kToDoList));
  ASSERT_TRUE(s.app->call("openToDo"));
  EXPECT_EQ(todo(), (Items{"  A  ", "B", "C"}));
}

TEST_F(ToolWindowsTest, WindowsShowTheirControlTables) {
  EXPECT_EQ(toolkit::getText(w->toDo), "To Do List");
  expectControls(
      w->toDoIds,
      {{"", 10, 10, 180, 183}, {"&Remove", 10, 196, 180, 20}, {"", 10, 220, 140, 20}, {"&Add", 150, 220, 40, 20}});
  grabForReview(w->toDo, "toDoListWindow");

  EXPECT_EQ(toolkit::getText(w->calculator), "");
  ASSERT_EQ(w->calculatorIds.size(), 32u);
  // Samples the table at its ends: the background, the display, the first key and the last one.
  // The size check before it must be fatal, since index 31 would otherwise reach past a shorter
  // list.
  expectControls({w->calculatorIds[0], w->calculatorIds[1], w->calculatorIds[2], w->calculatorIds[31]},
                 {{"", 0, 0, 350, 200}, {"0", 10, 10, 330, 20}, {"&1", 235, 35, 35, 25}, {"&Off", 10, 165, 50, 25}});
  grabForReview(w->calculator, "calculatorWindow");

  EXPECT_EQ(toolkit::getText(w->about), "About Quenlor");
  EXPECT_EQ(td::placeOf(w->aboutIds.front()), (toolkit::Rect{10, 10, 230, 40}));
  EXPECT_EQ(td::placeOf(w->aboutIds[5]), (toolkit::Rect{10, 160, 230, 200}));
  EXPECT_EQ(toolkit::getText(w->aboutIds[5]), "Contributors:");
  EXPECT_EQ(toolkit::getText(w->aboutIds.back()), "&Ok");
  EXPECT_EQ(td::placeOf(w->aboutIds.back()), (toolkit::Rect{75, 365, 100, 25}));
  s.clearLog();
  ASSERT_TRUE(s.app->call("showAbout"));
  grabForReview(w->about, "aboutWindow");
  // The last control is "&Ok". Clicking it must hide the window and log the close as the latest
  // action.
  td::click(w->aboutIds.back());
  EXPECT_FALSE(toolkit::isVisible(w->about));
  EXPECT_EQ(s.actions().back(), "Close About Window\n");
}

}  // namespace
}  // namespace quenlor::ui::testing
