// The console window: the character grid a script writes to, its nested wait
// (only the console window is served while a script waits on it), Ctrl-C, and
// commands run on its pseudo-terminal.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app_fixture.hpp"
#include "core/print_notation.hpp"
#include "gadget_support.hpp"
#include "platform/console_colours.hpp"
#include "script/engine/script_engine.hpp"
#include "toolkit/frame_metrics.hpp"
#include "ui/console/text_console.hpp"
#include "ui/devtools/script_services.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using console::WindowConsole;

class ConsoleWindowTest : public ::testing::Test {
 protected:
  ConsoleWindowTest() {
    auto window = std::make_unique<WindowConsole>();
    screen = window.get();
    started.app->setTextConsole(std::move(window));
  }
  void run(const std::string& script) { started.app->scripts().runScriptText(Value::text(script)); }
  std::string var(const char* name) { return valueToText(started.app->scripts().getVar(Value::text(name))); }
  std::string text(const char* name) { return toString(started.app->scripts().getVar(Value::text(name))); }
  std::string lastFault() { return started.app->scripts().lastFault(); }
  // After ms, while the script waits: fn (typing at the console, ...).
  static void later(int ms, std::function<void()> fn) { toolkit::startSingleShot(ms, std::move(fn)); }
  static std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  StartedApp started;
  WindowConsole* screen = nullptr;
};

TEST_F(ConsoleWindowTest, ColouredTextAtSeveralPlaces) {
  run("PUTS HELLO\r\n"
      "SETTEXTLOC ~V3 ~V10\r\nSETTEXTCOL ~V12\r\nPUTS RED\r\n"
      "SETTEXTLOC ~V5 ~V20\r\nSETTEXTCOL ~V14\r\nSETBG ~V1\r\nPUTS YELLOW-ON-BLUE\r\n"
      "SETTEXTLOC ~V10 ~V1\r\nSETTEXTCOL ~V10\r\nSETBG ~V0\r\nPUTI ~V{1,2.5}");
  ASSERT_EQ(lastFault(), "");
  const Id window = screen->window();
  ASSERT_TRUE(toolkit::exists(window));
  EXPECT_EQ(toolkit::getText(window), "Quenlor Console");
  EXPECT_TRUE(toolkit::isVisible(window));
  expectControls({screen->grid()}, {{"", 0, 0, 640, 400}});
  EXPECT_EQ(td::placeOf(window).width, 640);
  EXPECT_EQ(td::placeOf(window).height, 400);

  // Each cell shows its background colour from the one table.
  const auto& colours = platform::consoleColours();
  auto cellColour = [&](int line, int column) {
    return td::pixelAt(window, (column - 1) * console::kCellWidth + 1, (line - 1) * console::kCellHeight + 1);
  };
  EXPECT_EQ(cellColour(5, 20), colours[1].rgb);  // blue background
  EXPECT_EQ(cellColour(5, 40), colours[0].rgb);  // past the text: black
  // The text of a cell is drawn in its colour: pixels near it (the edges of
  // the glyph are smoothed).
  auto inks = [&](int line, int column, std::int64_t ink) {
    int near = 0;
    for (int y = 0; y < console::kCellHeight; ++y)
      for (int x = 0; x < console::kCellWidth; ++x) {
        const std::int64_t p =
            td::pixelAt(window, (column - 1) * console::kCellWidth + x, (line - 1) * console::kCellHeight + y);
        bool close = true;
        for (int shift : {0, 8, 16}) close = close && std::abs(((p >> shift) & 0xFF) - ((ink >> shift) & 0xFF)) < 64;
        near += close;
      }
    return near;
  };
  EXPECT_GT(inks(3, 10, colours[12].rgb), 3);  // the R of RED, bright red
  EXPECT_GT(inks(5, 20, colours[14].rgb), 3);  // the Y, yellow
  EXPECT_EQ(screen->screenText()[9], "{1,2.5}");
  grabForReview(window, "console_window");

  // FREETEXTWIN destroys it; the next command opens a fresh, empty one.
  run("FREETEXTWIN");
  EXPECT_FALSE(toolkit::exists(window));
  run("PUTS AGAIN");
  EXPECT_NE(screen->window(), window);
  EXPECT_EQ(screen->screenText()[0], "AGAIN");
  EXPECT_EQ(screen->screenText()[2], "");
}

