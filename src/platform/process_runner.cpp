#include "platform/process_runner.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace quenlor::platform {

namespace {

// How often the worker looks whether the running program has ended; it also
// wakes at once when the runner is being destroyed.
constexpr auto kWatchInterval = std::chrono::milliseconds(10);

// Starts the request; the child's id in pid. False when it could not start.
bool spawn(const ProcessRequest& request, pid_t& pid) {
  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&files) != 0) return false;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&files);
    return false;
  }
  // The program must not read the terminal that the script console uses,
  // nor inherit the workbench's open files.
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, 3);
  // A clean start: nothing blocked, every handler at its default, whatever
  // the worker thread or the toolkit had set.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  int rc;
  if (request.form == ProcessRequest::Form::CommandLine) {
    static char sh[] = "sh";
    static char dashC[] = "-c";
    argv = {sh, dashC, const_cast<char*>(request.words.front().c_str()), nullptr};
    rc = posix_spawn(&pid, "/bin/sh", &files, &attributes, argv.data(), environ);
  } else {
    for (const std::string& word : request.words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    rc = posix_spawnp(&pid, argv.front(), &files, &attributes, argv.data(), environ);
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
  return idle_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                        [this] { return waiting_.empty() && !busy_; });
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
