#pragma once
// Condition kinds that evaluate another condition set inside the current
// evaluation (through ConditionsAreMet, with their own results list). Gated
// by no switch. A set that is already being evaluated counts as not met.

namespace quenlor {

struct KindCall;

void kindConditionSetTrue(KindCall& call);   // 113 "Condition Set ___ is true."
void kindConditionSetFalse(KindCall& call);  // 114 "Condition Set ___ is false."

}  // namespace quenlor
