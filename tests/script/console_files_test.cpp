// Console, file and wait commands against the memory console, files in a
// scratch folder and a recording sleeper.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/print_notation.hpp"
#include "platform/console.hpp"
#include "script/commands/routines.hpp"
#include "script_test_support.hpp"
#include "unprivileged_child.hpp"

namespace quenlor::testing {
namespace {

namespace fs = std::filesystem;

class ConsoleCommands : public ::testing::Test {
 protected:
  ConsoleCommands() : bench(clock, random, sink), engine(bench, script::consoleRoutines()) {
    engine.services.console = &screen;
    engine.services.sleep = [this](std::int64_t ms) { slept.push_back(ms); };
    folder = fs::path(::testing::TempDir()) / ("quenlor_console_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~ConsoleCommands() override { fs::remove_all(folder); }

  void run(const std::string& script) { engine.runScriptText(T(script)); }
  std::string shown(const char* name) const { return show(engine.getVar(T(name))); }
  // A file of the scratch folder, its path in lambda buffer cell 1 (P).
  std::string file(const std::string& name, const std::optional<std::string>& content = std::nullopt) {
    std::string path = (folder / name).string();
    if (content) std::ofstream(path, std::ios::binary) << *content;
    engine.lambdaBuffer[0] = T(path);
    return path;
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench;
  ScriptEngine engine;
  platform::MemoryConsole screen{25, 80};
  std::vector<std::int64_t> slept;
  fs::path folder;
};

TEST_F(ConsoleCommands, ReadFile) {
  struct Case {
    const char* content;  // nullptr: no file
    const char* lines;
    const char* expected;
  };
  const Case cases[] = {
      {"a\r\nb", "~V1", "{\"a\",\"b\"}"},
      {"a\r\nb", "~V0", "\"a\\nb\""},
      {"a\r\nb", "0", "{\"a\",\"b\"}"},  // the plain word 0 is a text, and true
      {nullptr, "~V0", "-1"},
      {nullptr, "~V1", "\"\""},
  };
  for (const Case& c : cases) {
    std::remove((folder / "r.txt").string().c_str());
    file("r.txt", c.content ? std::optional<std::string>(c.content) : std::nullopt);
    run(std::string("LAMBDABUFFER READ ~V1 P\r\nREADFILE $P R ") + c.lines);
    EXPECT_EQ(engine.lastFault(), "");
    EXPECT_EQ(shown("R"), c.expected) << (c.content ? c.content : "no file") << " " << c.lines;
  }
}

TEST_F(ConsoleCommands, ReadAndWriteLines) {
  const std::string two = file("two.txt", "one\r\ntwo\r\n");
  run("LAMBDABUFFER READ ~V1 P\r\nREADLINE $P ~V2 A\r\nREADLINE $P ~V3 B\r\nREADLINE $P ~V2.7 C");
  EXPECT_EQ(shown("A"), "\"two\"");
  EXPECT_EQ(shown("B"), "\"\"");
  EXPECT_EQ(shown("C"), "\"two\"");

  run("LAMBDABUFFER READ ~V1 P\r\nWRITELINE $P ~V4 FOUR\r\nWRITELINE $P ~V0 ZERO");
  EXPECT_EQ(contents(two), "one\r\ntwo\r\n\r\nFOUR\r\n");

  const std::string missing = file("new.txt");
  run("LAMBDABUFFER READ ~V1 P\r\nWRITELINE $P ~V2 ~V65");
  EXPECT_EQ(contents(missing), "\r\nA\r\n");

  const char* faults[] = {"READLINE $P ~V0 R", "READLINE $P ~V-1 R", "WRITELINE $P ~V-1 X", "READLINE $P ~V{1} R"};
  for (const char* line : faults) {
    run(std::string("LAMBDABUFFER READ ~V1 P\r\n") + line + "\r\nSTORE AFTER ~V1");
    EXPECT_NE(engine.lastFault(), "") << line;
    EXPECT_EQ(shown("AFTER"), "0") << line;
  }
  EXPECT_EQ(contents(missing), "\r\nA\r\n");
}

// WRITELINE onto a file its user may not write leaves it as it is, with no
// fault (as for any file that cannot be opened for writing); a writable file
// beside it is written. The superuser, who may write any file, still does.
TEST_F(ConsoleCommands, WriteLineKeepsAReadOnlyFile) {
  const std::string kept = (folder / "kept.txt").string(), open = (folder / "open.txt").string();
  // Writes line 1 of both files; answers what went wrong.
  auto writeBoth = [&](const std::string& keptAfter) {
    Findings found;
    for (const std::string& path : {kept, open}) std::ofstream(path, std::ios::binary) << "one\r\ntwo\r\n";
    found.expect(::chmod(kept.c_str(), 0444) == 0, "no chmod");
    engine.lambdaBuffer[0] = T(kept);
    engine.lambdaBuffer[1] = T(open);
    run("LAMBDABUFFER READ ~V1 K\r\nLAMBDABUFFER READ ~V2 O\r\nWRITELINE $K ~V1 NEW\r\nWRITELINE $O ~V1 NEW");
    found.expectEqual(engine.lastFault(), "", "the script's fault");
    found.expect(sink.shown.empty(), "a message was shown");
    found.expectEqual(contents(open), "NEW\r\ntwo\r\n", "the writable file");
    found.expectEqual(contents(kept), keptAfter, "the read-only file");
    found.expect(std::distance(fs::directory_iterator(folder), fs::directory_iterator()) == 2,
                 "something was left beside the files");
    return found.text();
  };
  EXPECT_EQ(runUnprivileged(folder.string(), [&] { return writeBoth("one\r\ntwo\r\n"); }), "");
  if (::geteuid() != 0) GTEST_SKIP() << "the superuser's write needs the superuser";
  fs::remove(kept);
  EXPECT_EQ(writeBoth("NEW\r\ntwo\r\n"), "");
}

TEST_F(ConsoleCommands, WritingAndColours) {
  run("PUTS ~V65\r\nPUTS HI\r\nPUTI ~V{1,2.5}\r\nSETTEXTLOC ~V3 ~V5\r\nPUTS X\r\nSETTEXTLOC ~V99 ~V-4\r\nPUTS Y");
  EXPECT_EQ(screen.opened, 1);
  std::vector<std::string> text = screen.screenText();
  EXPECT_EQ(text[0], "AHI{1,2.5}");
  EXPECT_EQ(text[2], "    X");
  EXPECT_EQ(text[24], "Y");  // off the screen: the nearest cell, line 25 column 1

  run("SETTEXTCOL ~V20\r\nSETBG ~V1\r\nCLRSCREEN\r\nPUTS ~V{{1,2}}");
  EXPECT_EQ(screen.attribute(), 0x14);
  EXPECT_EQ(screen.cells()[3][0].attribute, 0x14);  // cleared in the current attribute
  EXPECT_EQ(screen.screenText()[0], "{{1,2}}");

  run("FREETEXTWIN");
  EXPECT_FALSE(screen.isOpen());
  run("PUTS AGAIN");
  EXPECT_EQ(screen.opened, 2);
  EXPECT_EQ(screen.screenText()[0], "AGAIN");
}

TEST_F(ConsoleCommands, KeysAndLines) {
  run("GETKEY K");
  EXPECT_EQ(shown("K"), "-1");
  screen.pressKey(97);
  run("GETKEY K\r\nGETKEY L");
  EXPECT_EQ(shown("K"), "97");
  EXPECT_EQ(shown("L"), "-1");

  screen.typeLine("");
  run("PROMPT NAME? R");
  EXPECT_EQ(shown("R"), "\"\"");

  screen.typeLine("abc");
  screen.typeLine("{1,2}");
  screen.typeLine("12");
  run("CLRSCREEN\r\nPROMPTI N? R");
  EXPECT_EQ(shown("R"), "12");
  std::vector<std::string> text = screen.screenText();
  EXPECT_EQ(text[0], "N?");
  EXPECT_EQ(text[1], "A number is expected - try again");
  int retries = 0;
  for (const std::string& line : text) retries += line.find("A number is expected") == 0;
  EXPECT_EQ(retries, 2);

  // No input left: PROMPT yields an empty text, PROMPTI and WAITKEY fault.
  run("PROMPT Q R\r\nSTORE AFTER ~V1");
  EXPECT_EQ(shown("R"), "\"\"");
  EXPECT_EQ(shown("AFTER"), "1");
  for (const char* line : {"PROMPTI Q R", "WAITKEY K"}) {
    run(std::string(line) + "\r\nSTORE AFTER ~V1");
    EXPECT_NE(engine.lastFault(), "") << line;
    EXPECT_EQ(shown("AFTER"), "0") << line;
  }
  screen.pressKey(13);
  run("WAITKEY K");
  EXPECT_EQ(shown("K"), "13");
}

TEST_F(ConsoleCommands, WaitsAndMessages) {
  run("PAUSE ~V1.9\r\nPAUSE ~V0\r\nPAUSE ~V-1\r\nNOTE ~V440 ~V0.25\r\nNOTE ~V440 ~V-1");
  EXPECT_EQ(slept, (std::vector<std::int64_t>{1000, 250}));
  run("MSGWIN HELLO TITLE");
  EXPECT_TRUE(bench.log.text().find("Message Box") != std::string::npos);
  bench.messages.messagesOn = 0;
  run("MSGWIN QUIET TITLE");
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].message, "HELLO");
  EXPECT_EQ(sink.shown[0].title, "TITLE");
}

// The user's command line through /bin/sh: what it does is seen by the next
// line, and what it writes lands on the console.
TEST_F(ConsoleCommands, OsCommandRunsTheCommandLineAndWaits) {
  const std::string made = (folder / "made.txt").string();
  engine.lambdaBuffer[1] = T("echo hello from sh; printf 'x\\r\\ny' > '" + made + "'");
  file("made.txt");
  run("LAMBDABUFFER READ ~V2 C\r\nOSCOMMAND $C\r\nLAMBDABUFFER READ ~V1 P\r\nREADFILE $P R ~V1");
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("R"), "{\"x\",\"y\"}");
  EXPECT_EQ(screen.screenText()[0], "hello from sh");
  EXPECT_EQ(screen.line(), 2);

