// Whole conversations through the typed-input road with the internal-function
// engine connected: exact transcripts, newest exchange on top, markers filled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record_list.hpp"
#include "dialogue/input_road.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/mimic.hpp"
#include "dialogue/responsive.hpp"
#include "dialogue/road_fixtures.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/map_training.hpp"

namespace quenlor {
namespace {

using testing::logActions;
using testing::RoadBench;
using testing::T;
using testing::words;
using F = FilterItem;

Value respond(const char* text) { return Value::list({Value(kIlfRespond), Value::list({T(text)})}); }
// Seven parts in the order makeMappingPart takes them: the sentence, five empty texts, and 1 where
// the constructor below passes true for the input side.
Value mapSentence(const char* sentence) {
  return Value::list({Value(kIlfMapSentence), Value::list({T(sentence), T(""), T(""), T(""), T(""), T(""), Value(1)})});
}
// Same shape as a record of the InductiveLearning table: the pattern, then its statements as
// entered, which run from the last to the first.
Value rule(const char* pattern, std::initializer_list<Value> statements) {
  return Value::list({T(pattern), Value::list(statements)});
}

// A RoadBench with the engine attached and a small memory taught. The base class is built before
// the members, so wb and session exist when engine is constructed from them; the constructor body
// then connects the engine to the session and switches on the three stages the tests use.
struct Conversation : RoadBench {
  InternalFunctions engine{wb, session};
  Conversation() {
    connectInternalFunctions(session, engine);
    for (F item : {F::Mimic, F::InductiveLearning, F::ResponsiveLogic}) check(item);
    Agent& a = agent();
    // Mimic: taught pairings.
    for (auto [in, out] : {std::pair{"hello", "hello friend"}, std::pair{"how are you", "fine thanks"}})
      mapWeightedInput(a, Value::list({makeMappingPart(in, "", "", "", "", "", true),
                                       makeMappingPart(out, "", "", "", "", "", false)}));
    // Responsive logic with wildcards.
    auto addResponsive = [&a](const char* in, const char* out, Value matches) {
      a[TableId::ResponsiveLogic] =
          buildResponsiveRecord(a, a[TableId::ResponsiveLogic], Value::list({T(in), T(out), std::move(matches)}));
    };
    addResponsive("i like *", "what do you like about *",
                  Value::list({Value::list({words({"tea"}), words({"tea"})}),
                               Value::list({words({"coffee"}), words({"coffee"})})}));
    addResponsive("my name is *", "hi *", Value::list({Value::list({words({"sam"}), words({"sam"})})}));
    // Inductive learning: replies built from markers, and a rule that teaches.
    a[TableId::InductiveLearning] = Value::list({
        rule("my name is *", {respond("(user) 4"), respond("(luser) 1")}),
        rule("roll a die", {respond("(Rand) -6")}),
        rule("remember *", {mapSentence("(user) 2"), respond("noted")}),
        rule("what did i say", {respond("(lResp) 4")}),
    });
  }
  std::string transcript() const { return session.sessionRecord.text(); }
};

TEST(ConversationRoad, GoldenTranscriptWithEveryStage) {
  Conversation c;
  c.random.push(42);  // memory draw of the first input ("&Memory" is off; drawn all the same)
  typeInput(c.wb, c.session, "Hello");
  typeInput(c.wb, c.session, "My name is Sam");
  // The draws are queued in the order they are taken: memory is adjusted before the rules run, so
  // 1 goes to memory and 4 to the marker, which answers -4.
  c.random.push(1);  // memory draw
  c.random.push(4);  // "(Rand) -6"
  typeInput(c.wb, c.session, "Roll a die");
  typeInput(c.wb, c.session, "I like coffee");
  // "(lResp) 4" takes the fourth word of the answer before it, "what do you like about coffee",
  // hence "like".
  typeInput(c.wb, c.session, "What did I say");
  typeInput(c.wb, c.session, "Remember penguins");
  typeInput(c.wb, c.session, "How are you");
  // Within an exchange the answers are newest first too, under their User line. For "My name is
  // Sam" the rule's last statement runs first and gives "my", then "(user) 4" gives "sam", and the
  // responsive answer "hi sam" comes last and so stands highest.
  EXPECT_EQ(c.transcript(),
            "User: How are you\n"
            "Agent: fine thanks\n"
            "\n"
            "User: Remember penguins\n"
            "\n"
            "Agent: noted\n"
            "\n"
            "User: What did I say\n"
            "\n"
            "Agent: like\n"
            "\n"
            "User: I like coffee\n"
            "Agent: what do you like about coffee\n"
            "\n"
            "User: Roll a die\n"
            "\n"
            "Agent: -4\n"
            "\n"
            "User: My name is Sam\n"
            "Agent: hi sam\n"
            "\n"
            "Agent: sam\n"
            "\n"
            "Agent: my\n"
            "\n"
            "User: Hello\n"
            "Agent: hello friend\n"
            "\n");
  EXPECT_EQ(c.session.sessionTranscript.text(), c.transcript());
  // The taught sentence is kept and learned: the mimic input holds it as typed.
  ASSERT_EQ(c.session.mimic.records.size(), 1u);
  // The constructor's pairings went to the agent through mapWeightedInput, so the one record here
  // is the one the "remember *" rule made.
  EXPECT_EQ(toString(c.session.mimic.records[0][0][0]), "penguins");
  EXPECT_NE(findByKey(c.table(TableId::Vocabulary), T("penguins")), 0);
  // The rule keeps its markers for the next run.
  EXPECT_EQ(toString(c.table(TableId::InductiveLearning)[0][1][0][1][0]), "(user) 4");
}

TEST(ConversationRoad, EachInputLogsItsStagesAndTheEngineRunOnce) {
  Conversation c;
  typeInput(c.wb, c.session, "My name is Sam");
  // One engine run covers both Respond statements of the rule, and each of them logs its own
  // Output Response before the responsive stage begins.
  EXPECT_EQ(
      logActions(c.wb.log),
      (std::vector<std::string>{"Begin Input Mapping", "Adjust Memory", "Perform Mimic Functions",
                                "Perform Inductive Learning Functions", "Perform Internal Functions", "Output Response",
                                "Output Response", "Perform Responsive Functions", "Perform Responsive Functions"}));
  // This call adds a single entry to the nine above: its beginning is logged, but none of the
  // later stages.
  OKD_DI(c.wb, c.session, Value(13));
  EXPECT_EQ(logActions(c.wb.log).size(), 10u);
  EXPECT_EQ(logActions(c.wb.log).back(), "Begin Input Mapping");
}

TEST(ConversationRoad, SwitchesSilenceTheirStages) {
  struct Case {
    std::vector<F> off;
    const char* expected;
  };
  // Mimic stays on in these cases but has no pairing for this sentence. "(luser) 1" gives "my"
  // even though no input came before.
  const Case cases[] = {
      {{}, "User: My name is Sam\nAgent: hi sam\n\nAgent: sam\n\nAgent: my\n\n"},
      {{F::InductiveLearning}, "User: My name is Sam\nAgent: hi sam\n\n"},
      {{F::ResponsiveLogic}, "User: My name is Sam\n\nAgent: sam\n\nAgent: my\n\n"},
      {{F::InductiveLearning, F::ResponsiveLogic}, "User: My name is Sam\n\n"},
  };
  for (const Case& k : cases) {
    Conversation c;
    for (F item : k.off) c.check(item, false);
    typeInput(c.wb, c.session, "My name is Sam");
    EXPECT_EQ(c.transcript(), k.expected);
  }
  Conversation c;
  c.check(F::Mimic, false);
  typeInput(c.wb, c.session, "Hello");
  EXPECT_EQ(c.transcript(), "User: Hello\n\n");
  c.session.dianeticReversal = 1;  // one pairing only: the same answer either way
  c.check(F::Mimic);
  typeInput(c.wb, c.session, "hello");
  EXPECT_EQ(c.transcript(), "User: hello\nAgent: hello friend\n\nUser: Hello\n\n");
}

}  // namespace
}  // namespace quenlor
