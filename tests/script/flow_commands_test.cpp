// Jumps on tests, condition scripts, procedures and functions, LOOP and FOR.

#include <gtest/gtest.h>

#include "script_test_support.hpp"

namespace quenlor {
namespace {

using testing::lines;
using testing::show;
using testing::T;

struct JumpCase {
  const char* line;
  const char* lands;  // "A", "B" or "NEXT" (fell through)
};
void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.line; }

class Jumps : public testing::ScriptTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(Jumps, LandOnTheRightLabel) {
  run(lines({GetParam().line, "STORE R NEXT", "GOTO END", "LBL A", "STORE R A", "GOTO END", "LBL B", "STORE R B",
             "LBL END"}));
  EXPECT_EQ(var("R"), T(GetParam().lands));
  EXPECT_EQ(engine.lastFault(), "");
}

INSTANTIATE_TEST_SUITE_P(Tests, Jumps,
                         ::testing::Values(
                             // A number never equals a text: the plain word 5 is a text.
                             JumpCase{"EQUAL ~V5 5 A B", "B"}, JumpCase{"EQUAL 5 5 A B", "A"},
                             JumpCase{"EQUAL ~V2 ~V2.0 A B", "A"}, JumpCase{"NEQUAL ~V3 ~V3 A B", "B"},
                             JumpCase{"NEQUAL ~V3 3 A B", "A"},
                             // Texts compare character by character, numbers by value, numbers below texts.
                             JumpCase{"LESS 10 9 A B", "A"}, JumpCase{"LESS ~V10 ~V9 A B", "B"},
                             JumpCase{"LESS ~V99 A A B", "A"}, JumpCase{"LESS AB ABC A B", "A"},
                             JumpCase{"GREATER ~V3 ~V3 A B", "B"}, JumpCase{"GREATER ~V3.5 ~V3 A B", "A"},
                             // IFE and IFC fall through when the test fails.
                             JumpCase{"IFE X X A", "A"}, JumpCase{"IFE X Y A", "NEXT"}, JumpCase{"IFC 0 A", "A"},
                             JumpCase{"IFC ~V0 A", "NEXT"}, JumpCase{"IFC ~S A", "A"},
                             // AND always jumps; a text of "0" is the code 48, which is true.
                             JumpCase{"AND 0 A B", "A"}, JumpCase{"AND ~V{1,{2,0}} A B", "B"},
                             JumpCase{"AND ~V{} A B", "A"}, JumpCase{"AND ~V0 A B", "B"},
                             // Labels may come from variables, and are written in any case.
                             JumpCase{"GOTO b", "B"}));

class FlowCommands : public testing::ScriptTest {};

// Every nested run empties the caller's variables, so these scripts keep
// each answer in a lambda cell.
TEST_F(FlowCommands, TestScriptCondTellsTheResultOfTheLastRetLine) {
  run(lines({"TESTSCRIPTCOND RETTRUE R", "LAMBDABUFFER WRITE ~V1 $R",  //
             "TESTSCRIPTCOND RETFALSE R", "LAMBDABUFFER WRITE ~V2 $R", "TESTSCRIPTCOND ~SRETTRUE\\NRETFALSE R",
             "LAMBDABUFFER WRITE ~V3 $R", "TESTSCRIPTCOND ~SRETFALSE\\NRETTRUE R", "LAMBDABUFFER WRITE ~V4 $R",
             "TESTSCRIPTCOND ~SSTORE-X-_V1 R", "LAMBDABUFFER WRITE ~V5 $R"}));
  EXPECT_EQ(engine.lambdaBuffer[0], T("T"));
  EXPECT_EQ(engine.lambdaBuffer[1], T("F"));
  EXPECT_EQ(engine.lambdaBuffer[2], T("F"));
  EXPECT_EQ(engine.lambdaBuffer[3], T("T"));
  EXPECT_EQ(engine.lambdaBuffer[4], T("T"));  // neither line: the previous result stands
}

TEST_F(FlowCommands, ProceduresAndFunctionsPassValuesOnlyThroughParametersAndReturnValue) {
  engine.scriptProcedures = Value::list({Value::list({T("PROC"), T("GETPARAMETERS P\r\nMUL $P ~V2 Q\r\nRETVAL $Q")})});
  engine.scriptFunctions =
      Value::list({Value::list({T("F"), T("GETPARAMETERS P\r\nADD $P ~V1 Q\r\nRETVAL $Q")}),
                   Value::list({T("NONE"), T("STORE X ~V1")}), Value::list({T("PROC"), T("RETVAL ~V3")})});
  run(lines({"RUNPROC proc ~V21", "SETRET A", "LAMBDABUFFER WRITE ~V1 $A",  // the title is upper-cased with the script
             "FUNCRES f ~V41", "SETRET A", "LAMBDABUFFER WRITE ~V2 $A",
             // A lower-case name from a variable: RUNPROC does not find it, FUNCRES upper-cases it.
             "LOWERCASE PROC N", "RETVAL ~V7", "RUNPROC $N ~V1", "SETRET A", "LAMBDABUFFER WRITE ~V3 $A",
             "FUNCRES $N ~V1", "SETRET A", "LAMBDABUFFER WRITE ~V4 $A", "FUNCRES NONE ~V1", "SETRET A",
             "LAMBDABUFFER WRITE ~V5 $A",  // no RETVAL ran: 0
             // Nothing found: nothing is reset.
             "RETVAL ~V5", "RUNPROC ~V0 ~V1", "RUNPROC ~S ~V1", "FUNCRES MISSING ~V1", "SETRET G", "GETPARAMETERS H"}));
  EXPECT_EQ(engine.lambdaBuffer[0], Value(42));
  EXPECT_EQ(engine.lambdaBuffer[1], Value(42));
  EXPECT_EQ(engine.lambdaBuffer[2], Value(7));
  EXPECT_EQ(engine.lambdaBuffer[3], Value(3));
  EXPECT_EQ(engine.lambdaBuffer[4], Value(0));
  EXPECT_EQ(var("G"), Value(5));
  EXPECT_EQ(var("H"), Value::list());  // no call running
}

TEST_F(FlowCommands, ACallInsideACalledScriptReplacesParametersAndReturnValue) {
  engine.scriptFunctions = Value::list(
      {Value::list({T("INNER"), T("RETVAL ~V1")}), Value::list({T("OUTER"), T("FUNCRES INNER ~V9\r\nGETPARAMETERS P\r\n"
                                                                              "LAMBDABUFFER WRITE ~V1 $P")})});
  engine.lambdaBuffer[0] = Value(5);
  run(lines({"FUNCRES OUTER ~V5", "SETRET R"}));
  EXPECT_EQ(engine.lambdaBuffer[0], Value::list());  // the inner call left the parameters empty
  EXPECT_EQ(var("R"), Value(1));
}

// A calling line remembers the script it found; a stored script that is
// replaced or edited since must run as it now stands, whichever way the
// list was changed.
TEST_F(FlowCommands, ACallRunsTheStoredScriptAsItNowStands) {
  struct Change {
    const char* how;
    void (*apply)(Value& procedures);
  };
  const Change changes[] = {
      // clang-format off
      {"the list replaced", [](Value& p) { p = Value::list({Value::list({T("P"), T("RETVAL ~V2")})}); }},
      {"the entry replaced in place", [](Value& p) { p.set(0, Value::list({T("P"), T("RETVAL ~V2")})); }},
      {"the text edited in place", [](Value& p) { p.mutableAt(0)->set(1, T("RETVAL ~V2")); }},
      {"another entry of that name put first",
       [](Value& p) { p = Value::list({Value::list({T("P"), T("RETVAL ~V2")}), p[0]}); }},
      // clang-format on
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.how);
    engine.scriptProcedures = Value::list({Value::list({T("P"), T("RETVAL ~V1")})});
    const std::string caller = lines({"RUNPROC P ~V0", "SETRET R"});
    run(caller);
    EXPECT_EQ(var("R"), Value(1));
    c.apply(engine.scriptProcedures);
    run(caller);
    EXPECT_EQ(var("R"), Value(2));
  }
  // A function found under a name from a variable follows the variable.
  engine.scriptFunctions =
      Value::list({Value::list({T("ONE"), T("RETVAL ~V1")}), Value::list({T("TWO"), T("RETVAL ~V2")})});
  run(lines({"STORE K ~V0", "LAMBDABUFFER WRITE ~V2 $K", "STORE N ONE", "LBL T", "FUNCRES $N ~V0", "SETRET R",
             "LAMBDABUFFER WRITE ~V1 $R", "LAMBDABUFFER READ ~V2 K", "ADD $K ~V1 K", "LAMBDABUFFER WRITE ~V2 $K",
             "STORE N TWO", "LESS $K ~V2 T E", "LBL E", "LAMBDABUFFER READ ~V1 LAST"}));
  EXPECT_EQ(var("LAST"), Value(2));
  EXPECT_EQ(engine.lambdaBuffer[1], Value(2)) << "two calls";
}

