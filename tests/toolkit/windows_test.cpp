// Opening, closing, modality, the message loop, timers and re-entrancy.

#include <unistd.h>

#include <algorithm>
#include <functional>

#include "toolkit/testdriver/window_system.hpp"

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;

using Windows = ToolkitTest;

TEST_F(Windows, OpenHandlerRunsBeforeTheWindowShowsEveryTime) {
  Id w = window("Open", 60, 60, 300, 200, style::kFrameDialog, false);
  Id list = createEx(Kind::List, "", w, 10, 10, 100, 100);
  std::vector<bool> visibleInHandler;
  setHandler(w, Event::Open, [&](const EventInfo&) {
    visibleInHandler.push_back(isVisible(w));
    clearListItems(list);
    addListItem(list, "filled on open");
  });
  openWindow(w, Normal);
  EXPECT_TRUE(isVisible(w));
  EXPECT_EQ(td::shownItems(list), std::vector<std::string>{"filled on open"});
  openWindow(w, Normal);  // already shown: the handler still runs
  EXPECT_EQ(visibleInHandler, (std::vector<bool>{false, true}));
}

// A desktop puts a shown window on screen a moment later; the window the
// program activated last is the active one all the same.
TEST_F(Windows, TheWindowAskedForLastIsActiveOnceTheWindowsOpenedBeforeItAreOnScreen) {
  Id main = window("Main", 10, 10, 200, 100);
  Id button = createEx(Kind::PushButton, "&Ok", main, 10, 10, 80, 25);
  std::vector<Id> others;
  for (int i = 0; i < 3; ++i) others.push_back(window("Other", 250 + 40 * i, 60, 200, 100, style::kFrameDialog, false));
  auto allOnScreen = [&] { return std::all_of(others.begin(), others.end(), [](Id w) { return td::onScreen(w); }); };
  for (Id w : others) openWindow(w, Normal);
  setFocus(main);
  EXPECT_TRUE(td::waitUntil(allOnScreen));
  td::processEvents();
  EXPECT_TRUE(getFocus() == main || getFocus() == button) << getFocus();

  // The same when the program gives the focus to a control of the window
  // that is active already.
  for (Id w : others) requestClose(w);
  for (Id w : others) openWindow(w, Normal);
  setFocus(button);
  EXPECT_TRUE(td::waitUntil(allOnScreen));
  td::processEvents();
  EXPECT_EQ(getFocus(), button);

  // A window opened on its own is active once it is on screen.
  requestClose(others[0]);
  openWindow(others[0], Normal);
  EXPECT_TRUE(td::waitUntil([&] { return getFocus() == others[0]; }));
}

TEST_F(Windows, CloseRunsTheHandlerThenHidesFromCodeAndFromTheCloseBox) {
  Id w = window("Close");
  std::vector<bool> visibleInHandler;
  setHandler(w, Event::Close, [&](const EventInfo&) { visibleInHandler.push_back(isVisible(w)); });
  requestClose(w);
  EXPECT_FALSE(isVisible(w));
  openWindow(w, Normal);
  td::closeBox(w);
  EXPECT_FALSE(isVisible(w));
  EXPECT_EQ(visibleInHandler, (std::vector<bool>{true, true}));
  // A hidden window still runs its close handler when asked to close.
  requestClose(w);
  EXPECT_EQ(visibleInHandler.size(), 3u);
  EXPECT_TRUE(exists(w));
}

