/*
 * Asks Qt for the state of a window's widget, answering false for controls.
 */
#include "toolkit/testdriver/window_system.hpp"

#include <QWidget>
#include <QWindow>

#include "toolkit/qt/access.hpp"

namespace quenlor::toolkit::testdriver {

bool onScreen(Id window) {
  if (kindOf(window) != Kind::Window) return false;
  QWidget* w = detail::widgetOf(window);
  // isVisible can hold before the window system exposes the window, and windowHandle is null until
  // a native window exists.
  return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

bool isActive(Id window) {
  if (kindOf(window) != Kind::Window) return false;
  QWidget* w = detail::widgetOf(window);
  return w && w->isActiveWindow();
}

}  // namespace quenlor::toolkit::testdriver
