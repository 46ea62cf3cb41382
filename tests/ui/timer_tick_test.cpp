// One tick of the main window's timer: its steps in their fixed order, the
// short tick, the counting rules of the steps it owns, the clock, and the
// upkeep of the Command Recorder Log.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "engine/tick/clock_step.hpp"
#include "platform/process_runner.hpp"
#include "ui/app_fixture.hpp"
#include "ui/main/timer_tick.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using Lines = std::vector<std::string>;

Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

// Fixture for a started app whose slots all count into one map, so a test can check the logged
// lines and the slot calls of the same tick side by side.
struct TickTest : ::testing::Test {
  std::map<std::string, int> calls;  // before s: the App's slots count into it
  StartedApp s;

  // The app is started here, not in a constructor, so the flags and lists a test sets are changes
  // to a running program.
  void SetUp() override { s.start(); }
  App& app() { return *s.app; }
  RuntimeState& rt() { return app().workbench.runtime; }
  // The returned closure keeps its own copy of the name but refers to this fixture's map. Reading
  // calls[slot] for a slot that never ran inserts 0, so the tests can compare against 0 without
  // looking the key up first.
  std::function<void()> counter(const std::string& name) {
    return [this, name] { ++calls[name]; };
  }
  void checkAll() {
    for (FilterItem item :
         {FilterItem::InductiveLearning, FilterItem::Actions, FilterItem::QuantumLogic, FilterItem::Planning,
          FilterItem::OmegaLogic, FilterItem::Emotions, FilterItem::SignalFiles, FilterItem::Memory})
      app().session.filters.setChecked(item, true);
  }
  // Every flag and view on, every slot counting its calls.
  void setEverything() {
    // The slots live in three registries: stored routines, renderers and tick callbacks. Each is
    // filled with counters so that one map covers them all. A slot left without a counter would
    // read 0 whether the tick called it or not.
    checkAll();
    app().workbench.routines.add("RCRL", counter("RCRL"));
    app().workbench.routines.add("abaxion", counter("abaxion"));
    app().workbench.routines.add("emotion_display", counter("emotion_display"));
    app().setRenderer("refreshTimedActionsList", counter("refreshTimedActionsList"));
    for (std::string_view slot : tickSlotNames()) app().addTickCallback(slot, counter(std::string(slot)));
    rt().crlRealTime = rt().crlAutoSave = rt().timedActionsRefresh = true;
    rt().activeSignalsRealTime = rt().memoryViewRealTime = true;
    rt().crlAutoSaveFile = s.folder.path("crl.txt");
    app().realTimeMapView = true;
    // The third place of a timed action is its counter. A list with at least one action is needed,
    // because an empty one leaves the "Activate Timed Actions" line out of the log.
    app().workbench.agent[TableId::TimedActions] = L({L({T("nothing"), 0, 0})});
    app().workbench.engine.lastInputUsed = 1;
  }
  // Fires timer 1 of the main window directly, so no test waits for real time. A failing
  // ASSERT_TRUE in here returns from tick() only; the calling test goes on with its next line.
  void tick() { ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1)); }
};

TEST_F(TickTest, ANormalTickWithEverythingOnRunsEveryStepInOrder) {
  setEverything();
  s.clearLog();
  tick();
  // The comparison is of the whole log, so a step that is missing, doubled or moved fails the
  // test. The save comes before the activations, and the keyword is cleared last, after the steps
  // between them have run.
  EXPECT_EQ(s.actions(), (Lines{"Timer Activation\n", "Save Command Recorder Log\n", "Activate Emotional Flux\n",
                                "Activate Timed Actions\n", "Activate Quantum Logics\n", "Activate Signal Files\n",
                                "Activate Planning Logics\n", "Activate Omega Logics\n", "Activate Omega Logics\n",
                                "Activate Memory Cycle\n", "Clear Keyword - Last Input\n"}))
      << "Omega logs its own line after the tick's";
  for (const char* slot : {"RCRL", "abaxion", "emotion_display", "refreshTimedActionsList", "clockLabel",
                           "emotionalFluxCycle", "mapViewRealTime", "RefVSA", "RefVME"})
    EXPECT_EQ(calls[slot], 1) << slot;
  // rfind with position 0 can match only at the very start, so a result of 0 means the file begins
  // with "Time: ".
  EXPECT_EQ(readFile(rt().crlAutoSaveFile).rfind("Time: ", 0), 0u);
  EXPECT_NE(readFile(rt().crlAutoSaveFile).find("Save Command Recorder Log\n"), std::string::npos)
      << "the file holds the line just logged";
  // Inductive learning adds no line of its own to the log above, so this flag is what shows that
  // its step ran.
  EXPECT_EQ(app().workbench.engine.matchCustomFunctions, 1);
}

