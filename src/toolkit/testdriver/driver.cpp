#include "toolkit/testdriver/driver.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTextDocument>
#include <QThread>
#include <QToolTip>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "toolkit/qt/access.hpp"
#include "toolkit/qt/state.hpp"
#include "toolkit/qt/widgets.hpp"

namespace quenlor::toolkit::testdriver {

using detail::widgetOf;

namespace {

// The headless platform says at length what it cannot do (raise a window,
// grab the keyboard); tests do not need to read that.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support")) ||
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
    return;
  if (previousHandler) previousHandler(type, context, message);
}
[[maybe_unused]] const bool quiet = [] {
  previousHandler = qInstallMessageHandler(quietHandler);
  return true;
}();

// A run asked for a window platform (scripts/window-test.sh passes the one
// asked for in QUENLOR_TEST_PLATFORM) fails before its first test when the
// windows are on another: a leg meant for X that ran offscreen would pass
// without proving anything about a desktop.
class PlatformCheck : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* asked = std::getenv("QUENLOR_TEST_PLATFORM");
    if (!asked || !*asked) return;
    detail::ensureApp();
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String(asked)) {
      // An exit, not a failed assertion: gtest skips every test after a set-up
      // that failed, and ctest counts a skipped test as passed.
      std::fprintf(stderr, "asked for the window platform %s (QUENLOR_TEST_PLATFORM), the windows are on %s\n", asked,
                   platform.isEmpty() ? "none" : platform.toLocal8Bit().constData());
      std::fflush(stderr);
      std::_Exit(1);
    }
  }
};
[[maybe_unused]] ::testing::Environment* const platformCheck = ::testing::AddGlobalTestEnvironment(new PlatformCheck);

// The widget that takes the pointer for a control: a window's client area,
// a list's viewport, the control itself otherwise.
QWidget* pointerSurface(Id id) {
  if (kindOf(id) == Kind::Window) return detail::containerOf(id);
  QWidget* w = widgetOf(id);
  if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view->viewport();
  return w;
}

QWindow* windowFor(QWidget* w) {
  QWidget* top = w->window();
  if (!top->windowHandle()) top->winId();
  return top->windowHandle();
}

bool usable(Id id, QWidget* w) {
  if (!w) {
    ADD_FAILURE() << "control " << id << " does not exist";
    return false;
  }
  if (!w->isVisible()) {
    ADD_FAILURE() << "control " << id << " is not on screen";
    return false;
  }
  return true;
}

// Control coordinates (a window: client area) to the top-level window's.
QPoint toWindow(Id id, QWidget* surface, QPoint p) {
  QWidget* base = kindOf(id) == Kind::Window ? detail::containerOf(id) : widgetOf(id);
  if (base != surface) p = surface->mapFrom(base, p);
  return surface->mapTo(surface->window(), p);
}

// Where the last button went down: resetInput lets go of it there.
QPointer<QWindow> lastPressWindow;
QPoint lastPressAt;

void sendMouse(QWidget* surface, QPoint atWindow, int code, Qt::KeyboardModifiers mods) {
  QWindow* window = windowFor(surface);
  Qt::MouseButton button = Qt::NoButton;
  int kind = 0;
  if (code >= kLeftDown && code <= kMiddleDoubleClick) {
    int offset = code - kLeftDown;
    button = offset < 3 ? Qt::LeftButton : offset < 6 ? Qt::RightButton : Qt::MiddleButton;
    kind = offset % 3;  // 0 down, 1 up, 2 double click
  }
  if (code == kMouseMove) {
    QTest::mouseMove(window, atWindow);
  } else if (kind == 0) {
    lastPressWindow = window;
    lastPressAt = atWindow;
    QTest::mousePress(window, button, mods, atWindow);
  } else if (kind == 1) {
    QTest::mouseRelease(window, button, mods, atWindow);
  } else {
    QTest::mouseDClick(window, button, mods, atWindow);
  }
}

