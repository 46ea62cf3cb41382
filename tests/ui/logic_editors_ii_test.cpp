// The Aspectual, Quantum and Actions panels driven as a user would: typing
// into their fields and clicking their buttons.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/weighted.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "ui/app_fixture.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic {
namespace {

namespace td = toolkit::testdriver;
using testing::StartedApp;

// Runs while the program's globals are set up, before any test starts the application, because the
// platform choice must be in place by then. The final 0 keeps a value already set in the
// environment.
[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

Value T(const char* s) { return Value::text(s); }

// The position of an item of a (sorted) list, looked up by its text.
int itemIndex(Id list, const std::string& text) {
  std::vector<std::string> items = td::shownItems(list);
  auto it = std::find(items.begin(), items.end(), text);
  // Converts to the toolkit's one-based positions; 0 stands for an absent text, the same number
  // that means no selection.
  return it == items.end() ? 0 : static_cast<int>(it - items.begin()) + 1;
}

class LogicEditorsTest : public ::testing::Test {
 protected:
  // The window pointer can be looked up only after the app has started. Pending events are handled
  // before a test begins to type.
  LogicEditorsTest() {
    s.start();
    logic = findLogicWindow(*s.app);
    toolkit::openWindow(logic->window);
    toolkit::processEvents();
  }
  Agent& agent() { return s.app->workbench.agent; }
  Id key(Panel panel, int k) { return logic->control(panel, k); }
  // Empties the field first, so the typed text replaces what was there instead of joining it.
  void type(Panel panel, int k, std::string_view text) {
    toolkit::setText(key(panel, k), "");
    td::typeText(key(panel, k), text);
  }
  // Handles pending events after the click, so the checks that follow see its full effect.
  void click(Panel panel, int k) {
    td::click(key(panel, k));
    toolkit::processEvents();
  }
  // Compares whole log entries, so the expected text needs its exact spacing and the closing line
  // break.
  bool logged(const std::string& action) {
    std::vector<std::string> actions = s.actions();
    return std::find(actions.begin(), actions.end(), action) != actions.end();
  }

  StartedApp s;
  // Points to the window found in the started app; the fixture does not own it, and it is set in
  // the constructor.
  LogicWindow* logic = nullptr;
};

TEST_F(LogicEditorsTest, AspectualTitlesPartsAndAspects) {
  using namespace aspectual;
  logic->toggle(Panel::Aspectual);
  type(Panel::Aspectual, NewTitle, "car");
  click(Panel::Aspectual, AddTitle);
  EXPECT_TRUE(logged("Add  Aspectual Title\n"));
  EXPECT_EQ(toolkit::getText(key(Panel::Aspectual, NewTitle)), "");
  Id titles = key(Panel::Aspectual, Titles);
  ASSERT_EQ(itemIndex(titles, "car"), 1);
  td::selectItem(titles, 1);
  type(Panel::Aspectual, NewPart, "wheel");
  click(Panel::Aspectual, AddPart);
  type(Panel::Aspectual, NewTitleAspect, "Rusty");
  type(Panel::Aspectual, TitleDegree, "5");
  // An aspect is added to the selected title, so the title is selected once more before the click.
  td::selectItem(titles, 1);
  click(Panel::Aspectual, AddTitleAspect);
  // An entry is title, aspects, parts. Title and part stay texts, while the aspect is the pair [1,
  // 5]: a number standing for the word, then the degree. The list below still shows it as "rusty",
  // in lower case.
  EXPECT_EQ(agent()[TableId::AspectualLogic],
            Value::list({Value::list({T("car"), Value::list({Value::list({Value(1), Value(5)})}),
                                      Value::list({Value::list({T("wheel"), Value::list()})})})}));
  EXPECT_EQ(td::shownItems(key(Panel::Aspectual, TitleAspects)), std::vector<std::string>{"rusty"});
  EXPECT_EQ(td::shownItems(key(Panel::Aspectual, Parts)), std::vector<std::string>{"wheel"});

  // Load> takes the aspect out into the fields.
  td::selectItem(titles, 1);
  td::selectItem(key(Panel::Aspectual, TitleAspects), 1);
  // Loading moves the aspect instead of copying it: the fields are filled and the title's aspect
  // list becomes empty.
  click(Panel::Aspectual, LoadTitleAspect);
  EXPECT_EQ(toolkit::getText(key(Panel::Aspectual, NewTitleAspect)), "rusty");
  EXPECT_EQ(toolkit::getText(key(Panel::Aspectual, TitleDegree)), "5");
  EXPECT_TRUE(agent()[TableId::AspectualLogic][0][1].empty());

  // Nothing selected: the message; a title removed with its parts.
  s.clearLog();
  // Index 0 drops the selection, so the first click must be refused and leave the title for the
  // second one to remove.
  toolkit::setIndex(titles, 0);
  click(Panel::Aspectual, RemoveTitle);
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select a Title to remove.");
  td::selectItem(titles, 1);
  click(Panel::Aspectual, RemoveTitle);
  EXPECT_TRUE(agent()[TableId::AspectualLogic].empty());
}

TEST_F(LogicEditorsTest, QuantumSendStoresTheEntryAndClearsTheFields) {
  using namespace quantum;
  logic->toggle(Panel::Quantum);
  type(Panel::Quantum, Aspect, "heat");
  type(Panel::Quantum, Title, "stove");
  // Item 25 of the list is stored as 25, so the position and the percentage agree here.
  td::selectItem(key(Panel::Quantum, Percent), 25);
  td::selectItem(key(Panel::Quantum, Direction), itemIndex(key(Panel::Quantum, Direction), "Increasing"));
  type(Panel::Quantum, Amount, "5");
  type(Panel::Quantum, Ticks, "10");
  type(Panel::Quantum, Until, "100");
  type(Panel::Quantum, Reset, "0");
  click(Panel::Quantum, Send);
  EXPECT_TRUE(logged("Add Quantum Logic\n"));
  // The percent, the direction code 22 and the amount form one group, then the ticks, the limit
  // and the reset value. The amount stays the text "5" while the last three become numbers.
  EXPECT_EQ(agent()[TableId::QuantumLogic],
            Value::list(
                {Value::list({T("heat"), Value::list({T("stove"), T("")}), Value::list({Value(25), Value(22), T("5")}),
                              Value::list({Value(10), Value(100), Value(0)})})}));
  EXPECT_EQ(toolkit::getText(key(Panel::Quantum, Aspect)), "");
  // Missing direction: the message, nothing stored.
  type(Panel::Quantum, Aspect, "cold");
  // The other fields were emptied by the accepted send, and the direction is now unselected, so
  // this form is incomplete and the table must keep its single entry.
  toolkit::setIndex(key(Panel::Quantum, Direction), 0);
  click(Panel::Quantum, Send);
  EXPECT_EQ(s.prompter.lastMessage().title, "Fields Left Blank");
  EXPECT_EQ(agent()[TableId::QuantumLogic].size(), 1u);
}

TEST_F(LogicEditorsTest, ActionsAddRunLoadAndDelete) {
  using namespace actions;
  logic->toggle(Panel::Actions);
  type(Panel::Actions, Name, "Greet");
  // The two spaces between the words must not give an empty combination: the entry holds just
  // "wave" and "smile" after its leading 0 and the name.
  type(Panel::Actions, Combinations, "Wave  Smile");
  click(Panel::Actions, AddAction);
  EXPECT_TRUE(logged("Add  Action\n"));
  EXPECT_EQ(agent()[TableId::Actions], Value::list({Value::list({Value(0), T("Greet"), T("wave"), T("smile")})}));
  Id list = key(Panel::Actions, Actions);
  EXPECT_EQ(td::shownItems(list), std::vector<std::string>{"Greet"});
  // The focus of "Program Name:" empties "Combinations:".
  type(Panel::Actions, Combinations, "x");
  td::click(key(Panel::Actions, Program));
  toolkit::processEvents();
  EXPECT_EQ(toolkit::getText(key(Panel::Actions, Combinations)), "");

  td::selectItem(list, 1);
  // Loading takes the action out of the table and the list. The combinations come back joined with
  // a space after each word, which explains the space at the end.
  click(Panel::Actions, Load);
  EXPECT_EQ(toolkit::getText(key(Panel::Actions, Name)), "Greet");
  EXPECT_EQ(toolkit::getText(key(Panel::Actions, Combinations)), "wave smile ");
  EXPECT_TRUE(agent()[TableId::Actions].empty());
  EXPECT_TRUE(td::shownItems(list).empty());
  // The list is empty after the load, so nothing can be selected and the refusal appears.
  click(Panel::Actions, Delete);
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select an Action to remove.");
}

}  // namespace
}  // namespace quenlor::ui::logic
