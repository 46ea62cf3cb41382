// The companion's start against the workbench's, in one run.
//
// Each iteration starts this program twice as a child: once running the
// companion's start-up until its main window shows, once running the
// workbench's start-up until its main window has opened; each child ends at
// that point. The time of each is from posix_spawn to the child's end, so it
// holds the process and Qt start. The iteration time is the companion's; the
// counters give both medians and their ratio (the goal: at most 1.0), which
// the verdict line repeats.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "companion/framework/companion.hpp"
#include "companion/framework/startup.hpp"
#include "core/workbench.hpp"
#include "toolkit/prompter.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/startup/startup_sequence.hpp"
#include "verdict.hpp"

extern char** environ;

using namespace quenlor;
namespace fs = std::filesystem;

namespace {

class QuietPrompter final : public toolkit::Prompter {
 public:
  int message(const toolkit::MessageRequest&) override { return toolkit::kAnswerOk; }
  std::string file(const toolkit::FileRequest&) override { return {}; }
};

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

int companionChild() {
  SystemRandom random;
  companion::Companion c(random);
  companion::startCompanion(c);
  toolkit::openWindow(c.id(companion::kMainWindow));
  toolkit::processEvents();
  std::_Exit(toolkit::isVisible(c.id(companion::kMainWindow)) ? 0 : 1);
}

int workbenchChild(const std::string& folder) {
  QuietPrompter prompter;
  toolkit::setPrompter(&prompter);
  ui::App app;
  ui::StartupOptions options;
  options.programPath = folder + "quenlor";
  options.tempFolder = folder;
  ui::runStartup(app, options);
  toolkit::openWindow(app.id(ui::names::kAutoMapWindow));
  toolkit::processEvents();
  std::_Exit(toolkit::isVisible(app.id(ui::names::kAutoMapWindow)) ? 0 : 1);
}

// Seconds from posix_spawn to the child's end; negative when it failed.
double runChild(const std::string& self, const char* mode) {
  std::vector<std::string> args = {self, mode, scratchFolder()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The medians of the last run of the benchmark (0 when it did not run).
double g_companionSeconds = 0, g_workbenchSeconds = 0;

void BM_CompanionStartVsWorkbench(benchmark::State& state) {
  const std::string self = ui::executablePath(nullptr);
  std::vector<double> companions, workbenches;
  for (auto _ : state) {
    double companion = runChild(self, "--companion-child");
    double workbench = runChild(self, "--workbench-child");
    if (companion < 0 || workbench < 0) {
      state.SkipWithError("a child did not show its main window");
      break;
    }
    companions.push_back(companion);
    workbenches.push_back(workbench);
    state.SetIterationTime(companion);
  }
  if (!companions.empty()) {
    g_companionSeconds = median(companions);
    g_workbenchSeconds = median(workbenches);
    state.counters["companionMs"] = 1000 * g_companionSeconds;
    state.counters["workbenchMs"] = 1000 * g_workbenchSeconds;
    state.counters["ratio"] = g_companionSeconds / g_workbenchSeconds;
  }
}
BENCHMARK(BM_CompanionStartVsWorkbench)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && (std::strcmp(argv[1], "--companion-child") == 0 || std::strcmp(argv[1], "--workbench-child") == 0)) {
    int childArgc = 1;
    toolkit::start(childArgc, argv);
    return std::strcmp(argv[1], "--companion-child") == 0 ? companionChild() : workbenchChild(argv[2]);
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  if (!scratchFolder().empty()) fs::remove_all(scratchFolder(), ec);
  bench::Verdict verdict;
  if (g_workbenchSeconds > 0) {
    verdict.atMost("companion start over the workbench's (medians of 10)", g_companionSeconds / g_workbenchSeconds, 1.0,
                   "x");
  } else {
    verdict.check("companion and workbench start", false, "did not run");
  }
  return verdict.print();
}
