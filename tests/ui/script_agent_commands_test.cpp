// The script commands that act on the agent and the workbench, run by the
// App's own script engine against a started workbench.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/weighted.hpp"
#include "reports/conflict_check.hpp"
#include "script/commands/script_services_names.hpp"
#include "script/engine/script_engine.hpp"
#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
// Runs short script texts through the engine of a started App and checks what they do to the
// agent's tables, the session, the log and the disk. The fixture starts the app and then clears
// the prompter and the log, so that later checks see only what the script caused. Variables start
// empty for each run, so a script fetches or builds its values itself, often with TRANSMAP and
// MAP. Results come out through RESPOND into the transcript box, through ASSIGNMAP into a table,
// or through the engine's lastFault and getVar.
Value T(const char* s) { return Value::text(s); }

struct AgentCommands : ::testing::Test {
  StartedApp s;
  void SetUp() override {
    s.start();
    // Clearing comes after the start, so nothing that start-up may have asked or logged counts in
    // a test.
    s.prompter.clear();
    s.clearLog();
  }
  ScriptEngine& engine() { return s.app->scripts(); }
  void run(const std::string& script) { engine().runScriptText(Value::text(script)); }
  // Returns a reference: tests prepare tables through it, and one test puts the whole agent back
  // by assigning to it.
  Agent& agent() { return s.app->workbench.agent; }
};

TEST_F(AgentCommands, RespondPutsTheAnswerOnTopOfTheTranscriptBox) {
  s.app->session.sessionRecord.prepend("User: hi\n\n");
  const std::string kept = s.app->session.sessionTranscript.text();
  run("RESPOND HELLO");
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)), "Agent: HELLO\n\nUser: hi\n\n");
  EXPECT_EQ(s.app->session.sessionTranscript.text(), kept) << "the kept transcript waits for the next input";
  EXPECT_EQ(s.actions(), std::vector<std::string>{"Output Response\n"});
  // ~V65 is a number, and the answer shows it as the character with that code, "A". The newest
  // answer is on top, so the first nine characters are enough.
  run("RESPOND ~V65");
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 9), "Agent: A\n");
}

TEST_F(AgentCommands, GrabInputReadsTheLastInputOrTheBox) {
  s.app->session.lastUserInput = T("last one");
  toolkit::setText(s.id(names::kDirectInteractionInput), "typed, not sent");
  // With ~V0 the command takes the last input sent, with ~V1 what stands in the input box even if
  // it was never sent.
  run("GRAB_INPUT X ~V0\nRESPOND $X");
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 15), "Agent: last one");
  run("GRAB_INPUT Y ~V1\nRESPOND $Y");
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 22), "Agent: typed, not sent");
}

TEST_F(AgentCommands, MapsAreReadRaisedAndReplaced) {
  // MAP puts its result into V2 and ASSIGNMAP writes that back; the short key VOC is enough to
  // reach Vocabulary. The table started out empty, so the result equals one word added to an empty
  // list.
  run("TRANSMAP VOCABULARY V\nMAP $V HELLO V2\nASSIGNMAP VOC $V2");
  EXPECT_EQ(agent()[TableId::Vocabulary], addOrRaise(Value::list(), T("HELLO")));
  run("TRANSMAP NOSUCHTABLE W\nASSIGNMAP ETHICS $W");
  EXPECT_EQ(agent()[TableId::Ethics], Value::list()) << "an unknown name gives an empty list";
}

