// Quantum-logic condition kinds 60 to 65 and relational kinds 67 and 68.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// heat on the stove's plate: 50 %, increasing by 5, every 10 ticks, stop 90, reset 20.
// cold on the fridge itself: 50 %, decreasing by the text "7", stop value stored as the text "4".
void quanta(ConditionBench& b) {
  // The record reads {aspect, {title, part}, {percentage, direction, flux rate}, {tick rate, stop
  // value, reset value}}. Kind 60 takes its optional blanks as part, then title, while kinds 61 to
  // 65 take aspect, title, part. A case copied from one to the other needs its blanks reordered.
  b.add(TableId::QuantumLogic,
        Value::list({T("heat"), Value::list({T("stove"), T("plate")}), Value::list({Value(50), Value(22), Value(5)}),
                     Value::list({Value(10), Value(90), Value(20)})}));
  // The empty part means the record is about the title itself. The two numbers stored as text
  // behave differently: the flux rate "7" is read as 7 and matches, but the stop value "4" does
  // not match even a typed 4. The percentage 50 repeats the one in the heat record on purpose for
  // the overruling cases, so changing it changes their answers.
  b.add(TableId::QuantumLogic,
        Value::list({T("cold"), Value::list({T("fridge"), T("")}), Value::list({Value(50), Value(21), T("7")}),
                     Value::list({Value(3), T("4"), Value(1.0)})}));
}

// With the aspect alone the answer is the record's place, so cold gives 2. Once a part or title is
// given it is a plain yes or no: cold with the title fridge gives 1, although the record is still
// the second. An empty part blank followed by a title leaves the part open.
TEST(QuantumConditions, QuantumAspects) {
  runKindCases(
      {
          {"aspect alone: its record's place", 60, {"heat"}, {}, "{1}"},
          {"aspect of the second record", 60, {"cold"}, {}, "{2}"},
          {"aspects compare exactly", 60, {"Heat"}, {}, "{0}"},
          {"unknown aspect", 60, {"wind"}, {}, "{0}"},
          {"part and title", 60, {"heat"}, {"plate", "stove"}, "{1}"},
          {"part of another record", 60, {"heat"}, {"lid", "stove"}, "{0}"},
          {"title of another record", 60, {"heat"}, {"plate", "fridge"}, "{0}"},
          {"part alone, any title", 60, {"heat"}, {"plate"}, "{1}"},
          {"unknown part alone", 60, {"heat"}, {"lid"}, "{0}"},
          {"title alone, any part", 60, {"heat"}, {"", "stove"}, "{1}"},
          {"title alone of a title-only record", 60, {"cold"}, {"", "fridge"}, "{1}"},
          {"title alone of another aspect's record", 60, {"cold"}, {"", "stove"}, "{0}"},
          {"aspect alone switched off", 60, {"heat"}, {}, "{0}", F::QuantumLogic},
          {"part and title switched off", 60, {"heat"}, {"plate", "stove"}, "{0}", F::QuantumLogic},
      },
      quanta);
}

