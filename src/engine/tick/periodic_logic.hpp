#pragma once
// The agent's periodic logic, one tick each, GUI-free: none of them logs,
// shows or refreshes anything.
//
//   activateQuantumLogic  every QuantumLogic entry {aspect word, {title, part},
//       {chance, direction, amount}, {tick rate, stop, reset}} counts up the
//       tick counter of every environment element once (entries whose title,
//       part or aspect word is unknown count nothing); a matching element
//       whose counter reached the rate draws 1..100 and, when the draw is
//       within the chance, moves its degree by the amount (22 up, else down),
//       restarts its counter and jumps to the reset value past the stop value.
//       Draws come entry by entry, element by element.
//   activateSignalFiles   every SignalFiles record {path, check rate,
//       affected signals, counter} counts a tick; at its rate the file is read
//       and each affected signal {line, planning position, mode, parameter}
//       whose line shows the parameter sets its active signal (1 flips
//       On/Off, 0 leaves it, any other mode becomes the state).
//   activatePlanning      every Planning signal that is On (3) moves the
//       degree of the matching environment elements by each consequence's
//       amount (22 up, else down); aspect words are looked up in lower case.

#include "core/value.hpp"

namespace quenlor {

struct Agent;
class RandomSource;

void activateQuantumLogic(Agent& agent, RandomSource& random);
void activateSignalFiles(Agent& agent);
void activatePlanning(Agent& agent);

}  // namespace quenlor
