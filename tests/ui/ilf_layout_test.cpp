// The ILF window's layout: its rows as created (captions and places), each
// form group shown alone with every control inside its rectangle and none
// overlapping (a picture of each for review), the group captions and the
// names start-up fills, and every handler name the window binds.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>

#include "toolkit/list_order.hpp"
#include "ui/gadget_support.hpp"
#include "ui/ilf/flow_placer.hpp"
#include "ui/ilf_fixture.hpp"
#include "ui/startup/fixed_lists.hpp"

namespace quenlor::ui::testing {
namespace {

using toolkit::Kind;
using toolkit::Rect;

// The rectangle is taken relative to the box that holds it, so only the box's size is passed in.
// Edges may touch: a control at x 5 with width 220 ends at 225 and fits a box 230 wide, and it
// would still fit at x 10, where it ends exactly at 230.
bool inside(const Rect& r, int width, int height) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}
// Both comparisons are strict on each axis, so neighbours that share an edge count as apart: one
// control spanning x 0 to 10 and another starting at x 10 fail "b.x < a.x + a.width" because 10 <
// 10 is false. Both rectangles must be relative to the same parent for the answer to mean
// anything.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Holds the created window against two descriptions: the row table it is built from, and a
// separate list of the form groups written out below. A change in the table alone passes the first
// half but fails the second if it moves, renames or reorders a group.
TEST(IlfLayout, RowsAreCreatedAsTheTableSays) {
  IlfFixture f;
  const auto& rows = ilf::ilfWindowRows();
  // Fatal on purpose: ids and rows are parallel, and the loop indexes both with the same i, so
  // unequal sizes would read past the shorter one.
  ASSERT_EQ(f.ilf.ids.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i) + " \"" + std::string(rows[i].caption) + "\"");
    // Only the text comparison leaves lists out; their place is checked below like that of the
    // other rows.
    if (rows[i].kind != Kind::List) {
      EXPECT_EQ(toolkit::getText(f.ilf.ids[i]), rows[i].caption);
    }
    // The parentheses around the Rect are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would otherwise split the macro's arguments.
    EXPECT_EQ(td::laidOutPlace(f.ilf.ids[i]), (Rect{rows[i].x, rows[i].y, rows[i].width, rows[i].height}));
  }
  // The frame: a fixed dialog of the Logic Window, the "Forms" chooser on top.
  Id window = f.app.id(ilf::kIlfWindowName);
  EXPECT_EQ(td::placeOf(f.app.id("ilfWindow.formsGroup")), (Rect{10, 10, 230, 50}));
  EXPECT_EQ(td::placeOf(f.formsList()), (Rect{5, 20, 220, 15}));
  EXPECT_EQ(toolkit::getText(f.app.id("ilfWindow.formsGroup")), "Forms");
  // Creating the window must not show it. The next test therefore opens it itself before it looks
  // at any control's visibility.
  EXPECT_FALSE(toolkit::isVisible(window));

  // The groups in creation order with their captions at creation and rectangles.
  struct GroupCase {
    // The key finds the group; the caption is the one it has straight after creation, which is
    // empty for groups such as "planning" and "likes".
    std::string_view key, caption;
    Rect place;
  };
  // The order counts, since entry i is compared with the i-th form group. Many rectangles cover
  // the same area below the chooser, which works because the groups are meant to be seen one at a
  // time.
  const GroupCase groups[] = {
      {"readFileLine", "Read File Line", {10, 75, 230, 130}},
      {"writeFileLine", "Write File Line", {10, 75, 230, 110}},
      {"addTimedAction", "Add Timed Action", {10, 75, 230, 80}},
      {"changeTickRate", "Change Tick Rate", {10, 75, 230, 80}},
      {"removeTimedAction", "Remove Timed Action", {10, 75, 230, 165}},
      {"addAffectedSignal", "Add Affected Signal", {10, 75, 230, 155}},
      {"removeEnvironmentElement", "Remove Environment Element", {10, 75, 230, 125}},
      {"removeEnvironmentObject", "Remove Environment Object", {10, 75, 230, 45}},
      {"removeSignalFile", "Remove Signal File", {10, 75, 230, 175}},
      {"removeAffectedSignal", "Remove Affected Signal", {10, 75, 230, 195}},
      {"toggleSignal", "Toggle Signal", {10, 75, 230, 195}},
      {"addOmegaLogic", "Add Omega Logic", {5, 65, 240, 200}},
      {"runConditionSet", "Run Condition Set", {10, 55, 230, 120}},
      {"respond", "Respond", {5, 75, 240, 70}},
      {"addResponsiveLogic", "Add Responsive Logic", {10, 65, 230, 205}},
      {"addRelationalLogic", "Add Relational Logic", {10, 60, 230, 210}},
      {"addQuantumLogic", "Add Quantum Logic", {10, 60, 230, 207}},
      {"planning", "", {10, 60, 230, 210}},
      {"changeMemoryAmount", "Change Memory Amount", {10, 60, 230, 140}},
      {"recursiveForm", "Recursive Form", {45, 60, 160, 70}},
      {"editEmotion", "Edit Emotion", {10, 60, 230, 205}},
      {"likes", "", {10, 60, 230, 205}},
      {"humor", "", {10, 60, 230, 205}},
      {"fears", "", {10, 60, 230, 205}},
      {"motivations", "", {10, 60, 230, 205}},
      {"ethics", "", {10, 60, 230, 205}},
      {"opinions", "", {10, 60, 230, 205}},
      {"addLink", "Add Link", {20, 60, 205, 130}},
      {"sortMap", "Sort Map", {22, 60, 205, 130}},
      {"mapSentence", "Map Sentence", {22, 60, 205, 205}},
      {"addFuzzyField", "Add Fuzzy Field", {30, 60, 190, 50}},
      {"addFuzzyUnit", "Add Fuzzy Unit", {10, 60, 230, 207}},
      {"removeFuzzyField", "Remove Fuzzy Field", {35, 60, 170, 180}},
      {"removeFuzzyUnit", "Remove Fuzzy Unit", {35, 60, 170, 100}},
      {"addDirectRelation", "Add Direct Relation", {22, 60, 205, 205}},
      {"addConversion", "Add Conversion", {22, 60, 205, 125}},
      {"addNumericEquality", "Add Numeric Equality", {35, 60, 185, 85}},
      {"addVariant", "Add Variant", {30, 60, 185, 125}},
      {"addComparativeLogic", "Add Comparative Logic", {10, 60, 205, 205}},
      {"standardClassifications", "Standard Classifications Form", {23, 60, 205, 205}},
      {"standardAspectual", "Standard Aspectual Form", {10, 60, 230, 213}},
      {"standardActions", "Standard Actions Form", {10, 60, 230, 213}},
      {"standardAbstract", "Standard Abstract Form", {10, 60, 230, 213}},
  };
  // Stops before the loop if a group was added or removed without a matching entry here, because
  // the loop indexes formGroups() up to the length of this list.
  ASSERT_EQ(ilf::formGroups().size(), std::size(groups));
  for (std::size_t i = 0; i < std::size(groups); ++i) {
    const GroupCase& g = groups[i];
    SCOPED_TRACE(std::string(g.key));
    EXPECT_EQ(ilf::formGroups()[i].key, g.key);
    // Looking a group up by position and by key must give the same id; otherwise code that walks
    // all groups and code that asks for one by name would act on different controls.
    EXPECT_EQ(f.ilf.groups()[i], f.ilf.group(g.key));
    EXPECT_EQ(toolkit::getText(f.ilf.group(g.key)), g.caption);
    EXPECT_EQ(td::placeOf(f.ilf.group(g.key)), g.place);
  }
}