Qt::KeyboardModifiers modifiersOf(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & kShiftMask) m |= Qt::ShiftModifier;
  if (shift & kControlMask) m |= Qt::ControlModifier;
  if (shift & kAltMask) m |= Qt::AltModifier;
  return m;
}

// Gives the control the keyboard focus without a focus event, as if it had
// had it all along.
void focusQuietly(QWidget* w) {
  QWidget* top = w->window();
  if (!top->isActiveWindow()) {
    top->activateWindow();
    QApplication::setActiveWindow(top);
  }
  if (QApplication::focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
}

Qt::Key qtKeyOf(int keyCode) {
  if (keyCode >= 'A' && keyCode <= 'Z') return Qt::Key(Qt::Key_A + (keyCode - 'A'));
  if (keyCode >= '0' && keyCode <= '9') return Qt::Key(Qt::Key_0 + (keyCode - '0'));
  if (keyCode >= kKeyF1 && keyCode < kKeyF1 + 24) return Qt::Key(Qt::Key_F1 + (keyCode - kKeyF1));
  switch (keyCode) {
    case kKeyBack: return Qt::Key_Backspace;
    case kKeyTab: return Qt::Key_Tab;
    case kKeyEnter: return Qt::Key_Return;
    case kKeyShift: return Qt::Key_Shift;
    case kKeyControl: return Qt::Key_Control;
    case kKeyAlt: return Qt::Key_Alt;
    case kKeyEscape: return Qt::Key_Escape;
    case kKeySpace: return Qt::Key_Space;
    case kKeyPageUp: return Qt::Key_PageUp;
    case kKeyPageDown: return Qt::Key_PageDown;
    case kKeyEnd: return Qt::Key_End;
    case kKeyHome: return Qt::Key_Home;
    case kKeyLeft: return Qt::Key_Left;
    case kKeyUp: return Qt::Key_Up;
    case kKeyRight: return Qt::Key_Right;
    case kKeyDown: return Qt::Key_Down;
    case kKeyInsert: return Qt::Key_Insert;
    case kKeyDelete: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
  }
}

QString keyText(Qt::Key key, Qt::KeyboardModifiers mods) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    QChar c(static_cast<char16_t>('a' + (key - Qt::Key_A)));
    return (mods & Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c);
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar(static_cast<char16_t>('0' + (key - Qt::Key_0))));
  switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Space: return QStringLiteral(" ");
    default: return {};
  }
}

Qt::Key keyOfCharacter(unsigned char c) {
  if (c >= 'a' && c <= 'z') return Qt::Key(Qt::Key_A + (c - 'a'));
  if (c == '\n' || c == '\r') return Qt::Key_Return;
  if (c == '\t') return Qt::Key_Tab;
  if (c == '\b') return Qt::Key_Backspace;
  if (c < 32) return Qt::Key_unknown;
  return Qt::Key(QChar(static_cast<char16_t>(c)).toUpper().unicode());
}

void closeOpenMenus() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    QApplication::processEvents();
    if (QApplication::activePopupWidget() == popup) break;
  }
}

}  // namespace

void processEvents() { toolkit::processEvents(); }

bool isBlocked(Id window) {
  QWidget* w = widgetOf(window);
  if (!w) return false;
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal != w->window();
}

void click(Id id) {
  processEvents();
  Kind kind = kindOf(id);
  if (kind == Kind::MenuItem) {
    QAction* action = detail::actionOf(id);
    if (!action) {
      ADD_FAILURE() << "menu item " << id << " does not exist";
      return;
    }
    // Find the window the menu belongs to: input to a blocked window is lost.
    QObject* menu = action->parent();
    while (menu && !(menu->isWidgetType() && !qobject_cast<QMenu*>(menu))) menu = menu->parent();
    QWidget* owner = menu && menu->isWidgetType() ? static_cast<QWidget*>(menu)->window() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (!(modal && owner && modal != owner)) action->trigger();
    closeOpenMenus();
    processEvents();
    return;
  }
  QWidget* surface = pointerSurface(id);
  if (!usable(id, surface)) return;
  QPoint middle = surface->rect().center();
  QWindow* window = windowFor(surface);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, surface->mapTo(surface->window(), middle));
  processEvents();
}

