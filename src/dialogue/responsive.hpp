#pragma once
// Responsive replies: the agent's canned answers with wildcards. A record of
// ResponsiveLogic {input statement, output statement, {Matches, ...}} answers
// an input that fits its input statement when the words at the input's
// wildcards fit one of its listed matches; the reply is the output statement
// with the match's second side filled in. Statements and matches are stored
// once in Statements and Matches and referred to by position; their words are
// Vocabulary positions, a wildcard is the text "*" itself.
//
// Matching an input learns its words: every word is added to Vocabulary or
// strengthened by one weight step each time it is matched.

#include "core/value.hpp"

namespace quenlor {

struct Agent;

// Stores {input words, output words, {{first side, second side}, ...}}
// (texts are tokenised; match elements may be words or positions) and
// answers the new ResponsiveLogic; Vocabulary, Statements and Matches are
// changed in the agent as they go. An equal record is not added again.
Value buildResponsiveRecord(Agent& agent, Value responsiveLogic, const Value& record);

// The record that buildResponsiveRecord would store, without storing it in
// ResponsiveLogic (the words, statements and matches are registered all the
// same).
Value normaliseResponsiveRecord(Agent& agent, const Value& record);

// Positions of the ResponsiveLogic records whose input statement fits the
// input (a text or a word list), ascending, without repeats.
Value matchResponsiveInputs(Agent& agent, const Value& input);

// The Vocabulary positions of the input words that stand at the "*" places
// of record r's input statement, in order; {} when the lengths differ or r
// names no record.
Value wildcardWords(Agent& agent, const Value& input, const Value& r, const Value& statements);

// Positions of the Matches whose first side fits the wildcard positions
// (equal or associated at every place), ascending.
Value findMatches(Agent& agent, const Value& wild);

// The statement with its "*" places filled from fill in order, as text. A "*"
// that no fill position reaches shows as "*"; fill positions beyond the last
// "*" are dropped.
Value fillWildcards(const Agent& agent, const Value& statement, const Value& fill);

}  // namespace quenlor
