/*
 * Turns the signal file and active signal tables into list lines and carries out the edits made
 * through those lists. A file record is {path, rate, affected signals}, and an affected signal is
 * {line, Planning position, toggle, parameters}. Set and Send find or add a record by path, while
 * Load and Remove first rebuild the chosen line from the table and stop if it differs from what
 * the list showed. Positions count from 1 throughout, hence the minus one at each index. Refusals
 * come back as messages for the caller to display.
 */
#include "ui/environment/signal_model.hpp"

#include "core/code_tables.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor {

namespace {

// A list is written in print notation and anything else as plain text.
std::string shown(const Value& v) { return v.isList() ? toString(v) : valueToText(v); }

// For three items the positions 1 to 3 pass. The test against 0 is needed because 0 would pass the
// size comparison and then become index -1 at the callers.
bool isPosition(const Value& list, int p) { return p > 0 && static_cast<std::size_t>(p) <= list.size(); }

// A position outside the table or a record without an affected list gives an empty list, so
// callers can loop over the result or test a position in it without further checks.
Value affectedOf(const Value& signalFiles, int r) {
  if (!isPosition(signalFiles, r)) return Value::list();
  Value record = signalFiles[static_cast<std::size_t>(r - 1)];
  return record.isList() && record.size() >= 3 && record[2].isList() ? record[2] : Value::list();
}

// The planning record's name at an affected signal's position; nothing when
// the position names no record.
std::optional<std::string> signalName(const Value& planning, const Value& position) {
  // Positions into Planning count from 1, as findPlanningSignal returns them.
  if (!position.isNumber()) return std::nullopt;
  Value record = planning.at1(position.asInt());
  if (!record.isList() || record.empty()) return std::nullopt;
  return shown(record[0]);
}

// Compares the whole line, so a changed rate counts as a mismatch too: a list showing "(5)" no
// longer matches once the record holds 10. The position is tested first because it guards the
// index.
bool recordMatches(const Value& signalFiles, const ChosenLine& record) {
  return isPosition(signalFiles, record.position) &&
         signalFileLine(signalFiles[static_cast<std::size_t>(record.position - 1)]) == record.text;
}

// The file record must match before its affected list is consulted. The compared line contains the
// signal's name from Planning, so a signal renamed since the list was filled is also a mismatch.
bool affectedMatches(const Agent& agent, const ChosenLine& record, const ChosenLine& affected) {
  if (!recordMatches(agent[TableId::SignalFiles], record)) return false;
  Value list = affectedOf(agent[TableId::SignalFiles], record.position);
  return isPosition(list, affected.position) &&
         affectedSignalLine(agent[TableId::Planning], list[static_cast<std::size_t>(affected.position - 1)]) ==
             affected.text;
}

// Adds the path if it is new, then looks it up, so an old and a new record both give their
// position. Callers pass a path that is not empty.
std::int64_t recordForPath(Agent& agent, const std::string& path) {
  Value& files = agent[TableId::SignalFiles];
  const Value text = Value::text(path);
  files = addSignalFile(std::move(files), text);
  return findSignalFile(files, text);
}

}  // namespace

// Fills the list and also serves the comparison in recordMatches(). Both must use this one
// function, or no chosen line would match.
std::string signalFileLine(const Value& record) { return shown(record[0]) + "    (" + valueToText(record[1]) + ")"; }

std::vector<std::string> signalFileLines(const Value& signalFiles) {
  std::vector<std::string> lines;
  for (const Value& record : signalFiles) lines.push_back(signalFileLine(record));
  return lines;
}

// The exact text matters, since affectedMatches() compares it. Toggle 2 gives "Ln: 3 - fire -  Off
// - open", with two spaces before Off, and a toggle other than 1, 2 or 3 adds no word at all.
std::string affectedSignalLine(const Value& planning, const Value& affected) {
  std::string line = "Ln: " + valueToText(affected[0]) + " - ";
  line += signalName(planning, affected[1]).value_or(std::string(kNoSignalName));
  line += " - ";
  const Value toggle = affected[2];
  if (toggle == Value(1))
    line += "Both - ";
  else if (toggle == Value(2))
    line += " Off - ";
  else if (toggle == Value(3))
    line += " On - ";
  return line + shown(affected[3]);
}

