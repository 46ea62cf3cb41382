// The Add Element(s) window: pending elements by extraction and one at a
// time, their removal, "Add &Object" into Environment or, while composing for
// the ILF window, as statements; and the Remove Environment Object sender.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "ui/app_fixture.hpp"
#include "ui/environment/add_elements_model.hpp"
#include "ui/environment/add_elements_window.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/gadget_support.hpp"
#include "ui/logic/list_fillers.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace environment;
using namespace logic::lists;
using Lines = std::vector<std::string>;

Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value T(std::string_view s) { return Value::text(s); }

// The fixture starts the whole program and leaves the window open on a small agent: one title,
// "toy", with three aspects, and its one part, "handle", with a single aspect. The tests act
// through the controls, then compare both the shown lines and the stored values behind them.
struct AddElementsTest : ::testing::Test {
  StartedApp s;
  logic::LogicWindow* logicState = nullptr;
  Agent& agent() { return s.app->workbench.agent; }
  // A reference to the window's own list, not a copy, so a test can plant a pair in it as well as
  // read it.
  Value& pending() { return logicState->pendingElements; }
  Id id(std::string_view name) { return s.id(name); }
  Id window() { return id(names::kAddElementsWindow); }
  // Finds a button by the handler its click runs. Rows and control ids share one order, so the id
  // at index i belongs to row i. An unknown handler fails the test and gives 0.
  Id button(std::string_view handler) {
    const auto& rows = addElementsControls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].clickHandler == handler) return addElementsControlIds(*s.app)[i];
    }
    ADD_FAILURE() << handler;
    return 0;
  }
  Lines objects() { return td::shownItems(id(kAeeDupObjects)); }
  Lines pendingLines() { return td::shownItems(id(kAeeModElements)); }

  void SetUp() override {
    s.start();
    logicState = logic::findLogicWindow(*s.app);
    ASSERT_NE(logicState, nullptr);
    // Aspects refer to a word by its one-based place in this list: color is 1, size 2, weight 3.
    // Reordering the words would change the lines expected below.
    Value words = Value::list();
    for (const char* w : {"color", "size", "weight"}) words.push(L({T(w), 1}));
    agent()[TableId::Vocabulary] = words;
    // Each aspect is {word, degree}: toy has color at 5, size at 6 and weight at 7, while its part
    // handle has only size, at 9.
    agent()[TableId::AspectualLogic] =
        L({L({T("toy"), L({L({1, 5}), L({2, 6}), L({3, 7})}), L({L({T("handle"), L({L({2, 9})})})})})});
    s.app->call("open_Test");
    s.app->call("togshowObservation");
    ASSERT_TRUE(s.app->call("Add_EnvElement"));
    td::processEvents();
    ASSERT_TRUE(toolkit::isVisible(window()));
    // The tests compare whole logs and count boxes, so what start-up and opening the window left
    // behind has to go first.
    s.clearLog();
    s.prompter.clear();
  }
  // Indices count from 1. A part of 0 leaves the parts list alone, so the title's own aspects are
  // taken.
  void extract(int title, int part = 0) {
    td::selectItem(id(kAeeDupTitles), title);
    if (part) td::selectItem(id(kAeeDupParts), part);
    td::click(button("Extract_FAD"));
  }
  // Picks no part, so the aspect counts within toy's own list: 2 is size, 3 is weight. The degree
  // is passed as typed text, which lets a test leave it empty.
  void addOne(int aspect, const std::string& degree) {
    td::selectItem(id(kAeeModTitles), 1);
    td::selectItem(id(kAeeModAspects), aspect);
    toolkit::setText(id(kAeeDegree), degree);
    td::click(button("AddAEE2"));
  }
};

TEST_F(AddElementsTest, ExtractTitlesAndPartsOnce) {
  extract(1);
  EXPECT_EQ(pendingLines(), (Lines{"toy - color @ 5", "toy - size @ 6", "toy - weight @ 7"}));
  extract(1);
  EXPECT_EQ(pending().size(), 3u) << "extracting again adds nothing";
  EXPECT_EQ(objects(), (Lines{"toy"}));
  // The title's three pairs stay, and the part's single pair {2, 9} joins them at the end under an
  // object line of its own.
  extract(1, 1);
  EXPECT_EQ(pendingLines().back(), "handle:toy - size @ 9");
  EXPECT_EQ(objects(), (Lines{"toy", "handle:toy"}));
  EXPECT_TRUE(s.actions().empty());

  // Removing an object takes its pairs only, title and part kept apart.
  td::selectItem(id(kAeeDupObjects), 1);
  td::click(button("Remove_FAD"));
  EXPECT_EQ(pendingLines(), (Lines{"handle:toy - size @ 9"}));
  EXPECT_EQ(objects(), (Lines{"handle:toy"}));

  // The removal left no object selected, so a second click has nothing to act on and asks for a
  // selection.
  td::click(button("Remove_FAD"));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select Object to Remove");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Remove Object");
  toolkit::setIndex(id(kAeeDupTitles), 0);
  td::click(button("Extract_FAD"));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select an Part or Title to Extract from.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Extract Elements");
}

