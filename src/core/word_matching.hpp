#pragma once
// Word matching and associations. AssociativeLogic holds pairs of word texts
// that mean the same thing, and every pattern match accepts such a pair as
// equal. AssociationList holds pairs of Vocabulary positions that Direct
// Logic entries refer to; word pairs are turned into such positions here.

#include <cstdint>

#include "core/value.hpp"

namespace quenlor {

struct Agent;

// 1 when {a, b} or {b, a} is a record of associativeLogic. A number stands
// for the word at that Vocabulary position (the empty text when there is
// no such position).
std::int64_t isAssociated(const Value& associativeLogic, const Value& vocabulary, const Value& a, const Value& b);
std::int64_t isAssociated(const Agent& agent, const Value& a, const Value& b);

// 1 when the pattern matches the words position by position: the text "*"
// (or the Vocabulary position of "*") matches any one word, associated words
// match, equal elements match. Lists of different lengths never match.
std::int64_t matchesPattern(const Value& associativeLogic, const Value& vocabulary, const Value& pattern,
                            const Value& words);
std::int64_t matchesPattern(const Agent& agent, const Value& pattern, const Value& words);

// {position, position} for a pair of two word texts or Vocabulary positions;
// a word not yet in vocabulary is added with one weight step (a word already
// there keeps its weight). {} for anything that is not a pair, for a
// position outside the vocabulary and for an empty word.
Value pairToIndices(Value& vocabulary, const Value& pair);
Value pairToIndices(Agent& agent, const Value& pair);

// associationList with the pair's positions appended unless already there.
Value addAssociation(Value& vocabulary, Value associationList, const Value& pair);
// Position of the pair's positions in associationList, 0 when absent.
std::int64_t findAssociation(Value& vocabulary, const Value& associationList, const Value& pair);

// An entry is a list of fields, each a list of word pairs. Every pair is
// replaced by its AssociationList position (added when new); a pair that
// gives no positions, or the same word twice, is removed from its field.
Value pairsToAssociations(Value& vocabulary, Value& associationList, const Value& entry);
Value pairsToAssociations(Agent& agent, const Value& entry);

}  // namespace quenlor