// The controls whose parent is the group row at index g (nested boxes count
// as controls of the group and have their own children).
std::vector<std::size_t> childrenOf(const std::vector<ControlRow>& rows, std::size_t parent) {
  std::vector<std::size_t> out;
  // Starting behind the parent is enough only while the table lists a parent before its children.
  // A child placed earlier would be missed here without any error.
  for (std::size_t i = parent + 1; i < rows.size(); ++i) {
    // Matches direct children only. The contents of a nested box are found by calling this again
    // with that box's own index.
    if (rows[i].parent == static_cast<int>(parent)) out.push_back(i);
  }
  return out;
}

// Walks each form group box by box, starting at the group's own row and adding nested boxes as
// they turn up. Each control is compared with its direct box and with its siblings, and its bottom
// edge is also carried up into window coordinates.
TEST(IlfLayout, EachGroupAloneHoldsItsControlsInsideAndApart) {
  IlfFixture f;
  const auto& rows = ilf::ilfWindowRows();
  Id window = f.app.id(ilf::kIlfWindowName);
  // Done once, before any group is shown, because opening the window hides the groups again.
  toolkit::openWindow(window);
  for (const ilf::FlowGroup& g : ilf::formGroups()) {
    SCOPED_TRACE(std::string(g.key));
    // Clears what the previous pass left showing, so that the visibility checks and the picture
    // concern this group alone.
    f.ilf.hideGroups();
    Id group = f.ilf.group(g.key);
    toolkit::showControl(group, true);
    std::size_t row = 0;
    while (row < rows.size() && f.ilf.ids[row] != group) ++row;
    // The search above ends at rows.size() when no row has the group's id; that index must not
    // reach the box list, where it would be used to read ids.
    ASSERT_LT(row, rows.size());
    // Every box of the group: its children inside it and apart, and within
    // the window's client area (the groups' own frames may reach past it).
    const Rect client = td::clientAreaOf(window);
    // A work list of row indexes that grows during the walk. It is kept after the walk, when the
    // label check uses it to reach nested boxes as well.
    std::vector<std::size_t> boxes = {row};
    // Runs parallel to boxes and holds, for each one, the window y of the parent's origin. The
    // group itself starts with 0 because its place is already relative to the window.
    std::vector<int> boxTop = {0};
    // Uses an index because the body appends to boxes: a push_back may reallocate the vector,
    // which would invalidate the iterators of a range-based loop.
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      const Rect outer = td::placeOf(f.ilf.ids[boxes[b]]);
      // Turns the box's own y into a window y. For a group at y 75 this gives 0 + 75 = 75; a box
      // nested in it at y 20 is queued with 75 and gets 95, so a control there at y 10 with height
      // 15 ends at 120.
      const int top = boxTop[b] + outer.y;
      std::vector<std::size_t> kids = childrenOf(rows, boxes[b]);
      // Only the form group itself has to have controls; a nested box may be empty.
      if (boxes[b] == row) {
        EXPECT_FALSE(kids.empty());
      }
      std::vector<Rect> places;
      for (std::size_t k : kids) {
        Id id = f.ilf.ids[k];
        EXPECT_TRUE(toolkit::isVisible(id)) << rows[k].caption;
        // Relative to the enclosing box, so the check below uses the box's width and height and
        // leaves its x and y out.
        Rect r = td::placeOf(id);
        EXPECT_TRUE(inside(r, outer.width, outer.height))
            << "\"" << rows[k].caption << "\" (" << rows[k].idName << ") at " << r.x << "," << r.y << " " << r.width
            << "x" << r.height << " outside " << outer.width << "x" << outer.height;
        // Compares with the siblings already placed, which covers each pair once. places[p]
        // belongs to kids[p] because every kid adds exactly one rectangle, and the checks in
        // between are EXPECTs that do not leave the loop when they fail.
        for (std::size_t p = 0; p < places.size(); ++p) {
          EXPECT_FALSE(overlap(r, places[p])) << "\"" << rows[k].caption << "\" (" << rows[k].idName << ") overlaps \""
                                              << rows[kids[p]].caption << "\" (" << rows[kids[p]].idName << ")";
        }
        // The box's window y has to be added first, since r.y alone says nothing about how far
        // down the window the control lies.
        EXPECT_LE(top + r.y + r.height, client.height) << "\"" << rows[k].caption << "\" below the window";
        places.push_back(r);
        // A nested box has by now been checked as a control of its parent; queueing it makes its
        // own children be checked against it in turn. It receives top, not its own y, which is
        // added when its turn comes.
        if (rows[k].kind == Kind::Group) {
          boxes.push_back(k);
          boxTop.push_back(top);
        }
      }
    }
    // Labels are as wide as their text in the default font.
    for (std::size_t b : boxes) {
      // Runs after the walk, when boxes is complete, so labels inside nested boxes are measured
      // too.
      for (std::size_t k : childrenOf(rows, b)) {
        if (rows[k].kind == Kind::LText && !rows[k].caption.empty()) {
          // Measures the width written in the table. A label may be wider than its text, but a
          // narrower one would cut the text off.
          EXPECT_GE(rows[k].width, ilf::labelWidth(rows[k].caption)) << rows[k].caption;
        }
      }
    }
    // Not grabForReview: opening the window again would hide the group.
    std::filesystem::path folder = std::filesystem::path(QUENLOR_BUILD_DIR) / "window-pictures";
    // The folder may not exist on a first run; later passes find it there, and the call then does
    // nothing.
    std::filesystem::create_directories(folder);
    // The key in the file name gives each group its own picture, so one pass does not overwrite
    // another's.
    EXPECT_TRUE(td::grab(window, (folder / ("ilfWindow-" + std::string(g.key) + ".png")).string()));
  }
}

