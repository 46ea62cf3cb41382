#include "core/memory_store.hpp"

#include <unordered_map>

#include "core/identity_cache.hpp"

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

// The units of one store counted by value, and whether their stamps are in
// time order.
struct StoreIndex {
  std::unordered_map<Value, std::uint32_t, ValueHash> counts;
  std::size_t units = 0;  // the sum of the counts
  bool ordered = true;

  static StoreIndex of(const Value& units) {
    StoreIndex ix;
    ix.counts.reserve(units.size());
    std::int64_t last = INT64_MIN;
    forEachElement(units, [&](const Value& u) {
      std::int64_t k = unitSeconds(u);
      if (k < last) ix.ordered = false;
      last = k;
      ++ix.counts[u];
    });
    ix.units = units.size();
    return ix;
  }
  void add(const Value& unit) {
    ++counts[unit];
    ++units;
  }
  void forget(const Value& unit) {
    auto it = counts.find(unit);
    if (it != counts.end() && --it->second == 0) counts.erase(it);
    --units;
  }
  bool describes(const Value& list) const { return units == list.size(); }
};

// Two stores in use, and room for the stores of a replaced or copied agent.
using StoreIndexes = IdentityCache<StoreIndex, 4>;
thread_local StoreIndexes t_stores;

StoreIndexes::Entry& indexOf(const Value& units) {
  if (StoreIndexes::Entry* e = t_stores.find(units)) return *e;
  return t_stores.add(units, StoreIndex::of(units));
}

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
  StoreIndexes::Entry& e = indexOf(*units);
  StoreIndex& ix = e.index;
  if (ix.counts.count(unit)) return false;
  bool ordered = ix.ordered && (units->empty() || unitSeconds(units->back()) <= unitSeconds(unit));
  e.letGo();
  units->push(unit);
  ix.ordered = ordered;
  ix.add(unit);
  e.hold(*units);
  return true;
}

bool hasUnit(const Value& store, const Value& unit) {
  if (!hasStoreShape(store)) return false;
  return indexOf(store[1]).index.counts.count(unit) != 0;
}

bool unitsInTimeOrder(const Value& store) {
  if (!hasStoreShape(store)) return false;
  return indexOf(store[1]).index.ordered;
}

void removeUnits(Value& store, const std::vector<bool>& drop) {
  if (!hasStoreShape(store)) return;
  Value* units = store.mutableAt(1);
  StoreIndexes::Entry& e = indexOf(*units);
  StoreIndex& ix = e.index;
  std::size_t n = units->size();
  std::size_t limit = drop.size() < n ? drop.size() : n;
  std::size_t first = 0;
  while (first < limit && !drop[first]) ++first;
  if (first == limit) return;
  e.letGo();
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
  if (!ix.ordered) ix.ordered = ordered;
  e.hold(*units);
}

void keepUnitRange(Value& store, std::size_t from, std::size_t to) {
  if (!hasStoreShape(store)) return;
  Value* units = store.mutableAt(1);
  std::size_t n = units->size();
  if (to > n) to = n;
  if (from > to) from = to;
  if (from == 0 && to == n) return;
  StoreIndexes::Entry& e = indexOf(*units);
  StoreIndex& ix = e.index;
  for (std::size_t i = 0; i < from; ++i) ix.forget((*units)[i]);
  for (std::size_t i = to; i < n; ++i) ix.forget((*units)[i]);
  e.letGo();
  units->eraseRange(to, n);
  units->eraseRange(0, from);
  e.hold(*units);
  if (!ix.ordered) {
    bool ordered = true;
    for (std::size_t i = 1; ordered && i < units->size(); ++i)
      ordered = unitSeconds((*units)[i - 1]) <= unitSeconds((*units)[i]);
    ix.ordered = ordered;
  }
}

void dropMemoryIndexes() { t_stores.clear(); }

}  // namespace quenlor
