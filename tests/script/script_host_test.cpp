// The seam through which the logic engine runs "~~~" condition and effect
// scripts, alone and from inside a running script.

#include "script/script_host.hpp"

#include <gtest/gtest.h>

#include "script_test_support.hpp"

namespace quenlor {
namespace {

using testing::lines;
using testing::T;

// Stands in for a command of the logic engine that evaluates a condition
// set while a script runs: R := 1 when the script in lambda cell 1 holds.
ScriptHost* gHost = nullptr;
void cmd_condRmet(ScriptEngine& e, const CommandArgs& a) {
  Value text = e.lambdaBuffer[0];
  e.setVar(a, 1, Value(gHost->conditionHolds(text) ? 1 : 0));
}

class Host : public ::testing::Test {
 protected:
  Host() : bench(clock, random, sink), engine(bench, routines), host(engine) { gHost = &host; }
  ~Host() override { gHost = nullptr; }

  static constexpr ScriptRoutine routines[] = {{"cmd_condRmet", cmd_condRmet}};
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench;
  ScriptEngine engine;
  EngineScriptHost host;
};

TEST_F(Host, ConditionScriptsHoldByTheirLastRetLine) {
  EXPECT_FALSE(host.conditionHolds(T("STORE X ~V1")));  // -1 before any condition script
  EXPECT_TRUE(host.conditionHolds(T("RETTRUE")));
  EXPECT_TRUE(host.conditionHolds(T("STORE X ~V1")));  // keeps the previous answer
  EXPECT_FALSE(host.conditionHolds(T("RETTRUE\r\nRETFALSE")));
  EXPECT_TRUE(host.conditionHolds(T("retfalse\r\nrettrue")));
  EXPECT_TRUE(host.conditionHolds(T("")));  // nothing runs: the last answer stands
}

TEST_F(Host, AFaultingConditionDoesNotHoldAndStopsOnlyItself) {
  EXPECT_FALSE(host.conditionHolds(T("RETTRUE\r\nDIV ~V1 ~V0 X")));
  EXPECT_NE(engine.lastFault().find("division by zero"), std::string::npos);
  host.runEffect(T("LAMBDABUFFER WRITE ~V2 ~V5"));
  EXPECT_EQ(engine.lambdaBuffer[1], Value(5));
}

TEST_F(Host, AConditionAskedFromARunningScriptNestsInsideIt) {
  engine.lambdaBuffer[0] = T("RETTRUE\r\nSTOPSCRIPT\r\nRETFALSE");
  engine.runScriptText(T(lines({"STORE A ~V1", "CONDRMET X R", "STORE B $A", "STORE C ~V3"})));
  EXPECT_EQ(engine.getVar(T("R")), Value(1));
  EXPECT_EQ(engine.getVar(T("B")), Value(0));  // the nested run emptied the variables
  EXPECT_EQ(engine.getVar(T("C")), Value(3));  // STOPSCRIPT ended only the condition script

  engine.lambdaBuffer[0] = T("RETTRUE\r\nGOTO NOWHERE");
  engine.runScriptText(T(lines({"CONDRMET X R", "STORE C ~V4"})));
  EXPECT_EQ(engine.getVar(T("R")), Value(0));
  EXPECT_EQ(engine.getVar(T("C")), Value(4));
}

}  // namespace
}  // namespace quenlor
