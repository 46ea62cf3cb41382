// The Exception Phrases window: the grouped list, adding and removing, and
// a typed sentence filtered by the lists just edited.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app_fixture.hpp"
#include "ui/devtools/exception_phrases_window.hpp"
#include "ui/gadget_support.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using Items = std::vector<std::string>;

// Every test starts its own app and opens the window through the openExceptions routine. The fatal
// checks in SetUp end the test before its body runs, so the helpers can use w unchecked.
struct PhrasesWindow : ::testing::Test {
  StartedApp s;
  devtools::ExceptionPhrasesWindow* w = nullptr;
  void SetUp() override {
    s.start();
    w = devtools::findExceptionPhrasesWindow(*s.app);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.app->call("openExceptions"));
  }
  // The edit must be empty after each add, even when the phrase is a duplicate the list leaves
  // out. Expecting it here covers every phrase the tests enter.
  void add(std::string_view edit, std::string_view handler, const std::string& phrase) {
    td::typeText(s.id(edit), phrase);
    td::click(boundControl(w->bindings, handler));
    EXPECT_EQ(toolkit::getText(s.id(edit)), "");
  }
  Items shown() const { return td::shownItems(s.id(devtools::kPhraseList)); }
  // Items count from 1; index 0 skips the selection and clicks with whatever the list has
  // selected.
  void removeItem(int index) {
    if (index) td::selectItem(s.id(devtools::kPhraseList), index);
    td::click(boundControl(w->bindings, "PB303_onClick"));
  }
};

TEST_F(PhrasesWindow, ListsGroupedWhateverTheOrderAndRemovesOneItem) {
  add(devtools::kIgnorePhraseEdit, "PB302_onClick", "um");
  add(devtools::kPostPhraseEdit, "PB301_onClick", "please");
  add(devtools::kPrePhraseEdit, "PB300_onClick", " hi");
  add(devtools::kPrePhraseEdit, "PB300_onClick", "please");
  add(devtools::kPostPhraseEdit, "PB301_onClick", "please");  // a duplicate: once
  // In "PRE:  hi" one blank belongs to the prefix and the other to the phrase " hi", so leading
  // blanks must survive. "please" may stand under both PRE and POST, because duplicates are
  // dropped within a group only.
  EXPECT_EQ(shown(), (Items{"PRE:  hi", "PRE: please", "POST: please", "IGNORE: um"}));
  removeItem(1);
  EXPECT_EQ(shown(), (Items{"PRE: please", "POST: please", "IGNORE: um"}));
  // Item 2 is now "POST: please". The equal phrase under PRE has to stay, so removal must go by
  // group as well as text.
  removeItem(2);
  EXPECT_EQ(shown(), (Items{"PRE: please", "IGNORE: um"}));
  removeItem(0);  // nothing selected: nothing happens
  EXPECT_EQ(shown(), (Items{"PRE: please", "IGNORE: um"}));
}

TEST_F(PhrasesWindow, ATypedSentenceIsFilteredByTheListsJustEdited) {
  add(devtools::kPostPhraseEdit, "PB301_onClick", "please");
  add(devtools::kIgnorePhraseEdit, "PB302_onClick", "um");
  Value filtered =
      *s.app->workbench.routines.callByName("exceptionsPPI", Value::list({Value::text("go um now please")}));
  // Both the "um" in the middle and the "please" at the end go, leaving single blanks between the
  // remaining words.
  EXPECT_EQ(toString(filtered), "go now");
}

TEST_F(PhrasesWindow, ShowsItsControlTable) {
  EXPECT_EQ(toolkit::getText(s.id(names::kExceptionPhrasesWindow)), "Exception Phrases");
  // The edits and the list have empty captions. The list ends at 112 + 152 = 264, exactly where
  // "Remove Selected" begins.
  expectControls(w->ids, {{"Pre-Phrases:", 8, 12, 84, 20},
                          {"Post-Phrases:", 8, 36, 84, 20},
                          {"Ignore Phrases:", 8, 60, 84, 20},
                          {"", 92, 8, 224, 20},
                          {"", 92, 32, 224, 20},
                          {"", 92, 56, 224, 20},
                          {"Add", 320, 8, 48, 20},
                          {"Add", 320, 32, 48, 20},
                          {"Add", 320, 56, 48, 20},
                          {"All Exception Phrases:", 8, 92, 112, 20},
                          {"", 8, 112, 376, 152},
                          {"Remove Selected", 8, 264, 376, 24}});
  grabForReview(s.id(names::kExceptionPhrasesWindow), "exceptionPhrasesWindow");
}

}  // namespace
}  // namespace quenlor::ui::testing
