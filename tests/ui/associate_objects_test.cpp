// The Associate Objects window as the user meets it: the 49 object kinds in
// list order with their sub-window layouts, "&Done" building a block from
// the boxes, "&Add" storing the pair once or recording statement 1079, and
// closing the window emptying both blocks.

#include <gtest/gtest.h>

#include "ui/app_fixture.hpp"
#include "ui/extensions/associate_objects.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/gadget_support.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace extensions;
using Texts = std::vector<std::string>;

Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
// Two places, one for each block, as the window leaves them after adding or closing.
const Value kNoBlocks = L({T(""), T("")});

// Starts the program, opens the Associate Objects window and offers helpers that find the kind
// lists, the boxes and the labels by what is shown. Tests may set the two blocks directly on the
// window object or build them through the sub-window as the user does.
struct AssociateObjectsTest : ::testing::Test {
  StartedApp s;
  // Borrowed from the running App, so it is looked up after the start and must not be used once
  // the App is gone.
  ExtensionWindows* w = nullptr;
  void SetUp() override {
    s.start();
    w = findExtensionWindows(*s.app);
    // A failed check here keeps the test body from running, which would read through this pointer.
    ASSERT_NE(w, nullptr);
    ASSERT_NE(findAssociateObjects(*s.app), nullptr);
    toolkit::openWindow(window(), toolkit::Modal);
    s.prompter.clear();
    s.clearLog();
  }
  App& app() { return *s.app; }
  Id window() { return w->window(kAssociateObjectsWindow); }
  Id sub() { return w->window(kAssociateObjectsSubWindow); }
  Id subControl(int key) { return w->control(kAssociateObjectsSubWindow, key); }
  Id kindList(int block) {
    return w->control(kAssociateObjectsWindow, block == 1 ? associate::Object1 : associate::Object2);
  }
  std::string summary() { return toolkit::getText(w->control(kAssociateObjectsWindow, associate::Summary)); }
  // Chooses the kind by its text in the block's list (a change of choice).
  void chooseKind(int block, std::string_view text) {
    const Id list = kindList(block);
    // Takes the choice away first, so that picking the same kind twice in a row still counts as a
    // change.
    toolkit::setIndex(list, 0);
    for (int i = 1; i <= toolkit::getCount(list); ++i)
      if (toolkit::getItem(list, i) == text) return td::selectItem(list, i);
    // Ends this helper but not the calling test; the text names the kind that was not found in the
    // list.
    FAIL() << text;
  }
  // The boxes of the shown layout group, in table order.
  std::vector<Id> shownBoxes() {
    std::vector<Id> out;
    // The sub-window holds the controls of its six layouts at once and shows one group, so
    // visibility is what picks out the current boxes. Going by key gives them a fixed order, on
    // which the typed texts rely.
    for (int key = 0; key < associatesub::Count; ++key) {
      Id id = subControl(key);
      if (toolkit::isVisible(id) && toolkit::kindOf(id) == toolkit::Kind::EditText) out.push_back(id);
    }
    return out;
  }
  std::vector<int> shownGroups() {
    std::vector<int> out;
    // Returns a list instead of a single key, so that a second group left visible by mistake is
    // noticed.
    for (int g : {associatesub::Group1, associatesub::Group2, associatesub::Group3, associatesub::Group4,
                  associatesub::Group5, associatesub::Group6})
      if (toolkit::isVisible(subControl(g))) out.push_back(g);
    return out;
  }
  // Texts of the shown group's labels (group caption first).
  Texts shownLabels() {
    Texts out;
    for (int key = 0; key < associatesub::Count; ++key) {
      Id id = subControl(key);
      toolkit::Kind k = toolkit::kindOf(id);
      if (toolkit::isVisible(id) &&
          (k == toolkit::Kind::LText || k == toolkit::Kind::RText || k == toolkit::Kind::Group))
        out.push_back(toolkit::getText(id));
    }
    return out;
  }
  void done() { td::click(subControl(associatesub::Done)); }
  void add() { td::click(w->control(kAssociateObjectsWindow, associate::Add)); }
};

TEST_F(AssociateObjectsTest, BothListsShowTheFortyNineKindsInTheTablesOrder) {
  Texts kinds;
  // The expected texts come from the table itself: the count and the two lookups below pin the
  // table, the list comparisons pin the window.
  for (const AssociationKind& k : associationKinds()) kinds.emplace_back(k.text);
  ASSERT_EQ(kinds.size(), 49u);
  EXPECT_EQ(td::shownItems(kindList(1)), kinds);
  EXPECT_EQ(td::shownItems(kindList(2)), kinds);
  // Two kinds with nearly the same text. Were they swapped in the table, both lists would follow
  // it and still match, but these lookups would fail.
  EXPECT_EQ(findAssociationKind(37)->text, "Signal ___");
  EXPECT_EQ(findAssociationKind(38)->text, "Signal File ___");
}

