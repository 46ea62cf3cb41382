#pragma once
// The Omega and condition-set statements:
//   10224   Add Omega Logic {effect-set names, condition-set names}: appended
//           to OmegaLogic when both lists are non-empty and no equal entry is
//           there;
//   10225   Remove Omega Logic {effect-set names, condition-set names}: the
//           first equal entry removed;
//   10227.9 Run Condition Set {condition-set name, effect set when met,
//           effect set when not met}: asks ConditionsAreMet about the one
//           set and runs one of the two effect sets to its end.
// Run Condition Set reaches the logic engine through the routines
// "ConditionsAreMet" and "RunAssociatedEffects" of the workbench's registry;
// while they are not registered it does nothing. None of the three logs.

#include "core/value.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfAddOmegaLogic = 10224;
inline constexpr double kIlfRemoveOmegaLogic = 10225;

void registerOmegaStatements(OpcodeTable& table);

}  // namespace quenlor
