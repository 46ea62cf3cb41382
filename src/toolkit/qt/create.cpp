// createEx, destroy and geometry.

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTextEdit>

#include "toolkit/qt/char_grid.hpp"
#include "toolkit/qt/widgets.hpp"

namespace quenlor::toolkit::detail {
namespace {

bool isMenuKind(Kind k) { return k == Kind::Menu || k == Kind::PopupMenu || k == Kind::MenuItem; }

bool canHoldControls(Kind k) { return k == Kind::Window || k == Kind::Group || k == Kind::TabItem; }

Qt::WindowFlags windowFlags(unsigned styleBits) {
  switch (styleBits & style::kFrameMask) {
    case style::kFrameDialog:
      // A dialog window: window managers give it no minimise or maximise
      // box, which the frame hints alone do not achieve with all of them.
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    case style::kFrameCaption: return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case style::kFrameThin:
    case style::kFrameNone: return Qt::Window | Qt::FramelessWindowHint;
    default: return Qt::Window;
  }
}

// A list box shows whole rows only, as list boxes of the platform the
// layouts were drawn for did: its height is cut down to a whole number of
// rows (a list lower than one row keeps its height).
int wholeRowsHeight(const Control& c, int height) {
  auto* view = qobject_cast<QListView*>(c.widget.data());
  if (c.kind != Kind::List || !view) return height;
  const int row = listRowHeight(view) + 2 * view->spacing();
  const int frame = 2 * view->frameWidth();
  if (row <= 0 || height - frame < row) return height;
  // Integer division drops the part row: with a frame of 2, rows of 16 and a height of 100, 98 /
  // 16 gives 6 rows, so the list becomes 2 + 96 = 98 high.
  return frame + (height - frame) / row * row;
}

// A thin frame counts as frameless too, because Qt draws none for it (see windowFlags): the
// window's rectangle is then the widget's own, and layoutWindow keeps one pixel free on each side.
bool framelessStyle(unsigned styleBits) {
  unsigned f = styleBits & style::kFrameMask;
  return f == style::kFrameThin || f == style::kFrameNone;
}

bool fixedSizeStyle(unsigned styleBits) {
  unsigned f = styleBits & style::kFrameMask;
  return f == style::kFrameDialog || f == style::kFrameCaption;
}

// Mouse events stop at the control they happen on; nothing passes them on to
// the window behind it.
void stopMousePropagation(QWidget* w) {
  w->setAttribute(Qt::WA_NoMousePropagation);
  for (QWidget* child : w->findChildren<QWidget*>()) child->setAttribute(Qt::WA_NoMousePropagation);
}

void registerControlWidget(Control& c, QWidget* w) {
  c.widget = w;
  registerOwner(w, c.id);
  registerSurface(w, c.id);
  // A scroll area receives mouse events and paints in its viewport, a separate widget, so the
  // viewport is registered under the same id and gets the same context menu policy.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
    registerOwner(area->viewport(), c.id);
    registerSurface(area->viewport(), c.id);
  }
  w->setContextMenuPolicy(Qt::NoContextMenu);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) area->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
  stopMousePropagation(w);
}

