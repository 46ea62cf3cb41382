#include "dialogue/map_index.hpp"

#include <sys/mman.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "core/character_tables.hpp"
#include "core/identity_cache.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor {

namespace {

// What a probe looks for: a key's tag (its hash, odd for a key kept as two
// halves, even for any other), and the halves.
struct Probe {
  std::uint32_t tag;
  std::int32_t a, b;
  bool halves;
};

Probe probeOf(const Value& key) {
  Probe p{0, 0, 0, false};
  if (linkKeyHalves(key, p.a, p.b)) {
    const std::uint64_t x =
        hashMix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.a)) << 32) | static_cast<std::uint32_t>(p.b));
    p.tag = static_cast<std::uint32_t>(x) | 1u;
    p.halves = true;
  } else {
    std::uint64_t h = key.hash();
    p.tag = static_cast<std::uint32_t>(h ^ (h >> 32)) & ~1u;
  }
  return p;
}

// A slot: the position (0 for empty), the key's tag and, for a key kept as
// halves, the key itself, so that probing for a link reads no record.
struct Slot {
  std::uint32_t pos;
  std::uint32_t tag;
  std::int32_t a, b;
};
static_assert(sizeof(Slot) == 16);

// Zeroed slots; large arrays on huge pages, since probes land anywhere in them
// and would otherwise miss the address cache as well as the data cache.
class SlotArray {
 public:
  SlotArray() = default;
  explicit SlotArray(std::size_t n) : n_(n) {
    const std::size_t bytes = n * sizeof(Slot);
    if (bytes >= kHuge) {
      const std::size_t rounded = (bytes + kHuge - 1) & ~(kHuge - 1);
      p_ = static_cast<Slot*>(std::aligned_alloc(kHuge, rounded));
#ifdef MADV_HUGEPAGE
      if (p_) ::madvise(p_, rounded, MADV_HUGEPAGE);
#endif
    } else {
      p_ = static_cast<Slot*>(std::malloc(bytes));
    }
    if (!p_) throw std::bad_alloc();
    std::memset(static_cast<void*>(p_), 0, bytes);
  }
  SlotArray(SlotArray&& o) noexcept : p_(std::exchange(o.p_, nullptr)), n_(std::exchange(o.n_, 0)) {}
  SlotArray& operator=(SlotArray&& o) noexcept {
    if (this != &o) {
      std::free(p_);
      p_ = std::exchange(o.p_, nullptr);
      n_ = std::exchange(o.n_, 0);
    }
    return *this;
  }
  ~SlotArray() { std::free(p_); }
  std::size_t size() const noexcept { return n_; }
  bool empty() const noexcept { return n_ == 0; }
  Slot& operator[](std::size_t i) noexcept { return p_[i]; }
  const Slot& operator[](std::size_t i) const noexcept { return p_[i]; }

 private:
  static constexpr std::size_t kHuge = std::size_t{2} << 20;
  Slot* p_ = nullptr;
  std::size_t n_ = 0;
};

// Open addressing, at most three quarters full. The learner keeps this table
// of its own rather than the shared first-position index
// (core/first_position_index.hpp): a link's key kept in its slot saves the
// reads of its record that the shared index makes, and a slot that a search
// found empty is already in the cache when it is filled. Measured on
// bench_learning, 20,000 pairs, medians of 7 runs taken in turn: 4.0 s with
// this table, 5.0 s with the shared index (given link keys in its slots too).
struct MapIndex {
  SlotArray slots;
  std::size_t count = 0;    // filled slots
  std::size_t records = 0;  // records of the table described

  bool describes(const Value& table) const { return records == table.size(); }

  static const Value* keyOf(const Value& record) {
    const Value* d = record.elementsData();
    return d && record.size() ? d : nullptr;
  }

  std::size_t home(std::uint32_t tag) const { return tag & (slots.size() - 1); }

  void prefetch(const Probe& p) const { __builtin_prefetch(&slots[home(p.tag)]); }

