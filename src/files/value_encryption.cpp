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
  return a.asDouble() == checkNumber(b.asDouble());
}

// A whole result stays an integer, as the arithmetic of the original did.
Value number(double d) {
  if (std::isfinite(d) && std::trunc(d) == d && d >= -9007199254740992.0 && d <= 9007199254740992.0)
    return Value(static_cast<std::int64_t>(d));
  return Value(d);
}

Value encryptNested(const Value& v, const DrawFn& draw, int depth) {
  if (!v.isList() || v.empty()) return fillerPair(draw);
  std::size_t n = v.size();
  std::vector<Value> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    Value e = v[i];
    if (e.isList()) {
      out.push_back(depth < 10000 ? encryptNested(e, draw, depth + 1) : fillerPair(draw));
    } else {
      double x = e.asDouble();
      if (x == 0) x = kZeroMarker;
      out.push_back(number(chain(x)));
    }
  }
  return Value::list(std::move(out));
}

Value decryptNested(const Value& v, int depth) {
  if (!v.isList()) return Value::list();
  if (v.empty()) return v;
  std::size_t n = v.size();
  std::vector<Value> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    Value e = v[i];
    if (e.isList()) {
      if (isFillerPair(e))
        out.push_back(Value::list());
      else if (!e.empty() && depth < 10000)
        out.push_back(decryptNested(e, depth + 1));
      else
        out.push_back(e);
    } else {
      double x = unchain(e.asDouble());
      out.push_back(x == kZeroMarker ? Value(0) : number(x));
    }
  }
  return Value::list(std::move(out));
}

}  // namespace

Value encryptValue(const Value& v, const DrawFn& draw) { return encryptNested(v, draw, 0); }

Value encryptValue(const Value& v) {
  static std::mt19937_64 gen{std::random_device{}()};
  return encryptValue(v, [](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(gen);
  });
}

Value decryptValue(const Value& v) {
  if (isFillerPair(v)) return Value::list();
  return decryptNested(v, 0);
}

}  // namespace quenlor
