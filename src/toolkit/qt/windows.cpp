// Opening and closing windows, the message loop, focus and pop-up menus.

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <vector>

#include "toolkit/qt/state.hpp"

namespace quenlor::toolkit {

using namespace detail;

namespace {

Id loopWindow = 0;
bool loopStarted = false;
bool loopRunning = false;
bool quitRequested = false;  // the program asked to end without closing its window

Control* findWindow(Id id) {
  Control* c = find(id);
  return c && c->kind == Kind::Window && c->widget ? c : nullptr;
}

std::map<std::pair<int, bool>, QSocketNotifier*>& watches() {
  static std::map<std::pair<int, bool>, QSocketNotifier*> w;
  return w;
}

// The window asked to be active that is not on screen yet; and whether a
// window was opened since the last activation the program asked for. A
// platform may activate a window it shows by itself: at once (offscreen) or
// once the window is on screen (X, which Qt then asks for the activation).
QPointer<QWidget> pendingActive;
bool openedSinceActivation = false;

}  // namespace

void detail::activateTopLevel(QWidget* top, bool justShown) {
  top->raise();
  QWindow* handle = top->windowHandle();
  // Just shown, a window is not on screen, whatever Qt still says of it.
  if (justShown || top == pendingActive || (handle && !handle->isExposed())) {
    pendingActive = top;
    return;
  }
  pendingActive = nullptr;
  openedSinceActivation = false;
  top->activateWindow();
}

void detail::keepActive(QWidget* top) {
  if (!openedSinceActivation && (!pendingActive || pendingActive == top)) return;
  pendingActive = nullptr;
  openedSinceActivation = false;
  top->activateWindow();
}

void detail::windowExposed(QObject* window) {
  QWidget* top = pendingActive;
  if (!top || top->windowHandle() != window || !top->windowHandle()->isExposed()) return;
  pendingActive = nullptr;
  top->activateWindow();
}

void detail::windowDestroyed(Id window) {
  if (window == loopWindow && loopRunning) QCoreApplication::exit(0);
}

int runEventLoop(Id mainWindow) {
  if (loopStarted) return 0;
  loopStarted = true;
  ensureApp();
  if (!findWindow(mainWindow)) return 0;
  loopWindow = mainWindow;
  openWindow(mainWindow, Normal);
  // The open handler may already have closed it.
  if (!quitRequested && findWindow(mainWindow) && findWindow(mainWindow)->widget->isVisible()) {
    loopRunning = true;
    QApplication::exec();
    loopRunning = false;
  }
  loopWindow = 0;
  return 0;
}

void quitEventLoop() {
  quitRequested = true;
  if (loopRunning) QCoreApplication::exit(0);
}

bool eventLoopQuitRequested() { return quitRequested; }

bool displayAvailable() {
  ensureApp();
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void post(std::function<void()> fn) {
  if (!fn) return;
  if (!QCoreApplication::instance()) ensureApp();
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void watchFd(int fd, bool forWrite, std::function<void(int)> fn) {
  ensureApp();
  unwatchFd(fd, forWrite);
  if (fd < 0 || !fn) return;
  auto* notifier = new QSocketNotifier(fd, forWrite ? QSocketNotifier::Write : QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, [fd, fn] { fn(fd); });
  watches()[{fd, forWrite}] = notifier;
}

void unwatchFd(int fd, bool forWrite) {
  auto it = watches().find({fd, forWrite});
  if (it == watches().end()) return;
  it->second->setEnabled(false);
  it->second->deleteLater();
  watches().erase(it);
}

namespace {
std::map<int, QTimer*>& singleShots() {
  static std::map<int, QTimer*> timers;
  return timers;
}
}  // namespace

int startSingleShot(int milliseconds, std::function<void()> fn) {
  ensureApp();
  static int next = 0;
  const int id = ++next;
  auto* timer = new QTimer(qApp);
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, [id, fn = std::move(fn)] {
    auto it = singleShots().find(id);
    if (it == singleShots().end()) return;
    it->second->deleteLater();
    singleShots().erase(it);
    if (fn) fn();
  });
  singleShots()[id] = timer;
  timer->start(std::max(0, milliseconds));
  return id;
}

void cancelSingleShot(int id) {
  auto it = singleShots().find(id);
  if (it == singleShots().end()) return;
  it->second->stop();
  it->second->deleteLater();
  singleShots().erase(it);
}

void postMessage(Id id, int message, std::int64_t wParam, std::int64_t lParam) {
  post([id, message, wParam, lParam] {
    raise(id, Event::Message, EventInfo{0, Event::Message, message, 0, 0, 0, wParam, lParam});
  });
}

void processEvents() {
  ensureApp();
  flushAllLists();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

namespace {

// The windows served by the nested waits now running, innermost last.
std::vector<Id>& servedWindows() {
  static std::vector<Id> served;
  return served;
}

struct Serving {
  explicit Serving(Id window) { servedWindows().push_back(window); }
  ~Serving() { servedWindows().pop_back(); }
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;
};

}  // namespace

bool detail::servesWindow(Id window) { return servedWindows().empty() || servedWindows().back() == window; }
bool detail::nestedWaitActive() { return !servedWindows().empty(); }

void runLoopUntil(Id window, const std::function<bool()>& done) {
  ensureApp();
  Serving serving(window);
  // Wakes the loop now and then, so that done() is asked even when what it
  // looks at changed without an event.
  QTimer wake;
  wake.start(50);
  while (!done()) {
    flushAllLists();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void processEventsFor(Id window) {
  ensureApp();
  Serving serving(window);
  flushAllLists();
  QCoreApplication::processEvents();
}

void openWindow(Id window, OpenMode mode) {
  Control* c = findWindow(window);
  if (!c) return;
  // The open handler runs before the window shows, so it can fill it.
  raise(window, Event::Open);
  c = findWindow(window);
  if (!c) return;
  QWidget* w = c->widget;
  Qt::WindowModality modality = mode == Modal ? Qt::ApplicationModal : Qt::NonModal;
  if (w->windowModality() != modality) {
    // Qt takes a new modality only while the window is hidden.
    if (w->isVisible()) w->hide();
    w->setWindowModality(modality);
  }
  c->modal = mode == Modal;
  flushAllLists();
  const bool shown = w->isVisible();
  w->show();
  activateTopLevel(w, !shown);
  openedSinceActivation = true;
}

void requestClose(Id window) {
  Control* c = findWindow(window);
  if (!c) return;
  raise(window, Event::Close);
  c = findWindow(window);
  if (!c) return;
  c->widget->hide();
  if (window == loopWindow && loopRunning) QCoreApplication::exit(0);
}

void setCloseBoxButton(Id window, Id button) {
  if (Control* c = findWindow(window)) c->closeBoxButton = button;
}

void showControl(Id id, bool shown) {
  Control* c = find(id);
  if (!c) return;
  if (c->kind == Kind::MenuItem || c->kind == Kind::Menu) {
    if (c->action) c->action->setVisible(shown);
    return;
  }
  if (c->kind == Kind::PopupMenu) {
    if (!shown && c->menu) c->menu->hide();
    return;
  }
  if (c->kind == Kind::TabItem) return;  // the tab control shows its pages
  if (!c->widget) return;
  if (shown && c->kind == Kind::Window) flushAllLists();
  c->widget->setVisible(shown);
}

bool isVisible(Id id) {
  Control* c = find(id);
  if (!c) return false;
  if (c->kind == Kind::MenuItem || c->kind == Kind::Menu) return c->action && c->action->isVisible();
  if (c->kind == Kind::PopupMenu) return c->menu && c->menu->isVisible();
  return c->widget && c->widget->isVisible();
}

void setFocus(Id id) {
  Control* c = find(id);
  if (!c || !c->widget) return;
  FocusByCode byCode;
  if (c->kind == Kind::TabItem) {
    Control* tabs = find(c->parent);
    if (!tabs || !tabs->tabBar) return;
    auto it = std::find(tabs->tabs.begin(), tabs->tabs.end(), id);
    if (it == tabs->tabs.end()) return;
    {
      CodeChange code;
      tabs->tabBar->setCurrentIndex(static_cast<int>(it - tabs->tabs.begin()));
    }
    c = tabs;
  }
  QWidget* target = c->kind == Kind::TabControl && c->tabBar ? static_cast<QWidget*>(c->tabBar) : c->widget.data();
  QWidget* top = target->window();
  // A control of an inactive window takes the focus only once its window is
  // active; the platform activates asynchronously, so tell Qt at once too.
  // An active window stays so: a window opened before, still to come on
  // screen, does not take it over.
  if (top->isVisible() && !top->isActiveWindow()) {
    activateTopLevel(top, false);
    QApplication::setActiveWindow(top);
  } else if (top->isVisible()) {
    keepActive(top);
  }
  if (c->kind != Kind::Window) target->setFocus(Qt::OtherFocusReason);
}

Id getFocus() {
  if (!QCoreApplication::instance()) return 0;
  if (QWidget* f = QApplication::focusWidget()) {
    if (Id id = ownerOf(f)) return id;
  }
  if (QWidget* active = QApplication::activeWindow()) return ownerOf(active);
  return 0;
}

void popupMenuAt(Id popupMenu, int x, int y) {
  Control* c = find(popupMenu);
  if (!c || !c->menu) return;
  Control* win = findWindow(c->window);
  if (!win) return;
  c->menu->popup(clientOrigin(*win) + QPoint(x, y));
}

void pointInWindow(Id control, int& x, int& y) {
  Control* c = find(control);
  if (!c || c->kind == Kind::Window || !c->widget) return;
  Control* win = findWindow(c->window);
  if (!win || !win->container) return;
  QPoint at = win->container->mapFromGlobal(c->widget->mapToGlobal(QPoint(x, y)));
  x = at.x();
  y = at.y();
}

}  // namespace quenlor::toolkit
