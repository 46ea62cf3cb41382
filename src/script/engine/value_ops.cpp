/*
 * Computes script arithmetic, comparisons, joins, case changes and deep walks over numbers and
 * nested lists. The list entry points recurse until they meet numbers, then hand them to helpers
 * that settle overflow, division and domain rules. Integer sums, differences and products stay
 * integers while they fit 64 bits and become doubles otherwise. A failure travels up as a reason
 * text and leaves the caller's output untouched, because results are stored only on success.
 */
#include "script/engine/value_ops.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/print_notation.hpp"

namespace quenlor::script {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoTo63 = 9223372036854775808.0;

OpError kDivideByZero = "division by zero";
OpError kLengths = "lists of different lengths";
OpError kDomain = "argument outside the function's domain";

// The upper bound is exclusive: 2^63 is one past the largest 64-bit integer, and casting it would
// be undefined. NaN fails both comparisons and so counts as out of range.
bool inIntRange(double d) { return d >= -kTwoTo63 && d < kTwoTo63; }

// The low 32 bits of a number's whole part, read as a signed 32-bit pattern.
std::uint32_t bits32(const Value& v) {
  if (v.isInt()) return static_cast<std::uint32_t>(v.rawInt());
  double d = std::trunc(v.rawDouble());
  // Infinity and NaN have no whole part to take bits from, so they count as 0.
  if (!std::isfinite(d)) return 0;
  if (inIntRange(d)) return static_cast<std::uint32_t>(static_cast<std::int64_t>(d));
  // Too large for a 64-bit cast, so fmod takes the remainder by 2^32. It keeps the sign of d;
  // adding 2^32 turns a negative remainder into its two's complement pattern, so -4096 becomes
  // 4294963200.
  double m = std::fmod(d, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<std::uint32_t>(m);
}

// Widening keeps the sign, so a pattern with its top bit set gives a negative number: 0xFFFFFFFF
// becomes -1, not 4294967295.
Value fromBits32(std::uint32_t b) { return Value(static_cast<std::int64_t>(static_cast<std::int32_t>(b))); }

Value subNumbers(const Value& a, const Value& b) {
  if (a.isInt() && b.isInt()) {
    std::int64_t r;
    if (!__builtin_sub_overflow(a.rawInt(), b.rawInt(), &r)) return Value(r);
    // After an overflow r holds only the wrapped result, so the operands are converted first and
    // subtracted as doubles, at the price of rounding.
    return Value(static_cast<double>(a.rawInt()) - static_cast<double>(b.rawInt()));
  }
  return Value(a.asDouble() - b.asDouble());
}

Value mulNumbers(const Value& a, const Value& b) {
  if (a.isInt() && b.isInt()) {
    std::int64_t r;
    if (!__builtin_mul_overflow(a.rawInt(), b.rawInt(), &r)) return Value(r);
    return Value(static_cast<double>(a.rawInt()) * static_cast<double>(b.rawInt()));
  }
  return Value(a.asDouble() * b.asDouble());
}

OpError divNumbers(const Value& a, const Value& b, Value& out) {
  if (a.isInt() && b.isInt()) {
    std::int64_t x = a.rawInt(), y = b.rawInt();
    if (y == 0) return kDivideByZero;
    // The quotient would be 2^63, which no 64-bit integer holds; the division itself would be
    // undefined, so this case must come before x % y.
    if (y == -1 && x == std::numeric_limits<std::int64_t>::min()) {
      out = Value(-static_cast<double>(x));
      return nullptr;
    }
    // An exact quotient stays an integer and any other becomes a double: 6 / 3 gives 2, 7 / 2
    // gives 3.5.
    if (x % y == 0) {
      out = Value(x / y);
      return nullptr;
    }
    out = Value(static_cast<double>(x) / static_cast<double>(y));
    return nullptr;
  }
  double y = b.asDouble();
  if (y == 0.0) return kDivideByZero;
  out = Value(a.asDouble() / y);
  return nullptr;
}

OpError remNumbers(const Value& a, const Value& b, Value& out) {
  if (a.isInt() && b.isInt()) {
    std::int64_t x = a.rawInt(), y = b.rawInt();
    if (y == 0) return kDivideByZero;
    // Any remainder by -1 is 0; answering that directly avoids the undefined smallest integer %
    // -1. Otherwise -7 by 3 gives -1.
    out = Value(y == -1 ? std::int64_t{0} : x % y);  // C++ keeps the sign of x
    return nullptr;
  }
  double y = b.asDouble();
  if (y == 0.0) return kDivideByZero;
  out = Value(std::fmod(a.asDouble(), y));
  return nullptr;
}

OpError powNumbers(const Value& a, const Value& b, Value& out) {
  // Integer powers are built by repeated squaring, one exponent bit per round. For 2 to the 10th,
  // r picks up 4 and then 256, which makes 1024.
  if (a.isInt() && b.isInt() && b.rawInt() >= 0) {
    std::int64_t base = a.rawInt(), e = b.rawInt(), r = 1;
    bool overflow = false;
    while (e > 0 && !overflow) {
      if (e & 1) overflow = __builtin_mul_overflow(r, base, &r);
      e >>= 1;
      // No squaring after the last bit: that square is not needed, and its overflow would wrongly
      // push a fitting result into doubles.
      if (e > 0 && !overflow) overflow = __builtin_mul_overflow(base, base, &base);
    }
    if (!overflow) {
      out = Value(r);
      return nullptr;
    }
  }
  // Reached for doubles, negative exponents and integer overflow. It starts again from a and b
  // because base and r may hold wrapped values; 2 to the -1 gives 0.5.
  double x = a.asDouble(), y = b.asDouble();
  if (x == 0.0 && y < 0.0) return kDomain;
  double r = std::pow(x, y);
  // A NaN made from ordinary operands, such as -8 to the 0.5, is a domain error; a NaN that came
  // in as an operand is passed on.
  if (std::isnan(r) && !std::isnan(x) && !std::isnan(y)) return kDomain;
  out = Value(r);
  return nullptr;
}

OpError numberOp(BinaryOp op, const Value& a, const Value& b, Value& out) {
  switch (op) {
    case BinaryOp::Add: out = addNumbers(a, b); return nullptr;
    case BinaryOp::Sub: out = subNumbers(a, b); return nullptr;
    case BinaryOp::Mul: out = mulNumbers(a, b); return nullptr;
    case BinaryOp::Div: return divNumbers(a, b, out);
    case BinaryOp::Rem: return remNumbers(a, b, out);
    case BinaryOp::Pow: return powNumbers(a, b, out);
    case BinaryOp::Greater: out = Value(Value::compare(a, b) > 0 ? 1 : 0); return nullptr;
    case BinaryOp::Less: out = Value(Value::compare(a, b) < 0 ? 1 : 0); return nullptr;
    case BinaryOp::AndBits: out = fromBits32(bits32(a) & bits32(b)); return nullptr;
    case BinaryOp::OrBits: out = fromBits32(bits32(a) | bits32(b)); return nullptr;
    case BinaryOp::XorBits: out = fromBits32(bits32(a) ^ bits32(b)); return nullptr;
  }
  return nullptr;
}

OpError unaryNumber(UnaryOp op, const Value& x, Value& out) {
  if (op == UnaryOp::NotBits) {
    out = fromBits32(~bits32(x));
    return nullptr;
  }
  // Integers are already whole; going through a double would lose digits above 2^53.
  if (x.isInt() && (op == UnaryOp::Floor || op == UnaryOp::Round)) {
    out = x;
    return nullptr;
  }
  double d = x.asDouble();
  switch (op) {
    case UnaryOp::Floor: out = wholeAsInt(std::floor(d)); return nullptr;
    // Halves go up, toward plus infinity: 2.5 gives 3 and -2.5 gives -2.
    case UnaryOp::Round: out = wholeAsInt(std::floor(d + 0.5)); return nullptr;
    case UnaryOp::Sqrt:
      if (d < 0) return kDomain;
      out = Value(std::sqrt(d));
      return nullptr;
    case UnaryOp::Log:
      // The negated test refuses NaN as well as 0 and negative numbers.
      if (!(d > 0)) return kDomain;
      out = Value(std::log(d));
      return nullptr;
    case UnaryOp::Sin: out = Value(std::sin(d)); return nullptr;
    case UnaryOp::Cos: out = Value(std::cos(d)); return nullptr;
    case UnaryOp::Tan: out = Value(std::tan(d)); return nullptr;
    case UnaryOp::Atan: out = Value(std::atan(d)); return nullptr;
    case UnaryOp::Asin:
      if (d < -1.0 || d > 1.0) return kDomain;
      out = Value(std::asin(d));
      return nullptr;
    case UnaryOp::Acos:
      if (d < -1.0 || d > 1.0) return kDomain;
      out = Value(kPi / 2 - std::asin(d));
      return nullptr;
    case UnaryOp::NotBits: break;
  }
  return nullptr;
}

// Both directions share this walk: from and to are the first letters of the two alphabets, 26
// codes each. With 'A' and 'a' the shift is 32, so the number 65 becomes 97.
Value changeCase(const Value& v, int from, int to) {
  const int shift = to - from;
  if (v.isInt()) {
    std::int64_t c = v.rawInt();
    return (c >= from && c < from + 26) ? Value(c + shift) : v;
  }
  if (v.isDouble()) {
    double d = v.rawDouble();
    // Only a whole double can be a character code; 65.5 comes back unchanged.
    return (d >= from && d < from + 26 && d == std::trunc(d)) ? Value(d + shift) : v;
  }
  std::string_view bytes;
  if (v.bytesView(bytes)) {
    std::string s(bytes);
    bool changed = false;
    for (char& ch : s) {
      unsigned char c = static_cast<unsigned char>(ch);
      if (c >= from && c < from + 26) {
        ch = static_cast<char>(c + shift);
        changed = true;
      }
    }
    // Without a changed letter the original value is returned and no new text is built.
    return changed ? Value::text(s) : v;
  }
  std::vector<Value> out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) out.push_back(changeCase(v[i], from, to));
  return Value::list(std::move(out));
}

void walkExtreme(const Value& v, bool wantMax, Value& best) {
  if (v.isNumber()) {
    int c = Value::compare(v, best);
    // The comparison is strict, so among equal numbers the first one met stays.
    if (wantMax ? c > 0 : c < 0) best = v;
    return;
  }
  for (std::size_t i = 0; i < v.size(); ++i) walkExtreme(v[i], wantMax, best);
}

}  // namespace

