#include "platform/process_runner.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace quenlor::platform {

namespace {

// How often the worker looks whether the running program has ended; it also
// wakes at once when the runner is being destroyed.
constexpr auto kWatchInterval = std::chrono::milliseconds(10);

// How the child's streams are set up: stdin from /dev/null by default.
struct SpawnStreams {
  ConsoleStreams mode = ConsoleStreams::None;
  const char* terminal = nullptr;  // PseudoTerminal: the slave's path
  int socket = -1;                 // Pipes: the child's end
};

// The environment with TERM set to value (for a pseudo-terminal).
std::vector<std::string> environmentWithTerm(const char* value) {
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, "TERM=", 5) != 0) out.emplace_back(*e);
  out.push_back(std::string("TERM=") + value);
  return out;
}

// Starts the request; the child's id in pid. False when it could not start.
bool spawn(const ProcessRequest& request, pid_t& pid, const SpawnStreams& streams = {}) {
  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&files) != 0) return false;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&files);
    return false;
  }
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  switch (streams.mode) {
    case ConsoleStreams::None:
      // The program must not read the terminal that the script console
      // uses.
      posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
      break;
    case ConsoleStreams::Inherit: break;
    case ConsoleStreams::PseudoTerminal:
      // A session of its own, so that opening the slave makes it the
      // program's controlling terminal (Ctrl-C there reaches the program).
      flags |= POSIX_SPAWN_SETSID;
      posix_spawn_file_actions_addopen(&files, 0, streams.terminal, O_RDWR, 0);
      posix_spawn_file_actions_adddup2(&files, 0, 1);
      posix_spawn_file_actions_adddup2(&files, 0, 2);
      break;
    case ConsoleStreams::Pipes:
      posix_spawn_file_actions_adddup2(&files, streams.socket, 0);
      posix_spawn_file_actions_adddup2(&files, streams.socket, 1);
      posix_spawn_file_actions_adddup2(&files, streams.socket, 2);
      break;
  }
  // Nor inherit the workbench's open files.
  posix_spawn_file_actions_addclosefrom_np(&files, 3);
  // A clean start: nothing blocked, every handler at its default, whatever
  // the worker thread or the toolkit had set.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, flags);

  std::vector<std::string> environment;
  std::vector<char*> envp;
  char** env = environ;
  if (streams.mode == ConsoleStreams::PseudoTerminal) {
    environment = environmentWithTerm("dumb");
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    env = envp.data();
  }

  std::vector<char*> argv;
  int rc;
  if (request.form == ProcessRequest::Form::CommandLine) {
    static char sh[] = "sh";
    static char dashC[] = "-c";
    argv = {sh, dashC, const_cast<char*>(request.words.front().c_str()), nullptr};
    rc = posix_spawn(&pid, "/bin/sh", &files, &attributes, argv.data(), env);
  } else {
    for (const std::string& word : request.words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    rc = posix_spawnp(&pid, argv.front(), &files, &attributes, argv.data(), env);
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return rc == 0;
}

// True once the child has ended (and been reaped) or cannot be waited for.
bool ended(pid_t pid) {
  int status = 0;
  pid_t got = waitpid(pid, &status, WNOHANG);
  if (got == pid) return true;
  return got < 0 && errno != EINTR;
}

// A program still running when the runner goes away is left to itself; this
// thread only collects its exit so that it leaves no zombie behind.
void reapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

pid_t startDetached(const ProcessRequest& request) {
  if (!isRunnable(request)) return -1;
  pid_t pid = 0;
  if (!spawn(request, pid)) return -1;
  reapLater(pid);
  return pid;
}

void DetachedProcess::closeDescriptors() {
  if (endFd >= 0) ::close(endFd);
  if (streamFd >= 0) ::close(streamFd);
  endFd = streamFd = -1;
}

DetachedProcess startDetached(const ProcessRequest& request, ConsoleStreams mode, int lines, int columns) {
  DetachedProcess out;
  if (!isRunnable(request)) return out;
  int end[2];
  if (pipe2(end, O_CLOEXEC) != 0) return out;
  SpawnStreams streams;
  streams.mode = mode;
  int ours = -1;    // the workbench's side of the streams
  int theirs = -1;  // the child's side, closed here once it has started
  char slave[128] = {};
  if (mode == ConsoleStreams::PseudoTerminal) {
    ours = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ours < 0 || grantpt(ours) != 0 || unlockpt(ours) != 0 || ptsname_r(ours, slave, sizeof slave) != 0) {
      if (ours >= 0) ::close(ours);
      ::close(end[0]);
      ::close(end[1]);
      return out;
    }
    winsize size{};
    size.ws_row = static_cast<unsigned short>(lines);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(ours, TIOCSWINSZ, &size);
    streams.terminal = slave;
  } else if (mode == ConsoleStreams::Pipes) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
      ::close(end[0]);
      ::close(end[1]);
      return out;
    }
    ours = pair[0];
    theirs = pair[1];
    streams.socket = theirs;
  }
  pid_t pid = 0;
  bool started = spawn(request, pid, streams);
  if (theirs >= 0) ::close(theirs);
  if (!started) {
    if (ours >= 0) ::close(ours);
    ::close(end[0]);
    ::close(end[1]);
    return out;
  }
  // The end notice: this thread reaps the child, then closes the write end,
  // which makes the read end readable. Nothing on the GUI thread waits.
  const int notify = end[1];
  std::thread([pid, notify] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(notify);
  }).detach();
  out.pid = pid;
  out.endFd = end[0];
  out.streamFd = ours;
  return out;
}

SpawnProcessRunner::~SpawnProcessRunner() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SpawnProcessRunner::run(ProcessRequest request) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_ || !isRunnable(request) || waiting_.size() >= kMaxWaiting) {
    ++refused_;
    return;
  }
  waiting_.push_back(std::move(request));
  // The worker starts with the first program, so a workbench that never runs
  // one never has the thread.
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  wake_.notify_all();
}

void SpawnProcessRunner::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) break;
    ProcessRequest request = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;

    lock.unlock();
    pid_t pid = 0;
    bool started = spawn(request, pid);
    lock.lock();

    if (!started) {
      ++failed_;
    } else {
      // One program at a time: the next starts only when this one has ended.
      while (!ended(pid)) {
        if (wake_.wait_for(lock, kWatchInterval, [this] { return stopping_; })) {
          reapLater(pid);
          break;
        }
      }
    }
    busy_ = false;
    idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

bool SpawnProcessRunner::waitIdle(int milliseconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return waiting_.empty() && !busy_; });
}

std::size_t SpawnProcessRunner::refused() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return refused_;
}

std::size_t SpawnProcessRunner::failedToStart() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return failed_;
}

}  // namespace quenlor::platform
