// Start-up and the global refresh.
//
// ProcessStartToMainWindowOpen starts this program again as a child that runs
// the real start-up sequence and ends as soon as the main window has opened
// (its open handler `startup` done and the window shown); the time is from
// starting the child to its end, so it holds the process and Qt start too.
// StartupInProcess is the same work without the process and Qt start.
// RefreshAll50kWords is one "&Refresh All Lists" with an agent of 50,000
// words, painted: with the Map Viewer showing nothing, showing the
// Vocabulary, and showing it while a word changes between refreshes.
// CloseMainWindow starts the program as a user does, with a small agent
// named on the command line, closes the main window once it shows, and
// times from the close to the end of the process (the goal: under half a
// second). The last line is the verdict.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "toolkit/prompter.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/startup/startup_sequence.hpp"
#include "verdict.hpp"

extern char** environ;

using namespace quenlor;
namespace fs = std::filesystem;

namespace {

// No one to answer: every box is OK, every file dialog cancelled.
class QuietPrompter final : public toolkit::Prompter {
 public:
  int message(const toolkit::MessageRequest&) override { return toolkit::kAnswerOk; }
  std::string file(const toolkit::FileRequest&) override { return {}; }
};

std::string selfPath() { return ui::executablePath(nullptr); }

std::string scratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (fs::temp_directory_path() / "quenlor-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    return made ? std::string(made) + "/" : std::string();
  }();
  return folder;
}

ui::StartupOptions optionsFor(const std::string& folder) {
  ui::StartupOptions options;
  options.programPath = folder + "quenlor";  // no settings.ini there: one quiet box
  options.tempFolder = folder;
  return options;
}

// The child: start-up, then the main window opens; then it ends.
int startupChild(const std::string& folder) {
  QuietPrompter prompter;
  toolkit::setPrompter(&prompter);
  ui::App app;
  ui::runStartup(app, optionsFor(folder));
  toolkit::openWindow(app.id(ui::names::kAutoMapWindow));
  toolkit::processEvents();
  int shown = toolkit::isVisible(app.id(ui::names::kAutoMapWindow)) ? 0 : 1;
  std::_Exit(shown);  // the main window is open: that is the point measured
}

void BM_ProcessStartToMainWindowOpen(benchmark::State& state) {
  const std::string self = selfPath();
  const std::string folder = scratchFolder();
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (auto _ : state) {
    std::vector<std::string> args = {self, "--startup-child", folder};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the child");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child did not open its main window");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_ProcessStartToMainWindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartupInProcess(benchmark::State& state) {
  QuietPrompter prompter;
  toolkit::setPrompter(&prompter);
  const std::string folder = scratchFolder();
  toolkit::processEvents();  // Qt's own start is not part of this one
  for (auto _ : state) {
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) cwd[0] = '\0';
    {
      ui::App app;
      ui::runStartup(app, optionsFor(folder));
      toolkit::openWindow(app.id(ui::names::kAutoMapWindow));
      toolkit::processEvents();
      state.PauseTiming();
    }
    toolkit::processEvents();
    if (cwd[0]) (void)::chdir(cwd);
    state.ResumeTiming();
  }
  toolkit::setPrompter(nullptr);
}
BENCHMARK(BM_StartupInProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

Value vocabulary(int words) {
  Value table = Value::list();
  for (int i = 0; i < words; ++i) {
    table.push(Value::list({Value::text("word" + std::to_string(i * 7919 % 1000003)), Value(1e-250 * (1 + i % 7))}));
  }
  return table;
}

void BM_RefreshAll50kWords(benchmark::State& state) {
  QuietPrompter prompter;
  toolkit::setPrompter(&prompter);
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd)) cwd[0] = '\0';
  {
    ui::App app;
    ui::runStartup(app, optionsFor(scratchFolder()));
    toolkit::openWindow(app.id(ui::names::kAutoMapWindow));
    app.workbench.agent[TableId::Vocabulary] = vocabulary(50000);
    app.call("open_MapWindow");
    if (state.range(0)) app.call("toggleMapVocabulary");
    app.refreshAll();
    toolkit::processEvents();
    int changed = 0;
    for (auto _ : state) {
      if (state.range(0) == 2) {
        // A word learned since the last refresh: the shown table is new.
        Value& words = app.workbench.agent[TableId::Vocabulary];
        words.set(0, Value::list({Value::text("learned" + std::to_string(++changed)), Value(1e-250)}));
      }
      app.refreshAll();
      toolkit::processEvents();  // the windows repaint once the handler returns
    }
    state.counters["mapListRows"] = toolkit::getCount(app.id(ui::names::kMapViewerList));
    app.workbench.log.clear();
  }
  toolkit::processEvents();
  if (cwd[0]) (void)::chdir(cwd);
  toolkit::setPrompter(nullptr);
}
// 0: the Map Viewer shows nothing; 1: it shows the Vocabulary; 2: it shows
// the Vocabulary and a word changes before every refresh.
BENCHMARK(BM_RefreshAll50kWords)->Arg(0)->Arg(1)->Arg(2)->ArgName("vocabularyShown")->Unit(benchmark::kMillisecond);

