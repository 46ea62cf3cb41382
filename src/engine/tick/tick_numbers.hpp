#pragma once
// Number arithmetic of the periodic steps: counters stay whole numbers while
// they are whole, and any other number (or a list, read as 0) works as a double.

#include <cstdint>

#include "core/value.hpp"

namespace quenlor {

inline Value addNumbers(const Value& a, const Value& b) {
  if (a.isInt() && b.isInt()) {
    std::int64_t r;
    if (!__builtin_add_overflow(a.rawInt(), b.rawInt(), &r)) return Value(r);
  }
  return Value(a.asDouble() + b.asDouble());
}

inline Value subtractNumbers(const Value& a, const Value& b) {
  if (a.isInt() && b.isInt()) {
    std::int64_t r;
    if (!__builtin_sub_overflow(a.rawInt(), b.rawInt(), &r)) return Value(r);
  }
  return Value(a.asDouble() - b.asDouble());
}

inline Value multiplyNumbers(const Value& a, const Value& b) {
  if (a.isInt() && b.isInt()) {
    std::int64_t r;
    if (!__builtin_mul_overflow(a.rawInt(), b.rawInt(), &r)) return Value(r);
  }
  return Value(a.asDouble() * b.asDouble());
}

// A counter as stored (a number; anything else counts from 0) plus one.
inline Value nextCount(const Value& counter) { return addNumbers(counter.isNumber() ? counter : Value(0), Value(1)); }

}  // namespace quenlor
