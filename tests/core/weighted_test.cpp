/*
 * Exercises weighted tables, lists of {value, weight} records in which learning a value appends it
 * at one step or raises the record already there by one step. Lookups answer positions counted
 * from 1, with 0 for absent. Large tables are searched through an index, so one long test compares
 * learning and lookup with a plain linear search after each random edit. The later tests fix the
 * order in which two weight sorts leave equal weights, and which of several equal values survives
 * duplicate removal.
 */
#include "core/weighted.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "value_support.hpp"

using namespace quenlor;

using namespace quenlor::testing;

namespace {

Value rec(const Value& v, double w) { return L({v, Value(w)}); }

// Adds the step n times instead of multiplying, because the weights under test grow by repeated
// addition and are compared exactly; a product could round differently in the last bit.
double steps(int n) {
  double w = 0;
  for (int i = 0; i < n; ++i) w += kWeightStep;
  return w;
}

// The learning step as a plain linear search, to hold the indexed one to.
Value referenceLearn(Value table, const Value& value) {
  // A guarded key skips the search altogether and falls through to the push, so it gains a new
  // record on each call.
  bool guarded = isGuardedKey(value);
  for (std::size_t i = 0; !guarded && i < table.size(); ++i) {
    Value r = table[i];
    if (r.isList() && r.size() >= 1 && r[0] == value) {
      // A record that matches but has no numeric weight still ends the search: the table comes
      // back unchanged and nothing is appended.
      if (r.size() >= 2 && r[1].isNumber()) r.set(1, Value(r[1].asDouble() + kWeightStep));
      table.set(i, r);
      return table;
    }
  }
  table.push(rec(value, kWeightStep));
  return table;
}

// Answers in the form findByKey uses: counted from 1, or 0 for an absent key. Records are read
// unchecked, so each one must have a key.
std::int64_t firstPosition(const Value& table, const Value& key) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i][0] == key) return static_cast<std::int64_t>(i + 1);
  return 0;
}

}  // namespace

TEST(Weighted, LearningAddsOnceAndRaisesByOneStepPerRepeat) {
  Value voc = addOrRaise(Value::list(), T("dog"));
  EXPECT_VALUE(voc, L({rec(T("dog"), 1e-250)}));
  voc = addOrRaise(addOrRaise(std::move(voc), T("dog")), T("dog"));
  ASSERT_EQ(voc.size(), 1u);
  EXPECT_EQ(voc[0][1].asDouble(), steps(3));
  EXPECT_EQ(valueToText(voc[0]), "{{100,111,103},3e-250}");
  voc = addOrRaise(std::move(voc), T("Dog"));  // case counts
  EXPECT_EQ(voc.size(), 2u);
}

TEST(Weighted, KeysCompareByValueAndTheGuardedValuesAreAlwaysAppended) {
  Value t = L({rec(Value(3), kWeightStep)});
  t = addOrRaise(std::move(t), Value(3.0));
  EXPECT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0][1].asDouble(), steps(2));
  for (const Value& v : {Value(0), Value(0.0), Value::list(), T("")}) {
    SCOPED_TRACE(show(v));
    // One record to start with and two calls that each append give three, all still at one step;
    // the raise below finds no match either.
    Value g = addOrRaise(addOrRaise(L({rec(v, kWeightStep)}), v), v);
    EXPECT_EQ(g.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(g[i][1].asDouble(), kWeightStep);
    EXPECT_VALUE(raiseWeight(g, v), g);
  }
}

TEST(Weighted, OnlyTheFirstOfTwoEqualRecordsIsRaisedInSmallAndLargeTables) {
  for (int filler : {0, 100}) {  // the large table is searched through its index
    SCOPED_TRACE(filler);
    Value t = Value::list();
    for (int i = 0; i < filler; ++i) t = addWeighted(std::move(t), Value(1000 + i));
    t = addWeighted(addWeighted(std::move(t), T("twin")), T("twin"));
    t = addOrRaise(std::move(t), T("twin"));
    t = raiseWeight(std::move(t), T("twin"));
    // The first twin gets one step from addWeighted, one from addOrRaise and one from raiseWeight;
    // the second keeps the one it was appended with. With 100 fillers they sit at indices 100 and
    // 101.
    EXPECT_EQ(t[filler][1].asDouble(), steps(3));
    EXPECT_EQ(t[filler + 1][1].asDouble(), steps(1));
    EXPECT_EQ(t.size(), static_cast<std::size_t>(filler + 2));
  }
}

