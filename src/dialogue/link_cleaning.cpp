#include "dialogue/link_cleaning.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace quenlor {

namespace {

enum class Cleaning : unsigned char { None, NullRecords, NullLinks };

// How dCL cleans each table, looked up by the table: the learner asks it of
// the table of every update.
constexpr std::array<Cleaning, kTableCount> kCleaningOf = [] {
  std::array<Cleaning, kTableCount> of{};
  for (TableId id : kNullRecordTables) of[static_cast<std::size_t>(id)] = Cleaning::NullRecords;
  for (TableId id : kResponseTables) of[static_cast<std::size_t>(id)] = Cleaning::NullLinks;
  return of;
}();

Cleaning cleaningOf(TableId id) { return kCleaningOf[static_cast<std::size_t>(id)]; }

// The storage each table had when it was last found clean (see the header),
// one slot per table: an agent whose table is another storage is simply
// cleaned again. A slot holds a list or nothing (the number 0), so that
// held.sameList(table) alone tells a table still known clean.
//
// Not an IdentityCache: that cache looks a storage up among its entries and
// keeps an index beside it, while this keeps no index and asks of a known
// table whether it is still the one held. dCL asks that of thirty tables
// after every map update, where a slot per table answers with one
// comparison and a search through the held storages would cost thirty; and
// a short table kept inside its value (no storage of its own, which
// IdentityCache never answers for) is held here by its bits, as sameList
// tells.
thread_local std::array<Value, kTableCount> t_holds;

Value& holdOf(TableId id) { return t_holds[static_cast<std::size_t>(id)]; }

bool isNumberZero(const Value& v) { return v.isNumber() && v == Value(0); }

// Function objects rather than functions, so that each cleaning loop is
// compiled with its test in it.
constexpr auto nullRecord = [](const Value& record) {
  return record.isList() && !record.empty() && isNumberZero(record[0]);
};

constexpr auto nullLink = [](const Value& record) {
  if (!record.isList() || record.empty()) return false;
  Value first = record[0];
  if (first.isList()) return !first.empty() && isNumberZero(first[0]);
  return isNumberZero(first);
};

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

template <class Drop>
void clean(Value& table, Drop drop) {
  Value cleaned = without(table, drop);
  if (!cleaned.sameList(table)) table = std::move(cleaned);
}

// A table that is not the one held: cleaned, and held as clean. Kept out of
// dCL's loop, which after a map update almost never gets here (the learner
// holds the table it changed again).
template <class Drop>
[[gnu::noinline]] void cleanAndHold(Value& table, Value& held, Drop drop) {
  clean(table, drop);
  if (table.isList()) held = table;
}

// holds is t_holds, looked up once by the caller rather than for every table.
template <std::size_t N, class Drop>
void cleanUnheld(Agent& agent, std::array<Value, kTableCount>& holds, const std::array<TableId, N>& ids, Drop drop) {
  for (TableId id : ids) {
    Value& table = agent[id];
    Value& held = holds[static_cast<std::size_t>(id)];
    if (!held.sameList(table)) cleanAndHold(table, held, drop);
  }
}

}  // namespace

bool isResponseTable(TableId id) { return cleaningOf(id) == Cleaning::NullLinks; }

bool isCleanedLinkTable(TableId id) { return cleaningOf(id) != Cleaning::None; }

Value dropNullRecords(const Value& list) { return without(list, nullRecord); }

Value dropNullLinks(const Value& list) { return without(list, nullLink); }

void dCL(Agent& agent) {
  std::array<Value, kTableCount>& holds = t_holds;
  cleanUnheld(agent, holds, kNullRecordTables, nullRecord);
  cleanUnheld(agent, holds, kResponseTables, nullLink);
}

void rescanLinkTables(Agent& agent) {
  for (TableId id : kNullRecordTables) clean(agent[id], nullRecord);
  for (TableId id : kResponseTables) clean(agent[id], nullLink);
}

bool releaseCleanLinkTable(const Agent& agent, TableId id) {
  if (!isCleanedLinkTable(id)) return false;
  Value& held = holdOf(id);
  const bool wasClean = held.sameList(agent[id]);
  held = Value();
  return wasClean;
}

void holdCleanLinkTable(const Agent& agent, TableId id) {
  if (isCleanedLinkTable(id) && agent[id].isList()) holdOf(id) = agent[id];
}

void forgetCleanLinkTables() {
  for (Value& v : t_holds) v = Value();
}

}  // namespace quenlor
