#include "platform/console.hpp"

#include <algorithm>

namespace quenlor::platform {

Console::Console(int lines, int columns)
    : lines_(std::max(1, lines)), columns_(std::max(1, columns)),
      cells_(static_cast<std::size_t>(lines_), std::vector<Cell>(static_cast<std::size_t>(columns_))) {}

void Console::open() {
  if (open_) return;
  open_ = true;
  line_ = column_ = 1;
  attribute_ = 0x07;
  for (auto& row : cells_) std::fill(row.begin(), row.end(), Cell{});
  changed();
}

void Console::close() {
  open_ = false;
  changed();
}

void Console::newLine() {
  column_ = 1;
  if (line_ < lines_) {
    ++line_;
    return;
  }
  cells_.erase(cells_.begin());
  cells_.emplace_back(static_cast<std::size_t>(columns_), Cell{' ', attribute_});
}

void Console::write(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      newLine();
      continue;
    }
    if (c == '\r') {
      column_ = 1;
      continue;
    }
    if (column_ > columns_) newLine();
    cells_[static_cast<std::size_t>(line_ - 1)][static_cast<std::size_t>(column_ - 1)] = Cell{c, attribute_};
    ++column_;
  }
  changed();
}

void Console::clear() {
  for (auto& row : cells_) std::fill(row.begin(), row.end(), Cell{' ', attribute_});
  line_ = column_ = 1;
  changed();
}

void Console::moveTo(std::int64_t line, std::int64_t column) {
  line_ = static_cast<int>(std::clamp<std::int64_t>(line, 1, lines_));
  column_ = static_cast<int>(std::clamp<std::int64_t>(column, 1, columns_));
}

std::vector<std::string> Console::screenText() const {
  std::vector<std::string> out;
  for (const auto& row : cells_) {
    std::string s;
    for (const Cell& c : row) s += c.ch;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out.push_back(s);
  }
  return out;
}

int MemoryConsole::pollKey() {
  if (keys_.empty()) return -1;
  int k = keys_.front();
  keys_.pop_front();
  return k;
}

std::optional<int> MemoryConsole::waitKey() {
  if (keys_.empty()) return std::nullopt;
  return pollKey();
}

std::optional<std::string> MemoryConsole::readLine() {
  if (lines_.empty()) return std::nullopt;
  std::string s = std::move(lines_.front());
  lines_.pop_front();
  return s;
}

}  // namespace quenlor::platform
