#pragma once
// The window toolkit: every window, menu, menu item and control is an integer
// id made by createEx, and everything the program does to it is a plain
// function of that id. Handlers are bound per (id, event kind).
//
// Rules that hold for every function here:
// - Only the user's actions raise events; a change made by code (setText,
//   setIndex, setCheckState, adding items, ...) raises nothing.
// - A bad call (an id that names nothing, a position out of range, a text asked
//   of a control that has none) does nothing and returns the empty value
//   (0, false or ""); it never crashes.
// - Texts are byte strings (codes 0..255), shown as Latin-1.
// - Positions of items are 1-based; 0 means "nothing".
// - Everything runs on the one GUI thread, except post(), which any thread may
//   call.
//
// The toolkit starts itself on first use; start() only passes the command
// line on when the program wants that.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlor::toolkit {

using Id = std::int64_t;  // 0 = none

enum class Kind {
  Window,
  Menu,        // parent a window: a menu of its menu bar; parent a menu: a sub-menu
  PopupMenu,   // parent a window; shown by popupMenuAt
  MenuItem,    // parent a menu or pop-up menu; caption "-" makes a separator
  PushButton,  // one captioned "OK" is its window's default button: Enter presses it
  CheckBox,
  Radio,          // the radios of one window or group box form one choice group
  PictureButton,  // a push button that shows a picture in place of its caption
  PictureKey,     // a flat key that is only its picture
  LText,          // labels: left, right, centred
  RText,
  CText,
  Group,     // group box; the parent of the controls placed in it
  EditText,  // one-line edit; its caption is its initial text
  MleText,   // multi-line edit
  RichEdit,
  List,      // list box (style Sorted, ExtendedSelection)
  Combo,     // drop-down list (style Sorted)
  TrackBar,  // positions 1..100
  Picture,
  TabControl,
  TabItem,    // parent a tab control; the controls of its page have it as parent
  StatusBar,  // sits at the bottom of its window whatever rectangle it is given
  BandStrip,  // an empty strip that nothing refers to
  CharGrid,   // a screen of character cells in a fixed-pitch font, each cell with its own colours
};

// Style bits for createEx.
namespace style {
inline constexpr unsigned kFrameMask = 0x7;
inline constexpr unsigned kFrameSizable = 0;             // windows: the default frame
inline constexpr unsigned kFrameDialog = 1;              // title bar with close box, fixed size
inline constexpr unsigned kFrameCaption = 2;             // title bar without close box, fixed size
inline constexpr unsigned kFrameThin = 3;                // a thin border, no title bar
inline constexpr unsigned kFrameNone = 4;                // no frame at all (pop-ups, splash)
inline constexpr unsigned kReadOnly = 1u << 4;           // edits, rich edits
inline constexpr unsigned kPassword = 1u << 5;           // one-line edits
inline constexpr unsigned kSorted = 1u << 6;             // lists, combos
inline constexpr unsigned kExtendedSelection = 1u << 7;  // lists
inline constexpr unsigned kVertical = 1u << 8;           // track bars
}  // namespace style

// Window x or y: let the toolkit choose the position.
inline constexpr int kDefaultPosition = -32768;

enum class Event { Click, Change, Open, Close, Mouse, KeyPress, Message, Focus, Timer, KeyDown };
inline constexpr int kEventKinds = 10;

// Mouse event codes (the platform's message numbers).
inline constexpr int kMouseMove = 512;
inline constexpr int kLeftDown = 513;
inline constexpr int kLeftUp = 514;
inline constexpr int kLeftDoubleClick = 515;
inline constexpr int kRightDown = 516;
inline constexpr int kRightUp = 517;
inline constexpr int kRightDoubleClick = 518;
inline constexpr int kMiddleDown = 519;
inline constexpr int kMiddleUp = 520;
inline constexpr int kMiddleDoubleClick = 521;