TEST_F(TickTest, AShortTickLeavesOutTheDisplayAndSomePeriodicWork) {
  setEverything();
  app().powerPerformanceMode = true;
  s.clearLog();
  tick();
  // Against the full tick, three lines are gone: saving the log, the emotional flux and the memory
  // cycle. The remaining steps keep their order.
  EXPECT_EQ(s.actions(), (Lines{"Timer Activation\n", "Activate Timed Actions\n", "Activate Quantum Logics\n",
                                "Activate Signal Files\n", "Activate Planning Logics\n", "Activate Omega Logics\n",
                                "Activate Omega Logics\n", "Clear Keyword - Last Input\n"}));
  EXPECT_EQ(calls["RCRL"], 1) << "a real-time log window is still rewritten";
  for (const char* slot : {"abaxion", "emotion_display", "refreshTimedActionsList", "clockLabel", "emotionalFluxCycle",
                           "mapViewRealTime", "RefVSA", "RefVME"})
    EXPECT_EQ(calls[slot], 0) << slot;
  EXPECT_FALSE(fs::exists(rt().crlAutoSaveFile)) << "the log is not saved";
  EXPECT_EQ(rt().clockText, "") << "the clock does not move";
}

TEST_F(TickTest, NothingCheckedLogsOnlyTheTickLine) {
  s.clearLog();
  // The counter starts at 5 so that a single step of it would show. The unchanged 5 below proves
  // that the unchecked filter item stops the counting as well as the log line.
  app().workbench.agent[TableId::TimedActions] = L({L({T("nothing"), 0, 5})});
  tick();
  EXPECT_EQ(s.actions(), (Lines{"Timer Activation\n"}));
  EXPECT_EQ(app().workbench.agent[TableId::TimedActions][0][2], Value(5)) << "\"&Actions\" off: no counter moves";

  app().session.filters.setChecked(FilterItem::Actions, true);
  app().workbench.agent[TableId::TimedActions] = Value::list();
  s.clearLog();
  tick();
  EXPECT_EQ(s.actions(), (Lines{"Timer Activation\n"})) << "no timed actions, no line";
}

TEST_F(TickTest, CustomFunctionMatchingStaysOnOnceSeen) {
  app().session.filters.setChecked(FilterItem::InductiveLearning, true);
  // The first tick sees the item checked and sets the flag; the second sees it unchecked and must
  // leave the flag at 1.
  tick();
  app().session.filters.setChecked(FilterItem::InductiveLearning, false);
  tick();
  EXPECT_EQ(app().workbench.engine.matchCustomFunctions, 1) << "kept as specified: never reset";
}

TEST_F(TickTest, TheEnvironmentListIsRefreshedEveryPeriodPlusOneTicks) {
  struct Case {
    int period;
    int ticks;
    int refreshes;
    bool power;
  };
  // With period 10 the list is refreshed on every 11th tick, so 33 ticks give 3 refreshes. With
  // period 1 it is every 2nd tick, so 6 ticks also give 3. Period 0 turns the refresh off, and
  // short ticks never refresh, whatever the period.
  const Case cases[] = {{0, 30, 0, false}, {10, 33, 3, false}, {1, 6, 3, false}, {10, 33, 0, true}};
  for (const Case& c : cases) {
    int refreshes = 0;
    // The lambda refers to the counter of this pass of the loop, so the renderer has to be set
    // again for each case.
    app().setRenderer("refreshEnvironmentList", [&] { ++refreshes; });
    // Writing the whole list anew gives each case the same start, whatever the ticks of the case
    // before left in it.
    rt().environmentTimeReference = L({c.period, 0});
    app().powerPerformanceMode = c.power;
    for (int i = 0; i < c.ticks; ++i) tick();
    EXPECT_EQ(refreshes, c.refreshes) << "period " << c.period << (c.power ? " (short ticks)" : "");
  }
}

TEST_F(TickTest, ATickArrivingWhileOneRunsIsSkipped) {
  int nested = 0;
  // The inner fireTimer runs while the outer tick is still inside this callback. If the inner tick
  // were not skipped, it would call the callback again and never come to an end; the count of 1
  // and the single log line show that it did nothing.
  app().addTickCallback("RefVSA", [&] {
    ++nested;
    td::fireTimer(s.mainWindow(), 1);  // a message box's loop delivering the next tick
  });
  rt().activeSignalsRealTime = true;
  s.clearLog();
  tick();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(s.actions(), (Lines{"Timer Activation\n"}));
}

TEST(ClockStep, TwelveHourDial) {
  struct Case {
    int hour, minute, second;
    const char* text;
  };
  // Hour 0 reads as 12 AM and hour 12 as 12 PM; from 13 on, 12 is taken off, so 21 reads as 9 PM.
  // Minutes and seconds have two digits, the hour has no leading zero.
  const Case cases[] = {{0, 5, 0, "12:05:00 AM"},  {1, 0, 9, "1:00:09 AM"},  {11, 59, 59, "11:59:59 AM"},
                        {12, 5, 7, "12:05:07 PM"}, {13, 5, 0, "1:05:00 PM"}, {21, 5, 7, "9:05:07 PM"}};
  for (const Case& c : cases)
    EXPECT_EQ(clockText(twelveHourTime(DateTime{2004, 5, 1, c.hour, c.minute, c.second})), c.text);
}