// The texts of a group's controls in reading order (labels, captions and
// initial field texts; empty ones left out), nested boxes included.
std::vector<std::string> groupTexts(const std::vector<ControlRow>& rows, std::string_view key) {
  std::size_t g = 0;
  // Rows carry the full control name, so the short key has to be converted before it can be
  // compared with idName.
  const std::string name = ilf::controlName(key);
  while (g < rows.size() && rows[g].idName != name) ++g;
  // Seeded with the group's own row, whose caption is therefore not part of the result. For an
  // unknown key g equals rows.size(), the loop below does not run, and the result is empty.
  std::set<int> inGroup = {static_cast<int>(g)};
  std::vector<std::string> out;
  for (std::size_t i = g + 1; i < rows.size(); ++i) {
    // One pass is enough because accepted rows join the set at once: a nested box is added first,
    // and its children, listed later, then find it as their parent.
    if (!inGroup.count(rows[i].parent)) continue;
    inGroup.insert(static_cast<int>(i));
    // Keeps table order, which is what makes the result readable as a sentence. A nested box adds
    // its own caption just before its contents, as "Void" and "Exists" do in the abstract group.
    if (!rows[i].caption.empty()) out.emplace_back(rows[i].caption);
  }
  return out;
}

// Reads the row table directly and creates no window, so it checks wording and order but not what
// the controls show at run time.
TEST(IlfLayout, GroupsReadAsTheirDescriptions) {
  using V = std::vector<std::string>;
  // Texts are compared exactly: the "&" of a shortcut letter, trailing blanks as in "Associate
  // With " and repeated entries all count. "runConditionSet", for example, needs "<Set Title>"
  // three times, each after its own label.
  const std::pair<std::string_view, V> cases[] = {
      {"readFileLine",
       {"Read Line", "#", "from the file", "&Browse", "Associate With ", "<Variant>", "Type of Input: ", "&Send"}},
      {"addAffectedSignal",
       {"Signal File", "&Browse", "Check file every", "#", "ticks.", "&Set", "Line", "#", "toggles the Signal",
        "<Signal>", "when its input is", "<Input>", "&Send"}},
      {"removeEnvironmentElement", {"Title:", "Part:", "Aspect:", "Degree:", "&?", "&Remove"}},
      {"toggleSignal", {"Toggle:", "&On", "&Off", "&Both", "Signal", "&Send"}},
      {"addOmegaLogic",
       {"Effects:", "Remo&ve", "Conditions:", "Re&move", "Sets", "Add &Effect", "Add &Condition", "&Send", "C&lear"}},
      {"runConditionSet",
       {"Condition to Test: ", "<Set Title>", "Effect to Run if True: ", "<Set Title>",
        "Effect to Run if False: ", "<Set Title>", "&Send"}},
      {"addResponsiveLogic",
       {"Input", "Output", "Matches", "Input Wildcards", "A&dd", "Output Wildcards", "Remo&ve", "&Send"}},
      {"addRelationalLogic",
       {"X  is", "<Description>", "Y when", "X's", "<Aspect>", "is", "Y's", "<Aspect>", "By", "Any", "or",
        "Anything With", "<Aspect>", "#", "is", "<Aspect>", "at Degree", "#", "&Send"}},
      {"addQuantumLogic",
       {"The degree of", "<Aspect>", "in", "<Part>", "of", "<Title>", "Has a(n)", "chance of", "By", "#", "Every", "#",
        "Ticks", "Until it reaches", "#", "Then it resets to", "#", "&Send"}},
      {"planning",
       {"Signals:", "Consequences:", "When", "<Signal>", "is activated,", "<Aspect>", "of", "<Part>", "of", "<Title>",
        "by", "#", "&Send"}},
      {"editEmotion",
       {"Emotions:", "Disable Emotional Flu&x", "Relate to Current (Ratio)", "Absolute Change (+)", "Happy", "Sad",
        "Anger", "Fear", "Stress", "&Add"}},
      {"likes", {"Likes:", "Agent", "<Aspect>", "when", "its degree is", "#", "Like Strength:", "#", "&Send"}},
      {"motivations",
       {"Agent is Modivated by", "<Aspect>", "When", "its degree is", "#", "Motivation Strength:", "#", "&Send",
        "Motivations:"}},
      {"ethics",
       {"Agent is Agains't", "<Aspect>", "as a consequence", "when its degree is", "#", "Ethic Strength:", "#", "&Send",
        "Ethics:"}},
      {"opinions",
       {"Agent thinks", "<Aspect>", "is", "<Opinion>", "when its degree is", "#", "Opinion Strength:", "#", "&Send",
        "Opinions:"}},
      {"addLink", {"Select Map:", "Link Parameter 1:", "Link Parameter 2:", "&Find"}},
      {"mapSentence",
       {"Input:", "Input Syntax Expected:", "Input Subject:", "Input Object:", "Input Verb:", "Sentence Form Order:",
        "&Response Expected", "&Add"}},
      {"addFuzzyUnit",
       {"Field:", "New Unit:", "Place New Unit", "Between:", "and", "Put &First", "Put Las&t",
        "Same Value as:", "&Send"}},
      {"addDirectRelation", {"A", "B", "When", "C", "D", "And...", "Or", "A", "B", "&Send"}},
      {"addConversion", {"X", "is", "#", "Times", "(", "#", ")", "Than", "Y", "&Send"}},
      {"addNumericEquality", {"X", "(Numerically) Equals", "#", "&Send"}},
      {"addVariant",
       {"Variant Title:", "<Title>", "Initial Variant Type:", "Variant Parameter:", "<Parameter>", "&Add"}},
      {"addComparativeLogic", {"A", "B", "when:",  "as/than", "C", "D", "E", "and",     "as/than", "F",
                               "G", "H", "and/or", "as/than", "I", "A", "B", "as/than", "C",       "&Send"}},
      {"standardClassifications", {"Classes:Units:", "&Remove", "Remo&ve", "New Class:", "New Unit:", "C&reate"}},
      {"standardAspectual",
       {"Titles:", "Add", "Parts:", "Add", "Remove>", "<Remove", "Remove>", "<Remove", "Title Aspects:", "Add",
        "Degree:", "#", "Part Aspects:", "Add", "Degree:", "#"}},
      {"standardActions",
       {"Actions:", "<&Run", "&Delete", "Add &Action", "New Action", "Action Name:", "Program Name:", "&Browse",
        "Comm. File:", "Bro&wse", "Combinations:"}},
      {"standardAbstract",
       {"Void", "When object is void of", "<Aspect>", "or its degree is lower than", "#", "it is", "<Trait>", "and/or",
        "&Send", "&Remove", "Exists", "When object contains the aspect", "<Aspect>", "or its degree is higher than",
        "#", "it is", "<Trait>"}},
  };
  // Compares whole lists, so a missing, extra or moved text fails the group; the key is printed
  // because the loop goes on to the other groups.
  for (const auto& [key, texts] : cases) EXPECT_EQ(groupTexts(ilf::ilfWindowRows(), key), texts) << key;
}

