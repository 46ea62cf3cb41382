#pragma once
// Text and word helpers: character classes, the split of a text into word
// slots at blanks, the spacing of punctuation, the two tokenisers that turn a
// typed text into a word list, the removal of repeated recursive words, the
// part-of-speech tag and sentence-role words, and the two random helpers that
// read a negative number as a random amount.
//
// A text is a list of character codes; a word list is a list of texts; the
// blank is code 32. Character codes compare as numbers (65.0 is "A").

#include <cstddef>
#include <cstdint>

#include "core/character_tables.hpp"
#include "core/value.hpp"

namespace quenlor {

struct Agent;
class RandomSource;

// --- character classes ---

// 1..10: the position of the character in "0123456789"; 0 otherwise.
std::int64_t isDigit(const Value& character);
// 1 when low < x < high (strictly); 0 otherwise and for anything not a number.
std::int64_t isBetween(const Value& x, const Value& low, const Value& high);
// 1 for the 52 letters A-Z and a-z; a text is never a letter.
std::int64_t isLetter(const Value& character);
// 1..5: the first punctuation class that holds the character (a text stands
// for its first character); 0 when none does.
std::int64_t punctuationClass(const Value& character);

// --- case ---

// A-Z become a-z (Z-A to z-a for toUpperCase); every other element is kept,
// nested lists are changed the same way.
// The text with every "/" doubled (a file name handed to the system).
Value doubleSlashes(const Value& text);
Value toLowerCase(const Value& text);
Value toUpperCase(const Value& text);

// --- splitting and spacing ---

// The text split at blanks into word slots: every blank moves on to the next
// slot, every other character is appended to the current one. The result has
// `slots` slots, and more when the text has more blanks than that: no word
// is ever dropped.
Value splitAtBlanks(const Value& text, std::size_t slots = kWordSlots);
// The list without its empty-list elements (numbers stay); a list of fewer
// than two elements is returned unchanged.
Value removeEmpty(const Value& list);
// Two blanks appended; a blank before every punctuation character that
// follows a character that is not punctuation.
Value spacePunctuation(const Value& text);
// A blank on each side of every run of punctuation between other characters;
// nothing at the two ends; a text shorter than two characters is unchanged.
Value spacePunctuationAround(const Value& text);

// --- tokenisers ---

// Lower-cased (A-Z), spacePunctuation, split, empty words dropped. An empty
// value and a list that already holds lists (a word list) come back unchanged.
Value convertInput2(const Value& x);
// The same with spacePunctuationAround in place of spacePunctuation.
Value tokenizeInput(const Value& x);
// convertInput2, then a word that is in recursiveWords and equals the word
// before it is removed ("very very good" gives {"very", "good"}).
Value removeRepeats(const Value& x, const Value& recursiveWords);
Value removeRepeats(const Agent& agent, const Value& x);

// --- tags and roles ---

// Tag numbers 1..24 for the words of a text (lower-cased, split at blanks,
// empty words dropped); 25 for a word that names no tag.
Value parseTagNames(const Value& text);
// 1 subject, 2 object, 3 verb for a role word compared exactly; 25 otherwise.
std::int64_t roleNumber(const Value& word);
// "subject", "object", "verb" for 1, 2, 3; "unknown" for anything else.
Value roleName(const Value& number);

// --- random helpers ---

// A text is first read as a number (toNumber). 0 gives 0 and a positive
// number is returned unchanged; a negative number -n gives -(a random whole
// number from 1 to n rounded half up); anything that is no number gives 0.
Value negRandom(const Value& x, RandomSource& random);
// Every element through negRandom; 0 when any is then 0; otherwise element
// 1 or element 2 with even chance. A list of one element gives that element,
// an empty list 0.
Value pickOneOfTwo(const Value& list, RandomSource& random);

}  // namespace quenlor
