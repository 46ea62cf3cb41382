/*
 * Drives the whole way of a typed input, from the Enter key to the finished transcript. The input
 * is taken from the box, cleaned of exception phrases, perhaps stored in short-term memory, and
 * passed to the mimic, inductive and responsive stages as the switches allow; the exchange then
 * goes on top of the transcript. A test bench with a scripted clock and random source makes the
 * log, the memory and the answers exact. The engine and the map window are replaced by small stubs
 * that record their calls.
 */
#include "dialogue/input_road.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/responsive.hpp"
#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using testing::logActions;
using testing::RoadBench;
using testing::T;
using testing::words;
using F = FilterItem;

// The last argument tells the two parts apart: true for the input side, false for the answer.
void teachMimic(Agent& a, const char* in, const char* out) {
  mapWeightedInput(
      a, Value::list({makeMappingPart(in, "", "", "", "", "", true), makeMappingPart(out, "", "", "", "", "", false)}));
}

// The new table is built from the current one and then stored back, so repeated calls add up and
// keep their order.
void addResponsive(Agent& a, const char* in, const char* out, Value matches) {
  a[TableId::ResponsiveLogic] =
      buildResponsiveRecord(a, a[TableId::ResponsiveLogic], Value::list({T(in), T(out), std::move(matches)}));
}

Value match(std::initializer_list<std::string_view> first, std::initializer_list<std::string_view> second) {
  return Value::list({words(first), words(second)});
}

// A bench with the outside calls hooked up. Both hooks keep a pointer to this object, so a Road
// must stay where it was built and not be copied or moved.
struct Road : RoadBench {
  int composed = 0;
  std::vector<std::string> engineInputs;
  Road() {
    wb.routines.add("composeMapWindow", [this] { ++composed; });
    // The stub writes the log line itself, so a test that sets another hook will not find that
    // line in the log.
    session.performInternalFunctions = [this](const Value& input) {
      wb.logAction("Perform Internal Functions\n");
      engineInputs.push_back(toString(input));
    };
  }
  // Sets the four switches that these tests watch; the others keep their state.
  void allOff() {
    for (F i : {F::Mimic, F::InductiveLearning, F::ResponsiveLogic, F::Memory}) check(i, false);
  }
  void allOn() {
    for (F i : {F::Mimic, F::InductiveLearning, F::ResponsiveLogic, F::Memory}) check(i, true);
  }
  std::string transcript() const { return session.sessionRecord.text(); }
};

TEST(InputRoad, OnlyEnterStartsTheRoad) {
  Road r;
  r.session.inputBox = T("hello");
  // The key code loses its fraction instead of being rounded: 12.9 would round to 13 but is
  // refused, while 13.4 further down is accepted. A text "13" is not a key code either. A refused
  // key must leave both the box and the log untouched.
  for (Value key : {Value(65), Value(12.9), Value(14), T("13"), Value::list()}) {
    OKD_DI(r.wb, r.session, key, Value(0));
    EXPECT_TRUE(r.wb.log.empty());
  }
  EXPECT_EQ(toString(r.session.inputBox), "hello");
  OKD_DI(r.wb, r.session, Value(13.4), Value(7));
  EXPECT_EQ(r.transcript(), "User: hello\n\n");
}

TEST(InputRoad, WithEverySwitchOffTheInputStillOpensAnExchange) {
  Road r;
  r.allOff();
  // A fitting mimic pair is taught so that silence proves the switch is obeyed and not that there
  // was nothing to say.
  teachMimic(r.agent(), "hello", "hi there");
  r.random.push(1);
  // Composing the map window, clearing the box and updating both transcripts belong to the road
  // itself and happen without any stage.
  typeInput(r.wb, r.session, "hello");
  EXPECT_EQ(logActions(r.wb.log), (std::vector<std::string>{"Begin Input Mapping", "Adjust Memory"}));
  EXPECT_EQ(r.transcript(), "User: hello\n\n");
  EXPECT_EQ(r.session.sessionTranscript.text(), "User: hello\n\n");
  EXPECT_EQ(r.session.inputBox, Value::list());
  EXPECT_EQ(r.composed, 1);
  EXPECT_EQ(toString(r.session.currentInput), "hello");
  EXPECT_EQ(toString(r.session.lastUserInput), "hello");
  EXPECT_TRUE(r.engineInputs.empty());
  EXPECT_EQ(r.random.requests, std::vector<std::int64_t>{100});  // drawn even with "&Memory" off
}

