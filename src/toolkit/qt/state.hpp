#pragma once
// Inside the toolkit: one record per id, the Qt objects behind it, and the
// helpers the operation files share. Nothing outside src/toolkit includes this.

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/frame_metrics.hpp"
#include "toolkit/toolkit.hpp"

class QAbstractItemView;
class QTabBar;

namespace quenlor::toolkit::detail {

class ItemModel;

// Structural changes of a list not yet shown by its view.
enum class Pending { None, Append, Reset };

struct Control {
  Id id = 0;
  Kind kind = Kind::Window;
  unsigned style = 0;
  Id parent = 0;
  Id window = 0;  // the window it belongs to; itself for windows
  Rect rect;      // windows: outer on the screen; controls: in the parent
  std::string caption;
  std::string createdCaption;  // controls: the caption they were created with

  // Windows: the top-level widget. Controls: the control's widget.
  QPointer<QWidget> widget;
  // Where children go: the client area of a window, the group box, the page
  // of a tab item.
  QPointer<QWidget> container;
  QPointer<QMenuBar> menuBar;  // windows with menus
  QPointer<QMenu> menu;        // menus and pop-up menus
  QPointer<QAction> action;    // menu items; the menu's own action for menus

  // Menu items keep their own check: Qt flips checkable actions by itself.
  bool checked = false;
  bool enabled = true;  // its own flag, whatever its parent's is
  bool modal = false;
  Id closeBoxButton = 0;  // windows without a close box: what a window manager's close presses
  std::string tooltip;

  // Lists and combos: the items as the program gave them, the selection, and
  // what the view has not been told yet.
  std::vector<std::string> items;
  // Sorted lists: items added since the list was last put in order, in adding
  // order; merged in at the next read (see settleSorted).
  std::vector<std::string> unsorted;
  // Sorted lists filled into an empty list: sortedFrom[k] is the position in
  // its batch of item k (empty once the items change any other way). When
  // such a list is emptied, its items and that order are kept until the
  // view hears of the change: a repaint that fills the list again with the
  // same batch takes them back instead of sorting them again.
  std::vector<std::uint32_t> sortedFrom;
  std::vector<std::string> keptItems;
  std::vector<std::uint32_t> keptFrom;
  int selected = -1;        // 0-based, single selection
  std::vector<char> marks;  // extended lists: one flag per item
  ItemModel* model = nullptr;
  Pending pending = Pending::None;
  // Emptied since the view last heard: it shows the new items from the top.
  bool emptied = false;

  // Tab controls: their tab items in order. Tab items: their page.
  std::vector<Id> tabs;
  QTabBar* tabBar = nullptr;

  // Windows and pictures: what was drawn on them, kept until repainted.
  QImage canvas;
  QColor drawColour = Qt::black;
  QPoint pen;

  std::array<Handler, kEventKinds> handlers;
  std::array<int, kEventKinds> depth{};
  // The names the handlers were bound under, for those bound by name.
  std::vector<std::pair<Event, std::string>> handlerNames;
};

// Starts Qt on first use.
void ensureApp();

// The record of a live id, or nullptr.
Control* find(Id id);
// The id that a Qt object belongs to (the object itself or the nearest
// ancestor registered), 0 when none.
Id ownerOf(const QObject* object);
void registerOwner(const QObject* object, Id id);
// Mouse events count for a control only on its surfaces: the control itself
// and the viewport of a scrolling control; windows: their client area.
void registerSurface(const QObject* object, Id id);
Id surfaceOf(const QObject* object);

Control& newControl(Kind kind, unsigned style, Id parent);
void markDestroyed(Id id);

// While a CodeChange lives, widget signals are the program's own doing and
// raise no event.
struct CodeChange {
  CodeChange();
  ~CodeChange();
  CodeChange(const CodeChange&) = delete;
  CodeChange& operator=(const CodeChange&) = delete;
};
bool codeIsChanging();

// Calls the handler of (id, kind) if there is one.
void raise(Id id, Event kind, EventInfo info = {});
// Tests watch the handlers that run: watcher hears of each (id, kind) just
// before its handler runs; an empty function stops the watch.
void watchHandlerRuns(std::function<void(Id, Event)> watcher);

// Byte strings are shown as Latin-1.
inline QString fromBytes(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string toBytes(const QString& text) {
  QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
// A label shows its caption without the access-key marks: "&&" is one '&',
// a single '&' marks the next letter and is not shown.
QString labelText(std::string_view caption);
// Paths are the system's file-name bytes.
QString fromPath(const std::string& path);

// Window layout: the top-level's own rectangle from the outer rectangle, and
// the menu bar, client area and status bars inside it.
void layoutWindow(Control& window);
void applyWindowRect(Control& window);
// A control's widget at its rectangle (lists: cut down to whole rows of its
// font); for a change of rectangle or font.
void applyControlRect(Control& control);
// The client-area origin of a window on the screen (for pop-up menus).
QPoint clientOrigin(Control& window);

// Sorted lists: merges the items added since the last read into their places.
void settleSorted(Control& list);
// Lists: tell the view what changed, now.
void flushList(Control& list);
void flushAllLists();
void scheduleListFlush(Control& list);
void syncViewSelection(Control& list);

// A destroyed main window ends the message loop as closing it does.
void windowDestroyed(Id window);
// Timers are stopped with their window.
void stopTimersOf(Id window);

// The key code of a Qt key for key-down events.
int virtualKeyCode(int qtKey, const QString& text);
int shiftMask(Qt::KeyboardModifiers modifiers);

// During a nested wait (runLoopUntil) only one window is served: the user's
// input to the others is dropped and their timers skip their ticks.
bool servesWindow(Id window);
bool nestedWaitActive();

// The app-wide filter that turns Qt input into the program's events.
void installInputFilter();
// Makes a window active, the one asked for last winning. A window shown a
// moment ago is not on screen yet (X maps it later): it is activated once it
// is, unless another window was asked for since. Qt itself would activate it
// then, after any window the program activated meanwhile.
void activateTopLevel(QWidget* top, bool justShown);
// The active window stays active: no window opened before takes it over.
void keepActive(QWidget* top);
// The filter tells of each window that comes on screen.
void windowExposed(QObject* window);
bool tooltipsOn();
// While a FocusByCode lives, focus changes are the program's own doing and
// raise no focus event.
struct FocusByCode {
  FocusByCode();
  ~FocusByCode();
  FocusByCode(const FocusByCode&) = delete;
  FocusByCode& operator=(const FocusByCode&) = delete;
};

// Mapped font faces: "Arial" is drawn as Liberation Sans and so on. Sizes are
// pixel sizes, so that text keeps its proportion to the controls' pixel
// rectangles at any screen resolution: points become the pixels they were on
// the 96-dot screen the windows were laid out for.
QFont programFont(std::string_view face, int points, int styleBits);
int pixelsOfPoints(int points);
// The controls' own font: Liberation Sans at 10 pixels. The layouts were drawn
// for the classic 8-point dialog font (13-pixel lines); at 11 pixels (8 points
// on a 96-dot screen) Liberation Sans is too wide for their captions, at 10
// it fits all but a few and still reads as normal text.
inline constexpr int kControlFontPixels = 10;
QFont defaultControlFont();

}  // namespace quenlor::toolkit::detail
