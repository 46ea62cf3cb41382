#pragma once
// What the response windows store: a taught sentence pair, wildcard matches
// and the responsive entry built on them, custom responses that the agent
// gives when condition sets hold, and word associations.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor::companion {

// The mapping record of an input sentence and its reply, both as typed.
Value standardResponseRecord(std::string_view input, std::string_view reply);
// Learns the pair into the language maps. False, changing nothing, when
// either text is empty.
bool teachStandardResponse(Agent& agent, std::string_view input, std::string_view reply);

// The side of a wildcard match: the field's words, each learned in
// Vocabulary and replaced by its position there; "*" stays the text "*".
Value wildcardSide(Agent& agent, std::string_view field);
// Adds {input side, output side} to the pending matches unless it is there.
// False, changing nothing, when either field holds no word.
bool addWildcardMatch(Agent& agent, Value& pending, std::string_view inputField, std::string_view outputField);
// The lines of the match list: "(cake, pie) (dessert) ". An element that is
// no position of Vocabulary (the mark "*", a word of an agent replaced since)
// shows as "*" or as an empty word.
std::vector<std::string> wildcardMatchLines(const Agent& agent, const Value& pending);
// Stores {input form words, output form words, pending} through the
// responsive builder; the pending list is emptied first in any case. False,
// storing nothing, when any of the three is empty.
bool storeWildcardResponse(Agent& agent, Value& pending, std::string_view inputForm, std::string_view outputForm);

// The pattern of a generated custom function that no typed input matches.
inline constexpr std::string_view kNeverTypedPattern = "sdfasdfoejenfnsdfkfn";
// Stores "Wizard_Function" n (replying with reply), "Wizard_Effect" n running
// it and the Omega entry over the titles, n the counter's digits; the
// counter then grows by 1. False, changing nothing, when the reply is empty
// or no title is chosen.
bool storeCustomResponse(Agent& agent, std::int64_t& counter, const std::vector<std::string>& titles,
                         std::string_view reply);

}  // namespace quenlor::companion