void mouse(Id id, int code, int x, int y, int shift) {
  processEvents();
  QWidget* surface = pointerSurface(id);
  if (!usable(id, surface)) return;
  sendMouse(surface, toWindow(id, surface, QPoint(x, y)), code, modifiersOf(shift));
  processEvents();
}

void doubleClick(Id id, int x, int y) {
  processEvents();
  QWidget* surface = pointerSurface(id);
  if (!usable(id, surface)) return;
  QTest::mouseDClick(windowFor(surface), Qt::LeftButton, Qt::NoModifier, toWindow(id, surface, QPoint(x, y)));
  processEvents();
}

void mouseClick(Id id, int downCode) {
  processEvents();
  QWidget* surface = pointerSurface(id);
  if (!usable(id, surface)) return;
  QPoint at = surface->rect().center();
  if (kindOf(id) == Kind::Window) {
    const QRect area = surface->rect();
    bool free = false;
    for (int y = area.top() + 2; y < area.bottom() && !free; y += 4) {
      for (int x = area.left() + 2; x < area.right() && !free; x += 4) {
        if (!surface->childAt(x, y)) {
          at = QPoint(x, y);
          free = true;
        }
      }
    }
  }
  const QPoint inWindow = surface->mapTo(surface->window(), at);
  sendMouse(surface, inWindow, downCode, Qt::NoModifier);
  processEvents();
  // The press may have closed the window or destroyed the control.
  if (QWidget* still = pointerSurface(id); still == surface && still->isVisible())
    sendMouse(surface, inWindow, downCode + 1, Qt::NoModifier);
  processEvents();
}

void keyDown(Id id, int keyCode, int shift) {
  processEvents();
  QWidget* w = widgetOf(id);
  if (!usable(id, w)) return;
  focusQuietly(w);
  Qt::Key key = qtKeyOf(keyCode);
  Qt::KeyboardModifiers mods = modifiersOf(shift);
  QTest::sendKeyEvent(QTest::Click, windowFor(w), key, keyText(key, mods), mods);
  processEvents();
}

void typeText(Id id, std::string_view text) {
  processEvents();
  QWidget* w = widgetOf(id);
  if (!usable(id, w)) return;
  focusQuietly(w);
  QWindow* window = windowFor(w);
  for (unsigned char c : text) {
    QString chars(QChar(static_cast<char16_t>(c)));
    if (c == '\n') chars = QStringLiteral("\r");
    Qt::KeyboardModifiers mods = (c >= 'A' && c <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, window, keyOfCharacter(c), chars, mods);
  }
  processEvents();
}

namespace {

// Scrolls the list to the item; where a click on its row lands, in the
// list's top-level window, or false (with the test failed) when it has none.
bool rowPoint(Id id, QListView* view, int index, QPoint& at) {
  QModelIndex item = view->model()->index(index - 1, 0);
  if (!item.isValid()) {
    ADD_FAILURE() << "list " << id << " has no item " << index;
    return false;
  }
  view->scrollTo(item);
  QWidget* port = view->viewport();
  // The part of the row the list shows: an item wider than the list has a
  // rectangle reaching past its right edge, and a click at that rectangle's
  // middle would miss the list.
  QRect r = view->visualRect(item).intersected(port->rect());
  if (r.isEmpty()) {
    ADD_FAILURE() << "list " << id << " does not show item " << index;
    return false;
  }
  at = port->mapTo(port->window(), r.center());
  return true;
}

}  // namespace

