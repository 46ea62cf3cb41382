#pragma once
// The Omega pass: for every OmegaLogic entry {effect-set names, condition-set
// names} whose condition sets hold, run its effect sets.
//
// Logs "Activate Omega Logics\n" once, then for each entry "Test Conditions\n"
// and, when its sets hold, "Run Effects\n" before the effect sets run. An
// entry with no condition sets, or none that exists, holds on every pass.
// Entries are independent: one that fails does not stop the pass.
//
// The pass walks the positions 1..n of the table as it was when it started,
// reading each entry as the table stands at that moment; when an effect set
// has removed entries meanwhile, the pass ends at the table's current end
// instead of reading past it.

#include <cstdint>
#include <functional>

#include "core/value.hpp"

namespace quenlor {

class Workbench;

struct OmegaRoutines {
  // ConditionsAreMet(names) -> 1 met / 0 not met.
  std::function<std::int64_t(const Value& names)> conditionsAreMet;
  // RunAssociatedEffects(names).
  std::function<void(const Value& names)> runAssociatedEffects;
};

void ActivateOmega(Workbench& workbench, const OmegaRoutines& routines);

}  // namespace quenlor
