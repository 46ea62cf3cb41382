#pragma once
// What the test driver needs of the toolkit's Qt side. Tests only.

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <vector>

#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit::detail {

// Windows: the top-level widget; controls: the control's widget.
QWidget* widgetOf(Id id);
// Windows: the client area; group boxes and tab pages: themselves.
QWidget* containerOf(Id id);
// Menu items and menus.
QAction* actionOf(Id id);
QMenu* menuWidgetOf(Id id);
// Raises a timer's tick now, as if it had fired; false when it is not running.
bool fireTimerNow(Id window, int timerId);
bool timerRunning(Id window, int timerId);
// While held, running timers deliver no ticks of their own; fireTimerNow still does.
void holdTimerTicks(bool held);
// Every window that exists now, owned ones included, oldest first.
std::vector<Id> liveWindows();

}  // namespace quenlor::toolkit::detail
