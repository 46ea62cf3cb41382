// Variant condition kinds 45 to 49.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// {title, 0 text / 1 value, parameter}
void variants(ConditionBench& b) {
  // Adds one record at the end of ConceptualLogic. A title may be used for several records, so a
  // result can be a place among the records of one title or among all of them.
  auto v = [&](const char* title, int type, Value parameter) {
    b.add(TableId::ConceptualLogic, Value::list({T(title), Value(type), parameter}));
  };
  // The order is what the expected numbers rest on: colour is records 1 and 2, size 3, mood 4,
  // speed 5 and temp 6 and 7. The 5, the 5.0 and the text "5" are there to separate comparing by
  // value from comparing by type.
  v("colour", 0, T("Red"));
  v("colour", 1, Value(5));
  v("size", 1, Value(5.0));
  v("mood", 0, T("5"));
  v("speed", 1, Value(7));
  v("temp", 1, Value(3));
  v("temp", 0, T("hot"));
}

TEST(VariantConditions, TitlesAndTypes) {
  // Kind 46 looks at the first record of a title only, so colour gives 0 although its second
  // record is a value. Kind 47 searches on and gives the place among the title's own records: temp
  // gives 2, not 7.
  runKindCases(
      {
          {"title of a text variant", 45, {"colour"}, {}, "{1}"},
          {"title of a value variant", 45, {"size"}, {}, "{1}"},
          {"unknown title", 45, {"shape"}, {}, "{0}"},
          {"title switched off", 45, {"size"}, {}, "{0}", F::ConceptualLogic},

          {"only the first record of the title counts", 46, {"colour"}, {}, "{0}"},
          {"value variant", 46, {"size"}, {}, "{1}"},
          {"unknown value variant", 46, {"shape"}, {}, "{0}"},
          {"value variant switched off", 46, {"size"}, {}, "{0}", F::ConceptualLogic},

          {"text variant first among its records", 47, {"colour"}, {}, "{1}"},
          {"text variant second among its records", 47, {"temp"}, {}, "{2}"},
          {"a value variant only", 47, {"size"}, {}, "{0}"},
          {"text variant switched off", 47, {"colour"}, {}, "{0}", F::ConceptualLogic},
      },
      variants);
}

TEST(VariantConditions, Parameters) {
  // With a variant named, the result is the place among its own records, so "5.0" in colour gives
  // 2 and "5" in size gives 1. With none named it is the place in the whole table: the value 5 is
  // first met at record 2, while the text "5" is passed over until record 4.
  runKindCases(
      {
          {"value of the named variant", 48, {"5"}, {"size"}, "{1}"},
          {"numbers compare by value", 48, {"5.0"}, {"colour"}, "{2}"},
          {"value of another variant", 48, {"5"}, {"speed"}, "{0}"},
          {"any variant: place among all records", 48, {"5"}, {}, "{2}"},
          {"a text variant's text 5 is no value", 48, {"5"}, {"mood"}, "{0}"},
          {"value switched off", 48, {"5"}, {"size"}, "{0}", F::ConceptualLogic},

          {"text of the named variant", 49, {"Red"}, {"colour"}, "{1}"},
          {"texts compare exactly", 49, {"red"}, {"colour"}, "{0}"},
          {"text among the variant's records", 49, {"hot"}, {"temp"}, "{2}"},
          {"any variant: place among all records", 49, {"5"}, {}, "{4}"},
          {"a value is no text", 49, {"7"}, {"speed"}, "{0}"},
          {"text switched off", 49, {"Red"}, {"colour"}, "{0}", F::ConceptualLogic},
      },
      variants);
  // With an empty table the searches give 0, whether or not a variant is named.
  runKindCases(
      {
          {"no variants: text variant", 47, {"colour"}, {}, "{0}"},
          {"no variants: value", 48, {"5"}, {}, "{0}"},
          {"no variants: text", 49, {"Red"}, {}, "{0}"},
      },
      [](ConditionBench&) {});
}

}  // namespace
}  // namespace quenlor