TEST_F(Windows, EnterPressesTheWindowsOkButtonUnlessAButtonHasTheFocus) {
  // The password check of the encryptor: a field, "&Ok" and "&Cancel".
  Id w = window("Verify pswrd", 300, 30, 310, 70, style::kFrameSizable);
  Id field = createEx(Kind::EditText, "", w, 10, 10, 200, 20, style::kPassword);
  Id ok = createEx(Kind::PushButton, "&Ok", w, 210, 10, 30, 20);
  Id cancel = createEx(Kind::PushButton, "&Cancel", w, 240, 10, 50, 20);
  std::vector<std::string> clicks;
  setHandler(ok, Event::Click, [&](const EventInfo&) { clicks.push_back("ok"); });
  setHandler(cancel, Event::Click, [&](const EventInfo&) { clicks.push_back("cancel"); });
  td::typeText(field, "secret");
  td::keyDown(field, kKeyEnter);
  EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
  td::keyDown(cancel, kKeyEnter);  // the button with the focus takes it
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel"}));
  enableControl(ok, false);
  td::keyDown(field, kKeyEnter);
  EXPECT_EQ(clicks.size(), 2u) << "a disabled button is not pressed";

  // A window without an OK button: Enter presses nothing, even a button
  // captioned otherwise; an "OK" of another window is not this window's.
  Id other = window("Other", 60, 60, 300, 100);
  Id edit = createEx(Kind::EditText, "", other, 10, 10, 100, 20);
  Id done = createEx(Kind::PushButton, "&Done", other, 120, 10, 60, 20);
  setHandler(done, Event::Click, [&](const EventInfo&) { clicks.push_back("done"); });
  enableControl(ok, true);
  td::keyDown(edit, kKeyEnter);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Windows, FramesWithoutCloseBoxIgnoreTheDesktopsClose) {
  for (unsigned frame : {style::kFrameCaption, style::kFrameThin, style::kFrameNone}) {
    Id w = window("No close box", 60, 60, 200, 150, frame);
    EventLog log;
    log.watch(w, Event::Close);
    td::closeBox(w);
    EXPECT_TRUE(isVisible(w)) << frame;
    EXPECT_EQ(log.count(Event::Close), 0) << frame;
    requestClose(w);  // its own buttons still close it
    EXPECT_FALSE(isVisible(w)) << frame;
  }
}

TEST_F(Windows, ModalWindowReturnsAtOnceAndBlocksTheOthersUntilItCloses) {
  Id owner = window("Owner");
  Id ownerButton = createEx(Kind::PushButton, "&Owner", owner, 10, 10, 80, 25);
  Id first = window("First modal", 100, 100, 250, 150, style::kFrameDialog, false);
  Id firstButton = createEx(Kind::PushButton, "&First", first, 10, 10, 80, 25);
  Id second = window("Second modal", 140, 140, 250, 150, style::kFrameDialog, false);
  EventLog log;
  log.watch(ownerButton, Event::Click);
  log.watch(firstButton, Event::Click);

  openWindow(first, Modal);  // no nested loop: the test goes on at once
  EXPECT_TRUE(isVisible(first));
  EXPECT_TRUE(td::isBlocked(owner));
  td::click(ownerButton);
  EXPECT_EQ(log.count(ownerButton, Event::Click), 0);
  td::click(firstButton);
  EXPECT_EQ(log.count(firstButton, Event::Click), 1);

  openWindow(second, Modal);  // modal windows stack
  td::click(firstButton);
  EXPECT_EQ(log.count(firstButton, Event::Click), 1);
  requestClose(second);
  td::click(firstButton);
  EXPECT_EQ(log.count(firstButton, Event::Click), 2);

  requestClose(first);
  EXPECT_FALSE(td::isBlocked(owner));
  td::click(ownerButton);
  EXPECT_EQ(log.count(ownerButton, Event::Click), 1);
}