void doubleClickItem(Id list, int index) {
  processEvents();
  QWidget* w = widgetOf(list);
  if (!usable(list, w)) return;
  auto* view = qobject_cast<QListView*>(w);
  if (!view) {
    ADD_FAILURE() << "control " << list << " is not a list";
    return;
  }
  QPoint at;
  if (!rowPoint(list, view, index, at)) return;
  QTest::mouseDClick(windowFor(view->viewport()), Qt::LeftButton, Qt::NoModifier, at);
  processEvents();
}

void giveFocus(Id id) {
  processEvents();
  QWidget* w = widgetOf(id);
  if (!usable(id, w)) return;
  QWidget* top = w->window();
  if (kindOf(id) == Kind::Window) {
    if (top->isActiveWindow()) {
      QApplication::setActiveWindow(nullptr);
      processEvents();
    }
    top->activateWindow();
    QApplication::setActiveWindow(top);
  } else {
    if (!top->isActiveWindow()) {
      top->activateWindow();
      QApplication::setActiveWindow(top);
    }
    if (w->hasFocus()) {
      w->clearFocus();
      processEvents();
    }
    w->setFocus(Qt::TabFocusReason);
  }
  processEvents();
}

void watchHandlers(std::function<void(Id, Event)> watcher) { detail::watchHandlerRuns(std::move(watcher)); }

void selectItem(Id id, int index, int shift) {
  processEvents();
  QWidget* w = widgetOf(id);
  if (!usable(id, w)) return;
  if (auto* view = qobject_cast<QListView*>(w)) {
    QPoint at;
    if (!rowPoint(id, view, index, at)) return;
    QTest::mouseClick(windowFor(view->viewport()), Qt::LeftButton, modifiersOf(shift), at);
  } else if (auto* box = qobject_cast<QComboBox*>(w)) {
    if (index < 1 || index > box->count()) {
      ADD_FAILURE() << "combo " << id << " has no item " << index;
      return;
    }
    focusQuietly(box);
    box->showPopup();
    processEvents();
    QAbstractItemView* view = box->view();
    QModelIndex item = view->model()->index(index - 1, 0);
    view->scrollTo(item);
    QWidget* port = view->viewport();
    QPoint at = port->mapTo(port->window(), view->visualRect(item).intersected(port->rect()).center());
    QTest::mouseClick(windowFor(port), Qt::LeftButton, Qt::NoModifier, at);
  } else if (kindOf(id) == Kind::TabControl) {
    QTabBar* bar = w->findChild<QTabBar*>();
    if (!bar || index < 1 || index > bar->count()) {
      ADD_FAILURE() << "tab control " << id << " has no tab " << index;
      return;
    }
    QTest::mouseClick(windowFor(bar), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(bar->window(), bar->tabRect(index - 1).center()));
  } else {
    ADD_FAILURE() << "control " << id << " has no items to select";
    return;
  }
  processEvents();
}

void resetInput() {
  closeOpenMenus();
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (!(QTestPrivate::qtestMouseButtons & b)) continue;
    if (lastPressWindow) {
      QTest::mouseRelease(lastPressWindow, b, Qt::NoModifier, lastPressAt);
    } else {
      QTestPrivate::qtestMouseButtons.setFlag(b, false);
    }
  }
  processEvents();
}

std::vector<Id> existingWindows() { return detail::liveWindows(); }

std::vector<MenuItemPlace> menuItemsOf(Id window) {
  std::vector<MenuItemPlace> places;
  for (Id item : detail::liveMenuItems(window)) {
    const detail::Control* c = detail::find(item);
    if (!c || c->createdCaption == "-") continue;
    MenuItemPlace place{item, window, c->createdCaption};
    for (const detail::Control* up = detail::find(c->parent); up && up->kind != Kind::Window;
         up = detail::find(up->parent)) {
      if (up->kind == Kind::PopupMenu) {
        place.root = up->id;
        break;
      }
      place.path = up->createdCaption + " > " + place.path;
    }
    places.push_back(std::move(place));
  }
  return places;
}

