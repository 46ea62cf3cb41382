#pragma once
// Start-up: one fixed order of steps on the GUI thread, without processing
// any window message, then the main window handed to the message loop. The
// program ends when the main window closes, with exit code 0.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"

namespace quenlor::ui {

struct StartupOptions {
  std::string programPath;             // the program file; its folder holds settings.ini
  std::vector<std::string> arguments;  // the command-line words after the program
  // The folder for the carried pictures, ending with '/'; "" for none (every
  // picture is then left out). Unset: the private temporary folder.
  std::optional<std::string> tempFolder;
};

// A family of windows joins start-up with a build function (run at the
// window-building step) and, when it binds its handlers itself, a bind
// function (run at the handler-binding step, after the pending bindings).
struct WindowFamily {
  std::string_view name;
  std::function<void(App&)> build;
  std::function<void(App&)> bind;
};
// In building order: the main window first.
const std::vector<WindowFamily>& windowFamilies();

struct StartupStep {
  std::string_view name;
  std::function<void()> run;
};
// The steps before the message loop, in order: "commandLine", "tempFolder",
// "embeddedPictures", "tables", "splash", "windows", "picturesAndFonts",
// "bindHandlers", "destroySplash".
std::vector<StartupStep> startupSteps(App& app, const StartupOptions& options);
void runStartup(App& app, const StartupOptions& options);

// Start-up, then the message loop until the main window closes; answers
// the exit code (0). The loop runs once per process.
int runProgram(App& app, const StartupOptions& options);
// The program file's path and the command-line words after it.
StartupOptions commandLineOptions(int argc, char** argv);
// runProgram as the process's last work: afterwards the agent's tables are
// left to the end of the process (leaveTablesToProcessEnd), so nothing may
// use the agent after it.
int runToProcessEnd(App& app, const StartupOptions& options);
// The program itself: the toolkit gets the command line, then
// runToProcessEnd with the program file's path and the command-line words.
// companionImage is the companion's executable that the program carries.
int runQuenlor(int argc, char** argv, std::span<const unsigned char> companionImage = {});

// The path of the running program file (as the system reports it).
std::string executablePath(const char* argv0);

}  // namespace quenlor::ui