TEST_F(AssociateObjectsTest, DoneBuildsTheBlockOfTheChosenKindFromItsBoxes) {
  // A block is the kind's number followed by its content: the text itself for one box, a list of
  // texts for more. "wheel" and "car" give {2.4, {wheel, car}}. The order is that of the boxes and
  // not of the kind's text: the degree of a title's aspect asks for the title first, so it holds
  // {car, speed}. A line number stays a text, "3".
  const struct {
    int block;
    const char* kind;
    std::string caption;
    Texts labels;  // group caption, then the box labels
    Texts typed;
    Value built;
  } cases[] = {
      // clang-format off
      {1, "Word", "Word", {"Word", "Word"}, {"hello"}, L({Value(3.2), T("hello")})},
      {2, "Part ___ of Title ___", "Part", {"Part", "Part", "Title"}, {"wheel", "car"},
       L({Value(2.4), L({T("wheel"), T("car")})})},
      {2, "Degree of Aspect ___ of Title ___", "Degree of Title Aspect",
       {"Degree of Title Aspect", "Title", "Title Aspect"}, {"car", "speed"}, L({Value(2.2), L({T("car"), T("speed")})})},
      {1, "Aspect ___ of Part ___ of Title ___", "Aspects of Part", {"Aspect of Part", "Aspect", "of Part", " of", "Title"},
       {"red", "door", "car"}, L({Value(5.4), L({T("red"), T("door"), T("car")})})},
      {1, ".Qnx File ___", ".Qnx File", {".Qnx Filename"}, {"a.qnx"}, L({Value(1.2), T("a.qnx")})},
      {2, "Line Number ___ of Comm File ___", "Comm. File Line Number", {"Comm. Line Number", "Line #", "Comm. File"},
       {"3", "c.qcf"}, L({Value(5.7), L({T("3"), T("c.qcf")})})},
      {1, "Consequence ___", "Consequences", {"Consequences", "Signals:", "Consequences:", "Signal", "Consequence"},
       {"rain", "wet"}, L({Value(5.6), L({T("rain"), T("wet")})})},
      {2, "Internal Function ___", "Internal Function", {"Internal Function", "Int. Function"}, {"f"},
       L({Value(4.88), T("f")})},
      // clang-format on
      // Empty boxes still fill the block.
      {1, "Title ___", "Title", {"Title", "Title"}, {""}, L({Value(2.9), T("")})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Both blocks start empty, so the block not chosen can be checked for staying that way.
    w->associationBlocks = kNoBlocks;
    // Cleared before the choice, so the single line expected later also shows that choosing a kind
    // logs nothing.
    s.clearLog();
    chooseKind(c.block, c.kind);
    ASSERT_TRUE(toolkit::isVisible(sub()));
    EXPECT_EQ(toolkit::getText(sub()), c.caption);
    EXPECT_EQ(shownGroups().size(), 1u);
    EXPECT_EQ(shownLabels(), c.labels);
    std::vector<Id> boxes = shownBoxes();
    // The loop below indexes the typed texts by box, so the counts must agree first.
    ASSERT_EQ(boxes.size(), c.typed.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) toolkit::setText(boxes[i], c.typed[i]);
    done();
    EXPECT_EQ(w->associationBlocks[c.block - 1], c.built);
    // Index of the other block: for block 1 this is 2 - 1 = 1, for block 2 it is 0.
    EXPECT_EQ(w->associationBlocks[2 - c.block], T(""));
    // The boxes serve the next block too, so the old texts must be gone.
    for (Id box : boxes) EXPECT_EQ(toolkit::getText(box), "");
    EXPECT_FALSE(toolkit::isVisible(sub()));
    EXPECT_EQ(toolkit::getText(sub()), "") << "the caption goes when it closes";
    // Back to 0, meaning that no kind is being filled in.
    EXPECT_EQ(findAssociateObjects(app())->assocKind, 0);
    EXPECT_EQ(s.actions(), (Texts{"Add Associative Components\n"}));
    EXPECT_EQ(summary(),
              c.block == 1 ? "A.Block 1: Filled     A.Block 2: Empty " : "A.Block 1: Empty     A.Block 2: Filled ");
  }
}

TEST_F(AssociateObjectsTest, KindsWithoutALayoutOpenNothingAndBrowseDoesNothing) {
  const Value block = L({Value(3.2), T("hello")});
  // Block 1 is filled beforehand, so that a kind wrongly building or emptying a block would show.
  w->associationBlocks = L({block, T("")});
  for (const char* kind : {"Tick Rate", "Input Statement", "L.T.M. Percentage", "S.T.M. Percentage"}) {
    chooseKind(2, kind);
    EXPECT_FALSE(toolkit::isVisible(sub())) << kind;
  }
  EXPECT_EQ(w->associationBlocks, L({block, T("")}));
  // "&Browse" of the F and L layouts: kept without behaviour.
  for (const char* kind : {"Program ___", "Line Number ___ of Signal File ___"}) {
    chooseKind(1, kind);
    ASSERT_TRUE(toolkit::isVisible(sub()));
    s.clearLog();
    // Tries both browse buttons and clicks the one whose layout is visible; a hidden one is passed
    // over.
    for (int key : {associatesub::Group1Browse, associatesub::Group3Browse})
      if (toolkit::isVisible(subControl(key))) td::click(subControl(key));
    EXPECT_TRUE(s.actions().empty()) << kind;
    EXPECT_EQ(s.prompter.records().size(), 0u) << kind;
    EXPECT_TRUE(toolkit::isVisible(sub()));
    // Closes without "&Done". The kind was chosen for block 1, which is filled, yet its content
    // stays: choosing a kind and giving up must not touch the block.
    toolkit::requestClose(sub());
  }
  EXPECT_EQ(w->associationBlocks, L({block, T("")}));
}

TEST_F(AssociateObjectsTest, AddStoresThePairOnceAndEmptiesTheBlocks) {
  const Value one = L({Value(3.2), T("hello")});
  const Value two = L({Value(2.4), L({T("wheel"), T("car")})});
  // One filled block is not enough: nothing is stored and the filled one is kept, so the user can
  // complete the pair.
  w->associationBlocks = L({one, T("")});
  add();
  EXPECT_EQ(s.prompter.lastMessage().text, "Both Associative Blocks must\nbe filled in order to send extension.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Add Associative Extension");
  EXPECT_EQ(app().workbench.agent[TableId::AExt], Value::list());
  EXPECT_EQ(w->associationBlocks, L({one, T("")})) << "a refusal keeps the blocks";
  // The second round adds the same pair again. The table still has one entry, while the blocks are
  // emptied and the line is logged just as in the first round.
  for (int round = 0; round < 2; ++round) {
    w->associationBlocks = L({one, two});
    s.clearLog();
    add();
    EXPECT_EQ(app().workbench.agent[TableId::AExt], L({L({one, two})}));
    EXPECT_EQ(w->associationBlocks, kNoBlocks);
    EXPECT_EQ(summary(), "<No Association Defined>");
    EXPECT_TRUE(toolkit::isVisible(window())) << "the window stays open";
    EXPECT_EQ(s.actions(), (Texts{"Add Associative Extension\n"}));
  }
}

TEST_F(AssociateObjectsTest, WhileComposingAStatementAddRecordsItAndReturnsToTheIlfWindow) {
  logic::RemoveLogicWindow* remover = logic::findRemoveLogicWindow(app());
  ASSERT_NE(remover, nullptr);
  // The mark that a statement is being composed is kept by the remove-logic window, not by this
  // one, and it decides where "&Add" sends the pair.
  remover->assocForStatement = true;
  const Value one = L({Value(3.2), T("hello")});
  const Value two = L({Value(1.6), T("s.qsg")});
  w->associationBlocks = L({one, two});
  add();
  EXPECT_EQ(app().workbench.agent[TableId::AExt], Value::list());
  // The pair is wrapped with its opcode as a statement, and the extension table above stays empty,
  // because recording must not carry out the change.
  EXPECT_EQ(app().temporaryFunctions, L({L({Value(kAddAssociativeOpcode), L({one, two})})}));
  EXPECT_FALSE(toolkit::isVisible(window()));
  EXPECT_TRUE(toolkit::isVisible(s.id(ilf::kIlfWindow)));
  EXPECT_TRUE(toolkit::isVisible(s.id(ilf::kTemporaryFunctionsWindow)));
  // The mark is dropped after one use; left set, a later "&Add" would record a statement instead
  // of storing the pair.
  EXPECT_FALSE(remover->assocForStatement);
  EXPECT_EQ(w->associationBlocks, kNoBlocks);
  // The second line is the one that closing the window logs, so the window closes after the pair
  // has been taken and before the temporary functions open.
  EXPECT_EQ(s.actions(), (Texts{"Add Associative Extension\n", "Clear Active Associative Logic\n",
                                "Open Temporary Functions Window\n"}));
}

TEST_F(AssociateObjectsTest, ClosingTheWindowEmptiesBothBlocks) {
  w->associationBlocks = L({L({Value(3.2), T("hello")}), T("")});
  // Setting the blocks directly does not go through "&Done", so the summary is brought up to date
  // by hand; closing then has a filled summary to reset.
  w->showAssociationBlocks();
  toolkit::requestClose(window());
  EXPECT_EQ(w->associationBlocks, kNoBlocks);
  EXPECT_EQ(summary(), "<No Association Defined>");
  EXPECT_EQ(s.actions(), (Texts{"Clear Active Associative Logic\n"}));
  EXPECT_FALSE(toolkit::isVisible(s.id(ilf::kIlfWindow))) << "not composing: the ILF window stays shut";
}

TEST_F(AssociateObjectsTest, TheSubWindowShowsOneLayoutForReview) {
  // Choosing the kind is what opens the sub-window, here in the layout with two captions above its
  // two boxes.
  chooseKind(1, "Consequence ___");
  grabForReview(sub(), "associate_objects_sub_consequences");
  toolkit::requestClose(sub());
}

}  // namespace
}  // namespace quenlor::ui::testing
