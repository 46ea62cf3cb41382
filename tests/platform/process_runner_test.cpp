#include "platform/process_runner.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quenlor::platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test; removed with everything in it at the end.
struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "quenlor-runner-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    path = made ? made : "";
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
  std::string read(const std::string& name) const {
    std::ifstream in(*this / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool has(const std::string& name) const { return fs::exists(*this / name); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

// Single quotes for a path inside a shell line written by the test itself.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// A shell line that waits (at most five seconds) for the file to appear.
std::string waitFor(const std::string& file) {
  return "i=0; while [ ! -e " + quoted(file) + " ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done";
}

constexpr int kPatience = 20000;  // ms; only ever reached when something is broken

TEST(SpawnProcessRunner, RunsEachLineThroughTheShellOneAfterTheOtherInOrder) {
  Folder dir;
  std::string out = quoted(dir / "out");
  SpawnProcessRunner runner;
  // The first line takes longest, yet the others start only when it has ended.
  runner.runCommandLine("sleep 0.2; echo first >> " + out);
  runner.runCommandLine("echo second >> " + out);
  runner.runCommandLine("printf '%s|%s\\n' third \"$((1+2))\" >> " + out);
  ASSERT_TRUE(runner.waitIdle(kPatience));
  EXPECT_EQ(dir.read("out"), "first\nsecond\nthird|3\n");
  EXPECT_EQ(runner.refused(), 0u);
  EXPECT_EQ(runner.failedToStart(), 0u);
}

TEST(SpawnProcessRunner, ReturnsBeforeTheProgramEnds) {
  Folder dir;
  SpawnProcessRunner runner;
  // The program can only finish its work once the caller has gone on and
  // made the file it waits for; a runner that waited would see it time out.
  runner.runCommandLine(waitFor(dir / "go") + "; [ -e " + quoted(dir / "go") + " ] && echo seen > " +
                        quoted(dir / "out"));
  std::ofstream(dir / "go").put('x');
  ASSERT_TRUE(runner.waitIdle(kPatience));
  EXPECT_EQ(dir.read("out"), "seen\n");
}

TEST(SpawnProcessRunner, ProgramFormKeepsEveryWordWholeAndRunsNoShell) {
  // Words as a conversation could bring them: none may start anything else.
  const std::vector<std::string> words = {
      "a;touch pwned", "$(touch pwned)", "`touch pwned`", "x|touch pwned", "two words", "*", "'q",
      "\"$HOME\"",     "x&&touch pwned", "> pwned"};
  Folder dir;
  SpawnProcessRunner runner;
  for (const std::string& w : words) runner.runProgram({"touch", dir / w});
  ASSERT_TRUE(runner.waitIdle(kPatience));
  std::vector<std::string> expected = words;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.names(), expected);
  EXPECT_FALSE(dir.has("pwned"));
}

TEST(SpawnProcessRunner, StartsProgramsWithoutTheTerminalOrTheWorkbenchsFiles) {
  Folder dir;
  // A descriptor the workbench holds open without close-on-exec.
  int fd = open((dir / "held").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 3);
  SpawnProcessRunner runner;
  runner.runCommandLine("read line; echo \"[$line]\" > " + quoted(dir / "stdin") + "; if [ -e /proc/$$/fd/" +
                        std::to_string(fd) + " ]; then echo leaked; else echo closed; fi > " + quoted(dir / "fd"));
  ASSERT_TRUE(runner.waitIdle(kPatience));
  close(fd);
  EXPECT_EQ(dir.read("stdin"), "[]\n");
  EXPECT_EQ(dir.read("fd"), "closed\n");
}

TEST(SpawnProcessRunner, RefusesWhatCannotRunAsWrittenAndGoesOn) {
  struct Case {
    const char* name;
    ProcessRequest request;
  };
  using Form = ProcessRequest::Form;
  const Case cases[] = {
      {"empty line", {Form::CommandLine, {""}}},
      {"no line", {Form::CommandLine, {}}},
      {"NUL would cut the line short", {Form::CommandLine, {std::string("true\0; rm -rf x", 15)}}},
      {"no program", {Form::Program, {}}},
      {"empty program", {Form::Program, {""}}},
      {"NUL inside an argument", {Form::Program, {"touch", std::string("a\0b", 3)}}},
  };
  Folder dir;
  SpawnProcessRunner runner;
  for (const Case& c : cases) {
    EXPECT_FALSE(isRunnable(c.request)) << c.name;
    runner.run(c.request);
  }
  runner.runProgram({dir / "no-such-program"});
  runner.runCommandLine("echo after > " + quoted(dir / "out"));
  ASSERT_TRUE(runner.waitIdle(kPatience));
  EXPECT_EQ(runner.refused(), std::size(cases));
  EXPECT_EQ(runner.failedToStart(), 1u);
  EXPECT_EQ(dir.read("out"), "after\n");
}

TEST(SpawnProcessRunner, RefusesRequestsBeyondTheWaitingBound) {
  Folder dir;
  SpawnProcessRunner runner;
  runner.runCommandLine("touch " + quoted(dir / "started") + "; " + waitFor(dir / "go"));
  // Once the first program runs, the waiting room is empty.
  for (int i = 0; i < 500 && !dir.has("started"); ++i) usleep(10000);
  ASSERT_TRUE(dir.has("started"));
  for (std::size_t i = 0; i < SpawnProcessRunner::kMaxWaiting + 3; ++i)
    runner.runCommandLine("echo x >> " + quoted(dir / "count"));
  EXPECT_EQ(runner.refused(), 3u);
  std::ofstream(dir / "go").put('x');
  ASSERT_TRUE(runner.waitIdle(kPatience));
  EXPECT_EQ(dir.read("count").size(), 2 * SpawnProcessRunner::kMaxWaiting);
}

TEST(SpawnProcessRunner, GoingAwayNeitherWaitsForTheRunningProgramNorStartsTheWaitingOnes) {
  Folder dir;
  {
    SpawnProcessRunner runner;
    runner.runCommandLine("touch " + quoted(dir / "started") + "; sleep 1; touch " + quoted(dir / "late") +
                          " 2>/dev/null");
    runner.runCommandLine("touch " + quoted(dir / "never"));
    for (int i = 0; i < 500 && !dir.has("started"); ++i) usleep(10000);
    ASSERT_TRUE(dir.has("started"));
  }
  EXPECT_FALSE(dir.has("late"));
  EXPECT_FALSE(dir.has("never"));
}

}  // namespace
}  // namespace quenlor::platform
