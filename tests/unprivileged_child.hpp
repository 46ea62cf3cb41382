#pragma once
// Runs a piece of work in a forked child as a user who is not the superuser,
// for what the superuser is let through (a file it may not write is written
// all the same). A test process that is the superuser (as in CI) hands the
// folder the work uses to the user "nobody" and becomes that user in the
// child; a test process that is anyone else runs the work as itself. The
// work answers what went wrong, "" when nothing did (answerOfChild).

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "child_answer.hpp"

namespace quenlor::testing {

// The user and group "nobody" on most systems; only their numbers are used.
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// What went wrong in the child, in words, for the work's answer.
class Findings {
 public:
  void expect(bool ok, const std::string& what) {
    if (!ok) text_ += what + "\n";
  }
  void expectEqual(const std::string& got, const std::string& want, const std::string& what) {
    if (got != want) text_ += what + ": \"" + got + "\", not \"" + want + "\"\n";
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// folder: what the work may write in (the child's working folder). Answers
// the work's answer, or why the work did not run to its end.
inline std::string runUnprivileged(const std::string& folder, const std::function<std::string()>& work) {
  const bool superuser = ::geteuid() == 0;
  if (superuser && ::chown(folder.c_str(), kUnprivilegedUser, kUnprivilegedGroup) != 0)
    return "cannot hand " + folder + " over: " + std::strerror(errno);
  return answerOfChild([&]() -> std::string {
    if (superuser &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedGroup) != 0 || ::setuid(kUnprivilegedUser) != 0))
      return std::string("cannot become an ordinary user: ") + std::strerror(errno);
    if (::geteuid() == 0) return "still the superuser";
    if (::chdir(folder.c_str()) != 0 || ::access(".", W_OK | X_OK) != 0)
      return "the folder cannot be used as an ordinary user (a folder above it is closed?)";
    return work();
  });
}

}  // namespace quenlor::testing
