// Relational and aspectual logic: descriptions of compared objects, titles
// with their parts and the aspects of both.

#include "companion/logics/logic_windows.hpp"
#include "companion_fixture.hpp"
#include "core/character_tables.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = logic_names;

// Types into the relational and aspectual logic windows and compares what lands in the agent's
// tables. Two fixtures open a window and wrap its entry forms, one call per click. Aspect words go
// into a vocabulary shared by both windows, and records refer to them by position, so expected
// values are built from positions looked up after the word was learned. Selections decide where an
// entry goes and are lost in some refills, which is why the tests pick a line again before many
// steps.
std::int64_t position(const Agent& a, const char* word) { return findByKey(a[TableId::Vocabulary], Value::text(word)); }
// Reads the third element of the word's vocabulary record. The word must have been learned
// already, since its position is used without a check.
Value weightOf(const Agent& a, const char* word) { return a[TableId::Vocabulary].at1(position(a, word)).at1(2); }
// Turns literals into strings so that they compare with the shown lines. An empty brace list gives
// the expectation of no lines.
std::vector<std::string> items(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

struct AtRelational : StartedCompanion {
  AtRelational() { leaveMainWindow(*c, "Relational Logic"); }
  // A relation of 0 keeps the one chosen earlier, which lets a test check that the choice survives
  // an add.
  void describe(const char* description, int relation, const char* first, const char* second, const char* by) {
    if (relation) pick(n::kRelRelation, relation);
    type(n::kRelDescription, description);
    type(n::kRelAspect1, first);
    type(n::kRelAspect2, second);
    type(n::kRelParameter, by);
    click("PushButton610");
  }
  // The second form of the same window, with its own fields and button. Both forms add to the same
  // table.
  void general(const char* aspect, int comparison, const char* degree, const char* raspect, const char* value) {
    if (comparison) pick(n::kRelComparison, comparison);
    type(n::kRelAspect, aspect);
    type(n::kRelDegree, degree);
    type(n::kRelRAspect, raspect);
    type(n::kRelValue, value);
    click("PushButton611");
  }
  std::string field(std::string_view name) { return toolkit::getText(id(name)); }
};

TEST(CompanionRelational, ListsAreRefilledAtEveryOpening) {
  AtRelational s;
  s.click("PushButton599");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Logics that are based on Environment Objects"});
  toolkit::requestClose(s.id("Logics that are based on Environment Objects"));
  leaveMainWindow(*s.c, "Relational Logic");
  // This is the second opening. Three lines, not six, show that the list is emptied before it is
  // filled.
  EXPECT_EQ(td::shownItems(s.id(n::kRelRelation)), items({"Eqaul To", "Less Than", "More Than"}));
  EXPECT_EQ(td::shownItems(s.id(n::kRelComparison)), items({"Over", "The Same As", "Under"}));
  // Index 0 means that nothing is selected, as positions count from 1.
  EXPECT_EQ(toolkit::getIndex(s.id(n::kRelRelation)), 0);
  EXPECT_EQ(toolkit::getIndex(s.id(n::kRelComparison)), 0);

  // Nothing chosen: nothing added, the four fields emptied all the same.
  s.click("PushButton610");
  EXPECT_EQ(s.table(TableId::RelationalLogic), Value::list());
  // The refused click must not leave words behind in the vocabulary either.
  EXPECT_EQ(s.table(TableId::Vocabulary), Value::list());
  for (auto name : {n::kRelDescription, n::kRelAspect1, n::kRelAspect2, n::kRelParameter}) EXPECT_EQ(s.field(name), "");

  s.click("PushButton623");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Agent Self-Upgrading"});
  toolkit::requestClose(s.id("Agent Self-Upgrading"));
  leaveMainWindow(*s.c, "Relational Logic");
  s.click("PushButton598");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
}

TEST(CompanionRelational, ComparativeDescriptions) {
  AtRelational s;
  // "Water" and "water" are the same word once lower-cased, so both aspects get the same position.
  s.describe("wetter", 3, "Water", "water", "Any");
  std::int64_t water = position(s.agent(), "water");
  // The expected records further down write positions 2 and 3 as plain numbers for "sand" and
  // "heat". They hold only if "water" was learned first.
  ASSERT_EQ(water, 1);
  // The record is {description, code, {first, second}, by}. Relations 1, 2 and 3 are stored as 13,
  // 15 and 16, and the last element stays text even when it looks like a number, as "5.5" does
  // below.
  Value wetter = Value::list({Value::text("wetter"), 16, Value::list({water, water}), Value::text("Any")});
  EXPECT_EQ(s.table(TableId::RelationalLogic), Value::list({wetter}));
  EXPECT_EQ(weightOf(s.agent(), "water"), Value(2 * kWeightStep)) << "learned once per aspect";
  EXPECT_EQ(toolkit::getIndex(s.id(n::kRelRelation)), 3) << "the relation stays chosen";

  struct Case {
    const char* description;
    int relation;  // 0: as left
    const char* first;
    const char* second;
    const char* by;
    Value added;  // {}: nothing
  } cases[] = {
      {"wetter", 0, "WATER", "Water", "Any", Value::list()},  // the same entry: kept once
      {"drier", 1, "Water", "Sand", "2",
       Value::list({Value::text("drier"), 13, Value::list({water, 2}), Value::text("2")})},
      {"colder", 2, "Heat", "heat", "5.5",
       Value::list({Value::text("colder"), 15, Value::list({3, 3}), Value::text("5.5")})},
      {"", 3, "heat", "heat", "1", Value::list()},    // no description
      {"hotter", 3, "heat", "", "1", Value::list()},  // no second aspect
  };
  // The cases run in order on one companion: the first repeats the entry made above, and the later
  // ones rely on words learned before them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    std::size_t before = s.table(TableId::RelationalLogic).size();
    s.describe(c.description, c.relation, c.first, c.second, c.by);
    // An empty list as expectation stands for a refused or repeated entry, where only the
    // unchanged size is checked.
    if (c.added.size() == 0) {
      EXPECT_EQ(s.table(TableId::RelationalLogic).size(), before);
    } else {
      EXPECT_EQ(s.table(TableId::RelationalLogic).back(), c.added);
    }
    for (auto name : {n::kRelDescription, n::kRelAspect1, n::kRelAspect2, n::kRelParameter})
      EXPECT_EQ(s.field(name), "");
  }
  // Two steps from the first entry, two more from its repetition and one from "drier", which names
  // water once.
  EXPECT_EQ(weightOf(s.agent(), "water"), Value(5 * kWeightStep)) << "raised also when the entry was there";
  EXPECT_EQ(s.table(TableId::Vocabulary).size(), 3u) << "an incomplete description learns nothing";
}

