// "&MS-DOS Prompt" starts the user's terminal emulator beside the workbench
// and never waits for it; "Quenlor &Help" hands the help file in the program
// folder to the desktop's opener.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal.hpp"
#include "ui/app_fixture.hpp"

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

// The help file is handed to the desktop only when it is there; a missing
// file, or a desktop that takes no file, is said in a logged box naming it.
TEST(ToolsCommands, HelpOpensTheHelpFileOrSaysWhyNot) {
  struct Case {
    const char* name;
    bool fileThere;
    bool desktopTakesIt;
    bool boxShown;
    bool handedOver;
  };
  const Case cases[] = {
      {"file there, desktop opens it", true, true, false, true},
      {"no help file", false, true, true, false},
      {"file there, desktop refuses", true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartedApp s;
    s.start();
    const std::string help = s.app->programFolder + "Quenlor.hlp";
    if (c.fileThere) writeFile(help, "help");
    s.clearLog();
    s.prompter.clear();
    s.desktop.answer = c.desktopTakesIt;

    ASSERT_TRUE(s.app->call("ShowQuenlorHelp"));
    EXPECT_EQ(s.desktop.opened, c.handedOver ? std::vector<std::string>{help} : std::vector<std::string>{});
    if (c.boxShown) {
      EXPECT_EQ(s.actions(), (std::vector<std::string>{"Show Quenlor Help\n", "Message Box\n"}));
      ASSERT_EQ(s.prompter.messageCount(), 1u);
      EXPECT_EQ(s.prompter.lastMessage().title, "Quenlor Help");
      EXPECT_NE(s.prompter.lastMessage().text.find(help), std::string::npos) << s.prompter.lastMessage().text;
    } else {
      EXPECT_EQ(s.actions(), std::vector<std::string>{"Show Quenlor Help\n"});
      EXPECT_EQ(s.prompter.messageCount(), 0u);
    }
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