  // The record that the first slot with a matching tag names (nullptr when
  // none): the one a probe for a key not kept in the slots will most likely
  // compare against.
  const Value* likelyRecord(const Value* recs, std::size_t n, const Probe& p) const {
    if (!recs || p.halves) return nullptr;
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(p.tag);; i = (i + 1) & mask) {
      const Slot& s = slots[i];
      if (s.pos == 0) return nullptr;
      if (s.tag != p.tag) continue;
      return s.pos > n ? nullptr : &recs[s.pos - 1];
    }
  }

  std::int64_t find(const Value* recs, std::size_t n, const Value& key, const Probe& p) const {
    if (!recs) return 0;  // a packed list holds numbers only: no record has a key
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(p.tag);; i = (i + 1) & mask) {
      const Slot& s = slots[i];
      if (s.pos == 0) return 0;
      if (s.tag != p.tag || s.pos > n) continue;
      if (p.halves) {
        if (s.a == p.a && s.b == p.b) return s.pos;
        continue;
      }
      const Value* k = keyOf(recs[s.pos - 1]);
      if (k ? sameMapKey(*k, key) : recs[s.pos - 1][0] == key) return s.pos;
    }
  }

  void place(const Slot& slot) {
    std::size_t mask = slots.size() - 1;
    std::size_t i = slot.tag & mask;
    while (slots[i].pos != 0) i = (i + 1) & mask;
    slots[i] = slot;
  }

  // The record at position pos was appended; its key, of probe p, is new.
  void insert(const Probe& p, std::int64_t pos) {
    if ((count + 1) * 4 > slots.size() * 3) {
      SlotArray old(std::move(slots));
      slots = SlotArray(old.size() * 2);
      for (std::size_t i = 0; i < old.size(); ++i)
        if (old[i].pos) place(old[i]);
    }
    place(Slot{static_cast<std::uint32_t>(pos), p.tag, p.a, p.b});
    ++count;
  }

  static MapIndex of(const Value& table) {
    MapIndex ix;
    std::size_t n = table.size();
    std::size_t cap = 16;
    while (cap * 3 < n * 4 + 4) cap *= 2;
    ix.slots = SlotArray(cap);
    ix.records = n;
    const Value* recs = table.elementsData();
    if (recs) {
      for (std::size_t i = 0; i < n; ++i) {
        const Value& rec = recs[i];
        if (!rec.isList() || rec.empty()) continue;
        Value key = rec[0];
        if (isGuardedKey(key)) continue;
        Probe p = probeOf(key);
        if (ix.find(recs, i, key, p) == 0) ix.insert(p, static_cast<std::int64_t>(i + 1));
      }
    }
    return ix;
  }
};

// One index per map: the entry of a map's old storage goes when the map is
// found to be another storage (a first use, a loaded agent, an edit made
// elsewhere), so the cache never holds more than one per map.
using MapIndexes = IdentityCache<MapIndex, kTableCount>;
thread_local MapIndexes t_maps;
// The storage each map had when it was last indexed, and where its entry was
// last found.
thread_local std::array<const void*, kTableCount> t_mapStorage{};
thread_local std::array<std::size_t, kTableCount> t_mapHint{};

// The probes and first lookups of one batch; kept to save allocations per update.
thread_local std::vector<Probe> t_probes;
thread_local std::vector<std::int64_t> t_found;

// The index of the map's current storage, built when it has none; nullptr
// when the map is not a list of its own storage.
MapIndexes::Entry* indexOf(const Agent& agent, TableId map) {
  const std::size_t m = static_cast<std::size_t>(map);
  const Value& table = agent[map];
  const void* id = table.isList() ? table.identity() : nullptr;
  if (t_mapStorage[m] != id) {
    t_maps.drop(t_mapStorage[m]);
    t_mapStorage[m] = id;
  }
  if (!id) return nullptr;
  if (MapIndexes::Entry* e = t_maps.find(table, t_mapHint[m])) return e;
  return &t_maps.add(table, MapIndex::of(table));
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

// The probes of a batch, their slots' loads started.
const std::vector<Probe>& probesOf(const MapIndex& ix, const std::vector<Value>& keys) {
  std::vector<Probe>& probes = t_probes;
  probes.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    probes[i] = probeOf(keys[i]);
    ix.prefetch(probes[i]);
  }
  return probes;
}

