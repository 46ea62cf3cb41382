#pragma once
// Building condition sets from the condition-kind list: a kind, the words of
// its blanks and of its optional blanks, gathered into a set and stored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor::companion {

// The words of a field as a list of exactly three texts: the first three
// words (convertInput2: lower case, punctuation a word of its own), "" for
// the missing ones.
Value threeWords(std::string_view field);
// {kind, {required words, optional words}}.
Value makeCondition(std::int64_t kind, std::string_view required, std::string_view optional);
// Adds the condition unless the pending list holds it already; kind 0 (no
// row chosen) adds nothing. False when nothing was added for that reason.
bool addPendingCondition(Value& pending, std::int64_t kind, std::string_view required, std::string_view optional);
// Stores {title, pending} in CSets unless an equal record is there and
// empties the pending list. False, changing nothing, when the title or the
// pending list is empty.
bool storeConditionSet(Agent& agent, Value& pending, std::string_view title);
// The title of every CSets entry, in table order; an entry without a title
// (a damaged agent file) gives an empty line.
std::vector<std::string> conditionSetTitles(const Agent& agent);

}  // namespace quenlor::companion
