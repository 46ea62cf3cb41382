#include "core/workbench.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenlor {
namespace {

TEST(RoutineRegistry, NamesToIdsToRoutines) {
  RoutineRegistry routines;
  std::vector<std::string> calls;
  // Ids are handed out from 1 in the order of adding, which leaves 0 as the answer for an unknown
  // name. A routine without arguments or result, like this one, reports Value(0) when called.
  int compose = routines.add("composeMapWindow", [&] { calls.push_back("compose"); });
  int refresh = routines.add("refresh_All", [&] { calls.push_back("refresh"); });
  int echo = routines.add("exceptionsPPI", Routine([](const Value& args) { return args.at1(1); }));
  EXPECT_EQ(compose, 1);
  EXPECT_EQ(refresh, 2);
  EXPECT_EQ(echo, 3);

  EXPECT_EQ(routines.routineId("refresh_All"), refresh);
  EXPECT_EQ(routines.name(compose), "composeMapWindow");
  EXPECT_EQ(routines.call(compose), Value(0));
  EXPECT_EQ(routines.callByName("refresh_All"), Value(0));
  EXPECT_EQ(calls, (std::vector<std::string>{"compose", "refresh"}));
  EXPECT_EQ(routines.call(echo, Value::list({Value::text("hi")})), Value::text("hi"));

  // Names are exact, unknown names and ids fail without running anything.
  for (std::string_view unknown : {"composemapwindow", "", "dCL", "refresh_All "}) {
    EXPECT_EQ(routines.routineId(unknown), 0) << unknown;
    EXPECT_FALSE(routines.callByName(unknown).has_value()) << unknown;
  }
  // Id 4 is one past the last routine and 0 lies just before the first, so both edges of the
  // lookup are covered.
  for (int id : {0, -1, 4, 1000}) {
    EXPECT_FALSE(routines.has(id));
    EXPECT_FALSE(routines.call(id).has_value());
    EXPECT_EQ(routines.name(id), "");
  }
  EXPECT_EQ(calls.size(), 2u);
}

TEST(RoutineRegistry, RegisteringAgainKeepsTheIdAndRejectsEmptyEntries) {
  RoutineRegistry routines;
  int first = routines.add("dCL", Routine([](const Value&) { return Value(1); }));
  // A second add under the same name swaps the routine and keeps the id, so code that stored the
  // id reaches the new one without another lookup.
  EXPECT_EQ(routines.add("dCL", Routine([](const Value&) { return Value(2); })), first);
  EXPECT_EQ(routines.size(), 1u);
  EXPECT_EQ(routines.call(first), Value(2));
  // An empty name and an empty callable of either kind are refused with 0, and the refused name is
  // not left behind in the registry.
  EXPECT_EQ(routines.add("", Routine([](const Value&) { return Value(); })), 0);
  EXPECT_EQ(routines.add("nothing", Routine()), 0);
  EXPECT_EQ(routines.add("nothing", std::function<void()>()), 0);
  EXPECT_EQ(routines.routineId("nothing"), 0);
}

TEST(RoutineRegistry, ARoutineMayRegisterAndReplaceRoutinesWhileItRuns) {
  RoutineRegistry routines;
  int self = 0;
  // The running routine adds 100 entries, which may move the registry's storage, and then replaces
  // itself. The call under way must therefore not depend on the stored entry: it still finishes
  // with 1, and the next call gives 2. The size is 101 because "grow" keeps its entry.
  self = routines.add("grow", Routine([&](const Value&) {
                        for (int i = 0; i < 100; ++i) routines.add("r" + std::to_string(i), [] {});
                        routines.add("grow", Routine([](const Value&) { return Value(2); }));
                        return Value(1);
                      }));
  EXPECT_EQ(routines.call(self), Value(1));
  EXPECT_EQ(routines.size(), 101u);
  EXPECT_EQ(routines.call(self), Value(2));
}

TEST(RandomSource, SequenceGivesFixedDrawsWithinRange) {
  // Scripted values outside the range are pulled to its nearest end: 300 becomes 100 and -4
  // becomes 1. A request for 0 gives 0 but is still noted in requests.
  SequenceRandom random({5, 300, -4});
  EXPECT_EQ(random.rand(100), 5);
  EXPECT_EQ(random.rand(100), 100);  // held within 1..n
  EXPECT_EQ(random.rand(10), 1);
  EXPECT_EQ(random.rand(10), 1);  // used up
  EXPECT_EQ(random.rand(0), 0);
  EXPECT_EQ(random.requests, (std::vector<std::int64_t>{100, 100, 10, 10, 0}));
}

TEST(RandomSource, SystemDrawsStayWithinOneToN) {
  SystemRandom random(12345);
  bool sawOne = false, sawN = false;
  // Over so many draws both 1 and 6 should turn up, so a range that is short at either end would
  // show, not just one that is too wide.
  for (int i = 0; i < 2000; ++i) {
    std::int64_t d = random.rand(6);
    ASSERT_TRUE(d >= 1 && d <= 6) << d;
    sawOne |= d == 1;
    sawN |= d == 6;
  }
  EXPECT_TRUE(sawOne && sawN);
  // With n at 1 there is one possible result; with zero or less there is none, and 0 says so.
  EXPECT_EQ(random.rand(1), 1);
  EXPECT_EQ(random.rand(0), 0);
  EXPECT_EQ(random.rand(-3), 0);
}

TEST(Workbench, UsesTheInjectedServices) {
  ManualClock clock({2005, 1, 3, 9, 5, 7});
  SequenceRandom random({42});
  RecordingMessageSink sink;
  Workbench wb(clock, random, sink);

  EXPECT_EQ(wb.agent.stmr, Value(20));
  EXPECT_EQ(wb.messages.messagesOn, 1);
  EXPECT_EQ(wb.engine.lastInputUsed, 0);
  EXPECT_EQ(wb.random().rand(100), 42);

  // New entries go on top of the log, so the message box, logged second, is read first. The log
  // line does not carry the message itself; title and text go to the sink.
  wb.logAction("Load Agent\n");
  wb.logMessageBox("No file name entered.", "Can't Save Binary Agent");
  EXPECT_EQ(wb.log.text(),
            "Time: {2005,1,3,9,5,7}     Message Box\n"
            "Time: {2005,1,3,9,5,7}     Load Agent\n");
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].title, "Can't Save Binary Agent");

  // Changing the sink on the workbench must also reach its recorder, which is why the message is
  // sent through recorder() here. The first sink stays at one message.
  RecordingMessageSink other;
  wb.setMessageSink(other);
  wb.recorder().logMessageBox("m", "t");
  EXPECT_EQ(other.shown.size(), 1u);
  EXPECT_EQ(sink.shown.size(), 1u);
}

TEST(Workbench, DefaultServicesWorkWithoutWindows) {
  Workbench wb;
  EXPECT_EQ(wb.logMessageBox("m", "t"), 0);
  EXPECT_EQ(wb.log.text().rfind("Time: {", 0), 0u);
  // The clock is not fixed here, so just the ends of the line are compared: five blanks, the
  // eleven characters of "Message Box" and the newline make 17.
  EXPECT_EQ(wb.log.text().substr(wb.log.length() - 17), "     Message Box\n");
  std::int64_t d = wb.random().rand(3);
  EXPECT_TRUE(d >= 1 && d <= 3);
}

}  // namespace
}  // namespace quenlor
