/*
 * Gives the internal-function interpreter its statements for running an action and for adding or
 * removing actions, abstract logic and associative logic. Registration pairs each opcode with a
 * handler that does the work and a function that builds its display line. A handler takes its
 * payload from the statement's second field, checks the shape and returns without touching a table
 * when it does not fit. The edits go straight to the agent's own tables.
 */
#include "engine/ilf/action_statements.hpp"

#include "core/agent.hpp"
#include "core/keyed_index.hpp"
#include "core/logic_entries.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"
#include "engine/omega/logic_routines.hpp"

namespace quenlor {

namespace {

// The action is started through the workbench's routine table by name, with the title as the sole
// argument; a title that is not text starts nothing.
void runAction(InternalFunctions& engine, const Value& statement) {
  Value title = statement[1];
  if (!isTextValue(title)) return;
  engine.workbench().routines.callByName(kExecuteActionRoutine, Value::list({title}));
}

// Field k of the payload differs between the stored statement and the copy
// whose reply markers were filled.
bool filledFromConversation(InternalFunctions& engine, const Value& payload, std::size_t k) {
  // The comparison is by value, so a marker whose filling equals the stored field counts as
  // unchanged.
  Value stored = engine.storedStatement()[1];
  return stored[k] != payload[k];
}

void addAction(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  Value record = actionRecord(payload);
  if (!record.isList()) return;
  // A non-zero type carries a program path and a comm file, so text taken from the conversation
  // could decide what gets started; such a record is refused and logged. A combination holds only
  // titles and skips this test. Indexes 2 and 3 exist here because actionRecord demands four
  // fields of a non-zero type.
  if (record[0] != Value(0) &&
      (filledFromConversation(engine, payload, 2) || filledFromConversation(engine, payload, 3))) {
    engine.workbench().logAction("Add Action Refused - Program Path From Conversation\n");
    return;
  }
  // One action per title, letter case counting.
  Value& actions = agentTable(engine, TableId::Actions);
  // A title already present leaves the stored action as it was; the new record is dropped, not
  // merged.
  if (!findIndexed(actions, IndexKey::Field2, record[1])) pushIndexed(actions, record);
}

void removeActionStatement(InternalFunctions& engine, const Value& statement) {
  Value title = statement[1];
  if (!isTextValue(title)) return;
  // The first action of that title in any letter case.
  Value& actions = agentTable(engine, TableId::Actions);
  Value wanted = toLowerCase(title);
  if (wanted.empty()) return;
  // Adding tells letter cases apart, so "Mail" and "mail" can both be stored; removing "MAIL" then
  // erases the earlier one and leaves the other.
  if (std::int64_t at = findIndexed(actions, IndexKey::Field2Lower, wanted)) eraseIndexed(actions, at);
}

bool isAbstractPayload(const Value& p) {
  // The third field is passed on without a type check, so only its presence is assured here.
  return p.isList() && p.size() >= 4 && p[0].isNumber() && isTextValue(p[1]) && isTextValue(p[3]);
}

// Adding and removing build the entry the same way, so a removal with the same payload asks for
// the very record an addition would store. The payload order differs from the argument order of
// abstractEntry: its fourth field goes first.
void abstractLogic(InternalFunctions& engine, const Value& statement, bool add) {
  Value p = statement[1];
  if (!isAbstractPayload(p)) return;
  storeOrRemove(agentTable(engine, TableId::AbstractLogic), abstractEntry(p[3], p[1], p[0], p[2]), add);
}

void associativeLogic(InternalFunctions& engine, const Value& statement, bool add) {
  Value p = statement[1];
  // The pair itself becomes the record, so it must hold exactly two lists; what the blocks contain
  // is not checked.
  if (!p.isList() || p.size() != 2 || !p[0].isList() || !p[1].isList()) return;
  storeOrRemove(agentTable(engine, TableId::AExt), p, add);
}

Value addActionLine(const Value& statement) {
  Value p = statement[1];
  Value line = displayLine("Add Action: ");
  joinText(line, p[0] == Value(1) ? "Standard, " : "Combination, ");
  joinShown(line, p[1]);
  return line;
}

Value abstractLine(std::string_view phrase, const Value& statement) {
  Value p = statement[1];
  Value line = displayLine(phrase);
  joinText(line, p[0] == Value(24) ? "Void " : "Exists ");
  joinShown(line, p[3]);
  return line;
}

// Each block's values, texts but the last followed by ", "; " <==> " after a
// first block that has values.
Value associativeLine(std::string_view phrase, const Value& statement) {
  Value p = statement[1];
  Value line = displayLine(phrase);
  for (std::size_t b = 0; b < 2; ++b) {
    // With texts a and b in the first block and c in the second, the line gets a, a comma, b, the
    // arrow, then c. A block whose second field is no list adds nothing.
    Value values = p[b][1];
    if (!values.isList()) continue;
    for (std::size_t i = 0; i < values.size(); ++i) {
      Value v = values[i];
      joinShown(line, v);
      if (isTextValue(v) && i + 1 < values.size()) joinText(line, ", ");
      if (b == 0 && i + 1 == values.size()) joinText(line, " <==> ");
    }
  }
  return line;
}

}  // namespace

Value actionRecord(const Value& payload) {
  if (!payload.isList() || payload.size() < 2 || !payload[0].isNumber() || !isTextValue(payload[1])) return Value();
  // A blank result means refusal, which addAction detects by its not being a list. Fields beyond
  // the fourth are kept.
  if (payload[0] != Value(0)) return payload.size() >= 4 ? payload : Value();
  // A combination keeps its sub-titles x3..xn as one list in field 3, whatever
  // they are: the ILF window sends the characters of one typed text, which
  // thus name one action.
  return Value::list({payload[0], payload[1], payload.slice(2, payload.size())});
}

void registerActionStatements(OpcodeTable& table) {
  table.add(kIlfRunAction, runAction, [](const Value& s) { return fieldLine("Run Action: ", s); });
  table.add(kIlfAddAction, addAction, addActionLine);
  table.add(kIlfRemoveAction, removeActionStatement, [](const Value& s) { return fieldLine("Remove Action: ", s); });
  table.add(
      kIlfAddAbstract, [](InternalFunctions& e, const Value& s) { abstractLogic(e, s, true); },
      [](const Value& s) { return abstractLine("Add Abstract Logic: ", s); });
  table.add(
      kIlfRemoveAbstract, [](InternalFunctions& e, const Value& s) { abstractLogic(e, s, false); },
      [](const Value& s) { return abstractLine("Remove Abstract Logic: ", s); });
  table.add(
      kIlfAddAssociative, [](InternalFunctions& e, const Value& s) { associativeLogic(e, s, true); },
      [](const Value& s) { return associativeLine("Add Associative Logic: ", s); });
  table.add(
      kIlfRemoveAssociative, [](InternalFunctions& e, const Value& s) { associativeLogic(e, s, false); },
      [](const Value& s) { return associativeLine("Remove Associative Logic: ", s); });
}

}  // namespace quenlor