// Starts loading what the probes for keys not kept in the slots will most
// likely compare against, one level per pass so that the loads of a level
// overlap: the table's element, the record's storage, its key's storage.
// Only hints.
void prefetchRecords(const MapIndex& ix, const Value& table, const std::vector<Probe>& probes) {
  const Value* recs = table.elementsData();
  const std::size_t n = table.size();
  for (const Probe& p : probes)
    if (const Value* rec = ix.likelyRecord(recs, n, p)) __builtin_prefetch(rec);
  for (const Probe& p : probes)
    if (const Value* rec = ix.likelyRecord(recs, n, p))
      if (const void* rep = rec->identity()) __builtin_prefetch(rep);
  for (const Probe& p : probes)
    if (const Value* rec = ix.likelyRecord(recs, n, p))
      if (const Value* key = MapIndex::keyOf(*rec))
        if (const void* rep = key->identity()) __builtin_prefetch(rep);
}

}  // namespace

std::int64_t findInMap(const Agent& agent, TableId map, const Value& key) {
  if (isGuardedKey(key)) return 0;
  MapIndexes::Entry* e = indexOf(agent, map);
  const Value& table = agent[map];
  if (!e) return findByKey(table, key);
  return e->index.find(table.elementsData(), table.size(), key, probeOf(key));
}

std::vector<std::int64_t> findAllInMap(const Agent& agent, TableId map, const std::vector<Value>& keys) {
  std::vector<std::int64_t> out(keys.size(), 0);
  MapIndexes::Entry* e = indexOf(agent, map);
  const Value& table = agent[map];
  if (!e) {
    for (std::size_t i = 0; i < keys.size(); ++i) out[i] = findByKey(table, keys[i]);
    return out;
  }
  const MapIndex& ix = e->index;
  const std::vector<Probe>& probes = probesOf(ix, keys);
  prefetchRecords(ix, table, probes);
  const Value* recs = table.elementsData();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!isGuardedKey(keys[i])) out[i] = ix.find(recs, table.size(), keys[i], probes[i]);
  return out;
}

void learnIntoMap(Agent& agent, TableId map, std::vector<Value>& values) {
  if (values.empty()) return;
  MapIndexes::Entry* e = indexOf(agent, map);
  Value& table = agent[map];
  if (!e) {  // not a list of its own storage: learning makes it one
    for (const Value& v : values) table = addOrRaise(std::move(table), v);
    return;
  }
  MapIndex& ix = e->index;
  const std::vector<Probe>& probes = probesOf(ix, values);
  prefetchRecords(ix, table, probes);
  // The keys already in the table, looked up before anything is added: a
  // position found stays the first match, since learning only appends. Then
  // the records to raise are fetched, a level per pass, before the first is
  // raised.
  std::vector<std::int64_t>& found = t_found;
  found.resize(values.size());
  {
    const Value* recs = table.elementsData();
    const std::size_t n = table.size();
    for (std::size_t i = 0; i < values.size(); ++i)
      found[i] = isGuardedKey(values[i]) ? 0 : ix.find(recs, n, values[i], probes[i]);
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
      ++ix.records;
      continue;
    }
    // Not found before: an earlier value of this batch may have added it.
    std::int64_t pos = found[i] ? found[i] : ix.find(table.elementsData(), table.size(), v, probes[i]);
    if (pos) {
      raiseAt(table, pos);
    } else {
      table.push(newRecord(v));
      ix.insert(probes[i], static_cast<std::int64_t>(table.size()));
      ++ix.records;
    }
  }
  e->hold(table);
  t_mapStorage[static_cast<std::size_t>(map)] = table.identity();
}

void forgetMapIndexes() {
  t_maps.clear();
  t_mapStorage.fill(nullptr);
}

}  // namespace quenlor
