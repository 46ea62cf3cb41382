// Direct and comparative logic: statements with their conditions and
// absolutes, made of word associations and of single words.

#include <cctype>

#include "companion/logics/logic_windows.hpp"
#include "companion_fixture.hpp"
#include "core/character_tables.hpp"
#include "core/record_list.hpp"
#include "files/agent_commands.hpp"
#include "files/agent_file.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = logic_names;

// Drives the direct and comparative logic windows and checks the entries they leave in the agent's
// tables. Direct logic splits its fields into words, learns their pairs in AssociationList and
// stores the positions of the pairs; comparative logic takes a field's text as one word and stores
// Vocabulary positions. In both windows one button reads the statement with its conditions and
// another the absolute row. Clicking empties the fields it read but keeps the list choices, so
// later steps inherit relations. Expected values are built after the click, once the positions
// exist.
std::int64_t position(const Agent& a, const char* word) { return findByKey(a[TableId::Vocabulary], Value::text(word)); }
Value weightOf(const Agent& a, const char* word) { return a[TableId::Vocabulary].at1(position(a, word)).at1(2); }
// The call's parentheses keep the commas of a braced list from splitting the arguments of
// EXPECT_EQ.
std::vector<std::string> items(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

// The AssociationList position of the pair of words; 0 when absent.
std::int64_t association(const Agent& a, const char* left, const char* right) {
  // The pair is ordered: cat with animal is not found as animal with cat. An absent word has
  // position 0, so its pair matches no learned one.
  Value pair = Value::list({position(a, left), position(a, right)});
  const Value& list = a[TableId::AssociationList];
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == pair) return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

// One row of the Direct Logic window: left words, relation position (0:
// none chosen), right words.
struct DirectRow {
  // The texts are borrowed, so a string built at run time must outlive the row, as the long one in
  // the absolutes test does.
  const char* left;
  int relation;
  const char* right;
};

struct AtDirect : StartedCompanion {
  AtDirect() { leaveMainWindow(*c, "Direct Logic"); }
  // Rows 1 to 5 as given (the rest emptied), then "Add &Logic".
  void statement(std::vector<DirectRow> rows) {
    // The added rows are empty, which also overwrites the initial "Object" texts. Rows beyond the
    // fifth would be cut off.
    rows.resize(5, DirectRow{"", 0, ""});
    for (std::size_t r = 0; r < 5; ++r) fill(r, rows[r]);
    click("PushButton844");
  }
  void absolute(DirectRow row) {
    // Rows 0 to 4 belong to the statement button and row 5 to this one.
    fill(5, row);
    click("PushButton845");
  }
  void fill(std::size_t r, const DirectRow& row) {
    type(n::kDirectLeft[r], row.left);
    type(n::kDirectRight[r], row.right);
    // A relation of 0 does not clear the list: a relation picked earlier in the same window stays
    // in force.
    if (row.relation) pick(n::kDirectRelation[r], row.relation);
  }
  std::int64_t assoc(const char* left, const char* right) { return association(agent(), left, right); }
};

// These are list rows and not the stored codes. Equals is row 2 but code 1, Doesn't Equal is row 1
// but code 2, and Infers is 3 in both. In the absolute list Is Always is stored as 4 and Is Never
// as 5; no choice is stored as 25.
constexpr int kDoesntEqual = 1, kEquals = 2, kInfers = 3, kIsAlways = 1, kIsNever = 2;

// A stored row is a relation code followed by the list of AssociationList positions.
Value row(int code, std::vector<std::int64_t> positions) {
  std::vector<Value> out(positions.begin(), positions.end());
  return Value::list({code, Value::list(std::move(out))});
}

TEST(CompanionDirect, ListsAndTheTesterRowWithoutACondition) {
  AtDirect s;
  for (std::size_t r = 0; r < 5; ++r) {
    EXPECT_EQ(td::shownItems(s.id(n::kDirectRelation[r])), items({"Doesn't Equal", "Equals", "Infers"})) << r;
  }
  EXPECT_EQ(td::shownItems(s.id(n::kDirectRelation[5])), items({"Is Always", "Is Never"}));

  // The fields left at "Object" pair a word with itself: no association.
  s.fill(0, {"Cat", kEquals, "Animal"});
  s.fill(1, {"", kEquals, ""});
  s.click("PushButton844");
  EXPECT_EQ(s.table(TableId::DirectLogic), Value::list());
  EXPECT_NE(s.assoc("cat", "animal"), 0) << "the Tester's pair is learned all the same";
  // The row of cat and animal gives the single pair. The word "object" is learned as well,
  // although it forms no pair with itself.
  EXPECT_EQ(s.table(TableId::AssociationList).size(), 1u);
  EXPECT_NE(position(s.agent(), "object"), 0);
  for (std::size_t r = 0; r < 5; ++r) {
    EXPECT_EQ(toolkit::getText(s.id(n::kDirectLeft[r])), "") << r;
    EXPECT_EQ(toolkit::getText(s.id(n::kDirectRight[r])), "") << r;
    EXPECT_EQ(toolkit::getIndex(s.id(n::kDirectRelation[r])), r < 2 ? kEquals : 0) << "selections stay";
  }
  EXPECT_EQ(toolkit::getText(s.id(n::kDirectLeft[5])), "Object") << "the absolute row is not the button's";

  // A word against itself in another case counts as an empty row.
  s.statement({{"cat", kEquals, "animal"}, {"Dog", kInfers, "dOG"}});
  EXPECT_EQ(s.table(TableId::DirectLogic), Value::list());
}

TEST(CompanionDirect, WordPairsBecomeAssociationsInOrder) {
  AtDirect s;
  s.statement({{"red apple", kEquals, "fruit"}, {"sky", kInfers, "blue"}});
  // Numbered from the last row and its last pair backwards.
  EXPECT_EQ(s.table(TableId::AssociationList),
            Value::list({Value::list({position(s.agent(), "sky"), position(s.agent(), "blue")}),
                         Value::list({position(s.agent(), "apple"), position(s.agent(), "fruit")}),
                         Value::list({position(s.agent(), "red"), position(s.agent(), "fruit")})}));
  // The pairs have the positions sky 1, apple 2 and red 3, while a stored row follows the typed
  // order. The statement is therefore {1, {3, 2}} and its condition {3, {1}}.
  Value entry = Value::list({Value::list({row(1, {s.assoc("red", "fruit"), s.assoc("apple", "fruit")})}),
                             Value::list({row(3, {s.assoc("sky", "blue")})})});
  EXPECT_EQ(s.table(TableId::DirectLogic), Value::list({entry}));

  // The same rows again: kept once, no new words or pairs.
  Value vocabulary = s.table(TableId::Vocabulary);
  // Neither the case of the words nor the repetition counts: the pairs are found again, and the
  // entry equals the stored one.
  s.statement({{"Red Apple", kEquals, "FRUIT"}, {"sky", kInfers, "blue"}});
  EXPECT_EQ(s.table(TableId::DirectLogic), Value::list({entry}));
  EXPECT_EQ(s.table(TableId::Vocabulary), vocabulary) << "words already present keep their weights";
  EXPECT_EQ(s.table(TableId::AssociationList).size(), 3u);
}

TEST(CompanionDirect, ConditionRowsOfOneRelationMerge) {
  // Condition rows with the same relation become one row, placed where that relation first
  // appears, and a repeated pair is kept once. "c d" and "d f", both equal to "e", give the pairs
  // c-e, d-e and f-e under code 1. With Infers in rows 2, 4 and 5 and Equals in row 3, the code 3
  // row comes before the code 1 row.
  struct Case {
    const char* name;
    std::vector<DirectRow> rows;
    // The expected condition rows: code and word pairs.
    std::vector<std::pair<int, std::vector<std::pair<const char*, const char*>>>> conditions;
  } cases[] = {
      {"rows 2 and 4 equal",
       {{"a", kEquals, "b"}, {"c d", kEquals, "e"}, {"", 0, ""}, {"d f", kEquals, "e"}},
       {{1, {{"c", "e"}, {"d", "e"}, {"f", "e"}}}}},
      {"infers first",
       {{"a", kEquals, "b"}, {"g", kInfers, "h"}, {"i", kEquals, "j"}, {"k", kInfers, "l"}, {"m", kInfers, "n"}},
       {{3, {{"g", "h"}, {"k", "l"}, {"m", "n"}}}, {1, {{"i", "j"}}}}},
      {"no relation chosen",
       {{"a", 0, "b"}, {"p", kDoesntEqual, "q"}, {"r", 0, "s"}},
       {{2, {{"p", "q"}}}, {25, {{"r", "s"}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window per case, since a relation of 0 means "none chosen" only as long as nothing was
    // picked before.
    AtDirect s;
    s.statement(c.rows);
    ASSERT_EQ(s.table(TableId::DirectLogic).size(), 1u);
    Value conditions = Value::list();
    for (const auto& [code, pairs] : c.conditions) {
      std::vector<std::int64_t> positions;
      // The pairs are looked up after the click; before it the words have no positions and the
      // lookup would give 0.
      for (const auto& [left, right] : pairs) positions.push_back(s.assoc(left, right));
      conditions.push(row(code, positions));
    }
    // The cases use just Equals and no choice for the statement row, so codes 1 and 25 are enough
    // here.
    int tester = c.rows[0].relation == kEquals ? 1 : 25;
    EXPECT_EQ(s.table(TableId::DirectLogic).at1(1),
              Value::list({Value::list({row(tester, {s.assoc("a", "b")})}), conditions}));
  }
}

TEST(CompanionDirect, Absolutes) {
  AtDirect s;
  // Words in a statement row, to show that the absolute button neither learns nor empties them.
  s.fill(0, {"kept", kEquals, "words"});
  // This has to be the first absolute, because a relation, once picked, stays chosen after the
  // click.
  s.absolute({"Sun", 0, "hot"});  // nothing chosen: code 25
  s.absolute({"ice", kIsAlways, "cold"});
  s.absolute({"fire", kIsNever, "wet"});
  s.absolute({"same", kIsNever, "Same"});  // no association: nothing
  // An absolute entry of direct logic has one part, the statement, and no list of conditions after
  // it.
  EXPECT_EQ(s.table(TableId::DirectLogic), Value::list({Value::list({row(25, {s.assoc("sun", "hot")})}),
                                                        Value::list({row(4, {s.assoc("ice", "cold")})}),
                                                        Value::list({row(5, {s.assoc("fire", "wet")})})}));
  EXPECT_EQ(toolkit::getText(s.id(n::kDirectLeft[5])), "");
  EXPECT_EQ(toolkit::getText(s.id(n::kDirectLeft[0])), "kept") << "the statement rows are not the button's";
  EXPECT_EQ(position(s.agent(), "kept"), 0);

  // More words than the 100 word slots: nothing lost.
  std::string many;
  for (int i = 1; i <= 150; ++i) many += "w" + std::to_string(i) + " ";
  s.absolute({many.c_str(), kIsAlways, "x"});
  Value last = s.table(TableId::DirectLogic).back();
  EXPECT_EQ(last.at1(1).at1(2).size(), 150u);
  EXPECT_NE(s.assoc("w150", "x"), 0);
  // The row keeps the typed order, so w1 leads it, although pairs are numbered from the last one
  // backwards and w1 is therefore not the first association.
  EXPECT_EQ(last.at1(1).at1(2).at1(1), Value(s.assoc("w1", "x")));

  s.click("PushButton858");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Comparative Logic"});
  s.click("PushButton898");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Direct Logic"});
  s.click("PushButton855");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Agent Self-Upgrading"});
}

// --- Comparative Logic ---

struct AtComparative : StartedCompanion {
  AtComparative() { leaveMainWindow(*c, "Comparative Logic"); }
  // The parameter c hides the fixture's companion pointer of the same name, so code added here
  // reaches the companion through pick, type or id.
  void fill(const n::ComparativeRow& row, int relation, const char* a, const char* b, const char* c) {
    // As with direct logic, 0 keeps the earlier choice. The later cases of the full entries build
    // on that.
    if (relation) pick(row.relation, relation);
    type(row.a, a);
    type(row.b, b);
    type(row.c, c);
  }
  // A text is looked up whole, so "big dog" is one word with one position. An absent word gives an
  // empty list in place of a list with one position.
  std::vector<Value> words(std::initializer_list<const char*> texts) {
    std::vector<Value> out;
    for (const char* t : texts)
      out.push_back(position(agent(), t) ? Value::list({position(agent(), t)}) : Value::list());
    return out;
  }
  // A stored row is a code and the lists for A, B and C. The codes are not the list rows: row 1 is
  // stored as 9, row 6 as 7 and no choice as 0.
  Value cRow(int code, const char* a, const char* b, const char* c) {
    std::vector<Value> w = words({a, b, c});
    return Value::list({code, w[0], w[1], w[2]});
  }
  std::string field(std::string_view name) { return toolkit::getText(id(name)); }
};

// Names for the rows of the window: the statement, its two conditions and the absolute. The
// absolute row has its own relation texts and its own button.
const n::ComparativeRow& kStatement = n::kComparativeRows[0];
const n::ComparativeRow& kCondition1 = n::kComparativeRows[1];
const n::ComparativeRow& kCondition2 = n::kComparativeRows[2];
const n::ComparativeRow& kAbsolute = n::kComparativeRows[3];

TEST(CompanionComparative, FullEntries) {
  AtComparative s;
  for (std::size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(td::shownItems(s.id(n::kComparativeRows[r].relation)),
              items({"Has More", "Has The Same", "Has Less", "Is More", "Is The Same", "Is Less"}));
  }
  EXPECT_EQ(td::shownItems(s.id(kAbsolute.relation)),
            items({"Always Has More", "Always Has The Same", "Always Has Less", "Is Always More", "Is Always The Same",
                   "Is Always Less"}));
  // The initial texts are words; the second condition without a relation: 0.
  s.pick(kStatement.relation, 1);
  s.pick(kCondition1.relation, 6);
  s.click("PushButton882");
  // Nine fields were read, but "Description" stands in three of them, which leaves seven different
  // words.
  EXPECT_EQ(s.table(TableId::Vocabulary).size(), 7u);
  EXPECT_EQ(position(s.agent(), "object1"), 1) << "learned in the order A, B, C row by row";
  EXPECT_EQ(position(s.agent(), "object9"), 7);
  // One step for each of the three rows that name the word.
  EXPECT_EQ(weightOf(s.agent(), "description"), Value(3 * kWeightStep));
  // A condition with all three fields filled is stored even without a relation; its code is then
  // 0.
  Value first = Value::list(
      {s.cRow(9, "object1", "description", "object3"),
       Value::list({s.cRow(7, "object4", "description", "object6"), s.cRow(0, "object7", "description", "object9")})});
  EXPECT_EQ(s.table(TableId::ComparativeLogic), Value::list({first}));
  for (std::size_t r = 0; r < 3; ++r) {
    for (auto name : {n::kComparativeRows[r].a, n::kComparativeRows[r].b, n::kComparativeRows[r].c}) {
      EXPECT_EQ(s.field(name), "") << name;
    }
  }
  EXPECT_EQ(s.field(kAbsolute.a), "Object1") << "the absolute row is not the button's";
  EXPECT_EQ(toolkit::getIndex(s.id(kCondition1.relation)), 6);

  // An entry needs a full statement and a full first condition. A second condition with an empty
  // field is left out, and the entry is stored with one condition, as when Weight lacks its C.
  struct Case {
    const char* name;
    const char* statement[3];
    const char* condition1[3];
    const char* condition2[3];
    int conditions;  // condition rows stored; -1: no entry
  } cases[] = {
      {"second condition lacks C", {"Tom", "Height", "Ann"}, {"Ann", "Age", "Bob"}, {"Cy", "Weight", ""}, 1},
      {"statement lacks B", {"Tom", "", "Dan"}, {"Eve", "Age", "Bob"}, {"Fay", "Size", "Gus"}, -1},
      {"first condition lacks A", {"Tom", "Speed", "Ann"}, {"", "Age", "Bob"}, {"Hal", "Size", "Ivy"}, -1},
      {"blanks and case", {"Big Dog", "Bark", "small dog"}, {"BIG DOG", "Size", "cat"}, {"", "", ""}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read anew in each pass, since the cases share one window and the table grows with those that
    // are stored.
    std::size_t before = s.table(TableId::ComparativeLogic).size();
    s.fill(kStatement, 0, c.statement[0], c.statement[1], c.statement[2]);
    s.fill(kCondition1, 0, c.condition1[0], c.condition1[1], c.condition1[2]);
    s.fill(kCondition2, 0, c.condition2[0], c.condition2[1], c.condition2[2]);
    s.click("PushButton882");
    // Every filled field's text is a word now, whether stored or not.
    for (const auto* fields : {&c.statement, &c.condition1, &c.condition2}) {
      for (const char* text : *fields) {
        if (*text) {
          // Words are stored in lower case and the lookup compares exactly, so the typed text has
          // to be lowered first.
          std::string lower = text;
          // The cast to unsigned char is needed because std::tolower is undefined for negative
          // values other than EOF, which a plain char may hold.
          for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
          EXPECT_NE(position(s.agent(), lower.c_str()), 0) << text;
        }
      }
    }
    if (c.conditions < 0) {
      EXPECT_EQ(s.table(TableId::ComparativeLogic).size(), before);
    } else {
      ASSERT_EQ(s.table(TableId::ComparativeLogic).size(), before + 1);
      EXPECT_EQ(s.table(TableId::ComparativeLogic).back().at1(2).size(), static_cast<std::size_t>(c.conditions));
    }
    EXPECT_EQ(s.field(kStatement.a), "");
    EXPECT_EQ(s.field(kCondition2.c), "");
  }
  EXPECT_EQ(position(s.agent(), ""), 0) << "empty fields learn nothing";
  // Codes 9 and 7 come from the picks made before the first click; the cases passed relation 0 and
  // so kept them.
  EXPECT_EQ(
      s.table(TableId::ComparativeLogic).back(),
      Value::list({s.cRow(9, "big dog", "bark", "small dog"), Value::list({s.cRow(7, "big dog", "size", "cat")})}));

  // The same input again: no second entry, every word raised once more.
  Value weight = weightOf(s.agent(), "bark");
  s.fill(kStatement, 0, "big dog", "Bark", "Small Dog");
  s.fill(kCondition1, 0, "Big Dog", "size", "cat");
  // The second condition needs no filling, because the previous click left its fields empty.
  s.click("PushButton882");
  // The first entry and the two storing cases make three; the repeat adds none.
  EXPECT_EQ(s.table(TableId::ComparativeLogic).size(), 3u);
  // A known word gains one step per use here, whereas direct logic left the weights of known words
  // as they were.
  EXPECT_EQ(weightOf(s.agent(), "bark"), Value(weight.asDouble() + kWeightStep));
}

TEST(CompanionComparative, Absolutes) {
  AtComparative s;
  s.fill(kAbsolute, 0, "Sun", "Heat", "Moon");  // nothing chosen: code 0
  s.click("PushButton881");
  s.fill(kAbsolute, 1, "Sun", "Heat", "Moon");  // "Always Has More"
  s.click("PushButton881");
  s.fill(kAbsolute, 1, "Sun", "Heat", "Moon");
  s.click("PushButton881");                 // kept once
  // The words are learned although the row is not stored, as the check on "ice" shows.
  s.fill(kAbsolute, 6, "Ice", "", "Fire");  // no B: nothing
  s.click("PushButton881");
  // Unlike in direct logic, an absolute entry here keeps an empty list in the place of its
  // conditions. Two entries remain: the third click repeated the second, and the fourth lacked B.
  EXPECT_EQ(s.table(TableId::ComparativeLogic),
            Value::list({Value::list({s.cRow(0, "sun", "heat", "moon"), Value::list()}),
                         Value::list({s.cRow(9, "sun", "heat", "moon"), Value::list()})}));
  EXPECT_NE(position(s.agent(), "ice"), 0);
  EXPECT_EQ(s.field(kAbsolute.a), "");
  EXPECT_EQ(s.field(kStatement.a), "Object1") << "the Tester row is not the button's";

  // "Has More" in a full entry has the same code as "Always Has More".
  s.fill(kStatement, 1, "sun", "heat", "moon");
  s.fill(kCondition1, 1, "sun", "heat", "moon");
  // The statement button has not been used yet, so this row still holds its initial texts. Left
  // alone it would be stored as a second condition.
  s.fill(kCondition2, 0, "", "", "");
  s.click("PushButton882");
  EXPECT_EQ(s.table(TableId::ComparativeLogic).back().at1(1), s.cRow(9, "sun", "heat", "moon"));
  EXPECT_EQ(s.table(TableId::ComparativeLogic).back().at1(2).size(), 1u);

  s.click("PushButton880");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Logics That Require Conditions"});
  toolkit::requestClose(s.id("Logics That Require Conditions"));
  leaveMainWindow(*s.c, "Comparative Logic");
  EXPECT_EQ(toolkit::getIndex(s.id(kAbsolute.relation)), 0) << "reopening refills the lists";
  EXPECT_EQ(s.field(kStatement.a), "") << "and keeps the fields";
  s.click("PushButton879");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
}

// What the four windows built, saved by the companion, is what the workbench loads.
TEST(CompanionComparative, EntriesOfTheFourWindowsTravelToTheWorkbench) {
  // The save below writes into this folder, and the workbench reads the same file back.
  ScratchFolder dir;
  StartedCompanion s;
  leaveMainWindow(*s.c, "Relational Logic");
  s.pick(n::kRelRelation, 3);
  s.click("PushButton610");
  s.pick(n::kRelComparison, 1);
  s.type(n::kRelValue, "1.5");
  s.click("PushButton611");
  s.click("PushButton598");
  leaveMainWindow(*s.c, "Aspectual Logic");
  s.click("PushButton787");
  s.pick(n::kAspTitles, 1);
  s.click("PushButton803");
  s.click("PushButton789");
  s.click("PushButton775");
  leaveMainWindow(*s.c, "Direct Logic");
  // The rows start with "Object" on both sides, which forms no pair. Changing the right side of
  // rows 1 and 2 gives a statement and one condition, and the remaining rows count as empty.
  s.type(n::kDirectRight[0], "thing");
  s.type(n::kDirectRight[1], "stuff");
  s.click("PushButton844");
  s.type(n::kDirectRight[5], "always");
  s.click("PushButton845");
  s.click("PushButton858");
  // The untouched initial texts are enough for comparative logic, as its fields are stored as
  // words and not paired within a row.
  s.click("PushButton882");
  s.click("PushButton881");
  // Back to the main window, which holds the button that saves the agent.
  s.click("PushButton879");

  // The answer is queued before the click, because the prompter is scripted and saving asks for
  // the file during the click.
  s.prompter.answerFile(dir.path("logic.qnx"));
  s.click("PushButton47");
  Workbench wb;
  AgentFileState state;
  // Loading must succeed before the tables are compared, so a failure ends the test here.
  ASSERT_TRUE(loadAgentFile(wb, state, dir.path("logic.qnx")));
  // Vocabulary and AssociationList are compared along with the logic tables, because the logic
  // entries hold positions into them and would mean other words if either changed its order.
  for (TableId t : {TableId::RelationalLogic, TableId::AspectualLogic, TableId::DirectLogic, TableId::ComparativeLogic,
                    TableId::AssociationList, TableId::Vocabulary}) {
    EXPECT_EQ(wb.agent[t], s.table(t)) << tableInfo(t).name;
  }
  EXPECT_EQ(s.table(TableId::RelationalLogic).size(), 2u);
  // One entry came from the statement button and one from the absolute button; the same holds for
  // comparative logic.
  EXPECT_EQ(s.table(TableId::DirectLogic).size(), 2u);
  EXPECT_EQ(s.table(TableId::ComparativeLogic).size(), 2u);
  EXPECT_EQ(s.table(TableId::AspectualLogic).at1(1).at1(3).size(), 1u);
}

}  // namespace
}  // namespace quenlor::companion::testing
