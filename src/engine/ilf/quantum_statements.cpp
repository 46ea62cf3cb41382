/*
 * Adds and removes entries in three logic tables of the agent, with one function per table that
 * serves both directions through a flag. A handler first turns the payload into an entry and then
 * stores or removes that entry, so both directions compare the same built form and not the typed
 * one. Adding a responsive record is the exception, as it has its own builder. The line functions
 * only read the stored statement.
 */
#include "engine/ilf/quantum_statements.hpp"

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "core/logic_entries.hpp"
#include "dialogue/responsive.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

void quantum(InternalFunctions& engine, const Value& statement, bool add) {
  // When no entry can be built from the payload, the table is left alone.
  if (auto entry = quantumEntry(statement[1])) storeOrRemove(agentTable(engine, TableId::QuantumLogic), *entry, add);
}

// The form flag is the statement's third element, beside the payload and not in it. {10102,
// payload, 1} is the aspect form; {10102, payload, 0}, or a statement with only two elements, is
// the description form.
bool isAspectForm(const Value& statement) { return statement.size() >= 3 && statement[2] != Value(0); }

void relational(InternalFunctions& engine, const Value& statement, bool add) {
  Agent& agent = engine.agent();
  // The Vocabulary table is passed in as well because building the entry can learn the words it
  // names, on removal as on adding.
  if (auto entry = relationalEntry(agent[TableId::Vocabulary], statement[1], isAspectForm(statement)))
    storeOrRemove(agent[TableId::RelationalLogic], *entry, add);
}

// Requires two texts followed by a list; the size is tested before the fields are read.
bool isResponsivePayload(const Value& payload) {
  return payload.isList() && payload.size() >= 3 && isTextValue(payload[0]) && isTextValue(payload[1]) &&
         payload[2].isList();
}

void responsive(InternalFunctions& engine, const Value& statement, bool add) {
  Value payload = statement[1];
  if (!isResponsivePayload(payload)) return;
  Agent& agent = engine.agent();
  // Only the first three fields make up the record; anything after them is dropped.
  Value record = payload.slice(0, 3);
  if (add) {
    Value& table = agent[TableId::ResponsiveLogic];
    // The table is moved into the call and the result put back, so the agent's own slot is not to
    // be relied on until the assignment is done.
    table = buildResponsiveRecord(agent, std::move(table), record);
    return;
  }
  // Removal looks for the normalised record, not for the payload as it was typed.
  Value entry = normaliseResponsiveRecord(agent, record);
  storeOrRemove(agent[TableId::ResponsiveLogic], entry, false);
}

Value quantumLine(std::string_view phrase, const Value& statement) {
  Value payload = statement[1];
  Value object = payload[1];
  Value line = displayLine(phrase);
  joinShown(line, payload[0]);
  Value part = object[1];
  // The object is {title, part}. With an empty part the line reads "aspect of title" instead of
  // "aspect of part of title".
  if (!(isTextValue(part) && part.empty())) {
    joinText(line, " of ");
    joinShown(line, part);
  }
  joinText(line, " of ");
  joinShown(line, object[0]);
  return line;
}

// The aspect form names its comparison as the aspect panels do (Over,
// TheSameAs, Under); the description form its relation.
Value relationalLine(std::string_view phrase, const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine(phrase);
  joinText(line, "{");
  joinShown(line, payload[0]);
  joinText(line, ", ");
  // The same payload field is named from a different code table in each form, so the flag has to
  // be read here just as it is when the statement runs.
  joinShown(line, isAspectForm(statement) ? uosFuncName(payload[1]) : relFuncName(payload[1]));
  joinText(line, ", ");
  // Only the first element of the third field is shown.
  joinShown(line, payload[2][0]);
  joinText(line, ", ");
  joinShown(line, payload[3]);
  joinText(line, "}");
  return line;
}

Value responsiveLine(std::string_view phrase, const Value& statement) {
  // Shows the input and output statements; the list of matches does not appear in the line.
  Value payload = statement[1];
  Value line = displayLine(phrase);
  joinText(line, "(");
  joinShown(line, payload[0]);
  joinText(line, ", ");
  joinShown(line, payload[1]);
  joinText(line, ")");
  return line;
}

}  // namespace

void registerQuantumStatements(OpcodeTable& table) {
  // The lambdas fix the direction, so the paired opcodes differ only in the flag and the phrase
  // they pass on.
  table.add(
      kIlfAddQuantum, [](InternalFunctions& e, const Value& s) { quantum(e, s, true); },
      [](const Value& s) { return quantumLine("Add Q. Logic: ", s); });
  table.add(
      kIlfRemoveQuantum, [](InternalFunctions& e, const Value& s) { quantum(e, s, false); },
      [](const Value& s) { return quantumLine("Remove Q. Logic: ", s); });
  table.add(
      kIlfAddRelational, [](InternalFunctions& e, const Value& s) { relational(e, s, true); },
      [](const Value& s) { return relationalLine("Add Rel. Logic: ", s); });
  table.add(
      kIlfRemoveRelational, [](InternalFunctions& e, const Value& s) { relational(e, s, false); },
      [](const Value& s) { return relationalLine("Remove Rel. Logic: ", s); });
  table.add(
      kIlfAddResponsive, [](InternalFunctions& e, const Value& s) { responsive(e, s, true); },
      [](const Value& s) { return responsiveLine("Add Resp. Log: ", s); });
  table.add(
      kIlfRemoveResponsive, [](InternalFunctions& e, const Value& s) { responsive(e, s, false); },
      [](const Value& s) { return responsiveLine("Remove Resp. Log: ", s); });
}

}  // namespace quenlor