TEST(InputRoad, WithEverySwitchOnTheStagesLogInOrder) {
  Road r;
  r.allOn();
  // Nothing is taught for this input, so the log holds the stage lines alone. The responsive line
  // is expected twice, and the engine receives the text with its capitals kept.
  typeInput(r.wb, r.session, "Nothing Matches");
  EXPECT_EQ(logActions(r.wb.log),
            (std::vector<std::string>{"Begin Input Mapping", "Adjust Memory", "Perform Mimic Functions",
                                      "Perform Inductive Learning Functions", "Perform Internal Functions",
                                      "Perform Responsive Functions", "Perform Responsive Functions"}));
  EXPECT_EQ(r.engineInputs, std::vector<std::string>{"Nothing Matches"});
  EXPECT_EQ(r.transcript(), "User: Nothing Matches\n\n");
}

TEST(InputRoad, AnEmptyInputEndsAfterItsLogLine) {
  Road r;
  r.allOn();
  teachMimic(r.agent(), "hello", "hi there");
  // One normal input comes first, so that there is a transcript, a log and a draw count that the
  // empty input could disturb.
  typeInput(r.wb, r.session, "hello");
  std::string before = r.transcript();
  std::size_t lines = logActions(r.wb.log).size();
  Agent agentBefore = r.agent();
  auto draws = r.random.requests.size();

  OKD_DI(r.wb, r.session, Value(13));  // the box was emptied by the first input
  EXPECT_EQ(logActions(r.wb.log).size(), lines + 1);
  EXPECT_EQ(logActions(r.wb.log).back(), "Begin Input Mapping");
  EXPECT_EQ(r.transcript(), before);
  EXPECT_EQ(r.session.sessionTranscript.text(), before);
  EXPECT_EQ(r.composed, 1);
  EXPECT_EQ(r.random.requests.size(), draws);
  EXPECT_EQ(r.engineInputs.size(), 1u);
  // Comparing table by table names the first one that changed, where a single comparison of the
  // agents would not.
  for (std::size_t t = 0; t < r.agent().tables.size(); ++t) EXPECT_EQ(r.agent().tables[t], agentBefore.tables[t]);
}