  // An upper-case word that names no program fails quietly; the script goes on.
  const std::size_t logged = bench.log.text().size();
  run("OSCOMMAND NOSUCHPROGRAMQUENLOR\r\nSTORE AFTER ~V1");
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("AFTER"), "1");
  EXPECT_EQ(bench.log.text().size(), logged);
  EXPECT_TRUE(sink.shown.empty());

  // A number where the command line belongs faults the line.
  run("OSCOMMAND ~V5\r\nSTORE AFTER ~V2");
  EXPECT_EQ(engine.lastFault(), "Script stopped: OSCOMMAND needs a command line (a text) (line 1, OSCOMMAND)\n");
  EXPECT_EQ(shown("AFTER"), "0");
}

TEST_F(ConsoleCommands, CommandPromptRunsTheShellOnTheScriptedInput) {
  const char* old = std::getenv("SHELL");
  const std::string saved = old ? old : "";
  setenv("SHELL", "/bin/sh", 1);
  screen.typeLine("echo shell-was-here");
  screen.typeLine("exit");
  screen.typeLine("echo not-reached");
  run("COMMANDPROMPT\r\nSTORE AFTER ~V1");
  if (old)
    setenv("SHELL", saved.c_str(), 1);
  else
    unsetenv("SHELL");
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown("AFTER"), "1");
  const std::vector<std::string> text = screen.screenText();
  EXPECT_EQ(text[0], "shell-was-here");
  for (const std::string& line : text) EXPECT_EQ(line.find("not-reached"), std::string::npos);
}

// The stop request (Ctrl-C) ends a waiting or a looping script as STOPSCRIPT
// does: no message, nothing after it runs.
TEST_F(ConsoleCommands, StopRequestEndsTheScript) {
  std::atomic<bool>& stop = engine.stopRequest();
  screen.setInterruptFlag(&stop);
  int checks = 0;
  engine.services.checkInput = [&] {
    if (++checks == 3) stop.store(true);  // the user presses Ctrl-C while it loops
  };
  run("LBL TOP\r\nGOTO TOP\r\nSTORE AFTER ~V1");
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(shown("AFTER"), "0");
  EXPECT_FALSE(stop.load());

  // A request left from before a run does not stop the next one.
  stop.store(true);
  run("STORE AFTER ~V1");
  EXPECT_EQ(shown("AFTER"), "1");
}

TEST_F(ConsoleCommands, WithoutAConsoleTheLineFaults) {
  engine.services.console = nullptr;
  run("PUTS A\r\nSTORE AFTER ~V1");
  EXPECT_NE(engine.lastFault(), "");
}

}  // namespace
}  // namespace quenlor::testing
