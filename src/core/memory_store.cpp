#include "core/memory_store.hpp"

#include <memory>
#include <unordered_map>

namespace quenlor {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date; any month or day number
// is carried over (month 13 is January of the next year).
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  std::int64_t carry = floorDiv(m - 1, 12);
  y += carry;
  m -= carry * 12;
  y -= m <= 2;
  std::int64_t era = floorDiv(y, 400);
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Fields far outside any calendar (a damaged file) are held where the
// arithmetic below cannot overflow.
std::int64_t field(const Value& stamp, std::size_t i) {
  Value v = stamp[i];
  if (!v.isNumber()) return 0;
  std::int64_t n = v.asInt();
  constexpr std::int64_t kBound = 1'000'000'000;
  return n > kBound ? kBound : (n < -kBound ? -kBound : n);
}

std::int64_t secondsOf(std::int64_t y, std::int64_t mo, std::int64_t d, std::int64_t h, std::int64_t mi,
                       std::int64_t s) {
  return daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

std::int64_t unitSeconds(const Value& unit) { return stampSeconds(unit.isList() ? unit[0] : Value()); }

struct StoreIndex {
  Value snapshot;             // holds the units' storage so that edits elsewhere give it a new one
  const void* id = nullptr;   // that storage
  std::unordered_map<Value, std::uint32_t, ValueHash> counts;
  bool ordered = true;
  std::uint64_t lastUse = 0;

  void build(const Value& units) {
    counts.clear();
    counts.reserve(units.size());
    ordered = true;
    std::int64_t last = INT64_MIN;
    for (std::size_t i = 0, n = units.size(); i < n; ++i) {
      Value u = units[i];
      std::int64_t k = unitSeconds(u);
      if (k < last) ordered = false;
      last = k;
      ++counts[std::move(u)];
    }
    hold(units);
  }
  void hold(const Value& units) {
    snapshot = units;
    id = units.identity();
  }
  // Lets go of the storage so that the store can change it in place.
  void release() {
    snapshot = Value();
    id = nullptr;
  }
  void forget(const Value& unit) {
    auto it = counts.find(unit);
    if (it != counts.end() && --it->second == 0) counts.erase(it);
  }
};

// Two stores in use, and room for the stores of a replaced or copied agent.
constexpr std::size_t kMaxStores = 4;

class StoreIndexes {
 public:
  // Frees one list first so that the list storage's per-thread bookkeeping
  // outlives the sets (per-thread objects go in reverse order of creation).
  StoreIndexes() { Value warmUp = Value::list({Value::list()}); }

  StoreIndex& of(const Value& units) {
    const void* id = units.identity();
    for (auto& e : entries_) {
      if (id && e->id == id) {
        e->lastUse = ++tick_;
        return *e;
      }
    }
    if (entries_.size() >= kMaxStores) {
      std::size_t oldest = 0;
      for (std::size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i]->lastUse < entries_[oldest]->lastUse) oldest = i;
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
    entries_.push_back(std::make_unique<StoreIndex>());
    StoreIndex& e = *entries_.back();
    e.build(units);
    e.lastUse = ++tick_;
    return e;
  }

  void clear() { entries_.clear(); }

 private:
  std::vector<std::unique_ptr<StoreIndex>> entries_;
  std::uint64_t tick_ = 0;
};

thread_local StoreIndexes g_stores;

}  // namespace

bool hasStoreShape(const Value& store) { return store.isList() && store.size() >= 2 && store[1].isList(); }

std::int64_t stampSeconds(const Value& stamp) {
  return secondsOf(field(stamp, 0), field(stamp, 1), field(stamp, 2), field(stamp, 3), field(stamp, 4),
                   field(stamp, 5));
}

std::int64_t dateTimeSeconds(const DateTime& at) {
  return secondsOf(at.year, at.month, at.day, at.hour, at.minute, at.second);
}

bool addUniqueUnit(Value& store, const Value& unit) {
  if (!hasStoreShape(store)) return false;
  Value* units = store.mutableAt(1);
  StoreIndex& ix = g_stores.of(*units);
  if (ix.counts.count(unit)) return false;
  bool ordered = ix.ordered && (units->empty() || unitSeconds(units->back()) <= unitSeconds(unit));
  ix.release();
  units->push(unit);
  ix.hold(*units);
  ix.ordered = ordered;
  ++ix.counts[unit];
  return true;
}

bool hasUnit(const Value& store, const Value& unit) {
  if (!hasStoreShape(store)) return false;
  return g_stores.of(store[1]).counts.count(unit) != 0;
}

bool unitsInTimeOrder(const Value& store) {
  if (!hasStoreShape(store)) return false;
  return g_stores.of(store[1]).ordered;
}

void removeUnits(Value& store, const std::vector<bool>& drop) {
  if (!hasStoreShape(store)) return;
  Value* units = store.mutableAt(1);
  StoreIndex& ix = g_stores.of(*units);
  std::size_t n = units->size();
  std::size_t limit = drop.size() < n ? drop.size() : n;
  std::size_t first = 0;
  while (first < limit && !drop[first]) ++first;
  if (first == limit) return;
  ix.release();
  Value* d = units->mutableAt(0);  // unshared and unpacked
  std::size_t out = first;
  // Dropping units never breaks the time order but may restore it: the order
  // is taken again over the kept units, which the pass reads anyway.
  bool ordered = true;
  std::int64_t last = INT64_MIN;
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= first && i < limit && drop[i]) {
      ix.forget(d[i]);
      continue;
    }
    if (!ix.ordered) {
      std::int64_t k = unitSeconds(d[i]);
      if (k < last) ordered = false;
      last = k;
    }
    if (out != i && i >= first) d[out] = std::move(d[i]);
    if (i >= first) ++out;
  }
  units->resize(out);
  ix.hold(*units);
  if (!ix.ordered) ix.ordered = ordered;
}

void keepUnitRange(Value& store, std::size_t from, std::size_t to) {
  if (!hasStoreShape(store)) return;
  Value* units = store.mutableAt(1);
  std::size_t n = units->size();
  if (to > n) to = n;
  if (from > to) from = to;
  if (from == 0 && to == n) return;
  StoreIndex& ix = g_stores.of(*units);
  for (std::size_t i = 0; i < from; ++i) ix.forget((*units)[i]);
  for (std::size_t i = to; i < n; ++i) ix.forget((*units)[i]);
  ix.release();
  units->eraseRange(to, n);
  units->eraseRange(0, from);
  ix.hold(*units);
  if (!ix.ordered) {
    bool ordered = true;
    for (std::size_t i = 1; ordered && i < units->size(); ++i)
      ordered = unitSeconds((*units)[i - 1]) <= unitSeconds((*units)[i]);
    ix.ordered = ordered;
  }
}

void dropMemoryIndexes() { g_stores.clear(); }

}  // namespace quenlor
