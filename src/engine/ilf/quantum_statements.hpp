#pragma once
// The quantum, relational and responsive statements; each pair adds the
// entry its payload stands for unless an equal one is there, or removes the
// first equal one. The entry is built as the Logic Window's panels build it,
// on the run's copy (the stored statement keeps the typed texts):
//   10100/10101 Q. Logic {aspect, {title, part}, {percent, direction,
//               amount}, {ticks, stop, reset}};
//   10102/10103 Rel. Logic {payload, form flag}: description form (flag 0)
//               or aspect form (any other flag);
//   10104/10105 Resp. Log {input statement, output statement, matches}.
// Both halves of a pair learn the words they name.

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfAddQuantum = 10100;
inline constexpr double kIlfRemoveQuantum = 10101;
inline constexpr double kIlfAddRelational = 10102;
inline constexpr double kIlfRemoveRelational = 10103;
inline constexpr double kIlfAddResponsive = 10104;
inline constexpr double kIlfRemoveResponsive = 10105;

void registerQuantumStatements(OpcodeTable& table);

}  // namespace quenlor
