/*
 * Draws the console's cells on a real terminal and feeds its key bytes into the input queue.
 * Output goes through changed, which compares the cells with drawn_, the copy of what the terminal
 * shows, and sends only the differences. Input goes through readWaiting, called directly or by the
 * event loop while watchInput is on. Terminal modes and the SIGINT handler are taken over in open
 * and given back in close; beforeCommand and commandEnded hand the modes over and back around a
 * command.
 */
#include "platform/terminal_console.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console_colours.hpp"
#include "platform/event_loop.hpp"

namespace quenlor::platform {

namespace {

// The flag SIGINT raises; lock-free, so the handler may store through it.
std::atomic<std::atomic<bool>*> interruptTarget{nullptr};
static_assert(std::atomic<bool>::is_always_lock_free);

// Runs in signal context, so it does nothing beyond lock-free atomic work.
extern "C" void onInterrupt(int) {
  if (std::atomic<bool>* flag = interruptTarget.load()) flag->store(true);
}

// Lines and columns count from 1 here: place(3, 5) gives ESC[3;5H.
std::string place(int line, int column) { return "\x1b[" + std::to_string(line) + ";" + std::to_string(column) + "H"; }

}  // namespace

TerminalConsole::TerminalConsole(int inFd, int outFd, int errFd, int lines, int columns)
    : Console(lines, columns), in_(inFd), out_(outFd), err_(errFd) {}

TerminalConsole::~TerminalConsole() {
  if (isOpen()) close();
  // The watch's callback holds this, so it must not outlive the object.
  watchInput(false);
}

void TerminalConsole::setModes() {
  // The modesSet_ test keeps a second call from saving the raw modes over the user's. Input that
  // is no terminal, such as a pipe, is left alone.
  if (modesSet_ || !isatty(in_) || tcgetattr(in_, &saved_) != 0) return;
  termios raw = saved_;
  // Keys one by one without echo; Ctrl-C still raises SIGINT.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(in_, TCSANOW, &raw) == 0) modesSet_ = true;
}

void TerminalConsole::restoreModes() {
  if (!modesSet_) return;
  tcsetattr(in_, TCSANOW, &saved_);
  modesSet_ = false;
}

void TerminalConsole::open() {
  if (isOpen()) return;
  setModes();
  if (!handlerSet_ && interruptFlag()) {
    // Stored before the handler is installed, so that the first signal already finds its flag.
    interruptTarget.store(interruptFlag());
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a wait in poll sees the interrupt
    if (sigaction(SIGINT, &action, &oldInterrupt_) == 0) handlerSet_ = true;
  }
  // Gives drawn_ the shape of the cells; its contents do not count yet, as redrawAll_ makes the
  // next pass send every cell.
  drawn_ = cells();
  redrawAll_ = true;
  emit("\x1b[0m\x1b[2J");
  Console::open();
}

void TerminalConsole::close() {
  if (!isOpen()) return;
  Console::close();
  emit("\x1b[0m" + place(lines(), 1) + "\r\n");
  restoreModes();
  if (handlerSet_) {
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    interruptTarget.store(nullptr);
    handlerSet_ = false;
  }
}

void TerminalConsole::emit(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(out_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Moves the cursor only where a run of changed cells breaks. After the cell at c = 0, atColumn is
// 2, which matches c + 1 for the next cell, so no move is sent. After the last column nothing
// matches, so each line is placed explicitly and wrapping is not relied on.
void TerminalConsole::changed() {
  if (!isOpen()) return;
  const auto& now = cells();
  std::string out;
  int attribute = -1;
  int atLine = 0, atColumn = 0;  // where the terminal's cursor is after the last cell drawn
  for (int l = 0; l < lines(); ++l) {
    for (int c = 0; c < columns(); ++c) {
      const Cell& cell = now[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)];
      Cell& old = drawn_[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)];
      if (!redrawAll_ && cell.ch == old.ch && cell.attribute == old.attribute) continue;
      if (atLine != l + 1 || atColumn != c + 1) out += place(l + 1, c + 1);
      if (cell.attribute != attribute) {
        attribute = cell.attribute;
        out += ansiAttribute(cell.attribute);
      }
      out += cell.ch;
      old = cell;
      atLine = l + 1;
      atColumn = c + 2;
    }
  }
  redrawAll_ = false;
  out += place(line(), column());
  emit(out);
}

void TerminalConsole::readWaiting() {
  char buffer[256];
  for (;;) {
    pollfd p{in_, POLLIN, 0};
    // A timeout of 0 only asks whether something waits, so the read below does not hold up the
    // program.
    if (poll(&p, 1, 0) <= 0) return;
    ssize_t n = ::read(in_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      inputEnded_ = true;
      watchInput(false);
      return;
    }
    // Through unsigned char, byte 0xE9 becomes 233 and not a negative number that could be
    // confused with pollKey's -1.
    for (ssize_t i = 0; i < n; ++i) input_.push_back(static_cast<unsigned char>(buffer[i]));
  }
}

void TerminalConsole::watchInput(bool on) {
  if (on == watching_) return;
  watching_ = on;
  if (on)
    loop().watchFd(in_, false, [this](int) { readWaiting(); });
  else
    loop().unwatchFd(in_, false);
}

int TerminalConsole::pollKey() {
  readWaiting();
  return takeKey().value_or(-1);
}

std::optional<int> TerminalConsole::waitKey() {
  readWaiting();
  if (input_.empty() && !inputEnded_) {
    watchInput(true);
    waitUntil([this] { return !input_.empty() || inputEnded_ || interrupted(); });
    watchInput(false);
  }
  // An interrupt goes before a waiting key, which stays in the queue.
  if (interrupted()) return std::nullopt;
  return takeKey();
}

std::optional<std::string> TerminalConsole::readLine() {
  readWaiting();
  if (!inputEnded_) watchInput(true);
  std::optional<std::string> line = takeLine();
  watchInput(false);
  return line;
}

void TerminalConsole::writeError(std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(err_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void TerminalConsole::beforeCommand() {
  // The command gets the terminal as the user set it up.
  emit("\x1b[0m\r\n");
  restoreModes();
}

void TerminalConsole::commandEnded(DetachedProcess&) {
  setModes();
  // The command may have written anywhere, so drawn_ no longer tells what the terminal shows.
  redrawAll_ = true;
  changed();
}

}  // namespace quenlor::platform
