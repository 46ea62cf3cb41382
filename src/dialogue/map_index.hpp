#pragma once
// The learner's index of the language maps: for each map, the first
// position of every key, so that learning a value or looking one up costs a
// hash probe instead of a scan, with exactly the first-match answers of a
// scan.
//
// A map's index describes one table storage and holds a reference to it, in
// a per-thread identity cache (core/identity_cache.hpp), so nobody can change
// that storage in place unseen (copy-on-write gives a changed table a new
// storage, and the index is then rebuilt). Learning itself lets go of the
// reference while it changes the table, and keeps the index in step.
//
// Values are learned in batches: the probes of a whole batch are started
// before the first is needed, which matters once the maps outgrow the
// processor's caches. A link's key (two integers) is kept in its slot, so
// that probing for one reads no record.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

// Value equality, with the keys of links (a few integers) compared in place
// rather than through the general comparison.
inline bool sameMapKey(const Value& stored, const Value& key) {
  const Value* a = stored.elementsData();
  const Value* b = key.elementsData();
  if (a && b && stored.size() <= 4) {
    const std::size_t n = stored.size();
    if (n != key.size()) return false;
    std::size_t i = 0;
    for (; i < n && a[i].isInt() && b[i].isInt(); ++i)
      if (a[i].rawInt() != b[i].rawInt()) return false;
    if (i == n) return true;
  }
  return stored == key;
}

// The key as two 32-bit integers when it is a list of two whole numbers that
// fit (as every link is, whatever form its storage takes): the learner's
// index keeps such keys in its slots. Two such keys are equal exactly when
// their halves are, and such a key never equals one that is not.
inline bool linkKeyHalves(const Value& key, std::int32_t& a, std::int32_t& b) {
  if (key.size() != 2) return false;
  if (const std::int32_t* x = key.int32Data()) {
    a = x[0];
    b = x[1];
    return true;
  }
  const Value* v = key.elementsData();
  if (!v) {  // bytes
    a = static_cast<std::int32_t>(key.intAt(0));
    b = static_cast<std::int32_t>(key.intAt(1));
    return true;
  }
  auto half = [](const Value& e, std::int32_t& out) {
    if (e.isInt()) {
      const std::int64_t x = e.rawInt();
      out = static_cast<std::int32_t>(x);
      return x == out;
    }
    if (!e.isDouble()) return false;
    const double d = e.rawDouble();  // 1.0 == 1; NaN and fractions are no halves
    if (!(d >= -2147483648.0 && d <= 2147483647.0)) return false;
    out = static_cast<std::int32_t>(d);
    return out == d;
  };
  return half(v[0], a) && half(v[1], b);
}

// The first position of key in the map (0 when absent, and for 0, 0.0 and {}).
std::int64_t findInMap(const Agent& agent, TableId map, const Value& key);
// The first positions of several keys, in order.
std::vector<std::int64_t> findAllInMap(const Agent& agent, TableId map, const std::vector<Value>& keys);

// addOrRaise of each value in turn: the weight step added to the first
// record holding it, or {value, weight step} appended. A damaged record (no
// numeric weight) keeps what it has. The values are used up: those that
// start a record are moved into it.
void learnIntoMap(Agent& agent, TableId map, std::vector<Value>& values);

// Lets go of every index (an agent thrown away is then not kept alive).
void forgetMapIndexes();

}  // namespace quenlor