// Makes a top-level widget with a client area inside it: controls go into the client area, while
// the menu bar sits beside it in the top-level widget. A parent of 0 means no owner; any other
// parent must be an existing window, or the result is 0 and nothing is made.
Id createWindow(std::string_view caption, Id parent, int x, int y, int width, int height, unsigned styleBits) {
  QWidget* owner = nullptr;
  if (parent != 0) {
    Control* p = find(parent);
    if (!p || p->kind != Kind::Window) return 0;
    owner = p->widget;
  }
  Control& c = newControl(Kind::Window, styleBits, parent);
  // A window is its own window. Controls and menus copy this field from their parent, so each one,
  // however deeply nested, leads straight back to its window.
  c.window = c.id;
  c.caption.assign(caption);
  auto* top = new TopLevel(c.id, owner, windowFlags(styleBits));
  top->setWindowTitle(fromBytes(caption));
  top->setFont(defaultControlFont());
  auto* client = new ClientArea(c.id, top);
  client->setAttribute(Qt::WA_NoMousePropagation);
  c.widget = top;
  c.container = client;
  registerOwner(top, c.id);
  registerOwner(client, c.id);
  registerSurface(top, c.id);
  registerSurface(client, c.id);
  top->setContextMenuPolicy(Qt::NoContextMenu);
  client->setContextMenuPolicy(Qt::NoContextMenu);

  if (x == kDefaultPosition || y == kDefaultPosition) {
    // Let the toolkit choose: windows cascade down from the top left corner.
    static int cascade = 0;
    // The step wraps after 8 windows: the third one lands at 88, 78 and the ninth at 40, 30 again.
    // Only the coordinate left at the default is replaced.
    int step = 24 * (cascade++ % 8);
    if (x == kDefaultPosition) x = 40 + step;
    if (y == kDefaultPosition) y = 30 + step;
  }
  c.rect = Rect{x, y, width, height};
  applyWindowRect(c);
  return c.id;
}

// Null for anything but a menu or pop-up menu, which lets createMenu use it also as the test for a
// parent that can take items.
QMenu* menuOf(Id id) {
  Control* p = find(id);
  if (!p || (p->kind != Kind::Menu && p->kind != Kind::PopupMenu)) return nullptr;
  return p->menu;
}

// Makes a menu, pop-up menu or menu item. The parent is checked before newControl, so a refused
// call returns 0 and leaves no entry behind: a pop-up menu needs a window, a menu needs a window
// or another menu, and an item needs a menu.
Id createMenu(Kind kind, std::string_view caption, Id parent) {
  Control* p = find(parent);
  if (!p) return 0;
  if (kind == Kind::PopupMenu && p->kind != Kind::Window) return 0;
  if (kind == Kind::Menu && p->kind != Kind::Window && !menuOf(parent)) return 0;
  if (kind == Kind::MenuItem && !menuOf(parent)) return 0;
  Id windowId = p->window;
  Control* win = find(windowId);
  if (!win) return 0;

  Control& c = newControl(kind, 0, parent);
  c.window = windowId;
  c.caption.assign(caption);
  c.createdCaption.assign(caption);
  QString text = fromBytes(caption);
  if (kind == Kind::PopupMenu) {
    c.menu = new QMenu(win->widget);
    c.action = c.menu->menuAction();
    return c.id;
  }
  if (kind == Kind::Menu) {
    auto* menu = new QMenu(text, win->widget);
    menu->setFont(defaultControlFont());
    if (p->kind == Kind::Window) {
      // The bar is made with the window's first menu. The window must then be laid out again,
      // since the client area has to move down to make room for it.
      if (!win->menuBar) {
        auto* bar = new QMenuBar(win->widget);
        // Keeps the bar inside the window, where layoutWindow places it, even on desktops that
        // would show it in a global menu bar.
        bar->setNativeMenuBar(false);
        bar->setFont(defaultControlFont());
        win->menuBar = bar;
        bar->show();
        layoutWindow(*win);
      }
      win->menuBar->addMenu(menu);
    } else {
      menuOf(parent)->addMenu(menu);
    }
    c.menu = menu;
    c.action = menu->menuAction();
    return c.id;
  }
  QMenu* menu = menuOf(parent);
  if (caption == "-") {
    c.action = menu->addSeparator();
    return c.id;
  }
  auto* action = new QAction(text, menu);
  menu->addAction(action);
  c.action = action;
  Id id = c.id;
  // The handler captures the id, not the Control: the item may be gone by the time the signal
  // arrives, and find then returns null.
  QObject::connect(action, &QAction::triggered, [id] {
    Control* item = find(id);
    if (!item || !item->action) return;
    {
      // The handlers flip check marks themselves; undo the toggle Qt made.
      CodeChange code;
      // The item's checked field is the truth, so Qt's action is set back to it. This block closes
      // before the click is raised, so the handler does not run with the CodeChange still in
      // place.
      item->action->setCheckable(item->checked);
      item->action->setChecked(item->checked);
    }
    raise(id, Event::Click);
  });
  return c.id;
}

