// Association, recursive-word and comparative condition kinds 35 to 43.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"
#include "core/record_list.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Checks word pairs, recursive words and comparisons, including the effect that asking a
// comparison has on the Vocabulary. A comparison is a relation code followed by three one-word
// index lists, which the small helper wraps, and a table row pairs it with a list of conditions.
// The table-driven tests share one setup, while the others fill a bench by hand because they vary
// the stored relation or look at the Vocabulary afterwards. Asking changes the bench, so the order
// of questions matters in those tests.
Value one(std::int64_t index) { return Value::list({Value(index)}); }

// elephant is more weight than mouse; when it is, mouse has less weight than elephant.
void comparisons(ConditionBench& b) {
  // The pair is entered in one order only, so the "dog", "cat" case depends on the lookup trying
  // both orders.
  b.add(TableId::AssociativeLogic, Value::list({T("cat"), T("dog")}));
  b.add(TableId::RecursiveWords, T("very"));
  b.add(TableId::RecursiveWords, T("really"));
  std::int64_t e = b.word("elephant"), w = b.word("weight"), m = b.word("mouse");
  // Code 6 is the "is more" relation that kind 42 asks for, with the words in the order elephant,
  // weight, mouse.
  Value isMore = Value::list({Value(6), one(e), one(w), one(m)});
  // An empty condition list makes the row a plain statement that holds by itself.
  b.add(TableId::ComparativeLogic, Value::list({isMore, Value::list()}));
  // A rule: its conclusion, code 10 for "has less", holds when the listed condition does. The
  // statement above supplies that condition, so kind 38 gets {1} for mouse, weight, elephant
  // although no row states it outright.
  b.add(TableId::ComparativeLogic,
        Value::list({Value::list({Value(10), one(m), one(w), one(e)}), Value::list({isMore})}));
}

TEST(AssociationConditions, AssociatedAndRecursiveWords) {
  runKindCases(
      {
          {"pair as entered", 35, {"cat", "dog"}, {}, "{1}"},
          {"pair in the other order", 35, {"dog", "cat"}, {}, "{1}"},
          {"letter case counts", 35, {"Cat", "dog"}, {}, "{0}"},
          {"unrelated words", 35, {"cat", "mouse"}, {}, "{0}"},
          {"associated switched off", 35, {"cat", "dog"}, {}, "{0}", F::AssociativeLogic},
          {"recursive word", 36, {"very"}, {}, "{1}"},
          {"part of a recursive word", 36, {"ver"}, {}, "{0}"},
          {"recursive word switched off", 36, {"very"}, {}, "{0}", F::AssociativeLogic},
      },
      comparisons);
}

TEST(ComparativeConditions, StatementsAndRules) {
  // Nothing is deduced from the meaning of the relations. Kind 41 and the reversed kind 42
  // question get {0} because no row states or concludes them.
  runKindCases(
      {
          {"is more, stated", 42, {"elephant", "weight", "mouse"}, {}, "{1}"},
          {"is less is not implied", 41, {"elephant", "weight", "mouse"}, {}, "{0}"},
          {"the other way round", 42, {"mouse", "weight", "elephant"}, {}, "{0}"},
          {"has less, concluded by the rule", 38, {"mouse", "weight", "elephant"}, {}, "{1}"},
          {"has more", 39, {"mouse", "weight", "elephant"}, {}, "{0}"},
          {"has the same", 40, {"mouse", "weight", "elephant"}, {}, "{0}"},
          {"is the same", 43, {"elephant", "weight", "mouse"}, {}, "{0}"},
          {"is more switched off", 42, {"elephant", "weight", "mouse"}, {}, "{0}", F::ComparativeLogic},
          {"a word in capitals is another word", 42, {"Elephant", "weight", "mouse"}, {}, "{0}"},
      },
      comparisons);
}

TEST(ComparativeConditions, EachKindAsksItsOwnRelation) {
  // kind -> relation code it asks: 38 has less, 39 has more, 40 has the
  // same, 41 is less, 42 is more, 43 is the same.
  const std::vector<std::pair<std::int64_t, std::int64_t>> kinds = {{38, 10}, {39, 9}, {40, 11},
                                                                    {41, 7},  {42, 6}, {43, 8}};
  for (auto [storedKind, code] : kinds) {
    // Each stored relation gets a fresh bench, since a statement left from an earlier round would
    // answer {1} for its own kind too.
    ConditionBench b;
    Value row = Value::list({Value(code), one(b.word("a")), one(b.word("b")), one(b.word("c"))});
    b.add(TableId::ComparativeLogic, Value::list({row, Value::list()}));
    for (auto [kind, unused] : kinds) {
      (void)unused;
      // Six stored relations times six kinds make 36 questions, and {1} is expected on the
      // diagonal alone. With code 10 stored, for example, kind 38 matches and kind 42 does not.
      EXPECT_EQ(b.results(kind, {T("a"), T("b"), T("c")}), kind == storedKind ? "{1}" : "{0}")
          << "statement of code " << code << ", condition kind " << kind;
    }
  }
}

TEST(ComparativeConditions, AskingLearnsTheWordsEvenWhenSwitchedOff) {
  ConditionBench b;
  comparisons(b);
  // findByKey gives a position counted from 1, or 0 when the word is missing. The -1 keeps a
  // missing word distinct from a stored weight.
  auto weightOf = [&](const char* w) {
    std::int64_t i = findByKey(b.table(TableId::Vocabulary), T(w));
    return i ? b.table(TableId::Vocabulary).at1(i)[1].asDouble() : -1.0;
  };
  std::size_t before = b.table(TableId::Vocabulary).size();
  b.filters.setChecked(F::ComparativeLogic, false);
  EXPECT_EQ(b.results(42, {T("zebra"), T("stripes"), T("horse")}), "{0}");
  // All three words were learned although the filter was off and the answer was {0}, so learning
  // must not depend on the filter.
  EXPECT_EQ(b.table(TableId::Vocabulary).size(), before + 3);
  EXPECT_EQ(weightOf("zebra"), kWeightStep);
  b.filters.setChecked(F::ComparativeLogic, true);
  EXPECT_EQ(b.results(42, {T("zebra"), T("stripes"), T("horse")}), "{0}");
  EXPECT_EQ(b.table(TableId::Vocabulary).size(), before + 3);
  // Asking again adds one more step to the existing rows and no new rows: one step from the first
  // question plus one from the second.
  EXPECT_EQ(weightOf("zebra"), 2 * kWeightStep);
  // Neither question used this word, so it still has the single step from the setup.
  EXPECT_EQ(weightOf("elephant"), kWeightStep);
  EXPECT_EQ(b.results(42, {T("elephant"), T("weight"), T("mouse")}), "{1}");
  EXPECT_EQ(weightOf("elephant"), 2 * kWeightStep);
}

TEST(ComparativeConditions, EmptyFieldsAreNoWords) {
  // A field left empty is not learned, however often the condition is asked.
  ConditionBench b;
  comparisons(b);
  std::size_t before = b.table(TableId::Vocabulary).size();
  // The third field is missing. Repeating the question would expose an entry that is added on a
  // later asking.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.results(42, {T("elephant"), T("weight")}), "{0}");
  EXPECT_EQ(b.table(TableId::Vocabulary).size(), before);
  EXPECT_EQ(findByKey(b.table(TableId::Vocabulary), Value::list()), 0);
}

}  // namespace
}  // namespace quenlor
