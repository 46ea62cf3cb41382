/*
 * Drives the main window of a started app through menu clicks, slots called by name and fired
 * timer events, then compares the agent tables, the files written, the action log and the recorded
 * dialogs. A test queues the answer to a file dialog before the click that opens it, and an empty
 * answer stands for a cancelled dialog. The fixture clears the prompter and the log after
 * start-up, so exact comparisons see only what the test caused. The timer settings have a derived
 * fixture that also looks up their two controls, while the interval rule is tested as a plain
 * function without a window.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "dialogue/input_road.hpp"
#include "files/agent_file.hpp"
#include "ui/app_fixture.hpp"
#include "ui/main/agent_menu.hpp"
#include "ui/main/main_window.hpp"
#include "ui/main/system_timer.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using toolkit::Kind;

// Builds a whole table with a single entry: oneWord("kept") is {{"kept", 1}}. It serves both as
// the seed and as the expected value, so a comparison also fails on extra entries.
Value oneWord(const std::string& word) { return Value::list({Value::list({Value::text(word), Value(1)})}); }

// Returns void because ASSERT_TRUE needs that. A failed write leaves only this helper, and the
// calling test goes on.
void writeAgentWithWord(const std::string& path, const std::string& word) {
  Agent agent;
  agent[TableId::Vocabulary] = oneWord(word);
  ASSERT_TRUE(writeAgentFile(agent, path)) << path;
}

// Uses EXPECT_TRUE because a function that returns a value cannot use ASSERT_TRUE. After a failed
// read the agent is still returned, so the caller's comparison runs as well.
Agent readAgent(const std::string& path) {
  Agent agent;
  EXPECT_TRUE(readAgentFile(agent, path)) << path;
  return agent;
}

struct MainWindowTest : ::testing::Test {
  StartedApp s;
  App& app() { return *s.app; }
  // Clearing has to follow start(), since start-up writes to the same log. Tests that compare the
  // complete log or take the first prompter record rely on it.
  void SetUp() override {
    s.start();
    s.prompter.clear();
    s.clearLog();
  }
};

TEST_F(MainWindowTest, NewAgentNamesTheFileAndEmptiesTheAgent) {
  struct Case {
    std::string chosen, file;
  };
  // The cases pin down when ".qnx" is added: not if the lower-case text already occurs in the
  // name, even in the middle as in "old.qnx.txt". The upper-case "MYBOT.QNX" does not count and
  // gets a second extension.
  const Case cases[] = {{"mybot", "mybot.qnx"}, {"MYBOT.QNX", "MYBOT.QNX.qnx"}, {"old.qnx.txt", "old.qnx.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Seeded again in each round, because the click empties the table and a later round would
    // otherwise prove nothing.
    app().workbench.agent[TableId::Vocabulary] = oneWord("kept");
    app().workbench.agent.stmr = Value(33);
    s.prompter.answerFile(s.folder.path(c.chosen));
    td::click(s.id(kNewAgentItem));
    EXPECT_EQ(app().agentFiles.currentAgentPath, s.folder.path(c.file));
    ASSERT_TRUE(fs::exists(s.folder.path(c.file)));
    // The new file holds the emptied agent, not the word that was in memory before the click.
    EXPECT_EQ(readAgent(s.folder.path(c.file))[TableId::Vocabulary], Value::list());
    EXPECT_EQ(app().workbench.agent[TableId::Vocabulary], Value::list());
    EXPECT_EQ(app().workbench.agent.stmr, Value(33)) << "STMR survives a new agent";
    EXPECT_EQ(app().mainTimerInterval(), 10) << "the timer keeps running as it was";
  }
  // The first record is the dialog of the first case, since SetUp() emptied the prompter.
  const auto& request = s.prompter.records().front().file;
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.owner, s.mainWindow());
  EXPECT_EQ(request.filters, agentSaveFilters());

  // Cancelled: only the log line.
  s.clearLog();
  app().workbench.agent[TableId::Vocabulary] = oneWord("kept");
  std::string path = app().agentFiles.currentAgentPath;
  s.prompter.answerFile("");
  td::click(s.id(kNewAgentItem));
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Create New Agent\n"}));
  EXPECT_EQ(app().workbench.agent[TableId::Vocabulary], oneWord("kept"));
  EXPECT_EQ(app().agentFiles.currentAgentPath, path);
}

TEST_F(MainWindowTest, LoadAndReloadAgent) {
  const std::string file = s.folder.path("bot.qnx");
  writeAgentWithWord(file, "loaded");
  Id reload = s.id(names::kReloadAgentItem);
  // Reload has to start out disabled, and it stays so after the failed load below; only the
  // successful load enables it.
  ASSERT_FALSE(toolkit::isControlEnabled(reload));

  // A file that cannot be read: reported, nothing changes.
  s.prompter.answerFile(s.folder.path("tmp"));
  td::click(s.id(kLoadAgentItem));
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Load Agent");
  // The start-up agent file is the program folder's.
  EXPECT_EQ(app().agentFiles.currentAgentPath, s.folder.path("bin/Agent.qnx"));
  EXPECT_FALSE(toolkit::isControlEnabled(reload));

  s.prompter.answerFile(file);
  td::click(s.id(kLoadAgentItem));
  EXPECT_EQ(app().agentFiles.currentAgentPath, file);
  EXPECT_EQ(app().workbench.agent[TableId::Vocabulary], oneWord("loaded"));
  EXPECT_TRUE(toolkit::isControlEnabled(reload));
  // This must be the last record, so the checks also depend on no message box following a
  // successful load.
  const auto& request = s.prompter.records().back().file;
  EXPECT_FALSE(request.save);
  // The dialog was offered the path that was current when it opened. The current path has changed
  // to the loaded file by now, so the old one is written out here.
  EXPECT_EQ(request.initialName, s.folder.path("bin/Agent.qnx"));
  EXPECT_EQ(request.filters, agentOpenFilters());

  // Reload reads the current agent path again.
  app().workbench.agent[TableId::Vocabulary] = oneWord("edited");
  td::click(reload);
  EXPECT_EQ(app().workbench.agent[TableId::Vocabulary], oneWord("loaded"));
  std::vector<std::string> actions = s.actions();
  // Searches the log instead of comparing all of it, because the earlier loads have written lines
  // too.
  EXPECT_NE(std::find(actions.begin(), actions.end(), "Reload Agent\n"), actions.end());
}

TEST_F(MainWindowTest, SaveAndSaveAs) {
  app().agentFiles.currentAgentPath = s.folder.path("current.qnx");
  app().workbench.agent[TableId::Vocabulary] = oneWord("saved");
  // No dialog answer is queued for this click: a plain save goes straight to the current path.
  td::click(s.id(kSaveAgentItem));
  EXPECT_EQ(readAgent(s.folder.path("current.qnx"))[TableId::Vocabulary], oneWord("saved"));

  s.prompter.answerFile(s.folder.path("other"));
  td::click(s.id(kSaveAgentAsItem));
  // The chosen name gets its extension and becomes the current path, so a later plain save would
  // go to "other.qnx". The cancelled dialog below must leave that path alone.
  EXPECT_EQ(app().agentFiles.currentAgentPath, s.folder.path("other.qnx"));
  EXPECT_EQ(readAgent(s.folder.path("other.qnx"))[TableId::Vocabulary], oneWord("saved"));

  s.prompter.answerFile("");
  td::click(s.id(kSaveAgentAsItem));
  EXPECT_EQ(app().agentFiles.currentAgentPath, s.folder.path("other.qnx"));
  EXPECT_EQ(s.actions().back(), "Save Agent As\n");
}

TEST_F(MainWindowTest, BinaryAgentRoundTripAndCancelledDialogs) {
  app().workbench.agent[TableId::Vocabulary] = oneWord("binary");
  s.prompter.answerFile(s.folder.path("backup"));
  td::click(s.id(kSaveBinaryAgentItem));
  ASSERT_TRUE(fs::exists(s.folder.path("backup.qnb")));
  // The default name is the one in the program folder.
  EXPECT_EQ(s.prompter.records().back().file.initialName, app().programFolder + "Untitled.qnb");
  EXPECT_EQ(s.prompter.records().back().file.filters, binaryAgentFilters());

  // Emptied in memory so that the word can only come back from the binary file.
  app().workbench.agent[TableId::Vocabulary] = Value::list();
  s.prompter.answerFile(s.folder.path("backup.qnb"));
  td::click(s.id(kLoadBinaryAgentItem));
  EXPECT_EQ(app().workbench.agent[TableId::Vocabulary], oneWord("binary"));

  // Here a cancelled dialog is answered with a message, and its text and title are compared
  // exactly, including the full stop that ends one title and not the other.
  struct Cancel {
    std::string_view item;
    std::string text, title;
  };
  const Cancel cancels[] = {
      {kSaveBinaryAgentItem, "No file name entered.", "Can't Save Binary Agent"},
      {kLoadBinaryAgentItem, "You must enter the name of the file to load.", "Can't Load Binary Agent."},
  };
  for (const Cancel& c : cancels) {
    s.prompter.answerFile("");
    td::click(s.id(c.item));
    EXPECT_EQ(s.prompter.lastMessage().text, c.text);
    EXPECT_EQ(s.prompter.lastMessage().title, c.title);
  }
  // Checked after both cancellations: neither may touch the agent loaded before.
  EXPECT_EQ(app().workbench.agent[TableId::Vocabulary], oneWord("binary"));
}

TEST_F(MainWindowTest, ClosingSavesOnlyWhenSaveOnExitIsSet) {
  for (bool saveOnExit : {false, true}) {
    SCOPED_TRACE(saveOnExit);
    // Each round starts an app of its own, because closing hides the main window and the setting
    // must begin from its start-up state.
    StartedApp t;
    t.start();
    const std::string file = t.folder.path("exit.qnx");
    t.app->agentFiles.currentAgentPath = file;
    t.app->workbench.agent[TableId::Vocabulary] = oneWord("at exit");
    // The call flips the setting, so the test relies on it being off after start-up. The log is
    // cleared afterwards to keep this step out of the comparison.
    if (saveOnExit) t.app->call("toggleSOE");
    t.clearLog();
    toolkit::requestClose(t.mainWindow());
    EXPECT_FALSE(toolkit::isVisible(t.mainWindow()));
    // The same single line is expected in both rounds; whether the agent was saved shows only in
    // the file.
    EXPECT_EQ(t.actions(), (std::vector<std::string>{"Check To Save On Exit\n"}));
    EXPECT_EQ(fs::exists(file), saveOnExit);
    if (saveOnExit) {
      EXPECT_EQ(readAgent(file)[TableId::Vocabulary], oneWord("at exit"));
    }
  }
}

TEST_F(MainWindowTest, SaveSessionWritesTheTranscript) {
  typeInput(app().workbench, app().session, "hello there");
  const std::string transcript = app().session.sessionTranscript.text();
  // With an empty transcript the comparisons below would say nothing about the line ends or the
  // text.
  ASSERT_FALSE(transcript.empty());
  struct Case {
    std::string chosen, file;
  };
  // ".txt" is kept as it is, but the match is case-sensitive: "chat.TXT" becomes "chat.TXT.qsn".
  for (const Case& c : {Case{"chat", "chat.qsn"}, Case{"chat.txt", "chat.txt"}, Case{"chat.TXT", "chat.TXT.qsn"}}) {
    s.prompter.answerFile(s.folder.path(c.chosen));
    td::click(s.id(kSaveSessionItem));
    std::string expected;
    // The transcript holds bare line feeds in memory and the file has a carriage return before
    // each, so "a\nb" is expected as "a\r\nb".
    for (char ch : transcript) expected += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(readFile(s.folder.path(c.file)), expected) << c.chosen;
  }
  EXPECT_EQ(s.prompter.records().back().file.initialName, app().programFolder + "Session.qsn");
  EXPECT_EQ(s.prompter.records().back().file.filters, sessionFilters());
  s.prompter.answerFile("");
  td::click(s.id(kSaveSessionItem));
  EXPECT_EQ(s.actions().back(), "Save Session To File\n");
}

// The Environment Window's "Set Timer" group: its ticks edit and unit list.
struct TimerTest : MainWindowTest {
  Id ticks = 0, unit = 0;
  void SetUp() override {
    // The base has to run first, because the lookups below need the started app.
    MainWindowTest::SetUp();
    ticks = app().id(names::kTimerTicksField);
    unit = app().id(names::kTimerUnitList);
    ASSERT_NE(ticks, 0);
    // The order gives the indices used by the tests: 1 is seconds and 2 is minutes, while 0 means
    // that nothing is chosen.
    ASSERT_EQ(td::shownItems(unit), (std::vector<std::string>{"Second", "Minute"}));
  }
};

TEST_F(TimerTest, SetTimerTakesGoodSettingsAndRefusesBadOnes) {
  struct Case {
    std::string ticksText;
    int unitIndex;
    bool accepted;
    Value tickRate;
    int interval;
  };
  // The state that resetTimer leaves, and which a refused setting must not change. Its interval is
  // 10 ms although the rate reads ten per 1000 ms, for which timerInterval() gives 100, so the two
  // are checked separately.
  const Value ten = Value::list({Value(10), Value(1000)});
  // The interval is the unit's length divided by the ticks: three per minute give 60000 / 3 =
  // 20000 ms, and 2.5 per second give 1000 / 2.5 = 400. At 5000 per second the quotient is 0.2,
  // which is raised to 1.
  const Case cases[] = {
      {"5", 1, true, Value::list({Value(5), Value(1000)}), 200},
      {"3", 2, true, Value::list({Value(3), Value(60000)}), 20000},
      {"7", 1, true, Value::list({Value(7), Value(1000)}), 143},  // 142.857 rounded half up
      {"2.5", 1, true, Value::list({Value(2.5), Value(1000)}), 400},
      {"5000", 1, true, Value::list({Value(5000), Value(1000)}), 1},  // never below 1 ms
      {"#", 1, false, ten, 10},
      {"", 1, false, ten, 10},
      {"abc", 1, false, ten, 10},
      {"0", 1, false, ten, 10},
      {"-5", 1, false, ten, 10},
      {"{1,2}", 1, false, ten, 10},
      {"5", 0, false, ten, 10},  // no unit chosen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.ticksText + "\" unit " + std::to_string(c.unitIndex));
    // Returns to the default before each case, so a refused setting is compared with known values
    // and not with those of the last accepted one.
    app().call("resetTimer");
    toolkit::setText(ticks, c.ticksText);
    toolkit::setIndex(unit, c.unitIndex);
    s.prompter.clear();
    app().call("SetTimer");
    EXPECT_EQ(app().workbench.agent[TableId::TickRate], c.tickRate);
    EXPECT_EQ(app().mainTimerInterval(), c.interval);
    // Applies to refused settings too: a bad entry must not stop the timer.
    EXPECT_TRUE(td::timerRunning(s.mainWindow(), 1));
    if (c.accepted) {
      EXPECT_EQ(s.prompter.messageCount(), 0u);
    } else {
      ASSERT_EQ(s.prompter.messageCount(), 1u);
      EXPECT_EQ(s.prompter.lastMessage().text, kCantSetTimerText);
      EXPECT_EQ(s.prompter.lastMessage().title, kCantSetTimerTitle);
    }
  }
}

TEST_F(TimerTest, DefaultRestoresTheFastTimer) {
  // A slow setting is made first, so that the return to 10 ms is a visible change.
  toolkit::setText(ticks, "3");
  toolkit::setIndex(unit, 2);
  app().call("SetTimer");
  ASSERT_EQ(app().mainTimerInterval(), 20000);
  s.clearLog();
  app().call("resetTimer");
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Reset System Timer\n"}));
  EXPECT_EQ(app().workbench.agent[TableId::TickRate], Value::list({Value(10), Value(1000)}));
  EXPECT_EQ(toolkit::getIndex(unit), 1);
  EXPECT_EQ(toolkit::getText(ticks), "10");
  EXPECT_EQ(app().mainTimerInterval(), 10);
}

TEST(TimerInterval, RuleAndLimits) {
  struct Case {
    Value tickRate;
    int ms;
  };
  // The result is rounded and then kept within 1 and the largest int. For 2001 ticks a second,
  // 0.4998 rounds to 0 and is raised to 1; 60000 / 1e-9 is 6e13 and is cut to 2147483647. A rate
  // of zero and an empty list both give 1.
  const Case cases[] = {
      // clang-format off
      {Value::list({Value(10), Value(1000)}), 100},       {Value::list({Value(4), Value(1000)}), 250},
      {Value::list({Value(3), Value(1000)}), 333},        {Value::list({Value(8), Value(1000)}), 125},
      {Value::list({Value(2001), Value(1000)}), 1},       {Value::list({Value(1e-9), Value(60000)}), 2147483647},
      {Value::list({Value(0), Value(1000)}), 1},          {Value::list(), 1},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(timerInterval(c.tickRate), c.ms) << valueToText(c.tickRate);
}

TEST_F(MainWindowTest, TimerTickRunsCallbacksByMode) {
  // Two counters tell the kinds of work apart: one for the view that runs on every tick, one for
  // the view that runs in normal mode only.
  int every = 0, normal = 0;
  // The real-time log view runs on every tick, the Active Signals view only
  // in a normal one.
  app().workbench.routines.add("RCRL", [&] { ++every; });
  app().workbench.runtime.crlRealTime = true;
  EXPECT_TRUE(app().addTickCallback("RefVSA", [&] { ++normal; }));
  app().workbench.runtime.activeSignalsRealTime = true;
  // An unknown slot is refused and its callback dropped; had it been kept, normal would be 2 after
  // the first tick.
  EXPECT_FALSE(app().addTickCallback("no such slot", [&] { ++normal; }));
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(every, 1);
  EXPECT_EQ(normal, 1);

  Id power = s.id(names::kPowerPerformanceItem);
  // The item works as a switch: this click turns the mode on and the second one below turns it
  // off, after which normal counts again.
  td::click(power);
  EXPECT_TRUE(toolkit::getCheckState(power));
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(every, 2);
  EXPECT_EQ(normal, 1) << "power performance mode skips the normal-mode work";
  td::click(power);
  EXPECT_FALSE(toolkit::getCheckState(power));
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(normal, 2);
}

TEST_F(MainWindowTest, TimerTickEmptiesAUsedLastInputAndAllowsCustomFunctions) {
  // The first tick runs with the used flag and the filter at their start-up values and must leave
  // the remembered input in place.
  app().session.lastUserInput = Value::text("remembered");
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(app().session.lastUserInput, Value::text("remembered")) << "not used by a marker yet";
  EXPECT_EQ(app().workbench.engine.matchCustomFunctions, 0);

  // Marks the input as used, so the next tick empties it and sets the flag back to 0. The filter
  // item is switched on for the same tick, after which matchCustomFunctions is expected to be 1.
  app().workbench.engine.lastInputUsed = 1;
  app().session.filters.setChecked(FilterItem::InductiveLearning, true);
  s.clearLog();
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(app().session.lastUserInput, Value::list());
  EXPECT_EQ(app().workbench.engine.lastInputUsed, 0);
  EXPECT_EQ(app().workbench.engine.matchCustomFunctions, 1);
  // Compares the complete log, so the order of the two lines counts and a further line from the
  // tick would fail.
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Timer Activation\n", "Clear Keyword - Last Input\n"}));
}

// The renderers of the global refresh in the order the window plan gives
// them (a name listed twice is called twice).
std::vector<std::string> plannedRenderers() {
  std::vector<std::string> names;
  std::istringstream in(readFile(std::string(QUENLOR_FIXTURES) + "/ui/refresh_all_renderers.txt"));
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with # are skipped. Repeated names are kept, because the
    // order and number of calls are what the test compares.
    if (!line.empty() && line[0] != '#') names.push_back(line);
  }
  return names;
}

// What follows the renderers: the tooltips check box, the memory and emotion
// sliders, the planning list, the emotion display, the effect and condition
// lists, the ticks field, the timed actions, the personality and environment
// painters, the real-time check mark, the environment time reference and the
// sweep box; last the Likes lists of both windows, which the renderers above
// leave out.
const std::vector<std::string> kPlannedTail = {
    // clang-format off
    "tooltipsCheck",     "memorySliders",    "emotionSliders",  "refreshPlanningList",
    "emotionDisplay",    "refreshEffectConditionLists", "timerTicksField", "refreshTimedActionsList",
    "paint_Personality", "PaintEnvironment", "realTimeCheck",   "environmentReference",
    "sweepRateBox",      "refresh_Likes_List",
    // clang-format on
};

TEST_F(MainWindowTest, RefreshAllCallsEveryRendererInThePlannedOrder) {
  const std::vector<std::string> renderers = plannedRenderers();
  // Stops early if the list was read short or changed; adding or removing a renderer in the
  // fixture file means changing this number too.
  ASSERT_EQ(renderers.size(), 82u);
  std::vector<std::string> calls;
  auto record = [&](const std::string& slot) {
    // The slot name is captured by value because the recorder runs long after record() has
    // returned; calls is captured by reference so that all recorders fill the same list.
    auto recorder = [&calls, slot] { calls.push_back(slot); };
    // Renderers kept as routine ids are reached through the routine table.
    if (!app().setRenderer(slot, recorder)) app().workbench.routines.add(slot, std::function<void()>(recorder));
  };
  for (const std::string& slot : renderers) record(slot);
  for (const std::string& slot : kPlannedTail) record(slot);
  EXPECT_FALSE(app().setRenderer("noSuchRenderer", [] {}));
  EXPECT_FALSE(app().setRenderer("composeMapWindow", [] {})) << "a routine id, not a renderer slot";

  td::click(s.id(kRefreshAllItem));
  std::vector<std::string> expected = renderers;
  expected.insert(expected.end(), kPlannedTail.begin(), kPlannedTail.end());
  // Compares the whole sequence, so a missing, extra or misplaced call fails.
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Refresh All\n"}));

  // Start-up runs the steps after the renderers a second time on their own.
  calls.clear();
  // The argument is the first name of the tail, so the refresh has to begin with that step and run
  // to the end without calling the renderers before it.
  app().refreshTailFrom("tooltipsCheck");
  EXPECT_EQ(calls, kPlannedTail);
}

TEST_F(MainWindowTest, RightButtonShowsThePopupMenu) {
  Id popup = s.id(names::kAutoMapPopup);
  // The left button goes first as the counter-check: the same spot must not open the menu.
  td::mouse(s.mainWindow(), toolkit::kLeftDown, 20, 60);
  EXPECT_FALSE(td::menuShown(popup));
  // Clears the simulated input so that the left press does not carry over into the right one.
  td::resetInput();
  td::mouse(s.mainWindow(), toolkit::kRightDown, 20, 60);
  EXPECT_TRUE(td::menuShown(popup));
  td::resetInput();
}

}  // namespace
}  // namespace quenlor::ui::testing
