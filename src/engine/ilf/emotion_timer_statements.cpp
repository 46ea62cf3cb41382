/*
 * Carries out the statements that switch emotional flux, change an emotion or a memory capacity,
 * set the tick rate and keep the timed actions. The interpreter hands each runner a whole
 * statement with its reply markers already filled; the payload is the second member, statement[1].
 * Runners write straight into the agent or the workbench, and some then call a refresh slot or the
 * timer routine. The functions ending in Line build display text from the same payload and change
 * nothing.
 */
#include "engine/ilf/emotion_timer_statements.hpp"

#include <cmath>
#include <string_view>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/screen_seams.hpp"
#include "engine/tick/tick_numbers.hpp"

namespace quenlor {

namespace {

// Only a number other than 0 counts as set. A flag that is text or a list reads as absolute, so
// the amount is added rather than multiplied.
bool relative(const Value& flag) { return flag.isNumber() && !(flag == Value(0)); }

void setFlux(InternalFunctions& engine, bool on) {
  engine.workbench().runtime.emotionalFluxOn = on;
  refreshSlot(engine.workbench(), "emotionDisplay");
}

Value* emotionByName(Agent& agent, const Value& name) {
  // clang-format off
  struct Named {
    std::string_view name;
    Value Agent::*pair;
  };
  static const Named emotions[] = {{"Happy", &Agent::happy}, {"Sad", &Agent::sad}, {"Anger", &Agent::anger},
                                   {"Fear", &Agent::fear},   {"Stress", &Agent::stress}};
  for (const Named& e : emotions)
    if (name == Value::text(e.name)) return &(agent.*e.pair);
  return nullptr;
  // clang-format on
}

void changeEmotion(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  Value amount = toNumber(payload[2]);
  if (!amount.isNumber()) return;
  Value* pair = emotionByName(engine.agent(), payload[1]);
  if (!pair) return;
  // Current is read before the pair is overwritten because it goes into both places. With {40, 30}
  // and amount 2, a set flag gives {80, 40} and a clear one {42, 40}; the old previous value drops
  // out.
  Value current = (*pair)[0];
  Value changed = relative(payload[0]) ? multiplyNumbers(current, amount) : addNumbers(current, amount);
  *pair = Value::list({changed, current});
}

void changeMemory(InternalFunctions& engine, const Value& statement, TableId store, std::string_view slot) {
  Value payload = statement[1];
  Value amount = toNumber(payload[2]);
  if (!amount.isNumber()) return;
  // A reference, so the set below reaches the agent's own store. Only the first member, the
  // capacity, is replaced; whatever follows it stays as it is.
  Value& memory = engine.agent()[store];
  if (!memory.isList() || memory.empty()) return;
  Value capacity = memory[0];
  double x = (relative(payload[0]) ? multiplyNumbers(capacity, amount) : addNumbers(capacity, amount)).asDouble();
  if (!(x >= 1)) x = 1;  // NaN too
  if (x > 100) x = 100;
  // Clamping comes first, so an infinite product never reaches the cast and the result stays in
  // 1..100. A capacity of 7 scaled by 1.5 gives 10.5 and is stored as 11.
  memory.set(0, Value(static_cast<std::int64_t>(std::floor(x + 0.5))));
  refreshSlot(engine.workbench(), slot);
}

// The rate must be stored before the routine is called, since the call passes no argument that
// could carry the new setting.
void applyTickRate(InternalFunctions& engine, Value tickRate) {
  engine.agent()[TableId::TickRate] = std::move(tickRate);
  engine.workbench().routines.callByName(kApplyTickRateRoutine);
}

void setTimer(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  Value ticks = toNumber(payload[0]);
  // Zero, negative or no number at all: no interval, so nothing changes.
  if (!ticks.isNumber() || !std::isfinite(ticks.asDouble()) || !(ticks.asDouble() > 0)) return;
  // Unit index 1 gives 1000 ms and any other value 60000. Ticks 30 with index 2 store {30, 60000},
  // one tick every 2000 ms.
  Value unit(payload[1] == Value(1) ? 1000 : 60000);
  applyTickRate(engine, Value::list({ticks, unit}));
}

void resetTimer(InternalFunctions& engine, const Value&) { applyTickRate(engine, Value::list({10, 1000})); }

void addTimedAction(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  Value& actions = engine.agent()[TableId::TimedActions];
  // A title already in the list ends the statement, so the existing entry keeps its tick rate and
  // counter.
  if (findByField(actions, payload[0], Value(1))) return;
  actions.push(Value::list({payload[0], toNumber(payload[1]), Value(0)}));
}

void removeTimedAction(InternalFunctions& engine, const Value& statement) {
  Value& actions = engine.agent()[TableId::TimedActions];
  actions = clearSeq(std::move(actions), Value(findByField(actions, statement[1], Value(1))));
}

Value changeLine(const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine("Change ");
  joinField(line, payload[1]);
  // Uses the same flag test as the runners, so the wording agrees with the arithmetic for the
  // emotion and both memory opcodes.
  joinText(line, relative(payload[0]) ? ": (Relational) by " : ": (Absolute) by ");
  joinField(line, payload[2]);
  return line;
}

Value setTimerLine(const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine("Set Quenlor Timer: ");
  joinField(line, payload[0]);
  joinText(line, payload[1] == Value(1) ? " T/P Second" : " T/P Minute");
  return line;
}

Value timedActionLine(std::string_view phrase, const Value& title) {
  Value line = displayLine(phrase);
  joinField(line, title);
  return line;
}

}  // namespace

void registerEmotionTimerStatements(OpcodeTable& table) {
  table.add(
      10131, [](InternalFunctions& e, const Value&) { setFlux(e, true); },
      [](const Value&) { return displayLine("Enable Emotional Flu&x"); });
  table.add(
      10132, [](InternalFunctions& e, const Value&) { setFlux(e, false); },
      [](const Value&) { return displayLine("Disable Emotional Flu&x"); });
  table.add(10133, changeEmotion, changeLine);
  table.add(
      10134,
      [](InternalFunctions& e, const Value& s) { changeMemory(e, s, TableId::ShortTermMemory, "memorySliders"); },
      changeLine);
  table.add(
      10135, [](InternalFunctions& e, const Value& s) { changeMemory(e, s, TableId::LongTermMemory, "memorySliders"); },
      changeLine);
  table.add(10140, setTimer, setTimerLine);
  table.add(10146, resetTimer, [](const Value&) { return displayLine("Reset Quenlor Timer: Default"); });
  table.add(10141, addTimedAction, [](const Value& s) {
    Value line = timedActionLine("Add Timed Action: ", s[1][0]);
    joinText(line, "  TickRate: ");
    joinField(line, s[1][1]);
    return line;
  });
  table.add(10142, removeTimedAction, [](const Value& s) { return timedActionLine("Remove Timed Action: ", s[1]); });
}

}  // namespace quenlor
