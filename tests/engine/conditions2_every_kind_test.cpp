// Every condition kind of the table, reached through isTrue by its code: one
// row per kind with the switches that gate it and a condition that holds in
// one small world. With every switch checked the set holds; with any one of
// the kind's switches unchecked it fails; a kind that no switch gates still
// holds with every switch but "&Conditions" unchecked.

#include <gtest/gtest.h>

#include <algorithm>

#include "conditions_fixture.hpp"
#include "dialogue/responsive.hpp"
#include "engine/conditions/kind_table.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// One row drives both tests: the first compares its gates with the kind table, the second turns
// its texts into a condition that must hold in the world built below. A new kind therefore needs a
// row here and, if nothing in the world makes it hold, a record there.
struct EveryKindRow {
  std::int64_t code;
  // Order is free here, because the first test sorts both sides before comparing. An empty list
  // claims that no switch besides "&Conditions" affects the kind.
  std::vector<FilterItem> gates;
  // Arguments go by position, so their order matters: {"cat", "dog"} and {"dog", "cat"} are probes
  // of different kinds.
  std::vector<std::string> required;
  // Also positional. An empty text keeps a place, as in row 131, where two of them leave the time
  // pattern in third position.
  std::vector<std::string> optional;
};

// Wraps a word index in a list of its own, the shape in which the comparative rows below hold each
// of their words.
Value one(std::int64_t index) { return Value::list({Value(index)}); }