Value wholeAsInt(double d) {
  // NaN fails the first test and infinity the second, so both stay doubles, as does 2^63.
  if (d == std::trunc(d) && inIntRange(d)) return Value(static_cast<std::int64_t>(d));
  return Value(d);
}

Value addNumbers(const Value& a, const Value& b) {
  if (a.isInt() && b.isInt()) {
    std::int64_t r;
    if (!__builtin_add_overflow(a.rawInt(), b.rawInt(), &r)) return Value(r);
    return Value(static_cast<double>(a.rawInt()) + static_cast<double>(b.rawInt()));
  }
  return Value(a.asDouble() + b.asDouble());
}

// Recurses pairwise, or with the number repeated against each element: {1, {2, 3}} + 10 gives {11,
// {12, 13}}. The length rule applies again at every nested pair of lists. An empty list with a
// number gives an empty list, even for a division by 0.
OpError binaryOp(BinaryOp op, const Value& a, const Value& b, Value& out) {
  if (a.isNumber() && b.isNumber()) return numberOp(op, a, b, out);
  std::size_t n;
  if (a.isList() && b.isList()) {
    n = a.size();
    if (b.size() != n) return kLengths;
  } else {
    n = a.isList() ? a.size() : b.size();
  }
  // Results gather in a local vector, so an error in a later element discards the earlier ones,
  // and out may be the same object as a or b.
  std::vector<Value> items(n);
  for (std::size_t i = 0; i < n; ++i) {
    OpError e = binaryOp(op, a.isList() ? a[i] : a, b.isList() ? b[i] : b, items[i]);
    if (e) return e;
  }
  out = Value::list(std::move(items));
  return nullptr;
}

