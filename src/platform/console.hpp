#pragma once
// The text console that scripts talk to: a screen of character cells with a
// cursor (line and column from 1) and an 8-bit colour attribute (low four
// bits the text colour, high four the background; 1 blue, 2 green, 4 red,
// 8 bright). Back ends supply the input and show the screen; the screen
// logic is shared.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process_runner.hpp"

namespace quenlor::platform {

class EventLoop;
class PollLoop;

class Console {
 public:
  Console(int lines = 25, int columns = 80);
  virtual ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Runs the program's loop until done() holds: how the console waits for a
  // key, a line or a command's end while watched descriptors are still
  // served.
  using RunUntil = std::function<void(const std::function<bool()>& done)>;
  // The loop whose descriptors the console watches and how it runs it.
  // Without one the console runs a loop of its own (runs without windows,
  // tests).
  void setHost(EventLoop* loop, RunUntil runUntil);

  // The flag that asks the running script to stop (Ctrl-C at the console);
  // set from the GUI thread or a signal handler. While it is set every wait
  // of the console ends as if the input had ended.
  void setInterruptFlag(std::atomic<bool>* flag) { interrupt_ = flag; }
  bool interrupted() const { return interrupt_ && interrupt_->load(); }
  std::atomic<bool>* interruptFlag() const { return interrupt_; }

  // Runs the command with its standard streams on the console and waits
  // until it ends; the exit code is not kept. False when it did not start.
  bool runCommand(const ProcessRequest& request);

  // Looks at the console's own input now, so that a script that computes
  // for long still sees Ctrl-C; nothing to do for most back ends.
  virtual void serviceInput() {}

  int lines() const { return lines_; }
  int columns() const { return columns_; }

  // Opened by the first command that needs it; closing (FREETEXTWIN) lets the
  // next command open a fresh one.
  virtual void open();
  virtual void close();
  bool isOpen() const { return open_; }

  // Writes at the cursor: LF goes to column 1 of the next line, CR to
  // column 1; the screen scrolls up past its last line.
  void write(std::string_view text);
  // Blanks in the current attribute; the cursor to line 1, column 1.
  void clear();
  // Moves the cursor; a place off the screen moves to the nearest cell on it.
  void moveTo(std::int64_t line, std::int64_t column);
  void setTextColour(int colour) { attribute_ = static_cast<std::uint8_t>((attribute_ & 0xF0) | (colour & 0x0F)); }
  void setBackground(int colour) {
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x0F) | ((colour & 0x0F) << 4));
  }
  std::uint8_t attribute() const { return attribute_; }
  int line() const { return line_; }
  int column() const { return column_; }

  // The code of a key waiting, or -1; never waits.
  virtual int pollKey() = 0;
  // Waits for a key; nullopt when the input has ended.
  virtual std::optional<int> waitKey() = 0;
  // Reads a line typed at the console, without its line end; nullopt when
  // the input has ended before anything was typed.
  virtual std::optional<std::string> readLine() = 0;
  virtual void writeError(std::string_view text) = 0;

  // The screen: characters and attributes by line.
  struct Cell {
    char ch = ' ';
    std::uint8_t attribute = 0x07;
  };
  const std::vector<std::vector<Cell>>& cells() const { return cells_; }
  // The screen's text, one string per line, trailing blanks dropped.
  std::vector<std::string> screenText() const;

 protected:
  virtual void changed() {}
  // Waits in the host's loop (or the console's own) until done() holds.
  virtual void waitUntil(const std::function<bool()>& done);
  EventLoop& loop();

  // How a command's streams reach this console, and what the back end does
  // around it: before it starts, once it runs (watch its output, feed its
  // input), and once it has ended (read what is left).
  virtual ConsoleStreams commandStreams() const = 0;
  virtual void beforeCommand() {}
  virtual void commandStarted(DetachedProcess&) {}
  virtual void commandEnded(DetachedProcess&) {}
  // Writes what a command wrote, leaving out the escape sequences and
  // control characters the screen does not handle (the backspace moves
  // back one column).
  void writeProgramOutput(std::string_view bytes);
  // Reads what waits on a command's stream into the screen; false at its
  // end.
  bool drainProgramOutput(int fd);

  // Keys and typed lines out of a queue of input bytes, as the terminal and
  // window back ends read them: Enter (CR or LF) ends a line, the backspace
  // takes back the last character, and what is typed is echoed.
  std::deque<int> input_;
  bool inputEnded_ = false;
  std::optional<int> takeKey();
  std::optional<std::string> takeLine();

 private:
  void newLine();
  enum class Escape { None, Start, Csi, Osc };
  Escape escape_ = Escape::None;
  bool lastWasCr_ = false;
  EventLoop* loop_ = nullptr;
  RunUntil runUntil_;
  std::unique_ptr<PollLoop> ownLoop_;
  std::atomic<bool>* interrupt_ = nullptr;
  int lines_, columns_;
  bool open_ = false;
  int line_ = 1, column_ = 1;
  std::uint8_t attribute_ = 0x07;
  std::vector<std::vector<Cell>> cells_;
};

// A console in memory for tests: scripted keys and lines in, the screen and
// the error output readable. Commands run on a socket pair: the lines still
// waiting are their input, and what they write lands on the screen.
class MemoryConsole final : public Console {
 public:
  using Console::Console;
  void pressKey(int code) { keys_.push_back(code); }
  void typeLine(std::string line) { lines_.push_back(std::move(line)); }
  int pollKey() override;
  std::optional<int> waitKey() override;
  std::optional<std::string> readLine() override;
  void writeError(std::string_view text) override { errors += text; }
  std::string errors;
  int opened = 0;  // how often it was opened
  void open() override {
    if (!isOpen()) ++opened;
    Console::open();
  }

 protected:
  ConsoleStreams commandStreams() const override { return ConsoleStreams::Pipes; }
  void commandStarted(DetachedProcess& process) override;
  void commandEnded(DetachedProcess& process) override;

 private:
  std::deque<int> keys_;
  std::deque<std::string> lines_;
};

}  // namespace quenlor::platform
