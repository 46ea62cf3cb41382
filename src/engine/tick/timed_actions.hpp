#pragma once
// The timed-actions step of a tick: every TimedActions entry {action
// reference, tick rate, counter} counts one tick; at its rate (every tick for
// a rate of 0 or 1) its counter restarts and its action runs: a text
// reference through executeAction, a {"", custom action name} reference
// through runCustomAction. A reference whose action is gone still restarts
// its counter.
//
// The actions run the agent's own logic, which may change TimedActions while
// the loop runs: the loop takes its count once, never reads past the current
// end, and holds nothing of the table across an action.

namespace quenlor {

struct Agent;
class EffectRunner;

void runTimedActions(Agent& agent, EffectRunner& effects);

}  // namespace quenlor
