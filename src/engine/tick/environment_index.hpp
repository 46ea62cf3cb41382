#pragma once
// Positions of the environment elements by what they describe: {object
// reference, aspect position} -> the 0-based positions of the elements with
// both, ascending. The quantum and planning steps ask it instead of walking
// every element for every entry; answers are those of the walk.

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

}  // namespace quenlor
