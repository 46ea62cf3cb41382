// The test programs' forked-child helpers when no child can be made: each
// says so and leaves no descriptor open, however often it is asked.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "child_answer.hpp"
#include "child_peak.hpp"
#include "scratch_folder.hpp"
#include "unprivileged_child.hpp"

namespace quenlor::testing {
namespace {

int openDescriptors() {
  int open = 0;
  for (int fd = 0; fd < 4096; ++fd)
    if (::fcntl(fd, F_GETFD) != -1) ++open;
  return open;
}

// No more processes for the user (the superuser is let through any such
// limit, so the work runs as an ordinary user): every fork fails.
TEST(ForkedChildHelpers, AForkThatFailsLeavesNoDescriptorOpen) {
  ScratchFolder folder("quenlor-core-test-");
  const std::string report = runUnprivileged(folder.path(), []() -> std::string {
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_NPROC, &none) != 0) return "no limit on processes";
    const int before = openDescriptors();
    std::string wrong;
    for (int round = 0; round < 3; ++round) {
      const std::string answer = answerOfChild([] { return std::string(); });
      if (answer != "no child") wrong += " answerOfChild: \"" + answer + "\";";
      if (peakInChild([] { return 0L; }).reported) wrong += " peakInChild reported;";
    }
    const int after = openDescriptors();
    if (after != before)
      wrong += " " + std::to_string(before) + " descriptors open before, " + std::to_string(after) + " after";
    return wrong;
  });
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace quenlor::testing