// Copies the user's selection from Qt into the control, then raises Change, so that a handler
// already reads the new state. Selections made by code are left out.
void onListSelectionChanged(Id id) {
  if (codeIsChanging()) return;
  Control* c = find(id);
  if (!c) return;
  auto* view = qobject_cast<QListView*>(c->widget);
  if (!view || !view->selectionModel()) return;
  QModelIndexList rows = view->selectionModel()->selectedIndexes();
  if (c->style & style::kExtendedSelection) {
    // Extended selection keeps one mark per row and rebuilds them all each time: rows 0 and 2
    // chosen out of 4 give 1, 0, 1, 0. Other lists keep a single row number, -1 for none.
    std::fill(c->marks.begin(), c->marks.end(), 0);
    for (const QModelIndex& i : rows) {
      if (i.row() >= 0 && static_cast<std::size_t>(i.row()) < c->marks.size())
        c->marks[static_cast<std::size_t>(i.row())] = 1;
    }
  } else {
    c->selected = rows.isEmpty() ? -1 : rows.first().row();
  }
  raise(id, Event::Change);
}

// The whole rectangle of a check box or radio takes the click, as on the
// platform the program was laid out for, not only the box and its text.
template <class Button>
class WholeRectButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// Makes the Qt widget for the control's kind and connects its signals to the toolkit's events;
// lists, combos and tab controls also fill in the control's model or tab bar. The caller sets
// font, registration and geometry. Returns null for a kind that has no widget here.
QWidget* makeControlWidget(Control& c, QWidget* parentWidget, std::string_view caption) {
  Id id = c.id;
  QString text = fromBytes(caption);
  switch (c.kind) {
    case Kind::PushButton:
    case Kind::PictureButton: {
      // A picture button shows its caption until it gets its picture.
      auto* b = new QPushButton(text, parentWidget);
      b->setAutoDefault(false);
      // Drawn as the default button, which Enter presses (see TopLevel).
      if (c.kind == Kind::PushButton && isOkCaption(caption)) b->setDefault(true);
      QObject::connect(b, &QPushButton::clicked, [id] { raise(id, Event::Click); });
      return b;
    }
    case Kind::PictureKey: {
      auto* k = new PictureKey(parentWidget);
      k->setText(text);
      QObject::connect(k, &QAbstractButton::clicked, [id] { raise(id, Event::Click); });
      return k;
    }
    case Kind::CheckBox: {
      auto* b = new WholeRectButton<QCheckBox>(text, parentWidget);
      // clicked comes from the user only; setChecked raises nothing.
      QObject::connect(b, &QCheckBox::clicked, [id] { raise(id, Event::Click); });
      return b;
    }
    case Kind::Radio: {
      auto* b = new WholeRectButton<QRadioButton>(text, parentWidget);
      // Click only when it becomes checked: a click on the checked radio, or
      // the sibling that the group unchecks, raises nothing.
      QObject::connect(b, &QRadioButton::toggled, [id](bool on) {
        if (on && !codeIsChanging()) raise(id, Event::Click);
      });
      return b;
    }
    case Kind::LText:
    case Kind::RText:
    case Kind::CText: {
      auto* l = new QLabel(labelText(caption), parentWidget);
      Qt::Alignment h = c.kind == Kind::LText   ? Qt::AlignLeft
                        : c.kind == Kind::RText ? Qt::AlignRight
                                                : Qt::AlignHCenter;
      l->setAlignment(h | Qt::AlignTop);
      l->setWordWrap(true);
      // Without this QLabel guesses the format, and a caption that looks like HTML would be shown
      // as markup.
      l->setTextFormat(Qt::PlainText);
      return l;
    }
    case Kind::StatusBar: {
      auto* l = new QLabel(text, parentWidget);
      l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      l->setTextFormat(Qt::PlainText);
      l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      return l;
    }
    case Kind::Group: return new QGroupBox(text, parentWidget);
    case Kind::EditText: {
      auto* e = new LineEditWidget(text, parentWidget);
      e->setCursorPosition(0);  // shows its text from the first letter
      if (c.style & style::kPassword) e->setEchoMode(QLineEdit::Password);
      e->setReadOnly(c.style & style::kReadOnly);
      // textEdited comes from the user's typing only, so it needs no codeIsChanging check; the
      // multi-line editors below have just textChanged, which also fires when code sets the text.
      QObject::connect(e, &QLineEdit::textEdited, [id] { raise(id, Event::Change); });
      return e;
    }
    case Kind::MleText: {
      auto* e = new PlainEditWidget(text, parentWidget);
      e->setReadOnly(c.style & style::kReadOnly);
      e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      QObject::connect(e, &QPlainTextEdit::textChanged, [id] {
        if (!codeIsChanging()) raise(id, Event::Change);
      });
      return e;
    }
    case Kind::RichEdit: {
      auto* e = new RichEditWidget(parentWidget);
      e->document()->setDefaultFont(defaultControlFont());
      e->setPlainText(text);
      e->setReadOnly(c.style & style::kReadOnly);
      // Has to follow setReadOnly, which resets these flags; a read-only text could otherwise be
      // selected with the mouse but not the keyboard.
      e->setTextInteractionFlags(e->textInteractionFlags() | Qt::TextSelectableByKeyboard);
      QObject::connect(e, &QTextEdit::textChanged, [id] {
        if (!codeIsChanging()) raise(id, Event::Change);
      });
      return e;
    }
    case Kind::List: {
      auto* v = new ListBox(id, parentWidget);
      c.model = new ItemModel(id, v);
      v->setModel(c.model);
      v->setItemDelegate(new ClassicRows(v));
      // Lets the view measure one row and use that height for all, which also matches the single
      // row height that wholeRowsHeight counts with.
      v->setUniformItemSizes(true);
      // Items wider than the list are cut at its edge, as in the platform's
      // list boxes: a horizontal scroll bar would cover a one-row list.
      v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      v->setEditTriggers(QAbstractItemView::NoEditTriggers);
      v->setSelectionMode((c.style & style::kExtendedSelection) ? QAbstractItemView::ExtendedSelection
                                                                : QAbstractItemView::SingleSelection);
      // setModel gives the view a new selection model, so this connection must come after it; one
      // made earlier would listen to an object no longer in use.
      QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged,
                       [id] { onListSelectionChanged(id); });
      return v;
    }
    case Kind::Combo: {
      auto* box = new QComboBox(parentWidget);
      c.model = new ItemModel(id, box);
      box->setModel(c.model);
      box->setItemDelegate(new ClassicRows(box->view()));
      box->setCurrentIndex(-1);
      QObject::connect(box, &QComboBox::currentIndexChanged, [id](int index) {
        if (codeIsChanging()) return;
        Control* self = find(id);
        if (!self) return;
        // Stored before the event is raised, so the Change handler reads the new choice; -1 means
        // none.
        self->selected = index;
        raise(id, Event::Change);
      });
      return box;
    }
    case Kind::TrackBar: {
      return new TrackBar(id, (c.style & style::kVertical) ? Qt::Vertical : Qt::Horizontal, parentWidget);
    }
    case Kind::Picture: return new PictureWidget(id, parentWidget);
    case Kind::TabControl: {
      auto* t = new TabControlWidget(parentWidget);
      c.tabBar = t->tabBar();
      // Two signals with separate jobs: currentChanged swaps the page, whoever changes the tab,
      // while tabBarClicked comes from the mouse and raises Click on the page's id, not the tab
      // control's, even when that tab is already in front.
      QObject::connect(t->tabBar(), &QTabBar::currentChanged, [t](int index) { t->showPage(index); });
      QObject::connect(t->tabBar(), &QTabBar::tabBarClicked, [id](int index) {
        Control* self = find(id);
        if (self && index >= 0 && static_cast<std::size_t>(index) < self->tabs.size())
          raise(self->tabs[static_cast<std::size_t>(index)], Event::Click);
      });
      return t;
    }
    case Kind::BandStrip: return new QWidget(parentWidget);
    case Kind::CharGrid: return new CharGridWidget(id, parentWidget);
    default: return nullptr;
  }
}

