// "&Vemarok": the carried companion program is written into the private
// temporary folder and started beside the workbench.

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app_fixture.hpp"
#include "ui/gadgets/companion_opener.hpp"

namespace quenlor::ui::testing {
namespace {

std::string runningFile(pid_t pid) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  return ec ? std::string() : exe.string();
}

// The processes whose program is the file at path.
std::vector<pid_t> processesRunning(const std::string& path) {
  std::vector<pid_t> out;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    pid_t pid = static_cast<pid_t>(std::stoi(name));
    if (runningFile(pid) == path) out.push_back(pid);
  }
  return out;
}

bool waitFor(const std::function<bool()>& done, int ms = 5000) {
  for (int i = 0; i < ms / 10; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(CompanionOpener, StartsTheCarriedCompanionBesideTheWorkbench) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  StartedApp s;
  s.runStartup();
  App& app = *s.app;
  std::string image = readFile(QUENLOR_VEMAROK_FILE);
  ASSERT_GT(image.size(), 1000u);
  app.companionImage = {reinterpret_cast<const unsigned char*>(image.data()), image.size()};
  ASSERT_FALSE(app.tempFolder.empty());
  std::string path = app.tempFolder + "Vemarok.exe";

  ASSERT_TRUE(app.call("openvemarok"));
  std::vector<pid_t> running;
  ASSERT_TRUE(waitFor([&] { return !(running = processesRunning(path)).empty(); }));
  ASSERT_EQ(running.size(), 1u);
  EXPECT_EQ(readFile(path), image);
  // It stays up: start-up went through and its event loop runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(::kill(running[0], 0), 0);

  // Chosen again while it runs: its file cannot be written, nothing starts
  // and nothing is shown.
  EXPECT_EQ(openvemarok(app), -1);
  EXPECT_EQ(processesRunning(path).size(), 1u);
  EXPECT_EQ(s.prompter.messageCount(), 0u);

  ::kill(running[0], SIGTERM);
  EXPECT_TRUE(waitFor([&] { return processesRunning(path).empty(); }));
}

TEST(CompanionOpener, WithoutImageOrTemporaryFolderNothingStarts) {
  StartedApp s;
  s.runStartup();
  App& app = *s.app;
  EXPECT_TRUE(app.companionImage.empty());
  EXPECT_EQ(openvemarok(app), -1);
  EXPECT_FALSE(fs::exists(app.tempFolder + "Vemarok.exe"));

  static const unsigned char bytes[] = {0x7f, 'E', 'L', 'F'};
  app.companionImage = bytes;
  app.tempFolder = "";
  EXPECT_EQ(openvemarok(app), -1);
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

}  // namespace
}  // namespace quenlor::ui::testing
