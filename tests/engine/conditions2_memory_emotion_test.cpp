// Memory-unit condition kinds 128 to 133 with the memory query beneath
// them, and the emotion kinds 135 to 149.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"
#include "engine/queries/memory_units.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Turns the fields into a list without checking their number. Callers pass six: year, month, day,
// hour, minute and second.
Value stamp(std::vector<int> fields) {
  Value out = Value::list();
  for (int f : fields) out.push(Value(f));
  return out;
}

// Titles a, b and Toy (3, parts Body and Wheel). Short-term memory: the ball
// (title Toy) was red at 40, a typed input, the car's Wheel of Toy red at 70.
// Long-term memory: the kite was blue at 20.
void memories(ConditionBench& b) {
  Value red(b.word("red")), blue(b.word("blue"));
  // Green is only put into the Vocabulary. That separates a known word that no unit has from
  // "purple", which isn't a word here at all; both queries answer 0, but for different reasons.
  b.word("green");
  // The two filler titles push Toy to position 3, so a reference to it can't be confused with the
  // first title or with a part number.
  b.add(TableId::AspectualLogic, Value::list({T("a"), Value::list(), Value::list()}));
  b.add(TableId::AspectualLogic, Value::list({T("b"), Value::list(), Value::list()}));
  b.add(
      TableId::AspectualLogic,
      Value::list({T("Toy"), Value::list(),
                   Value::list({Value::list({T("Body"), Value::list()}), Value::list({T("Wheel"), Value::list()})})}));
  // The reference is a title number or a list of part and title, in that order: {2, 3} is the
  // second part, Wheel, of the third title, Toy.
  auto element = [](const char* object, Value ref, const Value& aspect, int degree) {
    return Value::list({T(object), ref, Value::list({aspect, Value(degree)}), Value(0)});
  };
  // The typed input in the middle has just a text and a number, so it has no aspect to compare and
  // must be passed over by the search.
  Value shortTerm = Value::list({
      Value::list({stamp({2024, 5, 1, 10, 30, 15}), element("ball", Value(3), red, 40)}),
      Value::list({stamp({2024, 5, 1, 10, 31, 0}), Value::list({T("red ball"), Value(0)})}),
      Value::list({stamp({2024, 5, 1, 10, 32, 0}), element("car", Value::list({Value(2), Value(3)}), red, 70)}),
  });
  Value longTerm = Value::list({Value::list({stamp({2023, 12, 31, 23, 59, 59}), element("kite", Value(3), blue, 20)})});
  // A store is a pair of a number and its list of units. The units have to be in second place for
  // the query to find them.
  b.table(TableId::ShortTermMemory) = Value::list({Value(7), shortTerm});
  b.table(TableId::LongTermMemory) = Value::list({Value(7), longTerm});
}

// Lays out the query's arguments as two groups of three: aspect, object and degree, then title,
// part and time. Places not given become empty lists, so {"red", "ball"} has an empty degree. To
// skip a place in the middle, pass an empty text.
Value arguments(std::vector<const char*> required, std::vector<const char*> optional = {}) {
  auto three = [](std::vector<const char*> v) {
    Value out = Value::list();
    for (const char* s : v) out.push(T(s));
    while (out.size() < 3) out.push(Value::list());
    return out;
  };
  return Value::list({three(required), three(optional)});
}

