/*
 * Serves descriptor watches, posted functions and one-shot timers in that order, one round per
 * runOnce(). Only the posted queue is locked, since other threads may add to it; watches and
 * timers belong to the loop's thread. A byte in the wake pipe cuts a running poll short after a
 * post.
 */
#include "platform/event_loop.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace quenlor::platform {

namespace {
std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

PollLoop::PollLoop() {
  // Non-blocking, so that draining stops once the pipe is empty and a full pipe never stalls
  // post(). With -1 poll ignores the entry, and posted work waits for the next round.
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
}

PollLoop::~PollLoop() {
  if (wake_[0] >= 0) close(wake_[0]);
  if (wake_[1] >= 0) close(wake_[1]);
}

void PollLoop::watchFd(int fd, bool forWrite, std::function<void(int)> fn) {
  unwatchFd(fd, forWrite);
  if (fd < 0 || !fn) return;
  watches_.push_back(Watch{fd, forWrite, std::make_shared<std::function<void(int)>>(std::move(fn))});
}

void PollLoop::unwatchFd(int fd, bool forWrite) {
  std::erase_if(watches_, [&](const Watch& w) { return w.fd == fd && w.forWrite == forWrite; });
}

void PollLoop::post(std::function<void()> fn) {
  {
    std::lock_guard lock(postLock_);
    posted_.push_back(std::move(fn));
  }
  // The function is queued before the byte is written, so a loop that wakes finds it.
  if (wake_[1] >= 0) {
    char b = 1;
    [[maybe_unused]] ssize_t n = write(wake_[1], &b, 1);
  }
}

EventLoop::TimerId PollLoop::startTimer(int milliseconds, std::function<void()> fn) {
  TimerId id = nextTimer_++;
  timers_[id] = Timer{nowMs() + std::max(0, milliseconds), std::move(fn)};
  return id;
}

void PollLoop::cancelTimer(TimerId id) { timers_.erase(id); }

void PollLoop::runOnce(int timeoutMilliseconds) {
  std::int64_t now = nowMs();
  int timeout = timeoutMilliseconds;
  for (const auto& [id, t] : timers_)
    timeout = static_cast<int>(std::min<std::int64_t>(timeout, std::max<std::int64_t>(0, t.due - now)));
  {
    std::lock_guard lock(postLock_);
    if (!posted_.empty()) timeout = 0;
  }
  std::vector<pollfd> fds;
  // The pipe takes slot 0, so slot i belongs to watches_[i - 1]; that holds only until the first
  // handler runs.
  fds.push_back(pollfd{wake_[0], POLLIN, 0});
  for (const Watch& w : watches_) fds.push_back(pollfd{w.fd, static_cast<short>(w.forWrite ? POLLOUT : POLLIN), 0});
  poll(fds.data(), fds.size(), timeout);

  if (fds[0].revents) {
    char buf[64];
    while (read(wake_[0], buf, sizeof buf) > 0) {
    }
  }
  // Handlers may watch and unwatch: call from a snapshot, skipping watches
  // that went away meanwhile.
  std::vector<Watch> ready;
  for (std::size_t i = 1; i < fds.size(); ++i)
    if (fds[i].revents) ready.push_back(watches_[i - 1]);
  for (const Watch& w : ready) {
    // Comparing the function pointer as well keeps a watch replaced during this round from
    // receiving the old one's event. The shared copy keeps a handler alive while it unwatches
    // itself.
    auto still = std::find_if(watches_.begin(), watches_.end(),
                              [&](const Watch& x) { return x.fd == w.fd && x.forWrite == w.forWrite && x.fn == w.fn; });
    if (still != watches_.end()) (*w.fn)(w.fd);
  }

  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postLock_);
    // Taken out under the lock but run outside it, so a function may post again; that work runs in
    // the next round.
    posted.swap(posted_);
  }
  for (auto& fn : posted) fn();

  now = nowMs();
  std::vector<TimerId> due;
  for (const auto& [id, t] : timers_)
    if (t.due <= now) due.push_back(id);
  for (TimerId id : due) {
    // Looked up again because an earlier callback may have cancelled it. Erasing before the call
    // makes the timer one-shot and lets the callback start others.
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;
    auto fn = std::move(it->second.fn);
    timers_.erase(it);
    fn();
  }
}

bool PollLoop::runUntil(const std::function<bool()>& done, int maxMilliseconds) {
  const std::int64_t end = nowMs() + maxMilliseconds;
  while (!done()) {
    std::int64_t left = end - nowMs();
    if (left <= 0) return done();
    // Slices of at most 50 ms let done() notice a change that wakes no descriptor, such as a flag
    // set elsewhere.
    runOnce(static_cast<int>(std::min<std::int64_t>(left, 50)));
  }
  return true;
}

}  // namespace quenlor::platform