TEST(CompanionRelational, GeneralDescriptions) {
  AtRelational s;
  // No comparison chosen: nothing, and what was typed stays.
  s.general("Heat", 0, "50", "Hot", "1");
  EXPECT_EQ(s.table(TableId::RelationalLogic), Value::list());
  EXPECT_EQ(s.field(n::kRelAspect), "Heat");
  EXPECT_EQ(s.field(n::kRelRAspect), "Hot");

  s.general("Heat", 1, "50", "Hot", "1");
  // The record is {aspect, code, {word position, value}, degree}. The aspect keeps its capital as
  // text, while "Hot" is learned as the word "hot" and stored by position.
  Value hot = Value::list({Value::text("Heat"), 12, Value::list({position(s.agent(), "hot"), 1}), 50});
  EXPECT_EQ(s.table(TableId::RelationalLogic), Value::list({hot}));
  for (auto name : {n::kRelAspect, n::kRelDegree, n::kRelRAspect, n::kRelValue}) EXPECT_EQ(s.field(name), "");
  EXPECT_EQ(toolkit::getIndex(s.id(n::kRelComparison)), 1);

  s.general("Heat", 0, "50", "HOT", "1");  // the same: stored once, "hot" raised
  EXPECT_EQ(s.table(TableId::RelationalLogic), Value::list({hot}));
  EXPECT_EQ(weightOf(s.agent(), "hot"), Value(2 * kWeightStep));

  s.general("Cold", 3, "#", "Chilly", "a lot");  // texts that spell no number read as 0
  s.general("Wet", 2, "3", "Damp", "");          // no value: kept
  // Still the last record, so the "Wet" entry without a value added nothing. Both "#" and "a lot"
  // became 0.
  EXPECT_EQ(s.table(TableId::RelationalLogic).back(),
            Value::list({Value::text("Cold"), 14, Value::list({position(s.agent(), "chilly"), 0}), 0}));
  EXPECT_EQ(s.table(TableId::RelationalLogic).size(), 2u);
  // A refused entry keeps its texts, unlike the accepted ones before it.
  EXPECT_EQ(s.field(n::kRelAspect), "Wet");
}

