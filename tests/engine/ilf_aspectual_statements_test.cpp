/*
 * Checks the statements that edit titles, their parts and the aspects of both, and how removing a
 * title or part renumbers what refers to it. Objects are referred to by position, counted from 1,
 * so a removal shifts the later ones and has to be carried into the environment and the memories.
 * Aspects are stored as a vocabulary position with a degree, which is why the editing cases check
 * the vocabulary beside the table.
 */
#include <gtest/gtest.h>

#include "core/aspectual_removal.hpp"
#include "engine/ilf/aspectual_statements.hpp"
#include "ilf_statement_fixture.hpp"

namespace quenlor {
namespace {

using namespace testing;

// {title, title aspects, parts}
Value title(const char* name, Value aspects = Value::list(), Value parts = Value::list()) {
  return L({T(name), std::move(aspects), std::move(parts)});
}
Value part(const char* name, Value aspects = Value::list()) { return L({T(name), std::move(aspects)}); }
// position counts from 1 in the vocabulary: with red and blue learned, aspect(2, 3) is blue with
// degree 3.
Value aspect(int position, double degree) { return L({Value(position), Value(degree)}); }

TEST(AspectualStatements, EditTitlesPartsAndAspects) {
  struct Case {
    const char* what;
    Value statements;
    Value titles;  // AspectualLogic after; before: car with aspect red (1) 2 and part wheel
    std::vector<std::string> vocabulary;
  };
  const Value car = title("car", L({aspect(1, 2)}), L({part("wheel")}));
  // Adding an aspect turns its word to lower case, but removing takes the word as written, so Red
  // matches red when added and misses it when removed. Adding an aspect creates a missing title or
  // part. The degree x becomes 0. Refused statements teach no words: x and y stay out of the
  // vocabulary. Removing an aspect leaves its word learned, as round shows.
  const Case cases[] = {
      // clang-format off
      {"add title twice, other case", L({stmt(kIlfAddTitle, T("car")), stmt(kIlfAddTitle, T("Car"))}),
       L({car, title("Car")}), {"red"}},
      {"title aspect on a missing title", L({stmt(kIlfAddTitleAspect, L({T("van"), T("Blue"), T("3")}))}),
       L({car, title("van", L({aspect(2, 3)}))}), {"red", "blue"}},
      {"a present aspect keeps its degree", L({stmt(kIlfAddTitleAspect, L({T("car"), T("Red"), T("9")}))}), L({car}),
       {"red"}},
      {"remove an aspect as written", L({stmt(kIlfRemoveTitleAspect, L({T("car"), T("Red")})),
                                        stmt(kIlfRemoveTitleAspect, L({T("car"), T("blue")}))}),
       L({car}), {"red"}},
      {"remove the aspect", L({stmt(kIlfRemoveTitleAspect, L({T("car"), T("red")}))}),
       L({title("car", L({}), L({part("wheel")}))}), {"red"}},
      {"add part twice", L({stmt(kIlfAddPart, L({T("car"), T("door")})), stmt(kIlfAddPart, L({T("car"), T("door")}))}),
       L({title("car", L({aspect(1, 2)}), L({part("wheel"), part("door")}))}), {"red"}},
      {"part aspect makes title and part", L({stmt(kIlfAddPartAspect, L({T("bike"), T("seat"), T("Soft"), T("x")}))}),
       L({car, title("bike", L({}), L({part("seat", L({aspect(2, 0)}))}))}), {"red", "soft"}},
      // Run last first: the aspect is added, then removed.
      {"remove part aspect", L({stmt(kIlfRemovePartAspect, L({T("car"), T("wheel"), T("round")})),
                                stmt(kIlfAddPartAspect, L({T("car"), T("wheel"), T("round"), T("1")}))}),
       L({title("car", L({aspect(1, 2)}), L({part("wheel", L({}))}))}), {"red", "round"}},
      {"remove part", L({stmt(kIlfRemovePart, L({T("car"), T("wheel")}))}), L({title("car", L({aspect(1, 2)}))}),
       {"red"}},
      {"remove title", L({stmt(kIlfRemoveTitle, T("car")), stmt(kIlfRemoveTitle, T("bus"))}), L({}), {"red"}},
      {"empty names are refused", L({stmt(kIlfAddTitle, T("")), stmt(kIlfAddPart, L({T("car"), T("")})),
                                     stmt(kIlfAddTitleAspect, L({T(""), T("x"), T("1")})),
                                     stmt(kIlfAddPartAspect, L({T("car"), T(""), T("y"), T("1")})),
                                     stmt(kIlfAddTitleAspect, L({T("car"), T(""), T("1")}))}),
       L({car}), {"red"}},
      {"shapes that do not fit", L({stmt(kIlfAddPart, T("car")), stmt(kIlfAddTitleAspect, L({T("car"), Value(2)})),
                                    stmt(kIlfRemoveTitle, Value(1))}),
       L({car}), {"red"}},
      // clang-format on
  };
  for (const Case& c : cases) {
    StatementBench b;
    // red has to be learned before the statements run, so that it holds position 1, which the
    // aspect of car refers to.
    b.learn({"red"});
    b.table(TableId::AspectualLogic) = L({car});
    b.run(c.statements);
    EXPECT_VALUE(b.table(TableId::AspectualLogic), c.titles);
    EXPECT_EQ(b.vocabulary(), c.vocabulary) << c.what;
  }
  StatementBench b;
  b.learn({"red"});
  b.run(L({stmt(kIlfAddTitleAspect, L({T("car"), T("red"), T("1")})),
           stmt(kIlfAddTitleAspect, L({T("car"), T("red"), T("1")}))}));
  // One from learn and one from each run; the second run raises the word although the aspect is
  // already there.
  EXPECT_EQ(b.steps("red"), 3);  // raised on every run of the statement
}

// {object name, reference, {aspect, degree}, ticks}
Value element(const char* name, Value reference) { return L({T(name), std::move(reference), aspect(1, 5), Value(0)}); }
// The content sits at [1][0][1], so the reference of a remembered element is at [1][0][1][1].
Value memoryOf(Value content) { return L({Value(50), L({L({L({Value(2004)}), std::move(content)})})}); }

TEST(AspectualRemoval, RenumbersEveryObjectReference) {
  // clang-format off
  struct Case {
    const char* what;
    Value statement;
    Value references;  // after, for the elements on 1, 2, 3, {1,2}, {2,2}, {3,2}, {1,3}
  };
  // A reference is a title number or a pair {part, title}; 0 replaces a target that has gone. When
  // title 2 goes, 3 becomes 2, {1,3} becomes {1,2} and all references into title 2 become 0. When
  // part 2 of title 2 goes, {2,2} becomes {0,2} and {3,2} becomes {2,2}, while {1,3} stays because
  // it belongs to another title.
  const Case cases[] = {
      {"title 2 goes", stmt(kIlfRemoveTitle, T("b")),
       L({Value(1), Value(0), Value(2), Value(0), Value(0), Value(0), L({Value(1), Value(2)})})},
      {"part 2 of title 2 goes", stmt(kIlfRemovePart, L({T("b"), T("q")})),
       L({Value(1), Value(2), Value(3), L({Value(1), Value(2)}), L({Value(0), Value(2)}), L({Value(2), Value(2)}),
          L({Value(1), Value(3)})})},
      {"nothing found", stmt(kIlfRemovePart, L({T("b"), T("zz")})),
       L({Value(1), Value(2), Value(3), L({Value(1), Value(2)}), L({Value(2), Value(2)}), L({Value(3), Value(2)}),
          L({Value(1), Value(3)})})},
  };
  const Value refs[] = {Value(1), Value(2), Value(3), L({Value(1), Value(2)}), L({Value(2), Value(2)}),
                        L({Value(3), Value(2)}), L({Value(1), Value(3)})};
  for (const Case& c : cases) {
    StatementBench b;
    b.table(TableId::AspectualLogic) =
        L({title("a"), title("b", L({}), L({part("p"), part("q"), part("r")})), title("c", L({}), L({part("s")}))});
    Value environment = Value::list();
    for (const Value& r : refs) environment.push(element("e", r));
    b.table(TableId::Environment) = environment;
    // This element refers to title 3, as the third one in the environment does, so references[2]
    // is the expected value for both.
    b.table(TableId::ShortTermMemory) = memoryOf(element("m", Value(3)));
    b.table(TableId::LongTermMemory) = memoryOf(L({T("typed input"), Value(0)}));
    b.run(L({c.statement}));
    Value got = Value::list();
    for (const Value& e : b.table(TableId::Environment)) got.push(e[1]);
    EXPECT_VALUE(got, c.references);
    // clang-format on
    // The memory copy of an element follows too; a typed input is left alone.
    EXPECT_VALUE(b.table(TableId::ShortTermMemory)[1][0][1][1], c.references[2]);
    EXPECT_VALUE(b.table(TableId::LongTermMemory), memoryOf(L({T("typed input"), Value(0)})));
  }
  Agent agent;
  // With no titles in the agent, position 1 is out of range, and both calls report that nothing
  // was removed.
  EXPECT_FALSE(removeAspectualTitle(agent, Value(1)));
  EXPECT_FALSE(removeAspectualPart(agent, Value(1), Value(1)));
}

}  // namespace
}  // namespace quenlor
