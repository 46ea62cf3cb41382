// Direct-logic, abstract-trait and environment-object condition kinds 19 to 27.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// dog Is Always animal; cat Is Never dog; and, when dog is always an animal,
// bird equals flyer.
void directLogic(ConditionBench& b) {
  // Stores two word indices as an association and returns its position counted from 1, which is
  // the table size right after the add. Relations refer to associations by this position, so
  // nothing may be added between the two steps.
  auto pair = [&](const char* a, const char* c) {
    b.add(TableId::AssociationList, Value::list({Value(b.word(a)), Value(b.word(c))}));
    return Value(static_cast<std::int64_t>(b.table(TableId::AssociationList).size()));
  };
  // In a table that starts empty these become positions 1, 2 and 3.
  Value dogAnimal = pair("dog", "animal"), catDog = pair("cat", "dog"), birdFlyer = pair("bird", "flyer");
  // A plain fact is a row with one relation: the code, here 4 for "is always", and a list of
  // association positions. The next row uses code 5 for "is never".
  b.add(TableId::DirectLogic, Value::list({Value::list({Value(4), Value::list({dogAnimal})})}));
  b.add(TableId::DirectLogic, Value::list({Value::list({Value(5), Value::list({catDog})})}));
  // A rule has two lists, conclusions and then conditions. Its condition, code 4 on dog and
  // animal, is the fact stored first, so the conclusion, code 1 (equals) on bird and flyer, holds.
  b.add(TableId::DirectLogic, Value::list({Value::list({Value::list({Value(1), Value::list({birdFlyer})})}),
                                           Value::list({Value::list({Value(4), Value::list({dogAnimal})})})}));
}

TEST(DirectConditions, RelationsThroughTheInference) {
  // Kind 19 accepts a stated "is always" as an equals, but not the reverse: bird and flyer answer
  // {1} to kind 19 and {0} to kind 22, because the rule concludes only code 1. In the same way "is
  // never" on cat and dog satisfies kind 20. Pairs match in either word order.
  runKindCases(
      {
          {"is always implies equals", 19, {"dog", "animal"}, {}, "{1}"},
          {"asked in the other order", 19, {"animal", "dog"}, {}, "{1}"},
          {"concluded by a rule", 19, {"bird", "flyer"}, {}, "{1}"},
          {"unrelated words", 19, {"dog", "cat"}, {}, "{0}"},
          {"equals switched off", 19, {"dog", "animal"}, {}, "{0}", F::DirectLogic},
          {"is never implies doesn't equal", 20, {"cat", "dog"}, {}, "{1}"},
          {"doesn't equal of an is-always pair", 20, {"dog", "animal"}, {}, "{0}"},
          {"nothing infers", 21, {"dog", "animal"}, {}, "{0}"},
          {"is always", 22, {"animal", "dog"}, {}, "{1}"},
          {"a concluded equals is not an is-always", 22, {"bird", "flyer"}, {}, "{0}"},
          {"is never", 23, {"dog", "cat"}, {}, "{1}"},
          {"words typed in capitals are other words", 19, {"Dog", "animal"}, {}, "{0}"},
      },
      directLogic);
}

TEST(DirectConditions, AskingADirectQuestionLearnsNoWords) {
  ConditionBench b;
  directLogic(b);
  // Keeps the whole table and not just its size, so that a raised weight on "dog" or "animal"
  // would be noticed as well as a new row. Comparative questions do change the Vocabulary, direct
  // ones must not.
  Value before = b.table(TableId::Vocabulary);
  EXPECT_EQ(b.results(20, {T("unicorn"), T("griffin")}), "{0}");
  EXPECT_EQ(b.results(20, {T("unicorn"), T("griffin")}), "{0}");
  b.filters.setChecked(F::DirectLogic, false);
  EXPECT_EQ(b.results(19, {T("dog"), T("animal")}), "{0}");
  EXPECT_EQ(b.table(TableId::Vocabulary), before);
}

