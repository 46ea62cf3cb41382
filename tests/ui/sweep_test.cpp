// Every handler of the workbench pressed once on a new agent: each window
// opened, each of its menu items, pop-up menu entries and buttons clicked,
// boxes answered Cancel, open dialogs cancelled and save dialogs given a file
// in a scratch folder. The program lives through it, and afterwards still
// answers a typed sentence and saves its agent to a file that loads.
//
// The windows are split into shards, each its own test from a fresh start,
// so that they run side by side; each shard ends with the sentence and the
// save.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "dialogue/filter_switches.hpp"
#include "dialogue/mapping.hpp"
#include "files/agent_file.hpp"
#include "ui/app_fixture.hpp"
#include "ui/dialogue/direct_interaction.hpp"
#include "ui/main/main_window.hpp"
#include "ui/sweep_support.hpp"

namespace quenlor::ui::testing {
namespace {

namespace sw = quenlor::testing::sweep;
namespace td = toolkit::testdriver;

// What the sweep does not press.
const std::vector<sw::LeftOut>& leftOut() {
  static const std::vector<sw::LeftOut> rows = {
      {names::kAutoMapWindow, "&Agent > E&xit Quenlor", "ends the program"},
      {names::kAutoMapWindow, "O&ptions > &Tools > &MS-DOS Prompt", "starts a terminal program"},
      {names::kLogicWindow, "&Logics > &Developer Options > &Widgets > &Vemarok", "starts the companion program"},
  };
  return rows;
}

// A few of what the sweep must reach, stated here so that a sweep that finds
// no windows or menus fails.
const std::vector<sw::MustPress>& mustPress() {
  static const std::vector<sw::MustPress> rows = {
      {names::kScratchPadWindow, names::kScratchPadWindow, "&Edit > &Paste"},
      {names::kScratchPadWindow, names::kScratchPadPopup, "Paste"},
      {names::kAutoMapWindow, names::kAutoMapWindow, "&Agent > &New Agent"},
      {names::kAutoMapWindow, names::kAutoMapWindow, "Begin &Mapping"},
      {names::kAutoMapWindow, names::kAutoMapPopup, "Load"},
      {names::kLogicWindow, names::kLogicWindow, "&Logics > &Developer Options > &Widgets > C&lock"},
      {names::kSettingsWindow, names::kSettingsWindow, "&Messages On"},
  };
  return rows;
}

// Windows of the workbench at one shard in this many.
constexpr int kShards = 8;

void teach(Agent& agent, const char* in, const char* out) {
  mapWeightedInput(agent, Value::list({makeMappingPart(in, "", "", "", "", "", true),
                                       makeMappingPart(out, "", "", "", "", "", false)}));
}

class WorkbenchSweep : public ::testing::TestWithParam<int> {};

TEST_P(WorkbenchSweep, EveryMenuItemAndButtonPressedOnceThenItTalksAndSaves) {
  const std::vector<Id> earlier = td::existingWindows();
  StartedApp s;
  s.start();
  ScratchFolder files;
  s.prompter.answerUnscriptedInto(files.path());

  sw::Program program;
  program.idOf = [&](std::string_view name) { return s.id(name); };
  program.mainWindow = s.mainWindow();
  program.open = [](Id window) { toolkit::openWindow(window); };
  program.leftOut = leftOut();
  program.mustPress = mustPress();
  sw::Sweep sweep(program);
  sweep.runShard(earlier, 40, GetParam(), kShards);  // the workbench has some 48 windows

  // It still talks: a pair taught now, the sentence typed into Direct
  // Interaction with the switches as at start.
  sweep.closeAllButMain();
  App& app = *s.app;
  teach(app.workbench.agent, "hello", "hi there");
  for (int i = 0; i < kFilterItemCount; ++i) {
    const auto f = static_cast<FilterItem>(i);
    app.session.filters.setChecked(f, f == FilterItem::Mimic);
  }
  td::click(s.id(kDirectInteractionItem));
  const Id input = s.id(names::kDirectInteractionInput);
  ASSERT_TRUE(toolkit::isVisible(input));
  toolkit::setText(input, "");
  td::typeText(input, "hello");
  td::keyDown(input, toolkit::kKeyEnter);
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 29), "User: hello\nAgent: hi there\n\n");

  // And saves: the file is there and loads as the agent it saved.
  const std::string saved = files.path("after-the-sweep.qnx");
  s.prompter.answerFile(saved);
  td::click(s.id(kSaveAgentAsItem));
  ASSERT_TRUE(fs::exists(saved));
  Agent loaded;
  std::string reason;
  ASSERT_TRUE(readAgentFile(loaded, saved, &reason, AgentFileCheck::NeedsABlock)) << reason;
  EXPECT_EQ(loaded[TableId::Vocabulary], app.workbench.agent[TableId::Vocabulary]);
}

INSTANTIATE_TEST_SUITE_P(Shard, WorkbenchSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace quenlor::ui::testing