TEST(InputRoad, ShortTermMemoryKeepsTheInputByChanceAndOnce) {
  struct Case {
    const char* name;
    bool memoryOn;
    std::int64_t capacity;
    std::vector<std::int64_t> draws;
    std::vector<const char*> inputs;
    std::vector<int> seconds;  // the clock's second at each input
    std::size_t units;
  };
  // The capacity works as a percentage: an input is kept when the draw from 1 to 100 is not above
  // it. At 50 a draw of 51 fails and 50 succeeds; at 0 even a draw of 1 fails. A unit consists of
  // time and text, so the same words count as a repeat within the same second and as new one
  // second later.
  const Case cases[] = {
      {"capacity 0 never", true, 0, {1, 1}, {"a", "b"}, {1, 2}, 0},
      {"capacity 100 always", true, 100, {100, 57}, {"a", "b"}, {1, 2}, 2},
      {"switch off never", false, 100, {1, 1}, {"a", "b"}, {1, 2}, 0},
      {"draw above capacity", true, 50, {51, 50}, {"a", "b"}, {1, 2}, 1},
      {"same input in the same second once", true, 100, {1, 1}, {"a", "a"}, {5, 5}, 1},
      {"same input a second later twice", true, 100, {1, 1}, {"a", "a"}, {5, 6}, 2},
  };
  for (const Case& c : cases) {
    Road r;
    r.allOff();
    r.check(F::Memory, c.memoryOn);
    r.table(TableId::ShortTermMemory) = Value::list({Value(c.capacity), Value::list()});
    for (auto d : c.draws) r.random.push(d);
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
      // The clock has to be set before the input, because its time becomes part of the stored
      // unit.
      r.clock.set(DateTime{2004, 5, 1, 12, 30, c.seconds[i]});
      typeInput(r.wb, r.session, c.inputs[i]);
    }
    const Value& stm = r.table(TableId::ShortTermMemory);
    EXPECT_EQ(stm[0], Value(c.capacity)) << c.name;
    EXPECT_EQ(stm[1].size(), c.units) << c.name;
  }
  Road r;
  r.check(F::Memory);
  // At capacity 100 any draw lets the input through, so none is scripted here.
  r.table(TableId::ShortTermMemory) = Value::list({Value(100), Value::list()});
  r.clock.set(DateTime{2004, 5, 1, 9, 5, 7});
  typeInput(r.wb, r.session, "Remember Me");
  // A unit is the time followed by a pair of text and 0. The codes begin with 82 for 'R' and 101
  // for 'e', so the text is stored with its case and not as lower-cased words.
  EXPECT_EQ(valueToText(r.table(TableId::ShortTermMemory)),
            "{100,{{{2004,5,1,9,5,7},{{82,101,109,101,109,98,101,114,32,77,101},0}}}}");
  // A store replaced from outside (a script, a file load): the next input is
  // checked against the new units, as a plain scan would.
  r.clock.set(DateTime{2004, 5, 1, 9, 5, 8});
  // Built by hand to equal what the road would store for "seen" at this second, so that input adds
  // nothing, while "new" brings the count to 2.
  const Value seen = Value::list({dateList(r.clock.now()), Value::list({Value::text("seen"), Value(0)})});
  r.table(TableId::ShortTermMemory) = Value::list({Value(100), Value::list({seen})});
  typeInput(r.wb, r.session, "seen");
  EXPECT_EQ(r.table(TableId::ShortTermMemory)[1].size(), 1u);
  typeInput(r.wb, r.session, "new");
  EXPECT_EQ(r.table(TableId::ShortTermMemory)[1].size(), 2u);
  // A store of another shape (from a damaged file) is left as it is.
  r.table(TableId::ShortTermMemory) = Value(3);
  typeInput(r.wb, r.session, "again");
  EXPECT_EQ(r.table(TableId::ShortTermMemory), Value(3));
}

TEST(InputRoad, TwoAgentsUsedInTurnAnswerAsEachAlone) {
  // The road's indexes are kept for two agents at a time: neither may answer
  // from the other's tables.
  auto teach = [](Road& r, const char* likes, const char* reply) {
    r.check(F::ResponsiveLogic);
    // The star must have caught this agent's own word, so an answer from another agent's records
    // would show in the transcript at once.
    addResponsive(r.agent(), "i like *", reply, Value::list({match({likes}, {likes})}));
    addResponsive(r.agent(), "hello", (std::string(reply) + " hello").c_str(), Value::list({match({}, {})}));
  };
  Road a, b, c, alone;
  teach(a, "cats", "a says *");
  teach(b, "dogs", "b says *");
  teach(c, "fish", "c says *");
  teach(alone, "dogs", "b says *");
  const std::vector<const char*> inputs = {"Hello", "I like cats", "I like dogs", "I like fish", "Hello"};
  for (const char* input : inputs) {
    // Three agents take turns where two sets of indexes are kept, so one has to be dropped and
    // built again in each round. The first agent comes up twice per input and meets both a dropped
    // and a recent index.
    for (Road* r : {&a, &b, &c, &a}) typeInput(r->wb, r->session, input);
  }
  // This bench has the same rules as b and sees the same inputs without any neighbours, so the two
  // transcripts must be identical.
  for (const char* input : inputs) typeInput(alone.wb, alone.session, input);
  EXPECT_NE(a.transcript().find("Agent: a says cats"), std::string::npos);
  EXPECT_NE(c.transcript().find("Agent: c says fish"), std::string::npos);
  EXPECT_EQ(c.transcript().find("b says"), std::string::npos);
  EXPECT_EQ(b.transcript(), alone.transcript());
}

