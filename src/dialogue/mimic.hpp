#pragma once
// The mimic: answers a typed sentence with the output sentence most often
// taught for exactly that input (SameSent holds every taught sentence once,
// IOSameSent the weighted input/output pairings). With Dianetic Reversal the
// least often taught output is taken instead. Changes nothing in the agent.

#include "core/value.hpp"

namespace quenlor {

struct Agent;

// The reply text, or the empty list when the agent has no answer (a word it
// does not know, a sentence never taught, no pairing for it).
Value mimicResponse(const Agent& agent, const Value& input, int dianeticReversal = 0);

}  // namespace quenlor