void traitsAndEnvironment(ConditionBench& b) {
  Value red(b.word("red")), smooth(b.word("smooth")), courage(b.word("courage")), anger(b.word("anger"));
  Value weight(b.word("weight"));
  // The title and its part carry no aspects of their own, so the kind 26 matches come from the
  // Environment elements.
  b.add(TableId::AspectualLogic,
        Value::list({T("fruit"), Value::list(), Value::list({Value::list({T("skin"), Value::list()})})}));
  // An element holds the object's name, a reference and a pair of word index and degree. A plain
  // number refers to a title by position, and a list refers to a part: part position first, then
  // title position.
  auto element = [&](const char* object, Value ref, const Value& aspect, double degree) {
    b.add(TableId::Environment, Value::list({T(object), ref, Value::list({aspect, Value(degree)})}));
  };
  element("apple", Value(1), red, 80);
  element("apple", Value::list({Value(1), Value(1)}), smooth, 40);
  // Degrees of 60, 50 and 40 lie above, at and below the limit of 50 in "brave", so the strict
  // comparison is checked on both sides and at the limit.
  element("knight", Value(1), courage, 60);
  element("squire", Value(1), courage, 50);
  element("page", Value(1), courage, 40);
  element("monk", Value(1), anger, 5);
  element("hermit", Value(1), anger, 10);
  // This object has elements, but none with the aspect of "brave". That makes kind 27 neutral,
  // whereas an object without elements gives {0}.
  element("rock", Value(1), weight, 99);
  element("hero", Value(1), courage, 60);
  element("hero", Value(1), courage, 80);
  // The aspect is stored as text here and as an index in the elements, so it has to be found in
  // the Vocabulary before the two can be compared. Kind 23 asks for a degree above the limit and
  // kind 24 for one below it.
  auto trait = [&](const char* name, const char* aspect, int kind, const Value& degree) {
    b.add(TableId::AbstractLogic, Value::list({T(name), T(aspect), Value(kind), degree}));
  };
  trait("brave", "courage", 23, Value(50));
  trait("calm", "anger", 24, Value(10));
  trait("bold", "courage", 23, Value(0));
  trait("still", "anger", 24, Value(0));
  // "ghost" is never entered as a word, so this trait's aspect cannot be resolved and kind 27
  // answers {0}.
  trait("lost", "ghost", 23, Value(5));
  trait("duo", "courage", 23, Value(50));
  trait("duo", "courage", 23, T("70"));  // a degree stored as text is read as its number
}

TEST(AbstractConditions, TraitsAndObjectAspects) {
  runKindCases(
      {
          {"abstract trait", 25, {"brave"}, {}, "{1}"},
          {"trait in another case", 25, {"Brave"}, {}, "{0}"},
          {"empty trait", 25, {""}, {}, "{0}"},
          {"trait switched off", 25, {"brave"}, {}, "{0}", F::AbstractLogic},

          {"aspect of the title itself", 26, {"red", "fruit", "apple"}, {}, "{1}"},
          {"an element of a part does not answer for the title", 26, {"smooth", "fruit", "apple"}, {}, "{0}"},
          {"aspect of the named part", 26, {"smooth", "fruit", "apple"}, {"skin"}, "{1}"},
          {"an element of the title does not answer for a part", 26, {"red", "fruit", "apple"}, {"skin"}, "{0}"},
          {"unknown title", 26, {"red", "car", "apple"}, {}, "{0}"},
          {"another object", 26, {"red", "fruit", "pear"}, {}, "{0}"},
          {"aspect word not in the Vocabulary", 26, {"green", "fruit", "apple"}, {}, "{0}"},
          {"object aspect switched off", 26, {"red", "fruit", "apple"}, {}, "{0}", F::Environment},
      },
      traitsAndEnvironment);
}

TEST(AbstractConditions, ObjectIsTrait) {
  // Kind 27 gives one result for each pairing of trait entry and matching element, with the
  // entries in the outer loop. For "hero" and "duo" the limit 50 is checked against 60 and 80,
  // then 70 against 60 and 80, which gives {1,1,0,1}. With limit 0, "bold" accepts 40, while
  // "still" rejects 5 because 5 is not below 0.
  runKindCases(
      {
          {"exists above the degree", 27, {"knight", "brave"}, {}, "{1}"},
          {"exists at the degree", 27, {"squire", "brave"}, {}, "{0}"},
          {"exists below the degree", 27, {"page", "brave"}, {}, "{0}"},
          {"void below the degree", 27, {"monk", "calm"}, {}, "{1}"},
          {"void at the degree", 27, {"hermit", "calm"}, {}, "{0}"},
          {"void with degree 0", 27, {"monk", "still"}, {}, "{0}"},
          {"exists with degree 0", 27, {"page", "bold"}, {}, "{1}"},
          {"object without the trait's aspects is neutral", 27, {"rock", "brave"}, {}, "{}"},
          {"trait aspect missing from the Vocabulary", 27, {"rock", "lost"}, {}, "{0}"},
          {"unknown trait", 27, {"knight", "timid"}, {}, "{0}"},
          {"object without elements", 27, {"ghost", "brave"}, {}, "{0}"},
          {"two entries times two elements", 27, {"hero", "duo"}, {}, "{1,1,0,1}"},
          {"environment switched off", 27, {"knight", "brave"}, {}, "{0}", F::Environment},
          {"abstract logic switched off", 27, {"knight", "brave"}, {}, "{0}", F::AbstractLogic},
      },
      traitsAndEnvironment);
}

TEST(AbstractConditions, EmptyTables) {
  runKindCases(
      {
          {"no environment", 26, {"red", "fruit", "apple"}, {}, "{0}"},
          {"no abstract logic", 27, {"knight", "brave"}, {}, "{0}"},
          {"no trait", 25, {"brave"}, {}, "{0}"},
      },
      [](ConditionBench& b) {
        // With the word and the title both known, the {0} of kind 26 is due to the empty
        // Environment.
        b.word("red");
        b.add(TableId::AspectualLogic, Value::list({T("fruit"), Value::list(), Value::list()}));
      });
}

}  // namespace
}  // namespace quenlor
