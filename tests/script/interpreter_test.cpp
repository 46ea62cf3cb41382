// The interpreter: skipped lines, variables and their substitution, labels,
// nested runs, the condition result, STOPSCRIPT and faults, the keyword table.

#include <gtest/gtest.h>

#include "script/engine/assoc_list.hpp"
#include "script/engine/compiler.hpp"
#include "script_test_support.hpp"

namespace quenlor {
namespace {

using testing::lines;
using testing::show;
using testing::T;

class Interpreter : public testing::ScriptTest {};

TEST_F(Interpreter, LinesWithoutACommandAreSkipped) {
  run(lines({"XYZ 1 2", "IF ~V1 A B", "SETLOC 3", "STORE R ~V1"}));
  EXPECT_EQ(var("R"), Value(1));
  EXPECT_EQ(engine.lastFault(), "");
}

TEST_F(Interpreter, ALineOfNineteenArgumentsRunsNothing) {
  std::string extra;
  for (int i = 0; i < 16; ++i) extra += " X";
  run("STORE A ~V1" + extra);  // 18 arguments
  EXPECT_EQ(var("A"), Value(1));
  run("STORE A ~V1" + extra + " X");  // 19 arguments
  EXPECT_EQ(show(engine.scriptVariables()), "\"\"");
  EXPECT_EQ(engine.lastFault(), "");

  // Its "$" arguments are not read either, however many there are.
  std::string refs;
  for (int i = 0; i < 40; ++i) refs += " $B";
  run("STORE B ~V{1,2}\r\nSTORE A" + refs + "\r\nSTORE C ~V3");
  EXPECT_EQ(show(engine.scriptVariables()), "{{\"B\",{1,2}},{\"C\",3}}");
  EXPECT_EQ(engine.lastFault(), "");
}

TEST_F(Interpreter, VariablesAreCaseBlindAndUnsetOnesReadZero) {
  run(lines({"STORE Y $X", "STORE K ~V5", "STORE Z $k"}));
  EXPECT_EQ(show(engine.scriptVariables()), "{{\"Y\",0},{\"K\",5},{\"Z\",5}}");

  // Names keep the form they were first given.
  engine.setVar(T("Abc"), Value(1));
  engine.setVar(T("aBC"), Value(2));
  EXPECT_EQ(show(engine.scriptVariables()), "{{\"Y\",0},{\"K\",5},{\"Z\",5},{\"Abc\",2}}");
  EXPECT_EQ(engine.getVar(T("ABC")), Value(2));
}

TEST_F(Interpreter, DollarArgumentsAreSubstitutedWhereverTheyComeFrom) {
  run(lines({"STORE N Y", "STORE $N ~V7",    // the result name taken from a variable
             "STORE ~S ~V4", "STORE E $",    // a lone dollar names the empty name
             "STORE X ~V3", "STORE S ~S$X",  // a "~S" word beginning with "$"
             "STORE L $X~"}));               // only the first character counts
  EXPECT_EQ(var("Y"), Value(7));
  EXPECT_EQ(var("E"), Value(4));
  EXPECT_EQ(var("S"), Value(3));
  EXPECT_EQ(var("L"), Value(0));
}

TEST_F(Interpreter, SubstitutionLeavesItsListAndTheTableAlone) {
  engine.setVar(T("x"), T("ten"));
  Value args = Value::list({T("$X"), T("X$"), Value(36), T("$"), T("$Y"), Value::list({Value('$'), T("X")})});
  EXPECT_EQ(show(engine.substituteVariables(args)), "{\"ten\",\"X$\",36,0,0,0}");
  EXPECT_EQ(show(args[0]), "\"$X\"");
  EXPECT_EQ(show(engine.scriptVariables()), "{{\"x\",\"ten\"}}");
}

TEST(AssociationLists, KeysAreFoundWithoutRegardToCaseFromTheFirstPair) {
  Value list = Value::list();
  list = assocAdd(list, T("Name"), Value(1));
  list = assocAdd(list, T("NAME"), Value(2));  // present: unchanged
  list = assocSet(list, T("other"), Value(3));
  list = assocSet(list, T("name"), Value(4));  // the key stays as first given
  EXPECT_EQ(show(list), "{{\"Name\",4},{\"other\",3}}");
  EXPECT_EQ(assocFind(list, T("OTHER")), 2);
  EXPECT_EQ(assocFind(list, T("none")), 0);
  EXPECT_EQ(assocGet(list, T("nAmE")), Value(4));
  EXPECT_EQ(assocGet(list, T("none")), Value(0));
  EXPECT_EQ(assocFind(list, Value(4)), 0);
}

TEST_F(Interpreter, JumpsGoToTheFirstLineCarryingTheLabel) {
  run(lines({"STORE R ~V0", "GOTO L", "STORE R ~V1", "LBL L", "ADD $R ~V10 R", "GOTO END", "LBL L", "STORE R ~V99",
             "LBL END"}));
  EXPECT_EQ(var("R"), Value(10));

  run(lines({"STORE I ~V0", "lbl top", "add $i ~v1 i", "less $i ~v5 TOP done", "lbl DONE"}));
  EXPECT_EQ(var("I"), Value(5));
}

TEST_F(Interpreter, NestedRunsRestoreTheCallerAndEmptyItsVariables) {
  engine.lambdaBuffer[0] = T(lines({"LAMBDABUFFER WRITE ~V2 $A", "STORE B ~V2"}));
  run(lines({"STORE A ~V1", "LAMBDABUFFER READ ~V1 T", "RUNSCRIPT $T", "STORE C $A", "STORE D ~V4"}));
  EXPECT_EQ(engine.lambdaBuffer[1], Value(0));  // the nested script did not see A
  EXPECT_EQ(show(engine.scriptVariables()), "{{\"C\",0},{\"D\",4}}");
  EXPECT_EQ(testing::showScript(engine.currentScript()).substr(0, 16), "STORE \"A\" 1 | LA");

  // Nothing to run: the variables stay.
  run(lines({"STORE A ~V1", "RUNSCRIPT ~S", "RUNSCRIPT ~V5", "STORE C $A"}));
  EXPECT_EQ(var("C"), Value(1));
}

TEST_F(Interpreter, AResultWrittenAfterANestedRunLandsInTheEmptiedTable) {
  run(lines({"STORE A ~V1", "TESTSCRIPTCOND RETTRUE R"}));
  EXPECT_EQ(show(engine.scriptVariables()), "{{\"R\",\"T\"}}");
}

TEST_F(Interpreter, ConditionResultIsKeptUntilAScriptSetsIt) {
  EXPECT_EQ(engine.conditionResult, -1);
  run("STORE A ~V1");
  EXPECT_EQ(engine.conditionResult, -1);
  run(lines({"RETTRUE", "STORE A ~V1"}));
  EXPECT_EQ(engine.conditionResult, 1);
  run("STORE A ~V1");
  EXPECT_EQ(engine.conditionResult, 1);
  run(lines({"RETTRUE", "RETFALSE"}));
  EXPECT_EQ(engine.conditionResult, 0);
}

TEST_F(Interpreter, ExecutesACompiledScriptValue) {
  Value records = Value::list({Value::list({T(""), T("store"), Value::list({T("R"), Value(5)})}),
                               Value::list({T(""), T("Add"), Value::list({T("$r"), Value(1), T("R")})})});
  engine.executeX(records);
  EXPECT_EQ(var("R"), Value(6));
  EXPECT_EQ(engine.currentScript(), records);
  EXPECT_EQ(engine.lineCounter(), 2);
}

TEST_F(Interpreter, StopScriptEndsEveryScriptOfTheRun) {
  run(lines({"STORE R ~V1", "STOPSCRIPT", "STORE R ~V2"}));
  EXPECT_EQ(var("R"), Value(1));

  engine.lambdaBuffer[0] = T(lines({"LAMBDABUFFER WRITE ~V2 ~V7", "STOPSCRIPT", "LAMBDABUFFER WRITE ~V2 ~V8"}));
  run(lines({"LAMBDABUFFER READ ~V1 T", "RUNSCRIPT $T", "STORE R ~V3"}));
  EXPECT_EQ(engine.lambdaBuffer[1], Value(7));
  EXPECT_EQ(var("R"), Value(0));
  EXPECT_EQ(engine.lastFault(), "");

  // The next run starts afresh.
  run("STORE R ~V4");
  EXPECT_EQ(var("R"), Value(4));
}

TEST_F(Interpreter, ANestedRunAskedForOutsideAnyRunIsAWholeRun) {
  engine.cmd_runScript(T("STORE A ~V1\r\nDIV ~V1 ~V0 X"));
  EXPECT_NE(engine.lastFault().find("division by zero"), std::string::npos);
  engine.cmd_runScript(T("LAMBDABUFFER WRITE ~V1 ~V2"));  // the fault did not stick
  EXPECT_EQ(engine.lambdaBuffer[0], Value(2));
}

TEST_F(Interpreter, EndlessNestingStopsAtTheLimit) {
  engine.lambdaBuffer[0] = T(lines({"LAMBDABUFFER READ ~V1 T", "RUNSCRIPT $T", "LAMBDABUFFER WRITE ~V2 ~V1"}));
  run(lines({"LAMBDABUFFER READ ~V1 T", "RUNSCRIPT $T", "STORE R ~V1"}));
  EXPECT_NE(engine.lastFault().find("nested too deeply"), std::string::npos) << engine.lastFault();
  EXPECT_TRUE(logHas("Script stopped: scripts nested too deeply"));
  EXPECT_EQ(engine.lambdaBuffer[1], Value::list());  // no level went on after the fault
  EXPECT_EQ(var("R"), Value(0));

  run("STORE R ~V1");
  EXPECT_EQ(var("R"), Value(1));
}

TEST_F(Interpreter, ManyVariableNamesAreForgottenBetweenRunsWithoutHarm) {
  // Each turn makes a new name from the counter.
  run(lines({"STORE N ~V0", "LBL T", "ADD $N ~V1 N", "SPRINT $N K", "STORE $K $N", "LESS $N ~V100005 T E", "LBL E",
             "LAMBDABUFFER WRITE ~V1 $100005"}));
  EXPECT_EQ(engine.lambdaBuffer[0], Value(100005));
  run(lines({"STORE N ~V2", "ADD $N ~V1 N", "STORE M $N", "STORE O $100005"}));
  EXPECT_EQ(var("M"), Value(3));
  EXPECT_EQ(var("O"), Value(0));
}

TEST_F(Interpreter, UpdatingAListInPlaceLeavesOtherHoldersAlone) {
  run(lines({"STORE A ~V{1,2}", "STORE B $A", "& $A ~V3 A", "& $A $A C", "EDITELEMENT $B ~V1 ~V9 B",
             "STORE KB ~V{{1,2},{3,4}}", "STORE OLD $KB", "MODIFYKB $KB ~V{2,1} ~V7 KB", "CLEARSEQ $A ~V1 A"}));
  EXPECT_EQ(show(var("A")), "{2,3}");
  EXPECT_EQ(show(var("B")), "{9,2}");
  EXPECT_EQ(show(var("C")), "{1,2,3,1,2,3}");
  EXPECT_EQ(show(var("KB")), "{{1,2},{7,4}}");
  EXPECT_EQ(show(var("OLD")), "{{1,2},{3,4}}");
}

// A command that builds its result from a list and stores it under the
// list's own name may take the list over, but not while another argument of
// the line reads the same variable.
struct SameVariableCase {
  const char* line;
  const char* variable;
  const char* value;
};
void PrintTo(const SameVariableCase& c, std::ostream* os) { *os << c.line; }

class SameVariable : public testing::ScriptTest, public ::testing::WithParamInterface<SameVariableCase> {};

TEST_P(SameVariable, ArgumentsReadingTheResultVariableSeeItsOldValue) {
  run(lines({"STORE L ~V{1,2}", "STORE N L", "STORE M N", GetParam().line}));
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(shown(GetParam().variable), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Lines, SameVariable,
                         ::testing::Values(SameVariableCase{"& $L $L L", "L", "{1,2,1,2}"},
                                           SameVariableCase{"& $L $L $N", "L", "{1,2,1,2}"},
                                           SameVariableCase{"& $L ~V3 $N", "L", "{1,2,3}"},
                                           SameVariableCase{"EDITELEMENT $L ~V1 $L L", "L", "{{1,2},2}"},
                                           SameVariableCase{"GENADD $L $L L ~V0", "L", "{1,2,{1,2}}"},
                                           SameVariableCase{"CLEARSEQ $L ~V1 L", "L", "{2}"},
                                           // The name is read before the variable it names is written.
                                           SameVariableCase{"ADD ~V1 ~V2 $N", "L", "3"},
                                           SameVariableCase{"STORE $N $N", "L", "\"L\""},
                                           SameVariableCase{"& $N ~V1 $M", "N", "{76,1}"}));

// A stop request (Ctrl-C at the console) is looked at before every line: a
// request made while a line runs stops the script before the next one.
void cmd_pressCtrlC(ScriptEngine& e, const CommandArgs&) { e.stopRequest().store(true); }

TEST(InterpreterRoutines, AStopRequestMadeByALineStopsTheScriptBeforeTheNext) {
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench(clock, random, sink);
  const ScriptRoutine more[] = {{"cmd_PUTI", cmd_pressCtrlC}};
  ScriptEngine engine(bench, more);
  engine.lambdaBuffer[0] = T("STORE X ~V1\r\nPUTI ~V0\r\nLAMBDABUFFER WRITE ~V2 ~V1");
  engine.runScriptText(T(lines({"STORE R ~V1", "LAMBDABUFFER READ ~V1 T", "RUNSCRIPT $T", "STORE R ~V2"})));
  EXPECT_EQ(engine.getVar(T("R")), Value(0));  // emptied by the nested run, and not set again
  EXPECT_EQ(engine.lambdaBuffer[1], Value::list());
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_FALSE(engine.stopRequest().load());
}

TEST_F(Interpreter, KeywordTableHoldsEachKeywordOnceInRegistrationOrder) {
  Value table = engine.keywordTable();
  EXPECT_EQ(table.size(), 191u);
  EXPECT_EQ(show(table[0]), "{\"NOOP\",\"cmd_NOOP\"}");
  EXPECT_EQ(show(table[table.size() - 1]), "{\"REPLACE\",\"cmd_replace\"}");
  int dllfunc = 0, amp = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i][0] == T("DLLFUNC")) ++dllfunc;
    if (table[i][0] == T("&")) {
      ++amp;
      EXPECT_EQ(table[i][1], T("cmd_combineit"));
    }
    if (table[i][0] == T("IF") || table[i][0] == T("SETLOC")) {
      EXPECT_EQ(table[i][1], Value(0));
    }
  }
  EXPECT_EQ(dllfunc, 1);
  EXPECT_EQ(amp, 1);

