#pragma once
// Positions of the environment elements by what they describe: {object
// reference, aspect position} -> the 0-based positions of the elements with
// both, ascending. The quantum and planning steps ask it instead of walking
// every element for every entry; answers are those of the walk.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

class EnvironmentIndex {
 public:
  explicit EnvironmentIndex(const Value& environment);
  // The elements whose reference equals reference and whose aspect position
  // equals aspect; empty when none.
  const std::vector<std::size_t>& find(const Value& reference, const Value& aspect) const;

 private:
  std::unordered_map<Value, std::vector<std::size_t>, ValueHash> byKey_;
};

// The first-match lookups of one pass (a title in AspectualLogic, a part of
// a title, a word in Vocabulary), remembered for the rest of the pass: a
// thousand entries naming a hundred titles search each title once. Only for
// passes that change none of the tables looked up.
class PassLookups {
 public:
  explicit PassLookups(const Value& aspectualLogic, const Value& vocabulary)
      : aspectual_(aspectualLogic), vocabulary_(vocabulary) {}
  std::int64_t title(const Value& title);
  std::int64_t part(std::int64_t title, const Value& part);
  std::int64_t word(const Value& word);

 private:
  const Value& aspectual_;
  const Value& vocabulary_;
  std::unordered_map<Value, std::int64_t, ValueHash> titles_, parts_, words_;
};

}  // namespace quenlor
