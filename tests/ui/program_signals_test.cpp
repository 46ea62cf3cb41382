// Both built programs ignore the file-size signal from the start of main, so
// that a save past a file-size limit fails like a full disk instead of
// ending the program with its unsaved agent. Read from the running programs
// themselves: once a program has loaded its platform plugin (which its
// start-up does after the signal set-up), its ignored signals must hold
// SIGXFSZ.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readProcFile(pid_t pid, const char* name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The SigIgn mask of a /proc/<pid>/status text; 0 when there is none.
unsigned long long ignoredSignals(const std::string& status) {
  const std::size_t at = status.find("SigIgn:");
  return at == std::string::npos ? 0 : std::stoull(status.substr(at + 7), nullptr, 16);
}

// A program started with the offscreen platform and a temporary folder of
// its own; killed and waited for at the end.
class StartedProgram {
 public:
  explicit StartedProgram(const std::string& program) {
    std::string pattern = (fs::temp_directory_path() / "quenlor-signals-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data())) folder_ = buffer.data();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("TMP=", 0) != 0 && entry.rfind("TMPDIR=", 0) != 0)
        env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("TMP=" + folder_);
    env.push_back("TMPDIR=" + folder_);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string argv0 = program;
    char* argv[] = {argv0.data(), nullptr};
    if (::posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) pid_ = -1;
  }
  ~StartedProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  pid_t pid() const { return pid_; }

  // Waits until the program has mapped its platform plugin: main has run
  // its first lines by then. False when it ended or took too long.
  bool waitForPlatform() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid_, nullptr, WNOHANG) != 0) {
        pid_ = -1;  // ended, and waited for
        return false;
      }
      if (readProcFile(pid_, "maps").find("libqoffscreen") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  pid_t pid_ = -1;
  std::string folder_;
};

TEST(ProgramSignals, BothProgramsIgnoreTheFileSizeSignalFromTheStart) {
  for (const char* program : {QUENLOR_PROGRAM_FILE, QUENLOR_VEMAROK_FILE}) {
    SCOPED_TRACE(program);
    StartedProgram started(program);
    ASSERT_GT(started.pid(), 0) << "not started";
    ASSERT_TRUE(started.waitForPlatform()) << "the program ended or never loaded its platform plugin";
    EXPECT_TRUE((ignoredSignals(readProcFile(started.pid(), "status")) >> (SIGXFSZ - 1)) & 1u)
        << readProcFile(started.pid(), "status");
  }
}

}  // namespace
