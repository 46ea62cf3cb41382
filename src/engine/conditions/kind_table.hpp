#pragma once
// The condition-kind table: one row per code 1..149, in the order of the Add
// Condition window's "Choose Form" list (the list index chosen is the code
// stored in the condition). 117 rows are kinds, 32 are separator rows whose
// text is a single blank and which evaluate nothing.
//
// Each kind row carries its text, the Filters switches that gate it (none,
// one, or two for the kinds that also need "Environmen&t") and its evaluator;
// every kind has one.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/value.hpp"
#include "dialogue/filter_switches.hpp"

namespace quenlor {

struct KindCall;
using KindEvaluator = void (*)(KindCall&);

inline constexpr std::int64_t kConditionKindRows = 149;

struct KindGates {
  std::array<FilterItem, 2> items{};
  int count = 0;
  constexpr KindGates() = default;
  constexpr KindGates(std::initializer_list<FilterItem> list) {
    for (FilterItem f : list)
      if (count < 2) items[static_cast<std::size_t>(count++)] = f;
  }
  const FilterItem* begin() const { return items.data(); }
  const FilterItem* end() const { return items.data() + count; }
};

struct ConditionKind {
  std::int64_t code;
  std::string_view text;
  KindGates gates;
  KindEvaluator evaluate;  // nullptr: a separator row

  bool isSeparator() const { return text == " "; }
};

// The row of code, or nullptr for anything that is not a whole number 1..149.
const ConditionKind* conditionKind(const Value& code);
const ConditionKind* conditionKind(std::int64_t code);
// All 149 rows, index 0 holding code 1.
const std::array<ConditionKind, kConditionKindRows>& conditionKindRows();
// conditionKinds: the 149 texts as a list, position = code.
const Value& conditionKinds();

}  // namespace quenlor
