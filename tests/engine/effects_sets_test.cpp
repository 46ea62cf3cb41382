/*
 * Checks the order in which effect sets and custom actions do their work, from what leaves the
 * engine and what reaches the log. Each case fills the agent's tables, enters through
 * RunAssociatedEffects with set names or runCustomAction with one action, then compares the trace,
 * often with the log. Sets start actions, functions or scripts, which can lead back into sets and
 * actions, so several cases concern what ends such loops.
 */
#include "engine/effects/effect_runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/effects_fixture.hpp"
#include "engine/ilf/omega_statements.hpp"

namespace quenlor {
namespace {

using namespace logic_testing;
using Lines = std::vector<std::string>;

// RunAssociatedEffects logs this once per call, however many sets it is given. runCustomAction
// logs its own line per call, also for an action that is unknown or refused.
constexpr const char* kRAE = "Run Associated Effects";
constexpr const char* kRCA = "Run Custom Action";

// Builds one statement whose payload is the three set names. LoopFn passes a condition set that no
// table holds; the Loop case's expected log shows that the met set, LoopSet, runs all the same.
Value runConditionSet(std::string_view set, std::string_view met, std::string_view notMet) {
  return Value::list({Value(kIlfRunConditionSet), names({set, met, notMet})});
}

// The agent every case below starts from.
void setUpAgent(LogicBench& b) {
  b.set(TableId::Actions, {program("Wave", "wave.sh"), program("Beep", "beep.sh")});
  // The statements of a custom function run last first, so Fn notes fn-2 before fn-1.
  b.set(TableId::ILExtensions, {customFunction("Fn", {note("fn-1"), note("fn-2")}),
                                customFunction("LoopFn", {runConditionSet("NoSuchSet", "LoopSet", "")})});
  // In Tags four steps fail on the tag itself; {CF, fn} has a valid tag but misses Fn by letter
  // case.
  b.set(TableId::CActions,
        {
            named("Greet", {pair("Action", "Wave")}),
            named("G", {pair("Action", "Beep")}),
            named("Twice", {pair("Action", "Wave"), pair("CA", "Twice"), pair("Action", "Wave")}),
            named("Other", {pair("Action", "Beep"), pair("CA", "Greet"), pair("CA", "Other"), pair("Action", "Beep")}),
            named("Tags", {pair("action", "Wave"), pair("ca", "Greet"), pair("cf", "Fn"), pair("CF", "fn"),
                           pair("XX", "Greet")}),
            named("Mixed", {pair("CF", "Fn"), pair("Action", "Wave"), pair("CA", "G")}),
            named("Ping", {pair("Action", "Beep"), pair("CA", "Pong"), pair("Action", "Beep")}),
            named("Pong", {pair("Action", "Wave"), pair("CA", "Ping"), pair("Action", "Wave")}),
            named("Loop", {pair("CF", "LoopFn"), pair("Action", "Beep")}),
        });
  b.set(TableId::ESets, {
                            named("Both", {pair("CA", "Greet"), pair("CF", "Fn")}),
                            named("Func", {pair("CF", "Fn"), pair("CA", "Greet")}),
                            scriptSet("~~~Script", "say hi"),
                            scriptSet("Not~~~Script", "say hi"),
                            named("Empty", {}),
                            named("Odd", {pair("ca", "Greet")}),
                            named("Twin", {pair("CA", "Greet")}),
                            named("Twin", {pair("CF", "Fn")}),
                            named("LoopSet", {pair("CA", "Loop")}),
                        });
}

struct Case {
  const char* name;
  Value input;
  Trace trace;
  Lines log;
};

TEST(EffectSets, RunOnlyTheFirstEffectOfEachNamedSetInListOrder) {
  // Func lists {CF, Fn} and then {CA, Greet}: only the first runs, giving note fn-2, note fn-1 and
  // no Run Custom Action line. Unknown sets, empty sets and bad tags are passed over without a log
  // line of their own.
  const Case cases[] = {
      {"a custom action first: the custom function never runs", names({"Both"}), {"run wave.sh"}, {kRAE, kRCA}},
      {"a custom function first", names({"Func"}), {"note fn-2", "note fn-1"}, {kRAE}},
      {"a script set runs its text", names({"~~~Script"}), {"script say hi"}, {kRAE}},
      {"\"~~~\" later in the name is an ordinary set", names({"Not~~~Script"}), {}, {kRAE}},
      {"no names", Value::list(), {}, {kRAE}},
      {"unknown, empty and badly tagged sets", names({"Nope", "Empty", "Odd", ""}), {}, {kRAE}},
      {"of two sets with one name the first runs", names({"Twin"}), {"run wave.sh"}, {kRAE, kRCA}},
      {"a name listed twice runs twice under one log line",
       names({"Both", "Both"}),
       {"run wave.sh", "run wave.sh"},
       {kRAE, kRCA, kRCA}},
      {"one after the other, each to its end",
       names({"Func", "~~~Script", "Both"}),
       {"note fn-2", "note fn-1", "script say hi", "run wave.sh"},
       {kRAE, kRCA}},
  };
  for (const Case& c : cases) {
    LogicBench b;
    setUpAgent(b);
    b.effects().RunAssociatedEffects(c.input);
    EXPECT_EQ(b.trace, c.trace) << c.name;
    EXPECT_EQ(b.log(), c.log) << c.name;
  }
}

TEST(CustomActions, RunEveryStepInOrderAndNeverStartThemselvesAgain) {
  // A step naming its own action is dropped without a log line, so Twice logs once. A refusal
  // further down the chain is logged: Ping, Pong and the refused Ping give three lines, while the
  // trace reads beep, wave, wave, beep as each action goes on with its remaining steps.
  const Case cases[] = {
      // clang-format off
      {"an effect record", pair("CA", "Greet"), {"run wave.sh"}, {kRCA}},
      {"the bare name reaches the same action", T("Greet"), {"run wave.sh"}, {kRCA}},
      {"a one-character bare name", T("G"), {"run beep.sh"}, {kRCA}},
      {"any tag in a record", pair("Action", "G"), {"run beep.sh"}, {kRCA}},
      {"no such action: only the log line", T("Nobody"), {}, {kRCA}},
      {"names are exact", T("greet"), {}, {kRCA}},
      {"a step naming its own action is skipped", T("Twice"), {"run wave.sh", "run wave.sh"}, {kRCA}},
      {"another action before the self-step", T("Other"), {"run beep.sh", "run wave.sh", "run beep.sh"},
       {kRCA, kRCA}},
      {"tags other than Action, CF and CA do nothing", T("Tags"), {}, {kRCA}},
      {"custom function, program, nested action", T("Mixed"),
       {"note fn-2", "note fn-1", "run wave.sh", "run beep.sh"}, {kRCA, kRCA}},
      // clang-format on
      // Ping runs Pong, whose step back to Ping is refused: each runs once.
      {"two actions naming each other",
       T("Ping"),
       {"run beep.sh", "run wave.sh", "run wave.sh", "run beep.sh"},
       {kRCA, kRCA, kRCA}},
      // Loop's custom function runs an effect set that names Loop again.
      {"a custom function leading back to the action", T("Loop"), {"run beep.sh"}, {kRCA, kRAE, kRCA}},
  };
  for (const Case& c : cases) {
    LogicBench b;
    setUpAgent(b);
    b.effects().runCustomAction(c.input);
    EXPECT_EQ(b.trace, c.trace) << c.name;
    EXPECT_EQ(b.log(), c.log) << c.name;
  }
}

TEST(CustomActions, AnActionThatEndedMayRunAgainLaterInTheSameCall) {
  // The guard is about the chain of nested runs, not about having run before.
  LogicBench b;
  setUpAgent(b);
  b.add(TableId::CActions, named("Seq", {pair("CA", "Greet"), pair("CA", "Greet")}));
  b.effects().runCustomAction(T("Seq"));
  EXPECT_EQ(b.trace, (Trace{"run wave.sh", "run wave.sh"}));
}

TEST(EffectSets, WhatAnEarlierEffectChangesIsSeenWhileAStartedActionKeepsItsSteps) {
  LogicBench b;
  setUpAgent(b);
  // E1's script removes E2 and E3 and adds Late.
  b.add(TableId::ESets, scriptSet("~~~E1", "shrink"));
  b.add(TableId::ESets, named("E2", {pair("CA", "Greet")}));
  b.add(TableId::ESets, named("E3", {pair("CA", "G")}));
  // The script changes ESets while the list of names is still being worked through. E2 and E3 are
  // then missing and skipped, and Late, absent when the call began, is found.
  b.scripts.onEffect["shrink"] = [&b] {
    b.set(TableId::ESets, {scriptSet("~~~E1", "shrink"), named("Late", {pair("CA", "G")})});
  };
  b.effects().RunAssociatedEffects(names({"~~~E1", "E2", "E3", "Late"}));
  EXPECT_EQ(b.trace, (Trace{"script shrink", "run beep.sh"}));

  // Work's custom function empties CActions and Actions: Work goes on with
  // the steps it started with, and each step looks its target up as it is now.
  LogicBench w;
  setUpAgent(w);
  w.add(TableId::ILExtensions, customFunction("Wipe", {doStep("wipe")}));
  w.add(TableId::CActions, named("Work", {pair("CF", "Wipe"), pair("CA", "Greet"), pair("Action", "Beep")}));
  // After the wipe the Greet step finds no action but still logs, hence two log lines, and Beep
  // resolves to the new path. The running action must not depend on its CActions entry staying in
  // place.
  w.bodies["wipe"] = [&w] {
    w.set(TableId::CActions, {});
    w.set(TableId::Actions, {program("Beep", "beep-now.sh")});
  };
  w.effects().runCustomAction(T("Work"));
  EXPECT_EQ(w.trace, (Trace{"do wipe", "run beep-now.sh"}));
  EXPECT_EQ(w.log(), (Lines{kRCA, kRCA}));
}

TEST(EffectSets, ASetThatRunsItselfAgainStopsAtTheNestingBound) {
  LogicBench b;
  b.set(TableId::ESets, {scriptSet("~~~Again", "again")});
  b.scripts.onEffect["again"] = [&b] { b.effects().RunAssociatedEffects(names({"~~~Again"})); };
  b.effects().RunAssociatedEffects(names({"~~~Again"}));
  // The call that goes past the bound still logs its line but runs no script, so a bound of N
  // gives N trace entries and N + 1 log lines.
  EXPECT_EQ(b.trace.size(), static_cast<std::size_t>(kMaxEffectNesting));
  EXPECT_EQ(b.log().size(), static_cast<std::size_t>(kMaxEffectNesting) + 1);
  // Once the chain has ended, the next call runs as deep again.
  b.trace.clear();
  // Passes only if the depth is counted back down as the nested calls return.
  b.effects().RunAssociatedEffects(names({"~~~Again"}));
  EXPECT_EQ(b.trace.size(), static_cast<std::size_t>(kMaxEffectNesting));
}

TEST(EffectSets, WithoutAScriptHostOrCustomFunctionsTheyRunNothing) {
  RoadBench r;
  Trace trace;
  TracingProcessRunner processes{trace};
  EffectRunner runner{r.wb, processes};
  r.table(TableId::Actions) = Value::list({program("Wave", "wave.sh")});
  r.table(TableId::CActions) = Value::list({named("Greet", {pair("CF", "Fn"), pair("Action", "Wave")})});
  r.table(TableId::ESets) =
      Value::list({scriptSet("~~~S", "x"), named("F", {pair("CF", "Fn")}), named("A", {pair("CA", "Greet")})});
  // ~~~S and F have nothing to run them and are passed over. In A, Greet skips its CF step and
  // goes on to Wave, so a missing engine costs only its own step.
  runner.RunAssociatedEffects(names({"~~~S", "F", "A"}));
  EXPECT_EQ(trace, (Trace{"run wave.sh"}));
}

TEST(EffectSets, OmegaPanelListsEveryNameInTableOrder) {
  Agent agent;
  // Value(7) is no named record and is left out; script sets keep their ~~~ prefix.
  agent[TableId::ESets] = Value::list({named("Zed", {}), scriptSet("~~~Run", "x"), Value(7), named("Alpha", {})});
  agent[TableId::CSets] = Value::list({conditionSet("Ready", {}), scriptSet("~~~Check", "y")});
  EffectConditionLists lists = effectConditionListItems(agent);
  EXPECT_EQ(testing::texts(lists.effectSets), (Lines{"Zed", "~~~Run", "Alpha"}));
  EXPECT_EQ(testing::texts(lists.conditionSets), (Lines{"Ready", "~~~Check"}));
}

}  // namespace
}  // namespace quenlor
