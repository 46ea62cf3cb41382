/*
 * Scales the numbers in nested lists by constant factors and back, keeping the nesting. Zero is
 * swapped for a marker before scaling, and an empty list becomes a pair: a check number and the
 * drawn integer it is computed from. Decryption recognises both. A value that is no list is
 * encrypted like an empty one.
 */
#include "files/value_encryption.hpp"

#include <cmath>
#include <random>
#include <vector>

namespace quenlor {

namespace {

using namespace encryption;

double chain(double x) { return x * kMultiplier / kDivisor1 / kDivisor2; }
double unchain(double y) { return y * kDivisor2 * kDivisor1 / kMultiplier; }
double checkNumber(double r) { return chain(r) * kFillerMultiplier; }

Value fillerPair(const DrawFn& draw) {
  std::int64_t r = draw(kFillerLow, kFillerHigh);
  return Value::list({Value(checkNumber(static_cast<double>(r))), Value(r)});
}

bool isFillerPair(const Value& v) {
  if (!v.isList() || v.size() != 2) return false;
  Value a = v[0], b = v[1];
  if (!a.isNumber() || !b.isNumber()) return false;
  // Exact equality is meant: both sides come from the same calculation on the same integer, so the
  // pair must be stored without rounding.
  return a.asDouble() == checkNumber(b.asDouble());
}

// A whole result stays an integer, as the arithmetic of the original did.
Value number(double d) {
  // Beyond 2^53 a double no longer holds every integer, so larger results stay doubles.
  if (std::isfinite(d) && std::trunc(d) == d && d >= -9007199254740992.0 && d <= 9007199254740992.0)
    return Value(static_cast<std::int64_t>(d));
  return Value(d);
}

// Both directions walk the value without recursion (values built by scripts
// may nest deeper than the stack allows): a list's elements are mapped in
// order and its copy is made when its last element is done.
template <class Leaf, class Enter>
Value mapNested(const Value& v, Leaf leaf, Enter enter) {
  struct Frame {
    Value source;
    std::size_t i;
    std::vector<Value> out;
  };
  std::vector<Frame> stack;
  stack.push_back({v, 0, {}});
  stack.back().out.reserve(v.size());
  for (;;) {
    Frame& f = stack.back();
    if (f.i == f.source.size()) {
      Value done = Value::list(std::move(f.out));
      stack.pop_back();
      if (stack.empty()) return done;
      stack.back().out.push_back(std::move(done));
      continue;
    }
    // i moves on before a nested list is pushed: in [1, [2, 3], 4] the outer frame waits at i = 2,
    // receives the mapped [2, 3], then takes 4.
    Value e = f.source[f.i++];
    if (!e.isList()) {
      f.out.push_back(leaf(e));
      continue;
    }
    Value mapped;
    // enter answers true to descend, or false once it has put the replacement in mapped.
    if (enter(e, mapped)) {
      std::size_t n = e.size();
      stack.push_back({std::move(e), 0, {}});  // may move f; not used after
      stack.back().out.reserve(n);
    } else {
      f.out.push_back(std::move(mapped));
    }
  }
}

Value encryptNested(const Value& v, const DrawFn& draw) {
  if (!v.isList() || v.empty()) return fillerPair(draw);
  return mapNested(
      v,
      [](const Value& e) {
        double x = e.asDouble();
        if (x == 0) x = kZeroMarker;
        return number(chain(x));
      },
      [&draw](const Value& e, Value& mapped) {
        if (!e.empty()) return true;
        mapped = fillerPair(draw);
        return false;
      });
}

Value decryptNested(const Value& v) {
  if (!v.isList()) return Value::list();
  if (v.empty()) return v;
  return mapNested(
      v,
      [](const Value& e) {
        double x = unchain(e.asDouble());
        return x == kZeroMarker ? Value(0) : number(x);
      },
      [](const Value& e, Value& mapped) {
        // Must come before descending: a filler pair is itself a list of two numbers and would be
        // decoded as data.
        if (isFillerPair(e)) {
          mapped = Value::list();
          return false;
        }
        if (!e.empty()) return true;
        mapped = e;
        return false;
      });
}

}  // namespace

Value encryptValue(const Value& v, const DrawFn& draw) { return encryptNested(v, draw); }

const DrawFn& processDraw() {
  static std::mt19937_64 gen{std::random_device{}()};
  static const DrawFn draw = [](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(gen);
  };
  return draw;
}

Value encryptValue(const Value& v) { return encryptValue(v, processDraw()); }

Value decryptValue(const Value& v) {
  // mapNested calls enter only for inner lists, so a filler pair at the top is caught here.
  if (isFillerPair(v)) return Value::list();
  return decryptNested(v);
}

}  // namespace quenlor
