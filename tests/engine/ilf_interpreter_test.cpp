/*
 * Drives the statement interpreter with two test opcodes, one that notes its payload and one that
 * starts a nested run, so that the order of execution can be read from the notes. An input selects
 * rules or custom functions, markers in the chosen statements are filled, and the statements then
 * run from last to first. Expected lists therefore read backwards against the stored order.
 * Further tests cover the nesting bound, statements that are skipped, the connection to typed
 * input and the lookup of opcodes by number.
 */
#include "engine/ilf/interpreter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/print_notation.hpp"
#include "dialogue/input_road.hpp"
#include "dialogue/road_fixtures.hpp"
#include "engine/ilf/map_training.hpp"

namespace quenlor {
namespace {

using testing::logActions;
using testing::RoadBench;
using testing::T;
using testing::words;

constexpr double kNote = 90001;  // a test statement: notes its payload
constexpr double kNest = 90002;  // a test statement: runs the custom function its payload names

Value note(Value payload) { return Value::list({Value(kNote), std::move(payload)}); }
Value note(const char* tag) { return note(Value::list({T(tag)})); }
Value nest(const char* title) { return Value::list({Value(kNest), Value::list({T(title)})}); }
Value stmts(std::initializer_list<Value> s) { return Value::list(s); }
Value rule(const char* pattern, Value statements) { return Value::list({T(pattern), std::move(statements)}); }
// A custom function has a title in front of the pattern and statements that a rule has. It can be
// reached by that title or, when the switch is on, by its pattern.
Value function(const char* title, const char* pattern, Value statements) {
  return Value::list({T(title), T(pattern), std::move(statements)});
}

// The noting handler keeps a pointer to this object, so an Engine must stay where it was built; a
// copy would go on noting into the original.
struct Engine : RoadBench {
  std::vector<Value> noted;
  InternalFunctions engine{wb, session, opcodes()};

