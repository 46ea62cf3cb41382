#pragma once
// Pressing everything a person can press in a program, once: every window
// opened in turn, and in each every menu item, pop-up menu entry and button
// (push, picture, check and radio buttons, the picture keys of tool strips)
// clicked through the test driver, as a click would, with the windows the
// click opened closed again before the next. Then, in each of the window's
// views, every other handler the toolkit holds for it gets its event as a
// person gives it: a control or window with a mouse handler is right-clicked
// and left-clicked, a list or combo with a handler has its first, last and a
// middle item chosen (a list's middle one double-clicked too, and Enter sent
// to a list that takes keys), a control or window with a focus handler is
// given the focus, an edit with a key or change handler gets Enter, a letter
// and a cursor key, and any other control with a click handler (a track bar)
// is clicked. The windows, menus, controls and handlers are the ones the
// toolkit holds for the program, so a window or handler added later is swept
// without a change here; only what a table names is left out, each with why.
//
// The sweep's test process must live through it: a crash or a hang names
// the last thing pressed (on standard error) before the process ends. With
// QUENLOR_SWEEP_TRACE set, every press is written there as it happens.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "toolkit/testdriver/clipboard.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/toolkit.hpp"

namespace quenlor::testing::sweep {

namespace td = toolkit::testdriver;
using toolkit::Event;
using toolkit::Id;
using toolkit::Kind;

// A handler the sweep must not press, named as a person finds it: where it
// is (the name the program keeps the window or pop-up menu under), its menu
// path or the button's caption, and why it is left out.
struct LeftOut {
  std::string_view where;
  std::string_view label;
  std::string_view why;
};

// A handler the sweep must have pressed: the window it is in, where it is
// found (the window, or the pop-up menu for an entry of one) and its label.
struct MustPress {
  std::string_view window;
  std::string_view where;
  std::string_view label;
};

// A handler the sweep must have run, by the event kind it is bound to and
// its name: whenever a window of the shard binds it, the sweep gave that
// event. A few of each kind, so that a way of reaching a kind that finds
// nothing fails.
struct MustRun {
  Event kind;
  std::string_view handler;
};

// A view of a window that only moves elsewhere bring (a choice in another
// window that opens it filled, a page chosen by its tab): after its own
// sweep the window is put in each of its views in turn and the buttons then
// reachable are pressed. steps put the window in the view however often
// they run (they look before they toggle), as a person's moves would.
struct View {
  std::string_view window;
  std::string what;
  std::function<void()> steps;
};

// A menu item, button or other handler that no pass of the sweep reaches,
// whatever it does: the window it is in (the name the program keeps it
// under), its menu path or caption, or for another handler the move and the
// control as the output names it ("items: [refresh_SigList2]"), and why.
struct OutOfReach {
  std::string_view window;
  std::string_view label;
  std::string_view why;
};

struct Program {
  // The id the program keeps under a name; 0 for none.
  std::function<Id(std::string_view)> idOf;
  // The name the program keeps an id under; "" for none.
  std::function<std::string(Id)> nameOf;
  Id mainWindow = 0;
  // Opens a window as the program's own moves do.
  std::function<void(Id window)> open;
  std::vector<LeftOut> leftOut;
  std::vector<MustPress> mustPress;
  std::vector<MustRun> mustRun;
  std::vector<View> views;
  // Made before each window's sweep, when set: the agent of the pass loaded
  // again as the program's own moves load it, since an earlier window's
  // presses (a new agent, a removal) may have emptied its tables.
  std::function<void()> beforeWindow;
};

// The buttons of a window: what a click presses.
inline bool isButton(Kind kind) {
  return kind == Kind::PushButton || kind == Kind::PictureButton || kind == Kind::PictureKey ||
         kind == Kind::CheckBox || kind == Kind::Radio;
}

// What the sweep does to a control or window besides pressing it, by the
// handlers the toolkit holds for it.
enum class Move {
  Mouse,  // a mouse handler: a right click, then a left click
  Items,  // a list or combo with a handler: items chosen (an empty list with a click handler: clicked)
  Focus,  // a focus handler: the focus given
  Keys,   // an edit with a key or change handler, any control with a key handler: keys sent
  Click,  // a click handler on what is neither a button nor a list (a track bar): a click
};
inline constexpr std::size_t kMoves = 5;
inline constexpr std::array<const char*, kMoves> kMoveNames = {"mouse", "items", "focus", "keys", "click"};

inline std::string_view eventName(Event kind) {
  static constexpr std::array<std::string_view, toolkit::kEventKinds> names = {
      "click", "change", "open", "close", "mouse", "key press", "message", "focus", "timer", "key down"};
  return names[static_cast<std::size_t>(kind)];
}

namespace detail {

// What is being pressed, for the note a crash or a hang leaves.
inline char g_pressing[512] = "(nothing yet)";
// The handler that started last during the press, by its name and event.
inline char g_handler[160] = "";
inline std::atomic<long long> g_pressStarted{0};  // steady-clock milliseconds; 0 between presses
inline struct sigaction g_previous[32];

inline long long nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

inline void writeNote(const char* what) {
  const bool handler = g_handler[0] != '\0';
  const char* parts[] = {"\nsweep: ",
                         what,
                         " while pressing ",
                         g_pressing,
                         handler ? " (the last handler started: " : "",
                         g_handler,
                         handler ? ")" : "",
                         "\n"};
  for (const char* p : parts) (void)!::write(2, p, std::strlen(p));
}

// Says what was pressed, then hands the signal to the handler that was there
// before (a sanitizer's, or the default): a fault happens again on return.
inline void onFatalSignal(int sig) {
  writeNote(sig == SIGABRT ? "abort" : "crash");
  ::sigaction(sig, &g_previous[sig], nullptr);
  if (sig == SIGABRT) ::raise(sig);
}

// Notes crashes and hangs for as long as it lives.
class Watch {
 public:
  explicit Watch(int hangSeconds) {
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
      struct sigaction action {};
      action.sa_handler = onFatalSignal;
      sigemptyset(&action.sa_mask);
      ::sigaction(sig, &action, &g_previous[sig]);
    }
    guard_ = std::thread([this, hangSeconds] {
      std::unique_lock<std::mutex> lock(mutex_);
      while (!done_) {
        wake_.wait_for(lock, std::chrono::seconds(1));
        const long long started = g_pressStarted.load();
        if (!done_ && started != 0 && nowMs() - started > hangSeconds * 1000LL) {
          writeNote("no answer for a long time");
          std::abort();
        }
      }
    });
  }
  ~Watch() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    guard_.join();
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaction(sig, &g_previous[sig], nullptr);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread guard_;
};

}  // namespace detail