// Compares the lists of the running window with the start-up tables that fill them, then checks
// first choices, preset radios and the names other code looks up.
TEST(IlfLayout, StartUpFillsTheGroupsListsAndChecksItsRadios) {
  IlfFixture f;
  App& app = f.app;
  // Every "ilfWindow." list start-up fills is the window's own, sorted where
  // start-up says.
  int lists = 0;
  for (const auto* table : {&firstFixedLists(), &nextFixedLists(), &lastFixedLists()}) {
    for (const FixedListRow& row : *table) {
      // One row can feed several lists with the same items, and each target says for itself
      // whether it is sorted.
      for (const ListTarget& t : row.targets) {
        // The tables serve other windows too; their targets are not this test's concern and are
        // not counted.
        if (!t.name.starts_with("ilfWindow.")) continue;
        SCOPED_TRACE(std::string(t.name));
        ++lists;
        Id id = app.id(t.name);
        // Fatal, because the id is used straight away to read the list's kind, count and items.
        ASSERT_NE(id, 0);
        EXPECT_EQ(toolkit::kindOf(id), Kind::List);
        EXPECT_EQ(toolkit::getCount(id), static_cast<int>(row.items.size()));
        std::vector<std::string> shown = f.items(id);
        // A copy, since sorting is decided per target and the table's own order must stay intact
        // for the next one.
        std::vector<std::string> expected = row.items;
        // Sorts with the toolkit's own text comparison, because plain string order could differ
        // from what the list shows. The sort is stable, so texts that compare equal are expected
        // in table order.
        if (t.sorted)
          std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
            return toolkit::compareListTexts(a, b) < 0;
          });
        EXPECT_EQ(shown, expected);
      }
    }
  }
  // Keeps the loop above from passing without having checked anything, for instance after a change
  // of the name prefix. Adding or dropping a start-up list of this window means changing this
  // number.
  EXPECT_EQ(lists, 30);
  // List positions count from 1, so the first entry is expected to be chosen after start-up.
  EXPECT_EQ(toolkit::getIndex(app.id("ilfWindow.readFileLine.inputType")), 1);
  // The quantum group: "Decreasing" first; the chances 1% to 100% in order.
  EXPECT_EQ(toolkit::getItem(app.id("ilfWindow.addQuantumLogic.direction"), 1), "Decreasing");
  // Checking both ends ties position to value: entry 1 is "1%" and entry 100 is "100%", so the
  // position can be read as the percentage.
  EXPECT_EQ(toolkit::getItem(app.id("ilfWindow.addQuantumLogic.percent"), 1), "1%");
  EXPECT_EQ(toolkit::getItem(app.id("ilfWindow.addQuantumLogic.percent"), 100), "100%");
  for (std::string_view name : {"ilfWindow.toggleSignal.on", "ilfWindow.editEmotion.relateToCurrentRatio",
                                "ilfWindow.changeMemoryAmount.relateToCurrent", "ilfWindow.sortMap.ascending"}) {
    EXPECT_EQ(toolkit::kindOf(app.id(name)), Kind::Radio) << name;
    EXPECT_TRUE(toolkit::getCheckState(app.id(name))) << name;
  }
  // The names the Logic Window's fillers and editors reach.
  // clang-format off
  for (std::string_view name :
       {"ilfWindow.addFuzzyUnit.fields", "ilfWindow.addFuzzyUnit.units", "ilfWindow.addFuzzyUnit.field",
        "ilfWindow.removeFuzzyField.fields", "ilfWindow.standardClassifications.classes",
        "ilfWindow.standardClassifications.units", "ilfWindow.placeNewUnit.putFirst", "ilfWindow.placeNewUnit.putLast",
        "ilfWindow.placeNewUnit.sameValueAs", "ilfWindow.placeNewUnit.sameValue", "ilfWindow.placeNewUnit.between1",
        "ilfWindow.placeNewUnit.between2", "ilfWindow.addResponsiveLogic.matches",
        "ilfWindow.addResponsiveLogic.input", "ilfWindow.addResponsiveLogic.output",
        "ilfWindow.addResponsiveLogic.inputWildcards", "ilfWindow.addResponsiveLogic.outputWildcards",
        "ilfWindow.planning.signal", "ilfWindow.planning.aspect", "ilfWindow.planning.amount",
        "ilfWindow.planning.part", "ilfWindow.planning.title"})
    EXPECT_NE(app.id(name), 0) << name;
  // clang-format on
  // The abstract group's two buttons sit between its two boxes, on the "and/or" row.
  Rect voidBox{}, existsBox{};
  // Finds the two boxes by caption and takes their rectangles from the created controls, not from
  // the table.
  const auto& rows = ilf::ilfWindowRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].caption == "Void") voidBox = td::placeOf(f.ilf.ids[i]);
    if (rows[i].caption == "Exists") existsBox = td::placeOf(f.ilf.ids[i]);
  }
  // Touching edges are allowed on both sides. The comparison relies on the buttons and boxes
  // sharing a parent, as places are relative to it.
  for (std::string_view key : {"send", "remove"}) {
    Rect b = td::placeOf(f.control("standardAbstract", key));
    EXPECT_GE(b.y, voidBox.y + voidBox.height) << key;
    EXPECT_LE(b.y + b.height, existsBox.y) << key;
  }
}

