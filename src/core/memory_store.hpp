#pragma once
// The short-term and long-term memory stores {capacity percent, units}, a unit
// being {time stamp, content}. Every tick may add a unit unless an equal one
// is there and sweep the expired ones out, so each store has a hash set of its
// units beside it: adding once costs O(1), not a scan of a million units.
//
// The set is kept per units list storage (Value::identity) in a per-thread
// identity cache (core/identity_cache.hpp) and holds that storage, so any
// change made elsewhere (a script, a file load, an editor) gives the list a
// new storage and the set is rebuilt on its next use. The answers are exactly
// those of a plain scan.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/log.hpp"
#include "core/value.hpp"

namespace quenlor {

// A store that the functions below work on: a list whose second element is
// a list. Anything else (a damaged file) is left alone by all of them.
bool hasStoreShape(const Value& store);

// Seconds on one continuous count for a stamp {year, month, day, hour,
// minute, second}: differences are true elapsed times across days, months and
// years. Fields that are not numbers count as 0.
std::int64_t stampSeconds(const Value& stamp);
std::int64_t dateTimeSeconds(const DateTime& at);

// Appends unit to the store's units unless an equal unit is there; true when
// it was appended.
bool addUniqueUnit(Value& store, const Value& unit);
// True when an equal unit is in the store.
bool hasUnit(const Value& store, const Value& unit);
// True when the units' stamps never go back in list order (the newest last),
// which lets the sweep find the expired units by bisection.
bool unitsInTimeOrder(const Value& store);
// Removes the units at the 0-based positions marked in drop (a shorter mask
// keeps the rest), keeping the order of the others, in one pass.
void removeUnits(Value& store, const std::vector<bool>& drop);
// Keeps only the units at positions [from, to), dropping both ends.
void keepUnitRange(Value& store, std::size_t from, std::size_t to);

// Releases every store set of this thread (after the agent is replaced).
void dropMemoryIndexes();

}  // namespace quenlor