class Sweep {
 public:
  struct Pressed {
    Id window;
    Id where;
    std::string label;
  };

  explicit Sweep(Program program) : program_(std::move(program)) {}

  // The program's windows, oldest first: all that exist now except those of
  // `earlier` (windows made before the program started).
  static std::vector<Id> windowsSince(const std::vector<Id>& earlier) {
    std::vector<Id> windows;
    for (Id w : td::existingWindows()) {
      if (std::find(earlier.begin(), earlier.end(), w) == earlier.end()) windows.push_back(w);
    }
    return windows;
  }

  // Sweeps the windows at positions shard, shard + shards, ... of windows,
  // then every window that pressing made and no earlier sweep saw. Fails the
  // test when a window named by a MustPress is not among windows at all.
  void run(const std::vector<Id>& windows, std::size_t shard, std::size_t shards) {
    for (const MustPress& m : program_.mustPress) {
      EXPECT_NE(std::find(windows.begin(), windows.end(), program_.idOf(m.window)), windows.end())
          << m.window << " is not among the program's windows";
    }
    seen_ = windows;
    detail::Watch watch(kHangSeconds);
    td::watchHandlers([this](Id id, Event kind) {
      std::string name = toolkit::handlerName(id, kind);
      std::snprintf(detail::g_handler, sizeof detail::g_handler, "%s, %s event",
                    name.empty() ? "(no name)" : name.c_str(), std::string(eventName(kind)).c_str());
      ran_.emplace(kind, std::move(name));
    });
    for (std::size_t i = shard; i < windows.size(); i += shards) sweepWindow(windows[i]);
    for (std::size_t i = 0; i < made_.size(); ++i) sweepWindow(made_[i]);
    td::watchHandlers({});
    std::snprintf(detail::g_pressing, sizeof detail::g_pressing, "(the sweep is over)");
  }