// Fills an empty bench with at least one record for each kind to find. Records refer to each other
// by word index or by one-based position, so adding a record ahead of an existing one can silently
// redirect a reference: the Environment records count on "fruit" being title 1 and "skin" being
// its part 1.
void world(ConditionBench& b) {
  auto w = [&](const char* word) { return Value(b.word(word)); };
  // Wraps the fields in one list and appends that as a record. A table whose entries are bare
  // texts has to use b.add directly.
  auto add = [&](TableId id, std::initializer_list<Value> record) { b.add(id, Value::list(record)); };
  auto L = [](std::initializer_list<Value> items) { return Value::list(items); };

  // Actions, custom actions, aspectual titles.
  add(TableId::Actions, {Value(1), T("Backup"), T("c:/prog.exe"), T("c:/comm.txt")});
  add(TableId::Actions, {Value(0), T("Combo"), T("Backup")});
  add(TableId::CActions, {T("Backup"), L({})});
  Value red = w("red"), smooth = w("smooth");
  // This must stay the first title. It gives red to the fruit itself and smooth to its part, so
  // the title kinds and the part kinds have separate words to find.
  add(TableId::AspectualLogic,
      {T("fruit"), L({L({red, Value(50)})}), L({L({T("skin"), L({L({smooth, Value(10)})})})})});

  // Classes and conversions.
  Value apple = w("apple"), pear = w("pear"), price = w("price");
  add(TableId::Classifications, {T("food"), L({apple, pear})});
  add(TableId::ConversionalLogic, {price, Value(5)});

  // Direct logic over association pairs: dog is always an animal, cat is
  // never a dog, smoke infers fire.
  auto pair = [&](const char* a, const char* c) {
    // The pair is appended first, so the size read afterwards is its one-based position. Starting
    // from an empty table, the three calls below return 1, 2 and 3.
    add(TableId::AssociationList, {w(a), w(c)});
    return Value(static_cast<std::int64_t>(b.table(TableId::AssociationList).size()));
  };
  // The declarators are initialised from left to right, which fixes the positions the rules below
  // refer to.
  Value dogAnimal = pair("dog", "animal"), catDog = pair("cat", "dog"), smokeFire = pair("smoke", "fire");
  // Code 4 states "always" and code 5 states "never". Rows 22 and 23 probe the same two pairs with
  // their words swapped, an order for which no association is stored.
  add(TableId::DirectLogic, {L({Value(4), L({dogAnimal})})});
  add(TableId::DirectLogic, {L({Value(5), L({catDog})})});
  // Infers is only ever concluded: smoke infers fire whenever dog is always an animal.
  add(TableId::DirectLogic, {L({L({Value(3), L({smokeFire})})}), L({L({Value(4), L({dogAnimal})})})});

  // Abstract traits and the environment.
  Value courage = w("courage"), ripe = w("ripe"), height = w("height");
  // The knight below has courage at 60, against the 50 stored here with "brave"; row 27 depends on
  // both records and so lists two switches.
  add(TableId::AbstractLogic, {T("brave"), T("courage"), Value(23), Value(50)});
  // Red at 80 and the skin's smooth at 40 lie on either side of the 50 that rows 30 and 31 ask
  // about. Raising smooth above 50 or lowering red below it would change what those probes test.
  // Pear gets no record in this table, though it is a known word, which is what row 29 relies on.
  add(TableId::Environment, {T("apple"), Value(1), L({red, Value(80)}), Value(0)});
  // A list in the second field points at a part of a title, where a plain number points at the
  // title itself. Here it is the first part of title 1, the skin.
  add(TableId::Environment, {T("apple"), L({Value(1), Value(1)}), L({smooth, Value(40)}), Value(0)});
  add(TableId::Environment, {T("knight"), Value(1), L({courage, Value(60)}), Value(0)});
  // Al at 70 and Bob at 60 give the "taller" relation further down two heights to compare for row
  // 68.
  add(TableId::Environment, {T("al"), Value(1), L({height, Value(70)}), Value(0)});
  add(TableId::Environment, {T("bob"), Value(1), L({height, Value(60)}), Value(0)});

  // Associations, recursive words, comparatives (one stated row per code).
  add(TableId::AssociativeLogic, {T("cat"), T("dog")});
  // Entries of this table are plain texts, so the record-wrapping helper is not used.
  b.add(TableId::RecursiveWords, T("very"));
  // Each code gets words of its own, such as a6, b6 and c6, so a probe can't hold by way of a row
  // stated for another code. The kinds don't follow the code order: kind 38 probes code 10, kind
  // 42 probes code 6.
  for (int code = 6; code <= 11; ++code) {
    std::string n = std::to_string(code);
    Value row = L({Value(code), one(b.word("a" + n)), one(b.word("b" + n)), one(b.word("c" + n))});
    add(TableId::ComparativeLogic, {row, L({})});
  }

  // Variants, fuzzy fields, planning.
  add(TableId::ConceptualLogic, {T("colour"), Value(0), T("Red")});
  add(TableId::ConceptualLogic, {T("size"), Value(1), Value(5)});
  // The order of the words is part of the data. Only "little" carries a 1, and it stands between
  // "small" and "large", the two words that rows 53 and 54 name.
  Value tiny = w("tiny"), small = w("small"), little = w("little"), large = w("large");
  add(TableId::FuzzyLogic,
      {T("scale"), L({L({tiny, Value(0)}), L({small, Value(0)}), L({little, Value(1)}), L({large, Value(0)})})});
  add(TableId::Planning, {T("bell"), L({})});
  add(TableId::Planning, {T("alarm"), L({})});

  // Quantum, relational and responsive logic.
  add(TableId::QuantumLogic, {T("heat"), L({T("stove"), T("plate")}), L({Value(50), Value(22), Value(5)}),
                              L({Value(10), Value(90), Value(20)})});
  add(TableId::RelationalLogic, {T("red"), Value(12), L({ripe, Value(7)}), Value(50)});
  // Both sides of this relation name height, so it compares the same aspect of two objects,
  // whereas the "red" relation above leads from one aspect to another.
  add(TableId::RelationalLogic, {T("taller"), Value(16), L({height, height}), T("Any")});
  b.table(TableId::ResponsiveLogic) =
      buildResponsiveRecord(b.agent, b.table(TableId::ResponsiveLogic),
                            L({T("i like *"), T("why do you like *"), L({L({L({T("pizza")}), L({T("pizza")})})})}));

  // Personality.
  auto triple = [&](const char* aspect, int parameter) { return L({T(aspect), Value(12), Value(parameter)}); };
  // In this group each record ends in its own number and each triple in its own parameter, and
  // none of these values repeats. Courage has 80 and 5, for instance, so row 73 asks for 80 and
  // row 74 for 5, and neither can be met by mixing up the two fields.
  add(TableId::Ethics, {triple("courage", 5), Value(80)});
  add(TableId::Motivations, {triple("money", 9), Value(40)});
  add(TableId::Fears, {triple("spiders", 1), Value(99)});
  // The leading 1 or 0 separates two groups within one table: rows 84 to 86 find music under 1,
  // rows 88 to 90 find rain under 0.
  add(TableId::Likes, {Value(1), triple("music", 2), Value(70)});
  add(TableId::Likes, {Value(0), triple("rain", 3), Value(50)});
  add(TableId::Opinions, {T("good"), triple("food", 4), Value(30)});
  add(TableId::Humor, {triple("puns", 6), Value(90)});

  // Signal files and the timer.
  add(TableId::SignalFiles, {T("C:\\door.qsg"), Value(5), L({L({Value(3), Value(2), Value(1), T("go")})}), Value(0)});
  b.table(TableId::TickRate) = L({Value(10), Value(1000)});

  // Learned forms, named sets, custom functions, rules, association blocks.
  std::int64_t dog = b.word("dog");
  // The weight 1e-250 is tiny but still a nonzero double, so these two forms have the smallest
  // sort of evidence behind them and must be found all the same.
  add(TableId::preSyntax, {L({Value(dog), Value(5)}), Value(1e-250)});
  add(TableId::Semantics, {L({Value(dog), Value(1)}), Value(1e-250)});
  add(TableId::CSets, {T("Ready"), L({})});
  // This set fails because no title "vegetable" exists in this world. Its inner kind 7 is gated by
  // AspectualLogic, but unchecking that switch leaves it failing, so rows 114 and 115 can still
  // claim to have no switch. Adding such a title would break that.
  add(TableId::CSets, {T("Broken"), L({condition(Value(7), {T("vegetable")})})});
  add(TableId::ESets, {T("glow"), L({})});
  add(TableId::ILExtensions, {T("greet"), T("hello"), L({})});
  add(TableId::InductiveLearning, {T("good morning"), L({})});
  add(TableId::AExt, {L({Value(3.2), T("hello")}), L({Value(3.2), T("bye")})});

  // Memory and emotions.
  Value blue = w("blue");
  Value when = L({Value(2024), Value(5), Value(1), Value(10), Value(30), Value(15)});
  // Ball is stored only in short-term memory and kite only in long-term memory. The kinds that
  // accept either store get one probe from each side: row 130 asks for the kite, row 133 for the
  // ball.
  b.table(TableId::ShortTermMemory) =
      L({Value(7), L({L({when, L({T("ball"), Value(1), L({red, Value(40)}), Value(0)})})})});
  b.table(TableId::LongTermMemory) =
      L({Value(7), L({L({when, L({T("kite"), Value(1), L({blue, Value(20)}), Value(0)})})})});
  // The first number is the current level, the second the previous one. Rows 135 to 137 ask for
  // 59, 60 and 61 against 60, meaning above, equal and below by one step; the other emotions
  // follow the same pattern.
  b.agent.happy = L({Value(60), Value(50)});
  b.agent.sad = L({Value(20), Value(10)});
  b.agent.fear = L({Value(30), Value(30)});
  b.agent.anger = L({Value(40), Value(40)});
  b.agent.stress = L({Value(50), Value(50)});
}

