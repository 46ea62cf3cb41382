/*
 * Maintains two linked agent tables: the signal files, each with a check rate and a list of
 * affected signals, and the planning records, each with a signal and its consequences. An affected
 * signal refers to its planning record by position, so statements that need a signal look it up in
 * Planning first, and the adding ones create it when missing. Searches give 1-based positions with
 * 0 for not found. Numbers typed as text are converted as the statement runs, while the display
 * lines show them as stored.
 */
#include "engine/ilf/signal_planning_statements.hpp"

#include "core/agent.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

// These two return references into the agent, so assigning to the result changes the agent's own
// table.
Value& signalFiles(InternalFunctions& engine) { return engine.agent()[TableId::SignalFiles]; }
Value& planning(InternalFunctions& engine) { return engine.agent()[TableId::Planning]; }

// Sets field (0-based) of record k (1-based) of a table in place.
void setField(Value& table, std::int64_t k, std::size_t field, Value v) {
  Value* record = table.mutableAt(static_cast<std::size_t>(k - 1));
  // A record that is missing, not a list or too short for the field is left as it is, so a write
  // never lengthens a record.
  if (record && record->isList() && record->size() > field) record->set(field, std::move(v));
}

void addSignalFileStatement(InternalFunctions& engine, const Value& statement) {
  if (!pathAsStored(engine, statement, 0)) return;
  Value payload = statement[1];
  Value rate = toNumber(payload[1]);
  // A rate that cannot be read as a number ends the statement before the table is touched.
  if (!rate.isNumber()) return;
  Value& files = signalFiles(engine);
  // A file already listed only gets the new rate and keeps its affected signals. A new one starts
  // as {path, rate, {}, 0}.
  if (std::int64_t k = findSignalFile(files, payload[0]))
    setField(files, k, 1, rate);
  else
    files.push(Value::list({payload[0], rate, Value::list(), Value(0)}));
}

void removeSignalFile(InternalFunctions& engine, const Value& statement) {
  // The whole payload is the path here, not a list whose first field is the path.
  if (!pathAsStored(engine, statement, kWholePayload)) return;
  Value& files = signalFiles(engine);
  files = clearSeq(std::move(files), Value(findSignalFile(files, statement[1])));
}

void setCheckRate(InternalFunctions& engine, const Value& statement) {
  if (!pathAsStored(engine, statement, 0)) return;
  Value payload = statement[1];
  Value& files = signalFiles(engine);
  // A file that is not listed is not added.
  if (std::int64_t k = findSignalFile(files, payload[0])) setField(files, k, 1, toNumber(payload[1]));
}

void addAffectedSignal(InternalFunctions& engine, const Value& statement) {
  if (!pathAsStored(engine, statement, 0)) return;
  Value payload = statement[1];
  Value path = payload[0];
  // Checked before addSignalFile, so that an empty path never becomes a record.
  if (!path.isList() || path.empty()) return;
  Value& files = signalFiles(engine);
  files = addSignalFile(std::move(files), path);
  std::int64_t k = findSignalFile(files, path);
  if (!k) return;
  Value& plans = planning(engine);
  // The signal has to be in Planning before its position is taken for the entry below.
  plans = addKeyIfMissing(std::move(plans), payload[2]);
  // The second field is the signal's position in Planning: a signal in the third record is stored
  // as 3. Reordering or removing Planning records would make these entries name other signals.
  Value affected =
      Value::list({toNumber(payload[1]), Value(findPlanningSignal(plans, payload[2])), payload[3], payload[4]});
  // addUnique keeps an equal entry from being listed twice for the same file.
  setField(files, k, 2, addUnique(files.at1(k)[2], affected));
}

void removeAffectedSignal(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  Value& files = signalFiles(engine);
  std::int64_t k = findSignalFile(files, payload[0]);
  if (!k) return;
  Value s(findPlanningSignal(planning(engine), payload[1]));
  Value affected = files.at1(k)[2];
  // Field 2, counted from 1, is the Planning position that addAffectedSignal stored, so the entry
  // is matched by signal whatever its other fields hold.
  setField(files, k, 2, clearSeq(affected, Value(findByField(affected, s, Value(2)))));
}

// The consequence with its amount read as a number.
Value readConsequence(const Value& consequence) {
  Value c = consequence;
  Value change = c[2];
  // A consequence of any other shape is returned unchanged. Otherwise {a, b, {c, d, "5"}} becomes
  // {a, b, {c, d, 5}}.
  if (!c.isList() || c.size() < 3 || !change.isList() || change.size() < 3) return c;
  change.set(2, toNumber(change[2]));
  c.set(2, change);
  return c;
}

void addPlanningData(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  Value& plans = planning(engine);
  if (!findPlanningSignal(plans, payload[0])) plans = addKeyIfMissing(std::move(plans), payload[0]);
  // Looked up again because the signal may only just have been added.
  Value s(findPlanningSignal(plans, payload[0]));
  plans = addConsequence(std::move(plans), s, readConsequence(payload[1]));
}

void removePlanningData(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  Value& plans = planning(engine);
  std::int64_t s = findPlanningSignal(plans, payload[0]);
  if (!s) return;
  // Converted just as on adding, so that a typed amount can equal the number in the table.
  Value m(findConsequence(plans, Value(s), readConsequence(payload[1])));
  // Only the consequence goes. The signal's record stays even when its list becomes empty, which
  // keeps the positions held by the signal files valid.
  setField(plans, s, 1, clearSeq(plans.at1(s)[1], m));
}

Value line2(std::string_view a, const Value& x, std::string_view b, const Value& y) {
  Value line = displayLine(a);
  joinField(line, x);
  joinText(line, b);
  joinField(line, y);
  return line;
}

Value planningLine(std::string_view phrase, const Value& statement) {
  Value payload = statement[1];
  Value consequence = payload[1];
  Value line = displayLine(phrase);
  // The payload is {signal, consequence}, but the line shows the consequence first and the signal
  // after the arrow.
  joinField(line, consequence[2][0]);
  joinText(line, " of ");
  Value part = consequence[1];
  // An empty part is left out together with its " of ".
  if (!(part.isList() && part.empty())) {
    joinField(line, part);
    joinText(line, " of ");
  }
  joinField(line, consequence[0]);
  joinText(line, " -> ");
  joinField(line, payload[0]);
  return line;
}

}  // namespace

void registerSignalPlanningStatements(OpcodeTable& table) {
  table.add(10136, addSignalFileStatement,
            [](const Value& s) { return line2("Add Signal File: ", s[1][0], " with CheckRate: ", s[1][1]); });
  table.add(10137, removeSignalFile, [](const Value& s) {
    Value line = displayLine("Remove Signal File: ");
    joinField(line, s[1]);
    return line;
  });
  table.add(10147, setCheckRate,
            [](const Value& s) { return line2("Set Signal File ", s[1][0], " CheckRate to ", s[1][1]); });
  // The signal is payload field 2 when adding but field 1 when removing; the file path is field 0
  // in both.
  table.add(10138, addAffectedSignal,
            [](const Value& s) { return line2("Add Affected Signal: ", s[1][2], " To Signal File: ", s[1][0]); });
  table.add(10139, removeAffectedSignal,
            [](const Value& s) { return line2("Remove Affected Signal: ", s[1][1], " from Signal File ", s[1][0]); });
  table.add(10148, addPlanningData, [](const Value& s) { return planningLine("Add P. Data: ", s); });
  table.add(10149, removePlanningData, [](const Value& s) { return planningLine("Remove P. Data: ", s); });
}

}  // namespace quenlor
