/*
 * Runs the add and remove statements for direct and comparative logic on a bench and compares the
 * tables they leave behind. A direct entry reaches its words in two hops: it holds positions in
 * the association list, and the pairs there hold positions in the vocabulary. A comparative entry
 * holds vocabulary positions directly. The order in which words are learned therefore decides the
 * expected numbers, so the case tables check the vocabulary beside the stored entry. One test also
 * builds direct entries through the panel's function and expects the statement to give the same
 * result.
 */
#include <gtest/gtest.h>

#include "core/logic_entries.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/direct_statements.hpp"
#include "ilf_statement_fixture.hpp"

namespace quenlor {
namespace {

using namespace testing;

// A five-row payload; rows not given are empty ("" relation, "" words).
Value rows(std::initializer_list<std::initializer_list<Value>> given) {
  // The length matters: 15 values are five rows of word, relation, word, while three values are
  // read as an absolute statement. The four-value case below fits neither form and stores nothing.
  Value payload = Value::list();
  for (const auto& row : given)
    for (const Value& v : row) payload.push(v);
  while (payload.size() < 15) payload.push(T(""));
  return payload;
}

// One relation code with the association positions it applies to; positions count from 1.
Value row(Value code, Value positions) { return L({std::move(code), std::move(positions)}); }
Value P(std::initializer_list<int> ps) {
  Value out = Value::list();
  for (int p : ps) out.push(Value(p));
  return out;
}

TEST(DirectStatement, BuildsTheDirectPanelsEntries) {
  struct Case {
    const char* what;
    Value payload;
    Value directLogic;  // after one Add
    std::vector<std::string> vocabulary;
    Value associations;
  };
  const Value e = T("");
  // In the first case the vocabulary is x, y, b, c, a, so the pairs are {1,2} for x-y, {3,4} for
  // b-c and {5,4} for a-c. Row 1 becomes code 1 with pairs 3 and 2, row 2 becomes code 3 with pair
  // 1. A numeric relation is a place in a choice list and not the code itself: 1 gives code 2, 2
  // gives code 1, 3 gives code 3, and a choice that is not known gives 25.
  const Case cases[] = {
      // The walk takes row 1's pairs last first: b, c, a and {b,c} before {a,c}.
      // clang-format off
      {"rows 1 and 2", rows({{T("a b"), T("Equals"), T("c")}, {T("x"), T("Infers"), T("y")}}),
       L({L({L({row(Value(1), P({3, 2}))}), L({row(Value(3), P({1}))})})}), {"x", "y", "b", "c", "a"},
       L({P({1, 2}), P({3, 4}), P({5, 4})})},
      {"row 2 empty stores nothing but learns", rows({{T("a"), T("Equals"), T("b")}, {e, T("Equals"), e},
                                                      {T("c"), Value(2), T("d")}}),
       L({}), {"c", "d", "a", "b"}, L({P({1, 2}), P({3, 4})})},
      {"same word on both sides gives no pair", rows({{T("a"), T("Equals"), T("b")}, {T("z"), T("Equals"), T("Z")}}),
       L({}), {"z", "a", "b"}, L({P({2, 3})})},
      {"conditions of one code merge", rows({{T("a"), T("Equals"), T("b")}, {T("c"), T("Equals"), T("d")},
                                             {T("e"), Value(2), T("f")}, {T("g"), Value(3), T("h")}}),
       L({L({L({row(Value(1), P({4}))}), L({row(Value(1), P({3, 2})), row(Value(3), P({1}))})})}),
       {"g", "h", "e", "f", "c", "d", "a", "b"}, L({P({1, 2}), P({3, 4}), P({5, 6}), P({7, 8})})},
      {"position 1 is Doesn't Equal, 0 unknown", rows({{T("a"), Value(1), T("b")}, {T("c"), Value(0), T("d")}}),
       L({L({L({row(Value(2), P({2}))}), L({row(Value(25), P({1}))})})}), {"c", "d", "a", "b"},
       L({P({1, 2}), P({3, 4})})},
      {"punctuation is a word", rows({{T("a,z"), T("Equals"), T("b")}, {T("c"), T("Infers"), T("d")}}),
       L({L({L({row(Value(1), P({4, 3, 2}))}), L({row(Value(3), P({1}))})})}), {"c", "d", "z", "b", ",", "a"},
       L({P({1, 2}), P({3, 4}), P({5, 4}), P({6, 4})})},
      {"absolute Is Always", L({T("Cat"), Value(1), T("dog")}), L({L({row(Value(4), P({1}))})}), {"cat", "dog"},
       L({P({1, 2})})},
      {"absolute Is Never by word", L({T("cat"), T("Is Never"), T("dog")}), L({L({row(Value(5), P({1}))})}),
       {"cat", "dog"}, L({P({1, 2})})},
      {"absolute choice outside the list", L({T("cat"), Value(3), T("dog")}), L({L({row(Value(25), P({1}))})}),
       {"cat", "dog"}, L({P({1, 2})})},
      {"absolute with an empty side", L({T("cat"), Value(1), T("")}), L({}), {}, L({})},
      {"a number where words are read", rows({{Value(5), T("Equals"), T("b")}, {T("c"), T("Infers"), T("d")}}),
       L({}), {}, L({})},
      {"too short", L({T("a"), T("Equals"), T("b"), T("c")}), L({}), {}, L({})},
      // clang-format on
  };
  // A new bench for each case keeps positions starting at 1; words left from an earlier case would
  // shift them.
  for (const Case& c : cases) {
    StatementBench b;
    b.run(kIlfAddDirect, c.payload);
    EXPECT_VALUE(b.table(TableId::DirectLogic), c.directLogic);
    EXPECT_EQ(b.vocabulary(), c.vocabulary) << c.what;
    EXPECT_VALUE(b.table(TableId::AssociationList), c.associations);
  }
}

// Both adds must resolve to the same word and pair positions, otherwise the second entry would
// differ from the first and be stored as well.
TEST(DirectStatement, AddsOnceRemovesTheFirstEqualEntryAndKeepsWeights) {
  StatementBench b;
  b.learn({"a"});
  const Value payload = rows({{T("a"), T("Equals"), T("b")}, {T("c"), T("Infers"), T("d")}});
  b.run(L({stmt(kIlfAddDirect, payload), stmt(kIlfAddDirect, payload)}));
  ASSERT_EQ(b.table(TableId::DirectLogic).size(), 1u);
  EXPECT_EQ(b.steps("a"), 1);  // a known word keeps its weight
  Value entry = b.table(TableId::DirectLogic)[0];
  // The unrelated entry between two equal ones shows which copy goes: after one removal it stands
  // first, so the front copy was taken.
  b.table(TableId::DirectLogic) = L({entry, L({T("other")}), entry});
  b.run(kIlfRemoveDirect, payload);
  EXPECT_VALUE(b.table(TableId::DirectLogic), L({L({T("other")}), entry}));
  // The first of these two calls takes the remaining copy; the second finds no equal entry and
  // must leave the table alone.
  b.run(kIlfRemoveDirect, payload);
  b.run(kIlfRemoveDirect, payload);
  EXPECT_VALUE(b.table(TableId::DirectLogic), L({L({T("other")})}));
}

// Choice 0 in an absolute statement is resolved when the statement runs, through a registered
// routine. Without one the relation is stored as 25; with one answering "Is Never" it becomes 5.
// The codes differ, so the second add is a new entry, yet it reuses pair 1.
TEST(DirectStatement, ChoiceZeroAsksTheIlfWindowForItsSelection) {
  StatementBench b;
  const Value payload = L({T("cat"), Value(0), T("dog")});
  b.run(kIlfAddDirect, payload);  // nothing registered: no known relation
  EXPECT_VALUE(b.table(TableId::DirectLogic), L({L({row(Value(25), P({1}))})}));
  b.wb.routines.add(kIlfAbsoluteRelationRoutine, [](const Value&) { return T("Is Never"); });
  b.run(kIlfAddDirect, payload);
  EXPECT_VALUE(b.table(TableId::DirectLogic)[1], L({row(Value(5), P({1}))}));
}

TEST(DirectStatement, ThePanelAndTheStatementBuildTheSameEntry) {
  const Value e = T("");
  struct Case {
    Value fields;   // the Direct panel's 18 fields
    Value payload;  // the statement sent for the same words
  };
  // The fields are five row relations, the absolute relation, five pairs of row words and last the
  // two absolute words. The first case names an absolute relation but leaves its words empty, and
  // the second leaves the rows empty, so each yields one entry.
  const Case cases[] = {
      {L({T("Equals"), T("Infers"), e, e, e, T("Is Always"), T("a b"), T("c"), T("x"), T("y"), e, e, e, e, e, e, e, e}),
       rows({{T("a b"), T("Equals"), T("c")}, {T("x"), T("Infers"), T("y")}})},
      {L({T("Equals"), T("Infers"), e, e, e, T("Is Never"), e, e, e, e, e, e, e, e, e, e, T("cat"), T("dog")}),
       L({T("cat"), Value(2), T("dog")})},
  };
  for (const Case& c : cases) {
    Agent panel;
    DirectLogicEntries built =
        buildDirectLogicEntries(panel[TableId::Vocabulary], panel[TableId::AssociationList], c.fields);
    Value stored = Value::list();
    if (built.absolute) stored.push(*built.absolute);
    if (built.full) stored.push(*built.full);
    ASSERT_EQ(stored.size(), 1u);
    StatementBench b;
    b.run(kIlfAddDirect, c.payload);
    EXPECT_VALUE(b.table(TableId::DirectLogic), stored);
    EXPECT_VALUE(b.table(TableId::AssociationList), panel[TableId::AssociationList]);
  }
}

Value crow(const char* a, const char* rel, const char* b, const char* c) { return L({T(a), T(rel), T(b), T(c)}); }
// Puts rows 2 and 3 behind row 1 for the three-row form. A single four-value row on its own is the
// variant form.
Value full(Value r1, Value r2, Value r3) {
  Value out = r1;
  out.append(r2);
  out.append(r3);
  return out;
}

TEST(ComparativeStatement, BuildsRowsOfWordPositions) {
  struct Case {
    const char* what;
    Value payload;
    Value comparative;
    std::vector<std::string> vocabulary;
  };
  const Value none = L({T(""), Value(0), T(""), T("")});
  // Words are learned row by row in the order A, B, C, and also when the entry is then dropped for
  // a missing part. Splitting is at blanks only, so "cat, dog" gives the word "cat,", unlike the
  // direct statement, where a comma is a word of its own. The blanks around a relation phrase
  // count: "Is More" without them is stored with code 0. A number in a word's place stops the
  // statement before it learns anything.
  const Case cases[] = {
      {"rows 1 and 2",
       full(crow("tom", " Is More ", "tall", "jim"), crow("Tom", " Has Less ", "food", "jim"), none),
       L({L({L({Value(6), P({1}), P({2}), P({3})}), L({L({Value(10), P({1}), P({4}), P({3})})})})}),
       {"tom", "tall", "jim", "food"}},
      {"row 3 without C is dropped",
       full(crow("a", " Is Less ", "b", "c"), crow("d", " Is The Same ", "e", "f"), crow("g", " Has More ", "h", "")),
       L({L({L({Value(7), P({1}), P({2}), P({3})}), L({L({Value(8), P({4}), P({5}), P({6})})})})}),
       {"a", "b", "c", "d", "e", "f", "g", "h"}},
      {"row 2 without C",
       full(crow("a", " Is Less ", "b", "c"), crow("d", " Is Less ", "e", ""), none),
       L({}),
       {"a", "b", "c", "d", "e"}},
      {"variant",
       crow("big  dog", " Is Always More ", "heavy", "cat, dog"),
       L({L({L({Value(6), P({1, 2}), P({3}), P({4, 2})}), L({})})}),
       {"big", "dog", "heavy", "cat,"}},
      {"variant without B", crow("a", " Is More ", "", "c"), L({}), {"a", "c"}},
      {"phrase without its blanks",
       crow("a", "Is More", "b", "c"),
       L({L({L({Value(0), P({1}), P({2}), P({3})}), L({})})}),
       {"a", "b", "c"}},
      {"a number where words are read", L({T("a"), T(" Is More "), Value(3), T("c")}), L({}), {}},
  };
  for (const Case& c : cases) {
    StatementBench b;
    b.run(kIlfAddComparative, c.payload);
    EXPECT_VALUE(b.table(TableId::ComparativeLogic), c.comparative);
    EXPECT_EQ(b.vocabulary(), c.vocabulary) << c.what;
  }
}

TEST(ComparativeStatement, AddOnceRaisesEveryTimeAndRemoveTakesTheFirst) {
  StatementBench b;
  const Value payload = crow("a", " Is More ", "b", "c");
  b.run(L({stmt(kIlfAddComparative, payload), stmt(kIlfAddComparative, payload)}));
  ASSERT_EQ(b.table(TableId::ComparativeLogic).size(), 1u);
  // Two adds give two steps although only one entry is stored. The direct statement differs here,
  // since it leaves the weight of a known word as it was.
  EXPECT_EQ(b.steps("a"), 2);
  Value entry = b.table(TableId::ComparativeLogic)[0];
  b.table(TableId::ComparativeLogic) = L({entry, entry});
  b.run(kIlfRemoveComparative, payload);
  EXPECT_EQ(b.table(TableId::ComparativeLogic).size(), 1u);
  b.run(kIlfRemoveComparative, crow("x", " Is More ", "b", "c"));  // not there: only words change
  EXPECT_EQ(b.table(TableId::ComparativeLogic).size(), 1u);
  EXPECT_EQ(b.steps("x"), 1);
}

}  // namespace
}  // namespace quenlor
