// Personality condition kinds 72 to 100: ethics, motivations, fears, likes,
// dislikes, opinions, humor and the emotion aspect.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Builds one fixed set of personality records and asks it yes-or-no questions through the shared
// case runner. A case holds a title, the condition kind, its blanks, its optional blanks and the
// expected answer list, and may end with the switch that is turned off for it. The aspect, code
// and parameter built here sit first in an Ethics, Motivations, Fears or Humor record, but second
// in a Likes or Opinions record, behind a flag or a text. Expected answers depend on the order in
// which records are added, because the first record of an aspect decides for it.
Value triple(const char* aspect, int code, Value parameter) { return Value::list({T(aspect), Value(code), parameter}); }

// Ethics, Motivations, Fears, Humor {{aspect, code, parameter}, strength};
// Likes {flag, {aspect, code, parameter}, strength}; Opinions {text, {...}, strength}.
void character(ConditionBench& b) {
  b.add(TableId::Ethics, Value::list({triple("courage", 12, Value(5)), Value(80)}));
  // A second courage record behind the one of strength 80. Asking kind 73 for 60 and courage must
  // give 0, since the search stops at the first courage record and does not go on to this one.
  b.add(TableId::Ethics, Value::list({triple("courage", 13, Value(6)), Value(60)}));
  // Strength 0 is what the text "none" is read as, so that case answers 1 here. The parameter is
  // the real number 2.0 and must equal the typed "2".
  b.add(TableId::Ethics, Value::list({triple("honesty", 13, Value(2.0)), Value(0)}));
  b.add(TableId::Motivations, Value::list({triple("money", 14, Value(9)), Value(40)}));
  b.add(TableId::Fears, Value::list({triple("spiders", 12, Value(1)), Value(99)}));
  // The flag in front tells a like (1) from a dislike (0). Both live in this one table, so a
  // matching aspect is not enough for an answer.
  b.add(TableId::Likes, Value::list({Value(1), triple("music", 14, Value(2)), Value(70)}));
  b.add(TableId::Likes, Value::list({Value(0), triple("rain", 12, Value(3)), Value(50)}));
  // snow and noise are each entered twice with opposite flags. For snow the like comes first, so
  // kind 88 answers 0 although a dislike follows; for noise the dislike comes first, so kind 84
  // answers 0. Swapping the two records of a pair would turn its answer around.
  b.add(TableId::Likes, Value::list({Value(1), triple("snow", 12, Value(3)), Value(50)}));
  b.add(TableId::Likes, Value::list({Value(0), triple("snow", 13, Value(4)), Value(20)}));
  b.add(TableId::Likes, Value::list({Value(0), triple("noise", 13, Value(1)), Value(10)}));
  b.add(TableId::Likes, Value::list({Value(1), triple("noise", 12, Value(8)), Value(90)}));
  // The text in front is the opinion itself. Kinds 92 and 100 must look at "food" and give 0 for
  // "good".
  b.add(TableId::Opinions, Value::list({T("good"), triple("food", 13, Value(4)), Value(30)}));
  b.add(TableId::Humor, Value::list({triple("puns", 12, Value(6)), Value(90)}));
}

// Each list takes three neighbouring kinds: aspect held, strength, parameter. The last two expect
// the number in the first blank and the aspect in the second, so a lone "courage" for kind 73
// gives 0. The wrong-field cases reuse numbers that do occur in the record: 80 is courage's
// strength, so it must fail as its parameter, which is 5.
TEST(PersonalityConditions, EthicsMotivationsAndFears) {
  runKindCases(
      {
          {"ethic aspect", 72, {"courage"}, {}, "{1}"},
          {"aspects compare exactly", 72, {"Courage"}, {}, "{0}"},
          {"an empty aspect is never held", 72, {""}, {}, "{0}"},
          {"a motivation is no ethic", 72, {"money"}, {}, "{0}"},
          {"ethic switched off", 72, {"courage"}, {}, "{0}", F::Personality},
          {"strength", 73, {"80", "courage"}, {}, "{1}"},
          {"strength compares by value", 73, {"80.0", "courage"}, {}, "{1}"},
          {"another strength", 73, {"79", "courage"}, {}, "{0}"},
          {"only the first record of an aspect counts", 73, {"60", "courage"}, {}, "{0}"},
          {"a text that is no number reads as 0", 73, {"none", "honesty"}, {}, "{1}"},
          {"the aspect is the second blank", 73, {"courage"}, {}, "{0}"},
          {"strength switched off", 73, {"80", "courage"}, {}, "{0}", F::Personality},
          {"parameter", 74, {"5", "courage"}, {}, "{1}"},
          {"parameter stored as a real number", 74, {"2", "honesty"}, {}, "{1}"},
          {"the strength is no parameter", 74, {"80", "courage"}, {}, "{0}"},

          {"motivation aspect", 76, {"money"}, {}, "{1}"},
          {"motivation strength", 77, {"40", "money"}, {}, "{1}"},
          {"motivation parameter", 78, {"9", "money"}, {}, "{1}"},
          {"an ethic is no motivation", 77, {"80", "courage"}, {}, "{0}"},
          {"fear aspect", 80, {"spiders"}, {}, "{1}"},
          {"fear strength", 81, {"99", "spiders"}, {}, "{1}"},
          {"fear parameter", 82, {"1", "spiders"}, {}, "{1}"},
          {"fear parameter of another value", 82, {"2", "spiders"}, {}, "{0}"},
          {"fear switched off", 80, {"spiders"}, {}, "{0}", F::Personality},
      },
      character);
}

