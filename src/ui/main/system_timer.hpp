#pragma once
// The system timer: TickRate {ticks, unit in ms} and timer 1 of the main
// window, which fires every roundHalfUp(unit / ticks) ms and runs
// TimerActions. "&Default" (resetTimer, also once at start-up) restarts it at
// 10 ms; "&Set" (SetTimer) takes the ticks and the unit from the Environment
// Window's "Set Timer" group.

#include <optional>
#include <string_view>

#include "core/value.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

inline constexpr std::string_view kCantSetTimerText =
    "Could not set Timer.  Please ensure that the number of ticks and the increments are selected.";
inline constexpr std::string_view kCantSetTimerTitle = "Can't Set Timer";

// The interval of a timer setting in ms: roundHalfUp(unit / ticks), never
// below 1 ms (ticks above twice the unit would round to 0) and never above
// what the timer can hold.
int timerInterval(const Value& tickRate);

// The "Set Timer" fields read as a timer setting {ticks, unit}: the ticks
// text read as a number, unit 1000 for the item "Second", else 60000.
// Nothing when the ticks text is empty or "#", no unit is chosen (index 0),
// or the ticks are not a number above 0: zero, negative, a list, or a text
// that reads as no number.
std::optional<Value> readTimerSetting(std::string_view ticksText, int unitIndex, std::string_view unitItem);

// resetTimer, SetTimer, TimerActions and performOPTION.
void registerSystemTimerHandlers(App& app);

// "&Default": logs "Reset System Timer\n", TickRate {10, 1000}, the unit
// choice on "Second", the ticks field "10", timer 1 restarted at 10 ms.
void resetTimer(App& app);
// "&Set": logs "Set System Timer\n"; a bad setting shows "Can't Set Timer"
// and changes nothing; else TickRate and the timer take the setting.
void SetTimer(App& app);
// The main window's timer handler; a tick that finds the previous one still
// running (a message box inside it runs a nested loop) is skipped.
void TimerActions(App& app);
// "&Power Performance Mode": flips its check; the tick reads the check.
void performOPTION(App& app);

}  // namespace quenlor::ui