const std::vector<EveryKindRow>& everyKind() {
  const F Act = F::Actions, Asp = F::AspectualLogic, Cls = F::Classifications, Conv = F::ConversionalLogic,
          Dir = F::DirectLogic, Abs = F::AbstractLogic, Env = F::Environment, Ass = F::AssociativeLogic,
          Cmp = F::ComparativeLogic, Con = F::ConceptualLogic, Fuz = F::FuzzyLogic, Pla = F::Planning,
          Qua = F::QuantumLogic, Rel = F::RelationalLogic, Res = F::ResponsiveLogic, Per = F::Personality,
          Sig = F::SignalFiles, Mim = F::Mimic, Ind = F::InductiveLearning, Mem = F::Memory, Emo = F::Emotions;
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  // Codes left out, such as 6 and 11, must be separators in the kind table, which the first test
  // checks.
  static const std::vector<EveryKindRow> rows = {
      {1, {Act}, {"Backup"}, {}},
      {2, {Act}, {"c:/prog.exe"}, {"Backup"}},
      {3, {Act}, {"c:/comm.txt"}, {}},
      {4, {Act}, {"Combo"}, {}},
      {5, {Act}, {"Backup"}, {}},
      {7, {Asp}, {"fruit"}, {}},
      {8, {Asp}, {"red"}, {}},
      {9, {Asp}, {"skin"}, {"fruit"}},
      {10, {Asp}, {"smooth"}, {"skin", "fruit"}},
      {12, {Cls}, {"food"}, {}},
      {13, {Cls}, {"pear"}, {"food"}},
      {14, {Cls}, {"apple", "pear"}, {"food"}},
      {16, {Conv}, {"price"}, {}},
      {17, {Conv}, {"5", "price"}, {}},
      {19, {Dir}, {"dog", "animal"}, {}},
      {20, {Dir}, {"cat", "dog"}, {}},
      {21, {Dir}, {"smoke", "fire"}, {}},
      {22, {Dir}, {"animal", "dog"}, {}},
      {23, {Dir}, {"dog", "cat"}, {}},
      {25, {Abs}, {"brave"}, {}},
      {26, {Env}, {"red", "fruit", "apple"}, {}},
      {27, {Abs, Env}, {"knight", "brave"}, {}},
      {28, {Env}, {"apple"}, {}},
      {29, {Env}, {"pear"}, {}},
      {30, {Env}, {"red", "fruit", "50"}, {}},
      {31, {Env}, {"smooth", "fruit", "50"}, {"skin", "apple"}},
      {32, {Env}, {"fruit", "apple"}, {}},
      {33, {Asp, Env}, {"fruit", "apple"}, {}},
      {35, {Ass}, {"cat", "dog"}, {}},
      {36, {Ass}, {"very"}, {}},
      {38, {Cmp}, {"a10", "b10", "c10"}, {}},
      {39, {Cmp}, {"a9", "b9", "c9"}, {}},
      {40, {Cmp}, {"a11", "b11", "c11"}, {}},
      {41, {Cmp}, {"a7", "b7", "c7"}, {}},
      {42, {Cmp}, {"a6", "b6", "c6"}, {}},
      {43, {Cmp}, {"a8", "b8", "c8"}, {}},
      {45, {Con}, {"colour"}, {}},
      {46, {Con}, {"size"}, {}},
      {47, {Con}, {"colour"}, {}},
      {48, {Con}, {"5"}, {"size"}},
      {49, {Con}, {"Red"}, {"colour"}},
      {51, {Fuz}, {"scale"}, {}},
      {52, {Fuz}, {"little"}, {"scale"}},
      {53, {Fuz}, {"small", "large"}, {"scale"}},
      {54, {Fuz}, {"small", "large"}, {"scale"}},
      {55, {Fuz}, {"large", "tiny"}, {"scale"}},
      {56, {Fuz}, {"small", "little"}, {"scale"}},
      {58, {Pla}, {"alarm"}, {}},
      {60, {Qua}, {"heat"}, {"plate", "stove"}},
      {61, {Qua}, {"50"}, {"heat"}},
      {62, {Qua}, {"10"}, {"heat", "stove"}},
      {63, {Qua}, {"90"}, {}},
      {64, {Qua}, {"20"}, {}},
      {65, {Qua}, {"5"}, {"heat", "stove", "plate"}},
      {67, {Env, Rel}, {"apple", "ripe"}, {"7"}},
      {68, {Env, Rel}, {"al", "taller", "bob"}, {}},
      {70, {Res}, {"I like pizza"}, {"why do you like pizza"}},
      {72, {Per}, {"courage"}, {}},
      {73, {Per}, {"80", "courage"}, {}},
      {74, {Per}, {"5", "courage"}, {}},
      {76, {Per}, {"money"}, {}},
      {77, {Per}, {"40", "money"}, {}},
      {78, {Per}, {"9", "money"}, {}},
      {80, {Per}, {"spiders"}, {}},
      {81, {Per}, {"99", "spiders"}, {}},
      {82, {Per}, {"1", "spiders"}, {}},
      {84, {Per}, {"music"}, {}},
      {85, {Per}, {"70", "music"}, {}},
      {86, {Per}, {"2", "music"}, {}},
      {88, {Per}, {"rain"}, {}},
      {89, {Per}, {"50", "rain"}, {}},
      {90, {Per}, {"3", "rain"}, {}},
      {92, {Per}, {"food"}, {}},
      {93, {Per}, {"30", "food"}, {}},
      {94, {Per}, {"4", "food"}, {}},
      {96, {Per}, {"puns"}, {}},
      {97, {Per}, {"90", "puns"}, {}},
      {98, {Per}, {"6", "puns"}, {}},
      {100, {Per}, {"spiders"}, {}},
      {102, {Sig}, {"C:\\door.qsg"}, {}},
      {103, {Sig}, {"5"}, {"C:\\door.qsg"}},
      {104, {Sig}, {"go"}, {"C:\\door.qsg"}},
      {105, {Sig}, {"alarm"}, {}},
      {107, {}, {"10"}, {}},
      {108, {}, {"Seconds"}, {}},
      {110, {Mim}, {"determiner"}, {}},  // the word follows below
      {111, {Mim}, {"subject", "dog"}, {}},
      {113, {}, {"Ready"}, {}},
      {114, {}, {"Broken"}, {}},
      {115, {}, {"Broken"}, {}},
      {117, {}, {"glow"}, {}},
      {119, {}, {"Backup"}, {}},
      {121, {Ind}, {"greet"}, {}},
      {122, {Ind}, {"hello"}, {"greet"}},
      {124, {Ind}, {"good morning"}, {}},
      {126, {Act}, {"Word", "hello"}, {"Word", "bye"}},
      {128, {Mem}, {"red", "ball"}, {}},
      {129, {Mem}, {"blue", "kite"}, {}},
      {130, {Mem}, {"blue", "kite"}, {}},
      {131, {Mem}, {"red", "ball", "40"}, {"", "", "2024 5 1 ~ ~ ~"}},
      {132, {Mem}, {"blue", "kite", "20"}, {}},
      {133, {Mem}, {"red", "ball", "40"}, {}},
      {135, {Emo}, {"59"}, {}},
      {136, {Emo}, {"60"}, {}},
      {137, {Emo}, {"61"}, {}},
      {138, {Emo}, {"19"}, {}},
      {139, {Emo}, {"20"}, {}},
      {140, {Emo}, {"21"}, {}},
      {141, {Emo}, {"29"}, {}},
      {142, {Emo}, {"30"}, {}},
      {143, {Emo}, {"31"}, {}},
      {144, {Emo}, {"39"}, {}},
      {145, {Emo}, {"40"}, {}},
      {146, {Emo}, {"41"}, {}},
      {147, {Emo}, {"49"}, {}},
      {148, {Emo}, {"50"}, {}},
      {149, {Emo}, {"51"}, {}},
  };
  return rows;
}