TEST(Weighted, RaiseWeightOfAnAbsentValueAndDamagedRecordsChangeNothing) {
  Value t = L({rec(T("a"), 1.0), L({T("b")}), L({T("c"), T("heavy")}), Value(4)});
  EXPECT_VALUE(raiseWeight(t, T("z")), t);
  EXPECT_VALUE(raiseWeight(t, T("b")), t);  // no weight to raise
  EXPECT_VALUE(raiseWeight(t, T("c")), t);  // a weight that is no number stays
  EXPECT_VALUE(addOrRaise(t, T("b")), t);   // found, so nothing is appended either
  // Next to 1.0 a step of 1e-250 is lost to double rounding, so the expected sum is 1.0 itself.
  EXPECT_EQ(raiseWeight(t, T("a"))[0][1].asDouble(), 1.0 + kWeightStep);
}

TEST(Weighted, WordsToIndicesLearnsIntoVocabularyOrOnlyLooksUp) {
  Value voc = Value::list();
  // The name "Voc" as second argument makes the call learn into the first one: a is appended at 1,
  // b at 2, and the second a raises record 1 to two steps.
  Value got = wordsToIndices(voc, T("Voc"), L({T("a"), T("b"), T("a")}));
  EXPECT_VALUE(got, L({Value(1), Value(2), Value(1)}));
  EXPECT_VALUE(voc, L({rec(T("a"), steps(2)), rec(T("b"), steps(1))}));

  Value before = voc;
  Value other = Value::list();
  // Given a table as second argument, the call looks words up there and learns nowhere: the
  // unknown c answers 0 and both tables stay as they were.
  EXPECT_VALUE(wordsToIndices(other, voc, L({T("b"), T("c"), T("a")})), L({Value(2), Value(0), Value(1)}));
  EXPECT_VALUE(voc, before);
  EXPECT_VALUE(other, Value::list());

  // A word that is never found is appended all the same and answers 0.
  EXPECT_VALUE(wordsToIndices(voc, T("Voc"), L({T(""), T("b")})), L({Value(0), Value(2)}));
  EXPECT_EQ(voc.size(), 3u);

  Agent agent;
  EXPECT_VALUE(wordsToIndices(agent, T("Voc"), L({T("x"), T("y"), T("x")})), L({Value(1), Value(2), Value(1)}));
  EXPECT_EQ(agent[TableId::Vocabulary].size(), 2u);
}

TEST(Weighted, LearningKeepsFirstPositionsAndRaisesThroughEveryGrowthOfTheIndex) {
  // Thousands of distinct words take the index through all of its resizes;
  // between them, repeats of the word just learned, of an older word and of
  // the word learned just before a resize must raise the right record.
  constexpr int kWords = 6000;
  auto word = [](int i) { return T("word" + std::to_string(i)); };
  Value voc = Value::list();
  std::vector<int> learned(kWords, 0);
  for (int i = 0; i < kWords; ++i) {
    ASSERT_EQ(learnValue(voc, word(i)), i + 1) << "new word " << i;
    ++learned[static_cast<std::size_t>(i)];
    // Each slot is a word to repeat, or -1 for none. At i = 105 all three apply, so words 105, 52
    // and 104 are raised; at i = 0 word 0 is repeated twice.
    const int repeats[] = {i % 3 == 0 ? i : -1, i % 5 == 0 ? i / 2 : -1, i % 7 == 0 && i > 0 ? i - 1 : -1};
    for (int r : repeats) {
      if (r < 0) continue;
      ASSERT_EQ(learnValue(voc, word(r)), r + 1) << "repeat of " << r << " after " << i;
      ++learned[static_cast<std::size_t>(r)];
    }
  }
  ASSERT_EQ(voc.size(), static_cast<std::size_t>(kWords));
  for (int i = 0; i < kWords; ++i) {
    ASSERT_TRUE(voc[static_cast<std::size_t>(i)] == rec(word(i), steps(learned[static_cast<std::size_t>(i)])))
        << "record " << i;
    ASSERT_EQ(findByKey(voc, word(i)), i + 1) << "word " << i;
  }
  EXPECT_EQ(findByKey(voc, word(kWords)), 0);
  voc = addOrRaise(std::move(voc), word(kWords - 1));
  EXPECT_TRUE(voc[kWords - 1] == rec(word(kWords - 1), steps(learned[kWords - 1] + 1)));
}

