// Every handler of the companion pressed once on a new agent: each window
// opened as the program leaves its main window for it, each of its buttons
// clicked and its other handlers given their events (items chosen, keys),
// boxes answered Cancel, open dialogs cancelled and save dialogs
// given a file in a scratch folder. The program lives through it, and
// afterwards still learns a typed sentence and its reply and saves its agent
// to a file that loads; the workbench, given that file, answers the sentence.
//
// The windows are split into shards, each its own test from a fresh start,
// so that they run side by side; each shard ends with the sentence and the
// save.

#include "companion/facts/fact_windows.hpp"
#include "companion/responses/response_windows.hpp"
#include "companion_fixture.hpp"
#include "files/agent_file.hpp"
#include "sweep_support.hpp"
#include "ui/app_fixture.hpp"
#include "ui/main/main_window.hpp"

namespace quenlor::companion::testing {
namespace {

namespace sw = quenlor::testing::sweep;

// What the sweep does not press.
const std::vector<sw::LeftOut>& leftOut() {
  static const std::vector<sw::LeftOut> rows = {
      {kMainWindow, "&Quit Wizard", "ends the program"},
  };
  return rows;
}

// A few of what the sweep must reach, stated here so that a sweep that finds
// no windows or buttons fails.
const std::vector<sw::MustPress>& mustPress() {
  static const std::vector<sw::MustPress> rows = {
      {kMainWindow, kMainWindow, "&Next"},
      {kMainWindow, kMainWindow, "&Save Agent"},
      {kMainWindow, kMainWindow, "I would like to describe my agent."},
      {"Define Your Response Match", "Define Your Response Match", "&Set This Response."},
      {"Wildcard Responses", "Wildcard Responses", "&Click here to Cancel"},
  };
  return rows;
}

// A few handlers other than buttons' the sweep must run.
const std::vector<sw::MustRun>& mustRun() {
  using toolkit::Event;
  static const std::vector<sw::MustRun> rows = {
      {Event::Change, "List126_onChange"},
      {Event::Change, "List151_onChange"},
      {Event::KeyDown, "EditText539_onKeyDown"},
  };
  return rows;
}

// The views of windows that need the agent to hold something first: a list
// that its window's own Add fills, given two items (one alone is chosen as
// it comes, and choosing it again changes nothing).
std::vector<sw::View> views(Companion& c, sw::Program& program) {
  namespace fn = fact_names;
  struct Filled {
    const char* window;
    std::string_view list;
    std::string_view field;
    const char* add;  // the Add button's program-wide name
    const char* first;
    const char* second;
  };
  std::vector<sw::View> out;
  for (const Filled& f :
       {Filled{"Classifying Objects", fn::kClassList, fn::kClassField, "PushButton123", "colour", "shape"},
        Filled{"Fuzzy Development", fn::kFieldList, fn::kFieldTitleField, "PushButton155", "size", "weight"}}) {
    out.push_back({f.window, std::string("two items added: ") + f.first + ", " + f.second, [&c, &program, f] {
                     const Id window = c.id(f.window);
                     if (!toolkit::isVisible(window)) program.open(window);
                     for (const char* item : {f.first, f.second}) {
                       if (toolkit::getCount(c.id(f.list)) >= 2) return;
                       toolkit::setText(c.id(f.field), "");
                       td::typeText(c.id(f.field), item);
                       td::click(c.id(f.add));
                     }
                   }});
  }
  return out;
}

// What no pass reaches, each with why.
const std::vector<sw::OutOfReach>& outOfReach() {
  // Not beyond a person's reach, but beyond this sweep's yet: lists filled
  // only by their window's own Add from typed fields (no view adds), and the
  // agent's own parts, which the fixture's "<Self>" title does not give.
  static const std::vector<sw::OutOfReach> rows = {
      {"Timed Internal Functions and Custom Actions", "items: [List928_onChange]", "filled only by the window's Add"},
      {"Timed Internal Functions and Custom Actions", "items: [List929_onChange]", "filled only by the window's Add"},
      {"Arrange New Effect Set", "items: [List1074_onChange]", "filled only by the window's Add"},
      {"Arrange New Effect Set", "items: [List1064_onChange]", "filled only by the window's Add"},
      {"Describing a Part of Your Agent", "items: [List255_onChange]", "the agent's parts: none in the fixture"},
  };
  return rows;
}

// Windows of the companion at one shard in this many.
constexpr int kShards = 4;

class CompanionSweep : public ::testing::TestWithParam<int> {};

std::string sweepAgentFixture() { return std::string(QUENLOR_FIXTURES) + "/ui/sweep_agent.qnx"; }

// One pass of the shard's windows; agentFile: "" for a new agent, else a copy
// of the workbench sweep's fixture agent, loaded through the main window's
// Load Agent before each window. Then it learns a sentence and saves to saved.
std::unique_ptr<sw::Sweep> sweepPass(int shard, const std::string& agentFile, std::string_view pass,
                                     const std::string& saved, const std::string& scratch) {
  const std::vector<Id> earlier = td::existingWindows();
  StartedCompanion s;
  EXPECT_TRUE(s.unanswered.empty());
  s.prompter.answerUnscriptedInto(scratch);
  Companion& c = *s.c;

  sw::Program program;
  program.idOf = [&](std::string_view name) { return c.id(name); };
  program.nameOf = [&](Id id) { return c.nameOf(id); };
  program.mainWindow = c.id(kMainWindow);
  program.open = [&](Id window) {
    if (window != program.mainWindow) toolkit::showControl(program.mainWindow, false);
    toolkit::openWindow(window);
  };
  program.leftOut = leftOut();
  program.mustPress = mustPress();
  program.mustRun = mustRun();
  program.views = views(c, program);
  for (const sw::View& v : program.views) EXPECT_NE(c.id(v.window), 0u) << v.window;
  if (!agentFile.empty()) {
    program.beforeWindow = [&s, &c, agentFile] {
      fs::copy_file(sweepAgentFixture(), agentFile, fs::copy_options::overwrite_existing);
      s.prompter.answerFile(agentFile);
      td::click(c.id("PushButton772"));
      EXPECT_FALSE(c.agent[TableId::AspectualLogic].empty());
    };
  }
  auto sweep = std::make_unique<sw::Sweep>(program);
  sweep->runShard(earlier, 50, shard, kShards, pass);  // the companion has 59 windows

  // It still learns: a sentence and its reply typed and set.
  sweep->closeAllButMain();
  leaveMainWindow(c, "Define Your Response Match");
  s.type(response_names::kInputSentence, "good morning robot");
  s.type(response_names::kReplySentence, "good morning to you");
  s.click("PushButton42");
  closeAndShowMain(c, "Define Your Response Match");

  // And saves through its main window's Save Agent.
  s.prompter.answerFile(saved);
  s.click("PushButton47");
  EXPECT_TRUE(fs::exists(saved));
  Agent loaded;
  std::string reason;
  EXPECT_TRUE(readAgentFile(loaded, saved, &reason, AgentFileCheck::NeedsABlock)) << reason;
  EXPECT_EQ(loaded[TableId::Vocabulary], s.agent()[TableId::Vocabulary]);
  return sweep;
}

TEST_P(CompanionSweep, EveryButtonPressedOnceThenItLearnsASentenceAndSaves) {
  ScratchFolder files;
  const std::string saved = files.path("after-the-sweep.qnx");
  const std::unique_ptr<sw::Sweep> fresh = sweepPass(GetParam(), "", "on a new agent", saved, files.path());
  const std::unique_ptr<sw::Sweep> filled = sweepPass(GetParam(), files.path("sweep_agent.qnx"), "on the fixture agent",
                                                      files.path("after-the-second-sweep.qnx"), files.path());
  sw::Sweep::checkReach({fresh.get(), filled.get()}, outOfReach());

  // The workbench with the agent of the first pass answers the sentence.
  ui::testing::StartedApp app({saved});
  app.start();
  td::click(app.id(ui::kDirectInteractionItem));
  const Id input = app.id(ui::names::kDirectInteractionInput);
  ASSERT_TRUE(toolkit::isVisible(input));
  toolkit::setText(input, "");
  td::typeText(input, "good morning robot");
  td::keyDown(input, toolkit::kKeyEnter);
  EXPECT_EQ(toolkit::getText(app.id(ui::names::kDirectInteractionRecord)),
            "User: good morning robot\nAgent: good morning to you\n\n");
}

INSTANTIATE_TEST_SUITE_P(Shard, CompanionSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace quenlor::companion::testing