// Message numbers raised by list boxes as message events.
inline constexpr int kMessageKeyDown = 256;                   // wParam: key code
inline constexpr int kMessageDoubleClick = kLeftDoubleClick;  // lParam: y << 16 | x

// Shift-state mask of mouse and key events.
inline constexpr int kShiftMask = 1;
inline constexpr int kControlMask = 2;
inline constexpr int kAltMask = 4;

// Key codes of key-down events (the platform's virtual key codes; letters are
// 'A'..'Z', digits '0'..'9').
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF1 = 112;  // F1..F12 = 112..123

// What a handler receives.
//   Mouse:    code (kMouseMove..), x, y in the control, shift
//   KeyDown:  code = key code, shift
//   KeyPress: code = the typed character (0..255), shift
//   Message:  code = message number, wParam, lParam
//   Timer:    code = timer id
struct EventInfo {
  Id id = 0;
  Event kind = Event::Click;
  int code = 0;
  int x = 0;
  int y = 0;
  int shift = 0;
  std::int64_t wParam = 0;
  std::int64_t lParam = 0;
};

using Handler = std::function<void(const EventInfo&)>;

// --- start-up and the message loop ---

// Optional: passes the command line to the toolkit before its first use.
void start(int& argc, char** argv);
// Whether windows reach a screen (false offscreen and on the minimal
// platform, where the program runs without a display).
bool displayAvailable();
// Runs the open handler of the window, shows it and processes messages until
// that window closes; then answers the exit code 0. Runs once per process: a
// second call returns 0 at once and does nothing.
int runEventLoop(Id mainWindow);
// Ends the event loop at once without closing the main window (no close
// handler runs); asked before the loop runs, the loop does not start.
void quitEventLoop();
bool eventLoopQuitRequested();
// Runs fn on the GUI thread once the current handler has returned. Any thread.
void post(std::function<void()> fn);
// Calls fn on the GUI thread whenever fd is readable (or writable when
// forWrite), until unwatchFd.
void watchFd(int fd, bool forWrite, std::function<void(int fd)> fn);
void unwatchFd(int fd, bool forWrite);
// A timer of no window: fn runs once on the GUI thread after milliseconds
// unless cancelled first. Ids are never 0.
int startSingleShot(int milliseconds, std::function<void()> fn);
void cancelSingleShot(int id);
// Raises a message event on id from the loop, as a posted window message.
void postMessage(Id id, int message, std::int64_t wParam, std::int64_t lParam);
// Processes the events that are waiting (paints, deferred list updates, posted
// calls) and returns; it never waits.
void processEvents();
// A nested wait: runs the loop until done() holds, serving the input of that
// window only (0: of no window). Meanwhile the user's input to every other
// window is dropped and window timers skip their ticks, so the rest of the
// program waits; watched descriptors, posted calls and single-shot timers
// still run. done() is asked after every event and at least every 50 ms.
void runLoopUntil(Id window, const std::function<bool()>& done);
// Processes what is waiting as runLoopUntil serves it, once, without waiting.
void processEventsFor(Id window);

// --- creation ---

// Windows are created hidden; their rectangle is the outer rectangle on the
// screen (the client area is derived from it). Controls are placed at x, y in
// their parent's client area (a group box or a tab page counts as a parent).
// Answers the new id, or 0 when the parent cannot hold that kind.
Id createEx(Kind kind, std::string_view caption, Id parent, int x, int y, int width, int height,
            unsigned styleBits = 0);
// Destroys a window (with everything in it) or a control; the id then names
// nothing.
void destroy(Id id);
bool exists(Id id);
Kind kindOf(Id id);  // Kind::Window for an id that names nothing
// The live controls of a window (inside its group boxes and tab pages too,
// no menus), in creation order; the caption each was created with. Tables
// that name controls the way a person reads a window find them this way.
std::vector<Id> controlsOf(Id window);
std::string createdCaption(Id id);

// --- handlers ---