// While PROMPT waits, only the console window is served: the line typed there
// arrives, and the timers of other windows skip their ticks.
TEST_F(ConsoleWindowTest, PromptWaitsInANestedLoopServingTheConsoleOnly) {
  const Id other = toolkit::createEx(toolkit::Kind::Window, "Other", 0, 10, 10, 200, 100);
  int ticks = 0;
  toolkit::setHandler(other, toolkit::Event::Timer, [&](const toolkit::EventInfo&) { ++ticks; });
  td::holdTimers(false);
  toolkit::startTimer(other, 7, 5);
  int ticksWhileWaiting = -1;
  run("PUTS READY");
  ticks = 0;
  later(300, [&] {
    ticksWhileWaiting = ticks;
    td::typeText(screen->grid(), "jo\bane\n");
  });
  run("PROMPT NAME? R\r\nPUTS DONE");
  EXPECT_EQ(lastFault(), "");
  EXPECT_EQ(text("R"), "jane");
  EXPECT_EQ(ticksWhileWaiting, 0);
  EXPECT_EQ(screen->screenText()[0], "READYNAME?jane");
  EXPECT_EQ(screen->screenText()[1], "DONE");
  EXPECT_TRUE(td::waitUntil([&] { return ticks > 0; }, 2000)) << "the ticks come back after the wait";
  toolkit::stopTimer(other, 7);
  td::holdTimers(true);
  toolkit::destroy(other);

  // Keys typed while no script reads wait for GETKEY.
  td::typeText(screen->grid(), "k");
  run("GETKEY K\r\nGETKEY L");
  EXPECT_EQ(var("K"), "107");
  EXPECT_EQ(var("L"), "-1");
}

TEST_F(ConsoleWindowTest, CtrlCStopsAWaitingOrALoopingScript) {
  run("PUTS READY");
  later(100, [&] { td::keyDown(screen->grid(), 'C', toolkit::kControlMask); });
  run("WAITKEY K\r\nSTORE AFTER ~V1");
  EXPECT_EQ(lastFault(), "");
  EXPECT_EQ(var("AFTER"), "0");

  // A script that never waits: the interpreter looks at the console's keys
  // every so many lines.
  later(100, [&] { td::keyDown(screen->grid(), 'C', toolkit::kControlMask); });
  run("LBL TOP\r\nGOTO TOP");
  EXPECT_EQ(lastFault(), "");

  // Closing the console window ends a wait as the end of input does.
  later(100, [&] { td::closeBox(screen->window()); });
  run("WAITKEY K");
  EXPECT_EQ(lastFault(), "Script stopped: WAITKEY: the console input has ended (line 1, WAITKEY)\n");
  EXPECT_FALSE(screen->isOpen());
}

// The command runs on the console's pseudo-terminal: its output shows in the
// window, keys typed there reach it, and while the script waits a program
// action queued meanwhile still runs.
TEST_F(ConsoleWindowTest, OsCommandRunsOnTheConsoleWhileTheProgramGoesOn) {
  const std::string flag = started.folder.path("flag");
  const std::string result = started.folder.path("result");
  const std::string command = "echo started; i=0; while [ ! -f '" + flag +
                              "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done; "
                              "read line; echo \"$TERM $line $(ls '" +
                              flag + "')\" > '" + result + "'; printf 'done\\033[1mX\\033[0m\\n'";
  started.app->scripts().lambdaBuffer[0] = Value::text(command);
  later(200, [&] {
    started.app->processes.runCommandLine("touch '" + flag + "'");
    td::typeText(screen->grid(), "typed\n");
  });
  run("LAMBDABUFFER READ ~V1 C\r\nOSCOMMAND $C\r\nPUTS AFTER");
  EXPECT_EQ(lastFault(), "");
  EXPECT_EQ(readWhole(result), "dumb typed " + flag + "\n");
  const std::vector<std::string> text = screen->screenText();
  EXPECT_EQ(text[0], "started");
  EXPECT_EQ(text[1], "typed");  // the terminal's echo
  EXPECT_EQ(text[2], "doneX");  // escape sequences left out
  EXPECT_EQ(text[3], "AFTER");
}

TEST_F(ConsoleWindowTest, TheEncryptorsCallClosesTheConsole) {
  devtools::registerScriptServices(*started.app);
  run("PUTS OPEN");
  ASSERT_TRUE(screen->isOpen());
  EXPECT_TRUE(started.app->workbench.routines.callByName(console::kCloseRoutine));
  EXPECT_FALSE(screen->isOpen());
}

}  // namespace
}  // namespace quenlor::ui::testing