// Makes a control inside a window, group box or tab page, or a page inside a tab control. The
// order matters: check the parent, make the entry, build the widget, register it, then place and
// show it. Returns 0 when the parent does not fit or the kind has no widget.
Id createControl(Kind kind, std::string_view caption, Id parent, int x, int y, int width, int height,
                 unsigned styleBits) {
  Control* p = find(parent);
  if (!p) return 0;
  // A page takes its place from the tab control, so the given rectangle is not used. Its id is
  // added at the end of the parent's tabs, whose order must match the tab bar: clicks and destroy
  // both go by that index.
  if (kind == Kind::TabItem) {
    if (p->kind != Kind::TabControl) return 0;
    auto* tabs = static_cast<TabControlWidget*>(p->widget.data());
    if (!tabs) return 0;
    Control& c = newControl(kind, styleBits, parent);
    c.window = p->window;
    c.caption.assign(caption);
    c.createdCaption.assign(caption);
    QWidget* page = tabs->addPage(fromBytes(caption));
    c.widget = page;
    c.container = page;
    registerOwner(page, c.id);
    registerSurface(page, c.id);
    page->setAttribute(Qt::WA_NoMousePropagation);
    find(parent)->tabs.push_back(c.id);
    return c.id;
  }
  if (!canHoldControls(p->kind) || !p->container) return 0;
  Id windowId = p->window;
  Control& c = newControl(kind, styleBits, parent);
  c.window = windowId;
  c.caption.assign(caption);
  c.createdCaption.assign(caption);
  c.rect = Rect{x, y, width, height};
  QWidget* w = makeControlWidget(c, p->container, caption);
  if (!w) {
    // The entry was made before the widget was tried, so it has to be withdrawn again.
    markDestroyed(c.id);
    return 0;
  }
  w->setFont(defaultControlFont());
  if (kind == Kind::Group) c.container = w;
  registerControlWidget(c, w);
  Control* win = find(windowId);
  // A status bar ignores the rectangle it was given. layoutWindow finds it by its registered
  // owner, so registerControlWidget must already have run.
  if (kind == Kind::StatusBar && win) {
    layoutWindow(*win);
  } else {
    applyControlRect(c);
  }
  // Qt keeps a child added to an already visible parent hidden until it is shown explicitly.
  w->show();
  return c.id;
}

}  // namespace

