/*
 * Builds, lists and edits condition and effect sets as plain Values, without touching a window.
 * makeCondition and makeEffect shape single parts; storeSet moves a list of parts into a table
 * under a name, and removeSetPart cuts one part from a stored set. setPartLines and
 * currentPartLines turn parts into display lines. Nothing here remembers the mode, so a caller
 * must pass the same conditionMode that picked the table through setTable.
 */
#include "ui/extensions/set_model.hpp"

#include "core/record_list.hpp"

namespace quenlor::ui::extensions {

namespace {

constexpr std::string_view kScriptMark = "~~~";

// "a; b; c; d; e; f; ": every parameter followed by "; ".
std::string parameterText(const Value& condition) {
  std::string out;
  const Value groups = condition[1];
  for (std::size_t g = 0; g < 2; ++g) {
    const Value fields = groups[g];
    // Blank fields still print their "; ", so a lone first field "5" gives "5; ; ; ; ; ; " and
    // each value keeps its place.
    for (std::size_t i = 0; i < 3; ++i) out += toString(fields[i]) + "; ";
  }
  return out;
}

std::string kindText(const Value& condition) { return std::to_string(condition[0].asInt()); }

// A condition begins with its kind, a number, while an effect begins with its tag, a text, which
// is itself a list.
bool isEffectPart(const Value& part) { return part.isList() && part[0].isList(); }

}  // namespace

TableId setTable(bool conditionMode) { return conditionMode ? TableId::CSets : TableId::ESets; }

Value makeCondition(std::int64_t kind, const std::array<std::string, 6>& f) {
  return Value::list(
      {Value(kind), Value::list({Value::list({Value::text(f[0]), Value::text(f[1]), Value::text(f[2])}),
                                 Value::list({Value::text(f[3]), Value::text(f[4]), Value::text(f[5])})})});
}

Value makeEffect(std::string_view tag, std::string_view title) {
  return Value::list({Value::text(tag), Value::text(title)});
}

bool listedAsScript(const Value& entry, bool conditionMode) {
  const std::string title = toString(entry[0]);
  return conditionMode ? title.find(kScriptMark) != std::string::npos : title.starts_with(kScriptMark);
}

std::vector<std::string> setPartLines(const Value& entry, bool conditionMode) {
  std::vector<std::string> lines;
  const Value parts = entry[1];
  // Tested before the script case, so an effect set without content gives no line at all.
  if (!conditionMode && parts.empty()) return lines;
  if (listedAsScript(entry, conditionMode)) {
    lines.push_back(toString(parts));
    return lines;
  }
  for (const Value& part : parts) {
    if (conditionMode)
      lines.push_back(kindText(part) + " - " + parameterText(part));
    else
      lines.push_back(toString(part[1]));
  }
  return lines;
}

std::vector<std::string> currentPartLines(Value& current, bool conditionMode) {
  // Equal means mismatched here: an effect part in condition mode compares true with true and
  // empties the list.
  if (!current.empty() && isEffectPart(current[0]) == conditionMode) current = Value::list();
  std::vector<std::string> lines;
  for (const Value& part : current)
    lines.push_back(conditionMode ? kindText(part) + ",  " + parameterText(part) : toString(part[1]));
  return lines;
}

bool appendUnlessPresent(Value& list, const Value& item) {
  for (const Value& v : list)
    if (v == item) return false;
  list.push(item);
  return true;
}

bool storeSet(Value& table, std::string_view name, Value& current) {
  if (name.empty() || current.empty()) return false;
  // Name and parts are compared together, so a known name with other parts becomes a second entry.
  // A duplicate is not added, yet current is emptied and the result is still true.
  appendUnlessPresent(table, Value::list({Value::text(name), current}));
  current = Value::list();
  return true;
}

PartRemoval removeSetPart(Value& table, int setLine, int partLine, bool conditionMode) {
  if (setLine <= 0 || partLine <= 0) return PartRemoval::NotChosen;
  const Value entry = table.at1(setLine);
  if (!entry.isList()) return PartRemoval::NotChosen;
  if (listedAsScript(entry, conditionMode)) return PartRemoval::ScriptSet;
  Value changed = entry;
  // The cut is made on a copy and written back. partLine stays 1-based for clearSeq, while
  // table.set counts from 0, so setLine 3 writes index 2.
  changed.set(1, clearSeq(entry[1], Value(partLine)));
  table.set(static_cast<std::size_t>(setLine - 1), changed);
  return PartRemoval::Removed;
}

}  // namespace quenlor::ui::extensions
