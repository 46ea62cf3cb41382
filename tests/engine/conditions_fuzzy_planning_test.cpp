// Fuzzy-field and planning-signal condition kinds 51 to 58.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// size: tiny, small, little (same value as small), large
// sml: small, medium, large
// twin: small, little (same value as small)
void scales(ConditionBench& b) {
  // All words are learned up front, including "huge", which no field uses. That lets a case tell a
  // known word that is no unit from a word the Vocabulary lacks.
  for (const char* w : {"tiny", "small", "little", "large", "medium", "huge"}) b.word(w);
  // Stores a field as its name and a list of {word index, flag} units in scale order. A flag of 1
  // gives the unit the same value as the one just before it, so the order of the units carries
  // meaning.
  auto field = [&](const char* name, std::vector<std::pair<const char*, int>> units) {
    Value list = Value::list();
    for (auto [w, flag] : units) list.push(Value::list({Value(b.word(w)), Value(flag)}));
    b.add(TableId::FuzzyLogic, Value::list({T(name), list}));
  };
  // The order of these calls fixes the expected places: size is field 1, sml is 2 and twin is 3.
  // "small" is in all three and "medium" only in sml, which lets the cases tell the first matching
  // field from a later one.
  field("size", {{"tiny", 0}, {"small", 0}, {"little", 1}, {"large", 0}});
  field("sml", {{"small", 0}, {"medium", 0}, {"large", 0}});
  field("twin", {{"small", 0}, {"little", 1}});
  // The signals are numbered by their order too: alarm is 1 and door is 2.
  b.add(TableId::Planning, Value::list({T("alarm"), Value::list()}));
  b.add(TableId::Planning, Value::list({T("door"), Value::list()}));
}

TEST(FuzzyConditions, FieldsAndUnits) {
  // Kind 52 changes what it reports with the optional field. When size is named, "little" gives 3,
  // its place among the units; when no field is named it gives 1, the place of the first field
  // holding it. Kind 53 likewise gives 1 for a named field, and otherwise the place of the first
  // field that has both units.
  runKindCases(
      {
          {"field", 51, {"size"}, {}, "{1}"},
          {"second field", 51, {"sml"}, {}, "{2}"},
          {"field names compare exactly", 51, {"Size"}, {}, "{0}"},
          {"field switched off", 51, {"size"}, {}, "{0}", F::FuzzyLogic},

          {"unit's place in the named field", 52, {"little"}, {"size"}, "{3}"},
          {"first field holding the unit", 52, {"little"}, {}, "{1}"},
          {"a unit in the middle of a scale", 52, {"medium"}, {}, "{2}"},
          {"named field without the unit", 52, {"medium"}, {"size"}, "{0}"},
          {"unknown field", 52, {"little"}, {"weight"}, "{0}"},
          {"unit typed in capitals", 52, {"Small"}, {}, "{0}"},
          {"a word that is no unit", 52, {"huge"}, {}, "{0}"},
          {"unit switched off", 52, {"little"}, {"size"}, "{0}", F::FuzzyLogic},

          {"both in the named field", 53, {"small", "large"}, {"size"}, "{1}"},
          {"spread over two fields", 53, {"tiny", "medium"}, {}, "{0}"},
          {"first field holding both", 53, {"small", "medium"}, {}, "{2}"},
          {"same field switched off", 53, {"small", "large"}, {"size"}, "{0}", F::FuzzyLogic},
      },
      scales);
}

TEST(FuzzyConditions, OrderAndSameValue) {
  // Kinds 54 and 55 compare places, not values, so "little" comes after "small" although both have
  // the same value. Without a named field they give the place of the first field that fits: small
  // before medium is 2, because size lacks medium. Kind 56 gives a count instead: small and little
  // are paired in size and in twin, hence 2, where the first place would have been 1.
  runKindCases(
      {
          {"before", 54, {"small", "large"}, {"size"}, "{1}"},
          {"not before", 54, {"large", "small"}, {"size"}, "{0}"},
          {"a unit is not before itself", 54, {"small", "small"}, {"size"}, "{0}"},
          {"second unit missing from the field", 54, {"small", "medium"}, {"size"}, "{0}"},
          {"first field where it comes before", 54, {"small", "medium"}, {}, "{2}"},
          {"an equal-valued unit still comes after", 54, {"small", "little"}, {"size"}, "{1}"},
          {"before switched off", 54, {"small", "large"}, {"size"}, "{0}", F::FuzzyLogic},

          {"after", 55, {"large", "tiny"}, {"size"}, "{1}"},
          {"a unit is not after itself", 55, {"small", "small"}, {"size"}, "{0}"},
          {"after in a three-unit field", 55, {"large", "small"}, {"sml"}, "{1}"},
          {"not after in any field", 55, {"tiny", "large"}, {}, "{0}"},
          {"first field where it comes after", 55, {"medium", "small"}, {}, "{2}"},
          {"after switched off", 55, {"large", "tiny"}, {"size"}, "{0}", F::FuzzyLogic},

          {"same value, later unit flagged", 56, {"small", "little"}, {"size"}, "{1}"},
          {"same value the other way", 56, {"little", "small"}, {"size"}, "{1}"},
          {"neighbours, not flagged", 56, {"tiny", "small"}, {"size"}, "{0}"},
          {"not neighbours", 56, {"tiny", "little"}, {"size"}, "{0}"},
          {"the same unit twice", 56, {"small", "small"}, {"size"}, "{0}"},
          {"fields that hold the pair are counted", 56, {"small", "little"}, {}, "{2}"},
          {"no field holds the pair", 56, {"tiny", "large"}, {}, "{0}"},
          {"same value switched off", 56, {"small", "little"}, {"size"}, "{0}", F::FuzzyLogic},
      },
      scales);
}

TEST(PlanningConditions, Signals) {
  runKindCases(
      {
          {"signal's place", 58, {"door"}, {}, "{2}"},
          {"signal names compare exactly", 58, {"Door"}, {}, "{0}"},
          {"signal switched off", 58, {"door"}, {}, "{0}", F::Planning},
      },
      scales);
  // A second run with no fields and no signals. The setup still learns the two words, so the 0
  // comes from the empty FuzzyLogic table and not from words that are unknown.
  runKindCases(
      // clang-format off
      {
          {"no fields", 52, {"small"}, {}, "{0}"},
          {"no fields to count", 56, {"small", "little"}, {}, "{0}"},
          {"no signals", 58, {"door"}, {}, "{0}"},
      },
      [](ConditionBench& b) { b.word("small"); b.word("little"); });
  // clang-format on
}

}  // namespace
}  // namespace quenlor
