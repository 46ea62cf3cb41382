/*
 * Carries out one timer tick as a fixed table of steps. runTick walks tickSteps in order and
 * leaves out the NormalModeOnly steps while powerPerformanceMode is set. Each step tests its own
 * filter switch or runtime flag, and then works on the workbench's agent, engine and log or calls
 * a named slot, renderer or routine. State that must last between ticks, such as the environment
 * counter and the last clock text, is kept in workbench.runtime. registerTickRoutines adds the
 * routines through which other code redraws lists and applies a changed TickRate.
 */
#include "ui/main/timer_tick.hpp"

#include "core/agent.hpp"
#include "core/engine_defaults.hpp"
#include "core/print_notation.hpp"
#include "engine/ilf/screen_seams.hpp"
#include "engine/omega/logic_routines.hpp"
#include "engine/tick/clock_step.hpp"
#include "engine/tick/memory_cycle.hpp"
#include "engine/tick/periodic_logic.hpp"
#include "engine/tick/tick_numbers.hpp"
#include "engine/tick/timed_actions.hpp"
#include "files/safe_write.hpp"
#include "platform/process_runner.hpp"
#include "ui/main/agent_menu.hpp"
#include "ui/main/system_timer.hpp"

namespace quenlor::ui {

namespace {

bool checked(App& app, FilterItem item) { return app.session.filters.isChecked(item); }
void log(App& app, std::string_view text) { app.workbench.logAction(text); }

// A gadget's call-back runs only once its routine is registered.
void callGadget(App& app, std::string_view name, int argument) {
  const RoutineRegistry& routines = app.workbench.routines;
  // routineId gives 0 for a name that is not registered, and the call is then left out.
  if (int id = routines.routineId(name)) routines.call(id, Value::list({Value(argument)}));
}

// TickStep needs a function that returns nothing, so this drops the 0 of updateClockDisplay.
void clockStep(App& app) { updateClockDisplay(app); }
void calculatorCallBack(App& app) { callGadget(app, "abaxion", 1); }
void fluxDisplayCallBack(App& app) { callGadget(app, "emotion_display", 3); }
void tickLine(App& app) { log(app, "Timer Activation\n"); }

void logCleaning(App& app) {
  RecorderLog& recorder = app.workbench.log;
  // A log of exactly 4,000,000 characters is left alone. As a cut leaves at most 2,000,000, the
  // log has to double before the next one, and the cut does not come at every tick.
  if (recorder.length() <= kLogCleaningBound) return;
  log(app, "Clean Command Recorder Log\n");
  const std::string& text = recorder.text();
  // Newest first: keep the front, ending at the last line end that fits.
  std::size_t end = text.rfind('\n', kLogKeptAfterCleaning - 1);
  // A last line end at index 1,999,950 keeps 1,999,951 characters, the line end included. Without
  // a line end in that range the cut falls at exactly 2,000,000.
  recorder.keepFirst(end == std::string::npos ? kLogKeptAfterCleaning : end + 1);
}

void realTimeLog(App& app) {
  if (app.workbench.runtime.crlRealTime) app.workbench.routines.callByName("RCRL");
}

void logSaving(App& app) {
  RuntimeState& rt = app.workbench.runtime;
  if (!rt.crlAutoSave) return;
  log(app, "Save Command Recorder Log\n");
  // Written whole through a temporary file: a failed write keeps the old
  // file, and the next tick tries again.
  if (!rt.crlAutoSaveFile.empty()) (void)writeFileSafely(rt.crlAutoSaveFile, app.workbench.log.text());
}

// Runs whether the filter is on or off, because the engine is told the state of the switch at each
// tick.
void customFunctionMatching(App& app) {
  noteInductiveLearningTick(app.workbench.engine, checked(app, FilterItem::InductiveLearning));
}

void timedActionsList(App& app) {
  if (app.workbench.runtime.timedActionsRefresh) app.runRenderer("refreshTimedActionsList");
}

void emotionalFlux(App& app) {
  if (!checked(app, FilterItem::Emotions)) return;
  log(app, "Activate Emotional Flux\n");
  app.runTickSlot("emotionalFluxCycle");
}

// An empty table ends the step before the log line, so the log shows the step only when there are
// actions to look at.
void timedActions(App& app) {
  if (!checked(app, FilterItem::Actions) || app.workbench.agent[TableId::TimedActions].empty()) return;
  log(app, "Activate Timed Actions\n");
  runTimedActions(app.workbench.agent, app.logic().effects());
}

void quantumLogic(App& app) {
  if (!checked(app, FilterItem::QuantumLogic)) return;
  log(app, "Activate Quantum Logics\n");
  activateQuantumLogic(app.workbench.agent, app.workbench.random());
}

// Fires when the counter passes the period: every period + 1 ticks.
void environmentRefresh(App& app) {
  // A reference, so that the new counter is written back into the runtime state and is there at
  // the next tick.
  Value& reference = app.workbench.runtime.environmentTimeReference;
  Value period = toNumber(reference[0]);
  if (period == Value(0) || !reference.isList() || reference.size() < 2) return;
  Value counter = nextCount(reference[1]);
  if (Value::compare(counter, period) > 0) {
    reference.set(1, Value(0));
    app.runRenderer("refreshEnvironmentList");
  } else {
    reference.set(1, counter);
  }
}

void signalFiles(App& app) {
  if (!checked(app, FilterItem::SignalFiles)) return;
  log(app, "Activate Signal Files\n");
  activateSignalFiles(app.workbench.agent);
}

void planning(App& app) {
  if (!checked(app, FilterItem::Planning)) return;
  log(app, "Activate Planning Logics\n");
  activatePlanning(app.workbench.agent);
}

void omegaLogic(App& app) {
  if (!checked(app, FilterItem::OmegaLogic)) return;
  log(app, "Activate Omega Logics\n");
  app.logic().ActivateOmega();
}

void memoryCycle(App& app) {
  if (!checked(app, FilterItem::Memory)) return;
  log(app, "Activate Memory Cycle\n");
  activateMemory(app.workbench.agent, app.workbench.clock(), app.workbench.random());
}

void mapView(App& app) {
  if (app.realTimeMapView) app.runTickSlot("mapViewRealTime");
}

void activeSignalsView(App& app) {
  if (app.workbench.runtime.activeSignalsRealTime) app.runTickSlot("RefVSA");
}

void memoryView(App& app) {
  if (app.workbench.runtime.memoryViewRealTime) app.runTickSlot("RefVME");
}

// The last step of the tick, so the logic steps before it still find the user's last input.
void lastInputClearing(App& app) {
  clearUsedLastInput(app.workbench.engine, app.session.lastUserInput, app.workbench.log, app.workbench.clock());
}

}  // namespace

// The order matters: logCleaning stands before realTimeLog and logSaving, so that these work on
// the log after it has been cut. A new step needs a mode as well as a place.
const std::vector<TickStep>& tickSteps() {
  using M = TickMode;
  static const std::vector<TickStep> steps = {
      {"clock", M::NormalModeOnly, clockStep},
      {"calculatorCallBack", M::NormalModeOnly, calculatorCallBack},
      {"fluxDisplayCallBack", M::NormalModeOnly, fluxDisplayCallBack},
      {"tickLine", M::EveryTick, tickLine},
      {"logCleaning", M::EveryTick, logCleaning},
      {"realTimeLog", M::EveryTick, realTimeLog},
      {"logSaving", M::NormalModeOnly, logSaving},
      {"customFunctionMatching", M::EveryTick, customFunctionMatching},
      {"timedActionsList", M::NormalModeOnly, timedActionsList},
      {"emotionalFlux", M::NormalModeOnly, emotionalFlux},
      {"timedActions", M::EveryTick, timedActions},
      {"quantumLogic", M::EveryTick, quantumLogic},
      {"environmentRefresh", M::NormalModeOnly, environmentRefresh},
      {"signalFiles", M::EveryTick, signalFiles},
      {"planning", M::EveryTick, planning},
      {"omegaLogic", M::EveryTick, omegaLogic},
      {"memoryCycle", M::NormalModeOnly, memoryCycle},
      {"mapView", M::NormalModeOnly, mapView},
      {"activeSignalsView", M::NormalModeOnly, activeSignalsView},
      {"memoryView", M::NormalModeOnly, memoryView},
      {"lastInputClearing", M::EveryTick, lastInputClearing},
  };
  return steps;
}

// These must be the same strings that the steps and updateClockDisplay pass to runTickSlot.
const std::vector<std::string_view>& tickSlotNames() {
  static const std::vector<std::string_view> names = {"clockLabel", "emotionalFluxCycle", "mapViewRealTime", "RefVSA",
                                                      "RefVME"};
  return names;
}

void runTick(App& app) {
  for (const TickStep& step : tickSteps()) {
    // Read at every step: a step may switch the mode (a script, say).
    if (step.mode == TickMode::NormalModeOnly && app.powerPerformanceMode) continue;
    step.run(app);
  }
}

int updateClockDisplay(App& app) {
  // The time is read once, so the due actions and the clock's text belong to the same moment.
  TwelveHourTime now = twelveHourTime(app.workbench.clock().now());
  // The user's own command lines, each started at once beside everything
  // else: a long or endless one holds up neither the agent's actions nor
  // the next clock action.
  platform::DetachedProcessRunner detached;
  fireClockTimedActions(app.workbench.runtime.clockTimedActions, now, detached);
  std::string text = clockText(now);
  if (text != app.workbench.runtime.clockText) {
    // Stored before the slot runs, because the clock gadget shows the text from here.
    app.workbench.runtime.clockText = std::move(text);
    app.runTickSlot("clockLabel");
  }
  return 0;
}

// The routines keep a pointer to app, which must outlive the registry's use of them.
void registerTickRoutines(App& app) {
  App* a = &app;
  app.workbench.routines.add(kRunRendererRoutine, Routine([a](const Value& args) {
                               a->runRenderer(toString(args[0]));
                               return Value(0);
                             }));
  // Expects TickRate to be changed already: it shows the unit and the ticks and restarts the timer
  // from the table. {4, 1000} gives 250 ms.
  app.workbench.routines.add(kApplyTickRateRoutine, [a] {
    showTimerUnit(*a);
    a->runRenderer("timerTicksField");
    a->startMainTimer(timerInterval(a->workbench.agent[TableId::TickRate]));
  });
}

}  // namespace quenlor::ui