// --- Aspectual Logic ---

struct AtAspectual : StartedCompanion {
  AtAspectual() { leaveMainWindow(*c, "Aspectual Logic"); }
  void title(const char* text) {
    type(n::kAspNewTitle, text);
    click("PushButton787");
  }
  // Adds to the title selected at that moment, so a title has to be picked first.
  void part(const char* text) {
    type(n::kAspNewPart, text);
    click("PushButton789");
  }
  void titleAspect(const char* word, const char* degree) {
    type(n::kAspTitleAspect, word);
    type(n::kAspTitleDegree, degree);
    click("PushButton803");
  }
  // Needs a selected part, and with it the title that the part belongs to.
  void partAspect(const char* word, const char* degree) {
    type(n::kAspPartAspect, word);
    type(n::kAspPartDegree, degree);
    click("PushButton798");
  }
  std::vector<std::string> shown(std::string_view list) { return td::shownItems(id(list)); }
  int selection(std::string_view list) { return toolkit::getIndex(id(list)); }
};

// A title holds its own aspects second and its parts third. A part is built the same way but
// without the third element, and an aspect is a pair of word position and degree.
Value titleRecord(const char* title, Value aspects, Value parts) {
  return Value::list({Value::text(title), aspects, parts});
}
Value partRecord(const char* part, Value aspects) { return Value::list({Value::text(part), aspects}); }
Value aspect(std::int64_t word, Value degree) { return Value::list({word, degree}); }

TEST(CompanionAspectual, TitlesAreCaseSensitiveAndKeptOnce) {
  AtAspectual s;
  s.click("PushButton787");  // the initial text is a title
  s.click("PushButton787");  // empty now: nothing
  s.title("Tree");
  s.title("tree");
  EXPECT_EQ(s.shown(n::kAspTitles), items({"Enter New Title", "Tree", "tree"}));

  s.pick(n::kAspTitles, 2);
  s.titleAspect("Bark", "3");
  // Makes sure that a line is there, as the check for empty lists below would otherwise prove
  // nothing.
  ASSERT_EQ(s.shown(n::kAspTitleAspects), items({"bark"}));
  s.title("Tree");  // there already: nothing added, the field emptied, the lists refilled
  EXPECT_EQ(s.table(TableId::AspectualLogic).size(), 3u);
  EXPECT_EQ(toolkit::getText(s.id(n::kAspNewTitle)), "");
  EXPECT_EQ(s.selection(n::kAspTitles), 0);
  // These lists depend on the selected title, and the refill has dropped that selection.
  for (auto list : {n::kAspTitleAspects, n::kAspParts, n::kAspPartAspects}) EXPECT_EQ(s.shown(list), items({})) << list;

  s.pick(n::kAspTitles, 1);
  s.click("PushButton795");  // "Remove Selected T&itle"
  EXPECT_EQ(s.shown(n::kAspTitles), items({"Tree", "tree"}));
  s.click("PushButton795");  // nothing selected after the refill: nothing
  EXPECT_EQ(s.table(TableId::AspectualLogic).size(), 2u);
}

