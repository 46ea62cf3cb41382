/*
 * Runs the statements that start, add and remove actions and those that edit the abstract and
 * associative tables, then compares the table or the trace with what is expected. A list of
 * statements is worked through from its last to its first, so the longer cases read bottom up.
 * Starting actions needs a LogicBench, whose process runner records the command lines; the editing
 * cases use StatementBench.
 */
#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "engine/ilf/action_statements.hpp"
#include "ilf_statement_fixture.hpp"

namespace quenlor {
namespace {

using namespace logic_testing;
using testing::L;
using testing::StatementBench;
using testing::stmt;

// run makes the statements the only custom function, titled go, and performs it, so a second call
// replaces the first list.
struct ActionBench : LogicBench {
  void run(Value statements) {
    table(TableId::InductiveLearning) = Value::list({Value::list({T("go"), std::move(statements)})});
    engine.performInternalFunctions(T("go"));
  }
};

TEST(RunActionStatement, RunsThroughTheActionRunner) {
  ActionBench b;
  // BOTH runs first, gets nothing from missing, then enters inner, which runs second and stops at
  // its own name instead of looping.
  b.table(TableId::Actions) = L({program("First", "echo a/b"), combination("inner", {"second", "inner"}),
                                 program("second", "echo 2"), combination("both", {"first", "missing", "inner"})});
  // Any letter case; a combination inside a combination runs its own actions,
  // never its first title as a command line; the line keeps its single "/".
  b.run(L({stmt(kIlfRunAction, T("BOTH")), stmt(kIlfRunAction, T("nothing"))}));
  EXPECT_EQ(b.trace, (Trace{"run echo a/b", "run echo 2"}));
}

TEST(AddActionStatement, StoresTheRecordTheActionsPanelStores) {
  struct Case {
    const char* what;
    Value payload;
    Value stored;  // the Actions table after, which holds {1, Backup, old, ""} before
  };
  const Value backup = program("Backup", "old");
  // Duplicate titles are compared with letter case here, unlike in running and removing. A title
  // must be text and a program needs its path, but a combination may list nothing. The codes for
  // f, o, o gathered into field 3 equal the text foo, so they make one title, not three.
  const Case cases[] = {
      {"a new program", L({Value(1), T("Mail"), T("mail -s x"), T("c.qcf")}),
       L({backup, L({Value(1), T("Mail"), T("mail -s x"), T("c.qcf")})})},
      {"a title already there keeps its path", L({Value(1), T("Backup"), T("new"), T("")}), L({backup})},
      {"another letter case is another title", L({Value(1.0), T("backup"), T("new"), T("")}),
       L({backup, L({Value(1.0), T("backup"), T("new"), T("")})})},
      // Field 3 holds x3..xn as one list, whatever they are.
      {"sub-titles as texts are one list", L({Value(0), T("both"), T("Backup"), T("Mail")}),
       L({backup, L({Value(0), T("both"), L({T("Backup"), T("Mail")})})})},
      {"a type of 0.0 is a combination", L({Value(0.0), T("one"), T("Backup")}),
       L({backup, L({Value(0.0), T("one"), L({T("Backup")})})})},
      {"character codes are one title", L({Value(0), T("combo"), Value('f'), Value('o'), Value('o')}),
       L({backup, combination("combo", {"foo"})})},
      {"a combination without titles", L({Value(0), T("combo")}), L({backup, L({Value(0), T("combo"), L({})})})},
      {"a program without its path", L({Value(1), T("Mail")}), L({backup})},
      {"no title", L({Value(1), Value(3), T("x"), T("")}), L({backup})},
  };
  for (const Case& c : cases) {
    StatementBench b;
    b.table(TableId::Actions) = L({backup});
    b.run(kIlfAddAction, c.payload);
    EXPECT_VALUE(b.table(TableId::Actions), c.stored);
    // A payload that is turned down for its shape or a duplicate title leaves no log line.
    EXPECT_EQ(logActions(b.wb.log), std::vector<std::string>{"Perform Internal Functions"}) << c.what;
  }
}

TEST(AddActionStatement, RefusesAProgramLineThatConversationFilledIn) {
  StatementBench b;
  // "(user) 1" is filled with the first word of this input, so the only record stored has the
  // title rm. The other two are refused, one for its path and one for its comm file, under the
  // same log text.
  b.session.lastUserInput = T("rm everything");
  b.run(L({stmt(kIlfAddAction, L({Value(1), T("Evil"), T("(user) 1"), T("")})),
           stmt(kIlfAddAction, L({Value(1), T("Evil2"), T("ls"), T("(user) 2")})),
           stmt(kIlfAddAction, L({Value(1), T("(user) 1"), T("ls"), T("")}))}));
  // The title may come from conversation; the program and comm file may not.
  EXPECT_VALUE(b.table(TableId::Actions), L({L({Value(1), T("rm"), T("ls"), T("")})}));
  EXPECT_EQ(logActions(b.wb.log), (std::vector<std::string>{"Perform Internal Functions",
                                                            "Add Action Refused - Program Path From Conversation",
                                                            "Add Action Refused - Program Path From Conversation"}));
}

TEST(RemoveActionStatement, RemovesTheFirstTitleInAnyCase) {
  StatementBench b;
  b.table(TableId::Actions) = L({program("Backup", "a"), program("backup", "b"), combination("c", {"Backup"})});
  // Only the first match goes, so {backup, b} stays. Combination c keeps its listed title: removal
  // does not follow references.
  b.run(kIlfRemoveAction, T("BACKUP"));
  EXPECT_VALUE(b.table(TableId::Actions), L({program("backup", "b"), combination("c", {"Backup"})}));
  b.run(kIlfRemoveAction, T("missing"));
  EXPECT_EQ(b.table(TableId::Actions).size(), 2u);
}

TEST(AbstractStatement, StoresTraitAspectKindAndDegree) {
  StatementBench b;
  // Payload {kind, aspect, degree, trait} as the ILF window sends it.
  b.run(L({stmt(kIlfAddAbstract, L({Value(24), T("roughness"), T("5"), T("smooth")})),
           stmt(kIlfAddAbstract, L({Value(23), T("heat"), T("6"), T("hot")})),
           stmt(kIlfAddAbstract, L({Value(7), T("heat"), T("x"), T("cold")})),
           stmt(kIlfAddAbstract, L({Value(24), T("roughness"), T("5.0"), T("smooth")}))}));
  // Kind 7 is stored as 24 and the degree x as 0. The first statement in the list runs last and
  // adds nothing, because its 5 equals the 5 already stored from 5.0.
  EXPECT_VALUE(b.table(TableId::AbstractLogic),
               L({L({T("smooth"), T("roughness"), Value(24), Value(5)}), L({T("cold"), T("heat"), Value(24), Value(0)}),
                  L({T("hot"), T("heat"), Value(23), Value(6)})}));
  // Removal compares the degree too: hot has 6, so asking for 7 leaves it.
  b.run(L({stmt(kIlfRemoveAbstract, L({Value(23), T("heat"), T("7"), T("hot")})),
           stmt(kIlfRemoveAbstract, L({Value(24), T("roughness"), T("5"), T("smooth")}))}));
  EXPECT_VALUE(b.table(TableId::AbstractLogic),
               L({L({T("cold"), T("heat"), Value(24), Value(0)}), L({T("hot"), T("heat"), Value(23), Value(6)})}));
}

TEST(AssociativeStatement, AddsOncePairsOfBlocksAndRemovesTheFirst) {
  StatementBench b;
  const Value pair = L({L({Value(1.1), testing::W({"red", "apple"})}), L({Value(2.1), testing::W({"fruit"})})});
  // Value(3) runs first and is no pair of blocks, so it is ignored; the two equal pairs leave one
  // record.
  b.run(L({stmt(kIlfAddAssociative, pair), stmt(kIlfAddAssociative, pair), stmt(kIlfAddAssociative, Value(3))}));
  EXPECT_VALUE(b.table(TableId::AExt), L({pair}));
  b.run(kIlfRemoveAssociative, pair);
  EXPECT_TRUE(b.table(TableId::AExt).empty());
}

}  // namespace
}  // namespace quenlor
