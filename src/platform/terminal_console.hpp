#pragma once
// The text console on the process's terminal, for runs without a display:
// the screen is drawn with ANSI sequences (only the cells that changed), keys
// are read one by one (termios non-canonical, no echo; the console echoes
// what a line holds itself), and Ctrl-C (SIGINT) raises the interrupt flag
// while the console is open. A command gets the terminal handed over: the
// saved modes come back while it runs, and the screen is redrawn after it.

#include <signal.h>
#include <termios.h>

#include <vector>

#include "platform/console.hpp"

namespace quenlor::platform {

class TerminalConsole final : public Console {
 public:
  explicit TerminalConsole(int inFd = 0, int outFd = 1, int errFd = 2, int lines = 25, int columns = 80);
  ~TerminalConsole() override;

  void open() override;
  void close() override;
  int pollKey() override;
  std::optional<int> waitKey() override;
  std::optional<std::string> readLine() override;
  void writeError(std::string_view text) override;

 protected:
  void changed() override;
  ConsoleStreams commandStreams() const override { return ConsoleStreams::Inherit; }
  void beforeCommand() override;
  void commandEnded(DetachedProcess& process) override;

 private:
  void readWaiting();
  void watchInput(bool on);
  void setModes();
  void restoreModes();
  void emit(std::string_view bytes);

  int in_, out_, err_;
  bool modesSet_ = false;
  bool watching_ = false;
  termios saved_{};
  bool handlerSet_ = false;
  struct sigaction oldInterrupt_ {};
  std::vector<std::vector<Cell>> drawn_;
  bool redrawAll_ = true;
};

}  // namespace quenlor::platform