TEST_F(AgentCommands, AssignMapChoosesItsTable) {
  struct Case {
    const char* name;
    TableId table;  // Count: no table changes
  };
  const Case cases[] = {
      // clang-format off
      {"PRESYNTAX", TableId::preSyntax},      {"CACTIONS", TableId::CActions},
      {"SENTFORMOQU", TableId::SentFormOQuan}, {"LTM", TableId::LongTermMemory},
      {"LONGTERM", TableId::LongTermMemory},  {"EFFECTS", TableId::ESets},
      {"FOO", TableId::Count},
      // clang-format on
      // A table's own name reaches it even where a key of another table is part of it.
      {"VOCSYN", TableId::VocSyn},
      {"TimedActions", TableId::TimedActions},
      {"IOVOCABULARY", TableId::IOVocabulary},
      {"vocabulary", TableId::Vocabulary},
  };
  // The value is built inside the script (variables start empty for each
  // run): a memory store taken from ShortTermMemory, else a one-entry map.
  agent()[TableId::ShortTermMemory] = Value::list({Value(50), Value::list()});
  for (const Case& c : cases) {
    // A copy, because agent() is a reference. The tables are compared with it and restored from
    // it, so one case does not carry over into the next.
    const Agent before = agent();
    const bool memory = c.table == TableId::LongTermMemory;
    // Builds in C++ the value that the script builds for itself below. The long-term memory gets
    // the store {50, {}} because it refuses a plain map, as the next test shows.
    const Value x = memory ? agent()[TableId::ShortTermMemory] : addOrRaise(Value::list(), T("NEW"));
    run(std::string(memory ? "TRANSMAP SHORTTERMMEMORY X" : "TRANSMAP FOO E\nMAP $E NEW X") + "\nASSIGNMAP " + c.name +
        " $X");
    // An unknown table name such as FOO is no fault; the assignment simply changes nothing.
    EXPECT_EQ(engine().lastFault(), "") << c.name;
    for (int t = 0; t < kTableCount; ++t) {
      const TableId id = static_cast<TableId>(t);
      if (id == c.table) {
        EXPECT_EQ(agent()[id], x) << c.name;
      } else {
        EXPECT_EQ(agent()[id], before[id]) << c.name << " changed table " << t;
      }
    }
    agent() = before;
  }
}

TEST_F(AgentCommands, AssignMapRefusesWhatCannotStandAsTheTable) {
  const Agent before = agent();
  // In turn: a number where a map belongs, a map where a memory store belongs, a map for TICKRATE,
  // and a number as the table's name. Each has to raise a fault and leave the tables as they were.
  for (const char* script :
       {"ASSIGNMAP VOCABULARY ~V5", "TRANSMAP FOO E\nMAP $E NEW X\nASSIGNMAP LTM $X",
        "TRANSMAP FOO E\nMAP $E NEW X\nASSIGNMAP TICKRATE $X", "TRANSMAP FOO E\nMAP $E NEW X\nASSIGNMAP ~V3 $X"}) {
    run(script);
    EXPECT_NE(engine().lastFault(), "") << script;
    for (int t = 0; t < kTableCount; ++t)
      EXPECT_EQ(agent()[static_cast<TableId>(t)], before[static_cast<TableId>(t)]) << script;
  }
}

TEST_F(AgentCommands, ConditionsEffectsAndReports) {
  // Each condition is a pair of name and script: the first returns true, the second false.
  agent()[TableId::CSets] =
      Value::list({Value::list({T("~~~YES"), T("RETTRUE")}), Value::list({T("~~~NO"), T("RETFALSE")})});
  s.app->session.filters.setChecked(FilterItem::Conditions, true);
  // The lists of names reach the script through two spare tables.
  agent()[TableId::Ethics] = Value::list({T("~~~YES")});
  agent()[TableId::Humor] = Value::list({T("~~~NO")});
  // The answers come out through RESPOND (a nested run empties the variables).
  run("TRANSMAP ETHICS YES\nCONDRMET $YES A\nRESPOND $A");
  // "Agent: " takes seven characters and the eighth is the result, with true shown as the
  // character of code 1.
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 8), "Agent: \x01");
  run("TRANSMAP HUMOR NO\nCONDRMET $NO B\nRESPOND $B");
  // False is the character of code 0, so the length 8 must be given: without it the string would
  // end before that character.
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 8), std::string("Agent: \0", 8));

  run("GETCONFDATA 2 X\nLENGTH $X N\nRESPOND $N");
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 8), std::string("Agent: \0", 8))
      << "the plain word 2 gives an empty text";
  // ~V2 is the number 2, while a bare 2 is only a word. The report must match what
  // checkLogicConflicts gives for the same number.
  run("GETCONFDATA ~V2 Y\nRESPOND $Y");
  EXPECT_EQ(
      toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 7 + checkLogicConflicts(agent(), 2).size()),
      "Agent: " + checkLogicConflicts(agent(), 2));
}

