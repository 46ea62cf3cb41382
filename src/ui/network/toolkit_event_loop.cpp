/*
 * Forwards each event-loop call straight to the toolkit function that does the work and keeps no
 * state of its own. A timer id is the toolkit's single-shot id cast to TimerId, and cast back to
 * int for cancelling.
 */
#include "ui/network/toolkit_event_loop.hpp"

#include "toolkit/toolkit.hpp"

namespace quenlor::ui {

void ToolkitEventLoop::watchFd(int fd, bool forWrite, std::function<void(int)> fn) {
  toolkit::watchFd(fd, forWrite, std::move(fn));
}

void ToolkitEventLoop::unwatchFd(int fd, bool forWrite) { toolkit::unwatchFd(fd, forWrite); }

void ToolkitEventLoop::post(std::function<void()> fn) { toolkit::post(std::move(fn)); }

platform::EventLoop::TimerId ToolkitEventLoop::startTimer(int milliseconds, std::function<void()> fn) {
  return static_cast<TimerId>(toolkit::startSingleShot(milliseconds, std::move(fn)));
}

void ToolkitEventLoop::cancelTimer(TimerId id) { toolkit::cancelSingleShot(static_cast<int>(id)); }

}  // namespace quenlor::ui
