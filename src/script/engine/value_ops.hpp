#pragma once
// The value rules shared by the script compiler and the script commands:
// arithmetic that works element by element through nested lists, truth,
// joins, case changes and the deep walks (max, min, all, any).
//
// Operations that can fail (division by zero, lists of different lengths,
// arguments outside a function's domain) return a reason text; nullptr means
// success. The caller decides whether a failure stops a script.

#include <cstddef>
#include <cstdint>

#include "core/value.hpp"

namespace quenlor::script {

// Longest list a script may build; beyond it a command fails instead of
// exhausting memory.
inline constexpr std::size_t kMaxScriptListSize = std::size_t{1} << 24;
// Deepest nesting a script may build, so that every value it makes can still
// be written to and read back from the agent's files.
inline constexpr int kMaxScriptValueDepth = 9000;

using OpError = const char*;

enum class BinaryOp { Add, Sub, Mul, Div, Rem, Pow, Greater, Less, AndBits, OrBits, XorBits };
enum class UnaryOp { Floor, Round, Sqrt, Log, Sin, Cos, Tan, Atan, Asin, Acos, NotBits };

// a op b: two numbers give a number; a list and a number combine the number
// with every element at every depth; two lists must have the same length and
// are combined pairwise.
OpError binaryOp(BinaryOp op, const Value& a, const Value& b, Value& out);
// op applied to a number, or to every number of a list at any depth.
OpError unaryOp(UnaryOp op, const Value& x, Value& out);

// Number helpers with the script's integer rules: integer results that leave
// the 64-bit range become doubles of the same value.
Value addNumbers(const Value& a, const Value& b);
// A double that holds a whole number in the integer range becomes an integer.
Value wholeAsInt(double d);

// A number is true when it is not 0; every list, an empty one too, is true.
inline bool isTrue(const Value& v) noexcept {
  if (v.isInt()) return v.rawInt() != 0;
  if (v.isDouble()) return v.rawDouble() != 0.0;
  return true;
}

// Two lists concatenated; a number joined to a list becomes its element at
// that end; two numbers give {a, b}.
Value joinValues(const Value& a, const Value& b);

// A-Z to a-z (lower) or a-z to A-Z (upper) for every character code at any
// depth; a number is treated as one code.
Value lowerCaseDeep(const Value& v);
Value upperCaseDeep(const Value& v);

Value absDeep(const Value& v);
// The largest (smallest) number at any depth; minus (plus) infinity when
// there is none.
Value maxDeep(const Value& v);
Value minDeep(const Value& v);
// 1 when every element at every depth is true (an empty list too), else 0.
std::int64_t allTrue(const Value& v);
// 1 as soon as one element at any depth is true, else 0.
std::int64_t anyTrue(const Value& v);
// 1 when the value (a text read as a number first) is the number 0.
std::int64_t isZero(const Value& v);

// True when v nests lists deeper than limit levels.
bool deeperThan(const Value& v, int limit);

// A position or count argument as a whole number: numbers only, a fraction
// counts by its whole part (rounded down). False for lists.
bool wholeArgument(const Value& v, std::int64_t& out);

}  // namespace quenlor::script
