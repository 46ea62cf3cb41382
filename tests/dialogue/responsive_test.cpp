/*
 * Stores reply rules and follows an input through them to a finished reply. buildResponsiveRecord
 * splits a rule over four tables: words go to Vocabulary, the two statements to Statements, the
 * wildcard pairs to Matches, and a record of their numbers to ResponsiveLogic. For a reply,
 * matchResponsiveInputs finds the fitting records, wildcardWords extracts what stood at "*",
 * findMatches looks those words up, and fillWildcards puts the paired words into the output. The
 * lookups also raise word weights, so calling them changes the agent.
 */
#include "dialogue/responsive.hpp"

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "core/character_tables.hpp"
#include "core/code_tables.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using testing::T;
using testing::words;

// The first side is what the input must have at its wildcards, and the second is what fills those
// of the output.
Value match(Value first, Value second) { return Value::list({std::move(first), std::move(second)}); }

Value record(const char* in, const char* out, Value matches) {
  return Value::list({T(in), T(out), std::move(matches)});
}

// The builder returns the new ResponsiveLogic table, which has to be stored back, while it updates
// the agent's other tables directly.
void add(Agent& a, const Value& rec) {
  a[TableId::ResponsiveLogic] = buildResponsiveRecord(a, a[TableId::ResponsiveLogic], rec);
}

// Every reply the agent gives an input, records taken last first.
std::vector<std::string> replies(Agent& a, const char* input) {
  std::vector<std::string> out;
  Value ws = convertInput2(T(input));
  Value records = matchResponsiveInputs(a, ws);
  // Counts down with an unsigned index: the test reads k before lowering it, so the body sees size
  // - 1 down to 0 and an empty list is never entered.
  for (std::size_t k = records.size(); k-- > 0;) {
    Value r = records[k];
    Value rec = a[TableId::ResponsiveLogic].at1(r.asInt());
    Value found = findMatches(a, wildcardWords(a, ws, r, a[TableId::Statements]));
    for (std::size_t i = 0; i < found.size(); ++i) {
      // Matches is shared by all the rules, so a found pair counts only if this rule's own list
      // names it. Without the check one rule's pairs would produce replies from another.
      if (!findElement(rec[2], found[i])) continue;
      Value fill = a[TableId::Matches].at1(found[i].asInt())[1];
      out.push_back(toString(fillWildcards(a, a[TableId::Statements].at1(rec[1].asInt()), fill)));
    }
  }
  return out;
}

double weightOf(const Agent& a, const char* word) {
  std::int64_t at = findByKey(a[TableId::Vocabulary], T(word));
  // Position 0 means that the word is unknown, which is reported as weight 0.
  return at ? a[TableId::Vocabulary].at1(at)[1].asDouble() : 0;
}

TEST(ResponsiveReplies, StoringNormalisesWordsStatementsAndMatchesOnce) {
  Agent a;
  Value rec = record("I like *", "Why do you like *", Value::list({match(words({"pizza"}), words({"pizza"}))}));
  add(a, rec);
  add(a, rec);
  const Value& vocab = a[TableId::Vocabulary];
  // Looks up word positions, so the expectations do not depend on the order in which the words
  // were stored. The "*" stays a text inside a statement and is not replaced by a position.
  auto at = [&](const char* w) { return Value(findByKey(vocab, T(w))); };
  EXPECT_EQ(a[TableId::Statements], Value::list({Value::list({at("i"), at("like"), T("*")}),
                                                 Value::list({at("why"), at("do"), at("you"), at("like"), T("*")})}));
  EXPECT_EQ(a[TableId::Matches], Value::list({match(Value::list({at("pizza")}), Value::list({at("pizza")}))}));
  EXPECT_EQ(a[TableId::ResponsiveLogic], Value::list({Value::list({Value(1), Value(2), Value::list({Value(1)})})}));
  // Stored twice: "like" stands twice in each storing, "pizza" twice too.
  EXPECT_DOUBLE_EQ(weightOf(a, "like"), 4 * kWeightStep);
  EXPECT_DOUBLE_EQ(weightOf(a, "pizza"), 4 * kWeightStep);
  EXPECT_DOUBLE_EQ(weightOf(a, "i"), 2 * kWeightStep);
}

