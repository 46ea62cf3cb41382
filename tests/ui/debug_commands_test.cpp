// The "&Debug" commands: the conflict checks write their report into the
// program folder and offer it in the Scratch Pad; the repair cleans the agent.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/print_notation.hpp"
#include "reports/conflict_check.hpp"
#include "ui/app_fixture.hpp"
#include "ui/reports/debug_commands.hpp"
#include "ui/scratchpad/scratch_pad.hpp"

namespace quenlor::ui::testing {
namespace {

Value parsed(std::string_view text) { return parseValue(text).value; }

struct DebugCommands : ::testing::Test {
  StartedApp s;
  void SetUp() override {
    s.start();
    s.clearLog();
    Agent& agent = s.app->workbench.agent;
    agent[TableId::Vocabulary] = parsed("{{\"cat\",1},{\"legs\",1},{\"bird\",1}}");
    // The two rows agree in {1}, {2} and {3} and differ in their first number, 8 against 9. With
    // them in the agent the report has a contradiction to name.
    agent[TableId::ComparativeLogic] = parsed("{{{8,{1},{2},{3}},{}},{{9,{1},{2},{3}},{}}}");
  }
  std::string report() const { return readFile(conflictReportPath(s.app->programFolder)); }
};

TEST_F(DebugCommands, EachCheckWritesItsReportAndOffersIt) {
  const struct {
    const char* handler;
    const char* action;
    int kind;
  } cases[] = {{"Ccheck1", "Check For Comparative Conflicts\n", 0},
               {"Ccheck2", "Check For Direct Logic Conflicts\n", 1},
               {"Ccheck3", "Cross-Reference Pure-Logics\n", 2}};
  const auto workingFolder = std::filesystem::current_path();
  for (const auto& c : cases) {
    s.clearLog();
    // The box offering the report opens inside the call, so its answer has to be queued
    // beforehand.
    s.prompter.answerMessage(toolkit::kAnswerCancel);
    ASSERT_TRUE(s.app->call(c.handler));
    EXPECT_EQ(s.actions(), (std::vector<std::string>{c.action}));
    // The report depends on the time, so the expected text is made with the fixture's clock.
    EXPECT_EQ(report(), conflictReportText(s.app->workbench.agent, c.kind, s.clock.now()));
    EXPECT_EQ(s.prompter.lastMessage().title, kConflictFileTitle);
    EXPECT_EQ(s.prompter.lastMessage().text, kConflictFileText);
    // Writing into the program folder must leave the working folder of the process as it was.
    EXPECT_EQ(std::filesystem::current_path(), workingFolder);
  }
  // All three checks write to the same path, so what is read here is the report of the last one,
  // kind 2.
  EXPECT_NE(report().find("Conflict Type: Contradiction"), std::string::npos);
}

TEST_F(DebugCommands, OkShowsTheReportInTheScratchPad) {
  s.prompter.answerMessage(toolkit::kAnswerOk);
  ASSERT_TRUE(s.app->call("Ccheck1"));
  scratchpad::ScratchPad* pad = scratchpad::findScratchPad(*s.app);
  ASSERT_NE(pad, nullptr);
  // The pad takes over the full path as its file name, while the window title shows the bare name.
  EXPECT_EQ(pad->fileName, conflictReportPath(s.app->programFolder));
  const Id window = s.id(names::kScratchPadWindow);
  EXPECT_TRUE(toolkit::isVisible(window));
  EXPECT_EQ(toolkit::getText(window), "Scratch Pad - logic_conflicts.txt");
  EXPECT_NE(toolkit::getText(s.id(names::kScratchPadText)).find("Conflict"), std::string::npos);
}

TEST_F(DebugCommands, DestroyCorruptFieldsRepairsTheAgent) {
  // {0,3} is dropped and {1,2} stays. In the table below both rows, which end in an empty list,
  // go, and an empty table is left.
  s.app->workbench.agent[TableId::Statements] = parsed("{{1,2},{0,3}}");
  s.app->workbench.agent[TableId::ResponsiveLogic] = parsed("{{1,2,{}},{2,1,{}}}");
  ASSERT_TRUE(s.app->call("destroyCorruptFields1"));
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Destroy Corrupt Fields\n"}));
  EXPECT_EQ(s.app->workbench.agent[TableId::Statements], parsed("{{1,2}}"));
  EXPECT_EQ(s.app->workbench.agent[TableId::ResponsiveLogic], parsed("{}"));
}

}  // namespace
}  // namespace quenlor::ui::testing