// Sorts the handler names bound by the rows into two kinds: those listed as this window's own must
// resolve, while the rest may still be open and are only reported.
TEST(IlfLayout, EveryBoundNameResolvesOrWaitsForALaterWindow) {
  IlfFixture f;
  App& app = f.app;
  // May hold a name several times, as several rows can bind the same handler.
  std::vector<std::string_view> bound;
  for (const ControlRow& row : ilf::ilfWindowRows())
    for (const auto& event : rowEvents(row)) bound.push_back(event.second);
  // What this window brings itself must resolve.
  const std::set<std::string_view> own = {
      "refreshILFGroup", "refreshILF", "refreshTAct", "fTypeSel", "stextILF_TaBox", "stilf1", "stilf2", "stifb",
      "ilfBs", "ILF_AddTitle", "ILF_Remove_Title", "ILF_AddPart", "ILF_Remove_Part", "ILF_Add_Taspect",
      "ILF_Remove_Taspect", "ILF_Add_Paspect", "ILF_Remove_Paspect", "ILF_togOldtitle", "ILF_togOldpart",
      "ILF_SendActions", "ILF_RunAction", "ILF_RemoveActions", "refreshILFActionList", "clearILFQuantum",
      "refreshILFTitleAspects", "refreshILFPartAspects", "refreshILFParts", "ILF_refresh_Asp_TitleList",
      // Landed with the Logic Window.
      "ILF_rsremove", "ManualRadioBegin2", "ManualRadioEnd2", "ManualRadioSame2", "refreshFuzzyUnits2",
      "refreshCUnits2"};
  // Asks for each listed name even if no row binds it, which the loop over the bound names would
  // not notice. A negative id means not found; 0 is accepted.
  for (std::string_view name : own) EXPECT_GE(app.routines.routineId(name, toolkit::kMainProgram), 0) << name;
  // A set, so a name bound by many rows is reported once and the printed list comes out in sorted
  // order.
  std::set<std::string_view> waiting;
  for (std::string_view name : bound) {
    bool resolves = app.routines.routineId(name, toolkit::kMainProgram) >= 0;
    // Tests the name against the list above; for a name outside it an unresolved handler is not a
    // failure.
    if (own.count(name)) {
      EXPECT_TRUE(resolves) << name;
    }
    if (!resolves) waiting.insert(name);
  }
  // Printed for whoever reads the test output and not asserted, so the count can shrink as
  // handlers are added without this test having to change.
  std::cout << "ILF window names still without a handler (" << waiting.size() << "):";
  for (std::string_view name : waiting) std::cout << ' ' << name;
  std::cout << '\n';
  // Looks the name up in the workbench's table without naming a program, and asks for an id above
  // 0, where the checks above also accept 0.
  EXPECT_EQ(app.workbench.routines.routineId("ILF_refresh_Asp_TitleList") > 0, true);
}

}  // namespace
}  // namespace quenlor::ui::testing
