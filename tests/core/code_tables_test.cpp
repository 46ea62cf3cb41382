/*
 * Checks the lookups between stored codes and the words shown for them, in both directions, and
 * the conversion of vocabulary positions to text. Functions of one signature share a table of
 * cases through a function pointer, so a new case is one more row. Many rows pin the fallback for
 * a code or wording that matches nothing, since it differs from function to function.
 */
#include "core/code_tables.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/character_tables.hpp"
#include "core/print_notation.hpp"
#include "value_support.hpp"

using namespace quenlor;

using namespace quenlor::testing;

namespace {

// Gives a std::string, so that a failed comparison prints readable text.
std::string S(const Value& text) { return toString(text); }

}  // namespace

// The fallback is a real word in several functions: uosFuncName turns 99 into "TheSameAs" and
// mlFuncName turns 0 into "Less". A text is not read as a number, so readAsName gives "Text" for
// the text "2" but "Value" for the number 2.
TEST(CodeTables, CodesGiveTheirWords) {
  struct Case {
    Value (*fn)(const Value&);
    Value code;
    const char* want;
  } cases[] = {
      // clang-format off
      {modeText, 0, "Off"},           {modeText, 1, "Both"},          {modeText, 2, "Off"},
      {modeText, 3, "On"},            {readAsName, 2, "Value"},       {readAsName, 1, "Text"},
      {readAsName, T("2"), "Text"},   {directionName, 22, "increasing"}, {directionName, Value(22.0), "increasing"},
      {directionName, 21, "decreasing"}, {mlFuncName, 16, "More"},    {mlFuncName, 15, "Less"},
      {mlFuncName, 0, "Less"},        {pmFuncName, 17, "Plus"},       {pmFuncName, 18, "Minus"},
      {uosFuncName, 14, "Under"},     {uosFuncName, 12, "Over"},      {uosFuncName, 13, "TheSameAs"},
      {uosFuncName, 99, "TheSameAs"}, {relFuncName, 16, "More Than"}, {relFuncName, 15, "Less Than"},
      {relFuncName, 13, "The Same As"}, {comparativeName, 6, "isMore"}, {comparativeName, 11, "hasSame"},
      {comparativeName, 5, "UnKnown"}, {comparativeName, T("isMore"), "UnKnown"},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(S(c.fn(c.code)), c.want) << valueToText(c.code);
}

// Positions count from 1. For example, mlFuncCode turns position 1 into 15, which mlFuncName shows
// as "Less". Out of range, mlFuncCode gives 0, but pmFuncCode gives 17 for position 0 and
// uosFuncCode gives 14 for position 9.
TEST(CodeTables, EncodersTurnSortedPickListPositionsIntoStoredCodes) {
  struct Case {
    std::int64_t (*fn)(const Value&);
    Value position;
    std::int64_t want;
  } cases[] = {
      // clang-format off
      {mlFuncCode, 1, 15},  {mlFuncCode, 2, 16},  {mlFuncCode, 3, 0},   {mlFuncCode, 0, 0},
      {pmFuncCode, 1, 18},  {pmFuncCode, 2, 17},  {pmFuncCode, 0, 17},  {uosFuncCode, 1, 12},
      {uosFuncCode, 2, 13}, {uosFuncCode, 3, 14}, {uosFuncCode, 9, 14}, {relFuncCode, 1, 13},
      {relFuncCode, 2, 15}, {relFuncCode, 3, 16}, {relFuncCode, Value(2.0), 15},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(c.fn(c.position), c.want) << valueToText(c.position);
}

// directRelationCode takes a text or a number, and the two differ: "Equals" gives 1, but the
// number 1 gives 2 and the number 2 gives 1. Texts must match in case, and what matches nothing
// gives 25.
TEST(CodeTables, RelationWordingsGiveTheirCodes) {
  struct Case {
    Value wording;
    std::int64_t want;
  } direct[] = {{T("Equals"), 1},   {T("Doesn't Equal"), 2}, {T("Infers"), 3}, {T("Is Always"), 4},
                {T("Is Never"), 5}, {Value(1), 2},           {Value(2), 1},    {Value(3), 3},
                {Value(5), 25},     {T("equals"), 25},       {T(""), 25},      {Value(0), 25}};
  for (const Case& c : direct) EXPECT_EQ(directRelationCode(c.wording), c.want) << valueToText(c.wording);

  // clang-format off
  Case comparative[] = {{T("Is More"), 6},          {T("Is Always More"), 6},    {T("Is Less"), 7},
                        {T("Is Always Less"), 7},   {T("Is The Same"), 8},       {T("Is Always The Same"), 8},
                        {T("Has More"), 9},         {T("Always Has More"), 9},   {T("Has Less"), 10},
                        {T("Always Has Less"), 10}, {T("Has The Same"), 11},     {T("Always Has The Same"), 11},
                        {Value(10), 0},             {T("is more"), 0},           {T(""), 0}};
  // The plain and the "Always" wording share one code, so the code alone cannot tell which was
  // chosen. No match gives 0 here, not 25, and a number is not passed through.
  for (const Case& c : comparative) EXPECT_EQ(comparativeCode(c.wording), c.want) << valueToText(c.wording);
  // clang-format on
}

TEST(CodeTables, TagKindAndOpcodeNames) {
  EXPECT_EQ(S(posTagName(1)), "Pronoun");
  EXPECT_EQ(S(posTagName(Value(24.0))), "Proper Noun");
  EXPECT_EQ(S(posTagName(25)), "Unknown");
  // Tag 25 is a real entry named "Unknown"; codes outside the table give an empty text instead.
  for (const Value& v : {Value(0), Value(26), Value(2.5), T("1")}) EXPECT_EQ(S(posTagName(v)), "") << valueToText(v);

  // Kind codes differ in their decimals: 4.8 and 4.88 are separate kinds, and 4.89 is neither
  // rounded nor cut down to one of them.
  EXPECT_EQ(S(itemKindName(Value(4.88))), "Internal Function");
  EXPECT_EQ(S(itemKindName(Value(4.8))), "Input Wildcard");
  EXPECT_EQ(S(itemKindName(Value(1.7))), "Affected Signal");
  EXPECT_EQ(S(itemKindName(Value(5.8))), "Signal Line");
  for (const Value& v : {Value(6), Value(4.0), Value(4.89), T("Word")}) EXPECT_EQ(S(itemKindName(v)), "Unknown");
  // Every kind has a name of its own, so a typed kind name picks one kind.
  std::set<std::string> names;
  for (double code : kItemKindCodes) {
    std::string name = S(itemKindName(Value(code)));
    EXPECT_NE(name, "Unknown") << code;
    // insert reports false for a name already in the set, so two kinds sharing a name fail here.
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(names.size(), 45u);

  // The trailing space in names such as "Remove Part; " is part of the expected text. A fractional
  // code is not cut down: 102 is "Remove Link;" but 102.38 gives an empty text.
  struct Op {
    Value code;
    const char* want;
  } ops[] = {{1, "Add Link;"},
             {1065, "Remove Part; "},
             {10134, "Change Memory;"},
             {10135, "Change Memory;"},
             {10142, "Remove Timed Action; "},
             {Value(10226.0), "Respond;"},
             {Value(kOpcodeAssignConcept), "Assign Concept; "},
             {Value(kOpcodeRunConditionSet), "Run Condition Set;"},
             {1089, "Add F. Unit;"},
             {2, ""},
             {10227, ""},
             {102, "Remove Link;"},
             {Value(102.38), ""},
             {T("1"), ""}};
  for (const Op& o : ops) EXPECT_EQ(S(opcodeName(o.code)), o.want) << valueToText(o.code);
}

// Positions count from 1, and a nested list contributes only its first position: 3, 0, {5, 2}
// gives "sat", "Unkn", "mat", and "cat" (2) does not appear. An empty list of positions gives an
// empty list back.
TEST(CodeTables, IndicesToTextReadsVocabularyPositions) {
  Value voc =
      L({L({T("the"), Value(kWeightStep)}), L({T("cat"), Value(kWeightStep)}), L({T("sat"), Value(kWeightStep)}),
         L({T("on"), Value(kWeightStep)}), L({T("mat"), Value(kWeightStep)})});
  struct Case {
    Value positions;
    const char* want;
  } cases[] = {
      {L({Value(3), Value(0), L({Value(5), Value(2)})}), "sat Unkn mat"},
      {L({Value(1), Value(2), Value(3)}), "the cat sat"},
      {L({Value(2.0)}), "cat"},
      {L({Value(9), Value(-1), T("x")}), "Unkn Unkn Unkn"},  // positions that name no word
  };
  for (const Case& c : cases) EXPECT_EQ(S(indicesToText(voc, c.positions)), c.want) << c.want;
  EXPECT_TRUE(indicesToText(voc, Value::list()) == Value::list());
}
