// Runs a piece of work in a forked child and reports its answer and how far
// the child's peak resident memory grew while it ran: a child's peak is its
// own, so what the test process did before does not hide the growth.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace quenlor::testing {

struct ChildPeak {
  bool reported = false;  // the child ran the work and sent its report
  long answer = -1;       // what the work returned
  long growthKb = -1;     // growth of the peak while the work ran
};

// set_up runs first, outside the measure (to make resident what the work
// starts from); work's answer is returned as it is.
inline ChildPeak peakInChild(const std::function<long()>& work, const std::function<bool()>& setUp = {}) {
  int out[2];
  if (::pipe(out) != 0) return {};
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return {};
  }
  if (pid == 0) {
    ::close(out[0]);
    // An exception ends the child here, never in the test program's loop.
    long answer = -1;
    rusage before{}, after{};
    try {
      if (setUp && !setUp()) ::_exit(2);
      ::getrusage(RUSAGE_SELF, &before);
      answer = work();
    } catch (...) {
      ::_exit(4);
    }
    ::getrusage(RUSAGE_SELF, &after);
    const long report[2] = {answer, after.ru_maxrss - before.ru_maxrss};
    ::_exit(::write(out[1], report, sizeof report) == sizeof report ? 0 : 3);
  }
  ::close(out[1]);
  long report[2] = {-1, -1};
  const ssize_t got = ::read(out[0], report, sizeof report);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (got != static_cast<ssize_t>(sizeof report)) return {};
  return {true, report[0], report[1]};
}

}  // namespace quenlor::testing
