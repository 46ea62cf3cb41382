// "&MS-DOS Prompt" starts the user's terminal emulator beside the workbench
// and never waits for it; "Quenlor &Help" shows the help file of the program
// folder in a window of the program's own.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal.hpp"
#include "toolkit/testdriver/window_system.hpp"
#include "ui/app_fixture.hpp"
#include "ui/tools/tools_commands.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ToolsCommands, TheUsersTerminalComesFirstThenTheDesktopsChoice) {
  const std::vector<std::string> own = platform::terminalEmulators("my-term");
  ASSERT_GE(own.size(), 3u);
  EXPECT_EQ(own[0], "my-term");
  EXPECT_EQ(own[1], "x-terminal-emulator");
  const std::vector<std::string> none = platform::terminalEmulators("");
  EXPECT_EQ(none.front(), "x-terminal-emulator");
  EXPECT_EQ(none.size() + 1, own.size());
}

TEST(ToolsCommands, PromptStartsTheTerminalAndDoesNotWaitForIt) {
  StartedApp s;
  s.start();
  s.clearLog();
  // A stand-in terminal that says it started, then holds on until the test
  // lets it go: the handler must have returned while it still ran.
  const std::string started = s.folder.path("started");
  const std::string release = s.folder.path("release");
  const std::string ended = s.folder.path("ended");
  const std::string terminal = s.folder.path("bin/fake-terminal");
  writeFile(terminal, "#!/bin/sh\ntouch '" + started + "'\nwhile [ ! -e '" + release +
                          "' ]; do sleep 0.02; done\ntouch '" + ended + "'\n");
  ASSERT_EQ(::chmod(terminal.c_str(), 0755), 0);
  ScopedEnvironment chosen("TERMINAL", terminal);

  ASSERT_TRUE(s.app->call("System_"));
  EXPECT_EQ(s.actions(), std::vector<std::string>{"System Prompt\n"});
  ASSERT_TRUE(td::waitUntil([&] { return std::filesystem::exists(started); }, 20000));
  EXPECT_FALSE(std::filesystem::exists(ended)) << "the handler returned before the terminal ended";
  writeFile(release, "");
  EXPECT_TRUE(td::waitUntil([&] { return std::filesystem::exists(ended); }, 20000));
}

TEST(ToolsCommands, PromptWithNoTerminalProgramSaysWhichWereTried) {
  StartedApp s;
  s.start();
  s.clearLog();
  s.prompter.clear();
  // Nothing on the search path, and the user's choice names no program.
  const std::string emptyBin = s.folder.path("empty-bin");
  std::filesystem::create_directories(emptyBin);
  ScopedEnvironment path("PATH", emptyBin);
  ScopedEnvironment chosen("TERMINAL", "no-such-terminal");

  ASSERT_TRUE(s.app->call("System_"));
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"System Prompt\n", "Message Box\n"}));
  ASSERT_EQ(s.prompter.messageCount(), 1u);
  const toolkit::MessageRequest box = s.prompter.lastMessage();
  EXPECT_EQ(box.title, "MS-DOS Prompt");
  for (const char* program : {"no-such-terminal", "x-terminal-emulator", "xterm"})
    EXPECT_NE(box.text.find(program), std::string::npos) << box.text;
}

// Help shows the help file of the program folder in the program's own
// read-only window (no desktop program is started); a file that cannot be
// read is said in a logged box naming it, and no window opens.
TEST(ToolsCommands, HelpShowsTheHelpFileOrSaysWhyNot) {
  std::string shipped;
  ASSERT_TRUE(readFileBytes(QUENLOR_HELP_FILE, shipped)) << QUENLOR_HELP_FILE;
  struct Case {
    const char* name;
    bool fileThere;
  };
  for (const Case& c : {Case{"the shipped help file there", true}, Case{"no help file", false}}) {
    SCOPED_TRACE(c.name);
    StartedApp s;
    s.start();
    const std::string help = s.app->programFolder + "Quenlor.hlp";
    if (c.fileThere) writeFile(help, shipped);
    s.clearLog();
    s.prompter.clear();

    ASSERT_TRUE(s.app->call("ShowQuenlorHelp"));
    td::processEvents();
    const Id window = s.id(tools::kHelpWindow);
    ASSERT_NE(window, 0);
    if (c.fileThere) {
      EXPECT_EQ(s.actions(), std::vector<std::string>{"Show Quenlor Help\n"});
      EXPECT_EQ(s.prompter.messageCount(), 0u);
      EXPECT_TRUE(td::waitUntil([&] { return td::onScreen(window); })) << "the help window is shown";
      EXPECT_EQ(toolkit::getText(window), "Quenlor Help");
      const std::string text = toolkit::getText(s.id(tools::kHelpText));
      for (const char* part : {"AGENTS AND FILES", "TALKING TO THE AGENT", "TRAINING THE LANGUAGE MAPS",
                               "TEACHING LOGIC AND PERSONALITY", "THE WINDOWS", "SCRIPTS IN BRIEF"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
      EXPECT_EQ(text.size() + std::count(text.begin(), text.end(), '\r'), shipped.size()) << "the whole file";
    } else {
      EXPECT_EQ(s.actions(), (std::vector<std::string>{"Show Quenlor Help\n", "Message Box\n"}));
      ASSERT_EQ(s.prompter.messageCount(), 1u);
      EXPECT_EQ(s.prompter.lastMessage().title, "Quenlor Help");
      EXPECT_EQ(s.prompter.lastMessage().text,
                "Could not open the help file \"" + help + "\": No such file or directory.");
      EXPECT_FALSE(toolkit::isVisible(window));
    }
  }
}

// The build puts the help file beside the program, as it ships.
TEST(ToolsCommands, TheBuildPutsTheHelpFileBesideTheProgram) {
  std::string shipped, placed;
  ASSERT_TRUE(readFileBytes(QUENLOR_HELP_FILE, shipped));
  const std::string program = QUENLOR_PROGRAM_FILE;
  const std::string beside = program.substr(0, program.find_last_of('/') + 1) + "Quenlor.hlp";
  ASSERT_TRUE(readFileBytes(beside, placed)) << beside;
  EXPECT_EQ(placed, shipped);
}

}  // namespace
}  // namespace quenlor::ui::testing