// Builds a set with the row's single condition, so the answer of the set is the answer of that
// kind.
Value probe(const EveryKindRow& row) {
  std::vector<std::string> required = row.required;
  // Row 110 lists only "determiner"; the word it is asked about is added here to the copy, giving
  // {"determiner", "dog"} and leaving the shared row unchanged.
  if (row.code == 110) required.push_back("dog");
  return conditionSet("probe", {condition(Value(row.code), texts(required), texts(row.optional))});
}

TEST(EveryConditionKind, TheTableListsEachKindOnceWithItsSwitches) {
  std::vector<std::int64_t> codes;
  for (const EveryKindRow& row : everyKind()) {
    codes.push_back(row.code);
    const ConditionKind* kind = conditionKind(row.code);
    // ASSERT ends the test on a null kind, since the checks after it dereference the pointer.
    ASSERT_NE(kind, nullptr) << row.code;
    EXPECT_FALSE(kind->isSeparator()) << row.code;
    EXPECT_NE(kind->evaluate, nullptr) << "kind " << row.code << " is not built";
    std::vector<FilterItem> gates(kind->gates.begin(), kind->gates.end());
    std::vector<FilterItem> listed = row.gates;
    std::sort(gates.begin(), gates.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(gates, listed) << "switches of kind " << row.code;
  }
  std::vector<std::int64_t> unique = codes;
  // std::unique drops only neighbouring repeats, so the codes have to be sorted first.
  std::sort(unique.begin(), unique.end());
  unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
  EXPECT_EQ(unique.size(), codes.size()) << "a kind is listed twice";
  // Checks the other direction, from the kind table to the rows: a kind added there without a row
  // here fails, and so does a row for a separator.
  for (std::int64_t code = 1; code <= kConditionKindRows; ++code) {
    const ConditionKind* kind = conditionKind(code);
    bool listed = std::find(codes.begin(), codes.end(), code) != codes.end();
    EXPECT_EQ(listed, !kind->isSeparator()) << "code " << code;
  }
}

TEST(EveryConditionKind, HoldsThroughIsTrueAndFailsWithEachOfItsSwitches) {
  for (const EveryKindRow& row : everyKind()) {
    // A new bench for each row keeps switches and records changed by one probe away from the next.
    ConditionBench b;
    world(b);
    Value set = probe(row);
    // Looking at the raw results first shows that the kind was judged at all, so the 1 expected
    // next can't come from an empty set of results.
    ResultsList results = conditionResults(set, b.ctx);
    EXPECT_FALSE(results.empty()) << "kind " << row.code << " judged nothing";
    EXPECT_EQ(isTrue(set, b.ctx), 1) << "kind " << row.code << " appended " << text(results);
    // Switches are unchecked one at a time and checked again, so a kind with two of them, such as
    // 27, has to fail for each one alone.
    for (FilterItem gate : row.gates) {
      b.filters.setChecked(gate, false);
      EXPECT_EQ(isTrue(set, b.ctx), 0) << "kind " << row.code << " with " << filterCaption(gate) << " unchecked";
      b.filters.setChecked(gate, true);
    }
    if (row.gates.empty()) {
      // Everything goes off first and "&Conditions" comes back on afterwards, because the loop
      // clears it too.
      for (int i = 0; i < kFilterItemCount; ++i) b.filters.setChecked(static_cast<FilterItem>(i), false);
      b.filters.setChecked(F::Conditions, true);
      EXPECT_EQ(isTrue(set, b.ctx), 1) << "kind " << row.code << " reads a switch";
    }
    // This comes last because the switch is not restored; the bench ends with this pass of the
    // loop.
    b.filters.setChecked(F::Conditions, false);
    EXPECT_EQ(isTrue(set, b.ctx), 0) << "kind " << row.code << " with \"&Conditions\" unchecked";
  }
}

}  // namespace
}  // namespace quenlor
