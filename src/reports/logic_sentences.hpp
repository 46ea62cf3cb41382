#pragma once
// The Direct and Comparative logic entries read as one line of English each,
// for the Remove Logic list, the conflict report and the output report.
//
// Both renderers only read the agent. Words come from Vocabulary; a position
// that names no record (0, past the end, not a number) reads as an empty
// word, and parts of an entry that are missing or of the wrong kind read as
// empty lists, so any stored value renders without reading outside a table.

#include <cstdint>
#include <string>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

// The sentence of the ComparativeLogic entry at position index (1-based);
// an index outside the table renders the entry as empty.
std::string describeComparative(const Agent& agent, std::int64_t index);
// The sentence of the DirectLogic entry at position index (1-based).
std::string describeDirect(const Agent& agent, std::int64_t index);

// The same for an entry given as a value (the table need not hold it).
std::string comparativeSentence(const Agent& agent, const Value& entry);
std::string directSentence(const Agent& agent, const Value& entry);
// The same sentences appended to out.
void appendComparativeSentence(std::string& out, const Agent& agent, const Value& entry);
void appendDirectSentence(std::string& out, const Agent& agent, const Value& entry);

// The word of a Vocabulary position as the sentences write it: the text of
// the record's first field; "" for a position that names no record.
std::string vocabularyWord(const Agent& agent, const Value& position);

}  // namespace quenlor
