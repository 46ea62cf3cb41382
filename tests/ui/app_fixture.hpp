#pragma once
// A started workbench for the window tests: a fixed clock and draws, the
// scripted prompter, a private folder that holds the program folder (where
// settings.ini is looked for) and the temporary folder, and the whole
// start-up sequence run up to the hand-over to the message loop.

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/log.hpp"
#include "core/workbench.hpp"
#include "files/safe_write.hpp"
#include "scratch_folder.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/testdriver/scripted_prompter.hpp"
#include "ui/app.hpp"
#include "ui/startup/startup_sequence.hpp"

namespace quenlor::ui::testing {

namespace fs = std::filesystem;

using quenlor::testing::readFile;
using quenlor::testing::ScratchFolder;

inline void writeFile(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(writeFileSafely(path, bytes)) << path;
}

// Keeps the current folder across a test (loading the settings moves it).
class KeepCurrentFolder {
 public:
  KeepCurrentFolder() {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer)) folder_ = buffer;
  }
  ~KeepCurrentFolder() {
    if (!folder_.empty()) (void)::chdir(folder_.c_str());
  }

 private:
  std::string folder_;
};

struct StartedApp {
  KeepCurrentFolder keepFolder;
  ScratchFolder folder;
  ManualClock clock;
  SequenceRandom random;
  toolkit::testdriver::ScriptedPrompter prompter;
  std::unique_ptr<App> app;
  StartupOptions options;

  // Builds the App and runs start-up up to (not including) the main window's
  // opening. arguments: the command-line words. tempFolder: nullopt for the
  // scratch folder's "tmp/", or the folder to use ("" for none).
  explicit StartedApp(std::vector<std::string> arguments = {}, std::optional<std::string> tempFolder = std::nullopt) {
    fs::create_directories(folder.path("bin"));
    fs::create_directories(folder.path("tmp"));
    options.programPath = folder.path("bin/quenlor");
    options.arguments = std::move(arguments);
    options.tempFolder = tempFolder ? *tempFolder : folder.path("tmp/");
    app = std::make_unique<App>(clock, random);
    // Ticks come only when a test fires them: a tick logs, and a stray one
    // would land in the middle of a test's log.
    toolkit::testdriver::holdTimers(true);
  }

  ~StartedApp() {
    toolkit::testdriver::resetInput();
    app.reset();
    toolkit::processEvents();
    // Only now: a tick delivered while the App went would reach a test
    // that has already ended.
    toolkit::testdriver::holdTimers(false);
  }

  void runStartup() { ui::runStartup(*app, options); }
  // runStartup, then the main window opens: its open handler `startup` runs.
  void start() {
    runStartup();
    toolkit::openWindow(mainWindow());
    toolkit::processEvents();
  }

  Id mainWindow() const { return app->id(names::kAutoMapWindow); }
  Id id(std::string_view name) const { return app->id(name); }
  std::string log() const { return app->workbench.log.text(); }
  // The action texts of the log, oldest first ("Start Engine\n", ...).
  std::vector<std::string> actions() const {
    std::vector<std::string> lines;
    const std::string& text = app->workbench.log.text();
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find('\n', pos);
      if (end == std::string::npos) end = text.size() - 1;
      std::string line = text.substr(pos, end - pos + 1);
      // "Time: " + stamp (a list in braces and five blanks) + action text.
      std::size_t close = line.find('}');
      lines.push_back(close == std::string::npos ? line : line.substr(close + 6));
      pos = end + 1;
    }
    return {lines.rbegin(), lines.rend()};
  }
  void clearLog() { app->workbench.log.clear(); }
};

}  // namespace quenlor::ui::testing
