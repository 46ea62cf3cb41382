// Cases a command cannot answer: the script stops at that line with a line
// in the Command Recorder Log, nothing after it runs, and the next script
// runs normally.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "script_test_support.hpp"

namespace quenlor {
namespace {

using testing::lines;
using testing::T;

struct FaultCase {
  const char* line;
  const char* reason;  // part of the logged message
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.line; }

class Faults : public testing::ScriptTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(Faults, StopTheScriptWithALoggedMessage) {
  engine.lambdaBuffer[0] = T("STORE X ~V1");
  run(lines({"STORE R BEFORE", "STORE KB ~V{{1,2}}", "LAMBDABUFFER READ ~V1 BODY", GetParam().line, "STORE R AFTER"}));
  EXPECT_NE(var("R"), T("AFTER"));
  EXPECT_NE(engine.lastFault().find(GetParam().reason), std::string::npos) << engine.lastFault();
  EXPECT_NE(engine.lastFault().find("(line 4, "), std::string::npos) << engine.lastFault();
  EXPECT_TRUE(logHas("Script stopped: ")) << bench.log.text();

  run("STORE R AGAIN");
  EXPECT_EQ(var("R"), T("AGAIN"));
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Faults,
    ::testing::Values(FaultCase{"DIV ~V1 ~V0 R", "division by zero"}, FaultCase{"DIV ~V1.5 ~V0 R", "division by zero"},
                      FaultCase{"REMAINDER ~V{4,5} ~V{1,0} R", "division by zero"},
                      FaultCase{"STORE R ~V1 / ~V0", "division by zero"},  // folded when compiled
                      FaultCase{"ADD ~V{1,2} ~V{1,2,3} R", "different lengths"}, FaultCase{"LOG ~V0 R", "domain"},
                      FaultCase{"SROOT ~V-1 R", "domain"}, FaultCase{"ASIN ~V2 R", "domain"},
                      FaultCase{"ACOS ~V-1.5 R", "domain"}, FaultCase{"POWER ~V0 ~V-1 R", "domain"},
                      FaultCase{"RANDOM ~V0 R", "at least 1"}, FaultCase{"RANDOM ~V{3,-1} R", "at least 1"},
                      FaultCase{"NEGRAND {1} R", "number"}, FaultCase{"SPECRAND ~V{5} R", "two values"},
                      FaultCase{"INT2BITS ~V5 ~V-1 R", "negative"}));

INSTANTIATE_TEST_SUITE_P(
    FlowAndArguments, Faults,
    ::testing::Values(FaultCase{"GOTO NOWHERE", "no label NOWHERE"}, FaultCase{"EQUAL ~V1 ~V2 A NOWHERE", "no label"},
                      FaultCase{"GOTO $L", "no label 0"}, FaultCase{"ADD ~V1 ~V2", "3 arguments needed"},
                      FaultCase{"FOR I ~V1 ~V2 ~V0 $BODY", "step 0"}, FaultCase{"FOR I ~V1 ~V2 {1} $BODY", "numbers"},
                      FaultCase{"FOR I ~V1e17 ~V2e17 ~V1 $BODY", "no longer changes"},
                      FaultCase{"LOOP {1} $BODY", "LOOP count"}, FaultCase{"PUTS HELLO", "not built yet"}));

INSTANTIATE_TEST_SUITE_P(
    PositionsAndShapes, Faults,
    ::testing::Values(FaultCase{"TRUNC ~V{1,2} ~V3 R", "outside the list"}, FaultCase{"TRUNC ~V{1,2} ~V0 R", "outside"},
                      FaultCase{"TRUNC ~V5 ~V1 R", "must be a list"},
                      FaultCase{"TRUNC ~V{1,2} X R", "outside the list"},
                      FaultCase{"GETELEMENTS ~V{1,2} ~V3 ~V1 R", "outside the list"},
                      FaultCase{"EDITELEMENT ~V{1} ~V2 ~V5 R", "outside the list"},
                      FaultCase{"CLEARSEQ ~V{1,2} ~V5 R", "outside the list"},
                      FaultCase{"LENGTH ~V5 R", "must be a list"}, FaultCase{"FIND ~V1 ~V5 R", "must be a list"},
                      FaultCase{"MATCH ~S ABC R", "something to look for"}, FaultCase{"REPEAT X ~V-1 R", "negative"},
                      FaultCase{"REPEAT X ~V1e12 R", "too long"}, FaultCase{"CREATEKB K X ~V-2", "negative"},
                      FaultCase{"CREATEKB K X 3", "number"}, FaultCase{"CREATEMULTVEC ~V{} ~V0 R", "list of sizes"},
                      FaultCase{"CREATEMULTVEC ~V{100000,100000,100000} ~V0 R", "too long"},
                      FaultCase{"CLEAROBJ ~V123 ~V1 R", "text to remove"},
                      FaultCase{"QUERYKB {3} $KB R", "outside the knowledge base"},
                      FaultCase{"QUERYKB {1,2,1} $KB R", "outside the knowledge base"},
                      FaultCase{"QUERYKB ~V{1} $KB R", "braced list"}, FaultCase{"QUERYKB ABC $KB R", "braced list"},
                      FaultCase{"MODIFYKB $KB ~V{2} ~V5 R", "outside the knowledge base"},
                      FaultCase{"MODIFYKB $KB ~V5 ~V5 R", "list of positions"},
                      FaultCase{"LAMBDABUFFER READ ~V101 R", "outside 1 to 100"},
                      FaultCase{"LAMBDABUFFER WRITE ~V-1 ~V5", "outside 1 to 100"},
                      FaultCase{"ENCRYPT ~V5 R", "must be a list"}));

INSTANTIATE_TEST_SUITE_P(Replace, Faults,
                         ::testing::Values(FaultCase{"REPLACE ~S X ABC R", "not empty"},
                                           FaultCase{"REPLACE A AB CAT R", "contains the pattern"},
                                           FaultCase{"REPLACE ~V5 X ABC R", "pattern"},
                                           FaultCase{"REPLACE A X ~V5 R", "text to change"}));

class FaultRecovery : public testing::ScriptTest {
 protected:
  // How many times a script has stopped at the step limit, by the log (the
  // last fault stays until another comes).
  std::size_t stepLimitStops() const {
    std::size_t n = 0;
    const std::string log = bench.log.text();
    for (std::size_t at = log.find("step limit reached"); at != std::string::npos;
         at = log.find("step limit reached", at + 1))
      ++n;
    return n;
  }
};

TEST_F(FaultRecovery, AFaultInANestedRunEndsTheWholeRunAndRestoresTheCaller) {
  engine.lambdaBuffer[0] = T(lines({"LAMBDABUFFER WRITE ~V2 ~V1", "DIV ~V1 ~V0 X", "LAMBDABUFFER WRITE ~V2 ~V2"}));
  run(lines({"STORE R ~V1", "LAMBDABUFFER READ ~V1 T", "LOOP ~V3 $T", "STORE R ~V2"}));
  EXPECT_EQ(engine.lambdaBuffer[1], Value(1));
  EXPECT_EQ(engine.lastFault(), "Script stopped: division by zero (line 2, DIV)\n");
  // The caller's script and counter are back, as after any nested run.
  EXPECT_EQ(engine.lineCounter(), 3);
  EXPECT_EQ(testing::showScript(engine.currentScript()).substr(0, 11), "STORE \"R\" 1");
}

TEST_F(FaultRecovery, BuildingListsTooDeepOrTooLongStopsTheScript) {
  run(lines({"STORE L ~V0", "LBL TOP", "CREATEMULTVEC ~V{1} $L L", "GOTO TOP"}));
  EXPECT_NE(engine.lastFault().find("nested too deeply"), std::string::npos) << engine.lastFault();

  run(lines({"STORE L A", "LBL TOP", "& $L $L L", "GOTO TOP"}));
  EXPECT_NE(engine.lastFault().find("list too long"), std::string::npos) << engine.lastFault();
}

TEST_F(FaultRecovery, AStepLimitEndsEndlessRunsAndIsCountedPerRun) {
  engine.setStepLimit(1000);
  engine.lambdaBuffer[0] = T("STORE X ~V1");
  engine.lambdaBuffer[1] = T("~~ only a comment");
  const char* endless[] = {
      "LBL TOP\r\nGOTO TOP",
      "LAMBDABUFFER READ ~V1 T\r\nLOOP ~V1e15 $T",
      "LAMBDABUFFER READ ~V2 T\r\nLOOP ~V1e15 $T",  // nested runs of a text without lines
      "FOR I ~V1 ~V1e15 ~V1 ~SSTORE-X-$I",
  };
  // Each runs in a child of its own with a watchdog: when the limit never
  // comes (a step not counted, a loop that no longer runs its body or no
  // longer moves on), the alarm ends the child after kWatchdogSeconds and the
  // test fails, instead of spinning until the test's time-out. A run the
  // limit stops takes a few milliseconds.
  constexpr unsigned kWatchdogSeconds = 10;
  for (const char* script : endless) {
    SCOPED_TRACE(script);
    ASSERT_EXIT(
        {
          ::alarm(kWatchdogSeconds);
          const std::size_t before = stepLimitStops();
          run(script);
          std::fputs(engine.lastFault().c_str(), stderr);
          std::_Exit(stepLimitStops() - before == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "step limit reached")
        << "signal 14: the watchdog ended a run that went on for " << kWatchdogSeconds << " s";
  }

  // Each run the program starts has the whole budget again.
  for (int i = 0; i < 3; ++i) {
    run(lines({"STORE N ~V0", "LBL TOP", "ADD $N ~V1 N", "LESS $N ~V300 TOP DONE", "LBL DONE", "STORE R OK"}));
    EXPECT_EQ(var("R"), T("OK")) << engine.lastFault();
  }

  // Without a limit a long loop runs to its end.
  engine.setStepLimit(0);
  run(lines({"STORE N ~V0", "LBL TOP", "ADD $N ~V1 N", "LESS $N ~V5000 TOP DONE", "LBL DONE", "STORE R DONE"}));
  EXPECT_EQ(var("R"), T("DONE"));
}

// Each run and each line is one step: a script of that many steps runs to
// its end under a limit of that many, and stops one step short under a limit
// one lower, at whatever depth that step falls.
TEST_F(FaultRecovery, TheStepLimitCountsEveryLineAndEveryRun) {
  engine.lambdaBuffer[0] = T("STORE X ~V1");
  // 1 run + 4 lines + 2 nested runs of 1 line each = 9 steps.
  const std::string script = lines({"STORE A ~V1", "LAMBDABUFFER READ ~V1 T", "LOOP ~V2 $T", "STORE B ~V2"});
  struct Case {
    std::uint64_t limit;
    bool completes;
  };
  for (const Case c : {Case{9, true}, Case{8, false}, Case{7, false}, Case{1, false}, Case{10, true}, Case{0, true}}) {
    SCOPED_TRACE(c.limit);
    const std::size_t before = stepLimitStops();
    engine.setStepLimit(c.limit);
    run(script);
    EXPECT_EQ(var("B"), Value(c.completes ? 2 : 0));
    EXPECT_EQ(stepLimitStops() - before, c.completes ? 0u : 1u);
  }
  engine.setStepLimit(0);
}

// The console's keys are looked at once every kInputCheckLines lines, the
// lines of nested runs and of earlier runs counted too.
TEST_F(FaultRecovery, TheKeysAreLookedAtEverySoManyLines) {
  int checks = 0;
  engine.services.checkInput = [&] { ++checks; };
  // 2 + 2 * K lines; the loop body runs as a nested script.
  auto loopOf = [](int k) {
    return lines({"STORE N ~V0", "LBL T", "ADD $N ~V1 N", "LESS $N ~V" + std::to_string(k) + " T E", "LBL E"});
  };
  constexpr int kEvery = static_cast<int>(ScriptServices::kInputCheckLines);
  static_assert(kEvery % 2 == 0);
  run(loopOf(kEvery / 2 - 2));  // kEvery - 2 lines
  EXPECT_EQ(checks, 0);
  engine.lambdaBuffer[0] = T("STORE X ~V1");
  run(lines({"LAMBDABUFFER READ ~V1 T", "RUNSCRIPT $T"}));  // lines kEvery - 1, kEvery and kEvery + 1
  EXPECT_EQ(checks, 1);
  run(loopOf(kEvery - 1));  // 2 * kEvery lines, after kEvery + 1
  EXPECT_EQ(checks, 3);
}

}  // namespace
}  // namespace quenlor
