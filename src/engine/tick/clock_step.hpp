#pragma once
// The clock gadget's step of the normal tick: the local time on the 12-hour
// dial, the time text the clock shows, and the clock timed actions {program
// path, {hour, minute, second}, "AM"/"PM" text, form entries, fired flag},
// each of which runs its program once during its matching second.

#include <string>

#include "core/log.hpp"
#include "core/value.hpp"

namespace quenlor {

namespace platform {
class ProcessRunner;
}

struct TwelveHourTime {
  int hour = 12;  // 1..12
  int minute = 0;
  int second = 0;
  const char* meridiem = "AM";  // "AM" or "PM"
};

// The usual 12-hour clock: 00:xx is 12 AM, 01..11 AM, 12:xx is 12 PM, 13..23
// are 1..11 PM.
TwelveHourTime twelveHourTime(const DateTime& at);
// "9:05:07 PM": the hour without a leading zero, minute and second in two digits.
std::string clockText(const TwelveHourTime& t);
// Runs (as command lines) the programs of the actions due at t whose fired
// flag is 0 and sets it; an action whose time or AM/PM text does not match
// gets the flag 0 again. Entries of another shape are left alone.
void fireClockTimedActions(Value& clockTimedActions, const TwelveHourTime& t, platform::ProcessRunner& runner);

}  // namespace quenlor
