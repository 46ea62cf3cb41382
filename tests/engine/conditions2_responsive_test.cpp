// Responsive-logic condition kind 70.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"
#include "dialogue/responsive.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Feeds typed sentences to responsive-logic records and checks whether a reply exists, or whether
// a given reply is among those the records produce. A record pairs an input pattern with an output
// pattern and a list of matches, whose two sides are the word lists built here. The first side is
// compared with the word under the input's wildcard and the second fills the wildcard of the
// output. Setups go through the engine's own record builder, so the patterns are stored the way it
// stores them.
Value words(std::initializer_list<const char*> list) {
  Value out = Value::list();
  for (const char* w : list) out.push(T(w));
  return out;
}

// The builder is handed the current table and its result replaces that table, so repeated calls
// add up and their order is the order of the records.
void respond(ConditionBench& b, const char* input, const char* output, std::vector<std::pair<Value, Value>> matches) {
  Value list = Value::list();
  for (auto& [first, second] : matches) list.push(Value::list({first, second}));
  b.table(TableId::ResponsiveLogic) =
      buildResponsiveRecord(b.agent, b.table(TableId::ResponsiveLogic), Value::list({T(input), T(output), list}));
}

// "i like *" answers pizza with "why do you like pizza" and cats with "why
// do you like animals"; "i like *" also answers "me too", for cats only;
// "hello" answers "hi there".
void replies(ConditionBench& b) {
  respond(b, "i like *", "why do you like *",
          {{words({"pizza"}), words({"pizza"})}, {words({"cats"}), words({"animals"})}});
  respond(b, "i like *", "me too", {{words({"cats"}), words({"animals"})}});
  // A pattern without a wildcard still gets one match, with both sides empty.
  respond(b, "hello", "hi there", {{Value::list(), Value::list()}});
  // pasta is a known word that no match lists. The first run expects no answer for it; the later
  // run associates it with pizza.
  b.word("pasta");
}

TEST(ResponsiveConditions, InputsAndReplies) {
  runKindCases(
      {
          {"an input the responsive logic answers", 70, {"I like pizza"}, {}, "{1}"},
          {"with its reply", 70, {"I like pizza"}, {"why do you like pizza"}, "{1}"},
          {"replies compare as word lists", 70, {"I like pizza"}, {"WHY do  you like pizza"}, "{1}"},
          {"punctuation makes words of its own", 70, {"I like pizza"}, {"why do you like pizza?"}, "{0}"},
          {"the match's second side fills the reply", 70, {"I like cats"}, {"why do you like animals"}, "{1}"},
          {"not the first side", 70, {"I like cats"}, {"why do you like cats"}, "{0}"},
          {"another record's reply to the same input", 70, {"I like cats"}, {"me too"}, "{1}"},
          {"a record answers only with its own matches", 70, {"I like pizza"}, {"me too"}, "{0}"},
          {"no listed match for the wildcard word", 70, {"I like pasta"}, {}, "{0}"},
          {"a statement of another length", 70, {"I really like pizza"}, {}, "{0}"},
          {"a statement without wildcards", 70, {"hello"}, {"hi there"}, "{1}"},
          {"an empty input", 70, {""}, {}, "{0}"},
          {"responsive logic switched off", 70, {"I like pizza"}, {}, "{0}", F::ResponsiveLogic},
      },
      replies);
  runKindCases({{"an associated word fits the match", 70, {"I like pasta"}, {"why do you like pizza"}, "{1}"}},
               [](ConditionBench& b) {
                 // The association is added to the same replies. pasta now passes as pizza, and
                 // the expected reply names pizza because the match's second side fills it, not
                 // the typed word.
                 replies(b);
                 b.add(TableId::AssociativeLogic, Value::list({T("pasta"), T("pizza")}));
               });
  runKindCases({{"no responsive logic", 70, {"hello"}, {}, "{0}"}}, [](ConditionBench&) {});
}

TEST(ResponsiveConditions, AskingLearnsNothing) {
  // Answering a typed input strengthens its words; asking a condition must not.
  ConditionBench b;
  replies(b);
  // The copy is taken after the setup, which itself fills these tables, so that any later
  // difference comes from the two questions.
  Agent before = b.agent;
  EXPECT_EQ(b.results(70, {T("I like pizza")}), "{1}");
  // Words that the setup never entered: if asking stored its input, they would show up in the
  // tables compared below.
  EXPECT_EQ(b.results(70, {T("I adore unicorns")}), "{0}");
  for (TableId id : {TableId::Vocabulary, TableId::Statements, TableId::Matches, TableId::ResponsiveLogic})
    EXPECT_EQ(b.table(id), before[id]) << tableInfo(id).name;
}

}  // namespace
}  // namespace quenlor