  // The whole sweep of one shard of the program's windows (those made since
  // `earlier`, at least atLeast of them): run, then checkOutcome, and a line
  // on standard output that says how much it pressed and what it did not
  // reach. Whether what it did not reach fails the shard is checkReach's to
  // say, over every pass of the shard.
  void runShard(const std::vector<Id>& earlier, std::size_t atLeast, int shard, int shards, std::string_view pass) {
    // What a desktop hands a paste on a fresh login: nothing at all.
    td::emptyClipboard();
    const std::vector<Id> windows = windowsSince(earlier);
    EXPECT_GE(windows.size(), atLeast);
    run(windows, static_cast<std::size_t>(shard), static_cast<std::size_t>(shards));
    checkOutcome();
    EXPECT_FALSE(pressed_.empty());
    std::printf("%.*s: %s\n", static_cast<int>(pass.size()), pass.data(), summary().c_str());
    for (const Pressed& u : unreached_)
      std::printf("  not reached: %s: %s\n", windowName(u.window).c_str(), u.label.c_str());
    for (const Pressed& u : unmoved_)
      std::printf("  not reached: %s: %s\n", windowName(u.window).c_str(), u.label.c_str());
    for (const Pressed& u : unreached_) missed_.push_back({windowKey(u.window), u.label, windowName(u.window)});
    for (const Pressed& u : unmoved_) missed_.push_back({windowKey(u.window), u.label, windowName(u.window)});
    for (Id w : swept_) sweptKeys_.insert(windowKey(w));
  }

  // After every pass of a shard (the same windows, each pass from a fresh
  // start, on another agent): what no pass that swept its window reached
  // fails the shard unless the out-of-reach table names it, a row of that
  // table that some pass reached is stale, and a must-run that a swept
  // window binds ran in some pass.
  static void checkReach(const std::vector<const Sweep*>& passes, const std::vector<OutOfReach>& outOfReach) {
    std::set<std::pair<std::string, std::string>> missedByAll;
    for (const Sweep* p : passes) {
      for (const Missed& m : p->missed_) {
        const auto key = std::pair{m.window, m.label};
        const bool everywhere = std::all_of(passes.begin(), passes.end(), [&](const Sweep* q) {
          return q->sweptKeys_.count(m.window) == 0 || q->misses(m.window, m.label);
        });
        if (!everywhere) continue;
        if (!missedByAll.insert(key).second) continue;
        const bool named = std::any_of(outOfReach.begin(), outOfReach.end(),
                                       [&](const OutOfReach& o) { return o.window == m.window && o.label == m.label; });
        EXPECT_TRUE(named) << "no pass of the sweep reached " << m.shown << ": " << m.label;
        std::printf("not reached in any pass: %s: %s%s\n", m.shown.c_str(), m.label.c_str(),
                    named ? " (out of reach, named)" : "");
      }
    }
    for (const Sweep* p : passes) {
      for (const MustRun& m : p->notRun_) {
        const bool some =
            std::any_of(passes.begin(), passes.end(), [&](const Sweep* q) { return q->ran(m.kind, m.handler); });
        EXPECT_TRUE(some) << "no pass of the sweep ran " << m.handler << " (" << eventName(m.kind) << ")";
      }
    }
    for (const OutOfReach& o : outOfReach) {
      const std::string window(o.window);
      const std::string label(o.label);
      for (const Sweep* p : passes) {
        if (p->sweptKeys_.count(window) != 0) {
          EXPECT_TRUE(p->misses(window, label)) << "named out of reach, but reached: " << o.window << ": " << o.label;
        }
      }
    }
  }

  // Whether a handler of that name ran for that kind of event.
  bool ran(Event kind, std::string_view handler) const { return ran_.count({kind, std::string(handler)}) != 0; }

