#pragma once
// The process-runner seam: how the program starts the programs of its
// actions. The program never waits for them and never reads their outcome.
//
// Two forms:
//   runCommandLine  a program line the user entered (a program action, a
//                   clock timed action): the user's own line, run as
//                   `/bin/sh -c line`, so redirections and arguments work as
//                   typed;
//   runProgram      a program and its arguments, started without a shell: any
//                   word that comes from conversation text goes here, as one
//                   argument, so no character of it can change what runs.
//
// SpawnProcessRunner starts the programs with posix_spawn from one worker
// thread, one after the other in the order they were handed over (a
// combination's programs run in turn, as the user listed them), so the GUI
// thread goes on at once. Tests use RecordingProcessRunner.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace quenlor::platform {

struct ProcessRequest {
  enum class Form { CommandLine, Program };
  Form form = Form::CommandLine;
  // CommandLine: one element, the line; Program: the program and its arguments.
  std::vector<std::string> words;

  bool operator==(const ProcessRequest&) const = default;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Hands the request over and returns at once.
  virtual void run(ProcessRequest request) = 0;

  void runCommandLine(std::string_view line) {
    run(ProcessRequest{ProcessRequest::Form::CommandLine, {std::string(line)}});
  }
  void runProgram(std::vector<std::string> programAndArguments) {
    run(ProcessRequest{ProcessRequest::Form::Program, std::move(programAndArguments)});
  }
};

// Keeps every request, starts nothing.
class RecordingProcessRunner final : public ProcessRunner {
 public:
  void run(ProcessRequest request) override { requests.push_back(std::move(request)); }
  // The lines of the command-line requests, in order.
  std::vector<std::string> commandLines() const {
    std::vector<std::string> out;
    for (const ProcessRequest& r : requests)
      if (r.form == ProcessRequest::Form::CommandLine && !r.words.empty()) out.push_back(r.words.front());
    return out;
  }
  std::vector<ProcessRequest> requests;
};

// False for a request that cannot be handed to the operating system as it
// stands: no line or program, an empty one, or a word holding a NUL byte,
// which would cut it short and so run something other than what was written.
// Such requests are refused.
inline bool isRunnable(const ProcessRequest& request) {
  if (request.words.empty() || request.words.front().empty()) return false;
  if (request.form == ProcessRequest::Form::CommandLine && request.words.size() != 1) return false;
  for (const std::string& word : request.words)
    if (word.find('\0') != std::string::npos) return false;
  return true;
}

// The detached mode: starts the program now, beside everything else, and
// returns at once; nothing waits for it and it holds up no queue. The child
// is reaped when it ends. Answers its process id, or -1 when the request is
// not runnable or the program could not be started.
pid_t startDetached(const ProcessRequest& request);

// Where a detached program's standard streams go.
enum class ConsoleStreams {
  None,            // input from /dev/null, output where the workbench's goes
  Inherit,         // the workbench's own three streams (a terminal handed over)
  PseudoTerminal,  // a new pseudo-terminal, TERM=dumb; the program leads its own session
  Pipes,           // one socket pair: the program's input, output and error output
};

// A detached program with console streams, as startDetached gives it.
struct DetachedProcess {
  pid_t pid = -1;  // -1: it did not start, and the descriptors are -1
  // Readable (at end of file) once the program has ended and been reaped;
  // the exit code is not kept.
  int endFd = -1;
  // PseudoTerminal: the master side; Pipes: the workbench's end of the
  // socket pair. Input is written to it and output read from it. -1 otherwise.
  int streamFd = -1;
  // Closes the workbench's descriptors (the program goes on by itself).
  void closeDescriptors();
};

// The detached mode with the program's streams on a console; the
// pseudo-terminal gets the console's size.
DetachedProcess startDetached(const ProcessRequest& request, ConsoleStreams streams, int lines = 25, int columns = 80);

// The detached mode as a runner: every request starts at once on its own.
class DetachedProcessRunner final : public ProcessRunner {
 public:
  void run(ProcessRequest request) override { startDetached(request); }
};

class SpawnProcessRunner final : public ProcessRunner {
 public:
  // Requests waiting beyond this are refused, so that a timed action firing
  // faster than its program ends cannot pile up work without bound.
  static constexpr std::size_t kMaxWaiting = 256;

  SpawnProcessRunner() = default;
  // Drops what still waits and stops watching a program that still runs
  // (it goes on by itself); never waits for a program to end.
  ~SpawnProcessRunner() override;
  SpawnProcessRunner(const SpawnProcessRunner&) = delete;
  SpawnProcessRunner& operator=(const SpawnProcessRunner&) = delete;

  void run(ProcessRequest request) override;

  // Waits until nothing waits and nothing runs, or the time is up; true when
  // idle. For tests and for an orderly exit.
  bool waitIdle(int milliseconds);
  // Requests refused so far: not runnable, or too many waiting.
  std::size_t refused() const;
  // Programs that could not be started (posix_spawn failed).
  std::size_t failedToStart() const;

 private:
  void work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the worker: a request came, or stop
  std::condition_variable idle_;  // waitIdle
  std::deque<ProcessRequest> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::size_t refused_ = 0;
  std::size_t failed_ = 0;
  std::thread worker_;
};

}  // namespace quenlor::platform
