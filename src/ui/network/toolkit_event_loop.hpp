#pragma once
// The event loop of the script's network transfers on the window toolkit's
// loop: descriptor watches, posted calls and window-free timers.

#include "platform/event_loop.hpp"

namespace quenlor::ui {

class ToolkitEventLoop final : public platform::EventLoop {
 public:
  void watchFd(int fd, bool forWrite, std::function<void(int fd)> fn) override;
  void unwatchFd(int fd, bool forWrite) override;
  void post(std::function<void()> fn) override;
  TimerId startTimer(int milliseconds, std::function<void()> fn) override;
  void cancelTimer(TimerId id) override;
};

}  // namespace quenlor::ui
