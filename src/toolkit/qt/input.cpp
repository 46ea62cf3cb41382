// Qt's input, turned into the program's events.
//
// One application-wide filter sees every event before the widget does. It
// raises mouse events for the control under the pointer only (controls stop
// Qt's passing of ignored mouse events to their parents), key events for the
// control with the focus only (Qt passes ignored keys on to the parents; those
// later deliveries are not raised again), focus events for user focus changes,
// and it keeps tooltips quiet while they are switched off.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QToolTip>

#include "toolkit/qt/state.hpp"

namespace quenlor::toolkit::detail {
namespace {

bool tooltipsSwitchedOn = true;
int focusByCode = 0;

int mouseCode(const QMouseEvent* e) {
  int base = 0;
  switch (e->button()) {
    case Qt::LeftButton: base = kLeftDown; break;
    case Qt::RightButton: base = kRightDown; break;
    case Qt::MiddleButton: base = kMiddleDown; break;
    default: return 0;
  }
  switch (e->type()) {
    case QEvent::MouseButtonPress: return base;
    case QEvent::MouseButtonRelease: return base + 1;
    case QEvent::MouseButtonDblClick: return base + 2;
    default: return 0;
  }
}

// The position in the control's own coordinates (a window: its client area).
QPoint positionIn(Control& c, QObject* receiver, const QMouseEvent* e) {
  QWidget* from = static_cast<QWidget*>(receiver);
  QWidget* to = c.kind == Kind::Window ? c.container.data() : c.widget.data();
  QPoint local = e->position().toPoint();
  if (!to || from == to) return local;
  return to->mapFromGlobal(from->mapToGlobal(local));
}

class InputFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (nestedWaitActive() && heldByNestedWait(object, event)) return true;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: return mouse(object, static_cast<QMouseEvent*>(event));
      case QEvent::KeyPress: return key(object, static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn: focusIn(object, static_cast<QFocusEvent*>(event)); return false;
      case QEvent::WindowActivate: windowActivated(object); return false;
      case QEvent::Expose: windowExposed(object); return false;
      case QEvent::ToolTip: return !tooltipsSwitchedOn;
      default: return false;
    }
  }

 private:
  // The user's input to a window that a nested wait does not serve.
  static bool heldByNestedWait(QObject* object, QEvent* event) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride: break;
      case QEvent::Close:
        if (!event->spontaneous()) return false;
        break;
      default: return false;
    }
    if (!object->isWidgetType()) return false;
    Control* c = find(ownerOf(object));
    if (!c) return false;  // not one of the program's windows (a dialog of Qt's)
    return !servesWindow(c->window);
  }

  bool mouse(QObject* object, QMouseEvent* e) {
    if (!object->isWidgetType()) return false;
    Id id = surfaceOf(object);
    Control* c = find(id);
    if (!c) return false;
    int code = e->type() == QEvent::MouseMove ? kMouseMove : mouseCode(e);
    if (code == 0) return false;
    QPoint at = positionIn(*c, object, e);
    QPointer<QObject> alive(object);
    bool list = c->kind == Kind::List;
    raise(id, Event::Mouse, EventInfo{0, Event::Mouse, code, at.x(), at.y(), shiftMask(e->modifiers()), 0, 0});
    if (!alive || !find(id)) return true;
    if (list && code == kLeftDoubleClick) {
      raise(id, Event::Message,
            EventInfo{0, Event::Message, kMessageDoubleClick, 0, 0, 0, 1,
                      (static_cast<std::int64_t>(at.y() & 0xFFFF) << 16) | (at.x() & 0xFFFF)});
      if (!alive || !find(id)) return true;
    }
    // A right click on a list only raises the mouse event (for the pop-up
    // menus); it must not move the selection.
    if (list && e->button() == Qt::RightButton) return true;
    return false;
  }

  bool key(QObject* object, QKeyEvent* e) {
    if (!object->isWidgetType()) return false;
    // Only the first delivery: Qt hands an ignored key on to the parents.
    QWidget* focus = QApplication::focusWidget();
    QWidget* w = static_cast<QWidget*>(object);
    if (focus ? w != focus : !w->isWindow()) return false;
    Id id = ownerOf(object);
    if (!find(id)) return false;
    QPointer<QObject> alive(object);
    int shift = shiftMask(e->modifiers());
    int vk = virtualKeyCode(e->key(), e->text());
    raise(id, Event::KeyDown, EventInfo{0, Event::KeyDown, vk, 0, 0, shift, 0, 0});
    if (!alive || !find(id)) return true;
    Control* c = find(id);
    if (c->kind == Kind::List) {
      raise(id, Event::Message, EventInfo{0, Event::Message, kMessageKeyDown, 0, 0, 0, vk, 0});
      if (!alive || !find(id)) return true;
    }
    QString text = e->text();
    if (!text.isEmpty() && text.at(0).unicode() <= 255) {
      raise(id, Event::KeyPress,
            EventInfo{0, Event::KeyPress, static_cast<int>(text.at(0).unicode()), 0, 0, shift, 0, 0});
      if (!alive || !find(id)) return true;
    }
    return false;
  }

  void focusIn(QObject* object, QFocusEvent* e) {
    if (focusByCode > 0 || !object->isWidgetType()) return;
    switch (e->reason()) {
      case Qt::MouseFocusReason:
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason:
      case Qt::ActiveWindowFocusReason: break;
      default: return;  // the program's own setFocus, pop-ups closing
    }
    Id id = surfaceOf(object);
    Control* c = find(id);
    if (!c || c->kind == Kind::Window) return;
    if (c->widget != object) return;  // a viewport: the control itself has the focus
    raise(id, Event::Focus);
  }

  void windowActivated(QObject* object) {
    if (focusByCode > 0 || !object->isWidgetType()) return;
    QWidget* w = static_cast<QWidget*>(object);
    if (!w->isWindow()) return;
    Id id = surfaceOf(object);
    Control* c = find(id);
    if (!c || c->kind != Kind::Window || c->widget != w) return;
    raise(id, Event::Focus);
  }
};

}  // namespace

void installInputFilter() { qApp->installEventFilter(new InputFilter(qApp)); }

bool tooltipsOn() { return tooltipsSwitchedOn; }

FocusByCode::FocusByCode() { ++focusByCode; }
FocusByCode::~FocusByCode() { --focusByCode; }

}  // namespace quenlor::toolkit::detail

namespace quenlor::toolkit {

void switchTooltips(bool on) {
  detail::ensureApp();
  detail::tooltipsSwitchedOn = on;
  if (!on) QToolTip::hideText();
}

}  // namespace quenlor::toolkit