TEST_F(AgentCommands, SaveSessionNamesOrAsks) {
  KeepCurrentFolder keep;
  // The script gives a bare file name, so the file lands in the current folder, which is therefore
  // moved to the test's own.
  ASSERT_EQ(::chdir(s.folder.path().c_str()), 0);
  s.app->session.sessionTranscript.prepend("User: hi\n");
  run("SAVESESSION LOG.TXT");
  // Each newline of the transcript is written to the file as a carriage return and a newline.
  EXPECT_EQ(readFile(s.folder.path("LOG.TXT.qsn")), "User: hi\r\n") << "script words are upper case: .qsn added";
  s.prompter.answerFile("");
  // A number in place of a name brings up the file dialog. Its empty answer cancels the save,
  // which is no fault.
  run("SAVESESSION ~V0");
  ASSERT_FALSE(s.prompter.records().empty());
  EXPECT_TRUE(s.prompter.records().back().isFile);
  EXPECT_EQ(engine().lastFault(), "");
}

TEST_F(AgentCommands, EfluxStepsWhileTheSwitchIsOff) {
  // The command must take its step even though the switch for the flux is off.
  s.app->workbench.runtime.emotionalFluxOn = false;
  // The pushed numbers are used up in this order: the first picks the emotion, the second its
  // direction.
  s.random.push(1);   // Happy
  s.random.push(70);  // falls
  run("EFLUX");
  EXPECT_EQ(engine().lastFault(), "");
  EXPECT_EQ(s.app->workbench.agent.happy, Value::list({Value(99), Value(100)}));
}

// The ending itself is a stand-in here: it records that it was asked, and no
// line after SHUTDOWN may run, in the script or in the scripts that ran it.
TEST_F(AgentCommands, NoLineRunsAfterShutDown) {
  int asked = 0;
  s.app->workbench.routines.add(script::kShutDownRoutine, Routine([&](const Value&) {
                                  ++asked;
                                  return Value(0);
                                }));
  s.app->saveOnExit = true;
  const std::string file = s.folder.path("after.qnd");
  // The procedure has a line after its own SHUTDOWN, so the stop is tested inside a procedure as
  // well as in the script that called it.
  engine().scriptProcedures = Value::list({Value::list({T("P"), T("SHUTDOWN\r\nRESPOND INSIDE")})});
  const std::string scripts[] = {
      "SHUTDOWN\nSAVEQUENLORDATA " + file + "\nRESPOND AFTER",
      "RUNSCRIPT ~SSHUTDOWN\nSAVEQUENLORDATA " + file + "\nRESPOND AFTER",
      "RUNPROC P ~V0\nSAVEQUENLORDATA " + file + "\nRESPOND AFTER",
      "SHUTDOWN\nLBL A\nRESPOND AFTER\nGOTO A",  // an endless loop would keep the program alive
  };
  // If the loop after SHUTDOWN did run, the limit would end it instead of letting the test hang.
  engine().setStepLimit(1000);
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script);
    asked = 0;
    const std::string before = toolkit::getText(s.id(names::kDirectInteractionRecord));
    run(script);
    // Exactly one call: the stop must neither be lost nor asked for again on the way out through
    // the calling scripts.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine().lastFault(), "");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)), before);
    EXPECT_TRUE(s.actions().empty()) << "no Check To Save On Exit";
  }
}

TEST_F(AgentCommands, TransMapOfANumberGivesTheEmptyList) {
  for (const char* name : {"~V5", "~V0", "~V-1.5"}) {
    SCOPED_TRACE(name);
    // W holds 9 beforehand, so an empty list at the end shows that TRANSMAP wrote it, and AFTER
    // shows that the next line was reached.
    run(std::string("STORE W ~V9\nTRANSMAP ") + name + " W\nSTORE AFTER ~V1");
    EXPECT_EQ(engine().lastFault(), "");
    EXPECT_EQ(engine().getVar(T("W")), Value::list());
    EXPECT_EQ(engine().getVar(T("AFTER")), Value(1)) << "the script goes on";
  }
}

// The program's own ending: the process ends with exit code 0 at the
// SHUTDOWN line, and the line after it saves nothing.
TEST_F(AgentCommands, ShutDownEndsTheProgramAtOnceWithoutSaving) {
  // In this style the child process runs the test binary afresh instead of going on from a bare
  // fork, which matters when the program has threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  s.app->saveOnExit = true;
  const std::string file = s.folder.path("saved.qnd");
  // The script runs in that child process, so its exit does not end this test.
  EXPECT_EXIT(run("SHUTDOWN\nSAVEQUENLORDATA " + file), ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace quenlor::ui::testing
