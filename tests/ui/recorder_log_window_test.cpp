// The Command Recorder Log window through the real window and the real tick:
// the box shows the log newest first, real time and auto-save follow the
// switches, and typed text is gone after the next refresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app_fixture.hpp"
#include "ui/devtools/recorder_log_window.hpp"
#include "ui/gadget_support.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

struct RecorderLogTest : ::testing::Test {
  StartedApp s;
  devtools::RecorderLogWindow* w = nullptr;
  void SetUp() override {
    s.start();
    s.prompter.clear();
    w = devtools::findRecorderLogWindow(*s.app);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.app->call("openCRL"));
  }
  std::string box() const { return toolkit::getText(s.id(devtools::kLogBox)); }
  std::string log() const { return s.app->workbench.log.text(); }
  void press(std::string_view handler) { td::click(boundControl(w->bindings, handler)); }
  void tick() { ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1)); }
  RuntimeState& rt() { return s.app->workbench.runtime; }
};

TEST_F(RecorderLogTest, RefreshAndRealTimeShowTheWholeLogNewestFirst) {
  EXPECT_EQ(box(), "") << "opening does not refresh";
  press("RefreshCRL_onClick");
  EXPECT_EQ(box(), log());
  ASSERT_FALSE(box().empty());

  press("ViewRealCRL_onClick");
  EXPECT_TRUE(rt().crlRealTime);
  EXPECT_EQ(toolkit::getText(s.id(devtools::kRealTimeButton)), "&Stop Real-Time");
  for (int i = 0; i < 3; ++i) {
    tick();
    EXPECT_EQ(box(), log()) << "tick " << i;
  }
  EXPECT_EQ(box().rfind("Time: ", 0), 0u);
  EXPECT_NE(box().find("Timer Activation\n"), std::string::npos);

  // What the user types is gone after the next refresh.
  td::typeText(s.id(devtools::kLogBox), "typed");
  tick();
  EXPECT_EQ(box(), log());

  // Clear empties both; the next tick shows only what came since.
  press("ClearCRL_onClick");
  EXPECT_EQ(box(), "");
  EXPECT_EQ(log(), "");
  tick();
  EXPECT_EQ(box(), log());

  // Real time off: the box keeps its last content; closing never stops it.
  press("ViewRealCRL_onClick");
  EXPECT_FALSE(rt().crlRealTime);
  EXPECT_EQ(toolkit::getText(s.id(devtools::kRealTimeButton)), "&View Real-Time");
  const std::string kept = box();
  tick();
  EXPECT_EQ(box(), kept);
}

TEST_F(RecorderLogTest, SavingOnceOrEveryTick) {
  press("SaveCRL_onClick");
  const Id saveWindow = s.id(devtools::kSaveRecorderLogWindow);
  ASSERT_TRUE(toolkit::isVisible(saveWindow));
  EXPECT_TRUE(toolkit::getCheckState(s.id(devtools::kOneTimeRadio)));
  const std::string once = s.folder.path("once.txt");
  s.prompter.answerFile(once);
  td::click(boundControl(w->bindings, "pb11_onClick"));
  EXPECT_FALSE(toolkit::isVisible(saveWindow));
  EXPECT_EQ(readFile(once), log());
  EXPECT_FALSE(rt().crlAutoSave);
  EXPECT_EQ(s.prompter.records().back().file.filters,
            (std::vector<toolkit::FileFilter>{{"*.txt", "*.txt"}, {"*.*", "*.*"}}));

  // Every tick: the file holds the whole log, this tick's lines included.
  press("SaveCRL_onClick");
  td::click(s.id(devtools::kEveryTickRadio));
  const std::string a = s.folder.path("a.txt");
  s.prompter.answerFile(a);
  td::click(boundControl(w->bindings, "pb11_onClick"));
  EXPECT_TRUE(rt().crlAutoSave);
  tick();
  EXPECT_EQ(readFile(a), log());
  EXPECT_EQ(readFile(a).find("Save Command Recorder Log\n"), readFile(a).find('}') + 6);

  // The last choice stays; a second file takes over, the first keeps its last log.
  press("SaveCRL_onClick");
  EXPECT_TRUE(toolkit::getCheckState(s.id(devtools::kEveryTickRadio)));
  const std::string b = s.folder.path("b.txt");
  s.prompter.answerFile(b);
  td::click(boundControl(w->bindings, "pb11_onClick"));
  const std::string aBefore = readFile(a);
  tick();
  EXPECT_EQ(readFile(a), aBefore);
  EXPECT_EQ(readFile(b), log());

  // Under Power Performance Mode real time goes on and auto-save stops.
  s.app->powerPerformanceMode = true;
  press("ViewRealCRL_onClick");
  const std::string bBefore = readFile(b);
  tick();
  EXPECT_EQ(readFile(b), bBefore);
  EXPECT_EQ(box(), log());

  // Cancel closes and changes nothing.
  press("SaveCRL_onClick");
  td::click(boundControl(w->bindings, "pb10_onClick"));
  EXPECT_FALSE(toolkit::isVisible(saveWindow));
  EXPECT_EQ(rt().crlAutoSaveFile, b);
}

TEST_F(RecorderLogTest, ShowsItsControlTables) {
  EXPECT_EQ(toolkit::getText(s.id(names::kCommandRecorderLogWindow)), "Command Recorder Log");
  expectControls(w->logIds, {{"", 8, 8, 364, 172},
                             {"&Clear Log", 8, 188, 88, 20},
                             {"Save To File", 96, 188, 88, 20},
                             {"&Refresh Now", 196, 188, 88, 20},
                             {"&View Real-Time", 284, 188, 88, 20}});
  EXPECT_EQ(toolkit::getText(s.id(devtools::kSaveRecorderLogWindow)), "Save Recorder Log");
  expectControls(w->saveIds, {{"One-Time Save", 8, 12, 92, 20},
                              {"Save Every Tick", 8, 32, 100, 20},
                              {"&Cancel", 8, 60, 52, 28},
                              {"&Ok", 60, 60, 52, 28}});
  grabForReview(s.id(names::kCommandRecorderLogWindow), "commandRecorderLogWindow");
}

}  // namespace
}  // namespace quenlor::ui::testing