  // Whether the label was pressed where (a window or a pop-up menu's name).
  bool pressed(std::string_view where, std::string_view label) const {
    const Id at = program_.idOf(where);
    return std::any_of(pressed_.begin(), pressed_.end(),
                       [&](const Pressed& p) { return p.where == at && p.label == label; });
  }
  bool swept(Id window) const { return std::find(swept_.begin(), swept_.end(), window) != swept_.end(); }

  // After the sweep: each must-press in a swept window was pressed, each
  // left-out entry in a swept window was met, and the program lives on.
  void checkOutcome() {
    for (const MustPress& m : program_.mustPress) {
      if (swept(program_.idOf(m.window))) {
        EXPECT_TRUE(pressed(m.where, m.label)) << m.where << ": " << m.label;
      }
    }
    for (std::size_t i = 0; i < program_.leftOut.size(); ++i) {
      const LeftOut& l = program_.leftOut[i];
      if (swept(windowOfPlace(program_.idOf(l.where)))) {
        EXPECT_TRUE(metLeftOut_[i]) << "left out but not found: " << l.where << ": " << l.label;
      }
    }
    for (const MustRun& m : program_.mustRun) {
      bool bound = false;
      bool here = false;
      for (Id w : seen_) {
        for (Id id : withControls(w)) {
          if (toolkit::handlerName(id, m.kind) != m.handler) continue;
          bound = true;
          here = here || swept(w);
        }
      }
      EXPECT_TRUE(bound) << "no window binds " << m.handler << " to its " << eventName(m.kind) << " event";
      // Whether some pass ran it is checkReach's to say.
      if (here && !ran(m.kind, m.handler)) notRun_.push_back(m);
    }
    EXPECT_TRUE(toolkit::exists(program_.mainWindow));
    EXPECT_FALSE(toolkit::eventLoopQuitRequested());
  }

  // One line for the test's output: how much was swept.
  std::string summary() const {
    std::string moves;
    for (std::size_t m = 0; m < kMoves; ++m) {
      moves += std::string(m == 0 ? "" : ", ") + kMoveNames[m] + " " + std::to_string(moves_[m]);
    }
    std::string runs;
    for (int k = 0; k < toolkit::kEventKinds; ++k) {
      const auto kind = static_cast<Event>(k);
      const auto n = std::count_if(ran_.begin(), ran_.end(), [kind](const auto& r) { return r.first == kind; });
      if (n != 0)
        runs += std::string(runs.empty() ? "" : ", ") + std::string(eventName(kind)) + " " + std::to_string(n);
    }
    return "swept " + std::to_string(swept_.size()) + " windows (" + std::to_string(made_.size()) +
           " of them made by pressing), pressed " + std::to_string(pressed_.size()) + ", " +
           std::to_string(unreached_.size()) + " that no click reached; moved (" + moves + "), " +
           std::to_string(unmoved_.size()) + " not reached; handlers run by kind (" + runs + ")";
  }

  // Closes every window but the main window, which is shown.
  void closeAllButMain() {
    for (int round = 0; round < 4; ++round) {
      bool closed = false;
      for (Id w : td::existingWindows()) {
        if (w != program_.mainWindow && toolkit::isVisible(w)) {
          toolkit::requestClose(w);
          closed = true;
        }
      }
      td::processEvents();
      if (!closed) break;
    }
    if (!toolkit::isVisible(program_.mainWindow)) toolkit::showControl(program_.mainWindow, true);
    td::processEvents();
  }

 private:
  // A press that gives no answer for this long is a hang.
  static constexpr int kHangSeconds = 60;

  Id windowOfPlace(Id where) const {
    if (toolkit::kindOf(where) == Kind::Window) return where;
    for (Id w : swept_) {
      for (const td::MenuItemPlace& m : td::menuItemsOf(w)) {
        if (m.root == where) return w;
      }
    }
    return 0;
  }

  // What names a window in every pass: the name the program keeps it under,
  // or its caption as made when it has none.
  std::string windowKey(Id window) const {
    std::string name = program_.nameOf ? program_.nameOf(window) : std::string();
    return name.empty() ? toolkit::createdCaption(window) : name;
  }

