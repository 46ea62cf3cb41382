#include "dialogue/map_index.hpp"

#include <array>
#include <cstddef>

#include "core/character_tables.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor {

namespace {

// Open addressing: each slot is hash << 32 | position, 0 for empty; at most
// three quarters full.
struct MapIndex {
  Value held;  // the storage the slots describe
  const void* id = nullptr;
  std::vector<std::uint64_t> slots;
  std::size_t count = 0;

  static std::uint32_t hashOf(const Value& key) {
    std::uint64_t h = key.hash();
    return static_cast<std::uint32_t>(h ^ (h >> 32));
  }

  static const Value* keyOf(const Value& record) {
    const Value* d = record.elementsData();
    return d && record.size() ? d : nullptr;
  }

  std::size_t home(std::uint32_t h) const { return h & (slots.size() - 1); }

  void prefetch(std::uint32_t h) const { __builtin_prefetch(&slots[home(h)]); }

  // The record that the first slot with a matching hash names (nullptr when
  // none): the one a probe will most likely compare against.
  const Value* likelyRecord(const Value* recs, std::size_t n, std::uint32_t h) const {
    if (!recs) return nullptr;
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(h);; i = (i + 1) & mask) {
      std::uint64_t s = slots[i];
      if (s == 0) return nullptr;
      if (static_cast<std::uint32_t>(s >> 32) != h) continue;
      std::uint32_t pos = static_cast<std::uint32_t>(s);
      return pos == 0 || pos > n ? nullptr : &recs[pos - 1];
    }
  }

  std::int64_t find(const Value* recs, std::size_t n, const Value& key, std::uint32_t h) const {
    if (!recs) return 0;  // a packed list holds numbers only: no record has a key
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(h);; i = (i + 1) & mask) {
      std::uint64_t s = slots[i];
      if (s == 0) return 0;
      if (static_cast<std::uint32_t>(s >> 32) != h) continue;
      std::uint32_t pos = static_cast<std::uint32_t>(s);
      if (pos > n) continue;
      const Value* k = keyOf(recs[pos - 1]);
      if (k ? sameMapKey(*k, key) : recs[pos - 1][0] == key) return pos;
    }
  }

  void place(std::uint64_t slot) {
    std::size_t mask = slots.size() - 1;
    std::size_t i = static_cast<std::uint32_t>(slot >> 32) & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = slot;
  }

  void insert(std::uint32_t h, std::int64_t pos) {
    if ((count + 1) * 4 > slots.size() * 3) {
      std::vector<std::uint64_t> old;
      old.swap(slots);
      slots.assign(old.size() * 2, 0);
      for (std::uint64_t s : old)
        if (s) place(s);
    }
    place((static_cast<std::uint64_t>(h) << 32) | static_cast<std::uint32_t>(pos));
    ++count;
  }

  void build(const Value& table) {
    std::size_t n = table.size();
    std::size_t cap = 16;
    while (cap * 3 < n * 4 + 4) cap *= 2;
    slots.assign(cap, 0);
    count = 0;
    const Value* recs = table.elementsData();
    if (recs) {
      for (std::size_t i = 0; i < n; ++i) {
        const Value& rec = recs[i];
        if (!rec.isList() || rec.empty()) continue;
        Value key = rec[0];
        if (isGuardedKey(key)) continue;
        std::uint32_t h = hashOf(key);
        if (find(recs, i, key, h) == 0) insert(h, static_cast<std::int64_t>(i + 1));
      }
    }
    hold(table);
  }

  void hold(const Value& table) {
    held = table;
    id = table.identity();
  }
};

struct MapIndexes {
  std::array<MapIndex, kTableCount> maps;
  // The list storage keeps per-thread bookkeeping; using it once before this
  // object exists makes it outlive the lists held here at thread exit.
  MapIndexes() { Value warmUp = Value::list({Value::list()}); }
};

thread_local MapIndexes g_indexes;

// The hashes of one batch; kept to save an allocation per update.
thread_local std::vector<std::uint32_t> g_hashes;

