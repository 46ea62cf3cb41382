/*
 * Teaches sentence pairs through mapWeightedInput and asks mimicResponse for the output linked to
 * a given input. The input must match a taught word sequence, and the weights of the
 * input-to-output links decide between several outputs. Answering only reads the agent, and an
 * input without a usable link gives an empty list.
 */
#include "dialogue/mimic.hpp"

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using testing::T;

// Repeating the same pair raises the weight of its link, which is how the tests rank competing
// answers.
void teach(Agent& a, const char* in, const char* out, int times = 1) {
  Value record =
      Value::list({makeMappingPart(in, "", "", "", "", "", true), makeMappingPart(out, "", "", "", "", "", false)});
  for (int i = 0; i < times; ++i) mapWeightedInput(a, record);
}

std::string mimic(const Agent& a, const char* input, int reversal = 0) {
  Value reply = mimicResponse(a, T(input), reversal);
  EXPECT_TRUE(reply.isList());
  return toString(reply);
}

TEST(Mimic, AnswersWithTheOutputTaughtForExactlyThatInput) {
  Agent a;
  teach(a, "hello", "hi there");
  teach(a, "are you there", "yes I am");
  struct Case {
    const char* input;
    const char* expected;
  };
  // Case is ignored, but punctuation and word order are not: "Hello!" is two words and so another
  // sentence than "hello". A taught output such as "hi there" gets no answer when used as an
  // input.
  const Case cases[] = {
      {"hello", "hi there"}, {"HELLO", "hi there"}, {"Hello!", ""},  {"are you there", "yes i am"},
      {"you are there", ""}, {"hello friend", ""},  {"goodbye", ""}, {"", ""},
      {"hi there", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(mimic(a, c.input), c.expected) << c.input;
  teach(a, "Hello!", "hey");
  EXPECT_EQ(mimic(a, "Hello!"), "hey");
  EXPECT_EQ(mimic(a, "hello"), "hi there");
}

TEST(Mimic, TakesTheStrongestPairingOrTheWeakestUnderDianeticReversal) {
  Agent a;
  teach(a, "how are you", "fine thanks", 1);
  teach(a, "how are you", "very well", 3);
  teach(a, "how are you", "not bad", 2);
  // The link weights stand at 1, 3 and 2, taught in that order, so neither the first nor the last
  // pairing taught is the strongest.
  EXPECT_EQ(mimic(a, "how are you"), "very well");
  EXPECT_EQ(mimic(a, "how are you", 1), "fine thanks");
}

TEST(Mimic, ChangesNothingAndSurvivesDamagedTables) {
  Agent a;
  teach(a, "hello", "hi there");
  Agent before = a;
  mimic(a, "hello");
  mimic(a, "unknown words here");
  for (std::size_t t = 0; t < a.tables.size(); ++t) EXPECT_EQ(a.tables[t], before.tables[t]) << t;

  // A link to a sentence that is not there, and a link of no shape at all.
  Agent d;
  teach(d, "hello", "hi there");
  // The first record is a bare number and the second links to sentence 99, which does not exist.
  // Both have to be passed over, leaving an empty reply.
  d[TableId::IOSameSent] = Value::list({Value(3), Value::list({Value::list({Value(1), Value(99)}), Value(1.0)})});
  EXPECT_EQ(mimic(d, "hello"), "");
  d[TableId::IOSameSent] = Value::list({Value::list({Value::list({Value(1)}), Value(1.0)})});
  EXPECT_EQ(mimic(d, "hello"), "");
  EXPECT_EQ(mimicResponse(d, Value(5)), Value::list());
}

}  // namespace
}  // namespace quenlor
