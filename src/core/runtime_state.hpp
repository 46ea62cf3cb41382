#pragma once
// Run-time values that the timer tick reads and windows and statements set;
// none is saved with the agent. Windows mirror them; the tick reads them at
// the moment of each step.

#include <string>

#include "core/value.hpp"

namespace quenlor {

struct RuntimeState {
  // Emotional flux: the Environment window's flux button and the Enable /
  // Disable Emotional Flux statements flip it; on at start-up.
  bool emotionalFluxOn = true;
  // {period in ticks, counter}: the environment list is refilled every
  // period + 1 ticks; period 0 means by hand only, as at start-up ("Never").
  Value environmentTimeReference = Value::list({Value(0), Value(0)});
  // The clock gadget's timed actions {program path, {hour, minute, second},
  // "AM"/"PM" text, form entries, fired flag}.
  Value clockTimedActions = Value::list();
  // The time text the clock shows ("9:05:07 PM"); "" before the first tick.
  std::string clockText;
  // The Command Recorder Log window in real time, and "Save Every Tick".
  bool crlRealTime = false;
  bool crlAutoSave = false;
  std::string crlAutoSaveFile;
  // "Tog&gle Refresh" of the timed-actions list, "&View Real-Time" of the
  // Active Signals and the Memory Elements windows.
  bool timedActionsRefresh = false;
  bool activeSignalsRealTime = false;
  bool memoryViewRealTime = false;
};

}  // namespace quenlor