  // A second registration changes nothing, whatever its case.
  engine.registerKeyword("nOoP", "cmd_other", nullptr, 3);
  EXPECT_EQ(engine.keywordTable().size(), 191u);
  EXPECT_EQ(engine.keywordArgumentCount("noop"), 0);
  EXPECT_EQ(engine.keywordArgumentCount("For"), 5);
  EXPECT_EQ(engine.keywordArgumentCount("nothing"), -1);
}

TEST_F(Interpreter, KeywordsOfLaterCommandFamiliesStopTheScriptCleanly) {
  run(lines({"STORE R ~V1", "PUTS HELLO", "STORE R ~V2"}));
  EXPECT_EQ(var("R"), Value(1));
  EXPECT_EQ(engine.lastFault(), "Script stopped: not built yet (line 2, PUTS)\n");
}

void cmd_twice(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(a[0].asInt() * 2)); }

// A later command that runs a script text the way the test button does.
void cmd_runText(ScriptEngine& e, const CommandArgs& a) { e.runScriptText(a[0]); }

TEST(InterpreterRoutines, RoutinesPassedInBindTheirKeywords) {
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench(clock, random, sink);
  const ScriptRoutine more[] = {{"cmd_PUTI", cmd_twice}, {"cmd_note", cmd_runText}};
  ScriptEngine engine(bench, more);
  engine.runScriptText(T("PUTI ~V21 R"));
  EXPECT_EQ(engine.getVar(T("R")), Value(42));

  // Started from inside a run, it nests: the caller goes on after its line.
  engine.runScriptText(T(lines({"GOTO A", "LBL B", "STORE R ~V2", "GOTO E", "LBL A",
                                "NOTE ~SGOTO-X\\NLBL-X\\NLAMBDABUFFER-WRITE-_V1-_V5 Y", "STORE R ~V1", "LBL E"})));
  EXPECT_EQ(engine.lambdaBuffer[0], Value(5));
  EXPECT_EQ(engine.getVar(T("R")), Value(1));
  EXPECT_EQ(engine.lastFault(), "");
}

void cmd_mark(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 0, Value(1)); }

TEST(InterpreterRoutines, ShortScriptTextsAreToldApartByTheirBytes) {
  // Texts this short live inside their values, with no storage whose
  // identity could tell them apart: the compiled script must still be the
  // text's own.
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench(clock, random, sink);
  const ScriptRoutine more[] = {{"cmd_PUTI", cmd_mark}};
  ScriptEngine engine(bench, more);
  engine.runScriptText(T("PUTI R"));
  EXPECT_EQ(engine.getVar(T("R")), Value(1));
  engine.runScriptText(T("PUTI Q"));
  EXPECT_EQ(engine.getVar(T("Q")), Value(1));
  EXPECT_EQ(engine.getVar(T("R")), Value(0));
}

}  // namespace
}  // namespace quenlor
