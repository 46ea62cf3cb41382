#pragma once
// Reply template markers. A text stored in a condition or an internal-function
// statement may begin with "(luser)", "(lResp)", "(user)", "(Rand)" or
// "(sRand)" followed by numbers; just before the condition is judged or the
// statement runs, the copy being used has such a text replaced by a word of
// the last input, the last reply or the current input, or by a number. The
// stored condition or statement keeps its marker text.
//
// A marker token is a text that begins with a marker (exactly, case counts)
// and that convertInput2 splits into at least three words: "(luser) 2" is
// one, "(luser)2" is not and stays as typed.

#include "core/value.hpp"

namespace quenlor {

class RandomSource;

// What the markers read besides their word lists, and the one thing they
// change: lastInputUsed is set whenever a "(luser)" token is replaced while a
// condition is filled, so that the next timer tick empties the last input.
struct MarkerContext {
  const Value& lastUserInput;  // the "(luser)" words; the statement form's "(user)" words
  const Value& lastResponse;   // the "(lResp)" words
  RandomSource& random;        // "(Rand)" and "(sRand)" draws
  int& lastInputUsed;
};

bool isMarkerToken(const Value& text);

// One text: its replacement (a word, " " for a word number out of range, or a
// whole number), or the text unchanged when it is no marker token. A number
// passes unchanged. inputWords are the words of the text now in the input box,
// lastInputWords those of the last input (both as convertInput2 makes them).
Value filterK3(const Value& text, const Value& inputWords, const Value& lastInputWords, MarkerContext& ctx);

// A condition's arguments {{required 1..3}, {optional 1..3}} with every marker
// token replaced. A nesting deeper than lists of texts is first reduced to its
// first branch, as often as needed.
Value filterConditionArgs(const Value& arguments, const Value& inputWords, const Value& lastInputWords,
                          MarkerContext& ctx);

// The statement form: every element of list that is a marker token is
// replaced; "(user)" and "(luser)" both take words of the last input and do
// not set lastInputUsed. Nested lists are not entered.
Value filterStatementArgs(const Value& list, MarkerContext& ctx);

}  // namespace quenlor
