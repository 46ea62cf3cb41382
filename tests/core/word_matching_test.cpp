/*
 * Checks how words are compared and linked: association of two words, patterns matched word by
 * word, and word pairs turned into Vocabulary positions and stored associations. A word may be
 * given as text or as its Vocabulary position, counted from 1. Resolving a pair can change the
 * Vocabulary, since unknown words are learned on the way, so the tests also check what it holds
 * afterwards.
 */
#include "core/word_matching.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/agent.hpp"
#include "core/character_tables.hpp"
#include "core/print_notation.hpp"
#include "value_support.hpp"

using namespace quenlor;

using namespace quenlor::testing;

namespace {

Value vocab(std::initializer_list<std::string_view> words) {
  Value out = Value::list();
  for (std::string_view w : words) out.push(L({T(w), Value(kWeightStep)}));
  return out;
}

}  // namespace

TEST(WordMatching, AssociatedWordsMatchInEitherOrderByTextOrPosition) {
  Agent agent;
  agent[TableId::AssociativeLogic] = L({W({"car", "auto"})});
  agent[TableId::Vocabulary] = vocab({"auto", "car", "bus"});
  // The Vocabulary puts auto at 1 and car at 2, so 2 and 1.0 name the associated pair. Position 9
  // lies past the three records and 0 names none, so both fail; Car fails on case.
  struct Case {
    Value a, b;
    std::int64_t want;
  } cases[] = {
      {T("auto"), T("car"), 1}, {T("car"), T("auto"), 1}, {Value(1), T("car"), 1}, {Value(2), Value(1.0), 1},
      {T("Car"), T("auto"), 0}, {T("car"), T("bus"), 0},  {Value(9), T("car"), 0}, {Value(0), T("auto"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(isAssociated(agent, c.a, c.b), c.want) << show(c.a) << " ~ " << show(c.b);
}

TEST(WordMatching, PatternsMatchWordByWord) {
  Agent agent;
  agent[TableId::AssociativeLogic] = L({W({"car", "auto"})});
  struct Case {
    // A wildcard stands for exactly one word, so "*" rejects two words; car matches auto only
    // through the association above.
    Value pattern, words;
    std::int64_t want;
  } cases[] = {
      {W({"i", "have", "a", "car"}), W({"i", "have", "a", "auto"}), 1},
      {W({"*"}), W({"anything"}), 1},
      {W({"*"}), W({"two", "words"}), 0},
      {W({"i", "*", "it"}), W({"i", "like", "it"}), 1},
      {W({"i", "*", "it"}), W({"you", "like", "it"}), 0},
      {Value::list(), Value::list(), 1},
      {W({"a"}), Value::list(), 0},
      {L({Value(3), T("b")}), L({Value(3.0), T("b")}), 1},
      {Value(5), Value::list(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(matchesPattern(agent, c.pattern, c.words), c.want) << show(c.pattern);

  // Patterns stored as Vocabulary positions: the position of "*" is a wildcard.
  agent[TableId::Vocabulary] = vocab({"i", "*", "it"});
  // The wildcard at position 2 accepts 7 although the Vocabulary has just three records; the next
  // call fails on its first word, 1 against 3.
  EXPECT_EQ(matchesPattern(agent, L({Value(1), Value(2), Value(3)}), L({Value(1), Value(7), Value(3)})), 1);
  EXPECT_EQ(matchesPattern(agent, L({Value(1), Value(2), Value(3)}), L({Value(3), Value(7), Value(3)})), 0);
}

TEST(WordMatching, PairToIndicesLearnsNewWordsAndRejectsBadPairs) {
  Agent agent;
  agent[TableId::Vocabulary] = L({L({T("dog"), Value(5.0)})});
  EXPECT_VALUE(pairToIndices(agent, W({"dog", "cat"})), L({Value(1), Value(2)}));
  EXPECT_EQ(agent[TableId::Vocabulary][0][1].asDouble(), 5.0);  // a known word keeps its weight
  EXPECT_EQ(agent[TableId::Vocabulary][1][1].asDouble(), kWeightStep);
  EXPECT_VALUE(pairToIndices(agent, W({"dog", "dog"})), L({Value(1), Value(1)}));
  EXPECT_VALUE(pairToIndices(agent, L({Value(2), T("dog")})), L({Value(2), Value(1)}));

  struct Bad {
    Value pair;
  } bad[] = {{L({Value(1), Value(99999)})}, {L({Value(0), T("dog")})}, {W({"a", "b", "c"})}, {W({"a"})}, {Value(4)},
             {L({T("dog"), T("")})},        {L({Value(-1), T("x")})}};
  // The final count of three, dog, cat and emu, shows that these pairs taught nothing: x, for one,
  // is not learned after the bad -1 before it.
  for (const Bad& b : bad) EXPECT_VALUE(pairToIndices(agent, b.pair), Value::list());
  // The first word of a pair that fails on its second stays learned; nothing
  // else is added.
  EXPECT_VALUE(pairToIndices(agent, L({T("emu"), Value(99)})), Value::list());
  EXPECT_EQ(agent[TableId::Vocabulary].size(), 3u);
  EXPECT_VALUE(agent[TableId::Vocabulary][2][0], T("emu"));
}

TEST(WordMatching, AssociationsAreStoredOnceInTheirOrder) {
  Value voc = Value::list();
  Value list = Value::list();
  list = addAssociation(voc, list, W({"a", "b"}));
  list = addAssociation(voc, list, W({"a", "b"}));
  list = addAssociation(voc, list, W({"b", "a"}));
  list = addAssociation(voc, list, L({Value(1), Value(99)}));
  EXPECT_VALUE(list, L({L({Value(1), Value(2)}), L({Value(2), Value(1)})}));
  EXPECT_EQ(findAssociation(voc, list, W({"b", "a"})), 2);
  EXPECT_EQ(findAssociation(voc, list, W({"a", "c"})), 0);
  EXPECT_EQ(voc.size(), 3u);  // the lookup learned "c"
}

TEST(WordMatching, PairsToAssociationsReplacesPairsAndDropsBadOnes) {
  Agent agent;
  // By the order of the walk, the last rain/wet gets association 1, {1, 500} is dropped, sun/dry
  // gets 2, dog/dog is dropped but leaves dog learned, and the first rain/wet finds 1 again. The
  // result keeps the order of the entry, hence {1} and {2, 1}.
  Value entry = L({L({W({"rain", "wet"}), W({"dog", "dog"})}),
                   L({W({"sun", "dry"}), L({Value(1), Value(500)}), W({"rain", "wet"})})});
  Value got = pairsToAssociations(agent, entry);
  // Fields are walked from the last, pairs from the last within a field.
  EXPECT_VALUE(agent[TableId::AssociationList], L({L({Value(1), Value(2)}), L({Value(3), Value(4)})}));
  EXPECT_VALUE(got, L({L({Value(1)}), L({Value(2), Value(1)})}));
  Value words = Value::list();
  for (const Value& r : agent[TableId::Vocabulary]) words.push(r[0]);
  EXPECT_VALUE(words, W({"rain", "wet", "sun", "dry", "dog"}));
  // A field whose only pair is dropped stays in the result as an empty list.
  EXPECT_VALUE(pairsToAssociations(agent, L({L({W({"x", "x"})})})), L({Value::list()}));
  EXPECT_VALUE(pairsToAssociations(agent, Value::list()), Value::list());
}