bool reachable(Id id) {
  const detail::Control* c = detail::find(id);
  if (!c) return false;
  QWidget* window = widgetOf(c->window);
  if (!window || !window->isVisible() || isBlocked(c->window)) return false;
  if (c->kind != Kind::MenuItem) {
    // A click lands in the middle: what the window shows there must be the
    // control or a part of it (a list's rows, an edit's line), not something
    // in front of it, nor nothing because the middle lies past the window's
    // edge or its group box's.
    QWidget* w = widgetOf(id);
    if (!w || !w->isVisible() || !w->isEnabled()) return false;
    if (w == window) return true;
    QWidget* hit = window->childAt(w->mapTo(window, w->rect().center()));
    return hit && (hit == w || w->isAncestorOf(hit));
  }
  for (const detail::Control* up = c; up && up->kind != Kind::Window; up = detail::find(up->parent)) {
    if (!up->enabled) return false;
  }
  return true;
}

void closeBox(Id window) {
  processEvents();
  QWidget* w = widgetOf(window);
  if (!w || kindOf(window) != Kind::Window) {
    ADD_FAILURE() << "window " << window << " does not exist";
    return;
  }
  w->close();
  processEvents();
}

bool fireTimer(Id window, int timerId) { return detail::fireTimerNow(window, timerId); }

bool timerRunning(Id window, int timerId) { return detail::timerRunning(window, timerId); }

void holdTimers(bool held) { detail::holdTimerTicks(held); }

bool grab(Id window, const std::string& pngPath) {
  QWidget* w = widgetOf(window);
  if (!w) return false;
  // A grab right after a change would show the old state: let Qt catch up.
  for (int i = 0; i < 3; ++i) processEvents();
  QPixmap picture = w->grab();
  return picture.save(QString::fromStdString(pngPath), "PNG");
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

std::int64_t pixelAt(Id window, int x, int y) {
  QWidget* client = detail::containerOf(window);
  if (!client || kindOf(window) != Kind::Window) return -1;
  for (int i = 0; i < 3; ++i) processEvents();
  QImage image = client->grab().toImage();
  if (!image.rect().contains(x, y)) return -1;
  QColor c = image.pixelColor(x, y);
  return c.red() + 256 * c.green() + 65536 * c.blue();
}

bool sameLook(Id window, Rect a, Rect b) {
  QWidget* client = detail::containerOf(window);
  if (!client || kindOf(window) != Kind::Window || a.width != b.width || a.height != b.height) return false;
  for (int i = 0; i < 3; ++i) processEvents();
  const QImage image = client->grab().toImage();
  const QImage first = image.copy(a.x, a.y, a.width, a.height);
  const QImage second = image.copy(b.x, b.y, b.width, b.height);
  return first == second;
}

int countPixelsUnlike(Id window, Rect area, std::int64_t colour) {
  QWidget* client = detail::containerOf(window);
  if (!client || kindOf(window) != Kind::Window) return 0;
  for (int i = 0; i < 3; ++i) processEvents();
  QImage image = client->grab().toImage();
  int count = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (!image.rect().contains(x, y)) continue;
      QColor c = image.pixelColor(x, y);
      if (c.red() + 256 * c.green() + 65536 * c.blue() != colour) ++count;
    }
  }
  return count;
}

std::vector<std::string> shownItems(Id id) {
  processEvents();
  std::vector<std::string> rows;
  QAbstractItemModel* model = nullptr;
  if (auto* view = qobject_cast<QListView*>(widgetOf(id))) model = view->model();
  if (auto* box = qobject_cast<QComboBox*>(widgetOf(id))) model = box->model();
  if (!model) return rows;
  for (int r = 0; r < model->rowCount(); ++r) {
    QByteArray text = model->index(r, 0).data().toString().toLatin1();
    rows.emplace_back(text.constData(), static_cast<std::size_t>(text.size()));
  }
  return rows;
}

