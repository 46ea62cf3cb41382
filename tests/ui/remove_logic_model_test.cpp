/*
 * Checks the text behind the logic removal window without opening a window. Entries are written
 * straight into an agent's logic tables, then read back as sentences or removed by position.
 * Entries name words and statements by their place in the tables that smallAgent fills, counted
 * from 1, so the order of that filling decides the expected sentences. The removal test keeps one
 * agent and one statement list throughout, so each step there builds on the one before.
 */
#include "ui/logic/remove_logic_model.hpp"

#include <gtest/gtest.h>

#include "core/weighted.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

using testing::L;
using testing::T;
using testing::W;

// Builds a list of whole numbers, mostly used as word positions: P({1, 2}) points at dog and cat
// in smallAgent.
Value P(std::initializer_list<int> ps) {
  Value out = Value::list();
  for (int p : ps) out.push(Value(p));
  return out;
}

// Only the parts that vary are parameters; the fixed 50 and 10 come back as "50% chance" and
// "every 10 ticks". An empty part leaves out the "the ... of" wording before apple.
Value quantum(const char* part, Value direction, Value amount, Value stop, Value reset) {
  return L({T("size"), L({T("apple"), T(part)}), L({Value(50), direction, amount}), L({Value(10), stop, reset})});
}

// Vocabulary: dog 1, cat 2, warm 3.
Agent smallAgent() {
  // Words are numbered by the order of pushing, so a new word belongs at the end or the positions
  // used in the cases shift.
  Agent a;
  for (const char* w : {"dog", "cat", "warm"}) a[TableId::Vocabulary].push(L({T(w), Value(kWeightStep)}));
  // A number in a statement is a word position and text stands as it is, each followed by a space:
  // {1, "*"} reads "dog * " and {2} reads "cat ".
  a[TableId::Statements] = L({L({Value(1), T("*")}), L({Value(2)})});
  return a;
}

// Each case stores its entry as the only one of its kind's table and compares the whole line, so
// doubled spaces and absent full stops count as part of the expected text.
TEST(DescribeLogicEntries, EveryKindsLineWithItsBlanks) {
  struct Case {
    const char* kind;
    Value entry;
    const char* line;
  };
  // The cases pair up to show what switches the wording. In Quantum, 22 reads as increasing while
  // 21 and 7 read as decreasing, and a stop of 0, whole or decimal, drops the "until" part. In
  // Abstract, 24 with degree 0 gives "is void of" alone, but with 10 it adds "at a degree lower
  // than 10". Positions outside the tables do not fail: word 99 gives "<no word 99>" and statement
  // 9 gives "<no statement 9>".
  const Case cases[] = {
      {"Quantum", quantum("", Value(22), T("5"), Value(0), Value(0)),
       "The degree of size in apple has a 50% chance of increasing by 5 every 10 ticks."},
      {"Quantum", quantum("skin", Value(21), T("5"), Value(0.0), Value(0)),
       "The degree of size in the skin of apple has a 50% chance of decreasing by 5 every 10 ticks."},
      {"Quantum", quantum("", Value(22), T("5"), Value(100), Value(0)),
       "The degree of size in apple has a 50% chance of increasing by 5 every 10 ticks  until it reaches 100"},
      {"Quantum", quantum("", Value(7), Value(2.5), Value(100), Value(20)),
       "The degree of size in apple has a 50% chance of decreasing by 2.5 every 10 ticks  until it reaches 100, "
       "then it resets to 20."},
      {"Abstract", L({T("smooth"), T("roughness"), Value(24), Value(0)}),
       "When object is void of roughness  it is smooth."},
      {"Abstract", L({T("smooth"), T("roughness"), Value(24), Value(10)}),
       "When object is void of roughness at a degree lower than 10 it is smooth."},
      {"Abstract", L({T("hot"), T("heat"), Value(1), Value(0.25)}),
       "When object contains the aspect heat at a degree higher than 0.25 it is hot."},
      {"Relational", L({T("heat"), Value(12), L({Value(3), Value(5.0)}), Value(3)}),
       "Anything with heat Over 3 is warm at degree 5."},
      {"Relational", L({T("heat"), Value(99), L({Value(3.0), Value(1)}), Value(2)}),
       "Anything with heat TheSameAs 2 is warm at degree 1."},
      {"Relational", L({T("size"), Value(16), P({1, 2}), T("Any")}),
       "X is size Y when X's dog is More Than  Y's cat by Any."},
      {"Relational", L({T("size"), Value(13), P({1, 99}), T("2")}),
       "X is size Y when X's dog is The Same As  Y's <no word 99> by 2."},
      {"Conversional", L({P({1, 2}), L({Value(16), Value(12)}), L({Value(17), Value(0)})}),
       "dog is 12 times More (Plus 0) than cat."},
      {"Conversional", L({P({1, 2}), L({Value(15), Value(3)}), L({Value(18), Value(1.5)})}),
       "dog is 3 times Less (Minus 1.5) than cat."},
      {"Conversional", L({Value(1), Value(2.5)}), "dog numerically equals 2.5."},
      {"Responsive", L({Value(1), Value(2), P({1, 3})}),
       "When Input struc. is \"dog * \" and Output struc. is \"cat \" wildcard Matches are{1,3}."},
      {"Responsive", L({Value(1), Value(9), L({})}),
       "When Input struc. is \"dog * \" and Output struc. is \"<no statement 9> \" wildcard Matches are{}."},
      {"Inductive Learning", L({T("hi *"), L({})}), "hi *"},
      {"Inductive Learning",
       L({T("hi"), L({L({Value(1), W({"VocSyn", "1", "2"})}), L({Value(10224), L({L({}), W({"C1"})})}),
                      L({Value(10225), L({W({"E1", "E2"}), L({})})})})}),
       "hi  -    Add Link;  Add Omega Logic;  --> (C1)  Remove Omega Logic; (E1, E2) --> "},
      {"Inductive Learning Ext.", L({T("fn"), T("go *"), L({L({Value(1), L({})})})}), "fn  -  go *"},
      {"Omega Logic", L({W({"E1", "E2"}), W({"C1"})}), "E1, E2  <==>  C1"},
      {"Omega Logic", L({L({}), W({"C1"})}), "  <==>  C1"},
      {"Associative", L({L({Value(1.1), W({"red", "apple"})}), L({Value(2.1), T("fruit")})}), "red, apple <==> fruit"},
      {"Associative", L({L({Value(1.1), L({})}), L({Value(2.1), L({})})}), " <==> "},
      {"Direct", L({L({L({Value(1), P({2})})}), L({})}), "{{{1,{2}}},{}}"},
  };
  for (const Case& c : cases) {
    // A fresh agent for each case keeps entries of earlier cases out of the tables.
    Agent a = smallAgent();
    const RemoveLogicKind* kind = findRemoveLogicKind(c.kind);
    // The table is read through this pointer next, so a misspelt kind has to stop the test here.
    ASSERT_NE(kind, nullptr) << c.kind;
    a[kind->table] = L({c.entry});
    std::vector<Value> lines = describeLogicEntries(a, c.kind);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(toString(lines[0]), c.line) << c.kind;
  }
}