// The child of the close measurement: the program as it runs for a user
// (start-up with the agent named on the command line, the message loop, the
// program's end), with the main window closed once the window shows. It
// prints the moment of the close (steady clock, nanoseconds) so that the
// parent can time the rest.
int closeChild(char** argv) {
  int childArgc = 1;
  toolkit::start(childArgc, argv);
  QuietPrompter prompter;
  toolkit::setPrompter(&prompter);
  ui::App app;
  ui::StartupOptions options = optionsFor(argv[2]);
  options.arguments = {argv[3]};
  toolkit::post([&app] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    toolkit::requestClose(app.id(ui::names::kAutoMapWindow));
  });
  return ui::runToProcessEnd(app, options);
}

// A small agent: 2,000 words and 5,000 links.
std::string smallAgentFile() {
  const std::string path = scratchFolder() + "small.qnx";
  if (fs::exists(path)) return path;
  Agent agent;
  Value words = Value::list(), links = Value::list();
  for (int i = 0; i < 2000; ++i) words.push(Value::list({Value::text("word" + std::to_string(i)), Value(1 + i % 9)}));
  for (int i = 0; i < 5000; ++i)
    links.push(Value::list({Value::list({1 + i % 2000, 1 + (i * 7) % 2000}), Value(1 + i % 5)}));
  agent[TableId::Vocabulary] = words;
  agent[TableId::VocSyn] = links;
  if (!writeAgentFile(agent, path)) return {};
  return path;
}

std::vector<double> g_closeSeconds;

void BM_CloseMainWindow(benchmark::State& state) {
  const std::string self = selfPath();
  const std::string folder = scratchFolder();
  const std::string agent = smallAgentFile();
  const std::string answer = folder + "closed-at";
  for (auto _ : state) {
    std::vector<std::string> args = {self, "--close-child", folder, agent};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, answer.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      state.SkipWithError("cannot start the child");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now().time_since_epoch();
    long long closedAt = 0;
    FILE* in = std::fopen(answer.c_str(), "r");
    const bool read = in && std::fscanf(in, "%lld", &closedAt) == 1;
    if (in) std::fclose(in);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read) {
      state.SkipWithError("the child did not close its main window");
      break;
    }
    const double seconds =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(end).count() - closedAt) * 1e-9;
    g_closeSeconds.push_back(seconds);
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_CloseMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--close-child") == 0) return closeChild(argv);
  if (argc >= 3 && std::strcmp(argv[1], "--startup-child") == 0) {
    int childArgc = 1;
    toolkit::start(childArgc, argv);
    return startupChild(argv[2]);
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  if (!scratchFolder().empty()) fs::remove_all(scratchFolder(), ec);
  bench::Verdict verdict;
  if (g_closeSeconds.empty()) {
    verdict.check("closing the main window", false, "not run");
  } else {
    std::sort(g_closeSeconds.begin(), g_closeSeconds.end());
    verdict.atMost(
        "closing the main window to the end of the process (median of " + std::to_string(g_closeSeconds.size()) + ")",
        1000 * g_closeSeconds[g_closeSeconds.size() / 2], 500, " ms");
  }
  return verdict.print();
}
