/*
 * Drives the Omega pass and the statements that edit or use its table. An OmegaLogic entry is a
 * list of effect set titles and a list of condition set titles; the pass walks the entries and
 * runs the effect sets of those whose condition sets hold. The bench records what really ran in
 * its trace and which routines were entered in its log, and the tests compare both in order.
 * Tables must be filled before the pass or the custom function under test is started.
 */
#include "engine/omega/activate_omega.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effects_fixture.hpp"
#include "engine/ilf/omega_statements.hpp"
#include "engine/ilf/rendering.hpp"

namespace quenlor {
namespace {

using namespace logic_testing;
using Lines = std::vector<std::string>;

// Action names as they appear in the log. A pass writes kAOL once and kTC for each entry it tests;
// kRE and kRAE follow only when the entry holds, and kRCA when an effect set reaches a custom
// action.
constexpr const char* kAOL = "Activate Omega Logics";
constexpr const char* kTC = "Test Conditions";
constexpr const char* kRE = "Run Effects";
constexpr const char* kRAE = "Run Associated Effects";
constexpr const char* kRCA = "Run Custom Action";

Value statement(double opcode, Value payload) { return Value::list({Value(opcode), std::move(payload)}); }
Value addOmega(Value entry) { return statement(kIlfAddOmegaLogic, std::move(entry)); }
Value removeOmega(Value entry) { return statement(kIlfRemoveOmegaLogic, std::move(entry)); }
// The order of the titles matters: the condition set, the effect set to run if it holds, then the
// one to run if it fails.
Value runConditionSet(std::string_view set, std::string_view met, std::string_view notMet) {
  return statement(kIlfRunConditionSet, names({set, met, notMet}));
}

// Condition sets: Ready (no conditions: holds), HasBackup (holds while an
// action titled Backup exists), two script sets and a failing one.
void setUpConditions(LogicBench& b) {
  // HasBackup and blocked share one condition, so both fail until a test adds an action titled
  // Backup. A script set's second argument is the script text, which is also the key to its answer
  // below and the name shown in the trace.
  b.set(TableId::CSets, {conditionSet("Ready", {}), conditionSet("HasBackup", {conditionOfKind(1, "Backup")}),
                         scriptSet("~~~Yes", "yes"), scriptSet("~~~No", "no"),
                         conditionSet("blocked", {conditionOfKind(1, "Backup")})});
  b.scripts.answers = {{"yes", true}, {"no", false}};
}

// The small agent of the Omega pass: four entries, two of which hold.
void setUpOmegaAgent(LogicBench& b) {
  setUpConditions(b);
  b.set(TableId::Actions, {program("Wave", "wave.sh")});
  // The title Greet names both a custom action and an effect set. The effect set leads to the
  // custom action, that to the action Wave, and that to "run wave.sh" in the trace.
  b.set(TableId::CActions, {named("Greet", {pair("Action", "Wave")})});
  b.set(TableId::ILExtensions, {customFunction("Fn", {note("fn-1"), note("fn-2")})});
  b.set(TableId::ESets, {named("Greet", {pair("CA", "Greet")}), scriptSet("~~~Cheer", "cheer"),
                         named("Never", {pair("CA", "Greet")}), named("Always", {pair("CF", "Fn")})});
  // Ghost names a condition set and an effect set that do not exist: the unknown condition set
  // does not block the entry, and the unknown effect set runs nothing. The entry therefore shows
  // in the log but not in the trace.
  b.set(TableId::OmegaLogic,
        {omegaEntry({"Greet", "~~~Cheer"}, {"Ready", "~~~Yes"}), omegaEntry({"Never"}, {"Ready", "HasBackup"}),
         omegaEntry({"Always"}, {}), omegaEntry({"Ghost"}, {"Missing"})});
}

TEST(OmegaPass, RunsTheEffectSetsOfEveryEntryWhoseConditionSetsHold) {
  LogicBench b;
  setUpOmegaAgent(b);
  b.logic.ActivateOmega();
  // Ready has no script and so leaves no trace. The notes of Fn come out backwards because
  // statements run last to first.
  EXPECT_EQ(b.trace, (Trace{"cond yes", "run wave.sh", "script cheer", "note fn-2", "note fn-1"}));
  EXPECT_EQ(b.log(), (Lines{kAOL, kTC, kRE, kRAE, kRCA,  // Greet and Cheer
                            kTC,                         // HasBackup fails
                            kTC, kRE, kRAE,              // no condition sets: always
                            kTC, kRE, kRAE}));           // only unknown sets: met, effect set unknown
  // Each line stands in front of the log, the newest first.
  std::string stamp = "Time: {2004,5,1,12,30,15}     ";
  std::string newest = stamp + kRAE + "\n" + stamp + kRE + "\n" + stamp + kTC + "\n";
  EXPECT_EQ(b.logText().substr(0, newest.size()), newest);

  // The next pass judges the sets as the agent is then.
  b.trace.clear();
  // Backup is never run itself. Its presence makes HasBackup hold, so the second entry now runs
  // wave.sh as well, between the cheer script and the notes.
  b.add(TableId::Actions, program("Backup", "backup.sh"));
  b.logic.ActivateOmega();
  EXPECT_EQ(b.trace, (Trace{"cond yes", "run wave.sh", "script cheer", "run wave.sh", "note fn-2", "note fn-1"}));
}

TEST(OmegaPass, SwitchesAndEmptyTables) {
  {
    // Unchecked "&Conditions": every set fails; an entry naming no set that
    // exists still holds.
    LogicBench b;
    setUpOmegaAgent(b);
    b.check(FilterItem::Conditions, false);
    b.logic.ActivateOmega();
    // The first entry fails without its script being asked, hence no "cond yes". Ghost still
    // counts as met, which is why the log shows two entries running effects and the trace only
    // one.
    EXPECT_EQ(b.trace, (Trace{"note fn-2", "note fn-1"}));
    EXPECT_EQ(b.log(), (Lines{kAOL, kTC, kTC, kTC, kRE, kRAE, kTC, kRE, kRAE}));
  }
  {
    LogicBench b;
    b.logic.ActivateOmega();
    EXPECT_EQ(b.log(), (Lines{kAOL}));
  }
}

TEST(OmegaPass, EntriesRemovedByAnEffectEndThePassAtTheTablesCurrentEnd) {
  struct Case {
    const char* name;
    std::vector<Value> removed;  // what entry 1's effect removes
    Trace trace;
    Lines log;
  };
  const Value two = omegaEntry({"Two"}, {});
  const Value three = omegaEntry({"Three"}, {});
  const Case cases[] = {
      // Position 2 now holds the third entry; position 3 no longer exists.
      {"one removed", {two}, {"do cleanup", "note three"}, {kAOL, kTC, kRE, kRAE, kTC, kRE, kRAE}},
      {"both removed", {two, three}, {"do cleanup"}, {kAOL, kTC, kRE, kRAE}},
      {"the whole table", {omegaEntry({"Cleanup"}, {}), two, three}, {"do cleanup"}, {kAOL, kTC, kRE, kRAE}},
  };
  for (const Case& c : cases) {
    LogicBench b;
    Value statements = Value::list();
    // Entries are removed by value and not by position, so the removed entries must equal the ones
    // put into the table below.
    for (const Value& entry : c.removed) statements.push(removeOmega(entry));
    statements.push(doStep("cleanup"));  // runs first: statements run last to first
    b.set(TableId::ILExtensions,
          {Value::list({T("Cleanup"), T("zz"), statements}), customFunction("NoteTwo", {note("two")}),
           customFunction("NoteThree", {note("three")})});
    b.set(TableId::ESets, {named("Cleanup", {pair("CF", "Cleanup")}), named("Two", {pair("CF", "NoteTwo")}),
                           named("Three", {pair("CF", "NoteThree")})});
    b.set(TableId::OmegaLogic, {omegaEntry({"Cleanup"}, {}), two, three});
    b.logic.ActivateOmega();
    EXPECT_EQ(b.trace, c.trace) << c.name;
    EXPECT_EQ(b.log(), c.log) << c.name;
  }
}

TEST(OmegaPass, AnEntryAddedDuringThePassWaitsForTheNextPass) {
  LogicBench b;
  // The new entry needs a condition set, since Add Omega Logic ignores an entry without one. Ready
  // always holds, so only the timing can keep Late from running.
  b.set(TableId::ILExtensions, {customFunction("Grow", {addOmega(omegaEntry({"Late"}, {"Ready"}))}),
                                customFunction("NoteLate", {note("late")})});
  b.set(TableId::ESets, {named("Grow", {pair("CF", "Grow")}), named("Late", {pair("CF", "NoteLate")})});
  b.set(TableId::CSets, {conditionSet("Ready", {})});
  b.set(TableId::OmegaLogic, {omegaEntry({"Grow"}, {"Ready"})});
  b.logic.ActivateOmega();
  EXPECT_TRUE(b.trace.empty());
  EXPECT_EQ(b.table(TableId::OmegaLogic).size(), 2u);
  // The second pass starts with two entries. Grow runs again first, but its entry is already in
  // the table and is not added twice; then Late runs and leaves its note.
  b.logic.ActivateOmega();
  EXPECT_EQ(b.trace, (Trace{"note late"}));
}

TEST(ConditionSetCheck, NamedSetsThroughTheConversationsSwitchesAndScripts) {
  struct Case {
    const char* name;
    Value names;
    std::int64_t met;
    Trace trace;
  };
  // The result is 1 unless an existing set fails, so an empty list and a list of unknown titles
  // both give 1. HasBackup fails here because no action has been set up.
  const Case cases[] = {
      {"one title", T("~~~Yes"), 1, {"cond yes"}},
      {"the same title in a list", names({"~~~Yes"}), 1, {"cond yes"}},
      {"no titles", Value::list(), 1, {}},
      {"only an unknown title", names({"Missing"}), 1, {}},
      {"holds, then fails", names({"~~~Yes", "~~~No"}), 0, {"cond yes", "cond no"}},
      {"fails first: the rest is never evaluated", names({"~~~No", "~~~Yes"}), 0, {"cond no"}},
      {"a set of conditions", names({"Ready", "HasBackup"}), 0, {}},
  };
  for (const Case& c : cases) {
    LogicBench b;
    setUpConditions(b);
    EXPECT_EQ(b.logic.ConditionsAreMet(c.names), c.met) << c.name;
    EXPECT_EQ(b.trace, c.trace) << c.name;
  }
}

TEST(OmegaStatements, AddAndRemoveOmegaLogic) {
  const Value e = omegaEntry({"Greet", "Wave"}, {"IsMorning"});
  const Value x = omegaEntry({"X"}, {"Y"});
  struct Case {
    const char* name;
    std::vector<Value> before;
    std::vector<Value> statements;  // in the order they run
    std::vector<Value> after;
  };
  // Adding needs at least one title on each side and compares whole entries, order included.
  // Removing takes out the first equal entry only: {e, x, e} becomes {x, e}.
  const Case cases[] = {
      {"add", {}, {addOmega(e)}, {e}},
      {"add twice leaves one", {}, {addOmega(e), addOmega(e)}, {e}},
      {"no condition sets: nothing", {}, {addOmega(omegaEntry({"A"}, {}))}, {}},
      {"no effect sets: nothing", {}, {addOmega(omegaEntry({}, {"C"}))}, {}},
      {"same titles in another order is another entry",
       {e},
       {addOmega(omegaEntry({"Wave", "Greet"}, {"IsMorning"}))},
       {e, omegaEntry({"Wave", "Greet"}, {"IsMorning"})}},
      {"remove", {x, e}, {removeOmega(e)}, {x}},
      {"remove what is not there", {x}, {removeOmega(e)}, {x}},
      {"remove the first of two equal entries", {e, x, e}, {removeOmega(e)}, {x, e}},
      {"remove the only entry", {e}, {removeOmega(e)}, {}},
  };
  for (const Case& c : cases) {
    LogicBench b;
    Value statements = Value::list();
    // Statements run last to first: store them reversed.
    for (auto it = c.statements.rbegin(); it != c.statements.rend(); ++it) statements.push(*it);
    b.set(TableId::ILExtensions, {Value::list({T("F"), T("zz"), statements})});
    // Written straight into the table, because Add Omega Logic would not produce the two equal
    // entries that one case starts with.
    b.table(TableId::OmegaLogic) = Value::list(std::vector<Value>(c.before));
    b.engine.performInternalFunctions(words({"CF", "F"}));
    EXPECT_EQ(b.table(TableId::OmegaLogic), Value::list(std::vector<Value>(c.after))) << c.name;
    EXPECT_EQ(b.log(), Lines{}) << c.name;  // the statements log nothing of their own
  }
}

TEST(OmegaStatements, RunConditionSetRunsOneOfTwoEffectSets) {
  struct Case {
    const char* name;
    Value statement;
    Trace trace;
  };
  const Case cases[] = {
      {"holds: the first", runConditionSet("Ready", "E1", "E2"), {"note e1"}},
      {"fails: the second", runConditionSet("HasBackup", "E1", "E2"), {"note e2"}},
      {"a script set", runConditionSet("~~~No", "E1", "E2"), {"cond no", "note e2"}},
      {"no such set: the first", runConditionSet("Missing", "E1", "E2"), {"note e1"}},
      {"holds, no effect set named", runConditionSet("Ready", "", "E2"), {}},
      // The last input "Blocked please" fills the marker: the set "blocked" fails.
      {"a reply marker names the set", runConditionSet("(user) 1", "E1", "E2"), {"note e2"}},
  };
  for (const Case& c : cases) {
    LogicBench b;
    setUpConditions(b);
    // Only the case with "(user) 1" depends on this input. The marker is filled when the statement
    // runs, and the capital B does not keep the set "blocked" from being found.
    b.session.lastUserInput = T("Blocked please");
    b.set(TableId::ILExtensions,
          {customFunction("F", {c.statement}), customFunction("N1", {note("e1")}), customFunction("N2", {note("e2")})});
    b.set(TableId::ESets, {named("E1", {pair("CF", "N1")}), named("E2", {pair("CF", "N2")})});
    b.engine.performInternalFunctions(words({"CF", "F"}));
    EXPECT_EQ(b.trace, c.trace) << c.name;
    EXPECT_EQ(b.log(), (Lines{kRAE})) << c.name;
  }
}

TEST(OmegaStatements, AfterTheNestedRunTheOuterRunGoesOnWithItsOwnNextStatement) {
  LogicBench b;
  b.set(TableId::CSets, {conditionSet("Ready", {})});
  // Outer runs B, then the nested run of G, then A. If the two runs shared one position in their
  // statement lists, G's three steps would move it and A could be skipped or run at the wrong
  // place.
  b.set(TableId::ILExtensions, {customFunction("Outer", {note("A"), runConditionSet("Ready", "RunG", "x"), note("B")}),
                                customFunction("G", {note("g1"), note("g2"), note("g3")})});
  b.set(TableId::ESets, {named("RunG", {pair("CF", "G")})});
  b.engine.performInternalFunctions(words({"CF", "Outer"}));
  EXPECT_EQ(b.trace, (Trace{"note B", "note g3", "note g2", "note g1", "note A"}));
}

TEST(OmegaStatements, RunConditionSetDoesNothingWhileTheLogicEngineIsNotRegistered) {
  testing::RoadBench r;
  InternalFunctions engine{r.wb, r.session};
  // The switch is on and the condition set holds, so the unregistered logic engine is the only
  // reason left for no effect set to run.
  r.session.filters.setChecked(FilterItem::Conditions, true);
  r.table(TableId::CSets) = Value::list({conditionSet("Ready", {})});
  r.table(TableId::ESets) = Value::list({named("E1", {pair("CA", "Act")})});
  r.table(TableId::ILExtensions) = Value::list(
      {customFunction("F", {runConditionSet("Ready", "E1", "E2"), addOmega(omegaEntry({"E1"}, {"Ready"}))})});
  engine.performInternalFunctions(words({"CF", "F"}));
  EXPECT_EQ(testing::logActions(r.wb.log), (Lines{"Perform Internal Functions"}));
  // Adding an entry only edits the table, so it works without the logic engine.
  EXPECT_EQ(r.table(TableId::OmegaLogic).size(), 1u);
}

TEST(OmegaStatements, Lines) {
  struct Case {
    Value statement;
    const char* line;
  };
  // Titles are joined with commas inside parentheses. An empty side is left out together with its
  // parentheses, while the blanks around the arrow stay, which gives two blanks in a row after the
  // colon.
  const Case cases[] = {
      {addOmega(omegaEntry({"Greet", "Wave"}, {"IsMorning"})), "Add Omega Logic: (Greet, Wave) --> (IsMorning)"},
      {removeOmega(omegaEntry({}, {"IsMorning"})), "Remove Omega Logic:  --> (IsMorning)"},
      {addOmega(omegaEntry({"A"}, {})), "Add Omega Logic: (A) --> "},
      {runConditionSet("C", "E1", "E2"), "Run Condition Set: C"},
      {runConditionSet("(user) 2", "E1", "E2"), "Run Condition Set: (user) 2"},  // as stored
  };
  Value statements = Value::list();
  for (const Case& c : cases) statements.push(c.statement);
  // Lines come in stored order, the reverse of the order in which the statements run.
  std::vector<Value> lines = renderILFSteps(T(""), statements);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(toString(lines[i]), cases[i].line);
}

TEST(LogicRoutines, ScriptCommandsAndTheTickReachTheEngineByName) {
  LogicBench b;
  setUpOmegaAgent(b);
  const RoutineRegistry& r = b.wb.routines;
  // The outer list holds the routine's arguments, so a list of titles has to be wrapped once more.
  // Without that, each title would be passed as an argument of its own.
  EXPECT_EQ(r.callByName(kConditionsAreMetRoutine, Value::list({names({"~~~No"})})), Value(0));
  EXPECT_EQ(r.callByName(kConditionsAreMetRoutine, Value::list({T("Ready")})), Value(1));
  // "WAVE" still finds the action Wave: the difference in case does not matter here.
  r.callByName(kExecuteActionRoutine, Value::list({T("WAVE")}));
  r.callByName(kRunCustomActionRoutine, Value::list({T("Greet")}));
  r.callByName(kRunAssociatedEffectsRoutine, Value::list({names({"~~~Cheer"})}));
  EXPECT_EQ(b.trace, (Trace{"cond no", "run wave.sh", "run wave.sh", "script cheer"}));
  b.trace.clear();
  r.callByName(kActivateOmegaRoutine);
  EXPECT_EQ(b.trace, (Trace{"cond yes", "run wave.sh", "script cheer", "note fn-2", "note fn-1"}));
}

}  // namespace
}  // namespace quenlor
