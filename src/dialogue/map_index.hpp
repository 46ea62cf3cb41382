#pragma once
// The learner's index of the language maps: for each map, the first
// position of every key, so that learning a value or looking one up costs a
// hash probe instead of a scan, with exactly the first-match answers of a
// scan.
//
// A map's index describes one table storage and holds a reference to it, so
// nobody can change that storage in place unseen (copy-on-write gives a
// changed table a new storage, and the index is then rebuilt). Learning
// itself lets go of the reference while it changes the table, and keeps the
// index in step.
//
// Values are learned in batches: the probes of a whole batch are started
// before the first is needed, which matters once the maps outgrow the
// processor's caches.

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

// The first position of key in the map (0 when absent, and for 0, 0.0 and {}).
std::int64_t findInMap(const Agent& agent, TableId map, const Value& key);
// The first positions of several keys, in order.
std::vector<std::int64_t> findAllInMap(const Agent& agent, TableId map, const std::vector<Value>& keys);

// addOrRaise of each value in turn: the weight step added to the first
// record holding it, or {value, weight step} appended. A damaged record (no
// numeric weight) keeps what it has.
void learnIntoMap(Agent& agent, TableId map, const std::vector<Value>& values);

// Lets go of every index (an agent thrown away is then not kept alive).
void forgetMapIndexes();

}  // namespace quenlor
