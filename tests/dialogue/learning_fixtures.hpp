#pragma once
// Shared by the learning tests: a language map shown as short lines, one per
// record, "key:n" with n the weight in weight steps.

#include <cmath>
#include <string>
#include <vector>

#include "core/character_tables.hpp"
#include "core/print_notation.hpp"
#include "core/value.hpp"

namespace quenlor::testing_learning {

// n successive additions of the step, as the maps add them.
inline double steps(int n) {
  double w = 0;
  for (int i = 0; i < n; ++i) w += kWeightStep;
  return w;
}

// The weight as a whole number of steps; "?" when it is not exactly what
// that many additions give.
inline std::string weightText(const Value& w) {
  if (!w.isNumber()) return "?" + valueToText(w);
  int n = static_cast<int>(std::lround(w.asDouble() / kWeightStep));
  return w.asDouble() == steps(n) ? std::to_string(n) : "?" + valueToText(w);
}

// Vocabulary-like tables show their keys as words.
inline std::vector<std::string> words(const Value& table) {
  std::vector<std::string> out;
  for (const Value& r : table) out.push_back(toString(r[0]) + ":" + weightText(r[1]));
  return out;
}

inline std::vector<std::string> entries(const Value& table) {
  std::vector<std::string> out;
  for (const Value& r : table) out.push_back(valueToText(r[0]) + ":" + weightText(r[1]));
  return out;
}

using Lines = std::vector<std::string>;

}  // namespace quenlor::testing_learning