TEST(InputRoad, GoldenConversationNewestExchangeOnTop) {
  Road r;
  r.check(F::ResponsiveLogic);
  Agent& a = r.agent();
  teachMimic(a, "hello", "hi there");
  addResponsive(a, "hello", "welcome back", Value::list({match({}, {})}));
  // The pairs name the words that get an answer: "pizza" is repeated, "cats" is replaced by
  // "animals", and "pasta" is in neither, so that input stays without a reply.
  addResponsive(a, "i like *", "why do you like *",
                Value::list({match({"pizza"}, {"pizza"}), match({"cats"}, {"animals"})}));
  addResponsive(a, "i like *", "* is nice", Value::list({match({"cats"}, {"cats"})}));
  addResponsive(a, "* like cats", "me too", Value::list({match({"i"}, {}), match({"we"}, {})}));

  typeInput(r.wb, r.session, "Hello");
  typeInput(r.wb, r.session, "I like cats");
  typeInput(r.wb, r.session, "I like pasta");
  typeInput(r.wb, r.session, "I like pizza");
  EXPECT_EQ(r.transcript(),
            "User: I like pizza\n"
            "Agent: why do you like pizza\n"
            "\n"
            "User: I like pasta\n"
            "\n"
            "User: I like cats\n"
            "Agent: me too\n"
            "Agent: cats is nice\n"
            "Agent: why do you like animals\n"
            "\n"
            "User: Hello\n"
            "Agent: hi there\n"
            "Agent: welcome back\n"
            "\n");
  EXPECT_EQ(r.session.sessionTranscript.text(), r.transcript());
  EXPECT_EQ(toString(r.session.lastResponse), "why do you like pizza");
}

TEST(InputRoad, ExceptionPhrasesScreenTheInputForEveryStage) {
  Road r;
  r.check(F::ResponsiveLogic);
  addResponsive(r.agent(), "hello", "welcome", Value::list({match({}, {})}));
  // In "well hello please" the Post phrase goes first and the Pre phrase next, which leaves
  // "hello" for the responsive record to match.
  r.session.exceptionPhrases.add(PhraseList::Pre, T("well"));
  r.session.exceptionPhrases.add(PhraseList::Post, T("please"));
  typeInput(r.wb, r.session, "well hello please");
  typeInput(r.wb, r.session, "please");
  // An input that is empty only after cleaning still opens an exchange, with a bare "User: " line,
  // unlike an empty box. It leaves the last response as it was.
  EXPECT_EQ(r.transcript(), "User: \n\nUser: hello\nAgent: welcome\n\n");
  EXPECT_EQ(r.session.lastUserInput, Value::list());
  EXPECT_EQ(r.engineInputs.size(), 0u);  // "&Inductive Learning" is unchecked
  EXPECT_EQ(toString(r.session.lastResponse), "welcome");
}

TEST(InputRoad, ARespondDuringTheEngineStageEndsBelowTheNewExchange) {
  Road r;
  r.check(F::InductiveLearning);
  // Replaces the stub of the bench with one that answers while the road is still under way, and
  // copies the record so that both transcripts hold the answer.
  r.session.performInternalFunctions = [&r](const Value& input) {
    outputResponse(r.wb, r.session, Value::text("noted: " + toString(input)));
    r.session.sessionTranscript = r.session.sessionRecord;
  };
  typeInput(r.wb, r.session, "first");
  typeInput(r.wb, r.session, "second");
  // The answer was on record before the exchange was put on top, so it follows the user's line
  // after an empty line instead of joining it.
  EXPECT_EQ(r.transcript(),
            "User: second\n\n"
            "Agent: noted: second\n\n"
            "User: first\n\n"
            "Agent: noted: first\n\n");
  EXPECT_EQ(logActions(r.wb.log)[2], "Perform Mimic Functions");
  // "Perform Inductive Learning Functions" takes the place before this one; the replaced stub
  // writes no line of its own, so the response comes next.
  EXPECT_EQ(logActions(r.wb.log)[4], "Output Response");
}

