// The Remove Logic window offscreen: its controls where its table puts them
// (a PNG in the build folder for review), the openers of the logic panels,
// and removal by the selected line.

#include <gtest/gtest.h>

#include <filesystem>

#include "reports/logic_sentences.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "ui/app_fixture.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::logic {
namespace {

namespace fs = std::filesystem;
namespace td = toolkit::testdriver;
using testing::StartedApp;

// Runs while the program's globals are set up, so the platform is chosen before a test starts the
// app. The last argument 0 keeps a value already in the environment, which lets someone run the
// tests on another platform.
[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

Value T(const char* s) { return Value::text(s); }

// Starts a whole app for each test and looks up the two windows in it. Tests write entries
// straight into the live agent and then use an opener, which fills the list from the tables.
class RemoveLogicWindowTest : public ::testing::Test {
 protected:
  // The ASSERT macros cannot be used in a constructor, so the check that the remover was found
  // stands in the first test.
  RemoveLogicWindowTest() {
    s.start();
    w = findRemoveLogicWindow(*s.app);
    logic = findLogicWindow(*s.app);
  }
  // A reference to the app's own agent, so a change made here is what the window shows and removes
  // from.
  Agent& agent() { return s.app->workbench.agent; }
  Id list() { return w->control(removelogic::Entries); }

  StartedApp s;
  RemoveLogicWindow* w = nullptr;
  LogicWindow* logic = nullptr;
};

TEST_F(RemoveLogicWindowTest, ControlsStandWhereTheTableSays) {
  ASSERT_NE(w, nullptr);
  const auto& rows = removeLogicRows();
  // Ids and rows are matched by index in the loop below, so a difference in length has to end the
  // test first.
  ASSERT_EQ(w->ids.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(td::laidOutPlace(w->ids[i]), (toolkit::Rect{rows[i].x, rows[i].y, rows[i].width, rows[i].height}))
        << rows[i].caption;
  }
  // Created as "Loa&d"; the global refresh at start-up already shows it as the remover.
  EXPECT_EQ(rows[removelogic::Remove].caption, "Loa&d");
  EXPECT_EQ(toolkit::getText(w->control(removelogic::Remove)), "&Remove");
  // The name looked up here must lead to the same control as the Entries index.
  EXPECT_EQ(s.id("removeLogicWindow.fields"), list());
  std::string font = td::fontOf(list());
  EXPECT_NE(font.find(",8,bold"), std::string::npos) << font;
}

TEST_F(RemoveLogicWindowTest, AnOpenerShowsTheKindsEntriesAndRemoveTakesTheSelectedOne) {
  // clang-format off
  auto rel = [](const char* d) { return Value::list({T(d), Value(16), Value::list({Value(1), Value(1)}), T("Any")}); };
  // One word is enough, because both positions in each relational entry are 1: "dog" stands on
  // both sides of the sentence.
  agent()[TableId::Vocabulary] = Value::list({Value::list({T("dog"), Value(1e-250)})});
  agent()[TableId::RelationalLogic] = Value::list({rel("a"), rel("b"), rel("c")});
  s.clearLog();
  toolkit::openWindow(logic->window);
  logic->toggle(Panel::Relational);
  // Goes through the panel's own button rather than calling the handler, so the link from button
  // to opener is tested as well.
  td::click(logic->control(Panel::Relational, relational::Remove));
  toolkit::processEvents();
  EXPECT_TRUE(toolkit::isVisible(w->window));
  EXPECT_EQ(toolkit::getText(w->window), "Remove Logic");
  EXPECT_EQ(toolkit::getText(w->control(removelogic::Remove)), "&Remove");
  EXPECT_EQ(toolkit::getText(w->control(removelogic::SequenceLabel)), "Logic Sequence: Relational");
  EXPECT_EQ(toolkit::getText(w->control(removelogic::FieldsLabel)), "Fields: 3");
  EXPECT_EQ(td::shownItems(list()),
            (std::vector<std::string>{"X is a Y when X's dog is More Than  Y's dog by Any.",
                                      "X is b Y when X's dog is More Than  Y's dog by Any.",
                                      "X is c Y when X's dog is More Than  Y's dog by Any."}));
  const fs::path pictures = fs::path(QUENLOR_BUILD_DIR) / "logic-window";
  fs::create_directories(pictures);
  EXPECT_TRUE(td::grab(w->window, (pictures / "Remove_Logic.png").string()));
  // clang-format on

  td::selectItem(list(), 2);
  td::click(w->control(removelogic::Remove));
  toolkit::processEvents();
  // Selections count from 1, so item 2 was the entry "b", and the other two keep their order.
  EXPECT_EQ(agent()[TableId::RelationalLogic], Value::list({rel("a"), rel("c")}));
  EXPECT_FALSE(toolkit::isVisible(w->window));
  // The log was cleared before the window was opened, so these actions belong to this opening and
  // removal. Each text ends with a line break, which the comparison has to include.
  std::vector<std::string> actions = s.actions();
  EXPECT_NE(std::find(actions.begin(), actions.end(), "Remove Relational Logic\n"), actions.end());
  EXPECT_NE(std::find(actions.begin(), actions.end(), "Close Remove Component Window\n"), actions.end());

  // No selection: the message, nothing removed, the window closes all the same.
  td::click(logic->control(Panel::Relational, relational::Remove));
  toolkit::processEvents();
  // Clearing after the opener has run makes the message box the first action logged by the click
  // on Remove.
  s.clearLog();
  td::click(w->control(removelogic::Remove));
  toolkit::processEvents();
  // Two entries were left by the removal above, and both must still be there.
  EXPECT_EQ(agent()[TableId::RelationalLogic].size(), 2u);
  EXPECT_FALSE(toolkit::isVisible(w->window));
  EXPECT_EQ(s.actions().front(), "Message Box\n");
}

// Runs each opener by its handler name and checks the kind it sets, the load mode 0 and the text
// it logs first.
TEST_F(RemoveLogicWindowTest, OpenersChooseTheirKindsAndTheOmegaOneKeepsItsSpelling) {
  for (const RemoveLogicOpener& opener : removeLogicOpeners()) {
    // Drops what the previous opener and its closing logged, so that front() is this opener's own
    // text.
    s.clearLog();
    ASSERT_TRUE(s.app->call(opener.handler)) << opener.handler;
    toolkit::processEvents();
    EXPECT_EQ(w->state().kind, opener.kind);
    EXPECT_EQ(w->state().loadMode, 0);
    EXPECT_EQ(s.actions().front(), opener.logText);
    // Closes the window so that the next opener starts from a closed one.
    toolkit::requestClose(w->window);
  }
  // The logged text is pinned letter for letter, so editing the string in the opener table fails
  // here.
  EXPECT_EQ(removeLogicOpeners()[1].logText, "Open Remove Winodw - Omega Logic\n");
}

TEST_F(RemoveLogicWindowTest, DirectAndComparativeEntriesReadAsTheLogicChecksSentences) {
  agent()[TableId::Vocabulary] =
      Value::list({Value::list({T("cat"), Value(1e-250)}), Value::list({T("dog"), Value(1e-250)})});
  // The direct entry below refers to association 1, which joins words 1 and 2, so the vocabulary
  // and this list have to be filled before the window opens.
  agent()[TableId::AssociationList] = Value::list({Value::list({Value(1), Value(2)})});
  const Value entry = Value::list({Value::list({Value::list({Value(5), Value::list({Value(1)})})})});
  agent()[TableId::DirectLogic] = Value::list({entry});
  ASSERT_TRUE(s.app->call("RemoveDirectLog"));
  toolkit::processEvents();
  // The expected line comes from describeDirect itself, so this checks that the window uses that
  // sentence, not how it is worded.
  EXPECT_EQ(td::shownItems(list()), std::vector<std::string>{describeDirect(agent(), 1)});
  // The entry written out as a plain list would be "{{{5,{1}}}}". Ruling that out shows that a
  // real sentence was compared above.
  EXPECT_NE(describeDirect(agent(), 1), "{{{5,{1}}}}");
}

// The list keeps the line it was filled with, so its selection can point past a table that has
// shrunk since. Here item 1 is selected while the table holds no entries, and Remove has to leave
// it empty.
TEST_F(RemoveLogicWindowTest, ASelectionPastTheTableRemovesNothing) {
  agent()[TableId::AbstractLogic] = Value::list({Value::list({T("t"), T("a"), Value(24), Value(1)})});
  ASSERT_TRUE(s.app->call("RemoveAbstract"));
  toolkit::processEvents();
  td::selectItem(list(), 1);
  agent()[TableId::AbstractLogic] = Value::list();  // a statement emptied the table meanwhile
  td::click(w->control(removelogic::Remove));
  toolkit::processEvents();
  EXPECT_TRUE(agent()[TableId::AbstractLogic].empty());
}

}  // namespace
}  // namespace quenlor::ui::logic
