/*
 * Shows the wait cursor for as long as a BusyCursor lives: the constructor pushes it onto Qt's
 * stack of override cursors and the destructor pops that one entry; without a QGuiApplication,
 * neither does anything.
 */
#include "toolkit/busy_cursor.hpp"

#include <QCursor>
#include <QGuiApplication>

namespace quenlor::toolkit {

namespace {

bool haveGuiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

BusyCursor::BusyCursor() {
  if (!haveGuiApp()) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  shown_ = true;
}

BusyCursor::~BusyCursor() {
  if (shown_ && haveGuiApp()) QGuiApplication::restoreOverrideCursor();
}

bool waitCursorShown() {
  if (!haveGuiApp()) return false;
  const QCursor* c = QGuiApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor;
}

}  // namespace quenlor::toolkit
