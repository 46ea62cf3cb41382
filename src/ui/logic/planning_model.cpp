/*
 * Edits the agent's planning table and turns it into the lines and field values the Planning panel
 * shows. A record pairs a signal name with its consequences, each laid out as {title, part,
 * {aspect, direction, amount}}. Sending creates what is missing for the signal and then adds the
 * consequence. Removing and loading take a chosen position together with its text, and act only
 * when the line rebuilt from the table still equals that text. Positions count from 1, while
 * element access counts from 0.
 */
#include "ui/logic/planning_model.hpp"

#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor {

namespace {

// A stored field as the lists show it: texts as they are, numbers printed.
std::string shown(const Value& v) { return v.isList() ? toString(v) : valueToText(v); }

// Position 0, meaning nothing chosen, and positions past the end give an empty list.
Value recordAt(const Value& table, int position) {
  if (position <= 0 || static_cast<std::size_t>(position) > table.size()) return Value::list();
  return table[static_cast<std::size_t>(position - 1)];
}

// A record that is not a list, or lacks a consequence list, counts as having no consequences.
Value consequencesOf(const Value& planning, int s) {
  Value record = recordAt(planning, s);
  return record.isList() && record.size() >= 2 && record[1].isList() ? record[1] : Value::list();
}

// The chosen signal line still names the record at its position.
bool signalMatches(const Value& planning, const ChosenLine& signal) {
  if (signal.position <= 0 || static_cast<std::size_t>(signal.position) > planning.size()) return false;
  return shown(recordAt(planning, signal.position)[0]) == signal.text;
}

// The signal is checked first because the same consequence text can stand under several signals,
// and the position alone would not tell them apart.
bool consequenceMatches(const Value& planning, const ChosenLine& signal, const ChosenLine& consequence) {
  if (!signalMatches(planning, signal)) return false;
  Value consequences = consequencesOf(planning, signal.position);
  if (consequence.position <= 0 || static_cast<std::size_t>(consequence.position) > consequences.size()) return false;
  return consequenceLine(consequences[static_cast<std::size_t>(consequence.position - 1)]) == consequence.text;
}

}  // namespace

std::vector<std::string> planningSignalNames(const Value& planning) {
  std::vector<std::string> names;
  // A damaged record still gets a line, an empty one, so that list positions keep matching table
  // positions.
  for (const Value& record : planning) names.push_back(record.isList() ? shown(record[0]) : std::string());
  return names;
}

// Title T, part P, aspect A, an increase and amount 5 read as "{T, P, {A, Increase, 5}}".
// consequenceMatches compares against this exact text, so the lists must be filled with lines made
// here.
std::string consequenceLine(const Value& consequence) {
  const Value part = consequence[1];
  const Value change = consequence[2];
  std::string line = "{" + shown(consequence[0]) + ", ";
  line += part.isList() && part.empty() ? "{}" : shown(part);
  line += ", {" + shown(change[0]) + ", ";
  // Any direction other than the increase value reads as a decrease, and loadConsequenceAt decides
  // the same way.
  line += change[1] == Value(kPlanningIncrease) ? "Increase, " : "Decrease, ";
  line += valueToText(change[2]) + "}}";
  return line;
}

std::vector<std::string> consequenceLines(const Value& planning, int s) {
  std::vector<std::string> lines;
  for (const Value& consequence : consequencesOf(planning, s)) lines.push_back(consequenceLine(consequence));
  return lines;
}

std::optional<PanelMessage> sendPlanning(Agent& agent, const PlanningFields& fields, const Item& chosenSignal) {
  std::string signal = fields.signal;
  // A typed name wins over the selected line.
  if (signal.empty()) signal = chosenSignal.value_or("");
  // Checked before any table is touched, so a refusal leaves the agent unchanged. The part may be
  // empty and is not checked.
  if (signal.empty() || fields.title.empty() || fields.aspect.empty() || fields.amount.empty())
    return PanelMessage{"Not all of the required boxes were filled in.", "Can't Send Planning Data"};

  const Value name = Value::text(signal);
  // Index 1 is an increase; everything else, no selection included, is stored as a decrease.
  const Value direction(fields.directionIndex == 1 ? kPlanningIncrease : kPlanningDecrease);
  const Value consequence =
      Value::list({Value::text(fields.title), Value::text(fields.part),
                   Value::list({Value::text(fields.aspect), direction, toNumber(Value::text(fields.amount))})});
  Value& planning = agent[TableId::Planning];
  planning = addKeyIfMissing(std::move(planning), name);
  Value& active = agent[TableId::ActiveSignals];
  // Added only when the name has no entry yet, so a signal already listed keeps its current value.
  if (!findByField(active, name, Value(1))) active.push(Value::list({name, Value(0)}));
  planning = addConsequence(std::move(planning), Value(findPlanningSignal(planning, name)), consequence);
  return std::nullopt;
}

// There are three outcomes: a message when nothing is selected, an empty result when the line is
// out of date, and otherwise whether the table changed.
PlanningResult removePlanningSignalAt(Agent& agent, const ChosenLine& signal) {
  if (signal.position <= 0)
    return {PanelMessage{"You must select the Signal to remove.", "Can't Remove Signal"}, false};
  if (!signalMatches(agent[TableId::Planning], signal)) return {};
  // The signal files are passed along because their references to signals are renumbered when a
  // record goes.
  bool changed = removePlanningSignal(agent[TableId::Planning], agent[TableId::SignalFiles], Value(signal.position));
  return {std::nullopt, changed};
}

PlanningResult removeConsequenceAt(Agent& agent, const ChosenLine& signal, const ChosenLine& consequence) {
  if (signal.position <= 0 || consequence.position <= 0)
    return {PanelMessage{"You must select a Consequence to remove,\nand a Signal to remove from.",
                         "Can't Remove Consequence"},
            false};
  Value& planning = agent[TableId::Planning];
  if (!consequenceMatches(planning, signal, consequence)) return {};
  // consequenceMatches has already shown that the position is in range and that the record holds a
  // consequence list, so both can be used here without further checks.
  Value* record = planning.mutableAt(static_cast<std::size_t>(signal.position - 1));
  record->set(1, clearSeq((*record)[1], Value(consequence.position)));
  return {std::nullopt, true};
}

// Leaves the table as it is; the agent is const here and the caller does the removal. A result
// with neither message nor values means the lines were out of date.
LoadResult loadConsequenceAt(const Agent& agent, const ChosenLine& signal, const ChosenLine& consequence) {
  if (signal.position <= 0 || consequence.position <= 0)
    return {
        PanelMessage{"You must select a Consequence to load,\nand a Signal to load from.", "Can't Load Consequence"},
        std::nullopt};
  const Value& planning = agent[TableId::Planning];
  if (!consequenceMatches(planning, signal, consequence)) return {};
  const Value c = consequencesOf(planning, signal.position)[static_cast<std::size_t>(consequence.position - 1)];
  LoadedConsequence loaded;
  loaded.fields.signal = signal.text;
  loaded.fields.title = shown(c[0]);
  const Value part = c[1];
  // An empty part marks a consequence sent from the plain form; for example, part P selects the
  // part form and fills its field.
  loaded.partForm = !(part.isList() && part.empty());
  if (loaded.partForm) loaded.fields.part = shown(part);
  const Value change = c[2];
  loaded.fields.aspect = shown(change[0]);
  // Gives the pick list position that sendPlanning turns back into the same direction.
  loaded.fields.directionIndex = change[1] == Value(kPlanningIncrease) ? 1 : 2;
  loaded.fields.amount = valueToText(change[2]);
  return {std::nullopt, loaded};
}

}  // namespace quenlor
