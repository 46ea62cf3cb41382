#pragma once
// The Direct and comparative logic statements:
//   1075/1076 D. Logic: the five-row payload {left, relation, right} x 5 or
//             the absolute row {left, choice, right}, built into the same
//             DirectLogic entries as the Direct panel stores; each entry is
//             added unless present, or its first equal entry removed;
//   1083/1084 Comparative Logic: {A, relation, B, C} x 3 or one variant row,
//             built as buildComparativeEntry builds it.
// Both learn their words (and the Direct pairs) even when no entry results.
//
// The absolute row's choice is a relation word ("Is Always", "Is Never") or
// a position in the fixed list {"Is Always", "Is Never"}; position 0 asks
// the ILF window for the relation selected in its absolute list at that
// moment, through the routine "ilfAbsoluteRelation" (nothing selected, or
// no such routine: no known relation, code 25).

#include <string_view>

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfAddDirect = 1075;
inline constexpr double kIlfRemoveDirect = 1076;
inline constexpr double kIlfAddComparative = 1083;
inline constexpr double kIlfRemoveComparative = 1084;
inline constexpr std::string_view kIlfAbsoluteRelationRoutine = "ilfAbsoluteRelation";

void registerDirectStatements(OpcodeTable& table);

}  // namespace quenlor
