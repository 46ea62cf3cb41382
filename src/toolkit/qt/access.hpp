#pragma once
// What the test driver needs of the toolkit's Qt side. Tests only.

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include <vector>

#include "toolkit/prompter.hpp"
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
// Every menu item of a window that exists now (of its menu bar, sub-menus
// included, and of its pop-up menus; separators too), in creation order.
std::vector<Id> liveMenuItems(Id window);
// Makes the application object when there is none yet.
void ensureApp();
// Sets up Qt's message box as the toolkit shows it for the request.
void prepareMessageBox(QMessageBox& box, const MessageRequest& request);
// Sets up Qt's file dialog as the toolkit shows it for the request.
void prepareFileDialog(QFileDialog& dialog, const FileRequest& request);

}  // namespace quenlor::toolkit::detail
