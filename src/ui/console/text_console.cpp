/*
 * Runs a character-grid window as the scripts' console and turns its toolkit events into console
 * input. Key presses go to the input queue or, while a command runs, to that command's descriptor;
 * the command's output comes back through a watch on loop_. A wait for a key ends on a key, an
 * interrupt or the end of input, which closing the window sets. The factory at the end chooses
 * between this window and the process's terminal.
 */
#include "ui/console/text_console.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console_colours.hpp"
#include "platform/terminal_console.hpp"
#include "toolkit/frame_metrics.hpp"

namespace quenlor::ui::console {

using toolkit::ControlRow;
using toolkit::Kind;

const std::vector<ControlRow>& consoleControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::CharGrid, "", 0, 0, kColumns * kCellWidth, kLines * kCellHeight},
  };
  return rows;
}

WindowConsole::WindowConsole() : platform::Console(kLines, kColumns) { setHost(&loop_, {}); }

WindowConsole::~WindowConsole() {
  if (window_ && toolkit::exists(window_)) toolkit::destroy(window_);
}

void WindowConsole::open() {
  if (isOpen()) return;
  const unsigned frame = toolkit::style::kFrameDialog;
  // The grid needs 80 * 8 = 640 by 25 * 16 = 400 of client area; outerRect turns that into the
  // window size for this frame.
  const toolkit::Rect outer = toolkit::outerRect(frame, {0, 0, kColumns * kCellWidth, kLines * kCellHeight});
  window_ = toolkit::createEx(Kind::Window, kCaption, 0, toolkit::kDefaultPosition, toolkit::kDefaultPosition,
                              outer.width, outer.height, frame);
  const ControlRow& row = consoleControls().front();
  grid_ = toolkit::createEx(row.kind, row.caption, window_, row.x, row.y, row.width, row.height, row.style);
  std::vector<std::int64_t> palette;
  for (const platform::ConsoleColour& c : platform::consoleColours()) palette.push_back(c.rgb);
  toolkit::setGridPalette(grid_, palette);
  toolkit::setHandler(grid_, toolkit::Event::KeyDown, [this](const toolkit::EventInfo& i) { keyDown(i); });
  toolkit::setHandler(grid_, toolkit::Event::KeyPress, [this](const toolkit::EventInfo& i) { keyPress(i); });
  toolkit::setHandler(window_, toolkit::Event::Close, [this](const toolkit::EventInfo&) { closedByUser(); });
  input_.clear();
  inputEnded_ = false;
  // The grid and its handlers are in place before the base opens, since changed drops a redraw
  // while grid_ is 0.
  platform::Console::open();
  toolkit::openWindow(window_);
  toolkit::setFocus(grid_);
}

void WindowConsole::close() {
  const Id window = window_;
  // The ids are zeroed first, so a redraw or a serviceInput that runs during the teardown finds no
  // window and returns.
  window_ = grid_ = 0;
  if (window && toolkit::exists(window)) toolkit::destroy(window);
  platform::Console::close();
}

void WindowConsole::closedByUser() {
  // Whatever waits on the console ends: input as at its end, a command by
  // the hang-up its terminal gets.
  inputEnded_ = true;
  // A negative pid signals the whole process group. The pid must be above 0, because kill with 0
  // would hit this program's own group.
  if (command_ && command_->pid > 0) ::kill(-command_->pid, SIGHUP);
  close();
}

void WindowConsole::changed() {
  if (!grid_) return;
  std::vector<toolkit::GridCell> shown;
  shown.reserve(static_cast<std::size_t>(lines() * columns()));
  for (const auto& row : cells())
    for (const Cell& c : row) shown.push_back(toolkit::GridCell{c.ch, c.attribute});
  toolkit::setGridCells(grid_, lines(), columns(), shown, line(), column());
}

void WindowConsole::waitUntil(const std::function<bool()>& done) { toolkit::runLoopUntil(window_, done); }

void WindowConsole::serviceInput() {
  if (window_) toolkit::processEventsFor(window_);
}

int WindowConsole::pollKey() {
  serviceInput();
  return takeKey().value_or(-1);
}

std::optional<int> WindowConsole::waitKey() {
  waitUntil([this] { return !input_.empty() || inputEnded_ || interrupted(); });
  // An interrupt wins over a key that arrived with it; the key is left in input_.
  if (interrupted()) return std::nullopt;
  return takeKey();
}

std::optional<std::string> WindowConsole::readLine() { return takeLine(); }

void WindowConsole::keyDown(const toolkit::EventInfo& info) {
  if (info.code != 'C' || !(info.shift & toolkit::kControlMask)) return;
  // Ctrl-C: the running script stops as by STOPSCRIPT; a command running
  // here gets it from its terminal as well.
  if (std::atomic<bool>* flag = interruptFlag()) flag->store(true);
  if (command_) sendToCommand(3);
}

void WindowConsole::keyPress(const toolkit::EventInfo& info) {
  // keyDown has dealt with Ctrl-C already. Without this test a command would get it twice, or the
  // queue would hold a stray key.
  if ((info.shift & toolkit::kControlMask) && (info.code == 3 || info.code == 'c' || info.code == 'C')) return;
  if (command_) {
    sendToCommand(static_cast<char>(info.code));
    return;
  }
  input_.push_back(info.code);
}

void WindowConsole::sendToCommand(char byte) {
  if (!command_ || command_->streamFd < 0) return;
  while (::write(command_->streamFd, &byte, 1) < 0 && errno == EINTR) {
  }
}

void WindowConsole::commandStarted(platform::DetachedProcess& process) {
  command_ = &process;
  loop().watchFd(process.streamFd, false, [this](int fd) {
    if (!drainProgramOutput(fd)) loop().unwatchFd(fd, false);
  });
}

void WindowConsole::commandEnded(platform::DetachedProcess& process) {
  // From here keys go to input_ again. The drain below then picks up output that arrived after the
  // watch last fired.
  command_ = nullptr;
  if (process.streamFd < 0) return;
  loop().unwatchFd(process.streamFd, false);
  drainProgramOutput(process.streamFd);
}

std::unique_ptr<platform::Console> makeTextConsole(platform::EventLoop& loop) {
  // Both conditions must hold: with no display but piped input, the window console is still made.
  // Only the terminal console uses loop; a WindowConsole is hosted on its own loop_.
  if (!toolkit::displayAvailable() && ::isatty(0)) {
    auto terminal = std::make_unique<platform::TerminalConsole>(0, 1, 2, kLines, kColumns);
    // Its waits keep the program's loop going, serving no window.
    terminal->setHost(&loop, [](const std::function<bool()>& done) { toolkit::runLoopUntil(0, done); });
    return terminal;
  }
  return std::make_unique<WindowConsole>();
}

}  // namespace quenlor::ui::console