// Cases differ in one respect where possible, so a failure points at one rule. The degree flag
// decides whether the third argument counts: asking for 41 when the ball is red at 40 gives 1
// without the flag and 0 with it. Places must match exactly too: naming Toy alone finds the ball
// but not the car, whose unit belongs to the Wheel.
TEST(MemoryQuery, UnitsOfOneStore) {
  ConditionBench b;
  memories(b);
  struct Case {
    std::string name;
    Value args;
    MemoryStore store;
    bool degree;
    std::int64_t expected;
  };
  const MemoryStore S = MemoryStore::ShortTerm, L = MemoryStore::LongTerm;
  const std::vector<Case> cases = {
      {"aspect of the object", arguments({"red", "ball", "40"}), S, false, 1},
      {"at its degree", arguments({"red", "ball", "40"}), S, true, 1},
      {"degree compares by value", arguments({"red", "ball", "40.0"}), S, true, 1},
      {"another degree, not asked", arguments({"red", "ball", "41"}), S, false, 1},
      {"another degree, asked", arguments({"red", "ball", "41"}), S, true, 0},
      {"an empty degree reads as 0", arguments({"red", "ball"}), S, true, 0},
      {"words compare exactly", arguments({"Red", "ball"}), S, false, 0},
      {"objects compare exactly", arguments({"red", "Ball"}), S, false, 0},
      {"an aspect word missing from the Vocabulary", arguments({"purple", "ball"}), S, false, 0},
      {"a known word the object never had", arguments({"green", "ball"}), S, false, 0},
      {"under its title", arguments({"red", "ball"}, {"Toy"}), S, false, 1},
      {"a unit of the title is no unit of its part", arguments({"red", "ball"}, {"Toy", "Wheel"}), S, false, 0},
      {"under a title and its part", arguments({"red", "car"}, {"Toy", "Wheel"}), S, false, 1},
      {"a unit of a part is no unit of the title", arguments({"red", "car"}, {"Toy"}), S, false, 0},
      {"another part", arguments({"red", "car"}, {"Toy", "Body"}), S, false, 0},
      {"a part the title lacks", arguments({"red", "car"}, {"Toy", "Door"}), S, false, 0},
      {"a title AspectualLogic lacks", arguments({"red", "ball"}, {"Boat"}), S, false, 0},
      {"a part without a title asks nothing", arguments({"red", "ball"}, {"", "Wheel"}), S, false, 1},
      {"at a matching time", arguments({"red", "ball"}, {"", "", "2024 5 1 10 ~ ~"}), S, false, 1},
      {"at another hour", arguments({"red", "ball"}, {"", "", "2024 5 1 11 ~ ~"}), S, false, 0},
      {"degree, title and time together", arguments({"red", "car", "70"}, {"Toy", "Wheel", "~ ~ ~ ~ 32 0"}), S, true,
       1},
      {"not yet in long-term memory", arguments({"red", "ball", "40"}), L, true, 0},
      {"in long-term memory", arguments({"blue", "kite", "20"}, {"Toy", "", "2023 12 31 23 59 59"}), L, true, 1},
      {"a typed input is no environment element", arguments({"red", "red ball"}), S, false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(queryMemoryUnit(b.agent, c.args, c.store, c.degree), c.expected) << c.name;
}

TEST(MemoryQuery, StoresOfTypedInputsAndDamagedUnits) {
  ConditionBench b;
  std::int64_t red = b.word("red");
  // Apart from the typed input, these units are malformed in different ways: a bare number, an
  // empty list, an aspect without a degree, and one with a number for its stamp and a bare word
  // for its aspect. The query has to get through all of them.
  Value units = Value::list({
      Value::list({stamp({2024, 1, 1, 0, 0, 0}), Value::list({T("red ball"), Value(0)})}),
      Value(5),
      Value::list(),
      Value::list({stamp({2024, 1, 1, 0, 0, 0}), Value::list({T("ball"), Value(1), Value::list({Value(red)})})}),
      Value::list({Value(7), Value::list({T("ball"), Value(1), Value(red)})}),
  });
  b.table(TableId::ShortTermMemory) = Value::list({Value(7), units});
  // Without the degree, at least one of the two ball units still counts as red. With it, the
  // answer is 0 even though 0 is the degree asked for, so a missing degree is not taken as 0.
  for (bool degree : {false, true})
    EXPECT_EQ(queryMemoryUnit(b.agent, arguments({"red", "ball", "0"}), MemoryStore::ShortTerm, degree),
              degree ? 0 : 1);
  // Only the typed input is left. Its text equals the object asked for, yet it gives no match.
  b.table(TableId::ShortTermMemory) = Value::list({Value(7), Value::list({units[0]})});
  EXPECT_EQ(queryMemoryUnit(b.agent, arguments({"red", "red ball"}), MemoryStore::ShortTerm, false), 0);
  // A table that isn't a list at all answers 0, like an empty store.
  b.table(TableId::ShortTermMemory) = Value(3);
  EXPECT_EQ(queryMemoryUnit(b.agent, arguments({"red", "ball"}), MemoryStore::ShortTerm, false), 0);
}

// A pattern needs exactly six fields separated by blanks, each a number or a single "~" that
// matches anything. Extra blanks are ignored and numbers compare by value, so "5.0" matches month
// 5. Four fields, seven fields, "~~" and "May" all fail.
TEST(MemoryQuery, TimePatterns) {
  Value when = stamp({2024, 5, 1, 10, 30, 15});
  struct Case {
    const char* pattern;
    std::int64_t expected;
  };
  for (const Case& c : std::vector<Case>{
           {"2024 5 1 10 30 15", 1},
           {"2024 5 1 10 ~ ~", 1},
           {"~ ~ ~ ~ ~ ~", 1},
           {"2024  5 1 10 ~ ~", 1},
           {"  2024 5 1 10 ~ ~  ", 1},
           {"2024 5.0 1 10 ~ ~", 1},
           {"2024 5 1 11 ~ ~", 0},
           {"2024 5 1 10", 0},
           {"2024 5 1 10 30 15 0", 0},
           {"", 0},
           {"2024 5 1 10 ~~ ~", 0},
           {"2024 May 1 10 ~ ~", 0},
       })
    EXPECT_EQ(matchTimePattern(when, T(c.pattern)), c.expected) << "'" << c.pattern << "'";
  // Wildcards don't help when the time is not a list, and a number is no pattern even when it
  // equals the year.
  EXPECT_EQ(matchTimePattern(Value(5), T("~ ~ ~ ~ ~ ~")), 0);
  EXPECT_EQ(matchTimePattern(when, Value(2024)), 0);
}

// The six kinds form two groups of three, each in the order short-term, long-term, either store.
// Kinds 128 to 130 ignore the degree and 131 to 133 compare it, so the car at 70 answers 1 to kind
// 133 for "70" and 0 for "71".
TEST(MemoryConditions, StoresAndDegrees) {
  runKindCases(
      {
          {"short-term", 128, {"red", "ball"}, {}, "{1}"},
          {"short-term at a time", 128, {"red", "ball"}, {"Toy", "", "2024 ~ ~ ~ ~ ~"}, "{1}"},
          {"only long-term", 128, {"blue", "kite"}, {}, "{0}"},
          {"long-term", 129, {"blue", "kite"}, {}, "{1}"},
          {"only short-term", 129, {"red", "ball"}, {}, "{0}"},
          {"either store, short-term", 130, {"red", "ball"}, {}, "{1}"},
          {"either store, long-term only", 130, {"blue", "kite"}, {}, "{1}"},
          {"neither store", 130, {"green", "ball"}, {}, "{0}"},
          {"short-term at the degree", 131, {"red", "ball", "40"}, {}, "{1}"},
          {"short-term at another degree", 131, {"red", "ball", "41"}, {}, "{0}"},
          {"long-term at the degree", 132, {"blue", "kite", "20"}, {}, "{1}"},
          {"long-term at another degree", 132, {"blue", "kite", "40"}, {}, "{0}"},
          {"either store at the degree, long-term only", 133, {"blue", "kite", "20"}, {}, "{1}"},
          {"either store at the degree, short-term", 133, {"red", "car", "70"}, {"Toy", "Wheel"}, "{1}"},
          {"either store at another degree", 133, {"red", "car", "71"}, {}, "{0}"},
      },
      memories);
  std::vector<KindCase> off;
  for (std::int64_t kind = 128; kind <= 133; ++kind)
    off.push_back({"memory switched off", kind, {"red", "ball", "40"}, {}, "{0}", F::Memory});
  runKindCases(off, memories);
}

// The markers pick the fourth and second words of the input, red and BALL. Since the query
// compares objects exactly, the set can hold only if the second word reaches it as "ball".
TEST(MemoryConditions, MarkersAreFilledBeforeTheSearch) {
  ConditionBench b;
  memories(b);
  b.inputBox = T("the BALL was red");
  Value set = conditionSet("m", {condition(Value(131), {T("(user) 4"), T("(user) 2"), T("40")})});
  EXPECT_EQ(b.holds(set), 1);
  // The same set is judged again with only the input changed. Kite is not in short-term memory, so
  // the markers must be filled anew on each judgement and not kept from the first.
  b.inputBox = T("the kite was red");
  EXPECT_EQ(b.holds(set), 0);
}

// Each emotion has three kinds in a row, for above, equal and below, and the level is the left
// side of the comparison. Sadness is 1 now and was 40, so asking whether it is above 30 tells the
// two numbers apart: only the previous one would say yes.
TEST(EmotionConditions, CurrentLevels) {
  auto levels = [](ConditionBench& b) {
    b.agent.happy = Value::list({Value(100), Value(100)});
    b.agent.sad = Value::list({Value(1), Value(40)});  // just lowered from 40
    b.agent.fear = Value::list({Value(30), Value(30)});
    b.agent.anger = Value::list({Value(50), Value(1)});
    b.agent.stress = Value::list({Value(75.5), Value(10)});
  };
  runKindCases(
      {
          {"happiness above", 135, {"99"}, {}, "{1}"},
          {"happiness not above itself", 135, {"100"}, {}, "{0}"},
          {"happiness equals", 136, {"100"}, {}, "{1}"},
          {"happiness equals by value", 136, {"100.0"}, {}, "{1}"},
          {"happiness not below itself", 137, {"100"}, {}, "{0}"},
          {"happiness below", 137, {"101"}, {}, "{1}"},
          {"only the current sadness counts", 138, {"30"}, {}, "{0}"},
          {"sadness equals", 139, {"1"}, {}, "{1}"},
          {"the previous sadness is never compared", 139, {"40"}, {}, "{0}"},
          {"sadness below", 140, {"2"}, {}, "{1}"},
          {"a text that is no number reads as 0", 141, {"high"}, {}, "{1}"},
          {"fear equals", 142, {"30"}, {}, "{1}"},
          {"fear not below itself", 143, {"30"}, {}, "{0}"},
          {"anger above", 144, {"49"}, {}, "{1}"},
          {"anger equals", 145, {"50"}, {}, "{1}"},
          {"anger below", 146, {"51"}, {}, "{1}"},
          {"anger not below", 146, {"50"}, {}, "{0}"},
          {"stress above", 147, {"75"}, {}, "{1}"},
          {"stress equals a real level", 148, {"75.5"}, {}, "{1}"},
          {"stress below", 149, {"76"}, {}, "{1}"},
          {"stress not below", 149, {"75.5"}, {}, "{0}"},
      },
      levels);
  // Every kind holds with its switch on and fails with it off.
  const char* level[] = {"100", "1", "30", "50", "75.5"};
  std::vector<KindCase> off;
  for (std::int64_t kind = 135; kind <= 149; ++kind) {
    // The position within the group of three gives the comparison: 0 is above, 1 is equal, 2 is
    // below. The quotient gives the emotion. Kind 148 is 13 past 135, so its remainder is 1 and
    // its quotient 4, which selects "75.5", the stress level.
    int test = static_cast<int>(kind - 135) % 3;
    // All five levels lie strictly between 0 and 1000, so these two bounds satisfy every "above"
    // and "below" kind. The equal kinds need the exact level, so the level texts must be kept in
    // step with the values set at the top.
    const char* n = test == 0 ? "0" : test == 1 ? level[(kind - 135) / 3] : "1000";
    // The same argument is first shown to hold, so the 0 in the next case can only come from the
    // switch.
    off.push_back({"emotion holds", kind, {n}, {}, "{1}"});
    off.push_back({"emotions switched off", kind, {n}, {}, "{0}", F::Emotions});
  }
  runKindCases(off, levels);
}

}  // namespace
}  // namespace quenlor
