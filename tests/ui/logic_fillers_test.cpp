// The Logic Window's list fillers and aspectual refreshers over a small
// agent: sorted lists, items found by their text, the remembered class and
// field, the fuzzy "*" lines, oldTitleIndex and bad positions that show an
// empty word or an empty list instead of failing.

#include <gtest/gtest.h>

#include <optional>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "ui/app_fixture.hpp"
#include "ui/logic/list_contents.hpp"
#include "ui/logic/list_fillers.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/title_share.hpp"

namespace quenlor::ui::logic {
namespace {

namespace td = toolkit::testdriver;
using Lines = std::vector<std::string>;

[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

Value text(std::string_view s) { return Value::text(s); }

// Vocabulary: 1 dog, 2 cat, 3 hot, 4 warm, 5 cold, 6 bright.
Value vocabulary() {
  Value v = Value::list();
  for (std::string_view w : {"dog", "cat", "hot", "warm", "cold", "bright"}) v.push(Value::list({text(w), 1}));
  return v;
}

TEST(ListContents, PositionsOutsideTheTablesGiveEmptyWordsOrNoLines) {
  const Value voc = vocabulary();
  struct Case {
    Value position;
    std::string word;
  };
  for (const Case& c : std::vector<Case>{
           {1, "dog"}, {Value(2.7), "cat"}, {6, "bright"}, {0, ""}, {7, ""}, {-1, ""}, {text("dog"), ""}}) {
    EXPECT_EQ(vocabularyWord(voc, c.position), c.word) << valueToText(c.position);
  }
  Value fuzzy = Value::list(
      {Value::list({text("temp"), Value::list({Value::list({3, 0}), Value::list({99, 1}), Value::list({5})})})});
  EXPECT_EQ(fuzzyUnitLines(fuzzy, voc, "temp"), (Lines{"hot", "*", "cold"}));
  EXPECT_EQ(fuzzyUnitLines(fuzzy, voc, "gone"), Lines{});
  EXPECT_EQ(classUnitWords(Value::list({Value::list({text("odd"), 5})}), voc, "odd"), Lines{});
  Value aspectual = Value::list({Value::list({text("Box"), Value::list({Value::list({4, 1})}), 7})});
  EXPECT_EQ(titleAspectWords(aspectual, voc, "Box"), Lines{"warm"});
  EXPECT_EQ(titlePartNames(aspectual, "Box"), Lines{});  // parts field not a list
  EXPECT_EQ(partAspectWords(aspectual, voc, "Box", "lid"), Lines{});
}

// The titles a repaint shares, and the record found through them: the
// first record whose field 1 equals the text as a value, in a scope or out
// of one. Records that merely show the same bytes (a code past 255, a
// fraction) are not it; a field of whole doubles is; a table changed in the
// scope is read again.
TEST(TitleShare, SharedTitlesFindTheRecordsTheTableHolds) {
  const Value fi = text("fi");
  Value table = Value::list({
      Value(5),                                                     // not a record
      Value::list(),                                                // no field 1
      Value::list({Value::list({102, 361}), 1}),                    // shows "fi", is not it
      Value::list({Value::list({Value(102.0), Value(105.5)}), 2}),  // shows "fi", is not it
      Value::list({text("Fi"), 3}),
      Value::list({Value::list({Value(102.0), Value(105.0)}), 4}),  // equals "fi"
      Value::list({fi, 5}),
  });
  TitleShare share;
  struct Case {
    const char* title;
    std::int64_t position;
  };
  const Case cases[] = {{"fi", 6}, {"Fi", 5}, {"", 0}, {"f", 0}, {"gone", 0}};
  for (bool scoped : {false, true}) {
    std::optional<TitleShare::Scope> scope;
    if (scoped) scope.emplace(share);
    EXPECT_EQ(share.titles(table, TitleRule::EveryRecord), (Lines{"", "", "fi", "fi", "Fi", "fi", "fi"}));
    EXPECT_EQ(share.titles(table, TitleRule::NonEmptyLists), (Lines{"fi", "fi", "Fi", "fi", "fi"}));
    for (const Case& c : cases) EXPECT_EQ(share.firstTitled(table, c.title), c.position) << c.title << scoped;
  }
  TitleShare::Scope scope(share);
  EXPECT_EQ(share.firstTitled(table, "fi"), 6);
  Value kept = table;
  table.set(5, Value::list({text("other"), 4}));
  table.push(Value::list({text("new"), 6}));
  EXPECT_EQ(share.firstTitled(table, "fi"), 7);
  EXPECT_EQ(share.firstTitled(table, "new"), 8);
  EXPECT_EQ(share.titles(table, TitleRule::EveryRecord).back(), "new");
  EXPECT_EQ(share.firstTitled(kept, "fi"), 6);
}

class FillerTest : public ::testing::Test {
 protected:
  FillerTest() {
    s.start();
    logic = findLogicWindow(*s.app);
    Agent& agent = s.app->workbench.agent;
    agent[TableId::Vocabulary] = vocabulary();
    agent[TableId::Classifications] = Value::list(
        {Value::list({text("Pets"), Value::list({1, 2})}), Value::list({text("Animals"), Value::list({1})})});
    agent[TableId::FuzzyLogic] = Value::list(
        {Value::list({text("temp"), Value::list({Value::list({3, 0}), Value::list({4, 1}), Value::list({5, 0})})})});
    // Two titles named Box (the first has warm, the second bright), and Lamp
    // with a part "shade" whose aspect is bright.
    agent[TableId::AspectualLogic] = Value::list({
        Value::list({text("Lamp"), Value::list({Value::list({4, 1}), Value::list({6, 2})}),
                     Value::list({Value::list({text("shade"), Value::list({Value::list({6, 3})})})})}),
        Value::list({text("Box"), Value::list({Value::list({4, 1})}), Value::list()}),
        Value::list({text("Box"), Value::list({Value::list({6, 1})}), Value::list()}),
    });
    toolkit::openWindow(logic->window);
  }
  Id panel(Panel p, int key) const { return logic->control(p, key); }
  Lines items(Id list) const { return td::shownItems(list); }
  void run(std::string_view name) { s.app->call(name); }
  int indexOf(Id list, std::string_view item) const {
    for (int i = 1; i <= toolkit::getCount(list); ++i)
      if (toolkit::getItem(list, i) == item) return i;
    return 0;
  }

  testing::StartedApp s;
  LogicWindow* logic = nullptr;
};

TEST_F(FillerTest, ClassUnitsFollowTheChosenClassAndThenTheRememberedOne) {
  Id classes = panel(Panel::Classifications, classifications::Classes);
  Id units = panel(Panel::Classifications, classifications::Units);
  toolkit::addListItem(units, "kept");
  run("refreshCUnits");  // no class ever chosen: the units list keeps its items
  EXPECT_EQ(items(units), Lines{"kept"});

  logic->toggle(Panel::Classifications);  // PaintLogic's refresh fills "Classes:"
  EXPECT_EQ(items(classes), (Lines{"Animals", "Pets"}));
  td::selectItem(classes, indexOf(classes, "Pets"));
  EXPECT_EQ(items(units), (Lines{"cat", "dog"}));
  EXPECT_EQ(logic->lastClassTitle, "Pets");

  run("refreshClassList");  // refilled without a selection
  run("refreshCUnits");
  EXPECT_EQ(items(units), (Lines{"cat", "dog"}));

  s.app->workbench.agent[TableId::Classifications] = Value::list();
  run("refreshCUnits");
  EXPECT_EQ(items(units), Lines{});
}

TEST_F(FillerTest, FuzzyUnitsKeepScaleOrderAndMarkSameValueUnits) {
  Id fields = panel(Panel::Fuzzy, fuzzy::Fields);
  Id units = panel(Panel::Fuzzy, fuzzy::Units);
  toolkit::addListItem(units, "stale");
  run("refreshFuzzyUnits");  // no field ever chosen: empty
  EXPECT_EQ(items(units), Lines{});
  logic->toggle(Panel::Fuzzy);  // the toggle fills "Fields:"
  EXPECT_EQ(items(fields), Lines{"temp"});
  td::selectItem(fields, 1);
  EXPECT_EQ(items(units), (Lines{"hot", "warm*", "cold"}));
  toolkit::setIndex(fields, 0);
  run("refreshFuzzyUnits");  // from lastFuzzyField
  EXPECT_EQ(items(units), (Lines{"hot", "warm*", "cold"}));
}

TEST_F(FillerTest, AspectListsFindTitlesByTextAndFallBackOnOldPositions) {
  Id titles = panel(Panel::Aspectual, aspectual::Titles);
  Id titleAspects = panel(Panel::Aspectual, aspectual::TitleAspects);
  Id parts = panel(Panel::Aspectual, aspectual::Parts);
  Id partAspects = panel(Panel::Aspectual, aspectual::PartAspects);
  run("refreshAspLayer");
  EXPECT_EQ(items(titles), (Lines{"Box", "Box", "Lamp"}));

  // Lamp's aspects warm, bright show sorted.
  toolkit::setIndex(titles, indexOf(titles, "Lamp"));
  logic->oldTitleIndex = 3;
  run("refreshAspTitleAspects");
  EXPECT_EQ(items(titleAspects), (Lines{"bright", "warm"}));
  run("refreshAspParts");
  EXPECT_EQ(items(parts), Lines{"shade"});
  toolkit::setIndex(parts, 1);
  logic->oldPartIndex = 1;
  run("refreshAspPartAspects");
  EXPECT_EQ(items(partAspects), Lines{"bright"});

  // The second "Box" chosen: the first Box of the table is shown.
  toolkit::setIndex(titles, 2);
  run("refreshAspTitleAspects");
  EXPECT_EQ(items(titleAspects), Lines{"warm"});

  // Refilled without a selection: the old position names what now stands there.
  run("refreshAspLayer");
  EXPECT_EQ(toolkit::getIndex(titles), 0);
  EXPECT_EQ(items(titleAspects), (Lines{"bright", "warm"}));
  EXPECT_EQ(items(partAspects), Lines{"bright"});

  // Titles removed: the old position is past the end and the lists empty.
  s.app->workbench.agent[TableId::AspectualLogic] = Value::list();
  run("refreshAspLayer");
  EXPECT_EQ(items(titles), Lines{});
  EXPECT_EQ(items(parts), Lines{});
  EXPECT_EQ(items(titleAspects), Lines{});
  EXPECT_EQ(items(partAspects), Lines{});
}

TEST_F(FillerTest, AddElementsListsKeepTableOrderAndTheOpeningEmptiesTheSubLists) {
  // The Add Element(s) window comes later; stand-in lists under its names.
  App& app = *s.app;
  auto list = [&](std::string_view name) {
    return app.create(name, toolkit::Kind::List, "", logic->window, 0, 0, 50, 50);
  };
  Id modTitles = list(lists::kAeeModTitles), modParts = list(lists::kAeeModParts);
  Id modAspects = list(lists::kAeeModAspects), dupTitles = list(lists::kAeeDupTitles);
  Id dupParts = list(lists::kAeeDupParts), elements = list(lists::kAeeModElements);
  toolkit::addListItem(modParts, "stale");
  toolkit::addListItem(elements, "pending");
  run("refAEE_Title");
  EXPECT_EQ(items(modTitles), (Lines{"Lamp", "Box", "Box"}));
  EXPECT_EQ(items(dupTitles), (Lines{"Lamp", "Box", "Box"}));
  EXPECT_EQ(items(modParts), Lines{});
  EXPECT_EQ(items(modAspects), Lines{});
  EXPECT_EQ(items(dupParts), Lines{});
  EXPECT_EQ(items(elements), Lines{"pending"});  // only in step mode

  toolkit::setIndex(modTitles, 1);
  run("refresh_AEETAspects");
  EXPECT_EQ(items(modAspects), (Lines{"warm", "bright"}));  // table order
  EXPECT_EQ(items(modParts), Lines{"shade"});
  toolkit::setIndex(modParts, 1);
  run("refresh_AEE_Paspects_SList");
  EXPECT_EQ(items(modAspects), Lines{"bright"});

  logic->aeeStepMode = true;
  logic->pendingElements = Value::list({1});
  run("refAEE_Title");
  EXPECT_EQ(items(elements), Lines{});
  EXPECT_EQ(logic->pendingElements, Value::list());
}

}  // namespace
}  // namespace quenlor::ui::logic