TEST(Weighted, IndexedLearningMatchesAPlainSearchThroughMixedEdits) {
  // Learning, lookups and every other way a table can change, interleaved:
  // the index behind large tables must never answer differently.
  std::mt19937 rng(7);
  Value fast = Value::list();
  Value slow = Value::list();
  Value keep = Value::list();  // a copy that other code holds on to
  Value keepSlow = Value::list();
  auto word = [&](int range) { return T("k" + std::to_string(rng() % range)); };
  for (int step = 0; step < 4000; ++step) {
    int op = static_cast<int>(rng() % 10);
    Value w = word(300);
    switch (op) {
      case 0:
      case 1:
      case 2:
      case 3:
        fast = addOrRaise(std::move(fast), w);
        slow = referenceLearn(slow, w);
        break;
      case 4: {
        Value w2 = word(300);
        // Both answers can be checked against the table as it stands after both words, because
        // learning only appends or raises and leaves earlier positions alone.
        Value got = wordsToIndices(fast, T("Voc"), L({w, w2}));
        slow = referenceLearn(referenceLearn(slow, w), w2);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].asInt(), firstPosition(slow, w)) << "step " << step;
        EXPECT_EQ(got[1].asInt(), firstPosition(slow, w2)) << "step " << step;
        break;
      }
      case 5:
        fast = addWeighted(std::move(fast), w);  // duplicates on purpose
        slow.push(rec(w, kWeightStep));
        break;
      case 6:
        if (fast.size() > 2) {
          std::size_t at = rng() % fast.size();
          // Erasing moves each later record down one position, so positions the index held for
          // them no longer apply.
          fast.erase(at);
          slow.erase(at);
        }
        break;
      case 7:
        if (fast.size() > 2) {
          std::size_t at = rng() % fast.size();
          // This renames a key inside its record without going through the learning functions: the
          // old key may now be absent or first appear further on, and w may gain an earlier first
          // position.
          fast.mutableAt(at)->set(0, w);
          slow.mutableAt(at)->set(0, w);
        }
        break;
      case 8:
        keep = fast;  // shared now: the next change copies
        keepSlow = slow;
        // fast is passed without a move, so keep goes on holding the earlier table; the last check
        // of each step confirms that its lookups still answer from it.
        fast = addOrRaise(fast, w);
        slow = referenceLearn(slow, w);
        break;
      default:
        fast = raiseWeight(std::move(fast), w);
        for (std::size_t i = 0; i < slow.size(); ++i)
          if (slow[i][0] == w) {
            slow.mutableAt(i)->set(1, Value(slow[i][1].asDouble() + kWeightStep));
            break;
          }
        break;
    }
    ASSERT_TRUE(fast == slow) << "step " << step;
    // Drawing from 320 words while the table uses 300 lets some lookups ask for words that were
    // never learned.
    Value probe = word(320);
    ASSERT_EQ(findByKey(fast, probe), firstPosition(slow, probe)) << "step " << step;
    ASSERT_EQ(findByKey(keep, probe), firstPosition(keepSlow, probe)) << "step " << step;
  }
  // The table has to grow this far for the run to reach the indexed search and not just the
  // small-table one.
  EXPECT_GT(fast.size(), 100u);
}

TEST(Weighted, SortByWeightKeepsTheExchangeOrderOfTies) {
  Value a = rec(T("a"), 2), b = rec(T("b"), 2), c = rec(T("c"), 1);
  // Ascending: a (2) is exchanged with c (1), which carries it past b, so the equal a and b come
  // out reversed.
  EXPECT_VALUE(sortByWeight(L({a, b, c}), 1), L({c, b, a}));
  Value a1 = rec(T("a"), 1), b2 = rec(T("b"), 2), c2 = rec(T("c"), 2);
  EXPECT_VALUE(sortByWeight(L({a1, b2, c2}), 2), L({b2, c2, a1}));
  Value x = rec(T("x"), 1), y = rec(T("y"), 1), z = rec(T("z"), 0);
  EXPECT_VALUE(sortByWeight(L({x, y, z}), 1), L({z, y, x}));
  EXPECT_VALUE(sortByWeight(L({rec(T("p"), 3), rec(T("q"), 1), rec(T("r"), 2)}), 1),
               L({rec(T("q"), 1), rec(T("r"), 2), rec(T("p"), 3)}));
  EXPECT_VALUE(sortByWeight(L({x, y, z}), 2), L({x, y, z}));  // equal weights never exchange directly
  // The example worked through beside exchangeOrder: weights 2, 1, 2, 1 leave b d c a.
  EXPECT_VALUE(sortByWeight(L({rec(T("a"), 2), rec(T("b"), 1), rec(T("c"), 2), rec(T("d"), 1)}), 1),
               L({rec(T("b"), 1), rec(T("d"), 1), rec(T("c"), 2), rec(T("a"), 2)}));
  for (const Value& mode : {Value(0), Value(3), Value(1.5), T("1")})
    EXPECT_VALUE(sortByWeight(L({c, a}), mode), L({c, a}));
  EXPECT_VALUE(sortByWeight(L({a}), 1), L({a}));
  EXPECT_VALUE(sortByWeight(L({a, c}), Value(1.0)), L({c, a}));
  // Weights are compared as numbers, integers and doubles alike; a record
  // without a weight counts as weighing 0.
  EXPECT_VALUE(sortByWeight(L({rec(T("m"), 2.5), L({T("n"), Value(2)}), L({T("o")})}), 1),
               L({L({T("o")}), L({T("n"), Value(2)}), rec(T("m"), 2.5)}));
}