void applyWindowRect(Control& window) {
  auto* top = window.widget.data();
  if (!top) return;
  // Qt's geometry leaves the window frame out, so a framed window's rectangle is first converted
  // by innerRect; a frameless one is used as it stands.
  Rect qt = framelessStyle(window.style) ? window.rect : innerRect(window.style, window.rect);
  if (fixedSizeStyle(window.style)) {
    // The fixed size has to move along with each new rectangle, and before setGeometry, which
    // would otherwise be held to the old limits.
    top->setFixedSize(qt.width, qt.height);
  } else {
    top->setMinimumSize(0, 0);
    top->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  top->setGeometry(qt.x, qt.y, qt.width, qt.height);
  layoutWindow(window);
}

// Divides the top-level widget between menu bar, client area and status bars. It must run again
// whenever the window's size changes or a menu bar or status bar is added. A thin-framed window
// 300 by 200 leaves 298 by 198 inside its border, and the menu bar's height comes off the 198.
void layoutWindow(Control& window) {
  QWidget* top = window.widget;
  QWidget* client = window.container;
  if (!top || !client) return;
  int inset = (window.style & style::kFrameMask) == style::kFrameThin ? 1 : 0;
  int width = qMax(0, top->width() - 2 * inset);
  int height = qMax(0, top->height() - 2 * inset);
  int menuHeight = 0;
  if (window.menuBar) {
    menuHeight = kMenuBarHeight;
    window.menuBar->setGeometry(inset, inset, width, menuHeight);
  }
  client->setGeometry(inset, inset + menuHeight, width, qMax(0, height - menuHeight));
  // Status bars keep to the bottom edge of the client area.
  for (QObject* child : client->children()) {
    Id id = ownerOf(child);
    Control* c = find(id);
    if (c && c->kind == Kind::StatusBar && c->widget == child) {
      // The bar lies over the bottom of the client area, which is not made smaller for it.
      c->widget->setGeometry(0, client->height() - kStatusBarHeight, client->width(), kStatusBarHeight);
    }
  }
}

// Only the widget gets the trimmed height; c.rect keeps the one asked for, so applying it
// repeatedly does not shrink a list further.
void applyControlRect(Control& c) {
  if (!c.widget) return;
  c.widget->setGeometry(c.rect.x, c.rect.y, c.rect.width, wholeRowsHeight(c, c.rect.height));
}

QPoint clientOrigin(Control& window) {
  if (!window.container) return {};
  return window.container->mapToGlobal(QPoint(0, 0));
}

}  // namespace quenlor::toolkit::detail

