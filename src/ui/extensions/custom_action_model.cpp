/*
 * Edits custom actions as plain values: steps gather in a pending list, storing moves them into
 * CActions under a name, and loading takes an entry back out for editing.
 */
#include "ui/extensions/custom_action_model.hpp"

#include "core/code_tables.hpp"
#include "core/record_list.hpp"

namespace quenlor::ui::extensions {

void addPendingStep(Value& pending, std::string_view tag, std::string_view name) {
  pending.push(Value::list({Value::text(tag), Value::text(name)}));
}

bool storeCustomAction(Agent& agent, std::string_view name, Value& pending) {
  if (name.empty() || pending.empty()) return false;
  // Pushed before pending is emptied on the next line; reversing the two would store an action
  // without steps.
  agent[TableId::CActions].push(Value::list({Value::text(name), pending}));
  pending = Value::list();
  return true;
}

bool loadCustomAction(Agent& agent, int position, std::string& name, Value& pending) {
  Value& table = agent[TableId::CActions];
  if (position <= 0 || static_cast<std::size_t>(position) > table.size()) return false;
  // Held locally because the removal below takes the entry out of the table.
  const Value entry = table.at1(position);
  table = clearSeq(std::move(table), Value(position));
  name = toString(entry[0]);
  // An entry whose steps are not a list loads as an action with no steps.
  pending = entry[1].isList() ? entry[1] : Value::list();
  return true;
}

std::vector<std::string> pendingStepNames(const Value& pending) {
  std::vector<std::string> out;
  for (const Value& step : pending) out.push_back(toString(step[1]));
  return out;
}

std::string formatCustomFunction(const Value& entry) {
  std::string text = toString(entry[0]);
  const Value statements = entry[2];
  if (!statements.isList() || statements.isByteString() || statements.empty()) return text;
  text += "  -";
  // Title "T" with two statements gives "T  -  X  Y", X and Y being their opcode names.
  for (const Value& statement : statements) text += "  " + toString(opcodeName(statement[0]));
  return text;
}

}  // namespace quenlor::ui::extensions
