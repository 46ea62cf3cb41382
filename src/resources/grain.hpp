#pragma once
// The one random source of the carried pictures: a seeded generator of our
// own, so the pictures come out byte for byte the same on every build and
// every library version (the standard distributions do not promise that).

#include <cstdint>

namespace quenlor::resources {

class Grain {
 public:
  explicit Grain(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1 (n > 0), by scaling the top 32 bits (no division).
  int below(int n) { return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }
  // lo .. hi, both included.
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  // True in about numerator out of denominator draws.
  bool chance(int numerator, int denominator) { return below(denominator) < numerator; }
  // A symmetric offset in -spread .. spread, heavier in the middle (the sum
  // of two even draws).
  int wobble(int spread) {
    std::uint64_t z = next();
    auto part = [spread](std::uint64_t bits) {
      return static_cast<int>(((bits & 0xFFFFFFFFull) * static_cast<std::uint64_t>(spread + 1)) >> 32);
    };
    return part(z) - part(z >> 32);
  }

 private:
  std::uint64_t state_;
};

}  // namespace quenlor::resources
