/*
 * Runs quantum, relational, responsive, conversion and numeric equality statements through the
 * engine and checks the records they leave. In relational, responsive and conversion records the
 * typed words become vocabulary positions, counted from 1 in the order the words are first met. A
 * rule's statements run last first, so expected tables and positions have to be read from the end
 * of a statement list. The last test checks that markers are filled in a copy while the stored
 * rule stays as entered.
 */
#include <gtest/gtest.h>

#include "engine/ilf/action_statements.hpp"
#include "engine/ilf/conversion_statements.hpp"
#include "engine/ilf/direct_statements.hpp"
#include "engine/ilf/quantum_statements.hpp"
#include "ilf_statement_fixture.hpp"

namespace quenlor {
namespace {

using namespace testing;

Value quantum(const char* part, const char* percent, const char* stop) {
  return L({T("heat"), L({T("stove"), T(part)}), L({T(percent), Value(22), T("5")}), L({T("10"), T(stop), T("0")})});
}

TEST(QuantumStatements, StoreNumbersButKeepTheAmountAsTyped) {
  StatementBench b;
  // Read from the end: the payload of two texts stores nothing, the burner comes next, then "50%"
  // with "100.0", and last "50" with "100", which equals the record just stored and adds none.
  b.run(L({stmt(kIlfAddQuantum, quantum("", "50", "100")), stmt(kIlfAddQuantum, quantum("", "50%", "100.0")),
           stmt(kIlfAddQuantum, quantum("burner", "25%", "")), stmt(kIlfAddQuantum, L({T("heat"), T("stove")}))}));
  const Value title =
      L({T("heat"), L({T("stove"), T("")}), L({Value(50), Value(22), T("5")}), L({Value(10), Value(100), Value(0)})});
  // The empty stop text is stored as 0.
  const Value burner = L(
      {T("heat"), L({T("stove"), T("burner")}), L({Value(25), Value(22), T("5")}), L({Value(10), Value(0), Value(0)})});
  EXPECT_VALUE(b.table(TableId::QuantumLogic), L({burner, title}));
  b.run(kIlfRemoveQuantum, quantum("", "50", "100"));
  EXPECT_VALUE(b.table(TableId::QuantumLogic), L({burner}));
}

TEST(RelationalStatements, BothFormsLearnTheirWordsAndAddOrRemove) {
  StatementBench b;
  b.learn({"dog"});
  const Value description =
      L({Value(kIlfAddRelational), L({T("size"), Value(16), W({"dog", "cat"}), T("2")}), Value(0)});
  const Value aspectForm = L({Value(kIlfAddRelational), L({T("heat"), Value(12), W({"warm", "5"}), T("3")}), Value(1)});
  b.run(L({description, aspectForm, description}));
  // The closing 0 or 1 of a statement tells the two forms apart. With 0 the "2" stays a text; with
  // 1 the "3" becomes a number. The 5 beside position 3 is the typed number itself, not a
  // vocabulary position.
  EXPECT_VALUE(b.table(TableId::RelationalLogic), L({L({T("size"), Value(16), L({Value(1), Value(2)}), T("2")}),
                                                     L({T("heat"), Value(12), L({Value(3), Value(5)}), Value(3)})}));
  // One step from learn() and one from each of the two description runs, though the second run
  // added no record.
  EXPECT_EQ(b.steps("dog"), 3);
  EXPECT_EQ(b.steps("cat"), 2);
  Value removeAspect = aspectForm;
  removeAspect.set(0, Value(kIlfRemoveRelational));
  b.run(L({removeAspect}));
  EXPECT_EQ(b.table(TableId::RelationalLogic).size(), 1u);
  EXPECT_EQ(b.steps("warm"), 2);  // the remove learns its word too
  // An empty word is no word: nothing is learned or stored.
  b.run(L({L({Value(kIlfAddRelational), L({T("x"), Value(16), W({"", "cat"}), T("2")}), Value(0)})}));
  EXPECT_EQ(b.table(TableId::RelationalLogic).size(), 1u);
  EXPECT_EQ(b.steps("cat"), 2);
}

TEST(ResponsiveStatements, RegisterStatementsAndRemoveExactlyTheirEntry) {
  StatementBench b;
  const Value payload = L({T("Hi there"), T("Hi *"), L({})});
  b.run(kIlfAddResponsive, payload);
  EXPECT_VALUE(b.table(TableId::Statements), L({L({Value(1), Value(2)}), L({Value(1), T("*")})}));
  // Here 1 and 2 are positions in Statements, not in Vocabulary.
  EXPECT_VALUE(b.table(TableId::ResponsiveLogic), L({L({Value(1), Value(2), L({})})}));
  b.run(kIlfRemoveResponsive, L({T("bye"), T("*"), L({})}));  // not there, even with one entry
  EXPECT_EQ(b.table(TableId::ResponsiveLogic).size(), 1u);
  b.run(kIlfRemoveResponsive, payload);
  EXPECT_TRUE(b.table(TableId::ResponsiveLogic).empty());
  // Two came from the add and two from the remove of "bye" and "*", which registered its
  // statements although it found no entry.
  EXPECT_EQ(b.table(TableId::Statements).size(), 4u);  // statements and words stay
}

Value conversion(const char* x, const char* y, const char* times) {
  return L({W({x, y}), L({Value(16), T(times)}), L({Value(17), T("0")})});
}

TEST(ConversionStatements, ConversionsAndNumericEqualities) {
  StatementBench b;
  b.run(L({stmt(kIlfAddConversion, conversion("inch", "foot", "12")),
           stmt(kIlfAddConversion, conversion("inch", "foot", "12.0")),
           stmt(kIlfAddConversion, conversion("inch", "foot", "10"))}));
  const Value twelve = L({L({Value(1), Value(2)}), L({Value(16), Value(12)}), L({Value(17), Value(0)})});
  const Value ten = L({L({Value(1), Value(2)}), L({Value(16), Value(10)}), L({Value(17), Value(0)})});
  EXPECT_VALUE(b.table(TableId::ConversionalLogic), L({ten, twelve}));
  EXPECT_EQ(b.steps("inch"), 3);
  b.run(L({stmt(kIlfRemoveConversion, conversion("inch", "foot", "10")),
           stmt(kIlfRemoveConversion, conversion("yard", "mile", "1"))}));
  EXPECT_VALUE(b.table(TableId::ConversionalLogic), L({twelve}));
  // The remove of yard and mile ran first and matched nothing, yet its words were learned.
  EXPECT_EQ(b.vocabulary(), (std::vector<std::string>{"inch", "foot", "yard", "mile"}));
  b.run(L(
      {stmt(kIlfAddNumericEquality, L({T("inch"), T("2.50")})), stmt(kIlfAddNumericEquality, L({T("inch"), T("1")}))}));
  // The statement with "1" ran first and "2.50" after it; one record for inch is left, holding
  // 2.5.
  EXPECT_VALUE(b.table(TableId::ConversionalLogic), L({twelve, L({Value(1), Value(2.5)})}));
}

TEST(LogicStatements, TheStoredRuleKeepsItsTypedTexts) {
  StatementBench b;
  b.session.lastUserInput = T("Fido barks");
  const Value statements =
      L({stmt(kIlfAddQuantum, quantum("", "50", "100")), stmt(kIlfAddConversion, conversion("(user) 1", "dog", "2")),
         stmt(kIlfAddDirect, L({T("(user) 2"), Value(1), T("noise")})), stmt(kIlfRunAction, T("none")),
         stmt(10116, L({L({T("lying"), Value(13), T("3")}), T("9")}))});
  b.run(statements);
  // "(user) 1" and "(user) 2" are filled from "Fido barks" for this run only. If the filled texts
  // went back into the rule, the next run would repeat these words whatever the user had typed.
  EXPECT_VALUE(b.table(TableId::InductiveLearning), L({L({T("go"), statements})}));
  EXPECT_EQ(b.table(TableId::Ethics)[0][1], Value(9));
  EXPECT_GT(b.voc("fido"), 0);  // the filled copy ran
  EXPECT_GT(b.voc("barks"), 0);
}

}  // namespace
}  // namespace quenlor
