/*
 * Edits the OmegaLogic table and runs one of two effect sets depending on a condition set. Adding
 * and removing build their entry with the same function, so an entry added from a payload is found
 * again by an equal payload. Running a condition set does not touch the table itself: it goes
 * through two routines looked up by name in the workbench's registry. The display lines are built
 * from the payload alone.
 */
#include "engine/ilf/omega_statements.hpp"

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/omega/logic_routines.hpp"

namespace quenlor {

namespace {

bool filledList(const Value& v) { return v.isList() && !v.empty(); }

// The entry a payload stands for: its two lists, nothing more.
Value omegaEntry(const Value& payload) { return Value::list({payload[0], payload[1]}); }

void addOmegaLogic(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  // Both lists need at least one name: {{"a"}, {}} adds nothing.
  if (!filledList(payload[0]) || !filledList(payload[1])) return;
  Value& table = engine.agent()[TableId::OmegaLogic];
  table = addUnique(std::move(table), omegaEntry(payload));
}

void removeOmegaLogic(InternalFunctions& engine, const Value& statement) {
  Value& table = engine.agent()[TableId::OmegaLogic];
  // The position found is 1-based and 0 means no equal entry, so a result of 3 erases index 2.
  std::int64_t pos = findElement(table, omegaEntry(statement[1]));
  if (pos) table.erase(static_cast<std::size_t>(pos - 1));
}

void runConditionSet(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  const RoutineRegistry& routines = engine.workbench().routines;
  int check = routines.routineId(kConditionsAreMetRoutine);
  int run = routines.routineId(kRunAssociatedEffectsRoutine);
  // An id of 0 means the routine is not registered. Both are checked before either is called, so
  // no condition is evaluated when its effects could not be run.
  if (!check || !run) return;
  // A list holding the one name, so that the name is never read as a list of names.
  std::optional<Value> met = routines.call(check, Value::list({Value::list({payload[0]})}));
  // No result, or any result other than 1, counts as not met and picks the second effect set.
  Value chosen = (met && *met == Value(1)) ? payload[1] : payload[2];
  // The chosen name is wrapped in a list of its own for the same reason as the condition-set name
  // above.
  routines.call(run, Value::list({Value::list({chosen})}));
}

// "(" + the names, each but the last followed by ", ", + ")"; nothing for none.
void joinNames(Value& line, const Value& names) {
  if (!filledList(names)) return;
  joinText(line, "(");
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) joinText(line, ", ");
    joinField(line, names[i]);
  }
  joinText(line, ")");
}

Value omegaLine(std::string_view phrase, const Value& statement) {
  // Shows the effect sets, then the arrow, then the condition sets, in payload order.
  Value payload = statement[1];
  Value line = displayLine(phrase);
  joinNames(line, payload[0]);
  joinText(line, " --> ");
  joinNames(line, payload[1]);
  return line;
}

Value addOmegaLine(const Value& statement) { return omegaLine("Add Omega Logic: ", statement); }
Value removeOmegaLine(const Value& statement) { return omegaLine("Remove Omega Logic: ", statement); }

Value runConditionSetLine(const Value& statement) {
  Value line = displayLine("Run Condition Set: ");
  joinField(line, statement[1][0]);
  return line;
}

}  // namespace

void registerOmegaStatements(OpcodeTable& table) {
  table.add(kIlfAddOmegaLogic, addOmegaLogic, addOmegaLine);
  table.add(kIlfRemoveOmegaLogic, removeOmegaLogic, removeOmegaLine);
  table.add(kIlfRunConditionSet, runConditionSet, runConditionSetLine);
}

}  // namespace quenlor