// Keeps the table's order, so a line's position in the list is the signal's position in the
// record.
std::vector<std::string> affectedSignalLines(const Agent& agent, int r) {
  std::vector<std::string> lines;
  for (const Value& affected : affectedOf(agent[TableId::SignalFiles], r))
    lines.push_back(affectedSignalLine(agent[TableId::Planning], affected));
  return lines;
}

SignalResult setSignalFileRate(Agent& agent, int chosenRecord, const std::string& path, const std::string& rateText) {
  std::int64_t r = chosenRecord;
  SignalResult result;
  // The path counts only when no record is chosen. The record is found or added before the rate is
  // looked at.
  if (r == 0 && !path.empty()) {
    r = recordForPath(agent, path);
    result.changed = true;
  }
  if (r == 0) {
    result.message = PanelMessage{"You must select a Signal File to Attach Check Rate to.", "Can't Set Check Rate"};
    return result;
  }
  if (rateText.empty()) {
    // A record added for the typed path stays.
    result.message = PanelMessage{"You must enter a number into the Check Rate box.", "Can't Set Check Rate"};
    return result;
  }
  Value& files = agent[TableId::SignalFiles];
  // A chosen position past the end of the table changes nothing and gives no message.
  if (!isPosition(files, static_cast<int>(r))) return result;
  Value* record = files.mutableAt(static_cast<std::size_t>(r - 1));
  if (!record->isList() || record->size() < 2) return result;
  record->set(1, toNumber(Value::text(rateText)));
  result.changed = true;
  return result;
}

SendSignalResult sendAffectedSignal(Agent& agent, const AffectedSignalFields& f) {
  // The typed path wins over the chosen record. A new path is added at once, so its record remains
  // even if one of the checks below refuses the signal.
  std::int64_t r = f.path.empty() ? f.chosenRecord : recordForPath(agent, f.path);
  if (r == 0) return {PanelMessage{"You must select a Signal File to add to.", "Can't Add Affected Signal"}, true};
  const PanelMessage noSignal{"You must select a Signal to manipulate.", "Can't Send Affected Signal"};
  if (f.line.empty() || !f.signal || f.toggle == 0 || f.parameters.empty()) return {noSignal, false};
  const Value line = toNumber(Value::text(f.line));
  // A line number of 0 is refused, even when it was typed as such.
  if (line == Value(0))
    return {PanelMessage{"An error occured while compounding the line number.", "Can't Send Affected Signal"}, false};
  // The chooser is sorted: its item is mapped back to its Planning position
  // by text. A name that Planning no longer holds would store a reference
  // to no signal, so it is refused like no choice at all.
  const std::int64_t position = findPlanningSignal(agent[TableId::Planning], Value::text(*f.signal));
  if (position == 0) return {noSignal, false};
  Value& files = agent[TableId::SignalFiles];
  if (!isPosition(files, static_cast<int>(r))) return {};
  Value* record = files.mutableAt(static_cast<std::size_t>(r - 1));
  if (!record->isList() || record->size() < 3) return {};
  const Value affected = Value::list({line, Value(position), Value(f.toggle), Value::text(f.parameters)});
  // The same four parts sent twice stay one entry, while a different toggle for the same line and
  // signal makes a second one.
  record->set(2, addUnique((*record)[2], affected));
  return {};
}