TEST(ClockStep, ActionsRunTheirProgramLineOnceWhileTheirSecondLasts) {
  platform::RecordingProcessRunner runner;
  auto action = [](const char* path, int h, int m, const char* meridiem) {
    // A row holds the program line, the time on the twelve-hour dial, the halves of the day it is
    // meant for, a list, and the flag telling that it has already run in this second.
    return L({T(path), L({h, m, 0}), T(meridiem), Value::list(), 0});
  };
  Value actions = L({action("at-midnight", 12, 0, "AM"), action("at-noon", 12, 0, "PM"),
                     action("either", 1, 30, "AM PM"), L({T("damaged")})});
  // Hour 0 comes twice, yet at-midnight starts once, since its flag is still set. "either" matches
  // at 1:30 AM and again at 13:30. The call for hour 2 in between matches nothing and so clears
  // the flag; without it the afternoon run would be taken for the same second.
  for (int hour : {0, 0, 12, 1, 2, 13}) {
    TwelveHourTime t = twelveHourTime(DateTime{2004, 5, 1, hour, hour % 12 == 1 ? 30 : 0, 0});
    fireClockTimedActions(actions, t, runner);
    if (hour == 12) fireClockTimedActions(actions, twelveHourTime(DateTime{2004, 5, 1, 12, 0, 1}), runner);
  }
  EXPECT_EQ(runner.commandLines(), (std::vector<std::string>{"at-midnight", "at-noon", "either", "either"}));
  // A row too short to hold a time is passed over and left as it is, and does not keep the rows
  // before it from running.
  EXPECT_EQ(actions[3], L({T("damaged")}));
}

TEST_F(TickTest, ClockTimedActionsRunOnceInTheirSecond) {
  int labels = 0;
  app().addTickCallback("clockLabel", [&] { ++labels; });
  auto action = [](const char* path, int h, const char* meridiem) {
    return L({T(path), L({h, 0, 0}), T(meridiem), Value::list(), 0});
  };
  // "true" does nothing: the program's own runner starts these.
  rt().clockTimedActions = L({action("true", 12, "AM"), action("true", 12, "PM")});
  // Sets the test clock, runs one tick and returns the run flag of each row, so the expectations
  // below follow the flags from second to second.
  auto firedAt = [&](int hour, int second) {
    s.clock.set(DateTime{2004, 5, 1, hour, 0, second});
    tick();
    std::vector<int> flags;
    for (const Value& a : rt().clockTimedActions) flags.push_back(static_cast<int>(a[4].asInt()));
    return flags;
  };
  EXPECT_EQ(firedAt(0, 0), (std::vector<int>{1, 0}));
  EXPECT_EQ(firedAt(0, 0), (std::vector<int>{1, 0})) << "a second tick in the same second";
  // One second later the time no longer matches and the flag falls back to 0, which makes the row
  // ready for the next day.
  EXPECT_EQ(firedAt(0, 1), (std::vector<int>{0, 0}));
  EXPECT_EQ(firedAt(12, 0), (std::vector<int>{0, 1})) << "noon is 12 PM";
  EXPECT_EQ(rt().clockText, "12:00:00 PM");
  // Four ticks show three different texts, 12:00:00 AM, 12:00:01 AM and 12:00:00 PM, because the
  // second tick repeats the first.
  EXPECT_EQ(labels, 3) << "the label changes only when the text does";
}

TEST_F(TickTest, AnOvergrownLogIsCutAtALineEnd) {
  RecorderLog& log = app().workbench.log;
  // With its line end each line is 100 characters long, which the substr check at the end relies
  // on.
  std::string line(99, 'x');
  line += '\n';
  while (log.length() <= kLogCleaningBound) log.addLine(line);
  tick();
  const std::string& text = log.text();
  EXPECT_LE(text.size(), kLogKeptAfterCleaning);
  // Cutting back to a line end lands somewhat below the limit; the 200 leaves room for two of
  // these lines.
  EXPECT_GT(text.size(), kLogKeptAfterCleaning - 200);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text.find("Timer Activation\n"), std::string::npos);
  // The newest lines stand at the front of the text, so the lines of this very tick survive and
  // the cut takes the oldest ones at the end.
  EXPECT_NE(text.find("Clean Command Recorder Log\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 100), line) << "whole lines only";
}

TEST_F(TickTest, ALogFileThatCannotBeWrittenIsTriedAgain) {
  rt().crlAutoSave = true;
  rt().crlAutoSaveFile = s.folder.path("later/crl.txt");
  // The folder does not exist yet, so the write fails. The tick must neither stop nor turn the
  // saving off, or the second tick would write nothing.
  tick();
  EXPECT_FALSE(fs::exists(rt().crlAutoSaveFile));
  fs::create_directories(s.folder.path("later"));
  tick();
  // The file equals the log as it stands after the tick, so the line about saving is logged before
  // the write and nothing is logged after it.
  EXPECT_EQ(readFile(rt().crlAutoSaveFile), app().workbench.log.text());

  writeFile(s.folder.path("old.txt"), "old");
  rt().crlAutoSaveFile = s.folder.path("old.txt");
  rt().crlAutoSave = false;
  tick();
  EXPECT_EQ(readFile(s.folder.path("old.txt")), "old") << "off: nothing written";
}

}  // namespace
}  // namespace quenlor::ui::testing
