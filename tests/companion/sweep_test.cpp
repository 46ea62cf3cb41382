// Every handler of the companion pressed once: each window
// opened as the program leaves its main window for it, each of its buttons
// clicked and its other handlers given their events (items chosen, keys),
// boxes answered Cancel, open dialogs cancelled and save dialogs
// given a file in a scratch folder. The program lives through it, and
// afterwards still learns a typed sentence and its reply and saves its agent
// to a file that loads; the workbench, given that file, answers the sentence.
//
// Each shard sweeps its windows twice, each time from a fresh start: on a
// new agent, and on the workbench sweep's fixture agent, loaded through the
// main window's Load Agent. What neither pass reached fails the shard.
//
// The windows are split into shards, each its own test, so that they run
// side by side; each pass ends with the sentence and the save.

#include "companion/actions/action_windows.hpp"
#include "companion/description/description_windows.hpp"
#include "companion/effects/effect_windows.hpp"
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
      {Event::Change, "List126_onChange"},  {Event::Change, "List151_onChange"},
      {Event::Change, "List255_onChange"},  {Event::Change, "List929_onChange"},
      {Event::Change, "List1064_onChange"}, {Event::KeyDown, "EditText539_onKeyDown"},
  };
  return rows;
}

// The views of windows whose lists a person fills first, with the window's
// own Add, given two items (one alone is chosen as it comes, and choosing it
// again changes nothing): typed into a field, or chosen in a list of the
// agent's own (its custom actions and functions, which the fixture agent
// holds and a new agent does not) and moved over.
std::vector<sw::View> views(Companion& c, sw::Program& program) {
  namespace fn = fact_names;
  namespace an = action_names;
  namespace en = effect_names;
  namespace dn = description_names;
  // One press of a window's Add: typed first into field, or else the first
  // item of source chosen (nothing when source is empty).
  struct Add {
    std::string_view field;
    const char* typed;
    std::string_view source;
    const char* button;  // the Add button's program-wide name
  };
  struct Filled {
    const char* window;
    std::string_view list;  // the list that the Adds fill
    const char* what;
    std::vector<Add> adds;
  };
  auto typed = [](std::string_view field, const char* text, const char* button) {
    return Add{field, text, "", button};
  };
  auto moved = [](std::string_view source, const char* button) { return Add{"", "", source, button}; };
  const std::vector<Filled> filled = {
      {"Classifying Objects",
       fn::kClassList,
       "two classes added",
       {typed(fn::kClassField, "colour", "PushButton123"), typed(fn::kClassField, "shape", "PushButton123")}},
      {"Fuzzy Development",
       fn::kFieldList,
       "two fields added",
       {typed(fn::kFieldTitleField, "size", "PushButton155"), typed(fn::kFieldTitleField, "weight", "PushButton155")}},
      {"Describing a Part of Your Agent",
       dn::kPartList,
       "two parts added to the agent itself",
       {typed(dn::kPartField, "arm", "PushButton254"), typed(dn::kPartField, "head", "PushButton254")}},
      // "Add Action", "Add Function": the chosen custom action, function.
      {"Timed Internal Functions and Custom Actions",
       an::kNameColumn,
       "a custom action and a function added",
       {moved(an::kRunCustomActions, "PushButton941"), moved(an::kRunFunctions, "PushButton940")}},
      // "Add to End Result" under the custom actions: the chosen one moves over.
      {"Arrange New Effect Set",
       en::kNameColumn,
       "two custom actions added to the end result",
       {moved(en::kCustomActions, "PushButton1073"), moved(en::kCustomActions, "PushButton1073")}},
  };
  std::vector<sw::View> out;
  for (const Filled& f : filled) {
    out.push_back({f.window, f.what, [&c, &program, f] {
                     const Id window = c.id(f.window);
                     if (!toolkit::isVisible(window)) program.open(window);
                     for (const Add& add : f.adds) {
                       if (toolkit::getCount(c.id(f.list)) >= 2) return;
                       if (!add.field.empty()) {
                         toolkit::setText(c.id(add.field), "");
                         td::typeText(c.id(add.field), add.typed);
                       } else {
                         const Id source = c.id(add.source);
                         if (toolkit::getCount(source) == 0) return;
                         td::selectItem(source, 1);
                       }
                       td::click(c.id(add.button));
                     }
                   }});
  }
  return out;
}

// What no pass reaches, each with why: nothing.
const std::vector<sw::OutOfReach>& outOfReach() {
  static const std::vector<sw::OutOfReach> rows = {};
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