TEST(ResponsiveReplies, RepliesFillTheOutputFromTheMatchingSecondSide) {
  Agent a;
  add(a, record("i like *", "why do you like *",
                Value::list({match(words({"pizza"}), words({"pizza"})), match(words({"cats"}), words({"animals"}))})));
  add(a, record("hello", "hello there", Value::list({match(Value::list(), Value::list())})));
  add(a, record("*", "just * ?", Value::list({match(words({"maybe"}), words({"perhaps"}))})));
  struct Case {
    const char* input;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"I like pizza", {"why do you like pizza"}},
      {"I like cats", {"why do you like animals"}},
      {"I like pasta", {}},
      {"I really like pizza", {}},
      {"Hello", {"hello there"}},
      {"maybe", {"just perhaps ?"}},
      {"perhaps", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(replies(a, c.input), c.expected) << c.input;
}

TEST(ResponsiveReplies, AssociatedWordsFitStatementsAndMatches) {
  Agent a;
  add(a, record("i like *", "why do you like *", Value::list({match(words({"pizza"}), words({"pizza"}))})));
  // Pasta may stand for pizza and adore for like. The reply still says pizza, because the fill
  // comes from the stored pair and not from the input. Clearing the table below takes effect with
  // the next call.
  a[TableId::AssociativeLogic] =
      Value::list({Value::list({T("pasta"), T("pizza")}), Value::list({T("adore"), T("like")})});
  EXPECT_EQ(replies(a, "I like pasta"), std::vector<std::string>{"why do you like pizza"});
  EXPECT_EQ(replies(a, "I adore pasta"), std::vector<std::string>{"why do you like pizza"});
  a[TableId::AssociativeLogic] = Value::list();
  EXPECT_TRUE(replies(a, "I adore pasta").empty());
}

TEST(ResponsiveReplies, MatchingLearnsTheInputWords) {
  Agent a;
  add(a, record("i like *", "why do you like *", Value::list({match(words({"pizza"}), words({"pizza"}))})));
  double before = weightOf(a, "like");
  Value ws = convertInput2(T("I like pizza"));
  EXPECT_EQ(matchResponsiveInputs(a, ws), Value::list({Value(1)}));
  // Each of the two lookups adds one step to the input's words, so a full pass through both raises
  // "like" by two.
  EXPECT_DOUBLE_EQ(weightOf(a, "like"), before + kWeightStep);
  EXPECT_EQ(wildcardWords(a, ws, Value(1), a[TableId::Statements]),
            Value::list({Value(findByKey(a[TableId::Vocabulary], T("pizza")))}));
  EXPECT_DOUBLE_EQ(weightOf(a, "like"), before + 2 * kWeightStep);
  EXPECT_GT(weightOf(a, "i"), 0);
  // There is one record, so neither 2 nor 0 names one, and the result is an empty list.
  EXPECT_EQ(wildcardWords(a, ws, Value(2), a[TableId::Statements]), Value::list());
  EXPECT_EQ(wildcardWords(a, ws, Value(0), a[TableId::Statements]), Value::list());
}

TEST(ResponsiveReplies, RecordsComeBackAscendingWithoutRepeats) {
  Agent a;
  Value m = Value::list({match(Value::list(), Value::list())});
  add(a, record("a *", "one", m));
  add(a, record("b b", "two", m));
  add(a, record("* b", "three", m));
  add(a, record("a *", "four", m));
  add(a, record("a b", "five", m));
  // Records 1 and 4 share the statement "a *", and both must be returned. The order is by record
  // number, not by which statement fitted first.
  EXPECT_EQ(matchResponsiveInputs(a, T("a b")), Value::list({Value(1), Value(3), Value(4), Value(5)}));
  EXPECT_EQ(matchResponsiveInputs(a, T("b b")), Value::list({Value(2), Value(3)}));
}

TEST(ResponsiveReplies, FillingKeepsTheStatementsLength) {
  Agent a;
  Value vocab = Value::list();
  for (const char* w : {"why", "do", "you", "like", "cats", "dogs"})
    vocab.push(Value::list({T(w), Value(kWeightStep)}));
  a[TableId::Vocabulary] = vocab;
  Value st = Value::list({Value(1), T("*"), Value(4), T("*")});
  struct Case {
    Value fill;
    const char* expected;
  };
  // The statement reads why, *, like, *. Surplus fill words are ignored, a wildcard without a fill
  // word stays "*", and a number outside the Vocabulary, such as 0 or 99, becomes "Unkn", so the
  // reply has four words in each case.
  const Case cases[] = {
      {Value::list({Value(5), Value(6)}), "why cats like dogs"},
      {Value::list({Value(5), Value(6), Value(2)}), "why cats like dogs"},
      {Value::list({Value(5)}), "why cats like *"},
      {Value::list(), "why * like *"},
      {Value::list({Value(0), Value(99)}), "why Unkn like Unkn"},
  };
  for (const Case& c : cases) EXPECT_EQ(toString(fillWildcards(a, st, c.fill)), c.expected);
  EXPECT_EQ(fillWildcards(a, Value::list(), Value::list({Value(1)})), Value::list());
}

TEST(ResponsiveReplies, MalformedRecordsAndTablesDoNotBreakMatching) {
  Agent a;
  a[TableId::ResponsiveLogic] =
      Value::list({Value(5), Value::list(), Value::list({Value(99), T("x")}), Value::list({Value(1), Value(2)})});
  a[TableId::Statements] = Value::list({Value::list({T("*")}), Value(3)});
  a[TableId::Matches] = Value::list({Value(4), Value::list({T("q")})});
  // Only record 4 names a usable input statement, number 1, which is a lone "*". It has no list of
  // matches, but that does not keep it from fitting.
  EXPECT_EQ(matchResponsiveInputs(a, T("hi")), Value::list({Value(4)}));
  EXPECT_EQ(wildcardWords(a, T("hi"), Value(4), a[TableId::Statements]),
            Value::list({Value(findByKey(a[TableId::Vocabulary], T("hi")))}));
  EXPECT_EQ(findMatches(a, Value::list()), Value::list({Value(1)}));  // a side that is no list has no words
  // A rule that is only a number still yields a table with one record.
  Value junk = buildResponsiveRecord(a, Value::list(), Value(3));
  EXPECT_EQ(junk.size(), 1u);
}

}  // namespace
}  // namespace quenlor