// The index of the map's current storage, rebuilt when the table is another
// storage than the one it describes (a first use, a loaded agent, an edit
// made elsewhere).
MapIndex& indexOf(const Agent& agent, TableId map) {
  MapIndex& ix = g_indexes.maps[static_cast<std::size_t>(map)];
  const Value& table = agent[map];
  if (!table.isList()) {
    ix = MapIndex();
    return ix;
  }
  if (ix.id != table.identity() || !ix.held.isList()) ix.build(table);
  return ix;
}

void raiseAt(Value& table, std::int64_t pos) {
  Value* rec = table.mutableAt(static_cast<std::size_t>(pos - 1));
  if (!rec || !rec->isList() || rec->size() < 2) return;
  Value w = (*rec)[1];
  if (!w.isNumber()) return;
  rec->set(1, Value(w.asDouble() + kWeightStep));
}

// Starts loading what a batch of probes will most likely compare against,
// one level per pass so that the loads of a level overlap: the table's
// element, the record's storage, its key's storage. Only hints.
void prefetchRecords(const MapIndex& ix, const Value& table, const std::vector<std::uint32_t>& h) {
  const Value* recs = table.elementsData();
  const std::size_t n = table.size();
  for (std::uint32_t x : h)
    if (const Value* rec = ix.likelyRecord(recs, n, x)) __builtin_prefetch(rec);
  for (std::uint32_t x : h)
    if (const Value* rec = ix.likelyRecord(recs, n, x))
      if (const void* rep = rec->identity()) __builtin_prefetch(rep);
  for (std::uint32_t x : h)
    if (const Value* rec = ix.likelyRecord(recs, n, x))
      if (const Value* key = MapIndex::keyOf(*rec))
        if (const void* rep = key->identity()) __builtin_prefetch(rep);
}

}  // namespace

std::int64_t findInMap(const Agent& agent, TableId map, const Value& key) {
  if (isGuardedKey(key)) return 0;
  MapIndex& ix = indexOf(agent, map);
  if (ix.slots.empty()) return findByKey(agent[map], key);
  const Value& table = agent[map];
  return ix.find(table.elementsData(), table.size(), key, MapIndex::hashOf(key));
}

std::vector<std::int64_t> findAllInMap(const Agent& agent, TableId map, const std::vector<Value>& keys) {
  std::vector<std::int64_t> out(keys.size(), 0);
  MapIndex& ix = indexOf(agent, map);
  const Value& table = agent[map];
  if (ix.slots.empty()) {
    for (std::size_t i = 0; i < keys.size(); ++i) out[i] = findByKey(table, keys[i]);
    return out;
  }
  std::vector<std::uint32_t>& h = g_hashes;
  h.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    h[i] = MapIndex::hashOf(keys[i]);
    ix.prefetch(h[i]);
  }
  prefetchRecords(ix, table, h);
  const Value* recs = table.elementsData();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!isGuardedKey(keys[i])) out[i] = ix.find(recs, table.size(), keys[i], h[i]);
  return out;
}

void learnIntoMap(Agent& agent, TableId map, const std::vector<Value>& values) {
  if (values.empty()) return;
  MapIndex& ix = indexOf(agent, map);
  Value& table = agent[map];
  if (ix.slots.empty()) {  // not a list: learning makes it one
    for (const Value& v : values) table = addOrRaise(std::move(table), v);
    return;
  }
  std::vector<std::uint32_t>& h = g_hashes;
  h.resize(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    h[i] = MapIndex::hashOf(values[i]);
    ix.prefetch(h[i]);
  }
  prefetchRecords(ix, table, h);
  // Let go of the storage so that the table changes in place.
  ix.held = Value();
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Value& v = values[i];
    if (isGuardedKey(v)) {
      table.push(Value::list({v, Value(kWeightStep)}));
      continue;
    }
    std::int64_t pos = ix.find(table.elementsData(), table.size(), v, h[i]);
    if (pos) {
      raiseAt(table, pos);
    } else {
      table.push(Value::list({v, Value(kWeightStep)}));
      ix.insert(h[i], static_cast<std::int64_t>(table.size()));
    }
  }
  ix.hold(table);
}

void forgetMapIndexes() {
  for (MapIndex& ix : g_indexes.maps) ix = MapIndex();
}

}  // namespace quenlor
