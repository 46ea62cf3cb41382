/*
 * Keeps a screen of character cells with a cursor, runs commands whose output lands on it, and
 * builds typed lines from queued input bytes. Text ends up in write(), which wraps, scrolls and
 * then calls changed(); program output first passes a filter that drops escape sequences. Waiting
 * goes through waitUntil(), so watched descriptors are served while a command runs or a line is
 * typed. The in-memory back end replaces the input with scripted queues and feeds a command from
 * its waiting lines.
 */
#include "platform/console.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/event_loop.hpp"

namespace quenlor::platform {

Console::Console(int lines, int columns)
    : lines_(std::max(1, lines)),
      columns_(std::max(1, columns)),
      cells_(static_cast<std::size_t>(lines_), std::vector<Cell>(static_cast<std::size_t>(columns_))) {}

Console::~Console() = default;

void Console::setHost(EventLoop* loop, RunUntil runUntil) {
  loop_ = loop;
  runUntil_ = std::move(runUntil);
}

EventLoop& Console::loop() {
  if (loop_) return *loop_;
  if (!ownLoop_) ownLoop_ = std::make_unique<PollLoop>();
  return *ownLoop_;
}

// The host's way of running its loop takes precedence. Otherwise loop() creates the console's own
// loop on first use, and the repeat matters because runUntil() gives up after INT_MAX
// milliseconds, about 24 days.
void Console::waitUntil(const std::function<bool()>& done) {
  if (runUntil_) {
    runUntil_(done);
    return;
  }
  loop();
  while (!ownLoop_->runUntil(done, INT_MAX)) {
  }
}

bool Console::runCommand(const ProcessRequest& request) {
  if (!isRunnable(request)) return false;
  beforeCommand();
  DetachedProcess process = startDetached(request, commandStreams(), lines_, columns_);
  // A failed start still reaches commandEnded(), so each beforeCommand() is paired with it;
  // overrides must cope with a process that never ran.
  if (process.pid < 0) {
    commandEnded(process);
    return false;
  }
  bool ended = false;
  EventLoop& l = loop();
  const int endFd = process.endFd;
  l.watchFd(endFd, false, [&ended, &l](int fd) {
    ended = true;
    l.unwatchFd(fd, false);
  });
  commandStarted(process);
  waitUntil([&ended] { return ended; });
  // The handler holds references to locals of this call, so its watch must be gone before
  // returning, even if the host's wait came back early.
  l.unwatchFd(endFd, false);
  commandEnded(process);
  process.closeDescriptors();
  return true;
}

// The escape state is a member, so a sequence split between two reads is still dropped whole. For
// "\x1b[31mHi" the states go Start, Csi, then None at the 'm', and only "Hi" is shown.
void Console::writeProgramOutput(std::string_view bytes) {
  std::string shown;
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    switch (escape_) {
      case Escape::Start: escape_ = c == '[' ? Escape::Csi : c == ']' ? Escape::Osc : Escape::None; continue;
      case Escape::Csi:
        if (c >= 0x40 && c <= 0x7E) escape_ = Escape::None;
        continue;
      case Escape::Osc:
        // Ends at BEL or at the backslash of ESC \; the ESC before that backslash is swallowed as
        // part of the sequence.
        if (c == 7 || c == '\\') escape_ = Escape::None;
        continue;
      case Escape::None: break;
    }
    if (c == 27) {
      escape_ = Escape::Start;
      continue;
    }
    if (c == '\b') {
      // Pending text goes out first, because column_ only counts what has been written.
      write(shown);
      shown.clear();
      if (column_ > 1) --column_;
      continue;
    }
    if (c == '\t') {
      write(shown);
      // Tab stops are eight columns apart: from column 10 this gives 8 - 9 % 8 = 7 blanks, leading
      // to column 17.
      shown.assign(static_cast<std::size_t>(8 - (column_ - 1) % 8), ' ');
      continue;
    }
    if (c == '\n' || c == '\r' || c >= 32) shown += ch;
  }
  write(shown);
}

bool Console::drainProgramOutput(int fd) {
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return true;
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // the end, or EIO once a terminal's last user has gone
    writeProgramOutput(std::string_view(buffer, static_cast<std::size_t>(n)));
  }
}

std::optional<int> Console::takeKey() {
  if (input_.empty()) return std::nullopt;
  int k = input_.front();
  input_.pop_front();
  return k;
}

std::optional<std::string> Console::takeLine() {
  std::string line;
  bool any = false;
  for (;;) {
    waitUntil([this] { return !input_.empty() || inputEnded_ || interrupted(); });
    if (interrupted()) return std::nullopt;
    // Input that ends in mid-line still yields the partial line. Once a character was typed, even
    // one since erased, the result is a string and not nullopt.
    if (input_.empty()) return any ? std::optional<std::string>(line) : std::nullopt;
    const int c = input_.front();
    input_.pop_front();
    // The CR has already ended a line, possibly in an earlier call, which is why the flag outlives
    // the call.
    if (c == '\n' && lastWasCr_) {
      lastWasCr_ = false;
      continue;  // the LF of a CR LF pair
    }
    lastWasCr_ = c == '\r';
    if (c == '\r' || c == '\n') return line;
    any = true;
    if (c == 8 || c == 127) {
      if (!line.empty()) {
        line.pop_back();
        // write(" ") blanks the cell but advances the cursor again, hence the second step back and
        // the extra changed() for the final position.
        if (column_ > 1) {
          --column_;
          write(" ");
          --column_;
          changed();
        }
      }
      continue;
    }
    if (c == 4 && line.empty()) return std::nullopt;  // Ctrl-D on an empty line
    if (c < 32) continue;
    line += static_cast<char>(c);
    write(std::string(1, static_cast<char>(c)));
  }
}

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
  // On the last line the top row is dropped and a blank one added in the current attribute, so the
  // row count and line_ stay the same.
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
    // Wrapping waits for the next character: after filling column 80 of 80, column_ is 81, and a
    // following LF moves down just one line.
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
  // Clamped while still 64 bits wide, so a huge value cannot wrap when narrowed to int.
  line_ = static_cast<int>(std::clamp<std::int64_t>(line, 1, lines_));
  column_ = static_cast<int>(std::clamp<std::int64_t>(column, 1, columns_));
  changed();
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

void MemoryConsole::commandStarted(DetachedProcess& process) {
  // The lines still waiting are the command's input; then its input ends.
  std::string input;
  while (!lines_.empty()) {
    input += lines_.front();
    input += '\n';
    lines_.pop_front();
  }
  std::size_t sent = 0;
  while (sent < input.size()) {
    // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE, and a short send
    // resumes at the offset reached.
    ssize_t n = ::send(process.streamFd, input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(process.streamFd, SHUT_WR);
  loop().watchFd(process.streamFd, false, [this](int fd) {
    if (!drainProgramOutput(fd)) loop().unwatchFd(fd, false);
  });
}

void MemoryConsole::commandEnded(DetachedProcess& process) {
  if (process.streamFd < 0) return;
  loop().unwatchFd(process.streamFd, false);
  // Output may still be queued when the process ends; it is read here, before runCommand() closes
  // the descriptors.
  drainProgramOutput(process.streamFd);
}

}  // namespace quenlor::platform
