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

// Windows of the companion at one shard in this many.
constexpr int kShards = 4;

class CompanionSweep : public ::testing::TestWithParam<int> {};

TEST_P(CompanionSweep, EveryButtonPressedOnceThenItLearnsASentenceAndSaves) {
  ScratchFolder files;
  const std::string saved = files.path("after-the-sweep.qnx");
  {
    const std::vector<Id> earlier = td::existingWindows();
    StartedCompanion s;
    ASSERT_TRUE(s.unanswered.empty());
    s.prompter.answerUnscriptedInto(files.path());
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
    sw::Sweep sweep(program);
    sweep.runShard(earlier, 50, GetParam(), kShards);  // the companion has 59 windows

    // It still learns: a sentence and its reply typed and set.
    sweep.closeAllButMain();
    leaveMainWindow(c, "Define Your Response Match");
    s.type(response_names::kInputSentence, "good morning robot");
    s.type(response_names::kReplySentence, "good morning to you");
    s.click("PushButton42");
    closeAndShowMain(c, "Define Your Response Match");

    // And saves through its main window's Save Agent.
    s.prompter.answerFile(saved);
    s.click("PushButton47");
    ASSERT_TRUE(fs::exists(saved));
    Agent loaded;
    std::string reason;
    ASSERT_TRUE(readAgentFile(loaded, saved, &reason, AgentFileCheck::NeedsABlock)) << reason;
    EXPECT_EQ(loaded[TableId::Vocabulary], s.agent()[TableId::Vocabulary]);
  }

  // The workbench with that agent answers the sentence.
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