  OpcodeTable opcodes() {
    // clang-format off
    OpcodeTable t = standardOpcodeTable();
    t.add(kNote, [this](InternalFunctions&, const Value& s) { noted.push_back(s[1]); }, nullptr);
    // Passing a list of words, "CF" and the title, selects the function by exact name. The same
    // words as one typed text would be matched against patterns instead.
    t.add(kNest, [](InternalFunctions& e, const Value& s) { e.performInternalFunctions(Value::list({T("CF"), s[1][0]})); },
          nullptr);
    return t;
    // clang-format on
  }
  // Only the first value of each payload is read, so a noted payload must not be empty when this
  // is called.
  std::vector<std::string> notes() const {
    std::vector<std::string> out;
    for (const Value& v : noted) out.push_back(v[0].isList() ? toString(v[0]) : valueToText(v[0]));
    return out;
  }
  void run(const Value& input) { engine.performInternalFunctions(input); }
};

// The input matches the first and third rules. The third runs first and gives E, D; the first
// follows with C, B, A. The whole run adds one log action, however many rules fire.
TEST(Interpreter, RunsTheLastStatementFirstAndTheLastMatchingRuleFirst) {
  Engine e;
  e.table(TableId::InductiveLearning) =
      Value::list({rule("i like *", stmts({note("A"), note("B"), note("C")})), rule("no match", stmts({note("X")})),
                   rule("* like pizza", stmts({note("D"), note("E")}))});
  e.run(T("I like pizza"));
  EXPECT_EQ(e.notes(), (std::vector<std::string>{"E", "D", "C", "B", "A"}));
  EXPECT_EQ(logActions(e.wb.log), std::vector<std::string>{"Perform Internal Functions"});
}

TEST(Interpreter, ChoosesItsStatementsByTheFirstWord) {
  struct Case {
    const char* name;
    Value input;
    int customSwitch;
    std::vector<std::string> notes;
  };
  // The custom switch governs only matching by pattern: a function named through "CF" runs with
  // the switch at 0 as well. Where both match "hello there", the function's note comes before the
  // rule's.
  const Case cases[] = {
      {"typed CF is matched as lower-case words", T("CF Greet"), 1, {"typed"}},
      {"a step names the function exactly", words({"CF", "Greet"}), 0, {"greet-2", "greet-1"}},
      {"letter case counts in the title", words({"CF", "greet"}), 1, {}},
      {"CA runs no function", words({"CA", "Greet"}), 1, {}},
      {"an effect record carries more fields",
       Value::list({T("CF"), T("Greet"), T("extra")}),
       0,
       {"greet-2", "greet-1"}},
      {"functions match typed input once switched on", T("hello there"), 1, {"fn", "rule"}},
      {"and not before", T("hello there"), 0, {"rule"}},
      {"no words run nothing", T(""), 1, {}},
      {"blanks are no words", T("   "), 1, {}},
  };
  for (const Case& c : cases) {
    Engine e;
    e.table(TableId::InductiveLearning) =
        Value::list({rule("cf greet", stmts({note("typed")})), rule("hello *", stmts({note("rule")}))});
    e.table(TableId::ILExtensions) =
        Value::list({function("Greet", "nothing", stmts({note("greet-1"), note("greet-2")})),
                     function("Wave", "* there", stmts({note("fn")}))});
    e.wb.engine.matchCustomFunctions = c.customSwitch;
    e.run(c.input);
    EXPECT_EQ(e.notes(), c.notes) << c.name;
    // The run is logged once even where it selects nothing, as with empty input.
    EXPECT_EQ(logActions(e.wb.log), std::vector<std::string>{"Perform Internal Functions"}) << c.name;
  }
}

// Markers are filled in stored order, statement by statement, although execution goes the other
// way. The queued draws 4 and 7 thus go to the first and second statement, while the second
// statement is the first to be noted.
TEST(Interpreter, FillsEveryMarkerOnceBeforeAnyStatementRunsAndKeepsTheRuleAsTyped) {
  Engine e;
  e.session.lastUserInput = T("Tom likes red apples");
  e.session.lastResponse = T("Fine, thanks");
  Value stored = stmts({note(Value::list({T("(Rand) -9"), T("(user) 2"), Value::list({T("(luser) 4"), T("(lResp) 2")}),
                                          T("(sRand) 3 0"), Value(5)})),
                        Value::list({Value(kNote), Value::list({T("(Rand) -9")}), T("(user) 1")})});
  e.table(TableId::InductiveLearning) = Value::list({rule("go", stored)});
  for (std::int64_t d : {4, 7}) e.random.push(d);
  e.run(T("go"));
  // The note at index 1 belongs to the first stored statement. "(user) 2" picks "likes" from the
  // last input, "(luser) 4" picks "apples", and "(lResp) 2" picks the comma, because punctuation
  // counts as a word in "Fine, thanks".
  ASSERT_EQ(e.noted.size(), 2u);
  // The first statement's "(Rand) -9" drew first, before the second statement ran.
  EXPECT_EQ(valueToText(e.noted[1]),
            valueToText(Value::list({Value(-4), T("likes"), Value::list({T("apples"), T(",")}), Value(0), Value(5)})));
  EXPECT_EQ(e.noted[0], Value::list({Value(-7)}));
  // Each "(Rand) -9" asks for a number with bound 9 and negates the answer, so 4 becomes -4.
  // "(sRand) 3 0" gives 0 without a request to this source.
  EXPECT_EQ(e.random.requests, (std::vector<std::int64_t>{9, 9}));
  // Filling must work on a copy. If it wrote into the rule, the markers would be gone and later
  // runs would repeat the first values.
  EXPECT_EQ(e.table(TableId::InductiveLearning), Value::list({rule("go", stored)}));
  EXPECT_EQ(e.wb.engine.lastInputUsed, 0);
}

TEST(Interpreter, ANestedRunIsCompleteAndTheOuterRunGoesOn) {
  Engine e;
  e.table(TableId::ILExtensions) =
      Value::list({function("Inner", "x", stmts({note("inner-1"), note("inner-2"), note("inner-3")}))});
  e.table(TableId::InductiveLearning) = Value::list({rule("start", stmts({note("A"), nest("Inner"), note("B")}))});
  e.run(T("start"));
  // B runs first as the last statement, then the nested function runs to its end, and only then
  // does A follow. The nested run adds a log action of its own.
  EXPECT_EQ(e.notes(), (std::vector<std::string>{"B", "inner-3", "inner-2", "inner-1", "A"}));
  EXPECT_EQ(logActions(e.wb.log),
            (std::vector<std::string>{"Perform Internal Functions", "Perform Internal Functions"}));
  EXPECT_EQ(e.engine.depth(), 0);
}

TEST(Interpreter, AHandlerSeesItsStatementAsStoredBesideTheFilledCopy) {
  // Each handler reads the stored form of its own statement, also after a
  // nested run has run statements of its own.
  // clang-format off
  constexpr double kSeen = 90003;
  Engine e;
  std::vector<std::pair<std::string, std::string>> seen;  // {filled, stored}
  // The statement passed in has its markers filled, while storedStatement() gives the same
  // statement as it stands in the table.
  e.engine.opcodes().add(kSeen, [&seen](InternalFunctions& eng, const Value& s) {
    seen.emplace_back(toString(s[1][0]), toString(eng.storedStatement()[1][0]));
  }, nullptr);
  e.session.lastUserInput = T("Tom likes red apples");
  auto seenStmt = [&](const char* text) { return Value::list({Value(kSeen), Value::list({T(text)})}); };
  e.table(TableId::ILExtensions) = Value::list({function("Inner", "x", stmts({seenStmt("(user) 1")}))});
  e.table(TableId::InductiveLearning) =
      Value::list({rule("go", stmts({seenStmt("(user) 3"), nest("Inner"), seenStmt("plain")}))});
  e.run(T("go"));
  using P = std::pair<std::string, std::string>;
  // The last pair is the important one: "(user) 3" runs after the nested function, so the engine
  // must have put the outer statement back by then.
  EXPECT_EQ(seen, (std::vector<P>{{"plain", "plain"}, {"tom", "(user) 1"}, {"red", "(user) 3"}}));
  EXPECT_EQ(e.engine.storedStatement(), Value());
  // clang-format on
}

TEST(Interpreter, AFunctionThatCallsItselfStopsAtTheNestingBound) {
  Engine e;
  // The call to itself stands last and so runs before the note. No note is taken until the chain
  // has reached the bound and unwinds.
  e.table(TableId::ILExtensions) = Value::list({function("Loop", "x", stmts({note("again"), nest("Loop")}))});
  e.run(words({"CF", "Loop"}));
  EXPECT_EQ(e.noted.size(), static_cast<std::size_t>(kMaxNestedRuns));
  // The one extra action comes from the call that hits the bound: it is logged but runs no
  // statement.
  EXPECT_EQ(logActions(e.wb.log).size(), static_cast<std::size_t>(kMaxNestedRuns) + 1);
  EXPECT_EQ(e.engine.depth(), 0);
  e.run(words({"CF", "Loop"}));  // the bound holds per chain, not for the session
  EXPECT_EQ(e.noted.size(), 2 * static_cast<std::size_t>(kMaxNestedRuns));
}

TEST(Interpreter, StatementsItCannotRunAreSkipped) {
  Engine e;
  // Between the two notes stand a bare number, a statement without a payload, an opcode given as
  // text, an unknown opcode and a known opcode whose payload is too short. None of them may stop
  // the statements stored before it.
  e.table(TableId::InductiveLearning) =
      Value::list({rule("odd", stmts({note("first"), Value(7), Value::list({Value(kNote)}),
                                      Value::list({T("x"), Value::list()}), Value::list({Value(424242), Value::list()}),
                                      Value::list({Value(1075), Value::list({T("a")})}), note("last")}))});
  e.run(T("odd"));
  EXPECT_EQ(e.notes(), (std::vector<std::string>{"last", "first"}));
  // A payload without its statement's shape (Add D. Logic of one word) is passed over silently.
  EXPECT_EQ(logActions(e.wb.log), std::vector<std::string>{"Perform Internal Functions"});
  EXPECT_TRUE(e.table(TableId::DirectLogic).empty());
}

TEST(Interpreter, TheRoadReachesTheEngineOnceConnected) {
  Engine e;
  e.check(FilterItem::InductiveLearning);
  e.table(TableId::InductiveLearning) = Value::list({rule("hi", stmts({note("ran")}))});
  typeInput(e.wb, e.session, "hi");
  // The filter is already ticked and the rule matches, so the missing connection alone explains
  // why nothing ran.
  EXPECT_TRUE(e.noted.empty());
  connectInternalFunctions(e.session, e.engine);
  typeInput(e.wb, e.session, "hi");
  EXPECT_EQ(e.notes(), std::vector<std::string>{"ran"});
}

// Whole numbers match whether held as an integer or a floating value. 104.5 is not rounded to 104,
// and the text "104" is not converted.
TEST(OpcodeTable, OpcodesCompareByNumericValue) {
  OpcodeTable t = standardOpcodeTable();
  EXPECT_NE(t.find(Value(104)), nullptr);
  EXPECT_NE(t.find(Value(104.0)), nullptr);
  EXPECT_EQ(t.find(Value(104.5)), nullptr);
  EXPECT_EQ(t.find(T("104")), nullptr);
  ASSERT_NE(findIlfOpcode(Value(kIlfRunConditionSet)), nullptr);
  EXPECT_EQ(findIlfOpcode(Value(kIlfRunConditionSet))->stepName, "Run Condition Set");
  EXPECT_EQ(findIlfOpcode(Value(10227)), nullptr);
  EXPECT_EQ(findIlfOpcode(Value(kIlfAssignConcept))->stepName, "Assign Concept");
  EXPECT_EQ(findIlfOpcode(Value(1089))->stepName, "Add F. Unit");
}

}  // namespace
}  // namespace quenlor
