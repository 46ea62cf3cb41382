/*
 * Turns the editors' typed fields and pending statements into stored records, or answers a
 * refusal. Each function checks its input before it writes, and a successful send moves the
 * pending statements into the new record and leaves the pending list empty for the next one.
 */
#include "ui/logic/inductive_model.hpp"

#include "core/record_list.hpp"

namespace quenlor::ui::logic {

namespace {

bool blank(const Value& v) { return isBlank(v) != 0; }

// Anything that is not a list counts as an empty one, so callers can build a record or remove a
// position without testing the type.
Value pendingList(Agent& agent, TableId id) {
  const Value& pending = agent[id];
  return pending.isList() ? pending : Value::list();
}

// Wraps the payload as {opcode, payload}; sending the same statement twice keeps a single copy.
void addStatement(Value& temporaryFunctions, double opcode, Value payload) {
  temporaryFunctions = addUnique(std::move(temporaryFunctions), Value::list({Value(opcode), std::move(payload)}));
}

}  // namespace

std::optional<Refusal> sendInductiveRule(Agent& agent, const std::string& pattern) {
  Value rule = Value::list({Value::text(pattern), pendingList(agent, TableId::ILFunctions)});
  if (blank(rule[0]) || blank(rule[1])) return kBlankRuleRefusal;
  agent[TableId::InductiveLearning] = addUnique(agent[TableId::InductiveLearning], rule);
  // Emptied even when an equal rule was already stored, so the send counts as done either way.
  agent[TableId::ILFunctions] = Value::list();
  return std::nullopt;
}

std::optional<Refusal> sendCustomFunction(Agent& agent, const std::string& title, const std::string& pattern) {
  Value function = Value::list({Value::text(title), Value::text(pattern), pendingList(agent, TableId::ILExt)});
  // Title, pattern and pending list must all be filled; one blank field refuses the whole
  // function.
  for (const Value& field : function)
    if (blank(field)) return kBlankRuleRefusal;
  agent[TableId::ILExtensions] = addUnique(agent[TableId::ILExtensions], function);
  agent[TableId::ILExt] = Value::list();
  return std::nullopt;
}

std::optional<Refusal> removePendingStatement(Agent& agent, TableId pending, int position) {
  if (position <= 0) return kNoMatchingFunctionRefusal;
  agent[pending] = clearSeq(pendingList(agent, pending), Value(position));
  return std::nullopt;
}

std::optional<Refusal> sortMapStatement(const std::optional<std::string>& map, bool ascending,
                                        Value& temporaryFunctions) {
  if (!map) return kIlfFieldsRefusal;
  addStatement(temporaryFunctions, kSortMapOpcode, Value::list({Value::text(*map), Value(ascending ? 1 : 2)}));
  return std::nullopt;
}

std::optional<Refusal> newFuzzyFieldStatement(const std::string& field, Value& temporaryFunctions) {
  if (field.empty()) return kIlfFieldsRefusal;
  // The payload is the bare field name, unlike the sort statement, whose payload is a list.
  addStatement(temporaryFunctions, kAddFuzzyFieldOpcode, Value::text(field));
  return std::nullopt;
}

}  // namespace quenlor::ui::logic
