#pragma once
// Small readers shared by the condition kinds. Records come from files,
// scripts and editors alike, so every reader takes a short or damaged record
// as "no such field" rather than trusting its shape.

#include <cstdint>

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "core/value.hpp"
#include "engine/conditions/context.hpp"

namespace quenlor::conditions {

// A field left empty: the empty text. A number (a "(Rand)" marker's result)
// is not empty; as a name or word it simply matches nothing.
inline bool isEmpty(const Value& v) { return v.isList() && v.empty(); }
inline bool isGiven(const Value& v) { return !isEmpty(v); }

// Argument i (0-based) of list `list` (0 required, 1 optional) of a
// condition. One that a short or damaged record from a file does not carry
// reads as an empty text, as a field left empty does.
inline Value argumentAt(const Value& arguments, std::size_t list, std::size_t i) {
  Value l = arguments[list];
  if (!l.isList() || i >= l.size()) return Value::list();
  return l[i];
}

// Field n (1-based) of a record; 0 when the record has no such field.
inline Value field(const Value& record, std::size_t n) {
  return record.isList() && n >= 1 && n <= record.size() ? record[n - 1] : Value();
}
inline bool hasField(const Value& record, std::size_t n) { return record.isList() && n >= 1 && n <= record.size(); }
// Field n equals value; a record without field n never does.
inline bool fieldIs(const Value& record, std::size_t n, const Value& value) {
  return hasField(record, n) && record[n - 1] == value;
}

// The Vocabulary index of a word: exact comparison, 0 when absent (and for an
// empty text, which is never found).
inline std::int64_t vocabularyIndex(const KindCall& call, const Value& word) {
  return findByKey(call.table(TableId::Vocabulary), word);
}

// 1-based position of the first element equal to value; 0 when none. A
// Vocabulary index 0 stands for a missing word and is found nowhere.
inline std::int64_t positionOfIndex(const Value& list, std::int64_t index) {
  if (!index || !list.isList()) return 0;
  return findElement(list, Value(index));
}

// Numbers compared by value (5 equals 5.0); anything that is not a number
// compares false.
inline bool numberEquals(const Value& a, const Value& b) { return a.isNumber() && b.isNumber() && a == b; }
inline bool numberGreater(const Value& a, const Value& b) {
  return a.isNumber() && b.isNumber() && Value::compare(a, b) > 0;
}
inline bool numberLess(const Value& a, const Value& b) {
  return a.isNumber() && b.isNumber() && Value::compare(a, b) < 0;
}

// A value to append that came out of a record: a number as it is, anything
// else 0 (a damaged field fails rather than passing as "not 0").
inline Value numberOrZero(const Value& v) { return v.isNumber() ? v : Value(0); }

inline Value truth(bool b) { return Value(b ? 1 : 0); }

}  // namespace quenlor::conditions
