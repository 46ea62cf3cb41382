// Window timers: one per (window, timer id). A tick raises the window's timer
// event with the timer id.

#include <QCoreApplication>
#include <QTimer>

#include <map>

#include "toolkit/qt/access.hpp"
#include "toolkit/qt/state.hpp"

namespace quenlor::toolkit::detail {
namespace {

std::map<std::pair<Id, int>, QTimer*>& timers() {
  static std::map<std::pair<Id, int>, QTimer*> t;
  return t;
}

bool& ticksHeld() {
  static bool held = false;
  return held;
}

void tick(Id window, int timerId) {
  if (!find(window)) {
    stopTimer(window, timerId);  // its window is gone
    return;
  }
  raise(window, Event::Timer, EventInfo{0, Event::Timer, timerId, 0, 0, 0, 0, 0});
}

}  // namespace

void stopTimersOf(Id window) {
  auto& all = timers();
  for (auto it = all.begin(); it != all.end();) {
    if (it->first.first == window) {
      it->second->stop();
      it->second->deleteLater();
      it = all.erase(it);
    } else {
      ++it;
    }
  }
}

bool fireTimerNow(Id window, int timerId) {
  if (timers().find({window, timerId}) == timers().end()) return false;
  tick(window, timerId);
  return true;
}

void holdTimerTicks(bool held) { ticksHeld() = held; }

bool timerRunning(Id window, int timerId) {
  auto it = timers().find({window, timerId});
  return it != timers().end() && it->second->isActive();
}

}  // namespace quenlor::toolkit::detail

namespace quenlor::toolkit {

using namespace detail;

void startTimer(Id window, int timerId, int milliseconds) {
  Control* c = find(window);
  if (!c || c->kind != Kind::Window) return;
  stopTimer(window, timerId);
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(std::max(1, milliseconds));
  if (milliseconds < 50) timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, [window, timerId] {
    // A nested wait serving another window holds the rest of the program:
    // the tick is skipped, not queued.
    if (!ticksHeld() && servesWindow(window)) tick(window, timerId);
  });
  timers()[{window, timerId}] = timer;
  timer->start();
}

void stopTimer(Id window, int timerId) {
  auto it = timers().find({window, timerId});
  if (it == timers().end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers().erase(it);
}

}  // namespace quenlor::toolkit
