// The Logic Window editors' model operations over small agents: the agent
// before, the form's fields, the agent after and the refusal exactly as the
// user reads it. Behaviours that look hostile but are the program's own are
// named here so nobody "fixes" them silently.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "core/character_tables.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/word_matching.hpp"
#include "ui/logic/editor_models.hpp"

namespace quenlor::ui::logic {
namespace {

using Lines = std::vector<std::string>;

// Shorthands for expected values. Bare numbers may stand among the items of L, as in L({1,
// L({...})}), because they convert to Value on their own.
Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

// clang-format off
#define EXPECT_VALUE(actual, expected)                                                                  \
  do {                                                                                                  \
    Value a_ = (actual), e_ = (expected);                                                               \
    EXPECT_TRUE(a_ == e_) << #actual << " gave " << valueToText(a_) << ", want " << valueToText(e_);   \
  } while (0)
// clang-format on

struct Bench {
  Agent agent;
  // Gives the one-based position of a word in the Vocabulary, or 0 when it is absent; steps()
  // relies on that 0. The text is looked up as given, so callers pass the lower-case form that the
  // editors store.
  std::int64_t voc(std::string_view w) { return findByKey(agent[TableId::Vocabulary], T(w)); }
  // Expresses a word's weight in units of kWeightStep, so one more use of the word reads as
  // exactly +1 whatever the step is. An absent word counts as 0 instead of being used as a
  // position.
  double steps(std::string_view w) {
    std::int64_t at = voc(w);
    return at ? agent[TableId::Vocabulary].at1(at)[1].asDouble() / kWeightStep : 0;
  }
  Value pos(std::string_view w) { return Value(voc(w)); }
  // Finds the position of the ordered pair (a, b) in the AssociationList, with 0 for a pair not
  // learned. Expected values call it after the send, because the positions exist only once the
  // send has learned the pair.
  Value assoc(std::string_view a, std::string_view b) {
    return Value(findAssociation(agent[TableId::Vocabulary], agent[TableId::AssociationList], L({T(a), T(b)})));
  }
  Value& table(TableId id) { return agent[id]; }
};

// Joins message and title with " | " so one comparison checks both. No refusal gives the empty
// string, which is what the success cases compare with.
std::string messageOf(const std::optional<Refusal>& r) {
  return r ? std::string(r->message) + " | " + std::string(r->title) : "";
}

// --- Direct ---

using Relations = std::array<std::string, 6>;
using DirectWords = std::array<std::string, 12>;
// One relation per row. Tests copy this array and change a single row, so the index is the row
// number minus one: rel[5] is row 6.
const Relations kRelations = {"Equals", "Doesn't Equal", "Equals", "Equals", "Equals", "Is Always"};

// The twelve words are six rows of two: row n sits at indexes 2n-2 and 2n-1, so row 4 is words 6
// and 7. An entry holds groups of the form [code, pairs], with row 1 in its first part and the
// conditions in its second.
TEST(DirectEditor, StoresTheFullAndAbsoluteEntriesAsTheRowsSay) {
  {
    Bench b;  // rows 1 and 2: one full entry, words lower-cased
    Relations rel = kRelations;
    rel[1] = "Infers";
    // "Dog Cat" is split, and both of its words pair with "animal", so row 1 gives two
    // associations under code 1. "Infers" gives the condition code 3.
    EXPECT_FALSE(sendDirect(b.agent, rel, {"Dog Cat", "animal", "x", "y", "", "", "", "", "", "", "", ""}));
    EXPECT_VALUE(b.table(TableId::DirectLogic),
                 L({L({L({L({1, L({b.assoc("dog", "animal"), b.assoc("cat", "animal")})})}),
                       L({L({3, L({b.assoc("x", "y")})})})})}));
  }
  {
    Bench b;  // rows 2 and 4 of one code merge into one condition row
    Relations rel = kRelations;
    rel[1] = "Equals";
    // Row 2 (c, d) and row 4 (e, f) both say "Equals", code 1. The second part therefore holds one
    // group with two pairs, not two groups with the same code.
    sendDirect(b.agent, rel, {"a", "b", "c", "d", "", "", "e", "f", "", "", "", ""});
    EXPECT_VALUE(b.table(TableId::DirectLogic)[0][1], L({L({1, L({b.assoc("c", "d"), b.assoc("e", "f")})})}));
  }
  {
    Bench b;  // row 6 only: the absolute entry, no message
    Relations rel = kRelations;
    rel[5] = "Is Never";
    EXPECT_FALSE(sendDirect(b.agent, rel, {"", "", "", "", "", "", "", "", "", "", "cat", "dog"}));
    // An absolute entry has a single part, with code 5 for "Is Never", where a full entry has a
    // conclusion and its conditions.
    EXPECT_VALUE(b.table(TableId::DirectLogic), L({L({L({5, L({b.assoc("cat", "dog")})})})}));
  }
  {
    Bench b;  // an empty relation field gives code 25; a second send stores nothing new
    Relations rel = kRelations;
    rel[0] = "";
    DirectWords words = {"a", "b", "c", "d", "", "", "", "", "", "", "", ""};
    sendDirect(b.agent, rel, words);
    // The same words and relations build an equal entry, so the table must still hold one after
    // this second send.
    sendDirect(b.agent, rel, words);
    ASSERT_EQ(b.table(TableId::DirectLogic).size(), 1u);
    // The four indexes walk down to the code: first entry, its first part, the first group of that
    // part, then the group's leading number.
    EXPECT_VALUE(b.table(TableId::DirectLogic)[0][0][0][0], Value(25));
  }
}

TEST(DirectEditor, BlankRowsAreReportedOnlyWhenRowsSixOneAndTwoGiveNoPair) {
  struct Case {
    DirectWords words;
    bool blank;
    std::size_t stored;
  };
  // The flag and the count are independent. Row 1 alone gives a pair, so the form is not blank,
  // yet without a condition there is no entry to store. A condition in row 3 alone leaves rows 1,
  // 2 and 6 without a pair and is reported.
  const std::vector<Case> cases = {
      {{"", "", "", "", "", "", "", "", "", "", "", ""}, true, 0},
      {{"same", "same", "", "", "", "", "", "", "", "", "", ""}, true, 0},  // one word both sides: no pair
      {{"a", "b", "", "", "", "", "", "", "", "", "", ""}, false, 0},       // row 1 alone: nothing, no message
      {{"", "", "", "", "e", "f", "", "", "", "", "", ""}, true, 0},        // a condition alone
  };
  for (const Case& c : cases) {
    // A new agent for each case keeps words and entries of one case from affecting the count in
    // the next.
    Bench b;
    EXPECT_EQ(sendDirect(b.agent, kRelations, c.words), c.blank) << c.words[0] << c.words[4];
    EXPECT_EQ(b.table(TableId::DirectLogic).size(), c.stored);
  }
  // Words and pairs are learned even when nothing is stored (kept as the
  // program does it).
  Bench b;
  // Row 1 without a condition stores no entry, but the send has already put both words in the
  // Vocabulary and their pair in the AssociationList by the time it gives up.
  sendDirect(b.agent, kRelations, {"a", "b", "", "", "", "", "", "", "", "", "", ""});
  EXPECT_NE(b.voc("a"), 0);
  EXPECT_NE(b.assoc("a", "b"), Value(0));
}

// --- Abstract ---

TEST(AbstractEditor, RowsNeedEveryFieldPlaceholdersCountAndDegreesReadAsNumbers) {
  // One abstract send: the two rows as typed, the whole table afterwards, and the refusal as
  // messageOf gives it, empty when the send is accepted.
  struct Case {
    std::array<std::string, 3> voidRow, existsRow;  // aspect, degree, trait
    Value stored;
    std::string refusal;
  };
  // Compared character for character, line breaks and spelling included, so any change to the
  // wording the user reads fails here.
  const std::string blank =
      "Not all of the nessisary fields were filled out.\nPlease check to see that all lists are selected\nand that "
      "there are no empty boxes. | Fields Left Blank";
  // The stored order differs from the typed order: aspect "roughness", degree "10", trait "smooth"
  // becomes [smooth, roughness, 24, 10]. The first row carries code 24 and the second 23. A degree
  // of "#" is stored as 0, while an empty degree makes its row incomplete.
  const std::vector<Case> cases = {
      {{"roughness", "10", "smooth"}, {"", "", ""}, L({L({T("smooth"), T("roughness"), 24, 10})}), ""},
      {{"a", "1", "t"}, {"b", "2.5", "u"}, L({L({T("t"), T("a"), 24, 1}), L({T("u"), T("b"), 23, 2.5})}), ""},
      {{"<Aspect>", "#", "<Trait>"}, {"", "", ""}, L({L({T("<Trait>"), T("<Aspect>"), 24, 0})}), ""},
      {{"", "", ""}, {"heat", "", "warm"}, L({}), blank},
  };
  for (const Case& c : cases) {
    Bench b;
    EXPECT_EQ(messageOf(sendAbstract(b.agent, c.voidRow, c.existsRow)), c.refusal);
    EXPECT_VALUE(b.table(TableId::AbstractLogic), c.stored);
  }
  Bench b;
  sendAbstract(b.agent, {"a", "1", "t"}, {"", "", ""});
  // Repeating a send with equal fields must not add a second entry.
  sendAbstract(b.agent, {"a", "1", "t"}, {"", "", ""});
  EXPECT_EQ(b.table(TableId::AbstractLogic).size(), 1u);
}

// --- Comparative ---

using CompRows = std::array<std::array<std::string, 4>, 4>;

TEST(ComparativeEditor, StoresTheVariantThenTheStatementWithWhatIsFilled) {
  // The four rows as typed, the number of entries expected in the table, and the refusal text. The
  // rows are relation first, then three words.
  struct Case {
    CompRows rows;
    std::size_t entries;
    std::string refusal;
  };
  // "none" still has a relation, as a panel with its default choice would, so a row counts as
  // blank by its words. "partial" lacks one word of three.
  const std::array<std::string, 4> row1 = {"Has More", "A", "B", "C"}, row2 = {"Has The Same", "D", "E", "F"},
                                   row3 = {"Has Less", "G", "H", "I"}, row4 = {"Always Has More", "A", "B", "C"},
                                   none = {"Has Less", "", "", ""}, partial = {"Has Less", "G", "", "I"};
  // Rows 1 and 2 together make a statement, row 3 is an optional extra, and row 4 makes an entry
  // by itself. Hence all four rows give 2 entries, while row 3 cannot stand in for a missing row 2
  // and gives the refusal.
  const std::vector<Case> cases = {
      {{row1, row2, none, none}, 1, ""},
      {{row1, row2, row3, none}, 1, ""},
      {{row1, row2, partial, none}, 1, ""},
      {{none, none, none, row4}, 1, ""},
      {{row1, none, row3, none}, 0, "Not all data fields filled out. | Fields are blank"},
      {{row1, row2, row3, row4}, 2, ""},
  };
  for (const Case& c : cases) {
    Bench b;
    EXPECT_EQ(messageOf(sendComparative(b.agent, c.rows)), c.refusal);
    EXPECT_EQ(b.table(TableId::ComparativeLogic).size(), c.entries);
  }
  Bench b;
  // The incomplete third row is left out without a refusal, so the expected entry has one
  // condition, the "Has The Same" row with code 11, after the main row with code 9.
  sendComparative(b.agent, {row1, row2, partial, none});
  // Every field becomes a list of Vocabulary positions, here with one item. The words were typed
  // in capitals but are looked up in lower case, which is how the send stored them.
  Value a = L({b.pos("a")}), bb = L({b.pos("b")}), cc = L({b.pos("c")});
  EXPECT_VALUE(b.table(TableId::ComparativeLogic),
               L({L({L({9, a, bb, cc}), L({L({11, L({b.pos("d")}), L({b.pos("e")}), L({b.pos("f")})})})})}));
}

TEST(ComparativeEditor, EachFieldIsOneWordAndEverySendRaisesTheWeights) {
  Bench b;
  CompRows rows = {{{"Is More", "Big Dog", "b", "c"}, {"Is Less", "d", "e", "f"}, {"", "", "", ""}, {"", "", "", ""}}};
  sendComparative(b.agent, rows);
  // The field "Big Dog" is one Vocabulary word (the statement splits it).
  EXPECT_NE(b.voc("big dog"), 0);
  // Had the field been split, "big" would have a position of its own; 0 shows it was stored whole.
  EXPECT_EQ(b.voc("big"), 0);
  // Taken after the first send, so the later comparison measures the second send alone.
  double before = b.steps("b");
  sendComparative(b.agent, rows);
  EXPECT_EQ(b.table(TableId::ComparativeLogic).size(), 1u);
  // The second send finds its entry already present, yet still raises the weight of "b" by one
  // step. Storing and weighting are separate effects.
  EXPECT_EQ(b.steps("b"), before + 1);
}

// --- Relational and Conversional ---

TEST(RelationalEditor, StoresTheAspectFormBeforeTheDescriptionForm) {
  Bench b;
  // The choice fields count from one, and the default-built form has no choice made, which the
  // second half of this test depends on.
  RelationalForm f;
  f.description = "Taller";
  f.comparison = 3;  // "More Than"
  f.xAspect = "Height";
  f.yAspect = "height";
  f.by = "Any";
  f.aspect = "Heat";
  f.degreeChoice = 1;  // "Over"
  f.number = "#";
  f.rAspect = "Warm";
  f.atDegree = "5";
  EXPECT_EQ(messageOf(sendRelational(b.agent, f)), "");
  // Titles "Heat" and "Taller" keep their case as texts, while the aspects become Vocabulary
  // positions. "Height" and "height" therefore give the same position twice. The "#" in the number
  // field is stored as 0, and "Over" and "More Than" become codes 12 and 16.
  EXPECT_VALUE(b.table(TableId::RelationalLogic),
               L({L({T("Heat"), 12, L({b.pos("warm"), 5}), 0}),
                  L({T("Taller"), 16, L({b.pos("height"), b.pos("height")}), T("Any")})}));
  // Both forms are already present, so the repeat must leave two entries, not four.
  sendRelational(b.agent, f);
  EXPECT_EQ(b.table(TableId::RelationalLogic).size(), 2u);

  Bench e;
  RelationalForm half;  // a half without its choice is dropped; both dropped: the message
  half.description = "x";
  half.xAspect = "a";
  half.yAspect = "b";
  half.by = "Any";
  EXPECT_EQ(messageOf(sendRelational(e.agent, half)),
            "Not all of the nessisary fields were filled out.\nPlease check to see that all lists are selected\nand "
            "that there are no empty boxes. | Fields Left Blank");
  EXPECT_EQ(e.table(TableId::RelationalLogic).size(), 0u);
}

TEST(ConversionalEditor, ConversionCodesAndEqualitiesThatReplaceTheirNumber) {
  Bench b;
  ConversionalForm f;
  f.x = "X";
  f.times = "2";
  f.moreLess = 2;   // "More"
  f.minusPlus = 2;  // "Plus"
  f.amount = "3";
  f.y = "y";
  EXPECT_EQ(messageOf(sendConversional(b.agent, f)), "");
  // The entry is the pair of positions, then [code, number] for the multiplier and for the amount:
  // "More" with 2 gives [16, 2] and "Plus" with 3 gives [17, 3].
  EXPECT_VALUE(b.table(TableId::ConversionalLogic), L({L({L({b.pos("x"), b.pos("y")}), L({16, 2}), L({17, 3})})}));
  ConversionalForm eq;
  eq.equalX = "x";
  eq.equalNumber = "5";
  sendConversional(b.agent, eq);
  // The equality for "x" exists with 5. Sending 7 overwrites that number in place, so the table
  // ends with the conversion and one equality, two entries in all.
  eq.equalNumber = "7";
  sendConversional(b.agent, eq);
  EXPECT_VALUE(b.table(TableId::ConversionalLogic)[1], L({b.pos("x"), 7}));
  EXPECT_EQ(b.table(TableId::ConversionalLogic).size(), 2u);
  ConversionalForm minusLess = f;
  minusLess.moreLess = 1;
  minusLess.minusPlus = 1;
  // The words and numbers equal those of the first conversion, but the codes change to 15 and 18,
  // so this counts as a new entry at index 2.
  sendConversional(b.agent, minusLess);
  EXPECT_VALUE(b.table(TableId::ConversionalLogic)[2][1][0], Value(15));
  EXPECT_VALUE(b.table(TableId::ConversionalLogic)[2][2][0], Value(18));
  EXPECT_EQ(messageOf(sendConversional(b.agent, ConversionalForm{})),
            "Not all of the parameters were filled out.\nPlease make sure that all lists are selected,\nand all "
            "boxes are filled out. | Fields Left Blank");
}

// --- Associations, recursive words, positions ---

TEST(AssociationEditor, PairsKeepCaseAndOrderAndStalePositionsRemoveNothing) {
  Bench b;
  // Five adds leave four lines. The repeated (dog, cat) is accepted without a message but not
  // stored again; reversed order or a capital letter makes a different pair.
  for (auto [w1, w2] : std::vector<std::pair<std::string, std::string>>{
           {"dog", "cat"}, {"dog", "cat"}, {"cat", "dog"}, {"Dog", "cat"}, {"<Word>", "x"}})
    EXPECT_EQ(messageOf(addWordAssociation(b.agent, w1, w2)), "");
  EXPECT_EQ(associationLines(b.table(TableId::AssociativeLogic)),
            (Lines{"dog & cat", "cat & dog", "Dog & cat", "<Word> & x"}));
  EXPECT_EQ(messageOf(addWordAssociation(b.agent, "", "x")),
            "Some fields were left blank. Please ensure that both word boxes are filled out. | Can't Add "
            "Associatives");
  // Positions count from one, so 2 takes out "cat & dog" and the later pairs move up.
  EXPECT_TRUE(removeAtPosition(b.table(TableId::AssociativeLogic), 2));
  EXPECT_EQ(associationLines(b.table(TableId::AssociativeLogic)), (Lines{"dog & cat", "Dog & cat", "<Word> & x"}));
  // Three pairs remain, so 4 is just past the end, and 0 is what a list without a selection gives.
  // Each must return false and leave the table alone.
  for (int stale : {0, 4, -1}) EXPECT_FALSE(removeAtPosition(b.table(TableId::AssociativeLogic), stale)) << stale;
  EXPECT_EQ(b.table(TableId::AssociativeLogic).size(), 3u);

  EXPECT_EQ(messageOf(addRecursiveWord(b.agent, "")), "No recursive word was specified. | Can't Add RecursiveWord");
  addRecursiveWord(b.agent, "very");
  addRecursiveWord(b.agent, "very");
  EXPECT_EQ(recursiveWordLines(b.table(TableId::RecursiveWords)), Lines{"very"});
}

// --- Classifications ---

TEST(ClassEditor, ClassAndUnitFromOneClickAndTheirRefusals) {
  Bench b;
  b.table(TableId::Classifications) = L({L({T("Colours"), L({})})});
  // The arguments are the new class, the new unit and the class selected in the list. "Red" goes
  // into the selected "Colours", not into "Pets", which is created empty by the same click.
  ClassOutcome out = sendClassifications(b.agent, "Pets", "Red", "Colours");
  EXPECT_TRUE(out.refusals.empty());
  EXPECT_VALUE(b.table(TableId::Classifications), L({L({T("Colours"), L({b.pos("red")})}), L({T("Pets"), L({})})}));
  double steps = b.steps("red");
  // An empty class is no refusal while a unit is given. "RED" becomes "red", is found in "Colours"
  // and adds no unit, but its weight goes up one step.
  out = sendClassifications(b.agent, "", "RED", "Colours");  // again: unchanged, weight raised
  EXPECT_EQ(b.table(TableId::Classifications)[0][1].size(), 1u);
  EXPECT_EQ(b.steps("red"), steps + 1);

  out = sendClassifications(b.agent, "", "", "");
  ASSERT_EQ(out.refusals.size(), 1u);
  EXPECT_EQ(out.refusals[0].message, "You must enter a Class or Unit to send.");
  EXPECT_EQ(out.refusals[0].title, "No Data Entered");
  // The two halves succeed or fail separately: the class is added although the unit is refused, so
  // the outcome carries both a flag and a refusal.
  out = sendClassifications(b.agent, "  ", "blue", "");  // a class of blanks is a title; the unit is refused
  EXPECT_TRUE(out.classAdded);
  ASSERT_EQ(out.refusals.size(), 1u);
  EXPECT_EQ(out.refusals[0].message, "You must select Class to add Unit to.");
  EXPECT_EQ(out.refusals[0].title, "No Class Selected");
  EXPECT_EQ(b.table(TableId::Classifications).size(), 3u);

  // Units are stored as positions but removed by their word; the class itself stays, with an empty
  // list.
  removeClassUnitWord(b.agent, "Colours", "red");
  EXPECT_VALUE(b.table(TableId::Classifications)[0][1], L({}));
  removeClassTitled(b.agent, "Pets");
  EXPECT_EQ(b.table(TableId::Classifications).size(), 2u);
}

// --- Fuzzy ---

TEST(FuzzyEditor, PlacementsAndTheirRefusals) {
  // Builds an agent with one field, "temp", holding the given units in order. A unit is
  // [Vocabulary position, flag], so the word has to be pushed first for voc() to find its
  // position.
  auto agentWith = [](const std::vector<std::string_view>& units) {
    Bench b;
    Value list = Value::list();
    for (std::string_view u : units) {
      b.table(TableId::Vocabulary).push(L({T(u), Value(kWeightStep)}));
      list.push(L({Value(b.voc(u)), 0}));
    }
    b.table(TableId::FuzzyLogic) = L({L({T("temp"), list})});
    return b;
  };
  // Reads the units of the first field back as words, with "*" after a unit whose flag is 1. Units
  // are indexed from zero, but their stored positions count from one, hence at1.
  auto unitsOf = [](Bench& b) {
    Lines words;
    Value units = b.table(TableId::FuzzyLogic)[0][1];
    for (std::size_t i = 0; i < units.size(); ++i) {
      std::string w = toString(b.table(TableId::Vocabulary).at1(units[i][0].asInt())[0]);
      words.push_back(units[i][1] == Value(1) ? w + "*" : w);
    }
    return words;
  };
  struct Case {
    std::vector<std::string_view> before;
    FuzzyUnitForm form;
    Lines after;
    std::string refusal;
  };
  // Starts a form with the field and unit filled and no placement chosen; the cases add a
  // placement or blank one of the two.
  auto form = [](std::string unit) {
    FuzzyUnitForm f;
    f.field = "temp";
    f.unit = std::move(unit);
    return f;
  };
  FuzzyUnitForm between = form("Warm");
  between.between1 = "cold";
  between.between2 = "hot";
  FuzzyUnitForm same = form("tepid");
  same.sameAs = true;
  same.sameText = "warm";
  // Differs from "same" by one capital letter: the reference text is matched with its case, so
  // "Warm" does not find the stored "warm".
  FuzzyUnitForm capital = same;
  capital.sameText = "Warm";
  FuzzyUnitForm first = form("ice");
  first.first = true;
  FuzzyUnitForm nowhere = form("x");
  FuzzyUnitForm noField = form("x");
  noField.field = "";
  FuzzyUnitForm noUnit = form("");
  // A placement whose reference is not found, or whose neighbours stand in the opposite order (hot
  // before cold), leaves the units alone without a message. Refusals are for missing form data.
  // "Same as" puts the new unit directly after its reference and flags it: warm, then tepid*.
  const std::vector<Case> cases = {
      {{"cold", "hot"}, between, {"cold", "warm", "hot"}, ""},
      {{"hot", "cold"}, between, {"hot", "cold"}, ""},
      {{"cold", "warm", "hot"}, same, {"cold", "warm", "tepid*", "hot"}, ""},
      {{"cold", "warm", "hot"}, capital, {"cold", "warm", "hot"}, ""},
      {{"cold"}, first, {"ice", "cold"}, ""},
      {{"cold"}, nowhere, {"cold"}, "No Position for unit has been defined. | Must define position"},
      {{"cold"}, noField, {"cold"}, "You must select a field to add the unit to. | Field not defined"},
      {{"cold"}, noUnit, {"cold"}, "No Unit Title has been defined. | Must define Unit"},
  };
  for (const Case& c : cases) {
    Bench b = agentWith(c.before);
    FuzzyOutcome out = sendFuzzyUnit(b.agent, c.form);
    EXPECT_EQ(messageOf(out.refusal), c.refusal) << c.form.unit;
    EXPECT_EQ(unitsOf(b), c.after) << c.form.unit;
  }
  // The same word twice: one unit, the weight raised again.
  Bench b = agentWith({"cold"});
  FuzzyUnitForm last = form("warm");
  last.last = true;
  sendFuzzyUnit(b.agent, last);
  double steps = b.steps("warm");
  // The unit is already in the field, so the list must not grow; the weight still rises by one
  // step.
  sendFuzzyUnit(b.agent, last);
  EXPECT_EQ(unitsOf(b), (Lines{"cold", "warm"}));
  EXPECT_EQ(b.steps("warm"), steps + 1);
  // "Same Value as:" with an empty text places nothing and says nothing.
  FuzzyUnitForm emptySame = form("x");
  emptySame.sameAs = true;
  FuzzyOutcome out = sendFuzzyUnit(b.agent, emptySame);
  EXPECT_FALSE(out.refusal);
  // The flag is true although no unit "x" was added, as the list read after the next removal
  // shows. It does not mean that the units changed.
  EXPECT_TRUE(out.placed);
  // The text is a line as the list draws it, so a trailing "*" has to be dropped before the word
  // is compared. Here the stored unit "warm" carries no flag, and it is removed all the same.
  removeFuzzyUnitLine(b.agent, "temp", "warm*");
  EXPECT_EQ(unitsOf(b), Lines{"cold"});
  // The result says whether the title was acceptable, not whether the table grew: empty gives
  // false, a field already present gives true.
  EXPECT_FALSE(addFuzzyField(b.agent, ""));
  EXPECT_TRUE(addFuzzyField(b.agent, "temp"));  // present: unchanged
  EXPECT_EQ(b.table(TableId::FuzzyLogic).size(), 1u);
  removeFuzzyFieldTitled(b.agent, "temp");
  EXPECT_EQ(b.table(TableId::FuzzyLogic).size(), 0u);
}

// --- Responsive ---

TEST(ResponsiveEditor, PendingMatchesLinesAndSending) {
  Bench b;
  Value pending = Value::list();
  EXPECT_FALSE(wildcardMatch(b.agent, "   ", "large"));  // blanks only: empty
  std::optional<Value> match = wildcardMatch(b.agent, "big red", "large *");
  ASSERT_TRUE(match);
  addPendingMatch(pending, *match);
  // "Big red" is lower-cased to the same words as the first match, so the pending list keeps one
  // item.
  addPendingMatch(pending, *wildcardMatch(b.agent, "Big red", "large *"));
  EXPECT_EQ(pending.size(), 1u);
  // The last argument tells whether the match holds Vocabulary positions, as here, or plain texts,
  // as in the final check of this test.
  EXPECT_EQ(matchLines(b.table(TableId::Vocabulary), pending, true), Lines{"(big, red) (large, *) "});
  EXPECT_FALSE(sendResponsive(b.agent, "hello there", "", pending));
  EXPECT_EQ(b.table(TableId::ResponsiveLogic).size(), 0u);
  EXPECT_TRUE(sendResponsive(b.agent, "hello there", "hello there", pending));
  ASSERT_EQ(b.table(TableId::ResponsiveLogic).size(), 1u);
  Value entry = b.table(TableId::ResponsiveLogic)[0];
  // Input and output have the same text, so both sides of the entry refer to the same statement
  // and the Statements table grows by one, not two.
  EXPECT_VALUE(entry[0], entry[1]);  // one Statements entry referred to twice
  EXPECT_EQ(b.table(TableId::Statements).size(), 1u);
  // The ILF group's matches stay texts.
  Value texts = L({L({L({T("a")}), L({T("*")})})});
  EXPECT_EQ(matchLines(b.table(TableId::Vocabulary), texts, false), Lines{"(a) (*) "});
}

// --- Conceptual ---

TEST(ConceptualEditor, VariantsTheirLinesAndLoading) {
  Bench b;
  // Choice 2 is a value, so the parameter is read as a number, and "abc" reads as 0. Choice 1
  // keeps the text, so "42" stays a text.
  EXPECT_EQ(messageOf(sendConcept(b.agent, "Speed", 2, "abc")), "");
  EXPECT_EQ(messageOf(sendConcept(b.agent, "Name", 1, "42")), "");
  // An exact repeat is dropped without a message. The next send shares the title but has another
  // parameter, so it becomes a second variant.
  EXPECT_EQ(messageOf(sendConcept(b.agent, "Name", 1, "42")), "");
  EXPECT_EQ(messageOf(sendConcept(b.agent, "Name", 1, "43")), "");
  EXPECT_EQ(messageOf(sendConcept(b.agent, "Rate", 2, "0.25")), "");
  EXPECT_EQ(conceptLines(b.table(TableId::ConceptualLogic)),
            (Lines{"Ttl: Speed; Tp: Val; Prmtr: 0", "Ttl: Name; Tp: Ltrs; Prmtr: 42", "Ttl: Name; Tp: Ltrs; Prmtr: 43",
                   "Ttl: Rate; Tp: Val; Prmtr: 0.25"}));
  EXPECT_VALUE(b.table(TableId::ConceptualLogic)[1][2], T("42"));
  for (auto [title, type, parameter] :
       std::vector<std::tuple<std::string, int, std::string>>{{"", 1, "x"}, {"t", 0, "x"}, {"t", 1, ""}}) {
    EXPECT_EQ(messageOf(sendConcept(b.agent, title, type, parameter)),
              "Not all of the parameters were filled out.\nPlease ensure that Input and Output boxes are filled "
              "out,\nand all of the required lists are selected. | Fields Left Blank");
  }
  std::optional<LoadedConcept> loaded = loadConcept(b.agent, 4);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->title, "Rate");
  EXPECT_EQ(loaded->typeChoice, 2);
  EXPECT_EQ(loaded->parameter, "0.25");
  EXPECT_EQ(b.table(TableId::ConceptualLogic).size(), 3u);
  EXPECT_FALSE(loadConcept(b.agent, 4));  // a stale line
  EXPECT_EQ(b.table(TableId::ConceptualLogic).size(), 3u);
}

}  // namespace
}  // namespace quenlor::ui::logic