TEST_F(Windows, TimersTickWithTheirIdUntilStopped) {
  Id w = window("Timers");
  EventLog log;
  log.watch(w, Event::Timer);
  startTimer(w, 1, 10);
  startTimer(w, 7, 10);
  startTimer(w, 1, 5);  // restarting replaces timer 1
  ASSERT_TRUE(td::waitUntil([&] {
    int ones = 0, sevens = 0;
    for (const EventInfo& e : log.events) (e.code == 1 ? ones : sevens) += 1;
    return ones >= 3 && sevens >= 3;
  }));
  for (const EventInfo& e : log.events) {
    EXPECT_EQ(e.id, w);
    EXPECT_TRUE(e.code == 1 || e.code == 7) << e.code;
  }
  stopTimer(w, 1);
  EXPECT_FALSE(td::timerRunning(w, 1));
  EXPECT_TRUE(td::timerRunning(w, 7));
  EXPECT_FALSE(td::fireTimer(w, 1));
  log.events.clear();
  EXPECT_TRUE(td::fireTimer(w, 7));
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].code, 7);
  stopTimer(w, 7);
  stopTimer(w, 7);  // stopping twice is harmless
  EXPECT_FALSE(td::timerRunning(w, 7));
}

TEST_F(Windows, TimersOfADestroyedWindowStop) {
  Id w = createEx(Kind::Window, "Gone", 0, 60, 60, 200, 150, style::kFrameDialog);
  startTimer(w, 3, 5);
  destroy(w);
  EXPECT_FALSE(td::timerRunning(w, 3));
  startTimer(w, 3, 5);  // nothing to start on
  EXPECT_FALSE(td::timerRunning(w, 3));
}

TEST_F(Windows, ATickArrivingWhileTheLastOneWaitsCanBeSkipped) {
  // A real message box runs a nested loop, so a tick can reach the window's
  // timer handler while it waits; the handler sees that and skips the tick.
  // A timer never interrupts its own tick: only another timer of the window
  // can come in.
  Id w = window("Ticks");
  int runs = 0;
  int skipped = 0;
  int reenteredByOwnTimer = 0;
  setHandler(w, Event::Timer, [&](const EventInfo& e) {
    if (handlerDepth(w, Event::Timer) > 1) {
      ++skipped;
      if (e.code == 1) ++reenteredByOwnTimer;
      return;
    }
    ++runs;
    if (runs == 1) td::waitUntil([&] { return skipped >= 3; });  // the "message box"
  });
  startTimer(w, 1, 5);
  startTimer(w, 2, 5);
  ASSERT_TRUE(td::waitUntil([&] { return runs >= 3; }));
  stopTimer(w, 1);
  stopTimer(w, 2);
  EXPECT_GE(skipped, 3);
  EXPECT_EQ(reenteredByOwnTimer, 0);
  EXPECT_EQ(handlerDepth(w, Event::Timer), 0);
}

TEST_F(Windows, CurrentEventControlNamesTheControlWhoseHandlerRuns) {
  Id w = window("Current");
  Id button = createEx(Kind::PushButton, "&Go", w, 10, 10, 80, 25);
  Id seen = -1;
  setHandler(button, Event::Click, [&](const EventInfo& e) {
    seen = currentEventControl();
    EXPECT_EQ(e.id, button);
  });
  td::click(button);
  EXPECT_EQ(seen, button);
  EXPECT_EQ(currentEventControl(), 0);
}

TEST_F(Windows, PostedCallsAndMessagesRunFromTheLoopNotAtOnce) {
  Id w = window("Posted");
  EventLog log;
  log.watch(w, Event::Message);
  bool ran = false;
  post([&] { ran = true; });
  postMessage(w, 1029, 5, 16);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.events.empty());
  td::processEvents();
  EXPECT_TRUE(ran);
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].code, 1029);
  EXPECT_EQ(log.events[0].wParam, 5);
  EXPECT_EQ(log.events[0].lParam, 16);
}

TEST_F(Windows, WatchedDescriptorsCallBackWhenReadable) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  int calls = 0;
  watchFd(fds[0], false, [&](int fd) {
    char c;
    EXPECT_EQ(read(fd, &c, 1), 1);
    ++calls;
  });
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  EXPECT_TRUE(td::waitUntil([&] { return calls == 1; }));
  unwatchFd(fds[0], false);
  ASSERT_EQ(write(fds[1], "y", 1), 1);
  td::processEvents();
  EXPECT_EQ(calls, 1);
  close(fds[0]);
  close(fds[1]);
}

