/*
 * Checks how a typed input is matched against the agent's inductive rules and custom functions,
 * and which statements come back. The statements of every fitting entry are joined into one list,
 * rules first and functions after them, each in table order. The functions can also be reached
 * directly by title through a "CF" word list. Because the statements are numbered by hand, an
 * expected result shows which entries fitted and in what order.
 */
#include "dialogue/inductive.hpp"

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "core/words.hpp"
#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using testing::T;

// A statement list whose statements name their rule, so the joins show.
Value marks(std::initializer_list<int> ids) {
  // marks({1, 2}) gives two statements that differ in their inner number alone, so a joined list
  // can be traced back to its entries.
  Value out = Value::list();
  for (int id : ids) out.push(Value::list({Value(10226), Value::list({Value(id)})}));
  return out;
}

// A rule is the pair of pattern and statements; a function has its title in front of them, so the
// same parts sit one place further on.
Value rule(const char* pattern, Value statements) { return Value::list({T(pattern), std::move(statements)}); }
Value function(const char* title, const char* pattern, Value statements) {
  return Value::list({T(title), T(pattern), std::move(statements)});
}

TEST(InductiveMatching, FittingRulesThenFunctionsAreJoinedInTableOrder) {
  Agent a;
  a[TableId::InductiveLearning] = Value::list({rule("i like *", marks({1, 2})), rule("hello", marks({3})),
                                               rule("* like pizza", marks({4})), rule("Hello, World", marks({5}))});
  a[TableId::ILExtensions] =
      Value::list({function("Greet", "* like *", marks({6})), function("Other", "x", marks({7}))});
  struct Case {
    const char* input;
    int customSwitch;
    Value expected;
  };
  const Case cases[] = {
      {"I like pizza", 0, marks({1, 2, 4})}, {"I like pizza", 1, marks({1, 2, 4, 6})},
      {"I like", 1, Value::list()},          {"hello , world", 0, marks({5})},
      {"Hello, World", 0, marks({5})},       {"HELLO", 0, marks({3})},
      {"we like cake", 1, marks({6})},       {"", 1, Value::list()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchInductiveLearning(a, tokenizeInput(T(c.input)), c.customSwitch), c.expected) << c.input;
  // A word list passes as it is (its case kept).
  EXPECT_EQ(matchInductiveLearning(a, testing::words({"HELLO"}), 0), Value::list());
}

TEST(InductiveMatching, AssociatedWordsFitAndChangesToTheRulesAreSeen) {
  Agent a;
  a[TableId::InductiveLearning] = Value::list({rule("i have a car", marks({1}))});
  EXPECT_EQ(matchInductiveLearning(a, T("i have a auto"), 0), Value::list());
  // The two words are now associated, so "car" in the pattern accepts "auto" in the input. Neither
  // the rule nor the input has changed, so the match must notice a change in this other table.
  a[TableId::AssociativeLogic] = Value::list({Value::list({T("car"), T("auto")})});
  EXPECT_EQ(matchInductiveLearning(a, T("i have a auto"), 0), marks({1}));
  // Here the table is extended in place and below it is replaced by an empty one; results kept
  // from earlier calls must not outlive either change.
  a[TableId::InductiveLearning].push(rule("i have a *", marks({2})));
  EXPECT_EQ(matchInductiveLearning(a, T("i have a auto"), 0), marks({1, 2}));
  a[TableId::InductiveLearning] = Value::list();
  EXPECT_EQ(matchInductiveLearning(a, T("i have a auto"), 0), Value::list());
}

TEST(InductiveMatching, CustomFunctionsAreCalledByTheirExactTitle) {
  Agent a;
  a[TableId::ILExtensions] = Value::list(
      {function("Greet", "hi", marks({1})), function("Greet", "yo", marks({2})), function("", "x", marks({3}))});
  struct Case {
    Value words;
    Value expected;
  };
  // Both the mark "CF" and the title are compared with their case, and words after the title are
  // ignored. Two functions are called "Greet" and the first one wins. An empty title finds
  // nothing, even though the table holds a function without a title.
  const Case cases[] = {
      {testing::words({"CF", "Greet"}), marks({1})},
      {testing::words({"CF", "greet"}), Value::list()},
      {testing::words({"CA", "Greet"}), Value::list()},
      {testing::words({"cf", "Greet"}), Value::list()},
      {testing::words({"CF"}), Value::list()},
      {testing::words({"CF", ""}), Value::list()},
      {testing::words({"CF", "Greet", "extra"}), marks({1})},
  };
  // The word list is wrapped in one more list because the call expects it as the first element; a
  // plain number instead gives no statements.
  for (const Case& c : cases) EXPECT_EQ(customFunctionStatements(a, Value::list({c.words})), c.expected);
  EXPECT_EQ(customFunctionStatements(a, Value(0)), Value::list());
}

}  // namespace
}  // namespace quenlor
