/*
 * Keeps the run-long flags and marks of EngineDefaults up to date and reads the sweep rate typed
 * by the user. A flag set during a tick is acted on by clearUsedLastInput at its end.
 */
#include "core/engine_defaults.hpp"

#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"

namespace quenlor {

// Adding only when absent keeps each variant in the list once, so one erase removes its mark.
// findElement counts from 1 and erase from 0.
void markConversationVariant(EngineDefaults& engine, const Value& variant, bool filled) {
  Value& marks = engine.conversationVariants;
  std::int64_t at = findElement(marks, variant);
  if (filled && at == 0) marks.push(variant);
  if (!filled && at != 0) marks.erase(static_cast<std::size_t>(at - 1));
}

bool isConversationVariant(const EngineDefaults& engine, const Value& variant) {
  return findElement(engine.conversationVariants, variant) != 0;
}

bool resolveEngineRoutines(EngineDefaults& engine, const RoutineRegistry& routines) {
  engine.dCLRoutineId = routines.routineId(kCleanUpRoutineName);
  return engine.dCLRoutineId != 0;
}

void noteInductiveLearningTick(EngineDefaults& engine, bool inductiveLearningChecked) {
  if (inductiveLearningChecked) engine.matchCustomFunctions = 1;
}

bool clearUsedLastInput(EngineDefaults& engine, Value& lastInput, RecorderLog& log, const Clock& clock) {
  if (engine.lastInputUsed == 0) return false;
  log.record(clock, "Clear Keyword - Last Input\n");
  lastInput = Value::list();
  engine.lastInputUsed = 0;
  return true;
}

std::optional<Value> acceptSweepRate(std::string_view boxText) {
  // toNumber gives 0 for a text that is no number, so the zero test refuses both; "-2.5" passes.
  Value rate = toNumber(Value::text(boxText));
  if (!rate.isNumber() || rate == Value(0)) return std::nullopt;
  return rate;
}

std::string sweepRateText(const Value& stmr) { return valueToText(stmr); }

}  // namespace quenlor
