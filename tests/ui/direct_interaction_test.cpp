/*
 * Drives the conversation window through its input box, record box, Filters menu and popup. The
 * fixture opens the window and clears the log, and send() types a line and presses Enter. The
 * tests then compare the record box with the session's transcript, the logged actions and the
 * filter switches. The switches belong to the session and the menu mirrors them, so turning one
 * off in the session changes what an exchange shows.
 */
#include <gtest/gtest.h>

#include "dialogue/filter_switches.hpp"
#include "ui/app_fixture.hpp"
#include "ui/dialogue/direct_interaction.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

struct DirectInteractionTest : ::testing::Test {
  StartedApp s;
  App& app() { return *s.app; }
  Id window = 0, input = 0, record = 0;
  void SetUp() override {
    s.start();
    window = s.id(names::kDirectInteractionWindow);
    input = s.id(names::kDirectInteractionInput);
    record = s.id(names::kDirectInteractionRecord);
    app().call("open_DirectInteraction");
    // Pending events are handled before the log is cleared, so that nothing left from opening the
    // window turns up in a test's log.
    toolkit::processEvents();
    s.clearLog();
  }
  void send(const std::string& text) {
    // The box starts with the text "Type input here.", so it is emptied first; otherwise that text
    // could be sent along with the line.
    toolkit::setText(input, "");
    td::typeText(input, text);
    td::keyDown(input, toolkit::kKeyEnter);
  }
};

TEST_F(DirectInteractionTest, WindowStartsWithItsTexts) {
  EXPECT_EQ(toolkit::getText(window), "Direct Interaction");
  EXPECT_EQ(toolkit::getText(input), "Type input here.");
  EXPECT_EQ(toolkit::getText(record), "");
  EXPECT_EQ(td::placeOf(input), (toolkit::Rect{10, 148, 512, 22}));
  EXPECT_EQ(td::placeOf(record), (toolkit::Rect{10, 10, 512, 135}));
}

TEST_F(DirectInteractionTest, EnterSendsTheLineAndShowsTheNewestExchangeOnTop) {
  // Every switch that answers is off: the exchange is the user's line alone.
  app().session.filters.setChecked(FilterItem::Mimic, false);
  send("good morning");
  EXPECT_EQ(toolkit::getText(record), "User: good morning\n\n");
  EXPECT_EQ(toolkit::getText(input), "");
  EXPECT_EQ(toolkit::getFocus(), input);
  send("how are you");
  EXPECT_EQ(toolkit::getText(record), "User: how are you\n\nUser: good morning\n\n");
  // The record shows the session's own transcript, so both must match to the last line break.
  EXPECT_EQ(app().session.sessionTranscript.text(), toolkit::getText(record));
  std::vector<std::string> actions = s.actions();
  EXPECT_EQ(actions.front(), "Begin Input Mapping\n");
  EXPECT_EQ(actions[1], "Adjust Memory\n");
}

TEST_F(DirectInteractionTest, OtherKeysAndAnEmptyBoxChangeNothing) {
  send("first");
  const std::string shown = toolkit::getText(record);
  s.clearLog();
  td::typeText(input, "half typed");
  td::keyDown(input, toolkit::kKeyHome);
  td::keyDown(input, toolkit::kKeyEscape);
  EXPECT_EQ(toolkit::getText(input), "half typed");
  EXPECT_EQ(toolkit::getText(record), shown);
  EXPECT_TRUE(s.actions().empty());

  // The box still holds "half typed" after the other keys and has to be emptied. Enter then logs
  // the start of the mapping but not "Adjust Memory", and the record stays.
  toolkit::setText(input, "");
  td::keyDown(input, toolkit::kKeyEnter);
  EXPECT_EQ(toolkit::getText(record), shown) << "an empty line repeats nothing";
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Begin Input Mapping\n"}));
}

TEST_F(DirectInteractionTest, FiltersMenuMirrorsTheSwitches) {
  auto item = [&](FilterItem f) { return s.id(filterItemIdName(f)); };
  // Start: "&Mimic" checked, everything else unchecked.
  for (int i = 0; i < kFilterItemCount; ++i) {
    auto f = static_cast<FilterItem>(i);
    EXPECT_EQ(toolkit::getCheckState(item(f)), f == FilterItem::Mimic) << filterCaption(f);
  }
  td::click(item(FilterItem::AllLogics));
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Toggle Filter\n"}));
  // One click on the group entry checks the entry itself and five members, in the menu and in the
  // session's switches.
  for (FilterItem f : {FilterItem::AllLogics, FilterItem::PropositionalLogics, FilterItem::FuzzyLogic,
                       FilterItem::InductiveLearning, FilterItem::ResponsiveLogic, FilterItem::DirectLogic}) {
    EXPECT_TRUE(toolkit::getCheckState(item(f))) << filterCaption(f);
    EXPECT_TRUE(app().session.filters.isChecked(f));
  }
  EXPECT_FALSE(toolkit::getCheckState(item(FilterItem::Memory))) << "not a logic";

  // A member's own click leaves its group entry as it is.
  td::click(item(FilterItem::FuzzyLogic));
  EXPECT_FALSE(toolkit::getCheckState(item(FilterItem::FuzzyLogic)));
  EXPECT_TRUE(toolkit::getCheckState(item(FilterItem::PropositionalLogics)));

  td::click(item(FilterItem::Mimic));
  EXPECT_FALSE(app().session.filters.mimicFlag());
  EXPECT_FALSE(toolkit::getCheckState(item(FilterItem::Mimic)));
  EXPECT_EQ(toolkit::getText(item(FilterItem::PropositionalLogics)), "&Propo&sitional Logics");
}

TEST_F(DirectInteractionTest, RightButtonShowsThePopupAndFocusGoesToTheInput) {
  Id popup = s.id(names::kDirectInteractionPopup);
  for (Id target : {input, record}) {
    td::mouse(target, toolkit::kLeftDown, 5, 5);
    EXPECT_FALSE(td::menuShown(popup));
    td::resetInput();
    td::mouse(target, toolkit::kRightDown, 5, 5);
    EXPECT_TRUE(td::menuShown(popup));
    td::resetInput();
  }
  // The menu opens under the pointer whichever control was clicked: a click
  // in a control shows it where the same point of the window would.
  struct Case {
    Id control;
    int x, y;    // in the control
    int wx, wy;  // the same point in the window's client area
  };
  // The window point is the control's corner plus the point in the control: input at (10, 148)
  // gives (10 + 5, 148 + 5) = (15, 153), record at (10, 10) gives (50, 70).
  for (const Case& c : {Case{input, 5, 5, 15, 153}, Case{record, 40, 60, 50, 70}}) {
    td::mouse(window, toolkit::kRightDown, c.wx, c.wy);
    toolkit::Rect fromWindow = td::menuPlace(popup);
    td::resetInput();
    td::mouse(c.control, toolkit::kRightDown, c.x, c.y);
    toolkit::Rect fromControl = td::menuPlace(popup);
    td::resetInput();
    // Without this, two empty places would compare as equal.
    ASSERT_GT(fromWindow.width, 0);
    EXPECT_EQ(fromControl.x, fromWindow.x);
    EXPECT_EQ(fromControl.y, fromWindow.y);
  }
  // The focus is moved away first, so the handler has something to change.
  toolkit::setFocus(record);
  app().call("setitbaby");
  EXPECT_EQ(toolkit::getFocus(), input);
}

}  // namespace
}  // namespace quenlor::ui::testing