LoadSignalResult loadSignalFileComponent(Agent& agent, const ChosenLine& record, const ChosenLine& affected) {
  // A chosen affected signal takes precedence over its file record. It must still match both
  // lists, since this branch removes it from the table.
  if (affected.position > 0) {
    if (record.position <= 0 || !affectedMatches(agent, record, affected)) return {};
    Value& files = agent[TableId::SignalFiles];
    Value* r = files.mutableAt(static_cast<std::size_t>(record.position - 1));
    // Taken before the list is rewritten below, because afterwards this position no longer holds
    // the entry.
    const Value a = (*r)[2][static_cast<std::size_t>(affected.position - 1)];
    LoadedSignalFile loaded;
    loaded.path = shown((*r)[0]);
    loaded.line = valueToText(a[0]);
    loaded.signal = signalName(agent[TableId::Planning], a[1]);
    // A toggle that is not a number loads as 0, which means none chosen.
    loaded.toggle = a[2].isNumber() ? static_cast<int>(a[2].asInt()) : 0;
    loaded.parameters = shown(a[3]);
    r->set(2, clearSeq((*r)[2], Value(affected.position)));
    return {std::nullopt, loaded};
  }
  if (record.position <= 0)
    return {
        PanelMessage{"You must select a Signal File or Affected Signal to load.", "Can't Load Signal File Component"},
        std::nullopt};
  // A file record is only read, so nothing is removed on this path. A stale line returns neither a
  // message nor a loaded record, which tells the handler to redraw.
  if (!recordMatches(agent[TableId::SignalFiles], record)) return {};
  const Value r = agent[TableId::SignalFiles][static_cast<std::size_t>(record.position - 1)];
  LoadedSignalFile loaded;
  loaded.recordOnly = true;
  loaded.path = shown(r[0]);
  loaded.rate = valueToText(r[1]);
  return {std::nullopt, loaded};
}

SignalResult removeSignalFileAt(Agent& agent, const ChosenLine& record) {
  if (record.position <= 0)
    return {PanelMessage{"You must select a Signal File to remove.", "Can't Remove Signal File"}, false};
  Value& files = agent[TableId::SignalFiles];
  // A line that no longer matches gives no message and leaves changed false, and the handler then
  // redraws the list.
  if (!recordMatches(files, record)) return {};
  files = clearSeq(std::move(files), Value(record.position));
  return {std::nullopt, true};
}

SignalResult removeAffectedSignalAt(Agent& agent, const ChosenLine& record, const ChosenLine& affected) {
  // The file is asked for first, because an affected position has a meaning only within a file's
  // record.
  if (record.position <= 0)
    return {PanelMessage{"You must select a Signal File to remove from.", "Can't Remove Affected Signal"}, false};
  if (affected.position <= 0)
    return {PanelMessage{"You must select an Affected Signal to remove.", "Can't Remove Affected Signal"}, false};
  if (!affectedMatches(agent, record, affected)) return {};
  Value* r = agent[TableId::SignalFiles].mutableAt(static_cast<std::size_t>(record.position - 1));
  r->set(2, clearSeq((*r)[2], Value(affected.position)));
  return {std::nullopt, true};
}

std::vector<std::string> activeSignalLines(const Value& activeSignals) {
  std::vector<std::string> lines;
  for (const Value& signal : activeSignals)
    lines.push_back("Signal: " + shown(signal[0]) + "; Toggle: " + toString(modeText(signal[1])));
  return lines;
}

bool flipActiveSignal(Value& activeSignals, int p) {
  if (!isPosition(activeSignals, p)) return false;
  Value* signal = activeSignals.mutableAt(static_cast<std::size_t>(p - 1));
  if (!signal->isList() || signal->empty()) return false;
  const Value state = (*signal)[1];
  // Off (2) becomes On (3). Every other state becomes Off, so two flips of a record in state 1
  // give 2 and then 3, not 1 again.
  Value flipped(state == Value(2) ? std::int64_t{3} : std::int64_t{2});
  // A record that holds only its name gets the state appended; a longer one has it overwritten in
  // place.
  if (signal->size() < 2)
    signal->push(flipped);
  else
    signal->set(1, flipped);
  return true;
}

}  // namespace quenlor
