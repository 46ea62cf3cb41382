#pragma once
// Runs a piece of work in a forked child and brings back its answer, for a
// test whose work may kill the process or must run as another user. The work
// answers what went wrong, "" when nothing did; the answer comes back through
// a pipe, since the child's own test failures would stay in the child.

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace quenlor::testing {

// Runs work in a forked child and answers what it reported, with a note
// when the child died of a signal, or its work threw, or it failed to report.
// An exception that leaves the work ends the child there: it never returns
// into the test program, which would go on running its tests in the child.
inline std::string answerOfChild(const std::function<std::string()>& work) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return "no child";
  }
  if (pid == 0) {
    ::close(out[0]);
    std::string answer;
    try {
      answer = work();
    } catch (...) {
      // Told without allocating: the exception may be that no memory is left.
      static const char kThrew[] = "[the child's work threw]";
      (void)!::write(out[1], kThrew, sizeof kThrew - 1);
      ::_exit(4);
    }
    std::size_t done = 0;
    while (done < answer.size()) {
      const ssize_t n = ::write(out[1], answer.data() + done, answer.size() - done);
      if (n <= 0) ::_exit(3);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(out[1]);
  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return answer + " [the child died of signal " + std::to_string(WTERMSIG(status)) + "]";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return answer + " [the child failed]";
  return answer;
}

}  // namespace quenlor::testing
