// The pick lists of the Direct and Comparative panels driven as a user
// would: arrows, cursor keys and Enter, double clicks, the covered controls,
// the focus, and the shared open flag.

#include <gtest/gtest.h>

#include "ui/app_fixture.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/pick_lists.hpp"

namespace quenlor::ui::logic {
namespace {

namespace td = toolkit::testdriver;
using testing::StartedApp;

[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

class PickListTest : public ::testing::Test {
 protected:
  PickListTest() {
    s.start();
    logic = findLogicWindow(*s.app);
    toolkit::openWindow(logic->window);
    logic->toggle(Panel::Direct);
    toolkit::processEvents();
  }
  Id d(int key) const { return logic->control(Panel::Direct, key); }
  Id c(int key) const { return logic->control(Panel::Comparative, key); }
  bool shown(Id id) const { return toolkit::isVisible(id); }

  StartedApp s;
  LogicWindow* logic = nullptr;
};

TEST_F(PickListTest, CursorKeysAndEnterChooseAndCloseTheFieldVariant) {
  using namespace direct;
  td::click(d(Arrow1));
  EXPECT_TRUE(shown(d(List1)));
  EXPECT_EQ(toolkit::getFocus(), d(List1));
  for (int key : {Field2, Arrow2, Field3, Arrow3}) EXPECT_FALSE(shown(d(key))) << key;
  EXPECT_TRUE(s.app->pickListOpen);

  // Start-up selected "Doesn't Equal"; two steps down is "Infers".
  td::keyDown(d(List1), toolkit::kKeyDown);
  EXPECT_EQ(toolkit::getText(d(Field1)), "Equals");  // the selection is copied while the list stays open
  EXPECT_TRUE(shown(d(List1)));
  td::keyDown(d(List1), toolkit::kKeyDown);
  td::keyDown(d(List1), toolkit::kKeyEnter);
  EXPECT_EQ(toolkit::getText(d(Field1)), "Infers");
  EXPECT_FALSE(shown(d(List1)));
  for (int key : {Field2, Arrow2, Field3, Arrow3}) EXPECT_TRUE(shown(d(key))) << key;
  EXPECT_FALSE(shown(d(List2)));  // a covered list stays hidden
  EXPECT_EQ(toolkit::getFocus(), d(Field1));
  EXPECT_FALSE(s.app->pickListOpen);
}

TEST_F(PickListTest, TheArrowClosesWithWhateverIsSelectedAndADoubleClickCommits) {
  using namespace direct;
  // Nothing chosen during this opening: the item start-up selected goes in.
  td::click(d(Arrow1));
  td::click(d(Arrow1));
  EXPECT_EQ(toolkit::getText(d(Field1)), "Doesn't Equal");
  EXPECT_FALSE(shown(d(List1)));

  // No selection at all: the field keeps its text (typed text included).
  toolkit::setText(d(Field4), "typed");
  td::click(d(Arrow4));
  td::click(d(Arrow4));
  EXPECT_EQ(toolkit::getText(d(Field4)), "typed");

  td::click(d(Arrow6));
  // The list shows one whole row: a step down brings the second into view.
  td::keyDown(d(List6), toolkit::kKeyDown);
  td::doubleClick(d(List6), 10, 6);  // the second row: "Is Never"
  EXPECT_EQ(toolkit::getText(d(Field6)), "Is Never");
  EXPECT_FALSE(shown(d(List6)));
  EXPECT_FALSE(s.app->pickListOpen);
}

TEST_F(PickListTest, AKeyOnTheArrowDoesWhatAClickDoes) {
  using namespace direct;
  toolkit::setFocus(d(Arrow3));
  td::typeText(d(Arrow3), "x");
  EXPECT_TRUE(shown(d(List3)));
  for (int key : {Field4, Arrow4, Field5, Arrow5}) EXPECT_FALSE(shown(d(key))) << key;
}

TEST_F(PickListTest, TheRelationVariantClosesAsSoonAsAnItemIsChosen) {
  using namespace comparative;
  logic->toggle(Panel::Comparative);
  td::click(c(Arrow1));
  EXPECT_TRUE(shown(c(List1)));
  for (int key : {AsThan1, WordC, Field2, Arrow2, WhenLabel}) EXPECT_FALSE(shown(c(key))) << key;
  // "Is Less" is the fourth item of the sorted list.
  td::selectItem(c(List1), 4);
  EXPECT_EQ(toolkit::getText(c(Field1)), "Is Less");
  EXPECT_FALSE(shown(c(List1)));
  for (int key : {AsThan1, WordC, Field2, Arrow2, WhenLabel}) EXPECT_TRUE(shown(c(key))) << key;
  td::click(c(Arrow2));
  EXPECT_TRUE(shown(c(List2)));
  EXPECT_EQ(toolkit::getFocus(), c(List2));
}

TEST_F(PickListTest, TheSharedFlagMakesASecondArrowCloseItsOwnClosedList) {
  using namespace direct;
  td::click(d(Arrow1));  // Lab opens
  toolkit::setText(d(Field5), "kept");
  td::click(d(Arrow5));  // Lij's closing step: shows its covered fields, Lab stays open
  EXPECT_TRUE(shown(d(List1)));
  EXPECT_FALSE(shown(d(List5)));
  EXPECT_TRUE(shown(d(Field6)));
  EXPECT_EQ(toolkit::getText(d(Field5)), "kept");
  EXPECT_FALSE(s.app->pickListOpen);
  td::click(d(Arrow5));  // now it opens
  EXPECT_TRUE(shown(d(List5)));
}

TEST_F(PickListTest, ChoosingAnotherPanelHidesAnOpenListAndThePanelReturnsClosed) {
  logic->toggle(Panel::Comparative);
  td::click(c(comparative::Arrow3));
  ASSERT_TRUE(shown(c(comparative::List3)));
  logic->toggle(Panel::Direct);
  EXPECT_FALSE(shown(c(comparative::List3)));
  for (int key : {direct::List1, direct::List2, direct::List3, direct::List4, direct::List5, direct::List6})
    EXPECT_FALSE(shown(d(key))) << key;
  for (int key : {direct::Field2, direct::Arrow2, direct::Field6, direct::Arrow6, direct::Send})
    EXPECT_TRUE(shown(d(key))) << key;
}

}  // namespace
}  // namespace quenlor::ui::logic
