#include "platform/process_signals.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/process_runner.hpp"

namespace quenlor::platform {
namespace {

// Whether SIGXFSZ is ignored, from a /proc/<pid>/status text.
bool ignoresFileSizeSignal(const std::string& status) {
  const std::size_t at = status.find("SigIgn:");
  if (at == std::string::npos) return false;
  const unsigned long long mask = std::stoull(status.substr(at + 7), nullptr, 16);
  return (mask >> (SIGXFSZ - 1)) & 1u;
}

// The start-up set-up ignores the signal in the program itself only: the
// programs its actions start get it at its default, as they would from a
// shell.
TEST(ProcessSignals, TheProgramIgnoresTheFileSizeSignalAndWhatItStartsDoesNot) {
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &before), 0);
  setUpProcessSignals();
  struct sigaction now {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_IGN);

  std::string pattern = (std::filesystem::temp_directory_path() / "quenlor-signals-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  ASSERT_NE(::mkdtemp(buffer.data()), nullptr);
  const std::string dir = buffer.data();
  {
    SpawnProcessRunner runner;
    runner.runCommandLine("cat /proc/self/status > '" + dir + "/status'");
    ASSERT_TRUE(runner.waitIdle(20000));
  }
  std::ifstream in(dir + "/status");
  std::stringstream status;
  status << in.rdbuf();
  std::filesystem::remove_all(dir);
  ::sigaction(SIGXFSZ, &before, nullptr);
  ASSERT_NE(status.str().find("SigIgn:"), std::string::npos);
  EXPECT_FALSE(ignoresFileSizeSignal(status.str())) << status.str();
}

}  // namespace
}  // namespace quenlor::platform