int shownSelection(Id id) {
  processEvents();
  if (auto* box = qobject_cast<QComboBox*>(widgetOf(id))) return box->currentIndex() + 1;
  if (auto* view = qobject_cast<QListView*>(widgetOf(id))) {
    QModelIndexList rows = view->selectionModel()->selectedIndexes();
    int first = 0;
    for (const QModelIndex& i : rows) {
      if (first == 0 || i.row() + 1 < first) first = i.row() + 1;
    }
    return first;
  }
  return 0;
}

std::string shownText(Id id) {
  processEvents();
  QString text;
  if (auto* label = qobject_cast<QLabel*>(widgetOf(id))) text = label->text();
  QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Qt hides a tooltip only after a delay; the next hover must not read the old one.
void hideTooltipNow() {
  QToolTip::hideText();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel")) top->hide();
  }
}

std::string hoverTooltip(Id id) {
  processEvents();
  QWidget* w = widgetOf(id);
  if (!w || !w->isVisible()) return {};
  hideTooltipNow();
  QPoint middle = w->rect().center();
  QHelpEvent help(QEvent::ToolTip, middle, w->mapToGlobal(middle));
  QApplication::sendEvent(w, &help);
  processEvents();
  std::string shown;
  if (QToolTip::isVisible()) {
    QTextDocument doc;
    doc.setHtml(QToolTip::text());
    QByteArray bytes = doc.toPlainText().toLatin1();
    shown.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  hideTooltipNow();
  return shown;
}

std::string attachedTooltip(Id id) {
  const detail::Control* c = detail::find(id);
  return c ? c->tooltip : std::string();
}

bool tooltipsShown() { return detail::tooltipsOn(); }

std::string fontOf(Id id) {
  QWidget* w = widgetOf(id);
  if (!w) return {};
  QFontInfo info(w->font());
  // A font given in points shows the points it was given as (the pixels they
  // make on a 96-dot screen); the controls' own font shows its pixels.
  std::string size;
  const int pixels = w->font().pixelSize();
  if (pixels <= 0) {
    size = std::to_string(w->font().pointSize());
  } else {
    size = std::to_string(pixels) + "px";
    for (int points = 1; points <= pixels; ++points) {
      if (detail::pixelsOfPoints(points) == pixels) size = std::to_string(points);
    }
  }
  std::string out = info.family().toStdString() + "," + size;
  if (w->font().bold()) out += ",bold";
  if (w->font().italic()) out += ",italic";
  return out;
}

bool hasIcon(Id window) {
  QWidget* w = widgetOf(window);
  return w && kindOf(window) == Kind::Window && !w->windowIcon().isNull() &&
         w->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey();
}

Rect iconSize(Id window) {
  if (!hasIcon(window)) return {};
  QList<QSize> sizes = widgetOf(window)->windowIcon().availableSizes();
  if (sizes.isEmpty()) return {};
  return Rect{0, 0, sizes.front().width(), sizes.front().height()};
}

Rect pictureSize(Id id) {
  QWidget* w = widgetOf(id);
  QSize size;
  if (auto* picture = dynamic_cast<detail::PictureWidget*>(w)) {
    size = picture->picture().size();
  } else if (auto* key = dynamic_cast<detail::PictureKey*>(w)) {
    size = key->picture().size();
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    if (!button->icon().isNull()) size = button->iconSize();
  }
  if (size.isEmpty()) return {};
  return Rect{0, 0, size.width(), size.height()};
}

Rect placeOf(Id id) {
  QWidget* w = widgetOf(id);
  if (!w) return {};
  QRect g = w->geometry();
  return Rect{g.x(), g.y(), g.width(), g.height()};
}

Rect laidOutPlace(Id id) {
  Rect at = placeOf(id);
  const detail::Control* c = detail::find(id);
  auto* view = qobject_cast<QListView*>(widgetOf(id));
  if (!c || c->kind != Kind::List || !view) return at;
  const Rect asked = c->rect;
  const int cut = asked.height - at.height;
  const bool sameCorner = at.x == asked.x && at.y == asked.y && at.width == asked.width;
  if (sameCorner && cut >= 0 && cut < detail::listRowHeight(view)) at.height = asked.height;
  return at;
}

Rect clientAreaOf(Id window) {
  QWidget* client = detail::containerOf(window);
  if (!client || kindOf(window) != Kind::Window) return {};
  QRect g = client->geometry();
  return Rect{g.x(), g.y(), g.width(), g.height()};
}

bool menuShown(Id menu) {
  QMenu* m = detail::menuWidgetOf(menu);
  return m && m->isVisible();
}

Rect menuPlace(Id menu) {
  QMenu* m = detail::menuWidgetOf(menu);
  if (!m || !m->isVisible()) return {};
  QRect g = m->geometry();
  return Rect{g.x(), g.y(), g.width(), g.height()};
}

std::vector<std::string> shownFileFilters(const std::vector<FileFilter>& filters) {
  detail::ensureApp();
  FileRequest request;
  request.filters = filters;
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  detail::prepareFileDialog(dialog, request);
  std::vector<std::string> out;
  auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (!combo) {
    ADD_FAILURE() << "the file dialog has no filter list";
    return out;
  }
  for (int i = 0; i < combo->count(); ++i) {
    QByteArray b = combo->itemText(i).toLatin1();
    out.emplace_back(b.constData(), static_cast<std::size_t>(b.size()));
  }
  return out;
}

bool fileDialogAsksBeforeReplacing(const FileRequest& request) {
  detail::ensureApp();
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  detail::prepareFileDialog(dialog, request);
  return dialog.acceptMode() == QFileDialog::AcceptSave && !dialog.testOption(QFileDialog::DontConfirmOverwrite);
}

MessageBoxLook messageBoxLook(const MessageRequest& request) {
  detail::ensureApp();
  MessageBoxLook look;
  QMessageBox box;
  detail::prepareMessageBox(box, request);
  box.show();
  for (int i = 0; i < 3; ++i) processEvents();
  look.box = Rect{0, 0, box.width(), box.height()};
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    QRect inBox(label->mapTo(&box, QPoint(0, 0)), label->size());
    look.label = Rect{inBox.x(), inBox.y(), inBox.width(), inBox.height()};
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QRect text =
        label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20), flags, label->text());
    look.textWidth = text.width();
    look.textHeight = text.height();
  }
  if (QPushButton* b = box.defaultButton()) look.defaultButton = detail::toBytes(b->text());
  box.hide();
  return look;
}

FrameHints frameHints(Id window) {
  FrameHints h;
  QWidget* w = widgetOf(window);
  if (!w) return h;
  Qt::WindowFlags f = w->windowFlags();
  h.dialog = (f & Qt::WindowType_Mask) == Qt::Dialog;
  h.minimise = f.testFlag(Qt::WindowMinimizeButtonHint);
  h.maximise = f.testFlag(Qt::WindowMaximizeButtonHint);
  h.close = f.testFlag(Qt::WindowCloseButtonHint);
  h.fixedSize = w->minimumSize() == w->maximumSize();
  return h;
}

RowsInView rowsInView(Id list) {
  RowsInView r;
  auto* view = qobject_cast<QListView*>(widgetOf(list));
  if (!view || !view->model() || view->model()->rowCount() == 0) return r;
  const int row = view->sizeHintForRow(0);
  const int height = view->viewport()->height();
  if (row <= 0) return r;
  r.rows = height / row;
  r.rest = height % row;
  return r;
}

}  // namespace quenlor::toolkit::testdriver