TEST(CompanionAspectual, AspectsAreLowerCasedAndKeepTheirFirstDegree) {
  AtAspectual s;
  s.title("Tree");
  s.titleAspect("Bark", "3");  // no title selected: nothing, fields kept
  EXPECT_EQ(toolkit::getText(s.id(n::kAspTitleAspect)), "Bark");
  // An aspect refused for want of a title is not learned as a word.
  EXPECT_EQ(s.table(TableId::Vocabulary), Value::list());

  s.pick(n::kAspTitles, 1);
  s.titleAspect("Bark", "3");
  s.titleAspect("BARK", "9");  // one aspect per word: the first degree stays
  // A degree that spells no number is stored as 0.
  s.titleAspect("Height", "EditText801");
  // Looked up only now, because the words get their positions when the aspects are added.
  std::int64_t bark = position(s.agent(), "bark"), height = position(s.agent(), "height");
  EXPECT_EQ(s.table(TableId::AspectualLogic),
            Value::list({titleRecord("Tree", Value::list({aspect(bark, 3), aspect(height, 0)}), Value::list())}));
  // The repeated "BARK" left the aspect alone but still raised the word: two entries, two steps.
  EXPECT_EQ(weightOf(s.agent(), "bark"), Value(2 * kWeightStep));
  EXPECT_EQ(s.shown(n::kAspTitleAspects), items({"bark", "height"}));
  EXPECT_EQ(s.selection(n::kAspTitles), 1) << "the title stays selected";
  EXPECT_EQ(toolkit::getText(s.id(n::kAspTitleAspect)), "");
  EXPECT_EQ(toolkit::getText(s.id(n::kAspTitleDegree)), "");

  s.click("PushButton805");  // no aspect selected: nothing
  EXPECT_EQ(s.shown(n::kAspTitleAspects), items({"bark", "height"}));
  s.pick(n::kAspTitleAspects, 1);
  s.click("PushButton805");
  EXPECT_EQ(s.shown(n::kAspTitleAspects), items({"height"}));
  EXPECT_EQ(s.table(TableId::AspectualLogic).at1(1).at1(2), Value::list({aspect(height, 0)}));
}

TEST(CompanionAspectual, PartsBelongToTheirTitle) {
  AtAspectual s;
  s.part("Leaf");  // no title selected: nothing, the field kept
  EXPECT_EQ(toolkit::getText(s.id(n::kAspNewPart)), "Leaf");
  s.title("Tree");
  s.title("Bush");
  s.pick(n::kAspTitles, 1);
  s.part("Leaf");
  s.part("Root");
  s.part("Leaf");  // kept once
  s.part("leaf");  // part names are case-sensitive
  EXPECT_EQ(s.shown(n::kAspParts), items({"Leaf", "Root", "leaf"}));
  // Adding a part clears the selection in this list, so a part must be picked before it can take
  // aspects.
  EXPECT_EQ(s.selection(n::kAspParts), 0);
  EXPECT_EQ(toolkit::getText(s.id(n::kAspNewPart)), "");

  s.partAspect("Green", "2");  // no part selected: nothing
  EXPECT_EQ(toolkit::getText(s.id(n::kAspPartAspect)), "Green");
  s.pick(n::kAspParts, 1);
  s.partAspect("Green", "2");
  s.partAspect("Size", "4");
  EXPECT_EQ(s.shown(n::kAspPartAspects), items({"green", "size"}));
  // Unlike adding a part, adding an aspect keeps the part selected, which is why "Size" needed no
  // second pick.
  EXPECT_EQ(s.selection(n::kAspParts), 1);

  // The same part name under another title is a part of its own.
  s.pick(n::kAspTitles, 2);
  EXPECT_EQ(s.shown(n::kAspParts), items({}));
  EXPECT_EQ(s.shown(n::kAspPartAspects), items({}));
  s.part("Leaf");
  s.pick(n::kAspParts, 1);
  s.partAspect("Size", "1");
  // "size" was added under both titles but is one vocabulary word, so both records below carry the
  // same position with their own degrees, 4 and 1.
  std::int64_t green = position(s.agent(), "green"), size = position(s.agent(), "size");
  EXPECT_EQ(
      s.table(TableId::AspectualLogic),
      Value::list(
          {titleRecord("Tree", Value::list(),
                       Value::list({partRecord("Leaf", Value::list({aspect(green, 2), aspect(size, 4)})),
                                    partRecord("Root", Value::list()), partRecord("leaf", Value::list())})),
           titleRecord("Bush", Value::list(), Value::list({partRecord("Leaf", Value::list({aspect(size, 1)}))}))}));

  // Removing the part aspect and the part touch the selected title only.
  s.pick(n::kAspPartAspects, 1);
  s.click("PushButton804");
  // Removes the part without picking it again, so it must still be selected after its aspect was
  // removed.
  s.click("PushButton792");
  EXPECT_EQ(s.table(TableId::AspectualLogic).at1(2).at1(3), Value::list());
  // "Tree" has a part called "Leaf" as well. Its three parts show that the removal did not go by
  // name across titles.
  EXPECT_EQ(s.table(TableId::AspectualLogic).at1(1).at1(3).size(), 3u);
  s.pick(n::kAspTitles, 1);
  s.pick(n::kAspParts, 1);
  EXPECT_EQ(s.shown(n::kAspPartAspects), items({"green", "size"}));

  s.click("PushButton776");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Logics That Require Conditions"});
}

