#pragma once
// The loop that drives work waiting on file descriptors and timers on the GUI
// thread: the window toolkit's loop in the program, PollLoop in tests and
// runs without windows.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace quenlor::platform {

class EventLoop {
 public:
  using TimerId = std::uint64_t;
  virtual ~EventLoop() = default;
  // fn runs on the loop's thread whenever fd is readable (writable when
  // forWrite), until unwatchFd. One watch per (fd, direction).
  virtual void watchFd(int fd, bool forWrite, std::function<void(int fd)> fn) = 0;
  virtual void unwatchFd(int fd, bool forWrite) = 0;
  // fn runs on the loop's thread soon. Any thread may call it.
  virtual void post(std::function<void()> fn) = 0;
  // fn runs once after milliseconds unless cancelled first; ids are never 0.
  virtual TimerId startTimer(int milliseconds, std::function<void()> fn) = 0;
  virtual void cancelTimer(TimerId id) = 0;
};

// A plain poll(2) loop.
class PollLoop final : public EventLoop {
 public:
  PollLoop();
  ~PollLoop() override;
  void watchFd(int fd, bool forWrite, std::function<void(int fd)> fn) override;
  void unwatchFd(int fd, bool forWrite) override;
  void post(std::function<void()> fn) override;
  TimerId startTimer(int milliseconds, std::function<void()> fn) override;
  void cancelTimer(TimerId id) override;

  // Waits at most timeoutMilliseconds for something to do and does it.
  void runOnce(int timeoutMilliseconds);
  // Runs until done() holds or maxMilliseconds have passed; answers done().
  bool runUntil(const std::function<bool()>& done, int maxMilliseconds);

 private:
  struct Watch {
    int fd;
    bool forWrite;
    std::shared_ptr<std::function<void(int)>> fn;
  };
  struct Timer {
    std::int64_t due;  // steady clock, ms
    std::function<void()> fn;
  };
  std::vector<Watch> watches_;
  std::map<TimerId, Timer> timers_;
  TimerId nextTimer_ = 1;
  std::mutex postLock_;
  std::vector<std::function<void()>> posted_;
  int wake_[2] = {-1, -1};
};

}  // namespace quenlor::platform