// A procedure that calls itself: each call is a run of its own, and the
// scripts that ran each other are freed with the engine (the sanitizer build
// finds them otherwise).
TEST_F(FlowCommands, AProcedureMayCallItself) {
  engine.scriptProcedures = Value::list(
      {Value::list({T("DOWN"), T(lines({"LAMBDABUFFER READ ~V1 N", "SUB $N ~V1 M", "LAMBDABUFFER WRITE ~V1 $M",
                                        "LAMBDABUFFER READ ~V2 C", "ADD $C ~V1 C", "LAMBDABUFFER WRITE ~V2 $C",
                                        "GREATER $M ~V0 AGAIN END", "LBL AGAIN", "RUNPROC DOWN ~V0", "LBL END"}))})});
  engine.lambdaBuffer[0] = Value(50);
  engine.lambdaBuffer[1] = Value(0);
  run("RUNPROC DOWN ~V0");
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(engine.lambdaBuffer[0], Value(0));
  EXPECT_EQ(engine.lambdaBuffer[1], Value(50));
}

// Many distinct texts in one run (a FOR body per counter value) make the
// engine drop its compiled scripts while calls and loops that remember
// theirs are running.
TEST_F(FlowCommands, CallsGoOnWhileCompiledScriptsAreDropped) {
  engine.scriptProcedures =
      Value::list({Value::list({T("COUNT"), T("LAMBDABUFFER READ ~V1 N\r\nADD $N ~V1 N\r\nLAMBDABUFFER WRITE ~V1 $N")}),
                   Value::list({T("TWICE"), T("LOOP ~V2 ~SRUNPROC-COUNT-_V0")})});
  engine.lambdaBuffer[0] = Value(0);
  run(lines({"FOR I ~V1 ~V1500 ~V1 ~SRUNPROC-TWICE-$I-", "RUNPROC COUNT ~V0"}));
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(engine.lambdaBuffer[0], Value(1500 * 2 + 1));
}

