#pragma once
// The memory cycle: each environment element enters short-term memory as a
// unit {time stamp, element} when a draw 1..100 is within the short-term
// capacity (an equal unit is stored once); then the sweep moves the expired
// short-term units out, each kept in long-term memory when a draw is within
// the long-term capacity. Silent: no log line, no message.
//
// A unit has expired when at least `rate` minutes have passed since its stamp
// (true elapsed time, across hours, days and years), or when its stamp lies
// in the future (the clock was set back). Expired units draw from the newest
// to the oldest. Units stored in time order (the usual case) are found by
// bisection, so a tick with nothing to sweep does not read every unit.

#include "core/value.hpp"

namespace quenlor {

struct Agent;
class Clock;
class RandomSource;

void activateMemory(Agent& agent, const Clock& clock, RandomSource& random);
// Sweeps ShortTermMemory in place (rate in minutes, read as a number).
void sweepShortTermMemory(Agent& agent, const Value& rate, const Clock& clock, RandomSource& random);

}  // namespace quenlor
