/*
 * Replaces marker texts such as "(luser) 3" or "(Rand) -5" with words of the conversation or with
 * numbers. A marker for a word picks it by 1-based position from the current input, the last input
 * or the last response; a number marker may draw from a scripted random source. filterK3 handles
 * one value, filterConditionArgs applies it through nested arguments, and filterStatementArgs
 * works on a flat list with somewhat different rules. A counter in the shared context records the
 * uses of "(luser)" in the first two.
 */
#include "dialogue/markers.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/words.hpp"
#include "core/workbench.hpp"
#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using testing::T;

// Holds a fixed conversation for one test. The last input splits into i, like, green, apples, and
// the current one into tell, me, more, now, so an answer shows which of the two was read.
struct Markers {
  Value lastUserInput = T("I like green apples");
  Value lastResponse = T("Why, do you like it?");
  SequenceRandom random;
  int used = 0;
  // Built from the four members above, which must therefore be declared first. The filters raise
  // used through this context, and the tests read it back directly.
  MarkerContext ctx{lastUserInput, lastResponse, random, used};
  Value inputWords = convertInput2(T("Tell me more now"));
  Value lastWords = convertInput2(lastUserInput);

  Value k3(const Value& v) { return filterK3(v, inputWords, lastWords, ctx); }
};

TEST(ReplyMarkers, WordMarkersTakeTheirWordOrABlank) {
  struct Case {
    const char* text;
    Value expected;
    int setsUsed;
  };
  // Positions are cut down, not rounded: "(luser) 2.7" gives word 2, like, and "(user) 3.9" gives
  // word 3, more. The range is tested before the cut, so 4.5 is outside four words. A recognised
  // "(luser)" counts as used even when it yields a blank, but "(luser)3" is no marker and counts
  // nothing.
  const Case cases[] = {
      {"(luser) 3", T("green"), 1},
      {"(luser) 0", T(" "), 1},
      {"(luser) 9", T(" "), 1},
      {"(luser) 2.7", T("like"), 1},
      {"(luser) many", T(" "), 1},
      {"(luser)3", T("(luser)3"), 0},
      {"(lResp) 1", T("why"), 0},
      {"(lResp) 2", T(","), 0},
      {"(lResp)  2", T(" "), 0},  // an empty part reads as 0
      {"(user) 4", T("now"), 0},
      {"(user) 5", T(" "), 0},
      {"(user) 3.9", T("more"), 0},
      {"(user) 4.5", T(" "), 0},  // past the last word before any rounding
      {"(user) 0.5", T(" "), 0},
      {"(User) 2", T("(User) 2"), 0},
      {"my (user) 2", T("my (user) 2"), 0},
      {"", T(""), 0},
  };
  for (const Case& c : cases) {
    // A new fixture for each case starts the counter at 0 again.
    Markers m;
    EXPECT_EQ(m.k3(T(c.text)), c.expected) << c.text;
    EXPECT_EQ(m.used, c.setsUsed) << c.text;
  }
  Markers m;
  EXPECT_EQ(m.k3(Value(42)), Value(42));
}

TEST(ReplyMarkers, NumberMarkersDrawFromTheRandomSource) {
  struct Case {
    const char* text;
    std::vector<std::int64_t> draws;
    Value expected;
    std::vector<std::int64_t> asked;  // the n of every draw
  };
  // A positive number is only rounded, 2.5 to 3, without a draw. A negative one draws from its
  // size and keeps the sign, so -5 with draw 3 gives -3. "(sRand)" first resolves its numbers and
  // then draws from 2, where 1 takes the second and 2 the first: for "-2 7" the draws 1, 2 turn -2
  // into -1 and then choose it.
  const Case cases[] = {
      {"(Rand) 5", {}, Value(5), {}},
      {"(Rand) 2.5", {}, Value(3), {}},
      {"(Rand) -5", {3}, Value(-3), {5}},
      {"(Rand) 0", {}, Value(0), {}},
      {"(Rand) five", {}, Value(0), {}},
      {"(sRand) 3 7", {1}, Value(7), {2}},
      {"(sRand) 3 7", {2}, Value(3), {2}},
      {"(sRand) 3 0", {}, Value(0), {}},
      {"(sRand) -2 7", {2, 1}, Value(7), {2, 2}},
      {"(sRand) -2 7", {1, 2}, Value(-1), {2, 2}},
  };
  for (const Case& c : cases) {
    Markers m;
    for (auto d : c.draws) m.random.push(d);
    EXPECT_EQ(m.k3(T(c.text)), c.expected) << c.text;
    EXPECT_EQ(m.random.requests, c.asked) << c.text;
  }
}

TEST(ReplyMarkers, ConditionArgumentsAreFilledInPlaceAndDeepNestingReduced) {
  Markers m;
  Value args = Value::list(
      {Value::list({T("(luser) 3"), T("apple"), T("")}), Value::list({T("(user) 1"), Value(5), T("(Rand) 4")})});
  Value out = filterConditionArgs(args, m.inputWords, m.lastWords, m.ctx);
  EXPECT_EQ(out,
            Value::list({Value::list({T("green"), T("apple"), T("")}), Value::list({T("tell"), Value(5), Value(4)})}));
  EXPECT_EQ(m.used, 1);
  EXPECT_EQ(toString(args[0][0]), "(luser) 3");  // the stored arguments keep their markers

  // A nesting deeper than lists of texts is reduced to its first branch.
  Value deep =
      Value::list({Value::list({Value::list({Value::list({T("(luser) 1"), T("x")})}), T("y")}), Value::list({T("z")})});
  // The marker in the branch that remains is still filled in, (luser) 1 becoming "i", while the
  // branches holding y and z are dropped.
  EXPECT_EQ(filterConditionArgs(deep, m.inputWords, m.lastWords, m.ctx), Value::list({Value::list({T("i"), T("x")})}));
  EXPECT_EQ(filterConditionArgs(Value(3), m.inputWords, m.lastWords, m.ctx), Value(3));
}

TEST(ReplyMarkers, StatementFormReadsTheLastInputForBothUserMarkers) {
  Markers m;
  m.random.push(2);
  Value list = Value::list({T("(user) 2"), T("(luser) 2"), T("(lResp) 5"), T("(Rand) -4"), Value(9),
                            Value::list({T("(Rand) 5")}), T("(luser)2")});
  // Both user markers read word 2 of the last input, like. Word 5 of the response is also like,
  // because the comma counts as word 2. The nested list is passed on with its marker unfilled, and
  // used stays 0 although "(luser)" occurs.
  Value out = filterStatementArgs(list, m.ctx);
  EXPECT_EQ(out, Value::list({T("like"), T("like"), T("like"), Value(-2), Value(9), Value::list({T("(Rand) 5")}),
                              T("(luser)2")}));
  EXPECT_EQ(m.used, 0);
}

TEST(ReplyMarkers, OnlyTextsThatSplitIntoThreeWordsAreTokens) {
  EXPECT_TRUE(isMarkerToken(T("(luser) 2")));
  EXPECT_TRUE(isMarkerToken(T("(sRand) 1 2")));
  EXPECT_FALSE(isMarkerToken(T("(luser)2")));
  EXPECT_FALSE(isMarkerToken(T("(Rand)")));
  EXPECT_FALSE(isMarkerToken(T(" (Rand) 2")));
  EXPECT_FALSE(isMarkerToken(Value(1)));
  EXPECT_FALSE(isMarkerToken(Value::list({Value::list({T("(Rand) 2")})})));
}

}  // namespace
}  // namespace quenlor