// Kinds 84 to 86 and 88 to 90 mirror each other over the same table. The crossed cases use the
// record's true strength and parameter, such as 50 and 3 for rain, so the flag alone is what makes
// them fail.
TEST(PersonalityConditions, LikesAndDislikes) {
  runKindCases(
      {
          {"like", 84, {"music"}, {}, "{1}"},
          {"like strength", 85, {"70", "music"}, {}, "{1}"},
          {"like parameter", 86, {"2", "music"}, {}, "{1}"},
          {"a dislike is no like", 84, {"rain"}, {}, "{0}"},
          {"a dislike's strength is no like strength", 85, {"50", "rain"}, {}, "{0}"},
          {"a dislike's parameter is no like parameter", 86, {"3", "rain"}, {}, "{0}"},
          {"first record a dislike, a later one a like", 84, {"noise"}, {}, "{0}"},
          {"like switched off", 84, {"music"}, {}, "{0}", F::Personality},

          {"dislike", 88, {"rain"}, {}, "{1}"},
          {"dislike strength", 89, {"50", "rain"}, {}, "{1}"},
          {"dislike parameter", 90, {"3", "rain"}, {}, "{1}"},
          {"a like is no dislike", 88, {"music"}, {}, "{0}"},
          {"a like's strength is no dislike strength", 89, {"70", "music"}, {}, "{0}"},
          {"a like's parameter is no dislike parameter", 90, {"2", "music"}, {}, "{0}"},
          {"first record a like, a later one a dislike", 88, {"snow"}, {}, "{0}"},
          {"the later dislike's strength is never compared", 89, {"20", "snow"}, {}, "{0}"},
          {"dislike switched off", 88, {"rain"}, {}, "{0}", F::Personality},
      },
      character);
  runKindCases(
      {
          {"no likes", 84, {"music"}, {}, "{0}"},
          {"no likes to be strong", 85, {"70", "music"}, {}, "{0}"},
          {"no dislikes", 88, {"rain"}, {}, "{0}"},
          {"no dislikes to have parameters", 90, {"3", "rain"}, {}, "{0}"},
      },
      [](ConditionBench& b) {
        character(b);
        // Emptying the table after the full setup leaves the other personality lists filled, so
        // the zeros show that likes and dislikes are not looked for there.
        b.table(TableId::Likes) = Value::list();
      });
}

// Opinions and humor follow the same three-kind pattern. The text "4.0" matches the stored whole
// number 4, because numbers are compared by value and not by spelling.
TEST(PersonalityConditions, OpinionsAndHumor) {
  runKindCases(
      {
          {"opinion aspect", 92, {"food"}, {}, "{1}"},
          {"the opinion text is no aspect", 92, {"good"}, {}, "{0}"},
          {"opinion strength", 93, {"30", "food"}, {}, "{1}"},
          {"opinion parameter", 94, {"4", "food"}, {}, "{1}"},
          {"opinion parameter by value", 94, {"4.0", "food"}, {}, "{1}"},
          {"the strength is no opinion parameter", 94, {"30", "food"}, {}, "{0}"},
          {"opinion switched off", 92, {"food"}, {}, "{0}", F::Personality},

          {"humor aspect", 96, {"puns"}, {}, "{1}"},
          {"humor strength", 97, {"90", "puns"}, {}, "{1}"},
          {"humor parameter", 98, {"6", "puns"}, {}, "{1}"},
          {"the parameter is no humor strength", 97, {"6", "puns"}, {}, "{0}"},
          {"humor strength with the aspect in the first blank", 97, {"puns"}, {}, "{0}"},
          {"humor switched off", 98, {"6", "puns"}, {}, "{0}", F::Personality},
      },
      character);
}

// Kind 100 asks whether the aspect occurs in any of the personality lists. The strength plays no
// part: honesty is held although its strength is 0. Dislikes and fears count as much as likes.
TEST(PersonalityConditions, EmotionAspects) {
  runKindCases(
      {
          {"held by humor", 100, {"puns"}, {}, "{1}"},
          {"held by an opinion", 100, {"food"}, {}, "{1}"},
          {"held by a like", 100, {"music"}, {}, "{1}"},
          {"held by a dislike", 100, {"rain"}, {}, "{1}"},
          {"held by an ethic", 100, {"honesty"}, {}, "{1}"},
          {"held by a motivation", 100, {"money"}, {}, "{1}"},
          {"held only by a fear", 100, {"spiders"}, {}, "{1}"},
          {"held by no list", 100, {"boredom"}, {}, "{0}"},
          {"an empty aspect", 100, {""}, {}, "{0}"},
          {"an opinion's text is no aspect", 100, {"good"}, {}, "{0}"},
          {"emotion aspect switched off", 100, {"spiders"}, {}, "{0}", F::Personality},
      },
      character);
}

}  // namespace
}  // namespace quenlor