  bool misses(const std::string& window, const std::string& label) const {
    return std::any_of(missed_.begin(), missed_.end(),
                       [&](const Missed& m) { return m.window == window && m.label == label; });
  }

  // A window by its title, or the name the program keeps it under when it
  // has none.
  std::string windowName(Id window) const {
    std::string title = toolkit::getText(window);
    if (title.empty() && program_.nameOf) title = program_.nameOf(window);
    return title + " (window " + std::to_string(window) + ")";
  }

  // A control by its caption, or when it has none by the name of a handler
  // bound to it (the program's name for it when none is named).
  std::string controlName(Id id) const {
    if (toolkit::kindOf(id) == Kind::Window) return windowName(id);
    std::string caption = toolkit::createdCaption(id);
    if (!caption.empty()) return caption;
    for (Event kind :
         {Event::Click, Event::Change, Event::Mouse, Event::Focus, Event::KeyDown, Event::KeyPress, Event::Message}) {
      std::string bound = toolkit::handlerName(id, kind);
      if (!bound.empty()) return "[" + bound + "]";
    }
    std::string name = program_.nameOf ? program_.nameOf(id) : std::string();
    return name.empty() ? "control " + std::to_string(id) : "[" + name + "]";
  }

  // The window and its controls.
  static std::vector<Id> withControls(Id window) {
    std::vector<Id> ids = {window};
    for (Id id : toolkit::controlsOf(window)) ids.push_back(id);
    return ids;
  }

  // The left-out entry that names this press, or -1.
  int leftOutIndex(Id where, const std::string& label) const {
    for (std::size_t i = 0; i < program_.leftOut.size(); ++i) {
      const LeftOut& l = program_.leftOut[i];
      if (program_.idOf(l.where) == where && l.label == label) return static_cast<int>(i);
    }
    return -1;
  }

  // Back to the window under sweep alone with the main window: the windows
  // the last click opened close, and the window opens again if it went.
  void settle(Id window) {
    td::resetInput();
    for (int round = 0; round < 4; ++round) {
      bool closed = false;
      for (Id w : td::existingWindows()) {
        if (w == program_.mainWindow || w == window || !toolkit::isVisible(w)) continue;
        if (std::find(seen_.begin(), seen_.end(), w) == seen_.end()) {
          seen_.push_back(w);
          made_.push_back(w);
        }
        toolkit::requestClose(w);
        closed = true;
      }
      td::processEvents();
      if (!closed) break;
    }
    if (toolkit::exists(window) && !toolkit::isVisible(window)) program_.open(window);
    td::processEvents();
  }

  // Shows the tab page a control is on, when a tab control of the window
  // holds it; true when the control is reachable then.
  bool reveal(Id window, Id control) {
    if (td::reachable(control)) return true;
    for (Id tabs : toolkit::controlsOf(window)) {
      if (toolkit::kindOf(tabs) != Kind::TabControl || !td::reachable(tabs)) continue;
      for (int tab = 1; tab <= toolkit::getCount(tabs); ++tab) {
        td::selectItem(tabs, tab);
        if (td::reachable(control)) return true;
      }
    }
    return false;
  }

  void noteOutOfReach(Id window, Id where, const std::string& label) {
    unreached_.push_back({window, where, label});
    if (trace_) std::fprintf(stderr, "sweep: out of reach: %s: %s\n", windowName(window).c_str(), label.c_str());
  }

  // Presses one item or button; false when no click reaches it now (left
  // out, or hidden or disabled). showAgain: the move that brought the button
  // into view (a menu item that shows a panel, an item chosen in a list),
  // made again when the window lost that view since.
  bool press(Id window, Id item, Id where, const std::string& label, const std::function<void()>& showAgain = {}) {
    const int left = leftOutIndex(where, label);
    if (left >= 0) {
      metLeftOut_[static_cast<std::size_t>(left)] = true;
      return true;
    }
    if (!bringBack(window, item, showAgain)) return false;
    const std::string shown = label.empty() ? controlName(item) : label;
    perform(window, (where == window ? "" : "(pop-up menu) ") + shown, [item] { td::click(item); });
    pressed_.push_back({window, where, label});
    return true;
  }

