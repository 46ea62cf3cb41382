#include "reports/logic_sentences.hpp"

#include <gtest/gtest.h>

#include "reports_fixtures.hpp"

namespace quenlor {
namespace {

using testing::parsed;
using testing::wordAgent;

TEST(DescribeComparative, WritesEachEntryAsOneSentence) {
  const struct {
    const char* entry;
    const char* sentence;
  } cases[] = {
      {"{{9,{1},{2},{3}},{{6,{1},{4},{5}}}}",
       "(cat) has more (legs) as/than (bird) when (cat) is more (weight) as/than (mouse)."},
      {"{{9,{1},{2},{3}},{{6,{1},{4},{5}},{8,{6,1},{7},{5}}}}",
       "(cat) has more (legs) as/than (bird) when (cat) is more (weight) as/than (mouse) and (dog, cat) is the "
       "same (age) as/than (mouse)."},
      // variant form (empty text), a number and an empty list where the conditions belong
      {"{{9,{1},{2},{3}},{}}", "(cat) has more (legs) as/than (bird)."},
      {"{{9,{1},{2},{3}},0}", "(cat) has more (legs) as/than (bird)."},
      {"{{7,{1},{2},{3}},{{10,{1},{2},{3}}}}",
       "(cat) is less (legs) as/than (bird) when (cat) has less (legs) as/than (bird)."},
      {"{{11,{1},{2},{3}},{}}", "(cat) has the same (legs) as/than (bird)."},
      // code 0 and an unknown code write no phrase
      {"{{0,{1},{2},{3}},{}}", "(cat) (legs) as/than (bird)."},
      {"{{25,{1},{2},{3}},{}}", "(cat) (legs) as/than (bird)."},
      // empty A, B and C lists write no closing piece
      {"{{6,{},{2},{3}},{}}", "(is more (legs) as/than (bird)."},
      {"{{6,{1},{},{3}},{}}", "(cat) is more ((bird)."},
      {"{{6,{1},{2},{}},{}}", "(cat) is more (legs) as/than (."},
      {"{{6,{1},{2},{}},{{8,{1},{2},{3}}}}",
       "(cat) is more (legs) as/than ( when (cat) is the same (legs) as/than (bird)."},
      // a floating-point index is truncated; 0 and past the end read as empty words
      {"{{6,{1.0,6.9},{2},{3}},{}}", "(cat, dog) is more (legs) as/than (bird)."},
      {"{{6,{0,99,-1},{2},{3}},{}}", "(, , ) is more (legs) as/than (bird)."},
      // parts of the wrong kind read as empty lists
      {"{{6,5,{2},{3}},{}}", "(is more (legs) as/than (bird)."},
      {"{5,{}}", "(((."},
      {"7", "(((."},
  };
  const Agent agent = wordAgent();
  for (const auto& c : cases) EXPECT_EQ(comparativeSentence(agent, parsed(c.entry)), c.sentence) << c.entry;
}

TEST(DescribeDirect, WritesEachEntryAsOneSentence) {
  const struct {
    const char* entry;
    const char* sentence;
  } cases[] = {
      {"{{{1,{1}}},{{3,{2}},{2,{3}}}}", "(sky) equals (blue) when (sun) infers (warm) and (rain) doesn't equal (dry)."},
      {"{{{1,{1}},{3,{2}}},{{2,{3}}}}", "(sky) equals (blue) and (sun) infers (warm) when (rain) doesn't equal (dry)."},
      {"{{{1,{1,2}}},{{3,{3}}}}", "(sky, sun) equals (blue, warm) when (rain) infers (dry)."},
      {"{{4,{4,5}}}", "(dog, cat) is always (animal)."},
      {"{{5,{1}}}", "(sky) is never (blue)."},
      // repeated words once per side; the same word may stand on both sides
      {"{{4,{4,5,4}}}", "(dog, cat) is always (animal)."},
      {"{{4,{4,6}}}", "(dog, animal) is always (animal, dog)."},
      // an empty left list, no condition rows, no statement rows
      {"{{{1,{}}},{{3,{2}}}}", "() equals () when (sun) infers (warm)."},
      {"{{{1,{1}}},{}}", "(sky) equals (blue) when ("},
      {"{{},{{3,{2}}}}", "(sun) infers (warm)."},
      // codes of the other form write no phrase
      {"{{{4,{1}}},{{5,{2}}}}", "(sky)blue) when (sun)warm)."},
      {"{{1,{1}}}", "(sky) blue)."},
      {"{{25,{1}}}", "(sky) blue)."},
      // association indexes 0 and past the end read as one empty word per side
      {"{{4,{0,99}}}", "() is always ()."},
      {"{{4,{2.5}}}", "(sun) is always (warm)."},
      // entries of other shapes
      {"{}", "() )."},
      {"{{4,3}}", "() is always ()."},
      {"{{1,{1}},{2,{2}},{3,{3}}}", "(sky) blue)."},
  };
  const Agent agent = wordAgent();
  for (const auto& c : cases) EXPECT_EQ(directSentence(agent, parsed(c.entry)), c.sentence) << c.entry;
}

TEST(DescribeByPosition, ReadsTheEntryAtItsPositionAndNothingOutsideTheTable) {
  Agent agent = wordAgent();
  agent[TableId::ComparativeLogic] = parsed("{{{6,{1},{2},{3}},{}}}");
  agent[TableId::DirectLogic] = parsed("{{{5,{1}}}}");
  const Agent before = agent;
  EXPECT_EQ(describeComparative(agent, 1), "(cat) is more (legs) as/than (bird).");
  EXPECT_EQ(describeDirect(agent, 1), "(sky) is never (blue).");
  for (std::int64_t outside : {0, 2, -1}) {
    EXPECT_EQ(describeComparative(agent, outside), "(((.");
    EXPECT_EQ(describeDirect(agent, outside), "() ).");
  }
  EXPECT_TRUE(testing::sameAgent(agent, before));
}

TEST(VocabularyWord, IsTheTextOfTheRecordOrNothing) {
  Agent agent = wordAgent();
  agent[TableId::Vocabulary].push(Value::list({Value(7), Value(1)}));  // a number where the word belongs
  EXPECT_EQ(vocabularyWord(agent, Value(2)), "legs");
  EXPECT_EQ(vocabularyWord(agent, Value(2.9)), "legs");
  EXPECT_EQ(vocabularyWord(agent, Value(15)), "");
  EXPECT_EQ(vocabularyWord(agent, Value(0)), "");
  EXPECT_EQ(vocabularyWord(agent, Value::list({Value(1)})), "");
}

}  // namespace
}  // namespace quenlor