TEST_F(AddElementsTest, AddOneAspectAtATime) {
  addOne(2, "");
  // A pending element is {object reference, {word, degree}}: here title 1, word 2, degree 0.
  EXPECT_EQ(pending(), L({L({1, L({2, 0})})})) << "an empty degree is 0";
  EXPECT_EQ(s.actions(), (Lines{"Add Environment Element\n"}));
  // A typed "0" equals the 0 stored for the empty box, so this pair is a duplicate and is dropped.
  // Degree 4 below differs and is kept.
  addOne(2, "0");
  EXPECT_EQ(pending().size(), 1u) << "the same aspect at the same degree";
  addOne(2, "4");
  EXPECT_EQ(pendingLines(), (Lines{"toy - size @ 0", "toy - size @ 4"}));
  EXPECT_EQ(toolkit::getText(id(kAeeDegree)), "");

  // With the part chosen, the aspect list is the part's.
  td::selectItem(id(kAeeModTitles), 1);
  td::selectItem(id(kAeeModParts), 1);
  // Item 1 is color in the title's list but size in the part's, so the expected line tells which
  // list was in use.
  td::selectItem(id(kAeeModAspects), 1);
  toolkit::setText(id(kAeeDegree), "2");
  td::click(button("AddAEE2"));
  EXPECT_EQ(pendingLines().back(), "handle:toy - size @ 2");

  // Index 0 means nothing is selected. A missing aspect is refused, whereas a missing degree was
  // taken as 0 above.
  toolkit::setIndex(id(kAeeModAspects), 0);
  s.prompter.clear();
  td::click(button("AddAEE2"));
  EXPECT_EQ(s.prompter.lastMessage().text, kFieldsLeftBlankText);
  EXPECT_EQ(s.prompter.lastMessage().title, kFieldsLeftBlankTitle);

  td::click(button("Remove_EM"));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select an Element to Remove");
  td::selectItem(id(kAeeModElements), 1);
  td::click(button("Remove_EM"));
  EXPECT_EQ(pendingLines(), (Lines{"toy - size @ 4", "handle:toy - size @ 2"}));
}

TEST_F(AddElementsTest, AddObjectTwiceStoresItTwice) {
  Id title = id(kAeeObjectTitle);
  extract(1);
  // A refused add loses nothing: the window stays open and the three extracted pairs are still
  // pending.
  td::click(button("Add_AEE"));
  EXPECT_EQ(s.prompter.lastMessage().title, kFieldsLeftBlankTitle) << "no name";
  EXPECT_TRUE(toolkit::isVisible(window()));
  EXPECT_EQ(pending().size(), 3u);

  toolkit::setText(title, "ball");
  s.clearLog();
  td::click(button("Add_AEE"));
  td::processEvents();
  EXPECT_EQ(s.actions(), (Lines{"Add Environment Element\n", "Close Add Environment Window\n"}));
  EXPECT_FALSE(toolkit::isVisible(window()));
  EXPECT_TRUE(pending().empty());
  EXPECT_EQ(toolkit::getText(title), "");
  ASSERT_EQ(agent()[TableId::Environment].size(), 3u);
  // Each pending pair becomes an entry of its own, {name, object reference, {word, degree}, 0}, so
  // three pairs under one name make three entries.
  EXPECT_EQ(agent()[TableId::Environment][0], L({T("ball"), 1, L({1, 5}), 0}));
  Id elements = id(environment::envnames::kElements);
  EXPECT_EQ(td::shownItems(elements).front(), "ball -> toy - color @ 5");

  ASSERT_TRUE(s.app->call("Add_EnvElement"));
  // Extraction skips pairs that are already pending, not those already in Environment. The same
  // three therefore come up again and the table grows from 3 entries to 6.
  extract(1);
  toolkit::setText(title, "ball");
  td::click(button("Add_AEE"));
  EXPECT_EQ(agent()[TableId::Environment].size(), 6u);
  // Index 3 is the first line of the second batch: new entries go after the old ones.
  EXPECT_EQ(td::shownItems(elements)[3], "ball -> toy - color @ 5");

  // Adding nothing pending is refused too.
  ASSERT_TRUE(s.app->call("Add_EnvElement"));
  toolkit::setText(title, "ball");
  s.prompter.clear();
  td::click(button("Add_AEE"));
  EXPECT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_TRUE(toolkit::isVisible(window()));
}

