/*
 * Converts a 24-hour time to dial fields and text, then compares stored actions with those same
 * fields. A flag kept in each action stops later ticks within the same second from starting its
 * program again.
 */
#include "engine/tick/clock_step.hpp"

#include <cstdio>

#include "platform/process_runner.hpp"

namespace quenlor {

TwelveHourTime twelveHourTime(const DateTime& at) {
  TwelveHourTime t;
  t.minute = at.minute;
  t.second = at.second;
  t.meridiem = at.hour >= 12 ? "PM" : "AM";
  // 0 and 12 both leave 0 here and become 12 below; 15 leaves 3.
  t.hour = at.hour % 12;
  if (t.hour == 0) t.hour = 12;
  return t;
}

std::string clockText(const TwelveHourTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", t.hour, t.minute, t.second, t.meridiem);
  return buf;
}

void fireClockTimedActions(Value& clockTimedActions, const TwelveHourTime& t, platform::ProcessRunner& runner) {
  const Value now = Value::list({t.hour, t.minute, t.second});
  for (std::size_t i = 0, n = clockTimedActions.size(); i < n; ++i) {
    Value action = clockTimedActions[i];
    if (!action.isList() || action.size() < 5) continue;
    Value meridiem = action[2];
    // The marker is searched for within the text, so an entry holding both AM and PM is due twice
    // a day.
    bool due = action[1] == now && meridiem.isList() && toString(meridiem).find(t.meridiem) != std::string::npos;
    Value fired = action[4];
    if (!due) {
      if (!(fired == Value(0))) clockTimedActions.mutableAt(i)->set(4, Value(0));
      continue;
    }
    if (!(fired == Value(0))) continue;
    // The flag stays 1 until a call sees a time that does not match, which rearms the action.
    clockTimedActions.mutableAt(i)->set(4, Value(1));
    runner.runCommandLine(toString(action[0]));
  }
}

}  // namespace quenlor
