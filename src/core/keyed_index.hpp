#pragma once
// Lookups on large lists through hash indexes beside them. The logic tables
// are searched before every add and remove (for an equal entry, a title, an
// action's title in any case); a linear scan of a large table on every
// statement made the cost of a run grow with the agent.
//
// An index belongs to one list storage and one kind of key: one flat table
// of (key hash, position) slots (PositionSlots, core/first_position_index.hpp),
// nothing allocated per element. It is kept in a per-thread identity cache
// (core/identity_cache.hpp): code that changes the list elsewhere gets a
// copy with a new identity, which no index answers for.
// The changing operations here let go of the references, change the list in
// place and keep every index of it up to date. Field 1 is served by the
// shared first-position index (core/first_position_index.hpp), the one the
// weighted tables learn through, so a table is indexed by field 1 once.
// Answers are exactly those of a linear search from the start; short lists
// are simply searched.

#include <cstdint>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

enum class IndexKey {
  Element,      // the element itself
  Field1,       // its field 1 (records too short have no key)
  Field2,       // its field 2
  Field2Lower,  // its field 2 with A-Z lower-cased
};

// Position of the first element whose key equals key; 0 when none. No guard:
// 0 and {} are found like any key.
std::int64_t findIndexed(const Value& list, IndexKey kind, const Value& key);
// Ascending positions of every element whose key equals key.
std::vector<std::int64_t> findAllIndexed(const Value& list, IndexKey kind, const Value& key);

// In-place changes that keep the list's indexes.
void pushIndexed(Value& list, const Value& element);
void eraseIndexed(Value& list, std::int64_t position);
void setIndexed(Value& list, std::int64_t position, const Value& element);

// Appends element unless an equal one is there; true when it appended.
bool addUniqueElement(Value& list, const Value& element);
// Removes the first element equal to element; its position, 0 when none.
std::int64_t removeFirstElement(Value& list, const Value& element);

// Forgets every index of this thread (the agent was replaced).
void dropKeyedIndexes();

}  // namespace quenlor