TEST_F(AddElementsTest, ComposingForTheIlfWindowAddsStatements) {
  // SetUp opened the window in its ordinary mode, so it is closed here to be opened again
  // composing.
  td::click(button("CloseAEE"));
  s.app->temporaryFunctions = Value::list();
  // A pair left from before is gone when the window opens composing.
  pending() = L({L({1, L({1, 1})})});
  ASSERT_TRUE(s.app->call("openAddElementsForILF"));
  td::processEvents();
  EXPECT_TRUE(logicState->aeeStepMode);
  EXPECT_TRUE(toolkit::isVisible(window()));
  EXPECT_TRUE(pending().empty());
  extract(1, 1);
  addOne(3, "2.5");
  toolkit::setText(id(kAeeObjectTitle), "ball");
  td::click(button("Add_AEE"));
  td::processEvents();
  EXPECT_TRUE(agent()[TableId::Environment].empty());
  // Statements hold words where the pending pairs hold positions, and a part comes before its
  // title: reference {1, 1} becomes {"handle", "toy"} and word 2 becomes "size". The second pair
  // has no part, so plain "toy" stands in that place.
  EXPECT_EQ(s.app->temporaryFunctions, L({L({10219, L({T("ball"), L({T("handle"), T("toy")}), L({T("size"), 9}), 0})}),
                                          L({10219, L({T("ball"), T("toy"), L({T("weight"), 2.5}), 0})})}));
  EXPECT_FALSE(logicState->aeeStepMode) << "closing clears the mark";
  EXPECT_FALSE(toolkit::isVisible(window()));
  EXPECT_TRUE(toolkit::isVisible(id("ilfWindow"))) << "back to the ILF window";
  EXPECT_TRUE(toolkit::isVisible(id("temporaryFunctionsWindow"))) << "with the statements shown";
}

TEST_F(AddElementsTest, SendRemoveObject) {
  td::click(button("CloseAEE"));
  s.app->temporaryFunctions = Value::list();
  // The ILF window's "Remove Environment Object" box.
  Id box = id(kIlfRemoveObjectBox);
  ASSERT_NE(box, 0);
  toolkit::setText(box, "");
  s.app->workbench.messages.messagesOn = 0;
  s.clearLog();
  ASSERT_TRUE(s.app->call("SendILFREO"));
  ASSERT_EQ(s.prompter.messageCount(), 1u) << "shown even with messages off";
  EXPECT_EQ(s.prompter.lastMessage().text, "Not all of the nessisary fields were filled out or selected.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Add Temorary Function");
  EXPECT_EQ(s.actions(), (Lines{"Send ILF - Remove Environment Object\n"})) << "and not logged";
  toolkit::setText(box, "<Object>");
  // Sent twice, the same object leaves one statement, and the box keeps its text.
  ASSERT_TRUE(s.app->call("SendILFREO"));
  ASSERT_TRUE(s.app->call("SendILFREO"));
  EXPECT_EQ(s.app->temporaryFunctions, L({L({10223, T("<Object>")})}));
  EXPECT_EQ(toolkit::getText(box), "<Object>");
}

// The window asks for a title bar without a close box; a window manager
// that draws one anyway gets "&Cancel" there: the window closes as Cancel
// closes it.
TEST_F(AddElementsTest, ACloseBoxTheWindowManagerDrawsDoesWhatCancelDoes) {
  EXPECT_FALSE(td::frameHints(window()).close);
  td::closeBox(window());
  td::processEvents();
  EXPECT_FALSE(toolkit::isVisible(window()));
  EXPECT_EQ(s.actions(), Lines{"Close Add Environment Window\n"}) << "Cancel's own log line";
}

// The model functions work on a bare agent, so no window is started here.
TEST(AddElementsModel, ElementsInWordsAndTwiceAdded) {
  Agent a;
  a[TableId::Vocabulary] = L({L({T("color"), 1})});
  a[TableId::AspectualLogic] = L({L({T("toy"), L({L({1, 5})}), L({L({T("handle"), L({})})})})});
  EXPECT_EQ(elementInWords(a, T("ball"), L({1, L({1, 5})})), L({T("ball"), T("toy"), L({T("color"), 5}), 0}));
  EXPECT_EQ(elementInWords(a, T("ball"), L({L({1, 1}), L({1, 5})})),
            L({T("ball"), L({T("handle"), T("toy")}), L({T("color"), 5}), 0}));
  Value pending = L({L({1, L({1, 5})})});
  // Nothing filters repeats at this level: the same pending pair added twice gives two equal
  // entries.
  addPendingToEnvironment(a, T("ball"), pending);
  addPendingToEnvironment(a, T("ball"), pending);
  EXPECT_EQ(a[TableId::Environment], L({L({T("ball"), 1, L({1, 5}), 0}), L({T("ball"), 1, L({1, 5}), 0})}));
  // The lookup goes as far as it can: title and part give {1, 1}, an unknown part falls back to
  // the title's plain 1, and an unknown title gives 0.
  EXPECT_EQ(findObjectReference(a[TableId::AspectualLogic], "toy", "handle"), L({1, 1}));
  EXPECT_EQ(findObjectReference(a[TableId::AspectualLogic], "toy", "lid"), Value(1));
  EXPECT_EQ(findObjectReference(a[TableId::AspectualLogic], "box", ""), Value(0));
}

}  // namespace
}  // namespace quenlor::ui::testing