namespace quenlor::toolkit {

using namespace detail;

// The application object must exist before any widget is built, as Qt aborts otherwise. Negative
// sizes become 0.
Id createEx(Kind kind, std::string_view caption, Id parent, int x, int y, int width, int height, unsigned styleBits) {
  ensureApp();
  width = std::max(0, width);
  height = std::max(0, height);
  if (kind == Kind::Window) return createWindow(caption, parent, x, y, width, height, styleBits);
  if (isMenuKind(kind)) return createMenu(kind, caption, parent);
  return createControl(kind, caption, parent, x, y, width, height, styleBits);
}

void destroy(Id id) {
  Control* c = find(id);
  if (!c) return;
  if (c->kind == Kind::Window) {
    stopTimersOf(id);
    windowDestroyed(id);
  }
  for (std::size_t i = 0; c && i < c->tabs.size(); ++i) {
    // The pages go with their tab control.
    markDestroyed(c->tabs[i]);
  }
  if (c->kind == Kind::TabItem) {
    if (Control* tabs = find(c->parent)) {
      auto it = std::find(tabs->tabs.begin(), tabs->tabs.end(), id);
      if (it != tabs->tabs.end() && tabs->tabBar) {
        // The tab goes by its position in tabs, so it is removed before the id is erased; both
        // lists then stay in step, and later pages move down by one.
        tabs->tabBar->removeTab(static_cast<int>(it - tabs->tabs.begin()));
        tabs->tabs.erase(it);
      }
    }
  }
  // Windows owned by this one go with it, as their widgets do.
  QWidget* w = c->widget;
  if (c->kind == Kind::MenuItem || c->kind == Kind::Menu || c->kind == Kind::PopupMenu) {
    // Only a plain item's action is deleted by itself; the action of a menu belongs to its QMenu
    // and goes with it.
    if (c->kind == Kind::MenuItem && c->action) c->action->deleteLater();
    if (c->menu) c->menu->deleteLater();
  } else if (w) {
    // Deletion waits for the event loop, so the widget is hidden now to vanish at once.
    w->hide();
    w->deleteLater();  // Qt may still be delivering an event to it
  }
  markDestroyed(id);
}

// Stores the rectangle for every kind, but applies it differently: a status bar stays where
// layoutWindow puts it, and a tab page is not moved at all.
void setRect(Id id, int x, int y, int width, int height, bool repaint) {
  Control* c = find(id);
  if (!c) return;
  c->rect = Rect{x, y, std::max(0, width), std::max(0, height)};
  if (c->kind == Kind::Window) {
    applyWindowRect(*c);
  } else if (c->kind == Kind::StatusBar) {
    if (Control* win = find(c->window)) layoutWindow(*win);
  } else if (c->kind != Kind::TabItem) {
    applyControlRect(*c);
  }
  if (repaint && c->widget) c->widget->update();
}

}  // namespace quenlor::toolkit