// Calls and loops whose arguments are variables of the calling script:
// each nested run empties those variables (and the procedure or body sets
// variables of the same names in its own run), yet every call works with the
// values its line had when it started. The procedure, the function and the
// loop body each append what they were given to lambda cell 1; the texts and
// lists are built while the caller runs, so its variables are their only
// holders.
struct HeldArgumentCase {
  const char* what;
  const char* script;
  const char* cell1;
};
void PrintTo(const HeldArgumentCase& c, std::ostream* os) { *os << c.what; }

class HeldArguments : public testing::ScriptTest, public ::testing::WithParamInterface<HeldArgumentCase> {};

TEST_P(HeldArguments, KeepTheirValuesThroughTheNestedRuns) {
  const std::string appendParameters =
      lines({"GETPARAMETERS X", "LAMBDABUFFER READ ~V1 C", "& $C $X C", "LAMBDABUFFER WRITE ~V1 $C", "STORE NAME OTHER",
             "STORE L ~V{9}", "STORE N ~V9", "STORE BODY ~V9", "RETVAL $X"});
  engine.scriptProcedures = Value::list({Value::list({T("P"), T(appendParameters)})});
  engine.scriptFunctions = Value::list({Value::list({T("F"), T(appendParameters)})});
  engine.lambdaBuffer[0] = Value::list();
  // Lower case, so that UPPERCASE makes a text of its own from it.
  engine.lambdaBuffer[1] = T(lines({"lambdabuffer read ~v1 c", "& $c ~v{0} c", "lambdabuffer write ~v1 $c",
                                    "store name other", "store n ~v9", "store body ~v9"}));
  run(lines({"LAMBDABUFFER READ ~V2 T", "UPPERCASE $T BODY", "STORE T ~V0", "& ~V{1} ~V{2} L", "STORE NAME P",
             GetParam().script}));
  EXPECT_EQ(engine.lastFault(), "");
  EXPECT_EQ(show(engine.lambdaBuffer[0]), GetParam().cell1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, HeldArguments,
    ::testing::Values(
        HeldArgumentCase{"LOOP over a body and count from variables", "STORE N ~V3\r\nLOOP $N $BODY", "{0,0,0}"},
        HeldArgumentCase{"LOOP whose count is a text from a variable", "STORE N 2\r\nLOOP $N $BODY", "{0,0}"},
        HeldArgumentCase{"RUNSCRIPT of a body from a variable", "RUNSCRIPT $BODY", "{0}"},
        HeldArgumentCase{"RUNPROC with name and list parameters from variables", "RUNPROC $NAME $L", "{1,2}"},
        HeldArgumentCase{"FUNCRES with a lower-case name from a variable",
                         "LOWERCASE F NAME\r\nFUNCRES $NAME $L\r\nSETRET R\r\nLAMBDABUFFER WRITE ~V3 $R", "{1,2}"},
        // The same calling line again: the variables were emptied by the
        // first call and are set anew before the second.
        HeldArgumentCase{"RUNPROC on the same line twice",
                         "LBL AGAIN\r\nRUNPROC $NAME $L\r\nLAMBDABUFFER READ ~V1 C\r\nLENGTH $C K\r\n"
                         "STORE NAME P\r\n& ~V{3} ~V{4} L\r\nLESS $K ~V4 AGAIN END\r\nLBL END",
                         "{1,2,3,4}"},
        // Emptied by the call, the variables name nothing the second time.
        HeldArgumentCase{"RUNPROC after the call emptied its variables", "RUNPROC $NAME $L\r\nRUNPROC $NAME $L",
                         "{1,2}"}));

// TESTSCRIPTCOND names its result variable after its nested run: the name is
// the one its argument had when the line started.
TEST_F(FlowCommands, TestScriptCondWritesTheVariableItsArgumentNamedBeforeTheRun) {
  engine.lambdaBuffer[0] = T(lines({"store r other", "rettrue"}));
  run(lines({"LAMBDABUFFER READ ~V1 T", "UPPERCASE $T BODY", "STORE R RESULT", "TESTSCRIPTCOND $BODY $R"}));
  EXPECT_EQ(show(engine.scriptVariables()), "{{\"RESULT\",\"T\"}}");
}

struct CountCase {
  const char* line;
  const char* result;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.line; }

// The body appends its counter (or a mark) to lambda cell 1.
class Loops : public testing::ScriptTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Loops, RunTheBodyTheRightNumberOfTimes) {
  engine.lambdaBuffer[1] = T("LAMBDABUFFER READ ~V1 L\r\n& $L ~V1 L\r\nLAMBDABUFFER WRITE ~V1 $L");
  engine.lambdaBuffer[2] = T("LAMBDABUFFER READ ~V1 L\r\n& $L $I L\r\nLAMBDABUFFER WRITE ~V1 $L");
  // "$I" at the end of a line is not followed by a blank: it stays a variable.
  engine.lambdaBuffer[3] = T("STORE X $I\r\nLAMBDABUFFER READ ~V1 L\r\n& $L $X L\r\nLAMBDABUFFER WRITE ~V1 $L");
  run(lines(
      {"LAMBDABUFFER READ ~V2 MARK", "LAMBDABUFFER READ ~V3 BODY", "LAMBDABUFFER READ ~V4 ENDBODY", GetParam().line}));
  EXPECT_EQ(show(engine.lambdaBuffer[0]), GetParam().result);
  EXPECT_EQ(engine.lastFault(), "");
}

