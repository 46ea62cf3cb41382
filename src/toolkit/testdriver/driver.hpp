#pragma once
// Drives windows as a person would, for tests: every mouse and key action
// enters Qt where the window system's input enters it, so Qt finds the widget
// under the pointer (or with the focus), blocks windows behind a modal one
// and passes events on exactly as it does for real input.
//
// A control that is not on screen cannot be used: the driver then fails the
// test instead of acting.
//
// A test program that drives windows through it checks before its first
// test that the windows are on the platform QUENLOR_TEST_PLATFORM names,
// when it names one, and exits with a failure when they are not.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/frame_metrics.hpp"
#include "toolkit/prompter.hpp"
#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit::testdriver {

// A left click in the middle of a control or window; a menu item is chosen
// from its menu (when its window is not blocked by a modal one).
void click(Id id);
// One mouse event at x, y of the control (of a window: of its client area);
// code is kMouseMove, kLeftDown, ... kMiddleDoubleClick.
void mouse(Id id, int code, int x, int y, int shift = 0);
// A double click of the left button at x, y.
void doubleClick(Id id, int x, int y);
// The button that downCode (kLeftDown, kRightDown, kMiddleDown) names goes
// down and up where a person would click: in the middle of a control; on a
// window, at a spot of its client area that no control covers (its middle
// when none is free).
void mouseClick(Id id, int downCode);
// A key goes down and up while the control has the focus (it gets the focus
// quietly first, as if it had it already).
void keyDown(Id id, int keyCode, int shift = 0);
// Types the characters (codes 0..255) into the control.
void typeText(Id id, std::string_view text);
// As a user: clicks the item's row of a list, picks the item from a combo's
// drop-down, clicks the tab of a tab control. Position 1-based; shift (a
// list's shift or control key) extends the selection of extended lists.
void selectItem(Id id, int index, int shift = 0);
// As a user: double-clicks the item's row of a list (position 1-based).
void doubleClickItem(Id list, int index);
// As the Tab key gives it: the control gets the keyboard focus anew (taken
// from it first when it had it), so its focus handler runs; a window becomes
// the active window anew.
void giveFocus(Id id);
// watcher hears of every handler that runs, the control and the event kind,
// just before it runs; an empty function stops the watch.
void watchHandlers(std::function<void(Id, Event)> watcher);
// Lets go of every mouse button still held by an earlier mouse() and closes
// open menus and drop-downs, so the next test starts from a quiet pointer.
void resetInput();
// Every window that exists now (shown or not, owned ones included).
std::vector<Id> existingWindows();
// An item of a window's menus a person can choose: the item, where it is
// found (the window for the items of its menu bar, the pop-up menu for the
// entries of a pop-up menu) and the captions the items were created with on
// the way to it from there, joined by " > " ("&Edit > &Paste").
struct MenuItemPlace {
  Id item = 0;
  Id root = 0;
  std::string path;
};
// Every item of the window's menu bar, sub-menus included, and of its pop-up
// menus, in creation order; separators are left out, no one can choose them.
std::vector<MenuItemPlace> menuItemsOf(Id window);
// Whether a person's click would reach the control or menu item now: its
// window is on screen and no modal window blocks it; a control is on screen
// and enabled (with the group box or tab page it is in) and its middle, where
// click() presses, shows inside them; a menu item is enabled and so is every
// menu above it.
bool reachable(Id id);
// The desktop's close box of a window.
void closeBox(Id window);
// Raises the timer's tick now; false (nothing raised) when it is not running.
bool fireTimer(Id window, int timerId);
bool timerRunning(Id window, int timerId);
// Tests that read the log exactly hold the timers: they keep running, but
// only fireTimer delivers a tick, so no tick lands in the middle of a test.
void holdTimers(bool held);
// Processes what is pending, then writes the window as it shows to a PNG.
bool grab(Id window, const std::string& pngPath);
void processEvents();
// Processes events until done() holds or the time is up; whether it held.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
// The colour (red + 256 * green + 65536 * blue) that a window shows at x, y
// of its client area, after processing what is pending; -1 outside it.
std::int64_t pixelAt(Id window, int x, int y);
// Whether two areas of the same size (client coordinates) show the same pixels.
bool sameLook(Id window, Rect a, Rect b);
// How many pixels of the area (client coordinates) differ from colour.
int countPixelsUnlike(Id window, Rect area, std::int64_t colour);
// What a list or combo shows: its rows in order, and the row (1-based, 0 for
// none) that its view shows as chosen. Pending changes are shown first.
std::vector<std::string> shownItems(Id id);
int shownSelection(Id id);
// What a person would read: a label's shown text; the tooltip that hovering
// over the control shows ("" when none shows); the control's font as
// "family,points" with ",bold" and ",italic" when so (a font in pixels that
// no whole number of points makes on a 96-dot screen as "family,10px").
std::string shownText(Id id);
std::string hoverTooltip(Id id);
// The hint text attached to a control or window ("" when none), shown or not;
// whether the one tooltip switch lets hints show.
std::string attachedTooltip(Id id);
bool tooltipsShown();
std::string fontOf(Id id);
// Whether the window has an icon of its own.
bool hasIcon(Id window);
// The size of the window's own icon as loaded (empty when it has none).
Rect iconSize(Id window);
// The size of the picture a picture, picture button or picture key shows
// (empty when it shows none).
Rect pictureSize(Id id);
// Where the control's widget sits in its parent's client area (windows: the
// area the toolkit fills, on the screen).
Rect placeOf(Id id);
// Where the control sits in its parent as its layout placed it: placeOf, but a
// list box, whose view shows whole rows only, answers the height it was given
// as long as its view is that height cut by less than one row.
Rect laidOutPlace(Id id);
// Where a window's client area sits inside the area the toolkit fills (below
// its menu bar, inside a thin border).
Rect clientAreaOf(Id window);
// Whether a pop-up menu (or a menu of a menu bar) is open.
bool menuShown(Id menu);
// Where a shown pop-up menu sits on the screen (empty when it is not shown).
Rect menuPlace(Id menu);
// The window Qt blocks input to: another window is modal.
bool isBlocked(Id window);
// The filter texts that Qt's own file dialog lists for a request with these
// filters (the dialog is set up as for a real prompt, read, and closed).
std::vector<std::string> shownFileFilters(const std::vector<FileFilter>& filters);
// Whether Qt's file dialog, set up for request, asks itself before it gives
// the name of a file that exists.
bool fileDialogAsksBeforeReplacing(const FileRequest& request);
// How Qt's message box for a request looks once it is up (set up as for a real
// prompt, shown, read and closed): its size, its text label's size and the
// size the text takes in the label's width, and its default button's caption.
struct MessageBoxLook {
  Rect box;
  Rect label;
  int textWidth = 0;
  int textHeight = 0;
  std::string defaultButton;
};
MessageBoxLook messageBoxLook(const MessageRequest& request);
// What the window tells the window manager about its frame.
struct FrameHints {
  bool dialog = false;  // a dialog window: no minimise or maximise box
  bool minimise = false;
  bool maximise = false;
  bool close = false;
  bool fixedSize = false;
};
FrameHints frameHints(Id window);
// How a list's view is filled: the rows that fit it whole and the pixels left
// below the last of them ({0, 0} for a list without items).
struct RowsInView {
  int rows = 0;
  int rest = 0;
};
RowsInView rowsInView(Id list);

}  // namespace quenlor::toolkit::testdriver