  // The window under sweep alone with the main window again, and the
  // control reachable, in the view showAgain brings back when it was lost;
  // false when no click reaches the control now.
  bool bringBack(Id window, Id control, const std::function<void()>& showAgain) {
    if (!toolkit::exists(window)) return false;
    settle(window);
    if (!reveal(window, control) && showAgain) {
      showAgain();
      settle(window);
    }
    return toolkit::exists(control) && reveal(window, control);
  }

  // Does what a person does, noted for a crash or hang as what, and checks
  // that the program lives on.
  void perform(Id window, const std::string& what, const std::function<void()>& action) {
    noting(windowName(window) + ": " + what, action);
    EXPECT_FALSE(toolkit::eventLoopQuitRequested()) << "ends the program: " << detail::g_pressing;
    EXPECT_TRUE(toolkit::exists(program_.mainWindow)) << "the main window went: " << detail::g_pressing;
  }

  // Runs action with note as what is being done, for a crash or a hang (and
  // the trace).
  void noting(const std::string& note, const std::function<void()>& action) {
    std::snprintf(detail::g_pressing, sizeof detail::g_pressing, "%s", note.c_str());
    if (trace_) std::fprintf(stderr, "sweep: %s\n", detail::g_pressing);
    detail::g_handler[0] = '\0';
    detail::g_pressStarted = detail::nowMs();
    action();
    detail::g_pressStarted = 0;
  }

  struct Target {
    Id id;
    Move move;
  };

  static bool takesKeys(Id id) {
    return toolkit::getHandler(id, Event::KeyDown) || toolkit::getHandler(id, Event::KeyPress);
  }

  // What the window's handlers other than its buttons' and menus' ask the
  // sweep to do, found from the handlers the toolkit holds.
  static std::vector<Target> targetsOf(Id window) {
    auto has = [](Id id, Event kind) { return static_cast<bool>(toolkit::getHandler(id, kind)); };
    std::vector<Target> targets;
    for (Id id : withControls(window)) {
      const Kind kind = toolkit::kindOf(id);
      const bool isWindow = id == window;
      const bool choosable = kind == Kind::List || kind == Kind::Combo;
      const bool edit = kind == Kind::EditText || kind == Kind::MleText || kind == Kind::RichEdit;
      const bool keys = takesKeys(id);
      if (has(id, Event::Mouse)) targets.push_back({id, Move::Mouse});
      if (choosable && (has(id, Event::Change) || has(id, Event::Click) || has(id, Event::Message) || keys))
        targets.push_back({id, Move::Items});
      if (has(id, Event::Focus)) targets.push_back({id, Move::Focus});
      if (!isWindow && !choosable && (keys || (edit && has(id, Event::Change)))) targets.push_back({id, Move::Keys});
      if (!isWindow && !choosable && !isButton(kind) && kind != Kind::TabItem && has(id, Event::Click))
        targets.push_back({id, Move::Click});
    }
    return targets;
  }

