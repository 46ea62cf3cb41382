// A transfer driven by the window toolkit's loop while the same loop serves
// a window: the GUI thread never waits on the network.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/log.hpp"
#include "core/workbench.hpp"
#include "loopback_server.hpp"
#include "script/services/downloads.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/network/toolkit_event_loop.hpp"

namespace quenlor::ui::testing {
namespace {

namespace fs = std::filesystem;
using quenlor::testing::CannedReply;
using quenlor::testing::LoopbackServer;

// One loop does everything: each pass posts a message to the window and lets processEvents serve
// both the window and the transfer, so a transfer that blocked would hold up the messages.
TEST(DownloadLoop, ATransferAdvancesWhileTheLoopServesAWindow) {
  ManualClock clock;
  SequenceRandom random;
  SilentMessageSink sink;
  Workbench bench(clock, random, sink);
  ToolkitEventLoop loop;
  script::DownloadLimits limits;
  limits.idleTimeoutMs = 2000;
  script::Downloads downloads(bench, loop, nullptr, limits);

  toolkit::Id window = toolkit::createEx(toolkit::Kind::Window, "Busy", 0, 10, 10, 200, 100);
  int messages = 0;
  toolkit::setHandler(window, toolkit::Event::Message, [&](const toolkit::EventInfo&) { ++messages; });

  // The reply has no Content-Length header, so by HTTP rules its body ends when the connection
  // closes.
  LoopbackServer server({{"HTTP/1.1 200 OK\r\n\r\nslow body", CannedReply::Mode::Trickle, 10}});
  // The process id in the name keeps test runs at the same time apart.
  const fs::path target = fs::path(::testing::TempDir()) / ("quenlor_loop_" + std::to_string(getpid()) + ".txt");
  fs::remove(target);
  downloads.start(Value::text(server.url()), Value::text(target.string()));

  // The deadline ends the loop if the transfer hangs; it is longer than the idle timeout of 2000
  // ms, which leaves time for a timeout to be handled first.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int posted = 0;
  while (downloads.active() > 0 && std::chrono::steady_clock::now() < deadline) {
    toolkit::postMessage(window, 1029, 0, 0);
    ++posted;
    toolkit::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A last round handles what the final pass may have left in the queue.
  toolkit::processEvents();
  EXPECT_EQ(downloads.active(), 0u);
  // The window got its messages all along: many more than one per byte.
  EXPECT_GT(messages, 20);
  EXPECT_GE(posted, messages);
  std::ifstream in(target, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "slow body");
  fs::remove(target);
  toolkit::destroy(window);
}

}  // namespace
}  // namespace quenlor::ui::testing
