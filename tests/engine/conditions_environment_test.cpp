// Environment-object and aspect-degree condition kinds 28 to 33.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Titles a, b and fruit (position 3, parts core and skin); apple carries red
// on the title and smooth on the skin; kiwi has an element of title a first.
void orchard(ConditionBench& b) {
  Value red(b.word("red")), smooth(b.word("smooth"));
  // The two filler titles push "fruit" to position 3 while its part "skin" is at 2. The numbers
  // differ, so a swapped part and title would not go unnoticed.
  b.add(TableId::AspectualLogic, Value::list({T("a"), Value::list(), Value::list()}));
  b.add(TableId::AspectualLogic, Value::list({T("b"), Value::list(), Value::list()}));
  b.add(TableId::AspectualLogic,
        Value::list({T("fruit"), Value::list(),
                     Value::list({Value::list({T("core"), Value::list()}), Value::list({T("skin"), Value::list()})})}));
  auto element = [&](const char* object, Value ref, const Value& aspect, double degree) {
    b.add(TableId::Environment, Value::list({T(object), ref, Value::list({aspect, Value(degree)})}));
  };
  // Part position first, then title position: second part of the third title.
  Value skinOfFruit = Value::list({Value(2), Value(3)});
  // The order of these six rows is part of the expected results. The apple elements are rows 1 and
  // 2, banana is row 3 and kiwi has rows 4 to 6, so inserting a row would shift the positions that
  // kind 32 returns.
  element("apple", Value(3), red, 80);
  element("apple", skinOfFruit, smooth, 40);
  // This object has an element on the part and none on the title. Kind 32 without a part therefore
  // answers {0} for it, while kind 33 accepts the part's element and answers {1}.
  element("banana", skinOfFruit, smooth, 10);
  // Belongs to title "a", so the first kiwi element that fits "fruit" is the second of its own and
  // row 5 of the table.
  element("kiwi", Value(1), red, 1);
  element("kiwi", Value(3), red, 2);
  element("kiwi", Value(3), smooth, 3);
}

TEST(EnvironmentConditions, PresenceAndDegrees) {
  // Both comparisons are strict: degree 80 is over 79 but not over 80, and 40 is under 41 but not
  // under 40. When no part is named, only elements on the title itself count, so "smooth" on the
  // skin gives {0}. "lots" is read as 0, and neither 40 nor 10 lies below that.
  runKindCases(
      {
          {"present", 28, {"apple"}, {}, "{1}"},
          {"absent", 28, {"pear"}, {}, "{0}"},
          {"present switched off", 28, {"apple"}, {}, "{0}", F::Environment},
          {"not present, but it is", 29, {"apple"}, {}, "{0}"},
          {"not present", 29, {"pear"}, {}, "{1}"},
          {"an empty name is never present", 29, {""}, {}, "{1}"},
          {"not present switched off", 29, {"pear"}, {}, "{0}", F::Environment},

          {"over the threshold", 30, {"red", "fruit", "50"}, {}, "{1}"},
          {"at the threshold", 30, {"red", "fruit", "80"}, {}, "{0}"},
          {"just over", 30, {"red", "fruit", "79"}, {}, "{1}"},
          {"of the named object", 30, {"red", "fruit", "50"}, {"", "apple"}, "{1}"},
          {"of another object", 30, {"red", "fruit", "50"}, {"", "pear"}, "{0}"},
          {"part named, element on the title", 30, {"red", "fruit", "50"}, {"skin"}, "{0}"},
          {"aspect not in the Vocabulary", 30, {"green", "fruit", "50"}, {}, "{0}"},
          {"unknown title", 30, {"red", "car", "50"}, {}, "{0}"},
          {"over switched off", 30, {"red", "fruit", "50"}, {}, "{0}", F::Environment},
          {"under, of the part", 31, {"smooth", "fruit", "50"}, {"skin", "apple"}, "{1}"},
          {"under, no part named, element on the part", 31, {"smooth", "fruit", "50"}, {"", "apple"}, "{0}"},
          {"at the threshold is not under", 31, {"smooth", "fruit", "40"}, {"skin", "apple"}, "{0}"},
          {"just under", 31, {"smooth", "fruit", "41"}, {"skin", "apple"}, "{1}"},
          {"a threshold that is no number reads as 0", 31, {"smooth", "fruit", "lots"}, {"skin"}, "{0}"},
      },
      orchard);
}

TEST(EnvironmentConditions, TitlesOfObjects) {
  // The two kinds count places differently. For "fruit" and "kiwi", kind 32 returns {5}, the row
  // in the whole Environment, and leaves out the later match in row 6. Kind 33 returns {2}, the
  // place among kiwi's own elements. Kind 33 also needs both filters on, as switching off either
  // one gives {0}.
  runKindCases(
      {
          {"title of the object: the element's place", 32, {"fruit", "apple"}, {}, "{1}"},
          {"title and part", 32, {"fruit", "apple"}, {"skin"}, "{2}"},
          {"a part the object has no element of", 32, {"fruit", "apple"}, {"core"}, "{0}"},
          {"a part the title does not have", 32, {"fruit", "apple"}, {"stone"}, "{0}"},
          {"only the part, no title element", 32, {"fruit", "banana"}, {}, "{0}"},
          {"several matching elements give one result", 32, {"fruit", "kiwi"}, {}, "{5}"},
          {"unknown title", 32, {"car", "apple"}, {}, "{0}"},
          {"unknown object", 32, {"fruit", "pear"}, {}, "{0}"},
          {"title of object switched off", 32, {"fruit", "apple"}, {}, "{0}", F::Environment},

          {"aspectual title of the object", 33, {"fruit", "apple"}, {}, "{1}"},
          {"an element of a part counts", 33, {"fruit", "banana"}, {}, "{1}"},
          {"place among the object's own elements", 33, {"fruit", "kiwi"}, {}, "{2}"},
          {"unknown object", 33, {"fruit", "pear"}, {}, "{0}"},
          {"unknown title", 33, {"car", "apple"}, {}, "{0}"},
          {"aspectual logic switched off", 33, {"fruit", "apple"}, {}, "{0}", F::AspectualLogic},
          {"environment switched off", 33, {"fruit", "apple"}, {}, "{0}", F::Environment},
      },
      orchard);
}

TEST(EnvironmentConditions, EmptyEnvironment) {
  // Kind 29 is the one that succeeds here, because an absent object is what it asks for. Kinds 30
  // and 31 both fail, so a missing element must not be treated as degree 0, which would be under
  // 100.
  runKindCases(
      {
          {"present", 28, {"apple"}, {}, "{0}"},
          {"not present", 29, {"apple"}, {}, "{1}"},
          {"over", 30, {"red", "fruit", "0"}, {}, "{0}"},
          {"under", 31, {"red", "fruit", "100"}, {}, "{0}"},
          {"title of object", 32, {"fruit", "apple"}, {}, "{0}"},
          {"aspectual title of object", 33, {"fruit", "apple"}, {}, "{0}"},
      },
      [](ConditionBench& b) {
        // The word and the title exist, so the failures of kinds 30 to 33 do not stem from an
        // unknown name.
        b.word("red");
        b.add(TableId::AspectualLogic, Value::list({T("fruit"), Value::list(), Value::list()}));
      });
}

}  // namespace
}  // namespace quenlor
