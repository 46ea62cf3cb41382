/*
 * Feeds text values, number lists and odd inputs to the word helpers and compares the results with
 * values worked out by hand. The helpers build on one another: characters are classed and
 * lower-cased, punctuation is set apart with blanks, the text is split at blanks and the empty
 * words are dropped, which together gives the word list that the tokenisers return and the repeat
 * remover works on. The random helpers get a scripted source, so both the result and the sizes
 * asked for can be checked. A text is a list of character codes here, so numbers and texts often
 * go through the same function.
 */
#include "core/words.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/workbench.hpp"
#include "value_support.hpp"

using namespace quenlor;

using namespace quenlor::testing;

namespace {}  // namespace

// The result is the digit's value plus one, which leaves 0 free to mean "no digit": '0' gives 1
// and '9' gives 10. A whole double counts as a code too, so 55.0, the code of '7', gives 8. The
// codes of '/' and ':' lie just outside the digits and catch a range that is one too wide, while
// T("5") is a list and not a character.
TEST(Words, DigitsAndRanges) {
  EXPECT_EQ(isDigit(Value('0')), 1);
  EXPECT_EQ(isDigit(Value('9')), 10);
  EXPECT_EQ(isDigit(Value(55.0)), 8);
  for (const Value& v : {Value('a'), Value('/'), Value(':'), Value(5), T("5")}) EXPECT_EQ(isDigit(v), 0) << show(v);

  // Both bounds are exclusive: 5 is not between 5 and 10, but 5.5 is. Bounds given the wrong way
  // round are not swapped, so 7 between 10 and 5 gives 0, and so does a text in place of a number.
  struct Case {
    Value x, low, high;
    std::int64_t want;
  } cases[] = {
      {5, 5, 10, 0},  {Value(5.5), 5, 10, 1}, {10, 5, 10, 0},     {Value(9.99), 5, Value(10.0), 1},
      {-1, -2, 0, 1}, {7, 10, 5, 0},          {T("7"), 5, 10, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(isBetween(c.x, c.low, c.high), c.want) << show(c.x);
}

TEST(Words, CaseChangesOnlyTheAsciiLetters) {
  // The byte 0xC9 is a capital letter in some single-byte code pages, so it shows that bytes above
  // ASCII are passed through as they are.
  EXPECT_VALUE(toLowerCase(T("Hello, WORLD! \xc9")), T("hello, world! \xc9"));
  // '{' directly follows 'z' in ASCII and would change if the range check ran one too far.
  EXPECT_VALUE(toUpperCase(T("abc-xyz{")), T("ABC-XYZ{"));
  // Inside a list the change reaches nested texts and bare codes alike: 65.0 is 'A' and becomes
  // 97, while 300 is no letter and stays. A lone number outside a list is not touched.
  EXPECT_VALUE(toLowerCase(L({Value(65.0), Value(300), T("AB")})), L({Value(97), Value(300), T("ab")}));
  EXPECT_VALUE(toLowerCase(Value(7)), Value(7));
}

TEST(Words, SplitAtBlanksFillsWordSlots) {
  // Two blanks in a row enclose an empty word, so "b" lands in the third slot. The result has 1000
  // slots when no count is given, and the slots without a word hold empty lists.
  Value slots = splitAtBlanks(T("a  b"));
  ASSERT_EQ(slots.size(), 1000u);
  EXPECT_VALUE(slots.slice(0, 4), W({"a", "", "b", ""}));
  for (std::size_t i = 3; i < 1000; ++i) ASSERT_TRUE(slots[i].isList() && slots[i].empty()) << i;

  Value none = splitAtBlanks(T(""));
  ASSERT_EQ(none.size(), 1000u);
  EXPECT_VALUE(none.slice(0, 1), W({""}));

  // The space alone splits; tab and newline stay inside the word. The leading blank yields an
  // empty first word.
  EXPECT_VALUE(splitAtBlanks(T(" x\ty\n"), 3), W({"", "x\ty\n", ""}));
  EXPECT_EQ(splitAtBlanks(T("a b"), 100).size(), 100u);

  // More blanks than slots: the list grows, every word is kept.
  std::string text;
  // Each word is followed by a blank, so 1500 blanks cut the text into 1501 pieces, the last of
  // them empty.
  for (int i = 0; i < 1500; ++i) text += "w" + std::to_string(i) + " ";
  Value many = splitAtBlanks(T(text));
  ASSERT_EQ(many.size(), 1501u);
  EXPECT_VALUE(many[1499], T("w1499"));
  EXPECT_VALUE(many[1500], T(""));
}

TEST(Words, RemoveEmptyDropsOnlyEmptyLists) {
  // The test for emptiness looks at the top level alone: a 0 stays, and so does a list whose one
  // element is an empty list.
  EXPECT_VALUE(removeEmpty(L({T(""), Value(0), T("a"), Value::list(), L({Value::list()})})),
               L({Value(0), T("a"), L({Value::list()})}));
  // When the sole element is empty the list comes back as it was, although the same element is
  // dropped when it stands beside others.
  EXPECT_VALUE(removeEmpty(L({T("")})), L({T("")}));
  EXPECT_VALUE(removeEmpty(Value::list()), Value::list());
}

// A run of marks is handled as one unit: "a?!b" becomes "a ?!b" in the first form and "a ?! b" in
// the second. The first form also adds two blanks at the end, even to an empty text. Apostrophe
// and colon are not treated as punctuation here, and a run at the very start gets no blank before
// it.
TEST(Words, PunctuationSpacing) {
  struct Case {
    const char* text;
    const char* before;  // spacePunctuation
    const char* around;  // spacePunctuationAround
  } cases[] = {
      {"Hello, world!", "Hello , world !  ", "Hello ,  world !"},  // the blank after "," gains another
      {"like,pizza", "like ,pizza  ", "like , pizza"},
      {"a?!b", "a ?!b  ", "a ?! b"},
      {"...", "...  ", "..."},
      {"x", "x  ", "x"},
      {"", "  ", ""},
      {"-5", "-5  ", "- 5"},
      {"it's 3:30", "it's 3:30  ", "it's 3:30"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toString(spacePunctuation(T(c.text))), c.before) << c.text;
    EXPECT_EQ(toString(spacePunctuationAround(T(c.text))), c.around) << c.text;
  }
}

// The two tokenisers part ways on "a.b": convertInput2 sets a blank before the mark and yields
// ".b", while tokenizeInput sets one on both sides and yields "." and "b". Blanks at the ends or
// in a row leave no empty words behind.
TEST(Words, TokenisersLowerCaseAndSetPunctuationApart) {
  struct Case {
    Value input;
    Value convert;   // convertInput2
    Value tokenize;  // tokenizeInput
  } cases[] = {
      {T("Hello, World!"), W({"hello", ",", "world", "!"}), W({"hello", ",", "world", "!"})},
      {T("Hi!!"), W({"hi", "!!"}), W({"hi", "!!"})},
      {T("a.b"), W({"a", ".b"}), W({"a", ".", "b"})},
      {T("  Two   blanks  "), W({"two", "blanks"}), W({"two", "blanks"})},
      {T("   "), Value::list(), Value::list()},
      {T(""), T(""), T("")},
      {W({"Hi"}), W({"Hi"}), W({"Hi"})},  // already a word list: unchanged
      {Value(5), Value(5), Value(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(show(c.input));
    EXPECT_VALUE(convertInput2(c.input), c.convert);
    EXPECT_VALUE(tokenizeInput(c.input), c.tokenize);
  }
}

TEST(Words, OverLongInputsLoseNoWords) {
  std::string text;
  std::vector<std::string_view> none;
  Value want = Value::list();
  // Every round adds a word and a comma, so the text holds 2400 tokens, well over the 1000 slots
  // the splitter starts with.
  for (int i = 0; i < 1200; ++i) {
    std::string w = "w" + std::to_string(i);
    text += w + ", ";
    want.push(T(w));
    want.push(T(","));
  }
  EXPECT_VALUE(convertInput2(T(text)), want);
  EXPECT_VALUE(tokenizeInput(T(text)), want);
  std::string tags;
  for (int i = 0; i < 1200; ++i) tags += "det ";
  EXPECT_EQ(parseTagNames(T(tags)).size(), 1200u);
}

// A run shrinks to one word if that word is in the given list, so "no no" stays. Texts are
// tokenised first, which lower-cases them and makes the comma a word of its own; in "Very very,
// very" it ends the run, and the last "very" survives.
TEST(Words, RemoveRepeatsCollapsesRepeatedRecursiveWordsOnly) {
  Value recursive = W({"very"});
  EXPECT_VALUE(removeRepeats(T("very very very good"), recursive), W({"very", "good"}));
  EXPECT_VALUE(removeRepeats(T("no no"), recursive), W({"no", "no"}));
  EXPECT_VALUE(removeRepeats(T("Very very, very"), recursive), W({"very", ",", "very"}));
  EXPECT_VALUE(removeRepeats(W({"very", "very"}), recursive), W({"very"}));
  EXPECT_VALUE(removeRepeats(T(""), recursive), T(""));
  Agent agent;
  // The overload without a word list takes its words from this table of the agent.
  agent[TableId::RecursiveWords] = W({"so"});
  EXPECT_VALUE(removeRepeats(agent, T("so so good")), W({"so", "good"}));
}

TEST(Words, NegRandomReadsANegativeAmountAsARandomDraw) {
  // For an amount of -n the source is asked for 1..n and the draw is negated. The first draw of 2
  // for -3 gives -2; the scripted 9 is held to the range of 2 and gives -2; the last draw of 1
  // gives -1.
  SequenceRandom random({2, 9, 1});
  EXPECT_VALUE(negRandom(Value(-3), random), Value(-2));
  EXPECT_VALUE(negRandom(T("-2"), random), Value(-2));  // a text is read as a number
  EXPECT_VALUE(negRandom(Value(-2.5), random), Value(-1));
  EXPECT_EQ(random.requests, (std::vector<std::int64_t>{3, 2, 3}));  // -2.5 rounds half up to 3
  random.requests.clear();
  // Amounts that are not negative come back as they are, unreadable texts count as 0, and -0.2
  // rounds to 0. In none of these cases is the random source asked.
  struct Case {
    Value x, want;
  } fixed[] = {{3, 3}, {Value(2.5), Value(2.5)}, {0, 0}, {T("abc"), 0}, {T("{1,2}"), 0}, {Value(-0.2), 0}};
  for (const Case& c : fixed) EXPECT_VALUE(negRandom(c.x, random), c.want);
  EXPECT_TRUE(random.requests.empty());
}

TEST(Words, PickOneOfTwo) {
  {
    // A scripted draw of 1 would pick the 4, so the result shows that the zero wins over the draw.
    SequenceRandom random({1});
    EXPECT_VALUE(pickOneOfTwo(L({Value(4), Value(0)}), random), Value(0));
  }
  {
    SequenceRandom random({2, 2});  // the draw for -2 is 2, then element 2 is chosen
    EXPECT_VALUE(pickOneOfTwo(L({Value(4), Value(-2)}), random), Value(-2));
    EXPECT_EQ(random.requests, (std::vector<std::int64_t>{2, 2}));
  }
  {
    // Without a zero or a negative amount the draw picks the element by its position, counted from
    // 1.
    SequenceRandom random({1});
    EXPECT_VALUE(pickOneOfTwo(L({Value(4), Value(7), Value(9)}), random), Value(4));
  }
  {
    SequenceRandom random;
    EXPECT_VALUE(pickOneOfTwo(L({Value(4), Value(7), Value(0)}), random), Value(0));  // later elements still count
    // With a single element or none there is nothing to choose, so no number is drawn.
    EXPECT_VALUE(pickOneOfTwo(L({Value(6)}), random), Value(6));
    EXPECT_VALUE(pickOneOfTwo(Value::list(), random), Value(0));
    EXPECT_TRUE(random.requests.empty());
  }
}
