#pragma once
// Record-list helpers: the shared vocabulary for looking records up, adding
// them once and removing them by position. Agent tables are lists of records
// (lists whose field 1 is usually the key).
//
// None of them changes its arguments: each returns a result, and a caller
// that changes a table stores the returned list back. Positions and field
// numbers are 1-based, 0 means "not found"; a floating-point position or
// field number counts by its whole part. Anything out of range (a position
// past the end, a record too short for the field asked for, a number where a
// record was expected) is simply "not found" or "no change", never a crash,
// since these values often come from files and scripts.
//
// The guard rule: findByField and the lookups built on it never match the
// number 0 (0.0 too) or the empty list; a search for either answers 0.

#include <cstdint>

#include "core/value.hpp"

namespace quenlor {

// True for the values that the guard rule never finds: 0, 0.0 and {}.
bool isGuardedKey(const Value& value);

// --- searches: the position of the first match from the start, 0 for none ---

// First record whose field n equals value; guarded.
std::int64_t findByField(const Value& list, const Value& value, const Value& n);
// findByField on field 1: a word in Vocabulary, a key in any keyed table.
std::int64_t findByKey(const Value& table, const Value& key);
std::int64_t findSignalFile(const Value& signalFiles, const Value& path);
std::int64_t findPlanningSignal(const Value& planning, const Value& name);
std::int64_t findTitle(const Value& aspectualLogic, const Value& title);
// Field 2 (the title) compared after both sides are lower-cased (A-Z only).
std::int64_t findAction(const Value& actions, const Value& title);
// First record r whose r[n][m] equals value; records or fields too short are
// skipped; guarded.
std::int64_t findBySubField(const Value& list, const Value& value, const Value& n, const Value& m);
// First record whose field 1 equals value, without the guard rule.
std::int64_t findFieldOrClass(const Value& list, const Value& value);
// First record whose field n equals value, without the guard rule; 0 for n = 0.
std::int64_t searchField(const Value& list, const Value& n, const Value& value);
// Position of the word in RecursiveWords (a list of texts).
std::int64_t isRecursiveWord(const Value& recursiveWords, const Value& word);
// Ascending positions of the links {{a, b}, weight} whose a (side 1) or b
// (side 2) equals value; any other side gives {}. 0 is searched like any value.
Value findLinks(const Value& linkTable, const Value& value, const Value& side);
// Position of the first element equal to value (no guard); 0 when none.
std::int64_t findElement(const Value& list, const Value& value);

// --- additions: the new list ---

// Appends value as one element unless an equal element is present.
Value addUnique(Value list, const Value& value);
// Appends record unless a record with an equal field 2 is present; an empty
// record (or one without a field 2) is appended without a search.
Value addUniqueBySecond(Value list, const Value& record);
// Appends {key, {}} unless findPlanningSignal finds key.
Value addKeyIfMissing(Value list, const Value& key);
// Appends {a[i], b[j]} for every non-empty list a[i] (outer) and b[j] (inner).
Value pairProduct(Value result, const Value& a, const Value& b);
// wrapped = {record}: every record of list with the same field 1 gains, in
// order, the items of record's field 2 that its own field 2 lacks.
Value mergeRecord(Value list, const Value& wrapped);

// --- removals: the new list ---

// i = 0: unchanged; a list of one element or none: {}; otherwise the list
// without element i (unchanged when i is not a position of the list).
Value clearSeq(Value list, const Value& i);
// Without the first record whose field 2 equals title exactly.
Value removeAction(Value actions, const Value& title);

// --- value helpers ---

// The element at position; 0 when there is none.
Value elementAt(const Value& list, const Value& position);
// 1 for a number and for the empty list, 0 for a non-empty list.
std::int64_t isBlank(const Value& value);
// floor(x + 0.5): 2.5 gives 3, -2.5 gives -2; a whole result is an integer.
Value roundHalfUp(const Value& x);
// 1 when flag is 0, else 0.
std::int64_t flipFlag(const Value& flag);

}  // namespace quenlor