TEST(CompanionAspectual, DamagedRecordsShowAsEmptyLines) {
  AtAspectual s;
  // The fixture opened the window already. It is left first because the lists are filled at
  // opening, and the table is replaced while it is closed.
  s.click("PushButton775");
  Value& table = s.agent()[TableId::AspectualLogic];
  // Four kinds of line: a bare number, a title whose aspects are a number, a title with nothing
  // after its name, and a sound title with unusable aspects.
  table = Value::list({Value(5),
                       Value::list({Value::text("Odd"), Value(7),
                                    Value::list({Value(3), Value::list({Value::text("Stem"), Value(2)})})}),
                       Value::list({Value::text("Short")}),
                       Value::list({Value::text("Fine"), Value::list({Value(9), aspect(99, 1)}), Value::list()})});
  leaveMainWindow(*s.c, "Aspectual Logic");
  // The bare number keeps an empty line, so the positions picked below match those in the table.
  EXPECT_EQ(s.shown(n::kAspTitles), items({"", "Odd", "Short", "Fine"}));
  s.pick(n::kAspTitles, 2);
  EXPECT_EQ(s.shown(n::kAspParts), items({"", "Stem"}));
  s.pick(n::kAspParts, 2);
  // "Stem" is shown as a part, but its aspects are the number 2, so there is nothing to list.
  EXPECT_EQ(s.shown(n::kAspPartAspects), items({}));
  s.partAspect("green", "1");  // the part's aspects are damaged: left as they are
  s.titleAspect("tall", "1");
  s.pick(n::kAspTitles, 3);
  s.part("Bud");  // a title too short for parts
  s.titleAspect("tall", "1");
  s.pick(n::kAspTitles, 4);
  // The number 9 is not a pair, and position 99 lies beyond the few words learned. Each still gets
  // an empty line.
  EXPECT_EQ(s.shown(n::kAspTitleAspects), items({"", ""}));
  s.pick(n::kAspTitles, 1);
  s.click("PushButton795");  // the damaged line names no title: nothing removed
  EXPECT_EQ(s.table(TableId::AspectualLogic).size(), 4u);
  // Adding "tall" to this title did not replace the number with a list.
  EXPECT_EQ(s.table(TableId::AspectualLogic).at1(2).at1(2), Value(7));
}

}  // namespace
}  // namespace quenlor::companion::testing
