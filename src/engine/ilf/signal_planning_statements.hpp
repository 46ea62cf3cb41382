#pragma once
// The signal-file and planning statements:
//   10136  Add Signal File {path, check rate text}: a known path takes the
//          rate, a new one is appended {path, rate, {}, 0}
//   10137  Remove Signal File path
//   10147  Set Signal File CheckRate {path, check rate text}: known paths only
//   10138  Add Affected Signal {path, line text, signal name, mode, parameter}:
//          the file and the planning signal are added when missing; the
//          affected signal {line, planning position, mode, parameter} once
//   10139  Remove Affected Signal {path, signal name}: the first that points
//          at that planning signal
//   10148  Add P. Data {signal name, consequence}: the signal added when
//          missing, the consequence (amount read as a number) once
//   10149  Remove P. Data {signal name, consequence}: the equal consequence
// Paths filled in by a reply marker are refused (one log line). None logs
// otherwise or refreshes anything.

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

void registerSignalPlanningStatements(OpcodeTable& table);

}  // namespace quenlor
