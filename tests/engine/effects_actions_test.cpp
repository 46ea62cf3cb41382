#include "engine/effects/action_runner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effects_fixture.hpp"

namespace quenlor {
namespace {

using namespace logic_testing;
using Lines = std::vector<std::string>;

// The Actions table the cases run against.
Value actionsTable() {
  Value empty = Value::list();
  return Value::list({
      program("Backup", "backup.sh --all > /tmp/log 2>&1"),
      program("A", "run-a"),
      program("B", "run-b"),
      program("C", "run-c"),
      program("Copy", "cp a/b c//d"),
      combination("All", {"A", "Missing", "B"}),
      combination("Outer", {"A", "Inner", "B"}),
      combination("Inner", {"C", "copy"}),
      combination("Self", {"A", "Self", "B"}),
      combination("Ping", {"A", "Pong"}),
      combination("Pong", {"B", "Ping", "C"}),
      combination("Top", {"Ping", "Pong"}),
      program("Dup", "first-dup"),
      program("dup", "second-dup"),
      Value::list({Value(0), T("Stored"), Value::list()}),  // Add Action of {0, Stored}
      Value::list({Value(1), T("Number"), Value(42), T("")}),
      program("Empty", ""),
      Value::list({Value(1), T("Cut"), T(std::string("true\0; rm -rf ~", 15)), T("")}),
      Value::list({Value(2.5), T("Real"), T("run-real"), T("comm.qcf")}),
      Value::list({Value(0.0), T("RealZero"), T("A")}),
  });
}

TEST(ActionRunner, CommandLinesOfEachKindOfAction) {
  struct Case {
    const char* title;
    Lines lines;
  };
  const Case cases[] = {
      {"backup", {"backup.sh --all > /tmp/log 2>&1"}},  // letter case ignored, line as stored
      {"BACKUP", {"backup.sh --all > /tmp/log 2>&1"}},
      {"Copy", {"cp a/b c//d"}},                              // slashes untouched
      {"All", {"run-a", "run-b"}},                            // Missing passed over
      {"Outer", {"run-a", "run-c", "cp a/b c//d", "run-b"}},  // the inner combination is opened
      {"Self", {"run-a", "run-b"}},                           // lists itself: no loop, no title as a line
      {"Ping", {"run-a", "run-b", "run-c"}},                  // Pong lists Ping back: passed over
      {"Top", {"run-a", "run-b", "run-c", "run-b", "run-a", "run-c"}},
      {"DUP", {"first-dup"}},  // the first of two titles that differ in case
      {"Stored", {}},          // a combination without titles
      {"Number", {}},          // a program path that is no text
      {"Empty", {}},
      {"Cut", {}},              // a NUL would run something else
      {"Real", {"run-real"}},   // any type but 0 is a program action
      {"RealZero", {"run-a"}},  // 0.0 is a combination
      {"Nothing", {}},
      {"", {}},
  };
  const Value actions = actionsTable();
  for (const Case& c : cases) EXPECT_EQ(actionCommandLines(actions, T(c.title)), c.lines) << c.title;
}

TEST(ActionRunner, HandsTheLinesToTheProcessRunnerAsTheUsersOwnCommandLines) {
  LogicBench b;
  b.table(TableId::Actions) = actionsTable();
  EXPECT_EQ(b.effects().executeAction(T("outer")), 0);
  EXPECT_EQ(b.trace, (Trace{"run run-a", "run run-c", "run cp a/b c//d", "run run-b"}));
  for (const platform::ProcessRequest& r : b.processes.requests)
    EXPECT_EQ(r.form, platform::ProcessRequest::Form::CommandLine);
  // Running an action logs nothing.
  EXPECT_TRUE(b.log().empty());
}

TEST(ActionRunner, ATableBuiltToFanOutCannotHoldTheCaller) {
  // Twelve levels that each list the next level ten times would ask for 10^12
  // lookups; the run stops after its lookup budget.
  Value actions = Value::list({program("Leaf", "leaf")});
  for (int level = 0; level < 12; ++level) {
    std::string below = level ? "L" + std::to_string(level - 1) : "Leaf";
    Value entry = Value::list({Value(0), T("L" + std::to_string(level))});
    for (int i = 0; i < 10; ++i) entry.push(T(below));
    actions.push(entry);
  }
  Lines lines = actionCommandLines(actions, T("L11"));
  EXPECT_FALSE(lines.empty());
  EXPECT_LE(lines.size(), static_cast<std::size_t>(kMaxCombinationLookups));
}

TEST(ActionRunner, CombinationsNestedBeyondTheDepthBoundAreNotOpened) {
  // C0 lists C1, which lists C2, ...; the last lists a program.
  const int levels = kMaxCombinationDepth + 5;
  Value actions = Value::list({program("Leaf", "leaf")});
  for (int i = 0; i < levels; ++i) {
    std::string next = i + 1 < levels ? "C" + std::to_string(i + 1) : "Leaf";
    actions.push(combination("C" + std::to_string(i), {}));
    Value* entry = actions.mutableAt(actions.size() - 1);
    entry->push(T("before" + std::to_string(i)));
    entry->push(T(next));
  }
  for (int i = 0; i < levels; ++i) actions.push(program("before" + std::to_string(i), "b" + std::to_string(i)));

  Lines lines = actionCommandLines(actions, T("C0"));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kMaxCombinationDepth));
  EXPECT_EQ(lines.front(), "b0");
  EXPECT_EQ(lines.back(), "b" + std::to_string(kMaxCombinationDepth - 1));
  // Started further down, the same chain reaches its program.
  EXPECT_EQ(actionCommandLines(actions, T("C" + std::to_string(levels - 3))).back(), "leaf");
}

}  // namespace
}  // namespace quenlor