OpError unaryOp(UnaryOp op, const Value& x, Value& out) {
  if (x.isNumber()) return unaryNumber(op, x, out);
  std::vector<Value> items(x.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    OpError e = unaryOp(op, x[i], items[i]);
    if (e) return e;
  }
  out = Value::list(std::move(items));
  return nullptr;
}

Value joinValues(const Value& a, const Value& b) {
  if (a.isList()) {
    Value r = a;
    if (b.isList())
      r.append(b);
    else
      r.push(b);
    return r;
  }
  if (b.isList()) {
    Value r = b;
    r.insert(0, a);
    return r;
  }
  return Value::list({a, b});
}

Value lowerCaseDeep(const Value& v) { return changeCase(v, 'A', 'a'); }
Value upperCaseDeep(const Value& v) { return changeCase(v, 'a', 'A'); }

Value absDeep(const Value& v) {
  if (v.isInt()) {
    std::int64_t i = v.rawInt();
    if (i >= 0) return v;
    // The smallest integer has no positive 64-bit counterpart; its magnitude 2^63 is returned as a
    // double.
    if (i == std::numeric_limits<std::int64_t>::min()) return Value(-static_cast<double>(i));
    return Value(-i);
  }
  if (v.isDouble()) return v.rawDouble() < 0 ? Value(-v.rawDouble()) : v;
  std::vector<Value> items(v.size());
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = absDeep(v[i]);
  return Value::list(std::move(items));
}