TEST(Weighted, SortIndicesByWeightKeepsTheExchangeOrderOfTies) {
  auto table = [](std::initializer_list<double> weights) {
    Value t = Value::list();
    int k = 0;
    for (double w : weights) t.push(rec(T("v" + std::to_string(k++)), w));
    return t;
  };
  Value p123 = L({Value(1), Value(2), Value(3)});
  // All cases start from positions 1, 2, 3. For weights 1, 1, 0 in mode 2 the all-pairs exchanges
  // lead through 3 2 1, then 2 3 1, to 2 1 3, which reverses the two equal records; mode 7 leaves
  // the order alone.
  struct Case {
    Value table;
    Value mode;
    Value want;
  } cases[] = {
      {table({2, 2, 1}), 1, L({Value(3), Value(2), Value(1)})},
      {table({1, 2, 2}), 2, L({Value(2), Value(3), Value(1)})},
      {table({1, 1, 0}), 1, L({Value(3), Value(2), Value(1)})},
      {table({1, 1, 0}), 2, L({Value(2), Value(1), Value(3)})},
      {table({5, 5, 5}), 1, p123},
      {table({5, 5, 5}), 2, p123},
      {table({3, 1, 2}), 1, L({Value(2), Value(3), Value(1)})},
      {table({3, 1, 2}), 7, p123},
  };
  // The example worked through beside sortIndicesByWeight: 2, 1, 2, 1 leave positions 2 4 3 1.
  EXPECT_VALUE(sortIndicesByWeight(table({2, 1, 2, 1}), L({Value(1), Value(2), Value(3), Value(4)}), 1),
               L({Value(2), Value(4), Value(3), Value(1)}));
  for (const Case& c : cases) {
    SCOPED_TRACE(show(c.table) + " mode " + show(c.mode));
    // The sort returns reordered positions; the table it reads the weights from must stay
    // untouched.
    Value before = c.table;
    EXPECT_VALUE(sortIndicesByWeight(c.table, p123, c.mode), c.want);
    EXPECT_VALUE(c.table, before);
  }
  // Positions that name no record weigh 0 and stay in the list.
  EXPECT_VALUE(sortIndicesByWeight(table({4, 2}), L({Value(1), Value(9), Value(2.7)}), 1),
               L({Value(9), Value(2.7), Value(1)}));
}

TEST(Weighted, RemoveDuplicatesKeepsFirstOccurrencesInOrder) {
  EXPECT_VALUE(removeDuplicates(L({Value(1), Value(2), Value(1), Value(3), Value(2)})),
               L({Value(1), Value(2), Value(3)}));
  EXPECT_VALUE(removeDuplicates(Value::list()), Value::list());
  EXPECT_VALUE(removeDuplicates(L({Value(3), Value(3.0), T("a"), T("a")})), L({Value(3), T("a")}));
  // A long list, where equal values must still be found across kinds.
  std::mt19937 rng(3);
  Value big = Value::list();
  std::vector<Value> want;
  for (int i = 0; i < 500; ++i) {
    // The remainder by 3 fixes the kind of each number: 6 becomes the double 6.0, 7 the integer 7
    // and 8 the text "8".
    int k = static_cast<int>(rng() % 60);
    Value v = k % 3 == 0 ? Value(static_cast<double>(k)) : (k % 3 == 1 ? Value(k) : T(std::to_string(k)));
    big.push(v);
    bool seen = false;
    for (const Value& w : want) seen = seen || w == v;
    if (!seen) want.push_back(v);
  }
  EXPECT_VALUE(removeDuplicates(big), Value::list(std::move(want)));
}
