#pragma once
// The text console that scripts talk to: a screen of character cells with a
// cursor (line and column from 1) and an 8-bit colour attribute (low four
// bits the text colour, high four the background; 1 blue, 2 green, 4 red,
// 8 bright). Back ends supply the input and show the screen; the screen
// logic is shared.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlor::platform {

class Console {
 public:
  Console(int lines = 25, int columns = 80);
  virtual ~Console() = default;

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

 private:
  void newLine();
  int lines_, columns_;
  bool open_ = false;
  int line_ = 1, column_ = 1;
  std::uint8_t attribute_ = 0x07;
  std::vector<std::vector<Cell>> cells_;
};

// A console in memory for tests: scripted keys and lines in, the screen and
// the error output readable.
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

 private:
  std::deque<int> keys_;
  std::deque<std::string> lines_;
};

}  // namespace quenlor::platform