INSTANTIATE_TEST_SUITE_P(Counts, Loops,
                         ::testing::Values(CountCase{"LOOP ~V3 $MARK", "{1,1,1}"}, CountCase{"LOOP 3 $MARK", "{1,1,1}"},
                                           CountCase{"LOOP ~V2.5 $MARK", "{1,1}"}, CountCase{"LOOP ~V0 $MARK", "\"\""},
                                           CountCase{"LOOP 0 $MARK", "\"\""}, CountCase{"LOOP ~V-2 $MARK", "\"\""},
                                           CountCase{"FOR I ~V1 ~V3 ~V1 $BODY", "{1,2,3}"},
                                           CountCase{"FOR i 1 3 1 $BODY", "{1,2,3}"},
                                           CountCase{"FOR I ~V3 ~V1 ~V-1 $BODY", "{3,2,1}"},
                                           CountCase{"FOR I ~V3 ~V1 ~V1 $BODY", "\"\""},
                                           CountCase{"FOR I ~V0 ~V1 ~V0.5 $BODY", "{0,0.5,1}"},
                                           CountCase{"FOR I ~V1 ~V3 ~V1 $ENDBODY", "{0,0,0}"},
                                           CountCase{"FOR I ~V5 ~V1 ~V0 $BODY", "\"\""}));

TEST_F(FlowCommands, ForRunsTheCounterAsANumberWordAndLeavesTheCallerInPlace) {
  engine.lambdaBuffer[1] = T("lambdabuffer write ~v1 $j ");
  run(lines({"LAMBDABUFFER READ ~V2 B", "STORE K ~V1", "FOR J ~V7 ~V7 ~V1 $B", "STORE AFTER ~V1"}));
  EXPECT_TRUE(engine.lambdaBuffer[0].isInt());
  EXPECT_EQ(engine.lambdaBuffer[0], Value(7));
  EXPECT_EQ(var("AFTER"), Value(1));
  EXPECT_EQ(var("K"), Value(0));  // emptied by the nested runs
}

}  // namespace
}  // namespace quenlor
