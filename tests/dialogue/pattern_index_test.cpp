/*
 * Checks two indexes against slow reference scans on randomly built data. AssociationIndex is
 * refreshed from the association and Vocabulary tables, and PatternIndex uses it to find the
 * patterns that fit a list of words. The refresh must come after any change to those tables and
 * before matching, as the loop does. A PatternIndex is built once per pattern set and stays valid
 * while the Vocabulary grows.
 */
#include "dialogue/pattern_index.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/record_list.hpp"
#include "core/word_matching.hpp"
#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using testing::T;

// The indexes must answer exactly what a scan with the plain pattern test
// answers, over patterns of words and positions, wildcards, the Vocabulary
// position of "*", associations (of texts, of words at positions, of the
// empty word) and a Vocabulary that grows between calls.
struct RandomAgent {
  // The seed fixes the whole run, so a failure can be repeated from the seed in its message.
  // Taking the remainder in pick, which needs n above 0, gives the same numbers with any standard
  // library.
  std::mt19937 gen;
  std::vector<std::string> pool{"a", "b", "c", "d", "*"};
  Value vocabulary = Value::list();
  Value associative = Value::list();

  explicit RandomAgent(unsigned seed) : gen(seed) {}

  std::size_t pick(std::size_t n) { return gen() % n; }

  Value element() {
    switch (pick(6)) {
      // Draws from 0 to size + 1. With four words that is 0 to 5, where 0 and 5 name no word.
      case 0: return Value(static_cast<std::int64_t>(pick(vocabulary.size() + 2)));  // may name no position
      case 1: return Value(1.0 + static_cast<double>(pick(3)));                      // 1.0 == 1
      case 2: return Value(1.5);                                                     // loosely a position
      default: return T(pool[pick(pool.size())]);
    }
  }
  Value list(std::size_t maxLen) {
    Value out = Value::list();
    for (std::size_t i = pick(maxLen + 1); i > 0; --i) out.push(element());
    return out;
  }
  // Adds zero to two words from a pool of five, so the same word often stands at several
  // positions.
  void grow() {
    for (std::size_t i = pick(3); i > 0; --i) vocabulary.push(Value::list({T(pool[pick(pool.size())]), Value(1e-250)}));
  }
};

TEST(PatternIndex, AnswersWhatTheLiteralScanAnswers) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    RandomAgent r(seed);
    for (int i = 0; i < 4; ++i) r.grow();
    // Every third seed runs without these random associations, which covers an empty or nearly
    // empty association table.
    if (seed % 3 != 0) {
      for (int i = static_cast<int>(r.pick(4)); i > 0; --i) r.associative.push(Value::list({r.element(), r.element()}));
    }
    if (seed % 10 == 0) r.associative.push(Value::list({Value::list(), T("a")}));  // the empty word
    std::vector<Value> patterns;
    // About one pattern in fifteen is a plain number, which the index has to handle as the
    // reference scan does.
    for (int i = 0; i < 40; ++i) patterns.push_back(r.pick(15) == 0 ? Value(7) : r.list(4));

    for (bool star : {true, false}) {
      PatternIndex idx;
      idx.build(patterns, star);
      AssociationIndex assoc;
      for (int call = 0; call < 25; ++call) {
        if (call % 5 == 4) r.grow();  // learning between sentences
        assoc.refresh(r.associative, r.vocabulary);
        Value words = r.list(4);
        // Looked up anew for each call, because "*" may enter the Vocabulary only after some
        // growth.
        std::int64_t starPos = star ? findByKey(r.vocabulary, T("*")) : 0;
        std::vector<std::uint32_t> got;
        idx.matching(words, assoc, r.vocabulary, starPos, got);
        std::vector<std::uint32_t> want;
        for (std::uint32_t n = 0; n < patterns.size(); ++n) {
          bool fits;
          if (star) {
            fits = matchesPattern(r.associative, r.vocabulary, patterns[n], words) != 0;
          } else {
            const Value& p = patterns[n];
            // Without wildcards a pattern fits when the lengths agree and each pair is equal or
            // associated, and "*" is then a word like the others. The length test comes first so
            // that words[k] stays in range.
            fits = p.size() == words.size();
            for (std::size_t k = 0; fits && k < p.size(); ++k)
              fits = p[k] == words[k] || isAssociated(r.associative, r.vocabulary, p[k], words[k]);
          }
          if (fits) want.push_back(n);
        }
        // The reference list is built in ascending order without repeats, so the index must return
        // its numbers in that form too.
        ASSERT_EQ(got, want) << "seed " << seed << " star " << star << " call " << call;
      }
    }
  }
}

TEST(PatternIndex, AssociationsFollowAReplacedVocabulary) {
  Value assoc = Value::list({Value::list({T("car"), T("auto")})});
  Value vocab1 = Value::list({Value::list({T("car"), Value(1e-250)}), Value::list({T("red"), Value(1e-250)})});
  Value vocab2 = Value::list({Value::list({T("red"), Value(1e-250)}), Value::list({T("car"), Value(1e-250)})});
  AssociationIndex idx;
  idx.refresh(assoc, vocab1);
  EXPECT_TRUE(idx.associated(vocab1, Value(1), T("auto")));
  // The association table is unchanged and both vocabularies have two words, so the refresh has to
  // notice the changed content and not just a new size. Car moves from position 1 to 2, and the
  // old position must stop matching.
  idx.refresh(assoc, vocab2);  // another agent: the words sit elsewhere
  EXPECT_FALSE(idx.associated(vocab2, Value(1), T("auto")));
  EXPECT_TRUE(idx.associated(vocab2, Value(2), T("auto")));
  ASSERT_NE(idx.positionsOf(T("car")), nullptr);
  EXPECT_EQ(*idx.positionsOf(T("car")), std::vector<std::int64_t>{2});
}

}  // namespace
}  // namespace quenlor