TEST_F(Windows, WindowsAtTheDefaultPositionCascadeOnTheScreen) {
  Id a = window("A", kDefaultPosition, kDefaultPosition, 200, 150);
  Id b = window("B", kDefaultPosition, kDefaultPosition, 200, 150);
  Rect pa = td::placeOf(a);
  Rect pb = td::placeOf(b);
  EXPECT_NE(pa.x, pb.x);
  for (Rect r : {pa, pb}) {
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, 800);
    EXPECT_LE(r.y + r.height, 600);
  }
}

TEST_F(Windows, DestroyedIdsNameNothingAndEveryCallOnThemIsHarmless) {
  Id w = window("Doomed");
  Id list = createEx(Kind::List, "", w, 10, 10, 100, 100);
  Id menu = createEx(Kind::Menu, "&File", w, 0, 0, 0, 0);
  Id item = createEx(Kind::MenuItem, "&Open", menu, 0, 0, 0, 0);
  Id owned = createEx(Kind::Window, "Owned", w, 100, 100, 200, 150, style::kFrameDialog);
  Id ownedButton = createEx(Kind::PushButton, "&Ok", owned, 10, 10, 60, 25);
  openWindow(owned, Normal);
  addListItem(list, "x");
  destroy(w);
  for (Id id : {w, list, menu, item, owned, ownedButton}) {
    EXPECT_FALSE(exists(id));
    EXPECT_FALSE(isVisible(id));
    EXPECT_EQ(getText(id), "");
    EXPECT_EQ(getCount(id), 0);
    openWindow(id, Modal);
    requestClose(id);
    setText(id, "x");
    setHandler(id, Event::Click, [](const EventInfo&) {});
    EXPECT_FALSE(static_cast<bool>(getHandler(id, Event::Click)));
  }
  EXPECT_EQ(createEx(Kind::PushButton, "late", w, 0, 0, 10, 10), 0);
  td::processEvents();
}

TEST_F(Windows, InputOnItsWayNeverReachesTheHandlersOfADestroyedWindow) {
  // A held button, posted messages and a running timer all outlive the
  // window they were meant for; none may reach its handlers or its controls'.
  Id w = window("Doomed");
  Id button = createEx(Kind::PushButton, "&Go", w, 10, 10, 80, 25);
  Id list = createEx(Kind::List, "", w, 10, 40, 100, 80);
  Id tabs = createEx(Kind::TabControl, "", w, 120, 40, 150, 100);
  Id page = createEx(Kind::TabItem, "Page", tabs, 0, 0, 0, 0);
  Id onPage = createEx(Kind::CheckBox, "&On", page, 5, 5, 60, 20);
  Id owned = createEx(Kind::Window, "Owned", w, 400, 60, 200, 150, style::kFrameDialog);
  Id ownedEdit = createEx(Kind::EditText, "", owned, 10, 10, 100, 22);
  openWindow(owned, Normal);
  addListItem(list, "one");
  const std::vector<Id> all{w, button, list, tabs, page, onPage, owned, ownedEdit};
  const Event kinds[] = {Event::Click,   Event::Change, Event::Close, Event::Mouse,  Event::KeyPress,
                         Event::Message, Event::Focus,  Event::Timer, Event::KeyDown};
  EventLog log;
  for (Id id : all)
    for (Event kind : kinds) log.watch(id, kind);

  td::mouse(button, kLeftDown, 5, 5);  // the user still holds it down
  ASSERT_NE(log.last(Event::Mouse), nullptr);
  ASSERT_EQ(log.last(Event::Mouse)->code, kLeftDown);
  startTimer(w, 4, 1);
  for (Id id : all) postMessage(id, 1030, 1, 2);
  log.events.clear();

  destroy(w);
  for (Id id : all) {
    EXPECT_FALSE(exists(id)) << id;
    for (Event kind : kinds) EXPECT_FALSE(static_cast<bool>(getHandler(id, kind))) << id;
  }
  td::resetInput();  // lets go of the button over the vanishing window
  EXPECT_FALSE(td::fireTimer(w, 4));
  td::waitUntil([] { return false; }, 20);  // room for posted messages and due ticks
  for (const EventInfo& e : log.events) ADD_FAILURE() << "event " << static_cast<int>(e.kind) << " raised on " << e.id;
}