// For these kinds the records are walked to the end, and each one whose value equals the typed
// number sets the answer anew. Asking 50 for heat gives 1 at the first record, then 0 at the
// second, which also holds 50 but is for cold. Asking tick rate 10 for heat stays 1, since the
// cold record's rate is 3 and leaves the answer alone.
TEST(QuantumConditions, QuantumValues) {
  runKindCases(
      {
          {"percentage", 61, {"50"}, {}, "{1}"},
          {"percentage compares by value", 61, {"50.0"}, {}, "{1}"},
          {"no record of that percentage", 61, {"51"}, {}, "{0}"},
          {"a text that is no number reads as 0", 61, {"half"}, {}, "{0}"},
          // Both records hold 50 %: the last one, for cold, decides and
          // takes back what the one for heat answered.
          {"a later record of the same percentage for another aspect", 61, {"50"}, {"heat"}, "{0}"},
          {"an earlier record that fits every field is overruled", 61, {"50"}, {"heat", "stove", "plate"}, "{0}"},
          {"the last record of that percentage fits", 61, {"50"}, {"cold", "fridge"}, "{1}"},
          {"percentage of an aspect under another title", 61, {"50"}, {"heat", "fridge"}, "{0}"},
          {"another part", 61, {"50"}, {"heat", "stove", "lid"}, "{0}"},
          {"percentage of an unknown aspect", 61, {"50"}, {"wind"}, "{0}"},
          {"percentage switched off", 61, {"50"}, {}, "{0}", F::QuantumLogic},

          {"tick rate", 62, {"10"}, {}, "{1}"},
          {"tick rate of another aspect", 62, {"10"}, {"cold"}, "{0}"},
          {"a later record of another value leaves the answer", 62, {"10"}, {"heat"}, "{1}"},
          {"stop value", 63, {"90"}, {}, "{1}"},
          {"a stop value stored as text never matches", 63, {"4"}, {}, "{0}"},
          {"reset value", 64, {"20"}, {}, "{1}"},
          {"reset value stored as a real number", 64, {"1"}, {"cold"}, "{1}"},
          {"the stop value is no reset value", 64, {"90"}, {}, "{0}"},
          {"flux rate", 65, {"5"}, {"heat"}, "{1}"},
          {"flux rate stored as text is read as its number", 65, {"7"}, {"cold"}, "{1}"},
          {"the direction is no flux rate", 65, {"22"}, {}, "{0}"},
          {"flux rate switched off", 65, {"5"}, {}, "{0}", F::QuantumLogic},
      },
      quanta);
  // The typed 0 matters here: with an empty table there is no record to compare, and a missing
  // value must not pass for a stored 0.
  runKindCases({{"no quantum logic", 61, {"0"}, {}, "{0}"}, {"no quantum aspect", 60, {"heat"}, {}, "{0}"}},
               [](ConditionBench&) {});
  // The heat record alone: each value of its own.
  runKindCases(
      {
          {"its percentage", 61, {"50"}, {}, "{1}"},
          {"its percentage for another aspect", 61, {"50"}, {"cold"}, "{0}"},
          {"its tick rate", 62, {"10"}, {}, "{1}"},
          {"its stop value", 63, {"90"}, {}, "{1}"},
          {"its reset value", 64, {"20"}, {}, "{1}"},
          {"its stop value as a reset value", 64, {"90"}, {}, "{0}"},
          {"its flux rate", 65, {"5"}, {}, "{1}"},
      },
      [](ConditionBench& b) {
        // The same heat record as before, now without cold behind it. Nothing can overrule it, so
        // the answers show the plain field comparison, and the percentage asked for cold fails on
        // the aspect alone.
        b.add(TableId::QuantumLogic, Value::list({T("heat"), Value::list({T("stove"), T("plate")}),
                                                  Value::list({Value(50), Value(22), Value(5)}),
                                                  Value::list({Value(10), Value(90), Value(20)})}));
      });
}

