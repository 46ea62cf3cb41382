/*
 * Checks how characters, tag names and role words turn into numeric codes, and how a role code
 * turns back into a name. Most tests run a table of inputs and expected results through one
 * function, then probe the edges: fractional codes, texts in place of numbers, empty lists and
 * words that match nothing. The tests share no state, only the small value builders.
 */
#include "core/character_tables.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/print_notation.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "value_support.hpp"

using namespace quenlor;

using namespace quenlor::testing;

namespace {

// The cast keeps codes above 127 positive where char is signed.
Value C(char c) { return Value(static_cast<unsigned char>(c)); }

Value codes(std::initializer_list<int> tags) {
  Value out = Value::list();
  for (int t : tags) out.push(Value(t));
  return out;
}

}  // namespace

// A character code must match as a whole number: '.' is 46, so 46.0 has class 1, while 46.5 and
// 302 (46 + 256) have class 0 because nothing is rounded or wrapped to a byte.
TEST(CharacterTables, PunctuationClassIsTheFirstClassListingTheCharacter) {
  struct Case {
    const char* chars;
    std::int64_t want;
  } cases[] = {
      {".!?", 1},  {",;-", 2},  // also in later classes; the first listing wins
      {"/*+=", 3}, {"(){}[]", 4}, {"~@#$%^&_\\\"", 5}, {"09azAZ ':\t", 0},
  };
  for (const Case& c : cases)
    for (const char* p = c.chars; *p; ++p) EXPECT_EQ(punctuationClass(C(*p)), c.want) << "'" << *p << "'";
  EXPECT_EQ(punctuationClass(Value(233)), 0);
  EXPECT_EQ(punctuationClass(Value(46.0)), 1);  // codes compare as numbers
  EXPECT_EQ(punctuationClass(Value(46.5)), 0);
  EXPECT_EQ(punctuationClass(Value(46 + 256)), 0);
  EXPECT_EQ(punctuationClass(T("?x")), 1);  // a text: its first character
  EXPECT_EQ(punctuationClass(T("x?")), 0);
  EXPECT_EQ(punctuationClass(Value::list()), 0);
  EXPECT_EQ(punctuationClass(L({T(".")})), 0);

  // The lists above hold 3 + 3 + 4 + 6 + 10 = 26 characters, so this total proves that no other
  // byte has a class.
  int punctuation = 0;
  for (int c = 0; c < 256; ++c) punctuation += punctuationClass(Value(c)) != 0;
  EXPECT_EQ(punctuation, 26);
}

TEST(CharacterTables, LettersAreTheTwoAlphabetsOnly) {
  int letters = 0;
  for (int c = 0; c < 256; ++c) letters += static_cast<int>(isLetter(Value(c)));
  EXPECT_EQ(letters, 52);
  for (char c : std::string("aqzAQZ")) EXPECT_EQ(isLetter(C(c)), 1) << c;
  // '@' (64) and '[' (91) sit just outside 'A' to 'Z'. Unlike punctuationClass, isLetter does not
  // look at a text's first character.
  for (const Value& v : {C('5'), C(' '), Value(233), C('@'), C('['), T("a"), Value::list()})
    EXPECT_EQ(isLetter(v), 0) << show(v);
  EXPECT_EQ(isLetter(Value(97.0)), 1);
}

TEST(CharacterTables, AWeightRaisedTwiceIsThreeStepsExactly) {
  Value t = raiseWeight(raiseWeight(addWeighted(Value::list(), T("x")), T("x")), T("x"));
  // The sum is written as repeated addition because 3 * kWeightStep could round differently, and
  // the comparison is exact.
  EXPECT_EQ(t[0][1].asDouble(), kWeightStep + kWeightStep + kWeightStep);
  EXPECT_EQ(valueToText(t[0][1]), "3e-250");
}

// Only spaces separate names, and case is ignored. Each unknown word gives 25, so "det,adv" is one
// unknown word and yields a single 25, while "Proper Noun" is two words and yields 24, 25.
TEST(CharacterTables, TagNamesTurnIntoTagCodes) {
  struct Case {
    const char* text;
    Value want;
  } cases[] = {
      {"Pronoun", codes({1})},
      {"pro", codes({1})},
      {"PRO-WH", codes({2})},
      {"Noun Pnoun det", codes({25, 1, 5})},
      {"pNoun", codes({1})},  // "pnoun" is in list 1 before list 18
      {"Comzr", codes({25})},
      {"comz", codes({13})},
      {"Proper Noun", codes({24, 25})},
      {"propernoun", codes({24})},
      {"verb", codes({25})},
      {"det  adv", codes({5, 6})},
      {"  det adv  ", codes({5, 6})},
      {"det,adv", codes({25})},
      {"det\tadv", codes({25})},
      {"tv tv tv", codes({10, 10, 10})},
      {"nonstative_adj T_V aux-v", codes({8, 10, 4})},
      {"", Value::list()},
      {"   ", Value::list()},
  };
  for (const Case& c : cases) {
    Value got = parseTagNames(T(c.text));
    EXPECT_TRUE(got == c.want) << "\"" << c.text << "\" gave " << show(got);
  }
  // Each display name typed back names its own tag, except those above.
  // clang-format off
  const char* names[] = {"Pronoun", "Pro-wh", "Conjunction", "AuxVerb", "Determiner", "Adverb",   "svAdj",
                         "nsAdj",   "iVerb",  "tVerb",       "dVerb",   "sVerb",      "Comzr",    "lVerb",
                         "cNoun",   "mNoun",  "aNoun",       "pNoun",   "Preposition", "Expletive", "Interjection",
                         "Punc",    "Digit"};
  for (int tag = 1; tag <= 23; ++tag) {
    // "Comzr" reads back as 25 and "pNoun" as 1, as the cases above show.
    if (tag == 13 || tag == 18) continue;
    EXPECT_TRUE(parseTagNames(T(names[tag - 1])) == codes({tag})) << names[tag - 1];
  }
  EXPECT_TRUE(parseTagNames(Value(5)) == Value::list());
  // clang-format on
}

// Role words match exactly, including case and trailing spaces; anything else is 25, which
// roleName shows as "unknown".
TEST(CharacterTables, RoleWordsAndNames) {
  struct Case {
    const char* word;
    std::int64_t want;
  } cases[] = {{"subject", 1}, {"s", 1},    {"sub", 1},   {"subj", 1},   {"ob", 2},     {"object", 2},
               {"v", 3},       {"verb", 3}, {"Subj", 25}, {"subj ", 25}, {"subjx", 25}, {"", 25}};
  for (const Case& c : cases) EXPECT_EQ(roleNumber(T(c.word)), c.want) << "\"" << c.word << "\"";

  struct Name {
    Value code;
    const char* want;
  } names[] = {{1, "subject"}, {2, "object"},  {Value(2.0), "object"}, {3, "verb"},
               {0, "unknown"}, {4, "unknown"}, {25, "unknown"},        {T("1"), "unknown"}};
  for (const Name& n : names) EXPECT_EQ(toString(roleName(n.code)), n.want) << show(n.code);
  EXPECT_EQ(toString(roleName(roleNumber(T("subj")))), "subject");
}
