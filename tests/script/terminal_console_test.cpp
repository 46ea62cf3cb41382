// The terminal back end of the console on a real pseudo-terminal: the test
// holds the master side, the console the slave (its input and output).

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/print_notation.hpp"
#include "platform/terminal_console.hpp"
#include "script/commands/routines.hpp"
#include "script_test_support.hpp"

namespace quenlor::testing {
namespace {

class TerminalConsoleTest : public ::testing::Test {
 protected:
  TerminalConsoleTest() : bench(clock, random, sink), engine(bench, script::consoleRoutines()) {
    EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    console = std::make_unique<platform::TerminalConsole>(slave, slave, slave);
    console->setInterruptFlag(&engine.stopRequest());
    engine.services.console = console.get();
  }
  ~TerminalConsoleTest() override {
    console.reset();
    ::close(master);
    ::close(slave);
  }

  void run(const std::string& script) { engine.runScriptText(T(script)); }
  std::string shown(const char* name) const { return show(engine.getVar(T(name))); }
  // Types at the terminal and waits until the console's side can read it.
  void type(const std::string& keys) {
    ASSERT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    pollfd p{slave, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
  }
  // Everything the console has drawn so far.
  std::string drawn() {
    std::string out;
    char buffer[4096];
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) return out;
      ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) return out;
      out.append(buffer, static_cast<std::size_t>(n));
    }
  }

  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench;
  ScriptEngine engine;
  int master = -1, slave = -1;
  std::unique_ptr<platform::TerminalConsole> console;
};

TEST_F(TerminalConsoleTest, KeysAtTheTerminalReachTheCommands) {
  run("PUTS READY");
  EXPECT_NE(drawn().find("READY"), std::string::npos);

  run("GETKEY K");
  EXPECT_EQ(shown("K"), "-1");
  type("q");
  run("GETKEY K");
  EXPECT_EQ(shown("K"), "113");
  type("w");
  run("WAITKEY K");
  EXPECT_EQ(shown("K"), "119");

  // A typed line with a backspace; Enter arrives as LF (the terminal's ICRNL).
  type(
      "abx\x7f"
      "c\r");
  run("PROMPT NAME? R");
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("R"), "\"abc\"");
  const std::string screen = drawn();
  EXPECT_NE(screen.find("NAME?"), std::string::npos);
  EXPECT_EQ(console->screenText()[0], "READYNAME?abc");

  type("x7\r12\r");
  run("PROMPTI N? R");
  EXPECT_EQ(shown("R"), "12");
}

TEST_F(TerminalConsoleTest, EveryColourHasItsAnsiSequence) {
  // The console's order (1 blue, 2 green, 4 red) against ANSI's (1 red, 4 blue).
  const char* expected[16] = {"\x1b[30;40m", "\x1b[34;40m", "\x1b[32;40m", "\x1b[36;40m", "\x1b[31;40m", "\x1b[35;40m",
                              "\x1b[33;40m", "\x1b[37;40m", "\x1b[90;40m", "\x1b[94;40m", "\x1b[92;40m", "\x1b[96;40m",
                              "\x1b[91;40m", "\x1b[95;40m", "\x1b[93;40m", "\x1b[97;40m"};
  run("PUTS START");
  drawn();
  for (int c = 0; c < 16; ++c) {
    run("SETTEXTCOL ~V" + std::to_string(c) + "\r\nPUTS X");
    EXPECT_NE(drawn().find(std::string(expected[c]) + "X"), std::string::npos) << "colour " << c;
  }
  run("SETTEXTCOL ~V15\r\nSETBG ~V1\r\nPUTS Y\r\nSETBG ~V12\r\nPUTS Z");
  const std::string out = drawn();
  EXPECT_NE(out.find("\x1b[97;44mY"), std::string::npos);
  EXPECT_NE(out.find("\x1b[97;101mZ"), std::string::npos);
}

TEST_F(TerminalConsoleTest, InterruptStopsAWaitingScript) {
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  run("PUTS A");  // open: the handler is in place
  std::thread ctrlC([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ::kill(::getpid(), SIGINT);
  });
  run("WAITKEY K\r\nSTORE AFTER ~V1");
  ctrlC.join();
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("AFTER"), "0");

  // Closed, the console gives SIGINT back to what was there before.
  console->close();
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(TerminalConsoleTest, EndOfInputEndsTheWaits) {
  ::close(master);
  master = -1;
  run("PROMPT Q R\r\nSTORE AFTER ~V1");
  EXPECT_EQ(shown("R"), "\"\"");
  EXPECT_EQ(shown("AFTER"), "1");
  run("WAITKEY K\r\nSTORE AFTER ~V1");
  EXPECT_EQ(engine.lastFault(), "Script stopped: WAITKEY: the console input has ended (line 1, WAITKEY)\n");
}

}  // namespace
}  // namespace quenlor::testing
