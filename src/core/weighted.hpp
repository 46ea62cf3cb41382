#pragma once
// Weighted tables: the language maps learn by counting. A table is a list of
// weighted records {value, weight}; a new value starts at kWeightStep and
// each repeat adds one more step to the first record with that value.
// Learning only appends or raises a weight in place: it never reorders or
// removes records, since link tables refer to base tables by position.
//
// Lookups are "first record whose value equals, from the start", exactly as
// a linear search. Large tables get a hash index of their keys behind the
// scenes (the shared first-position index, core/first_position_index.hpp),
// kept per table storage (Value::identity) and kept up to date or re-keyed
// whenever the table changes, so learning N words costs O(N) overall.
// To learn without copying a large table, hand it over and store the result:
//     vocabulary = addOrRaise(std::move(vocabulary), word);
// (a table that is still shared with its caller must be copied before it
// can change: that is copy-on-write, not the index.)

#include <cstdint>

#include "core/character_tables.hpp"
#include "core/value.hpp"

namespace quenlor {

struct Agent;

// Appends {value, kWeightStep}; no search.
Value addWeighted(Value table, const Value& value);
// Adds kWeightStep to the weight of the first record whose value equals
// value; unchanged when there is none (and for 0, 0.0 and {}, never found).
Value raiseWeight(Value table, const Value& value);
// raiseWeight when findByKey finds value, else addWeighted.
Value addOrRaise(Value table, const Value& value);

// Learns value into table in place and answers its position (0 for the
// values that are never found: they are appended all the same).
std::int64_t learnValue(Value& table, const Value& value);

// With the text "Voc" in place of a table: each word is learned into
// vocabulary with addOrRaise, in order, and replaced by its position.
// With a table: each word is replaced by findByKey(table, word), 0 when
// absent; nothing is learned and vocabulary is not touched.
Value wordsToIndices(Value& vocabulary, const Value& tableOrVoc, const Value& words);
Value wordsToIndices(Agent& agent, const Value& tableOrVoc, const Value& words);

// Exchange sort of weighted records by weight: mode 1 ascending, 2
// descending, any other mode unchanged. Not stable; equal weights are never
// exchanged with each other directly. The order of that exchange loop,
// reached in n log n steps when every weight is a plain number (the loop
// itself otherwise).
Value sortByWeight(Value records, const Value& mode);
// Reorders record positions of table by the weights of the records they
// name (mode 1 ascending, 2 descending). A position that names no record
// weighs 0. The table is not changed. The order of its all-pairs exchange
// loop, reached the same way.
Value sortIndicesByWeight(const Value& table, Value positions, const Value& mode);
// Removes every element equal to an earlier one; first occurrences keep
// their order.
Value removeDuplicates(const Value& list);

// Lookup through an existing index of table, when there is one: sets pos to
// the first position of key (0 when absent) and answers true; answers false
// when table has no index (the caller then searches linearly).
bool indexedFirstKey(const Value& table, const Value& key, std::int64_t& pos);
// Releases every first-position and keyed index of this thread (for example
// after the agent is replaced, so that old tables are not kept alive by the
// indexes).
void dropTableIndexes();

}  // namespace quenlor
