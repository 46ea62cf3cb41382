// Every display line of the logic statement families, rendered from the
// payload as stored.
#include <gtest/gtest.h>

#include "core/code_tables.hpp"
#include "engine/ilf/action_statements.hpp"
#include "engine/ilf/aspectual_statements.hpp"
#include "engine/ilf/class_statements.hpp"
#include "engine/ilf/conversion_statements.hpp"
#include "engine/ilf/direct_statements.hpp"
#include "engine/ilf/link_statements.hpp"
#include "engine/ilf/quantum_statements.hpp"
#include "ilf_statement_fixture.hpp"

namespace quenlor {
namespace {

using namespace testing;

// The degree stays a text because lines are rendered from the payload as typed: "05" must appear
// as 05, not as 5.
Value clause(const char* aspect, int uos, const char* degree) { return L({T(aspect), Value(uos), T(degree)}); }

// lineOf hands over nothing but an empty list and the statement, so a line must come from the
// payload alone. No statement is run and no table is filled first, which is why words such as
// "dog" appear as texts and not as vocabulary positions.
TEST(StatementLines, EveryFamilyShowsItsLineFromTheStoredPayload) {
  const Value e = T("");
  // Fifteen texts, the long form of a direct statement. Its line uses just the first three, so "x
  // Infers y" and the nine empty texts leave no trace in it.
  const Value direct15 =
      L({T("dog cat"), T("Equals"), T("animal"), T("x"), T("Infers"), T("y"), e, e, e, e, e, e, e, e, e});
  // The relation brings its own spaces at both ends and the line adds another on each side, which
  // gives the double spaces around "Is More".
  const Value comparative = L({T("tom"), T(" Is More "), T("tall"), T("jim")});
  struct Case {
    // Most are built with stmt(), as opcode and payload. The relational ones need L() because they
    // carry a third item, the 0 or 1 that selects their form.
    Value statement;
    // Compared character for character, so spacing and punctuation count, and they differ between
    // families: code 13 reads "The Same As" in a Like but "TheSameAs" in an Ethic, and the remove
    // and edit lines of likes have a full stop before Strength where the add line has none.
    const char* line;
  };
  // Numbers in the payload choose words. A leading 1 or 0 gives Like or Dislike, and for an action
  // Standard or Combination; 12, 13 and 14 in a clause read as over, the same as and under. In a
  // direct statement 2 reads "Is Never" and 0 a plain dash. An empty associative group drops out
  // together with its arrow, leaving "fruit". Print notation writes a text as its character codes,
  // so "ab" is {97,98}. A payload that is no list, like the 3 given to Remove Link, yields "0 (0,
  // 0)".
  const Case cases[] = {
      {stmt(kIlfAddLink, L({T("VocSyn"), T("3"), T("7")})), "Add Link: VocSyn (3, 7)"},
      {stmt(kIlfRemoveLink, L({T("VocResp"), T("12"), T("no")})), "Remove Link: VocResp (12, no)"},
      {stmt(kIlfAddQuantum,
            L({T("heat"), L({T("stove"), T("")}), L({T("25%"), Value(22), T("5")}), L({T("10"), T("100"), T("0")})})),
       "Add Q. Logic: heat of stove"},
      {stmt(kIlfRemoveQuantum,
            L({T("heat"), L({T("stove"), T("burner")}), L({T("25%"), Value(22), T("5")}), L({T("10"), T(""), T("")})})),
       "Remove Q. Logic: heat of burner of stove"},
      {L({Value(kIlfAddRelational), L({T("size"), Value(16), L({T("dog"), T("cat")}), T("2")}), Value(0)}),
       "Add Rel. Logic: {size, More Than, dog, 2}"},
      {L({Value(kIlfRemoveRelational), L({T("heat"), Value(12), L({T("warm"), T("5")}), T("3")}), Value(1)}),
       "Remove Rel. Logic: {heat, Over, warm, 3}"},
      {stmt(kIlfAddResponsive, L({T("Hi there"), T("Hi *"), L({})})), "Add Resp. Log: (Hi there, Hi *)"},
      {stmt(kIlfRemoveResponsive, L({T("a"), T("b"), L({})})), "Remove Resp. Log: (a, b)"},
      {stmt(kIlfAddDirect, direct15), "Add D. Logic: dog cat Equals animal"},
      {stmt(kIlfRemoveDirect, L({T("cat"), Value(2), T("dog")})), "Remove D. Logic: cat Is Never dog"},
      {stmt(kIlfAddDirect, L({T("cat"), Value(0), T("dog")})), "Add D. Logic: cat - dog"},
      {stmt(kIlfAddComparative, comparative), "Add Comparative Logic: tom  Is More  tall as/than jim"},
      {stmt(kIlfRemoveComparative, comparative), "Remove Comparative Logic: tom  Is More  tall as/than jim"},
      {stmt(kIlfRunAction, T("Backup")), "Run Action: Backup"},
      {stmt(kIlfAddAction, L({Value(1), T("Backup"), T("cp a b"), T("")})), "Add Action: Standard, Backup"},
      {stmt(kIlfAddAction, L({Value(0), T("both"), T("first")})), "Add Action: Combination, both"},
      {stmt(kIlfRemoveAction, T("Backup")), "Remove Action: Backup"},
      {stmt(kIlfAddAbstract, L({Value(24), T("roughness"), T("10"), T("smooth")})), "Add Abstract Logic: Void smooth"},
      {stmt(kIlfRemoveAbstract, L({Value(23), T("heat"), T("5"), T("hot")})), "Remove Abstract Logic: Exists hot"},
      {stmt(kIlfAddAssociative, L({L({Value(1.1), W({"red", "apple"})}), L({Value(2.1), W({"fruit"})})})),
       "Add Associative Logic: red, apple <==> fruit"},
      {stmt(kIlfRemoveAssociative, L({L({Value(1.1), L({})}), L({Value(2.1), W({"fruit"})})})),
       "Remove Associative Logic: fruit"},
      {stmt(kIlfAddTitle, T("car")), "Add Title: car"},
      {stmt(kIlfRemoveTitle, T("car")), "Remove Title: car"},
      {stmt(kIlfAddTitleAspect, L({T("car"), T("colour"), T("3")})), "Add Title Aspect: car(colour)"},
      {stmt(kIlfRemoveTitleAspect, L({T("car"), T("colour")})), "Remove Title Aspect: car(colour)"},
      {stmt(kIlfAddPart, L({T("car"), T("wheel")})), "Add Part: car(wheel)"},
      {stmt(kIlfRemovePart, L({T("car"), T("wheel")})), "Remove Part: car(wheel)"},
      {stmt(kIlfAddPartAspect, L({T("car"), T("wheel"), T("Rusty"), T("5")})), "Add Part Aspect: car (wheel (Rusty))"},
      {stmt(kIlfRemovePartAspect, L({T("car"), T("wheel"), T("Rusty")})), "Remove Part Aspect: car (wheel (Rusty))"},
      {stmt(kIlfAddClass, T("dogs")), "Add Class: dogs"},
      {stmt(kIlfRemoveClass, T("dogs")), "Remove Class: dogs"},
      {stmt(kIlfAddClassUnit, L({T("dogs"), T("Poodle")})), "Add Class. Unit: dogs(Poodle)"},
      {stmt(kIlfRemoveClassUnit, L({T("dogs"), T("poodle")})), "Remove Class. Unit: dogs(poodle)"},
      {stmt(kIlfAddRecursiveWord, T("very")), "Add Recursive Word: very"},
      {stmt(kIlfRemoveRecursiveWord, T("very")), "Remove Recursive Word: very"},
      {stmt(kIlfAddVariant, L({T("speed"), Value(2), T("12")})), "Add Variant: speed, 12"},
      {stmt(kIlfRemoveVariant, L({T("speed"), Value(1), T("fast")})), "Remove Variant: speed, fast"},
      {stmt(kIlfAddFuzzyField, T("size")), "Add F. Field: size"},
      {stmt(kIlfRemoveFuzzyField, T("size")), "Remove F. Field: size"},
      {stmt(kIlfAddFuzzyUnit, L({T("size"), T("medium"), L({T("small"), T("large")})})),
       "Add F. Unit: size(medium) - Between - small, large"},
      {stmt(kIlfAddFuzzyUnit, L({T("size"), T("tiny"), T("First")})), "Add F. Unit: size(tiny) - First"},
      {stmt(kIlfAddFuzzyUnit, L({T("size"), T("huge"), T("Last")})), "Add F. Unit: size(huge) - Last"},
      {stmt(kIlfAddFuzzyUnit, L({T("size"), T("big"), L({T("Same as"), T("large")})})),
       "Add F. Unit: size(big) - Same Value As large"},
      {stmt(kIlfRemoveFuzzyUnit, L({T("size"), T("medium")})), "Remove F. Unit: size(medium)"},
      {stmt(kIlfAssignConcept, L({Value(1), T("ab"), Value(3), L({})})), "Assign Concept: {1,{97,98},3,{}}"},
      {stmt(10120, L({Value(1), clause("rain", 13, "3"), T("7")})), "Add Like: rain The Same As 3 Strength: 7"},
      {stmt(10209, L({Value(0), clause("rain", 14, "3"), T("7")})), "Remove Dislike: rain Under 3. Strength: 7"},
      {stmt(10210, L({Value(1), clause("sun", 12, "05"), T("2")})), "Edit Like: sun Over 05. Strength: 2"},
      {stmt(10116, L({clause("lying", 13, "3"), T("9")})), "Add Ethic: lying TheSameAs 3 Strength: 9"},
      {stmt(10117, L({clause("lying", 12, "3"), T("9")})), "Remove Ethic: lying Over 3 Strength: 9"},
      {stmt(10211, L({clause("lying", 14, "3"), T("9")})), "Edit Ethic: lying Under 3 Strength: 9"},
      {stmt(10118, L({clause("food", 12, "1"), T("4")})), "Add Motivation: food Over 1 Strength: 4"},
      {stmt(10119, L({clause("food", 12, "1"), T("4")})), "Remove Motivation: food Over 1 Strength: 4"},
      {stmt(10214, L({clause("food", 12, "1"), T("4")})), "Edit Motivation: food Over 1 Strength: 4"},
      {stmt(10122, L({clause("dark", 12, "1"), T("4")})), "Add Fear: dark Over 1 Strength: 4"},
      {stmt(10123, L({clause("dark", 12, "1"), T("4")})), "Remove Fear: dark Over 1 Strength: 4"},
      {stmt(10212, L({clause("dark", 12, "1"), T("4")})), "Edit Fear: dark Over 1 Strength: 4"},
      {stmt(10126, L({clause("puns", 12, "1"), T("4")})), "Add Humor: puns Over 1 Strength: 4"},
      {stmt(10127, L({clause("puns", 12, "1"), T("4")})), "Remove Humor: puns Over 1 Strength: 4"},
      {stmt(10213, L({clause("puns", 12, "1"), T("4")})), "Edit Humor: puns Over 1 Strength: 4"},
      {stmt(10124, L({T("boring"), clause("rain", 12, "5"), T("4")})), "Add Opinion: rain is boring Strength: 4"},
      {stmt(10125, L({T("boring"), clause("rain", 12, "5"), T("4")})), "Remove Opinion: rain is boring Strength: 4"},
      {stmt(10215, L({T("boring"), clause("rain", 12, "5"), T("4")})), "Edit Opinion: rain is boring Strength: 4"},
      {stmt(kIlfAddConversion, L({W({"inch", "foot"}), L({Value(15), T("12")}), L({Value(17), T("0")})})),
       "Add Conversion: inch, foot"},
      {stmt(kIlfRemoveConversion, L({W({"inch", "foot"}), L({Value(15), T("12")}), L({Value(17), T("0")})})),
       "Remove Conversion: inch, foot"},
      {stmt(kIlfAddNumericEquality, L({T("dozen"), T("12.0")})), "Add Numeric Equality: dozen, 12.0"},
      // Numbers and lists where texts are expected (a file or a script put them there) still read.
      {stmt(kIlfAddTitle, Value(42)), "Add Title: 42"},
      {stmt(kIlfAddClassUnit, L({T("dogs"), L({T("a"), T("b")})})), "Add Class. Unit: dogs({{97},{98}})"},
      {stmt(kIlfRemoveLink, Value(3)), "Remove Link: 0 (0, 0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(lineOf(c.statement), c.line) << show(c.statement);
}

// Walks the list of opcodes and looks each one up in the table of handlers, so an opcode that is
// listed but has no entry there fails under its step name.
TEST(StatementLines, EveryOpcodeRunsAndRendersAndTheRealOpcodesStayExact) {
  OpcodeTable table = standardOpcodeTable();
  // Families are skipped by their exact text. One that is renamed is no longer skipped and is then
  // held to the checks below, as is a newly added family.
  for (const IlfOpcodeInfo& info : ilfOpcodes()) {
    // The timed families (timer, signal files, environment, emotions) are checked with the tick.
    if (info.family == "timer and timed-action statements" || info.family == "signal-file and planning statements" ||
        info.family == "environment statements" || info.family == "emotion and memory statements")
      continue;
    const OpcodeTable::Entry* entry = table.find(Value(info.opcode));
    // Stops the test here, because the next line reads through the pointer.
    ASSERT_NE(entry, nullptr) << info.stepName;
    // Both handlers are needed: with run alone a statement would have no line of its own, with
    // render alone it would be shown but do nothing.
    EXPECT_TRUE(entry->run && entry->render) << info.stepName;
  }
  // Each of these two opcodes exists under two names. EXPECT_EQ allows no tolerance, so a digit
  // lost in either constant fails here.
  EXPECT_EQ(kIlfAssignConcept, kOpcodeAssignConcept);
  EXPECT_EQ(kIlfRunConditionSet, kOpcodeRunConditionSet);
  // 102.38384 is neither 102 (Remove Link) nor 104 (Sort Map).
  EXPECT_NE(table.find(Value(kIlfAssignConcept)), table.find(Value(102)));
  // Lookup goes by the exact number: the shortened 102.38 finds neither the nearest opcode nor
  // 102.
  EXPECT_EQ(table.find(Value(102.38)), nullptr);
}

}  // namespace
}  // namespace quenlor