// Covers what the table of cases leaves out: several entries at once, a describer handed in by the
// caller, malformed entries, and the labels.
TEST(DescribeLogicEntries, OneLinePerEntryAndTheSentencesOfTheLogicChecks) {
  Agent a = smallAgent();
  a[TableId::DirectLogic] = L({L({T("x")}), Value(3), L({})});
  LogicDescribers describers;
  // The describer gets the position of the entry counted from 1, which is why the third line must
  // read "direct 3".
  describers.direct = [](const Agent&, std::int64_t position) { return T("direct " + std::to_string(position)); };
  std::vector<Value> lines = describeLogicEntries(a, "Direct", describers);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(toString(lines[2]), "direct 3");
  // A malformed entry still gets its line; an unknown kind none.
  a[TableId::QuantumLogic] = L({Value(7), L({})});
  // Neither 7 nor an empty list has the shape of a Quantum entry, yet both must give a line so
  // that line numbers still match table positions.
  EXPECT_EQ(describeLogicEntries(a, "Quantum").size(), 2u);
  // Kind names are matched with case, so "quantum" finds nothing and gives an empty list.
  EXPECT_TRUE(describeLogicEntries(a, "quantum").empty());
  EXPECT_EQ(removeLogicFieldsLabel(a, "Direct"), "Fields: 3");
  EXPECT_EQ(findRemoveLogicKind("Inductive Learning Ext.")->sequenceLabel, "Logic Sequence: Inductive Learning (Ext.)");
  // Adding or dropping a kind means changing this count too.
  EXPECT_EQ(removeLogicKinds().size(), 11u);
}

// Covers the four outcomes of a removal: no selection, a position past the table, an entry
// removed, and a statement made in place of a removal.
TEST(RemoveSelectedLogic, TakesTheSelectedPositionOrMakesTheStatement) {
  Agent a;
  a[TableId::AbstractLogic] = L({T("a"), T("b"), T("c")});
  Value temp = Value::list();
  RemoveLogicState state{"Abstract", 0, false};
  // Position 0 means nothing is selected, while 4 lies past the three entries. Neither may change
  // the table, which the comparison after the third call confirms: only b, at position 2, is gone.
  EXPECT_EQ(removeSelectedLogic(a, state, 0, temp), RemoveLogicOutcome::NoSelection);
  EXPECT_EQ(removeSelectedLogic(a, state, 4, temp), RemoveLogicOutcome::Nothing);
  EXPECT_EQ(removeSelectedLogic(a, state, 2, temp), RemoveLogicOutcome::Removed);
  EXPECT_EQ(a[TableId::AbstractLogic], L({T("a"), T("c")}));

  // An association holds two sides, each tagged with its own number ahead of its words.
  const Value pair = L({L({Value(1.1), W({"red"})}), L({Value(2.1), W({"fruit"})})});
  a[TableId::AExt] = L({pair});
  state = RemoveLogicState{"Associative", 0, true};
  EXPECT_EQ(removeSelectedLogic(a, state, 1, temp), RemoveLogicOutcome::StatementAdded);
  // The same call again still reports StatementAdded, but the list below holds the statement once,
  // so a duplicate is not stored.
  EXPECT_EQ(removeSelectedLogic(a, state, 1, temp), RemoveLogicOutcome::StatementAdded);
  EXPECT_EQ(temp, L({L({Value(1080), pair})}));
  // Making a statement leaves the association in its table; only clearing assocForStatement lets
  // the same selection remove it.
  EXPECT_EQ(a[TableId::AExt].size(), 1u);
  state.assocForStatement = false;
  EXPECT_EQ(removeSelectedLogic(a, state, 1, temp), RemoveLogicOutcome::Removed);
  EXPECT_TRUE(a[TableId::AExt].empty());
}

}  // namespace
}  // namespace quenlor
