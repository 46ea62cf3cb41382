#pragma once
// Keyless scrambling of a nested value into a value of the same nesting, and
// back. Empty lists become random filler pairs, so two scramblings of the same
// value may differ.

#include <cstdint>
#include <functional>

#include "core/value.hpp"

namespace quenlor {

// Draws a whole number from lo..hi inclusive.
using DrawFn = std::function<std::int64_t(std::int64_t lo, std::int64_t hi)>;

Value encryptValue(const Value& v, const DrawFn& draw);
Value encryptValue(const Value& v);  // draws from a process-wide generator
// That process-wide generator, for callers that scramble in several steps.
const DrawFn& processDraw();
Value decryptValue(const Value& v);

// The scrambler's fixed constants. Every step is a power of two, so the chain
// is exact in doubles and a scrambled character code prints in few digits:
// print notation and back, then decryption, gives the original exactly.
namespace encryption {
inline constexpr double kMultiplier = 4.0;
inline constexpr double kDivisor1 = 2.0;
inline constexpr double kDivisor2 = 8.0;
inline constexpr double kFillerMultiplier = 1.0078125;  // 1 + 1/128
inline constexpr double kZeroMarker = 0.0078125;        // 1/128
inline constexpr std::int64_t kFillerLow = 1;
inline constexpr std::int64_t kFillerHigh = 9;
}  // namespace encryption

}  // namespace quenlor