Value maxDeep(const Value& v) {
  if (v.isNumber()) return v;
  // The starting value loses to any larger number and is what remains when the lists hold no
  // number at all.
  Value best(-std::numeric_limits<double>::infinity());
  walkExtreme(v, true, best);
  return best;
}

Value minDeep(const Value& v) {
  if (v.isNumber()) return v;
  Value best(std::numeric_limits<double>::infinity());
  walkExtreme(v, false, best);
  return best;
}

// Unlike isTrue, this looks inside lists: {1, {0}} gives 0, while {1, {}} gives 1.
std::int64_t allTrue(const Value& v) {
  if (v.isNumber()) return isTrue(v) ? 1 : 0;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!allTrue(v[i])) return 0;
  return 1;
}

// Lists count only through the numbers in them, so {} and {{}} both give 0.
std::int64_t anyTrue(const Value& v) {
  if (v.isNumber()) return isTrue(v) ? 1 : 0;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (anyTrue(v[i])) return 1;
  return 0;
}

std::int64_t isZero(const Value& v) {
  Value n = v.isList() ? toNumber(v) : v;
  // The text may not read as a number, so the type is checked before the comparison.
  return (n.isNumber() && n == Value(0)) ? 1 : 0;
}

bool deeperThan(const Value& v, int limit) {
  if (v.isNumber()) return false;
  // Any list is at least one level deep, so a limit of 0 or less is already exceeded.
  if (limit <= 0) return true;
  // Elements are visited in place: a packed text holds numbers only.
  std::vector<std::pair<const Value*, int>> todo{{&v, 1}};
  while (!todo.empty()) {
    // An explicit stack replaces recursion, so deep nesting cannot exhaust the call stack. The
    // outer list has depth 1: {{1}} with limit 1 is found too deep when its inner list comes up
    // with depth 2.
    auto [item, depth] = todo.back();
    todo.pop_back();
    if (depth > limit) return true;
    const Value* elements = item->elementsData();
    if (!elements) continue;
    for (std::size_t i = 0, n = item->size(); i < n; ++i)
      if (elements[i].isList()) todo.emplace_back(&elements[i], depth + 1);
  }
  return false;
}

// Doubles are rounded down and then clamped to the 64-bit range: 2.7 gives 2, -2.5 gives -3, 1e30
// gives the largest integer. NaN is refused like a list, and out then keeps its old value.
bool wholeArgument(const Value& v, std::int64_t& out) {
  if (v.isInt()) {
    out = v.rawInt();
    return true;
  }
  if (!v.isDouble() || std::isnan(v.rawDouble())) return false;
  double d = std::floor(v.rawDouble());
  if (d < -kTwoTo63) d = -kTwoTo63;
  // 2^63 cannot be cast, so the upper end is set directly; the lower end -2^63 is exact and can go
  // through the cast.
  if (d >= kTwoTo63) {
    out = std::numeric_limits<std::int64_t>::max();
    return true;
  }
  out = static_cast<std::int64_t>(d);
  return true;
}

}  // namespace quenlor::script
