/*
 * Carries out three kinds of statement against the running engine: ordering a map by weight,
 * learning a sentence mapping and giving a reply. Handlers read their fields from element 1 of the
 * statement, and a partner function builds the display line from the same fields without touching
 * the engine. The registration function pairs the two under one opcode, which is how they are
 * reached.
 */
#include "engine/ilf/map_training.hpp"

#include <optional>

#include "core/agent.hpp"
#include "core/weighted.hpp"
#include "core/workbench.hpp"
#include "dialogue/input_road.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/session.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/link_statements.hpp"

namespace quenlor {

namespace {

// Sort Map reorders a link or input/output map only: the base maps never
// move, since the link maps point into them by position.
void sortMap(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  const std::optional<TableId> id = linkMapByName(payload[0]);
  // A name that stands for no sortable map ends the statement with the agent unchanged.
  if (!id) return;
  Value& table = engine.agent()[*id];
  table = sortByWeight(std::move(table), payload[1]);
}

void mapSentence(InternalFunctions& engine, const Value& statement) {
  Value record = mapSentenceRecord(statement[1]);
  DialogueSession& session = engine.session();
  session.lastMappingRecord = record;
  // The record is kept (and written while recording) before it is learned.
  addMimicRecord(session.mimic, record, engine.workbench().recorder());
  mapWeightedInput(engine.agent(), record);
}

void respond(InternalFunctions& engine, const Value& statement) {
  DialogueSession& session = engine.session();
  outputResponse(engine.workbench(), session, statement[1][0]);
  // Copied after the reply has been put out, so the kept transcript includes what the reply did to
  // the session record.
  session.sessionTranscript = session.sessionRecord;
}

Value sortMapLine(const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine("Sort Map: ");
  joinField(line, payload[0]);
  // Only 1 reads as ascending; 2 or any other order is shown as descending.
  joinText(line, payload[1] == Value(1) ? ", Ascending" : ", Descending");
  return line;
}

Value mapSentenceLine(const Value& statement) {
  Value line = displayLine("Map Sentence: ");
  joinField(line, statement[1][0]);
  return line;
}

Value respondLine(const Value& statement) {
  Value line = displayLine("Respond: ");
  joinField(line, statement[1][0]);
  return line;
}

}  // namespace

Value mapSentenceRecord(const Value& payload) {
  // Regroups the seven flat fields into five: {s, t, subject, object, verb, order, flag} becomes
  // {s, t, order, {subject, object, verb}, flag}, so payload field 5 moves ahead of fields 2 to 4.
  Value input =
      Value::list({payload[0], payload[1], payload[5], Value::list({payload[2], payload[3], payload[4]}), payload[6]});
  Value empty = Value::list();
  // The empty output part keeps the same five-field shape as the input, with 0 as its flag.
  Value output = Value::list({empty, empty, empty, Value::list({empty, empty, empty}), Value(0)});
  return Value::list({input, output});
}

void registerMapTrainingStatements(OpcodeTable& table) {
  table.add(kIlfSortMap, sortMap, sortMapLine);
  table.add(kIlfMapSentence, mapSentence, mapSentenceLine);
  table.add(kIlfRespond, respond, respondLine);
}

}  // namespace quenlor
