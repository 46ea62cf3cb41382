#pragma once
// Which internal-function statements an input calls for. An inductive-learning
// rule {input pattern, statements} fires when its pattern fits the input; a
// custom function {title, input pattern, statements} fires the same way once
// the timer has turned custom-function matching on, and can also be called by
// its title with {"CF", title}.
//
// A pattern fits when it has as many words as the input and each word is "*",
// the input's word, or a word associated with it. Patterns are kept as typed
// and tokenised (lower-cased, punctuation set apart) for matching.

#include "core/value.hpp"

namespace quenlor {

struct Agent;

// The statements of every fitting rule, then (while customFunctionSwitch is
// set) of every fitting custom function, joined in table order.
Value matchInductiveLearning(const Agent& agent, const Value& input, int customFunctionSwitch);

// wrapped = {word list}: when the first word is exactly "CF", the statements
// of the first custom function titled exactly by the second word; {} in every
// other case.
Value customFunctionStatements(const Agent& agent, const Value& wrapped);

}  // namespace quenlor