  // Gives one target, which a click reaches now, its events; false when it
  // is a list or combo without items.
  bool move(Id window, const Target& t, const std::function<void()>& showAgain) {
    const std::string name = controlName(t.id);
    // One event given, counted under the target's move.
    auto give = [&](const std::string& what, const std::function<void()>& action) {
      perform(window, what, action);
      ++moves_[static_cast<std::size_t>(t.move)];
    };
    auto again = [&] { return bringBack(window, t.id, showAgain); };
    switch (t.move) {
      case Move::Mouse:
        give("right click on " + name, [&t] { td::mouseClick(t.id, toolkit::kRightDown); });
        if (!again()) return true;
        give("left click on " + name, [&t] { td::mouseClick(t.id, toolkit::kLeftDown); });
        return true;
      case Move::Items: {
        if (toolkit::getCount(t.id) == 0) {
          // A person can click an empty list too; its choices wait for a
          // view that fills it.
          if (toolkit::kindOf(t.id) != Kind::List || !toolkit::getHandler(t.id, Event::Click)) return false;
          give("click on the empty list " + name, [&t] { td::click(t.id); });
          return true;
        }
        std::vector<int> chosen;
        for (int step = 0; step < 3; ++step) {
          if (step > 0 && !again()) return true;
          const int n = toolkit::getCount(t.id);
          const int item = step == 0 ? 1 : step == 1 ? n : (n + 1) / 2;
          if (n == 0) return true;
          if (std::find(chosen.begin(), chosen.end(), item) != chosen.end()) continue;
          chosen.push_back(item);
          give("item " + std::to_string(item) + " of " + name + " chosen", [&t, item] { td::selectItem(t.id, item); });
        }
        if (toolkit::kindOf(t.id) == Kind::List) {
          if (!again() || toolkit::getCount(t.id) == 0) return true;
          const int item = (toolkit::getCount(t.id) + 1) / 2;
          give("item " + std::to_string(item) + " of " + name + " double-clicked",
               [&t, item] { td::doubleClickItem(t.id, item); });
        }
        // A list's own notices carry its keys too.
        const bool keys = toolkit::getHandler(t.id, Event::Message) || takesKeys(t.id);
        if (keys && again()) {
          give("Enter in " + name, [&t] { td::keyDown(t.id, toolkit::kKeyEnter); });
        }
        return true;
      }
      case Move::Focus: give("the focus given to " + name, [&t] { td::giveFocus(t.id); }); return true;
      case Move::Keys: {
        bool first = true;
        for (auto [key, said] : {std::pair{toolkit::kKeyEnter, "Enter"}, std::pair{int{'A'}, "A"},
                                 std::pair{toolkit::kKeyDown, "the down arrow"}}) {
          if (!first && !again()) return true;
          first = false;
          give(std::string(said) + " in " + name, [&t, key = key] { td::keyDown(t.id, key); });
        }
        return true;
      }
      case Move::Click: give("click on " + name, [&t] { td::click(t.id); }); return true;
    }
    return true;
  }

