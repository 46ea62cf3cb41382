#pragma once
// TimerActions' steps: one tick of the main window's timer runs them in this
// fixed order; a short tick ("&Power Performance Mode") runs only the steps
// marked EveryTick. Each step reads the Filters switches, flags and tables it
// depends on at the moment it runs.
//
// The display work of a tick goes to named slots that window families fill
// with App::addTickCallback; an empty slot does nothing:
//   "clockLabel"          the clock gadget shows workbench.runtime.clockText
//   "emotionalFluxCycle"  one emotional-flux cycle (it logs its own line)
//   "mapViewRealTime"     the Map Viewer in real time
//   "RefVSA", "RefVME"    the Active Signals and Memory Elements lists
// The timed-actions and environment lists are refresh_All renderers
// ("refreshTimedActionsList", "refreshEnvironmentList"); RCRL, abaxion and
// emotion_display are routines of app.workbench.routines, called by name.

#include <cstddef>
#include <string_view>
#include <vector>

#include "ui/app.hpp"

namespace quenlor::ui {

struct TickStep {
  std::string_view name;
  TickMode mode;
  void (*run)(App& app);
};

// The steps of a normal tick, in order.
const std::vector<TickStep>& tickSteps();
// The display slots that addTickCallback fills.
const std::vector<std::string_view>& tickSlotNames();

// One tick: every step of tickSteps() that the mode allows.
void runTick(App& app);

// The clock step: the time on the 12-hour dial, the clock timed actions that
// are due, and the clock's text (the "clockLabel" slot runs only when the text
// changed). Answers 0.
int updateClockDisplay(App& app);

// The log is cut back when it grows past kLogCleaningBound characters: the
// newest lines are kept, up to kLogKeptAfterCleaning characters, cut at a line end.
inline constexpr std::size_t kLogCleaningBound = 4'000'000;
inline constexpr std::size_t kLogKeptAfterCleaning = 2'000'000;

// Routines through which the internal-function statements reach the screen
// and the timer (names in engine/ilf/screen_seams.hpp); start-up registers them.
void registerTickRoutines(App& app);

}  // namespace quenlor::ui