TEST(InputRoad, ClearSessionEmptiesTheBoxAndTheMimicInputButKeepsTheSavedTranscript) {
  Road r;
  typeInput(r.wb, r.session, "hello");
  // A mimic record is put in by hand so that the clearing has something to remove.
  r.session.mimic.records.push(Value::list({Value(1)}));
  ClearSessionRecord(r.wb, r.session);
  EXPECT_EQ(logActions(r.wb.log).back(), "Clear Session Record");
  EXPECT_EQ(r.transcript(), "");
  EXPECT_EQ(r.session.sessionTranscript.text(), "User: hello\n\n");
  EXPECT_EQ(r.session.mimic.records, Value::list());
  EXPECT_EQ(toString(r.session.lastUserInput), "hello");
  // The saved transcript still holds "hello" at this point; the new exchange must not bring it
  // back into the cleared record.
  typeInput(r.wb, r.session, "again");
  EXPECT_EQ(r.transcript(), "User: again\n\n");
}

TEST(InputRoad, AnyBytesAndAnyLengthAreAnsweredWithoutFault) {
  Road r;
  r.allOn();
  r.table(TableId::ShortTermMemory) = Value::list({Value(100), Value::list()});
  Agent& a = r.agent();
  teachMimic(a, "* * *", "stars");
  // The sizes are mismatched on purpose: eight stars in the input, twelve in the answer, and a
  // pair with three words and one. The words include stars themselves, which must not be read as
  // gaps to fill again without end.
  addResponsive(a, "* * * * * * * *", "* * * * * * * * * * * *", Value::list({match({"a", "*", "b"}, {"*"})}));
  addResponsive(a, "*", "*", Value::list({match({"*"}, {"*", "*"})}));
  // Shortens long runs of stars, so the input of 5000 stars is cleaned down to nothing and must
  // still count as answered.
  r.session.exceptionPhrases.add(PhraseList::Ignore, T("**"));
  std::mt19937 gen(11);
  // Mixes inputs that fit the star patterns with a run of one character, a single zero byte, bytes
  // that are not valid UTF-8 and thousands of leading blanks. The zero byte is built by count
  // because a literal would end at it.
  std::vector<std::string> inputs{
      "* * *",      "* * * * * * * *",           std::string(5000, '*'), "a * b * c * d *", std::string(1, '\0'),
      "\xff\xfe *", std::string(3000, ' ') + "x"};
  std::string longText;
  // Gives 20000 words drawn from 97 different ones, with a comma after every seventh, so the
  // tokens exceed the splitter's 1000 slots many times over.
  for (int i = 0; i < 20000; ++i) longText += "word" + std::to_string(i % 97) + (i % 7 ? " " : ", ");
  inputs.push_back(longText);
  for (int n = 0; n < 50; ++n) {
    std::string s;
    // Uses the full range of byte values at lengths from 0 to 63, so an empty input may be among
    // them.
    for (int i = static_cast<int>(gen() % 64); i > 0; --i) s.push_back(static_cast<char>(gen() % 256));
    inputs.push_back(s);
  }
  int answered = 0;
  for (const std::string& in : inputs) {
    // The box is filled directly and Enter is sent by hand, so the bytes reach the road exactly as
    // built.
    r.session.inputBox = Value::text(in);
    OKD_DI(r.wb, r.session, Value(13));
    // An empty box ends the road before the map window is composed, so such inputs are left out of
    // the count.
    if (!in.empty()) ++answered;
  }
  EXPECT_EQ(r.composed, answered);
  // The first input is the oldest exchange and so the lowest one. The search from the top for it
  // with its answer and the search from the bottom for its user line must meet at the same place.
  EXPECT_EQ(r.transcript().find("User: * * *\nAgent: stars\n"), r.transcript().rfind("User: * * *\n"));
}

}  // namespace
}  // namespace quenlor
