/*
 * Counts each timed action up by one tick and, when its count reaches the rate, restarts the count
 * and hands the reference to the effect runner.
 */
#include "engine/tick/timed_actions.hpp"

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "engine/effects/effect_runner.hpp"
#include "engine/tick/tick_numbers.hpp"

namespace quenlor {

void runTimedActions(Agent& agent, EffectRunner& effects) {
  const std::size_t count = agent[TableId::TimedActions].size();
  for (std::size_t i = 0; i < count; ++i) {
    Value& table = agent[TableId::TimedActions];
    if (i >= table.size()) break;
    Value* entry = table.mutableAt(i);
    if (!entry->isList() || entry->size() < 3) continue;
    Value counter = nextCount((*entry)[2]);
    // With a rate of 3, a stored 2 becomes 3 and the action runs; a stored 1 becomes 2 and waits.
    if (Value::compare(counter, toNumber((*entry)[1])) < 0) {
      entry->set(2, counter);
      continue;
    }
    // Written before the action runs, so the action already sees its own counter restarted.
    entry->set(2, Value(0));
    Value reference = (*entry)[0];
    // entry is not used past this point: the action may change the table.
    if (reference[0].isNumber())
      effects.executeAction(reference);
    else
      effects.runCustomAction(reference);
  }
}

}  // namespace quenlor
