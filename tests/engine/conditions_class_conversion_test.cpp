// Class, conversion and numeric condition kinds 12 to 17.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Checks class membership, conversions and number equalities against two classes and three
// conversion rows. The setup enters the words first, because classes and conversions store
// Vocabulary indices and not text. Some answers carry a position instead of a plain 1, so the
// expected lists depend on the order of units within a class. Separate small setups with known
// words but no classes or conversions cover the empty tables.
void classesAndConversions(ConditionBench& b) {
  Value apple(b.word("apple")), pear(b.word("pear")), cherry(b.word("cherry"));
  Value dog(b.word("dog")), cat(b.word("cat")), price(b.word("price")), cost(b.word("cost"));
  // The order of units counts: "pear" is second, so kinds 12 and 13 answer {2} for it in "food".
  b.add(TableId::Classifications, Value::list({T("food"), Value::list({apple, pear, cherry})}));
  b.add(TableId::Classifications, Value::list({T("pets"), Value::list({dog, cat})}));
  b.add(TableId::ConversionalLogic,
        Value::list({Value::list({dog, cat}), Value::list({Value(16), Value(2)}), Value::list({Value(17), Value(1)})}));
  // A numeric equality is a word with a number. This one is stored as an integer and the next as a
  // real, so "5.0" matching 5 and "6" matching 6.0 show that the type of the number does not
  // matter.
  b.add(TableId::ConversionalLogic, Value::list({price, Value(5)}));
  b.add(TableId::ConversionalLogic, Value::list({cost, Value(6.0)}));
}

TEST(ClassConditions, ClassesAndUnits) {
  // An unknown named class fails for kind 13 but is neutral for kind 14, which asks whether two
  // words share a class.
  runKindCases(
      {
          {"class", 12, {"food"}, {}, "{1}"},
          {"unit's place in the class", 12, {"food"}, {"pear"}, "{2}"},
          {"word that is not a unit", 12, {"food"}, {"dog"}, "{0}"},
          {"unknown class", 12, {"toys"}, {}, "{0}"},
          {"class titles compare exactly", 12, {"Food"}, {}, "{0}"},
          {"class switched off", 12, {"food"}, {}, "{0}", F::Classifications},

          {"unit of the named class", 13, {"pear"}, {"food"}, "{2}"},
          {"not a unit of the named class", 13, {"dog"}, {"food"}, "{0}"},
          {"unknown named class fails", 13, {"dog"}, {"toys"}, "{0}"},
          {"unit of any class", 13, {"dog"}, {}, "{1}"},
          {"unit typed in capitals", 13, {"Dog"}, {}, "{0}"},
          {"named class switched off", 13, {"pear"}, {"food"}, "{0}", F::Classifications},
          {"any class switched off", 13, {"dog"}, {}, "{0}", F::Classifications},

          {"both in the named class", 14, {"apple", "pear"}, {"food"}, "{1}"},
          {"one of them outside the named class", 14, {"apple", "dog"}, {"food"}, "{0}"},
          {"unknown named class is neutral", 14, {"apple", "pear"}, {"toys"}, "{}"},
          {"both in one class", 14, {"pear", "cherry"}, {}, "{1}"},
          {"in two different classes", 14, {"apple", "dog"}, {}, "{0}"},
          {"same class switched off", 14, {"apple", "pear"}, {"food"}, "{0}", F::Classifications},
      },
      classesAndConversions);
}

TEST(ClassConditions, NoClassesAtAll) {
  // With no classes, kind 14 is neutral whether or not the filter is on. With classes present the
  // switched-off filter gives {0}, so the empty table has to take precedence over the filter.
  runKindCases(
      // clang-format off
      {
          {"any class holding the unit", 13, {"dog"}, {}, "{0}"},
          {"same class over no classes is neutral", 14, {"apple", "pear"}, {}, "{}"},
          {"same class over no classes, switched off", 14, {"apple", "pear"}, {}, "{}", F::Classifications},
      },
      [](ConditionBench& b) { b.word("dog"); b.word("apple"); b.word("pear"); });
  // clang-format on
}

TEST(ConversionConditions, ElementsAndNumericEqualities) {
  // With a second word, kind 16 looks for a pair of elements, so the "price" equality no longer
  // counts and the answer is {0}. "apple" is a known word, so its {0} comes from the conversion
  // rows.
  runKindCases(
      {
          {"element of a conversion", 16, {"dog"}, {}, "{1}"},
          {"pair in the stored order", 16, {"dog"}, {"cat"}, "{1}"},
          {"pair in the other order", 16, {"cat"}, {"dog"}, "{1}"},
          {"numeric equality without a second word", 16, {"price"}, {}, "{1}"},
          {"numeric equality ignored with a second word", 16, {"price"}, {"cat"}, "{0}"},
          {"word in no entry", 16, {"apple"}, {}, "{0}"},
          {"element switched off", 16, {"dog"}, {}, "{0}", F::ConversionalLogic},

          {"number first", 17, {"5", "price"}, {}, "{1}"},
          {"word first", 17, {"price", "5"}, {}, "{1}"},
          {"numbers compare by value", 17, {"5.0", "price"}, {}, "{1}"},
          {"stored as a real number", 17, {"6", "cost"}, {}, "{1}"},
          {"another number", 17, {"6", "price"}, {}, "{0}"},
          {"a word without an equality", 17, {"5", "apple"}, {}, "{0}"},
          {"numeric equality switched off", 17, {"5", "price"}, {}, "{0}", F::ConversionalLogic},
      },
      classesAndConversions);
  runKindCases({{"no conversions at all", 16, {"dog"}, {}, "{0}"}}, [](ConditionBench& b) { b.word("dog"); });
}

}  // namespace
}  // namespace quenlor
