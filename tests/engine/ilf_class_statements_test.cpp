/*
 * Checks the statements that edit classes, recursive words, fuzzy fields and concept variants, and
 * the one that hands its record to a named routine. Statement lists run from the last to the
 * first. Classes and fuzzy fields hold vocabulary positions, so adding a unit also learns its
 * word. Variants hold their value directly and may carry a mark, kept in the engine state outside
 * the table, that says conversation filled them in.
 */
#include <gtest/gtest.h>

#include "core/workbench.hpp"
#include "engine/ilf/class_statements.hpp"
#include "ilf_statement_fixture.hpp"

namespace quenlor {
namespace {

using namespace testing;

TEST(ClassStatements, ClassesAndTheirUnits) {
  struct Case {
    const char* what;
    Value statements;  // run last first
    Value classes;     // before: {dogs, {1}} with poodle at 1
    std::vector<std::string> vocabulary;
  };
  const Value dogs = L({T("dogs"), L({Value(1)})});
  // A unit's word is learned even when its class is missing: tabby enters the vocabulary, but cats
  // is not created. Adding turns Pug into pug, while removing Poodle finds nothing. Class titles
  // keep their case, and empty ones are not checked for duplicates.
  const Case cases[] = {
      // clang-format off
      {"add class, other case, twice", L({stmt(kIlfAddClass, T("Dogs")), stmt(kIlfAddClass, T("dogs"))}),
       L({dogs, L({T("Dogs"), L({})})}), {"poodle"}},
      {"an empty title is added every time", L({stmt(kIlfAddClass, T("")), stmt(kIlfAddClass, T(""))}),
       L({dogs, L({T(""), L({})}), L({T(""), L({})})}), {"poodle"}},
      {"remove class", L({stmt(kIlfRemoveClass, T("dogs"))}), L({}), {"poodle"}},
      {"unit learned lower-case", L({stmt(kIlfAddClassUnit, L({T("dogs"), T("Pug")}))}),
       L({L({T("dogs"), L({Value(1), Value(2)})})}), {"poodle", "pug"}},
      {"unit of a missing class", L({stmt(kIlfAddClassUnit, L({T("cats"), T("tabby")}))}), L({dogs}),
       {"poodle", "tabby"}},
      {"remove unit as written", L({stmt(kIlfRemoveClassUnit, L({T("dogs"), T("Poodle")}))}), L({dogs}), {"poodle"}},
      {"remove unit", L({stmt(kIlfRemoveClassUnit, L({T("dogs"), T("poodle")}))}), L({L({T("dogs"), L({})})}),
       {"poodle"}},
      {"an empty unit word", L({stmt(kIlfAddClassUnit, L({T("dogs"), T("")}))}), L({dogs}), {"poodle"}},
      // clang-format on
  };
  for (const Case& c : cases) {
    StatementBench b;
    b.learn({"poodle"});
    b.table(TableId::Classifications) = L({dogs});
    b.run(c.statements);
    EXPECT_VALUE(b.table(TableId::Classifications), c.classes);
    EXPECT_EQ(b.vocabulary(), c.vocabulary) << c.what;
  }
  StatementBench b;
  b.table(TableId::Classifications) = L({L({T("dogs"), L({})})});
  b.run(L({stmt(kIlfAddClassUnit, L({T("dogs"), T("pug")})), stmt(kIlfAddClassUnit, L({T("dogs"), T("pug")}))}));
  EXPECT_VALUE(b.table(TableId::Classifications), L({L({T("dogs"), L({Value(1)})})}));
  // Both runs count for the word, though the second adds no unit.
  EXPECT_EQ(b.steps("pug"), 2);
}

TEST(ClassStatements, RecursiveWordsAndFuzzyFields) {
  StatementBench b;
  // The two equal words leave one entry; The differs by letter case and is kept apart.
  b.run(L({stmt(kIlfAddRecursiveWord, T("the")), stmt(kIlfAddRecursiveWord, T("The")),
           stmt(kIlfAddRecursiveWord, T("the"))}));
  EXPECT_VALUE(b.table(TableId::RecursiveWords), L({T("the"), T("The")}));
  b.run(kIlfRemoveRecursiveWord, T("the"));
  EXPECT_VALUE(b.table(TableId::RecursiveWords), L({T("The")}));

  // Units: small (1), large (2) in the field size.
  struct Case {
    Value place;
    Value units;
  };
  const Value small = L({Value(1), Value(0)}), large = L({Value(2), Value(0)});
  // Medium becomes position 3. First and Last are read in any letter case, but unit names must
  // match exactly, so Large finds nothing. Same as small puts the new unit right after small with
  // 1 in its second field. Two names must come in table order: small, large makes room between
  // them, while large, small changes nothing.
  const Case cases[] = {
      {T("First"), L({L({Value(3), Value(0)}), small, large})},
      {T("LAST"), L({small, large, L({Value(3), Value(0)})})},
      {L({T("Same as"), T("small")}), L({small, L({Value(3), Value(1)}), large})},
      {L({T("Same as"), T("Large")}), L({small, large})},
      {L({T("small"), T("large")}), L({small, L({Value(3), Value(0)}), large})},
      {L({T("large"), T("small")}), L({small, large})},
      {T("middle"), L({small, large})},
  };
  for (const Case& c : cases) {
    StatementBench f;
    f.learn({"small", "large"});
    f.table(TableId::FuzzyLogic) = L({L({T("size"), L({small, large})})});
    f.run(L({stmt(kIlfAddFuzzyField, T("size")), stmt(kIlfAddFuzzyUnit, L({T("size"), T("Medium"), c.place}))}));
    EXPECT_VALUE(f.table(TableId::FuzzyLogic), L({L({T("size"), c.units})}));
    // The word is learned also where its place is turned down.
    EXPECT_EQ(f.steps("medium"), 1);
  }
  StatementBench f;
  f.learn({"small", "large"});
  f.table(TableId::FuzzyLogic) = L({L({T("size"), L({small, L({Value(2), Value(1)})})})});
  f.run(kIlfRemoveFuzzyUnit, L({T("size"), T("small")}));
  EXPECT_VALUE(f.table(TableId::FuzzyLogic), L({L({T("size"), L({L({Value(2), Value(1)})})})}));
  // The empty name is added first and accepted, unlike an empty aspectual title; then size is
  // removed.
  f.run(L({stmt(kIlfRemoveFuzzyField, T("size")), stmt(kIlfAddFuzzyField, T(""))}));
  EXPECT_VALUE(f.table(TableId::FuzzyLogic), L({L({T(""), L({})})}));
}

TEST(VariantStatements, StoreNormalisedVariantsAndMarkThoseConversationFilled) {
  StatementBench b;
  b.run(
      L({stmt(kIlfAddVariant, L({T("speed"), Value(2), T("12")})),
         stmt(kIlfAddVariant, L({T("speed"), Value(1), T("12")})),
         stmt(kIlfAddVariant, L({T("speed"), Value(0), T("12")})),
         stmt(kIlfAddVariant, L({T("speed"), Value(1), T("")})), stmt(kIlfAddVariant, L({T(""), Value(1), T("x")}))}));
  // Kind 1 is stored as 0 with the text and kind 2 as 1 with the number, so 12 appears once in
  // each form. An empty concept name or parameter adds nothing.
  EXPECT_VALUE(b.table(TableId::ConceptualLogic),
               L({L({T("speed"), Value(0), T("12")}), L({T("speed"), Value(1), Value(12)})}));
  EXPECT_TRUE(b.wb.engine.conversationVariants.empty());
  // The parameter is normalised before it is matched: 12.0 becomes the number 12 and removes the
  // numeric variant, leaving the text one.
  b.run(kIlfRemoveVariant, L({T("speed"), Value(2), T("12.0")}));
  EXPECT_VALUE(b.table(TableId::ConceptualLogic), L({L({T("speed"), Value(0), T("12")})}));

  // A parameter filled from conversation is stored and marked.
  b.session.lastUserInput = T("evilpath now");
  b.run(kIlfAddVariant, L({T("path"), Value(1), T("(user) 1")}));
  const Value evil = L({T("path"), Value(0), T("evilpath")});
  EXPECT_VALUE(b.table(TableId::ConceptualLogic)[1], evil);
  EXPECT_TRUE(isConversationVariant(b.wb.engine, evil));
  // Typed again, the same variant loses its mark.
  b.run(kIlfAddVariant, L({T("path"), Value(1), T("evilpath")}));
  EXPECT_FALSE(isConversationVariant(b.wb.engine, evil));
  // The variant was typed just before, yet filling it from conversation again puts the mark back.
  b.run(kIlfAddVariant, L({T("path"), Value(1), T("(user) 1")}));
  EXPECT_TRUE(isConversationVariant(b.wb.engine, evil));
  // Removing the variant takes its mark with it.
  b.run(kIlfRemoveVariant, L({T("path"), Value(1), T("evilpath")}));
  EXPECT_FALSE(isConversationVariant(b.wb.engine, evil));
}

TEST(AssignConceptStatement, HandsItsRecordToTheRoutineOrIsLoggedAndSkipped) {
  StatementBench b;
  const Value record = L({Value(1), T("speed"), Value(3), T("")});
  b.run(kIlfAssignConcept, record);
  EXPECT_EQ(logActions(b.wb.log),
            (std::vector<std::string>{"Perform Internal Functions", "Skip Internal Function - Assign Concept"}));
  Value got;
  b.wb.routines.add(kAssignConceptRoutine, [&got](const Value& args) {
    got = args[0];
    return Value(0);
  });
  // The assign statement runs first, being last in the list, and its payload reaches the routine
  // unchanged as args[0].
  b.run(L({stmt(102, L({T("VocSyn"), T("1"), T("2")})), stmt(kIlfAssignConcept, record)}));
  EXPECT_VALUE(got, record);
}

}  // namespace
}  // namespace quenlor
