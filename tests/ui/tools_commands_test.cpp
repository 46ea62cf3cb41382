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

TEST(ToolsCommands, HelpOpensTheHelpFileOfTheProgramFolder) {
  StartedApp s;
  s.start();
  s.clearLog();
  s.prompter.clear();
  // No help file is there: the desktop's opener gets it all the same and
  // reports the missing file in its own way.
  s.desktop.answer = false;
  ASSERT_TRUE(s.app->call("ShowQuenlorHelp"));
  EXPECT_EQ(s.actions(), std::vector<std::string>{"Show Quenlor Help\n"});
  EXPECT_EQ(s.desktop.opened, std::vector<std::string>{s.app->programFolder + "Quenlor.hlp"});
  EXPECT_EQ(s.prompter.messageCount(), 0u) << "the workbench shows nothing of its own";
}

}  // namespace
}  // namespace quenlor::ui::testing