// The handler of (id, kind); an empty function removes it. A later binding
// replaces an earlier one. A new id has no handler for any kind. name: the
// name it was bound under (a routine's), "" for a handler of no name.
void setHandler(Id id, Event kind, Handler fn, std::string_view name = {});
Handler getHandler(Id id, Event kind);
// The name the handler of (id, kind) was bound under; "" for none.
std::string handlerName(Id id, Event kind);
// The control whose handler is running (the innermost one), 0 outside handlers.
Id currentEventControl();
// How many handlers of (id, kind) are running now, the calling one included.
// A real message box runs a nested loop, so a window's timer handler that
// shows one can be entered again by a tick of another timer of that window
// (a timer never interrupts its own tick); the handler skips the tick when
// this is above 1.
int handlerDepth(Id id, Event kind);

// --- windows ---

enum OpenMode : int { Normal = 0, Modal = -1 };
// Runs the window's open handler, then shows it (modal: every other window is
// blocked until it closes). Returns at once; it never waits for the window.
void openWindow(Id window, OpenMode mode = Normal);
// Runs the window's close handler, then hides it. Closing the window that
// runEventLoop runs ends the loop. The user's close box does the same.
void requestClose(Id window);
// A window whose frame has no close box (kFrameCaption) is left through its
// own buttons; a window manager that draws a close box on it all the same
// gets the click of button there (as a person's click: only while the button
// is shown and enabled). Without one set, that close box does nothing.
void setCloseBoxButton(Id window, Id button);
// Shows or hides a window or control without raising any event.
void showControl(Id id, bool shown);
inline void hideControl(Id id) { showControl(id, false); }
// Adds every text as one item, in order (a sorted list places them all at
// once at its next read).
void addItemsToList(Id id, const std::vector<std::string>& items);
// The same, taking the texts over.
void addItemsToList(Id id, std::vector<std::string>&& items);
// clearListItems, then addItemsToList: the texts written over the items
// already there, so a refill of as many items as before takes no new memory.
void setListItems(Id id, const std::vector<std::string>& items);
// As setListItems, taking the texts over without copying them: items gets
// the list's former items back, whose room a caller that refills the list
// again and again writes its next texts into. A sorted list copies them as
// setListItems does and leaves items as it was.
void exchangeListItems(Id id, std::vector<std::string>& items);
// Sets the control's text to the empty text.
void clearText(Id id);
// Moves the drawing pen of a window or picture to x, y; the pen starts at 0, 0.
void movePenTo(Id id, int x, int y);
// Where the pen is; 0, 0 for an id that names nothing.
void penPosition(Id id, int& x, int& y);
// Whether the window or control is on screen (a control inside a hidden
// window is not).
bool isVisible(Id id);
// Windows: the outer rectangle on the screen. Controls: in the parent.
void setRect(Id id, int x, int y, int width, int height, bool repaint = true);
// Paints the window now, even while a handler (or start-up) keeps the loop
// busy; for a window shown before the loop runs (the splash).
void paintNow(Id window);

// --- state ---

// Caption of a window, button, label, group, menu, menu item or tab item; the
// text of an edit or rich edit (plain); the chosen item of a list or combo.
std::string getText(Id id);
void setText(Id id, std::string_view text);
// Lists and combos: the selected position (the first, in extended lists); tab
// controls: the shown tab. 0 = nothing.
int getIndex(Id id);
// Selects position index (0 clears the selection); beyond the end does nothing.
void setIndex(Id id, int index);
std::string getItem(Id id, int index);
int getCount(Id id);
// Adds one item; a sorted list puts it where the list's order says.
void addListItem(Id id, std::string_view text);
bool removeListItem(Id id, int index);
void clearListItems(Id id);
// Check boxes, radios and menu items.
void setCheckState(Id id, bool checked);
bool getCheckState(Id id);
void enableControl(Id id, bool enabled);
bool isControlEnabled(Id id);
// Gives the control the keyboard focus, activating its window first.
void setFocus(Id id);
// The control (or window) with the keyboard focus; 0 when none of ours.
Id getFocus();
// Track bars.
void setScrollPosition(Id id, int position);
int getScrollPosition(Id id);