// Aspect form: apple is ripe (red over 50, degree 7); anything tasty is
// sweet at exactly 50 (degree 3) or sour under 10 (degree 4).
void relations(ConditionBench& b) {
  // Environment records and the relational side of an entry refer to aspects by the value the
  // vocabulary gives the word, so the words have to be entered before any record is built from
  // them.
  Value red(b.word("red")), sweet(b.word("sweet")), sour(b.word("sour"));
  Value ripe(b.word("ripe")), tasty(b.word("tasty"));
  // One record carries one aspect with its degree. An object with several aspects, such as apple,
  // therefore has several records, and a condition has to look through them.
  auto element = [&](const char* object, const Value& aspect, double degree) {
    b.add(TableId::Environment, Value::list({T(object), Value(1), Value::list({aspect, Value(degree)}), Value(0)}));
  };
  element("apple", red, 51);
  element("apple", sweet, 50);
  // Exactly at the limit: ripe needs red over 50, so 50 fails where apple's 51 passes.
  element("lemon", red, 50);
  element("lime", sour, 5);
  // plum satisfies both entries for tasty, sweet at 50 and sour 2 under 10. That lets a case ask
  // for degree 4, which only the later entry offers.
  element("plum", sweet, 50);
  element("plum", sour, 2);
  // The degree belongs to the relational aspect that results, while the parameter is the limit for
  // the object's own degree. For the ripe entry, 7 is what a case may ask for and 50 is what red
  // must exceed.
  auto entry = [&](const char* aspect, int code, const Value& relational, int degree, int parameter) {
    b.add(TableId::RelationalLogic,
          Value::list({T(aspect), Value(code), Value::list({relational, Value(degree)}), Value(parameter)}));
  };
  // The codes choose the comparison: 12 is over the parameter, 13 equal to it, 14 under it.
  // Apple's red 51 against 50 makes it ripe with degree 7.
  entry("red", 12, ripe, 7, 50);
  entry("Sweet", 13, tasty, 3, 50);  // the aspect text is looked up in lower case
  entry("sour", 14, tasty, 4, 10);
  // A description-form entry never answers the aspect form.
  b.add(TableId::RelationalLogic, Value::list({T("red"), Value(13), Value::list({ripe, ripe}), T("Any")}));
}

// The blanks are the object and the relational aspect, with the degree optional. A fitting entry
// with the wrong degree does not end the search: plum asked for degree 4 passes over the sweet
// entry of degree 3 and is answered by the sour one. Lime fits only the sour entry, so asking it
// for degree 3 gives 0. Both the environment and the relational switch must be on.
TEST(RelationalConditions, RelationalAspects) {
  runKindCases(
      {
          {"over the parameter", 67, {"apple", "ripe"}, {}, "{1}"},
          {"at the parameter is not over it", 67, {"lemon", "ripe"}, {}, "{0}"},
          {"with the entry's degree", 67, {"apple", "ripe"}, {"7"}, "{1}"},
          {"degree compares by value", 67, {"apple", "ripe"}, {"7.0"}, "{1}"},
          {"with another degree", 67, {"apple", "ripe"}, {"8"}, "{0}"},
          {"the same as, aspect text in capitals", 67, {"apple", "tasty"}, {}, "{1}"},
          {"under the parameter", 67, {"lime", "tasty"}, {}, "{1}"},
          {"under, with the degree of the other entry", 67, {"lime", "tasty"}, {"3"}, "{0}"},
          {"a later entry answers when the first one's degree differs", 67, {"plum", "tasty"}, {"4"}, "{1}"},
          {"relational aspect as typed", 67, {"apple", "Ripe"}, {}, "{0}"},
          {"a word that is no relational aspect", 67, {"apple", "red"}, {}, "{0}"},
          {"object without elements", 67, {"pear", "ripe"}, {}, "{0}"},
          {"relational logic switched off", 67, {"apple", "ripe"}, {}, "{0}", F::RelationalLogic},
          {"environment switched off", 67, {"apple", "ripe"}, {}, "{0}", F::Environment},
      },
      relations);
  runKindCases({{"no relational logic", 67, {"apple", "ripe"}, {}, "{0}"}}, [](ConditionBench& b) {
    b.add(TableId::Environment, Value::list({T("apple"), Value(1), Value::list({Value(b.word("red")), Value(60)})}));
    // Entering ripe keeps the typed word known, so the 0 comes from the empty relational table and
    // not from an unknown word.
    b.word("ripe");
  });
}

