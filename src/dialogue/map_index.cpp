#include "dialogue/map_index.hpp"

#include <array>
#include <cstddef>
#include <utility>

#include "core/character_tables.hpp"
#include "core/first_position_index.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor {

namespace {

using Entry = FirstPositionIndexes::Entry;

// The storage each map had when the learner last indexed it: when a map is
// found to be another storage (a loaded agent, an edit made elsewhere), the
// index of the old one goes, so that it does not keep the old table alive.
thread_local std::array<const void*, kTableCount> t_mapStorage{};
// Where each map's entry was last found in the cache.
thread_local std::array<std::size_t, kTableCount> t_mapHint{};

// The hashes and first lookups of one batch; kept to save allocations per update.
thread_local std::vector<std::uint32_t> t_hashes;
thread_local std::vector<std::int64_t> t_found;

// The index of the map's current storage, built when it has none; nullptr
// when the map is not a list of its own storage.
Entry* indexOf(const Agent& agent, TableId map) {
  const Value& table = agent[map];
  const void*& last = t_mapStorage[static_cast<std::size_t>(map)];
  const void* id = table.isList() ? table.identity() : nullptr;
  if (last != id) {
    firstPositionIndexes().drop(last);
    last = id;
  }
  if (!id) return nullptr;
  if (Entry* e = firstPositionIndexes().find(table, t_mapHint[static_cast<std::size_t>(map)])) return e;
  return &firstPositionIndexes().add(table, FirstPositionIndex::of(table));
}

// {key, weight step}: a new record, the key moved in.
Value newRecord(Value& key) { return Value::pairMoving(std::move(key), Value(kWeightStep)); }

void raiseAt(Value& table, std::int64_t pos) {
  Value* rec = table.mutableAt(static_cast<std::size_t>(pos - 1));
  if (!rec || !rec->isList() || rec->size() < 2) return;
  Value w = (*rec)[1];
  if (!w.isNumber()) return;
  rec->set(1, Value(w.asDouble() + kWeightStep));
}

// The hashes of a batch, the loads of their searches started.
const std::vector<std::uint32_t>& hashesOf(const FirstPositionIndex& ix, const std::vector<Value>& keys) {
  std::vector<std::uint32_t>& hashes = t_hashes;
  hashes.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    hashes[i] = isGuardedKey(keys[i]) ? 0 : FirstPositionIndex::hashOf(keys[i]);
    ix.prefetch(hashes[i]);
  }
  return hashes;
}

// Starts loading what the searches will most likely compare against, one
// level per pass so that the loads of a level overlap: the table's element,
// the record's storage, its key's storage. Only hints.
void prefetchRecords(const FirstPositionIndex& ix, const Value& table, const std::vector<std::uint32_t>& hashes) {
  const Value* recs = table.elementsData();
  if (!recs) return;
  const std::size_t n = table.size();
  auto likely = [&](std::uint32_t h) -> const Value* {
    const std::int64_t pos = ix.likelyPosition(h);
    return pos >= 1 && static_cast<std::size_t>(pos) <= n ? &recs[pos - 1] : nullptr;
  };
  for (std::uint32_t h : hashes)
    if (const Value* rec = likely(h)) __builtin_prefetch(rec);
  for (std::uint32_t h : hashes)
    if (const Value* rec = likely(h))
      if (const void* rep = rec->identity()) __builtin_prefetch(rep);
  for (std::uint32_t h : hashes)
    if (const Value* rec = likely(h))
      if (const Value* d = rec->elementsData(); d && rec->size())
        if (const void* rep = d[0].identity()) __builtin_prefetch(rep);
}

}  // namespace

std::int64_t findInMap(const Agent& agent, TableId map, const Value& key) {
  if (isGuardedKey(key)) return 0;
  Entry* e = indexOf(agent, map);
  if (!e) return findByKey(agent[map], key);
  return e->index.find(agent[map], key);
}

std::vector<std::int64_t> findAllInMap(const Agent& agent, TableId map, const std::vector<Value>& keys) {
  std::vector<std::int64_t> out(keys.size(), 0);
  Entry* e = indexOf(agent, map);
  const Value& table = agent[map];
  if (!e) {
    for (std::size_t i = 0; i < keys.size(); ++i) out[i] = findByKey(table, keys[i]);
    return out;
  }
  const std::vector<std::uint32_t>& hashes = hashesOf(e->index, keys);
  prefetchRecords(e->index, table, hashes);
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!isGuardedKey(keys[i])) out[i] = e->index.find(table, keys[i], hashes[i]);
  return out;
}

void learnIntoMap(Agent& agent, TableId map, std::vector<Value>& values) {
  if (values.empty()) return;
  Entry* e = indexOf(agent, map);
  Value& table = agent[map];
  if (!e) {  // not a list of its own storage: learning makes it one
    for (const Value& v : values) table = addOrRaise(std::move(table), v);
    return;
  }
  FirstPositionIndex& ix = e->index;
  const std::vector<std::uint32_t>& hashes = hashesOf(ix, values);
  prefetchRecords(ix, table, hashes);
  // The keys already in the table, looked up before anything is added: a
  // position found stays the first match, since learning only appends. Then
  // the records to raise are fetched, a level per pass, before the first is
  // raised.
  std::vector<std::int64_t>& found = t_found;
  found.resize(values.size());
  {
    for (std::size_t i = 0; i < values.size(); ++i)
      found[i] = isGuardedKey(values[i]) ? 0 : ix.find(table, values[i], hashes[i]);
    const Value* recs = table.elementsData();
    for (std::int64_t pos : found)
      if (pos) __builtin_prefetch(&recs[pos - 1]);
    for (std::int64_t pos : found)
      if (pos)
        if (const void* rep = recs[pos - 1].identity()) {
          __builtin_prefetch(rep);
          __builtin_prefetch(static_cast<const char*>(rep) + 47);  // the weight
        }
  }
  // Let go of the storage so that the table changes in place.
  e->letGo();
  for (std::size_t i = 0; i < values.size(); ++i) {
    Value& v = values[i];
    if (isGuardedKey(v)) {
      table.push(newRecord(v));
      ix.appended(table);
      continue;
    }
    // Not found before: an earlier value of this batch may have added it.
    std::size_t empty = FirstPositionIndex::kNoSlot;
    std::int64_t pos = found[i] ? found[i] : ix.find(table, v, hashes[i], empty);
    if (pos) {
      raiseAt(table, pos);
    } else {
      table.push(newRecord(v));
      ix.appendedNew(hashes[i], empty);
    }
  }
  e->hold(table);
  t_mapStorage[static_cast<std::size_t>(map)] = table.identity();
}

void forgetMapIndexes() {
  for (const void*& id : t_mapStorage) {
    firstPositionIndexes().drop(id);
    id = nullptr;
  }
}

}  // namespace quenlor
