#pragma once
// The program's text console, where the scripts' PUTS, PROMPT, OSCOMMAND ...
// go: the console window (a character grid of 25 lines of 80 columns), or the
// process's terminal when the program runs without a display and its input is
// a terminal.
//
// The console window opens at the first console command and FREETEXTWIN
// destroys it (the next command opens a fresh one). While a script waits for
// a key, a line or a command's end, a nested loop serves the console window
// only, so the rest of the workbench waits. Ctrl-C in it raises the script
// engine's stop request; a command running in it gets Ctrl-C as well.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/console.hpp"
#include "platform/event_loop.hpp"
#include "toolkit/window_table.hpp"
#include "ui/network/toolkit_event_loop.hpp"

namespace quenlor::ui::console {

using toolkit::Id;

inline constexpr std::string_view kCaption = "Quenlor Console";
// Closes the console when it is open (the Encryptor calls it by name before
// its messages, so that they are not behind the console).
inline constexpr std::string_view kCloseRoutine = "closeTextConsole";
inline constexpr int kLines = 25;
inline constexpr int kColumns = 80;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

// The window's one control: the grid filling its client area.
const std::vector<toolkit::ControlRow>& consoleControls();

class WindowConsole final : public platform::Console {
 public:
  WindowConsole();
  ~WindowConsole() override;

  void open() override;
  void close() override;
  int pollKey() override;
  std::optional<int> waitKey() override;
  std::optional<std::string> readLine() override;
  // A console window has one screen: the error output shows on it too.
  void writeError(std::string_view text) override { write(text); }
  void serviceInput() override;

  Id window() const { return window_; }
  Id grid() const { return grid_; }

 protected:
  void changed() override;
  void waitUntil(const std::function<bool()>& done) override;
  platform::ConsoleStreams commandStreams() const override { return platform::ConsoleStreams::PseudoTerminal; }
  void commandStarted(platform::DetachedProcess& process) override;
  void commandEnded(platform::DetachedProcess& process) override;

 private:
  void keyDown(const toolkit::EventInfo& info);
  void keyPress(const toolkit::EventInfo& info);
  void closedByUser();
  void sendToCommand(char byte);

  ToolkitEventLoop loop_;  // its commands' descriptors are watched on the toolkit's loop
  Id window_ = 0;
  Id grid_ = 0;
  platform::DetachedProcess* command_ = nullptr;  // while a command runs
  bool commandEnded_ = false;
};

// The console for this run: the terminal's when there is no display and the
// input is a terminal, else the console window. Its waits run in loop.
std::unique_ptr<platform::Console> makeTextConsole(platform::EventLoop& loop);

}  // namespace quenlor::ui::console