// Description form {description, code, {X's aspect, Y's aspect}, parameter}.
void descriptions(ConditionBench& b) {
  // All three words are needed as values before the entries, which name one aspect for X and one
  // for Y in place of the aspect and degree of the other form.
  Value height(b.word("height")), weight(b.word("weight")), size(b.word("size"));
  auto element = [&](const char* object, const Value& aspect, double degree) {
    b.add(TableId::Environment, Value::list({T(object), Value(1), Value::list({aspect, Value(degree)}), Value(0)}));
  };
  element("bob", height, 60);
  // al holds three heights and just the last one, 70, beats bob's 60, so stopping at the first
  // record would answer 0. cy's highest is 30, so no pair works. Between cy and al the shared 10
  // and 20 satisfy the equal comparison.
  element("al", height, 10);
  element("al", height, 20);
  element("al", height, 70);
  element("cy", height, 10);
  element("cy", height, 20);
  element("cy", height, 30);
  element("ed", height, 64);
  element("fay", height, 66);
  // The figures for weight and size are picked so that the crossed reading and the direct one
  // disagree. Read directly, tom's weight 80 against ann's size 50 would be more, yet the expected
  // answer is 0; ann's 30 against kim's 90 would be less, yet the expected answer is 1.
  element("tom", weight, 80);
  element("tom", size, 10);
  element("ann", weight, 30);
  element("ann", size, 50);
  element("kim", weight, 40);
  element("kim", size, 90);
  // The parameter is a text in this form, either a number or "Any". The third field holds two
  // aspects, and that is what sets these entries apart from those of the aspect form.
  auto entry = [&](const char* description, int code, const Value& x, const Value& y, const char* parameter) {
    b.add(TableId::RelationalLogic, Value::list({T(description), Value(code), Value::list({x, y}), T(parameter)}));
  };
  entry("taller", 16, height, height, "Any");
  // The 5 widens the comparison. Against bob's 60 the limit becomes 65, so ed with 64 still counts
  // as shorter and fay with 66 does not.
  entry("shorter", 15, height, height, "5");
  entry("as tall as", 13, height, height, "Any");
  entry("outweighs", 16, weight, size, "0");  // Y's weight against X's size
  // An aspect-form entry of the same name never answers the description form.
  b.add(TableId::RelationalLogic, Value::list({T("taller"), Value(12), Value::list({height, Value(1)}), Value(0)}));
}

// The blanks are X, the description and Y, in that order. Unlike the aspect text of an entry, a
// description is not put in lower case, so "Taller" finds nothing.
TEST(RelationalConditions, Descriptions) {
  runKindCases(
      {
          {"more than: every pair is tried", 68, {"al", "taller", "bob"}, {}, "{1}"},
          {"more than: no X degree reaches Y's", 68, {"cy", "taller", "bob"}, {}, "{0}"},
          {"less than within the margin", 68, {"ed", "shorter", "bob"}, {}, "{1}"},
          {"less than beyond the margin", 68, {"fay", "shorter", "bob"}, {}, "{0}"},
          {"the same as", 68, {"cy", "as tall as", "al"}, {}, "{1}"},
          {"not the same", 68, {"ed", "as tall as", "bob"}, {}, "{0}"},
          // Y is kept by the aspect entered as X's and X by the one entered
          // as Y's: ann's weight 30 against tom's size 10, then kim's
          // weight 40 against ann's size 50.
          {"Y by X's aspect is more than X by Y's", 68, {"tom", "outweighs", "ann"}, {}, "{0}"},
          {"Y by X's aspect is at most X by Y's", 68, {"ann", "outweighs", "kim"}, {}, "{1}"},
          {"an object compared with itself", 68, {"bob", "taller", "bob"}, {}, "{0}"},
          {"unknown description", 68, {"al", "wider", "bob"}, {}, "{0}"},
          {"descriptions compare exactly", 68, {"al", "Taller", "bob"}, {}, "{0}"},
          {"unknown object", 68, {"zed", "taller", "bob"}, {}, "{0}"},
          {"relational logic switched off", 68, {"al", "taller", "bob"}, {}, "{0}", F::RelationalLogic},
          {"environment switched off", 68, {"al", "taller", "bob"}, {}, "{0}", F::Environment},
      },
      descriptions);
}

}  // namespace
}  // namespace quenlor