// --- rich edits and edits ---

enum StreamFormat : int { PlainText = 1, RichText = 2 };
// Replaces the whole content; an empty text changes nothing.
void streamInRichText(Id id, std::string_view data, StreamFormat format);
std::string streamOutRichText(Id id, StreamFormat format);
// Puts plain text in front of a rich-edit box's text, as code (no event, no
// undo step); a log view adds its newest lines this way without rewriting.
void insertTextAtStart(Id id, std::string_view text);
// Whether the user changed the box's text since the last call (or since code
// last set it); the question resets the answer.
bool takeUserEdited(Id id);
void cutText(Id id);
void copyText(Id id);
void pasteText(Id id);
void undoText(Id id);

// --- timers ---

// (Re)starts timer timerId of the window; each tick raises its timer event.
void startTimer(Id window, int timerId, int milliseconds);
void stopTimer(Id window, int timerId);

// --- pictures and drawing ---

using Bitmap = std::int64_t;  // 0 = none
// Loads a BMP file. 0 when it cannot be loaded; the toolkit then shows its
// warning "LoadImage in loadBitmapFrom File failed.".
Bitmap loadBitmapFromFile(const std::string& path);
// Copies the whole bitmap onto a window or picture at x, y (kept until the
// area is repainted).
void blitBitmap(Id id, int x, int y, Bitmap bitmap);
// Shows the BMP file on a picture, picture button or picture key.
void setBitmap(Id id, const std::string& path);
// The first icon of an ICO file becomes the window's icon; a file that cannot
// be read leaves the icon as it was.
void setIcon(Id window, const std::string& path);

// Colours are packed red + 256 * green + 65536 * blue.
void setDrawColor(Id window, std::int64_t colour);
// Right and bottom are not part of the rectangle.
void drawRectangle(Id window, bool filled, int left, int top, int right, int bottom);
void plotPixel(Id window, int x, int y, std::int64_t colour);
// A horizontal two-colour gradient from the left to the right edge.
void drawGradient(Id window, int left, int top, int right, int bottom, std::int64_t leftColour,
                  std::int64_t rightColour);
// Redraws the background in the rectangle, which clears what was drawn there.
void repaintRect(Id window, int left, int top, int right, int bottom);
void repaintWindow(Id window);

// --- character grids ---

// One cell: a character and its colours, the low four bits the text colour
// and the high four the background, each an index into the grid's palette.
struct GridCell {
  char ch = ' ';
  std::uint8_t colours = 0x07;
};
// What the grid shows: lines x columns cells, row after row, and the cursor
// (1-based; 0 shows none). The cells are sized to fill the control.
void setGridCells(Id grid, int lines, int columns, const std::vector<GridCell>& cells, int cursorLine,
                  int cursorColumn);
// The grid's 16 colours, packed as drawing colours are.
void setGridPalette(Id grid, const std::vector<std::int64_t>& colours);

// --- menus, fonts, tooltips ---

// Shows a pop-up menu at x, y of its window's client area; the chosen item
// raises its click event.
void popupMenuAt(Id popupMenu, int x, int y);
// The point x, y of a control (as its mouse events report it) in its window's
// client area; a window's own point stays as it is.
void pointInWindow(Id control, int& x, int& y);
// Font style bits: 1 bold, 2 italic, 4 underline. The size is drawn as the
// pixels those points made on the 96-dot screen the windows were laid out
// for, whatever the screen, so that text keeps to the controls' rectangles.
void setFont(Id id, std::string_view face, int points, int styleBits);
void setTooltipText(Id id, std::string_view text);
// One switch for every tooltip; the texts stay attached while it is off.
void switchTooltips(bool on);

}  // namespace quenlor::toolkit
