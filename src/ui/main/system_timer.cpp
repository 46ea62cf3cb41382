/*
 * Turns the timer fields into the agent's TickRate and the interval of the main timer, and handles
 * that timer's ticks. SetTimer passes the fields through readTimerSetting and the result through
 * timerInterval; resetTimer writes fixed values instead. Both change the table before they restart
 * the timer.
 */
#include "ui/main/system_timer.hpp"

#include <cmath>
#include <limits>

#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::ui {

// {10, 1000} gives 100 ms, {3, 1000} gives 333, and {5000, 1000} rounds to 0 and is raised to 1.
int timerInterval(const Value& tickRate) {
  const Value ticks = tickRate[0];
  const Value unit = tickRate[1];
  if (!ticks.isNumber() || !unit.isNumber()) return 1;
  double t = ticks.asDouble();
  // Written as a negation so that NaN is turned away too.
  if (!(t > 0)) return 1;
  Value rounded = roundHalfUp(Value(unit.asDouble() / t));
  double ms = rounded.isNumber() ? rounded.asDouble() : 1.0;
  // Tested before the cast, because converting a double outside the range of int is undefined.
  if (!std::isfinite(ms) || ms > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (ms < 1) return 1;
  return static_cast<int>(ms);
}

// "5" with "Second" gives {5, 1000}, which is a tick every 200 ms.
std::optional<Value> readTimerSetting(std::string_view ticksText, int unitIndex, std::string_view unitItem) {
  if (ticksText.empty() || ticksText == "#" || unitIndex <= 0) return std::nullopt;
  Value ticks = toNumber(Value::text(ticksText));
  // A negative or zero count has no interval; the timer would stop or spin.
  if (!ticks.isNumber() || !std::isfinite(ticks.asDouble()) || !(ticks.asDouble() > 0)) return std::nullopt;
  Value unit(unitItem == "Second" ? 1000 : 60000);
  return Value::list({ticks, unit});
}

void resetTimer(App& app) {
  app.workbench.logAction("Reset System Timer\n");
  app.workbench.agent[TableId::TickRate] = Value::list({Value(10), Value(1000)});
  toolkit::setIndex(app.id(names::kTimerUnitList), 1);
  toolkit::setText(app.id(names::kTimerTicksField), "10");
  // 10 ms, not the 100 ms that {10, 1000} gives: the default is a fast timer.
  app.startMainTimer(10);
}

void SetTimer(App& app) {
  app.workbench.logAction("Set System Timer\n");
  Id ticksField = app.id(names::kTimerTicksField);
  Id unitList = app.id(names::kTimerUnitList);
  int unitIndex = toolkit::getIndex(unitList);
  std::optional<Value> setting =
      readTimerSetting(toolkit::getText(ticksField), unitIndex, toolkit::getItem(unitList, unitIndex));
  // Leaves before the table or the timer is touched, so the old setting keeps running.
  if (!setting) {
    app.workbench.logMessageBox(kCantSetTimerText, kCantSetTimerTitle);
    return;
  }
  app.workbench.agent[TableId::TickRate] = *setting;
  app.startMainTimer(timerInterval(*setting));
}

void TimerActions(App& app) {
  // The running call counts as 1, so a greater depth means a nested tick.
  if (toolkit::handlerDepth(app.id(names::kAutoMapWindow), toolkit::Event::Timer) > 1) return;
  app.timerTick();
}

void performOPTION(App& app) {
  Id item = app.id(names::kPowerPerformanceItem);
  bool on = !toolkit::getCheckState(item);
  toolkit::setCheckState(item, on);
  // runTick reads this flag, so it must change together with the check mark.
  app.powerPerformanceMode = on;
}

void registerSystemTimerHandlers(App& app) {
  App* a = &app;
  app.addHandler("resetTimer", [a] { resetTimer(*a); });
  app.addHandler("SetTimer", [a] { SetTimer(*a); });
  app.addEventHandler(
      "TimerActions", [a](const toolkit::EventInfo&) { TimerActions(*a); }, 1);
  app.addHandler("performOPTION", [a] { performOPTION(*a); });
}

}  // namespace quenlor::ui
