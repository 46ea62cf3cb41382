#pragma once
// Condition kinds over the signal files (gated by "&Signal Files") and the
// main timer's setting (gated by no switch).
//
//   signal file record  {path, check rate in ticks, affected signals, tick counter}
//   affected signal     {line number, Planning signal position, toggle, input parameters text}
//   TickRate            {ticks, unit in ms: 1000 seconds, 60000 minutes}
//
// Optional 1 names the signal file by its path (exact text); left empty, the
// question is asked of every signal file. These kinds read the tables only:
// no file is opened and no counter is read or changed.

namespace quenlor {

struct KindCall;

void kindIsSignalFile(KindCall& call);        // 102 "___ is a Signal File."
void kindIsCheckrate(KindCall& call);         // 103 "___ is a checkrate (to Signal File ___)"
void kindIsSignalParameter(KindCall& call);   // 104 "___ is a Signal File parameter (to Signal File ___)."
void kindIsAffectedSignal(KindCall& call);    // 105 "___ is Affected Signal (to Signal File ___)."
void kindIsTimerTicks(KindCall& call);        // 107 "___ is number of timer ticks."
void kindIsTimerTimeVariant(KindCall& call);  // 108 "___ is timer time variant."

}  // namespace quenlor