  // The targets not moved yet that a click reaches now, in the view that
  // showAgain brings back.
  void moveShownTargets(Id window, const std::vector<Target>& targets, std::vector<bool>& done,
                        const std::function<void()>& showAgain) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (done[i] || !bringBack(window, targets[i].id, {})) continue;
      done[i] = move(window, targets[i], showAgain);
    }
  }

  // Presses the buttons not pressed yet that a click reaches now (after the
  // window opened, or after the move showAgain changed its view), again
  // while a round shows more; answers how many it pressed.
  std::size_t pressShownButtons(Id window, const std::vector<Id>& buttons, std::vector<bool>& done,
                                const std::function<void()>& showAgain) {
    std::size_t count = 0;
    for (int round = 0; round < 3; ++round) {
      std::vector<std::size_t> shown;
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!done[i] && toolkit::exists(buttons[i]) && reveal(window, buttons[i])) shown.push_back(i);
      }
      std::size_t before = count;
      for (std::size_t i : shown) {
        done[i] = press(window, buttons[i], window, toolkit::createdCaption(buttons[i]), showAgain);
        count += done[i] ? 1 : 0;
      }
      if (count == before) break;
    }
    return count;
  }

  // The buttons and other targets of the view showAgain brings back: those
  // shown now, then those that a choice shows (a form picked in a list), each
  // item of each list shown chosen in turn while some are left.
  void pressView(Id window, const std::vector<Id>& buttons, std::vector<bool>& done, const std::vector<Target>& targets,
                 std::vector<bool>& moved, const std::function<void()>& showAgain) {
    pressShownButtons(window, buttons, done, showAgain);
    moveShownTargets(window, targets, moved, showAgain);
    auto left = [&] {
      return std::find(done.begin(), done.end(), false) != done.end() ||
             std::find(moved.begin(), moved.end(), false) != moved.end();
    };
    for (Id list : toolkit::controlsOf(window)) {
      const Kind kind = toolkit::kindOf(list);
      if (kind != Kind::List || !td::reachable(list)) continue;
      auto choose = [showAgain, list](int item) {
        if (!td::reachable(list) && showAgain) showAgain();
        if (!td::reachable(list) || item > toolkit::getCount(list)) return false;
        td::selectItem(list, item);
        return true;
      };
      for (int item = 1; left(); ++item) {
        settle(window);
        if (!choose(item)) break;
        const auto chosen = [choose, item] { (void)choose(item); };
        pressShownButtons(window, buttons, done, chosen);
        moveShownTargets(window, targets, moved, chosen);
      }
    }
  }

  // Opens the window, presses the buttons it shows, then each menu item in
  // turn and after each the buttons that item brought into view, then those
  // each of the window's views shows.
  void sweepWindow(Id window) {
    if (!toolkit::exists(window) || swept(window)) return;
    swept_.push_back(window);
    metLeftOut_.resize(program_.leftOut.size(), false);
    if (program_.beforeWindow) {
      noting("(loading the agent again for) " + windowName(window), [&] {
        settle(program_.mainWindow);
        program_.beforeWindow();
      });
    }
    noting("(opening) " + windowName(window), [&] { settle(window); });
    std::vector<Id> buttons;
    for (Id control : toolkit::controlsOf(window)) {
      if (isButton(toolkit::kindOf(control))) buttons.push_back(control);
    }
    std::vector<bool> done(buttons.size(), false);
    const std::vector<Target> targets = targetsOf(window);
    std::vector<bool> moved(targets.size(), false);
    auto allDone = [&] {
      return std::find(done.begin(), done.end(), false) == done.end() &&
             std::find(moved.begin(), moved.end(), false) == moved.end();
    };
    pressView(window, buttons, done, targets, moved, {});
    for (const td::MenuItemPlace& m : td::menuItemsOf(window)) {
      if (!press(window, m.item, m.root, m.path)) {
        noteOutOfReach(window, m.root, m.path);
        continue;
      }
      const auto showAgain = [item = m.item] { td::click(item); };
      pressView(window, buttons, done, targets, moved, showAgain);
    }
    for (const View& view : program_.views) {
      if (program_.idOf(view.window) != window || allDone()) continue;
      noting("(putting in view: " + view.what + ") " + windowName(window), [&] {
        settle(window);
        view.steps();
        settle(window);
      });
      pressView(window, buttons, done, targets, moved, view.steps);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (done[i] || pressedAsLeftOut(window, buttons[i])) continue;
      noteOutOfReach(window, window, toolkit::createdCaption(buttons[i]));
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (moved[i] || !toolkit::exists(targets[i].id)) continue;
      const std::string what =
          std::string(kMoveNames[static_cast<std::size_t>(targets[i].move)]) + ": " + controlName(targets[i].id);
      unmoved_.push_back({window, window, what});
      if (trace_) std::fprintf(stderr, "sweep: not reached: %s: %s\n", windowName(window).c_str(), what.c_str());
    }
    if (window != program_.mainWindow && toolkit::exists(window)) toolkit::requestClose(window);
    settle(program_.mainWindow);
  }

  bool pressedAsLeftOut(Id window, Id button) const {
    return leftOutIndex(window, toolkit::createdCaption(button)) >= 0;
  }

  Program program_;
  std::vector<Id> seen_;   // windows known: those given and those pressing made
  std::vector<Id> made_;   // windows pressing made, swept after the given ones
  std::vector<Id> swept_;  // in the order swept
  std::vector<Pressed> pressed_;
  std::vector<bool> metLeftOut_;
  // The menu items and buttons of swept windows that no click reached
  // whenever their turn came, nor any of the window's views.
  std::vector<Pressed> unreached_;
  // The targets of swept windows that no view reached (a list: that no view
  // filled), as the trace names them.
  std::vector<Pressed> unmoved_;
  // Both, by the window's key (windowKey), for checkReach; shown: the window
  // as the output names it.
  struct Missed {
    std::string window;
    std::string label;
    std::string shown;
  };
  std::vector<Missed> missed_;
  std::set<std::string> sweptKeys_;
  // The must-runs a swept window binds that this pass did not run.
  std::vector<MustRun> notRun_;
  std::array<std::size_t, kMoves> moves_{};
  // Every handler that ran while the sweep went on: its event kind and name.
  std::set<std::pair<Event, std::string>> ran_;
  const bool trace_ = std::getenv("QUENLOR_SWEEP_TRACE") != nullptr;
};

}  // namespace quenlor::testing::sweep