TEST_F(Windows, AHandlerThatDestroysItsWindowEndsTheEventsThatFollowFromIt) {
  // A key on a list raises key-down, then a key message, then the typed
  // character; a double click raises the mouse event, then a message. Once
  // the first handler has destroyed the window, the rest must not be raised.
  struct Case {
    const char* name;
    Event first;
    std::function<void(Id list)> act;
  };
  const Case cases[] = {
      {"key", Event::KeyDown, [](Id list) { td::keyDown(list, 'A'); }},
      {"double click", Event::Mouse, [](Id list) { td::doubleClick(list, 10, 5); }},
  };
  for (const Case& c : cases) {
    Id w = window(c.name);
    Id list = createEx(Kind::List, "", w, 10, 10, 150, 100);
    addListItem(list, "one");
    EventLog log;
    log.watch(list, Event::Message);
    log.watch(list, Event::KeyPress);
    int firsts = 0;
    setHandler(list, c.first, [&firsts, w](const EventInfo&) {
      ++firsts;
      destroy(w);
    });
    c.act(list);
    td::processEvents();
    EXPECT_EQ(firsts, 1) << c.name;
    EXPECT_FALSE(exists(list)) << c.name;
    EXPECT_TRUE(log.events.empty()) << c.name;
  }
}

TEST_F(Windows, MessagesForIdsThatNameNothingRaiseNothing) {
  Id w = window("Bystander");
  Id gone = createEx(Kind::PushButton, "Gone", w, 10, 10, 60, 25);
  destroy(gone);
  EventLog log;
  log.watch(w, Event::Message);
  for (Id id : {Id{0}, Id{-1}, gone, Id{1} << 40}) postMessage(id, 1031, 0, 0);
  td::processEvents();
  EXPECT_TRUE(log.events.empty());
  postMessage(w, 1031, 0, 0);  // the loop did run: its own message arrives
  td::processEvents();
  EXPECT_EQ(log.count(w, Event::Message), 1);
}

TEST_F(Windows, TheMainWindowsCloseEndsTheLoopWhichRunsOnce) {
  static bool ranInThisProcess = false;
  if (ranInThisProcess) GTEST_SKIP() << "the loop runs once per process";
  ranInThisProcess = true;
  Id main = window("Quenlor", 267, 0, 275, 180, style::kFrameSizable, false);
  Id other = window("Other", 0, 180, 300, 200, style::kFrameDialog, false);
  int opens = 0;
  int closes = 0;
  bool shownDuringOpen = true;
  setHandler(main, Event::Open, [&](const EventInfo&) {
    ++opens;
    shownDuringOpen = isVisible(main);
    post([&] {
      openWindow(other, Normal);
      td::closeBox(main);  // the user closes the main window; the other stays open
    });
  });
  setHandler(main, Event::Close, [&](const EventInfo&) { ++closes; });
  EXPECT_EQ(runEventLoop(main), 0);
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(shownDuringOpen);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(isVisible(main));
  EXPECT_TRUE(isVisible(other));
  // Only once per process: a second call returns at once, opening nothing.
  EXPECT_EQ(runEventLoop(main), 0);
  EXPECT_EQ(opens, 1);
}

}  // namespace
}  // namespace quenlor::toolkit::testing
