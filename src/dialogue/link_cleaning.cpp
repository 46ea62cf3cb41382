#include "dialogue/link_cleaning.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quenlor {

namespace {

// The storage each table had when it was last found clean (see the header).
// One slot per table: an agent whose table is another storage is simply
// cleaned again.
struct CleanHolds {
  std::array<Value, kTableCount> held;
};

thread_local CleanHolds t_holds;

Value& holdOf(TableId id) { return t_holds.held[static_cast<std::size_t>(id)]; }

bool knownClean(const Agent& agent, TableId id) {
  const Value& table = agent[id];
  const Value& held = holdOf(id);
  return table.isList() && held.isList() && held.sameList(table);
}

bool isNumberZero(const Value& v) { return v.isNumber() && v == Value(0); }

bool nullRecord(const Value& record) { return record.isList() && !record.empty() && isNumberZero(record[0]); }

bool nullLink(const Value& record) {
  if (!record.isList() || record.empty()) return false;
  Value first = record[0];
  if (first.isList()) return !first.empty() && isNumberZero(first[0]);
  return isNumberZero(first);
}

// The list without the records that drop says to remove; the same list (same
// storage) when there is none, so that an unchanged table keeps its identity.
template <class Drop>
Value without(const Value& list, Drop drop) {
  const Value* d = list.elementsData();
  if (!d) return list;  // packed: numbers only, no record has a first field
  std::size_t n = list.size();
  std::size_t first = 0;
  while (first < n && !drop(d[first])) ++first;
  if (first == n) return list;
  std::vector<Value> kept;
  kept.reserve(n - 1);
  for (std::size_t i = 0; i < n; ++i)
    if (i < first || (i > first && !drop(d[i]))) kept.push_back(d[i]);
  return Value::list(std::move(kept));
}

// holds: a table held as clean is skipped, and a table found clean is held.
template <class Drop>
void cleanTable(Agent& agent, TableId id, Drop drop, bool holds) {
  if (holds && knownClean(agent, id)) return;
  Value& table = agent[id];
  Value cleaned = without(table, drop);
  if (!cleaned.sameList(table)) table = std::move(cleaned);
  if (holds && table.isList()) holdOf(id) = table;
}

void cleanLinkTables(Agent& agent, bool holds) {
  for (TableId id : kNullRecordTables) cleanTable(agent, id, nullRecord, holds);
  for (TableId id : kResponseTables) cleanTable(agent, id, nullLink, holds);
}

}  // namespace

bool isResponseTable(TableId id) {
  return std::find(kResponseTables.begin(), kResponseTables.end(), id) != kResponseTables.end();
}

bool isCleanedLinkTable(TableId id) {
  return isResponseTable(id) ||
         std::find(kNullRecordTables.begin(), kNullRecordTables.end(), id) != kNullRecordTables.end();
}

Value dropNullRecords(const Value& list) { return without(list, nullRecord); }

Value dropNullLinks(const Value& list) { return without(list, nullLink); }

void dCL(Agent& agent) { cleanLinkTables(agent, true); }

void rescanLinkTables(Agent& agent) { cleanLinkTables(agent, false); }

bool releaseCleanLinkTable(const Agent& agent, TableId id) {
  if (!isCleanedLinkTable(id)) return false;
  bool clean = knownClean(agent, id);
  holdOf(id) = Value();
  return clean;
}

void holdCleanLinkTable(const Agent& agent, TableId id) {
  if (isCleanedLinkTable(id) && agent[id].isList()) holdOf(id) = agent[id];
}

void forgetCleanLinkTables() {
  for (Value& v : t_holds.held) v = Value();
}

}  // namespace quenlor
