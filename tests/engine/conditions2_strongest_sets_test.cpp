// Strongest-form, set, custom-function and association-block condition
// kinds 110 to 126 (113 and 114 are with the evaluation frame).

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"
#include "core/code_tables.hpp"
#include "engine/conditions/strongest_set_function.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Covers conditions that pick a word's heaviest form, find a named set or function, follow script
// sets, or compare association blocks. The links built here tie a word and a form code to a
// weight, and the strongest-form functions return the code of the heaviest link, or 0 when the
// word has none. The later tests fill other tables and mostly check places and exact names. The
// cycle test evaluates a whole condition set instead of single kinds, since it depends on the list
// of sets being evaluated.
Value link(std::int64_t word, int form, double weight) {
  return Value::list({Value::list({Value(word), Value(form)}), Value(weight)});
}

// dog: tags 2 (prowh) and, heavier, 5 (determiner); roles 2 and, heavier, 1.
// cat: tag 6 (adverb) only. tie: tags 3 and 9 of equal weight.
void forms(ConditionBench& b) {
  for (const char* w : {"a", "b", "c"}) b.word(w);
  std::int64_t dog = b.word("dog"), cat = b.word("cat"), tie = b.word("tie");
  // bird is known but gets no links, while fish in the test below is never entered. Both must give
  // 0.
  b.word("bird");
  // The weights are tiny but still distinct doubles. Comparing them with a tolerance, or
  // multiplying two of them, which underflows to 0, would lose the difference between 3e-250 and
  // 7e-250.
  b.add(TableId::preSyntax, link(dog, 2, 3e-250));
  b.add(TableId::preSyntax, link(cat, 6, 1e-250));
  // dog's heavier tag comes after its lighter one, with a record of cat in between, so taking the
  // first record of the word would give 2 instead of 5.
  b.add(TableId::preSyntax, link(dog, 5, 7e-250));
  b.add(TableId::preSyntax, link(tie, 3, 2e-250));
  b.add(TableId::preSyntax, link(tie, 9, 2e-250));
  b.add(TableId::Semantics, link(dog, 2, 1e-250));
  b.add(TableId::Semantics, link(dog, 1, 4e-250));
  b.add(TableId::Semantics, link(cat, 3, 1e-250));
}

TEST(StrongestForms, HeaviestRecordOfTheWord) {
  ConditionBench b;
  forms(b);
  struct Case {
    const char* word;
    std::int64_t syntax, semantic;
  };
  // The functions are called directly here, so a failure points to the lookup and not to the
  // reading of tag names. "Dog" gives 0 because the word is looked up as typed.
  for (const Case& c :
       std::vector<Case>{{"dog", 5, 1}, {"cat", 6, 3}, {"Dog", 0, 0}, {"bird", 0, 0}, {"fish", 0, 0}, {"", 0, 0}}) {
    EXPECT_EQ(strongestSyntaxForm(b.agent, T(c.word)), c.syntax) << c.word;
    EXPECT_EQ(strongestSemanticForm(b.agent, T(c.word)), c.semantic) << c.word;
  }
  // Of equal weights the weight sort keeps the earlier record first.
  EXPECT_EQ(strongestSyntaxForm(b.agent, T("tie")), 3);
}

// The first blank may name several forms, and each gets its own value: "det d prowh" stands for
// the codes 5, 5 and 2, and dog's strongest is 5, hence 1,1,0. A blank that names nothing gives an
// empty list, even with the switch off, so this is settled before the switch counts. Tag names
// ignore case while role words do not.
TEST(StrongestForms, Conditions) {
  runKindCases(
      {
          {"the strongest tag", 110, {"determiner", "dog"}, {}, "{1}"},
          {"tag names in any case and alias", 110, {"DET", "dog"}, {}, "{1}"},
          {"a weaker tag", 110, {"prowh", "dog"}, {}, "{0}"},
          {"one value per tag named", 110, {"det d prowh", "dog"}, {}, "{1,1,0}"},
          {"a word naming no tag", 110, {"colour", "dog"}, {}, "{0}"},
          {"a word without syntax records", 110, {"determiner", "bird"}, {}, "{0}"},
          {"no tag named is neutral", 110, {"", "dog"}, {}, "{}"},
          {"blanks only are neutral", 110, {"   ", "dog"}, {}, "{}"},
          {"no tag named is neutral, switched off too", 110, {"", "dog"}, {}, "{}", F::Mimic},
          {"tag switched off", 110, {"determiner", "dog"}, {}, "{0}", F::Mimic},

          {"the strongest role", 111, {"subject", "dog"}, {}, "{1}"},
          {"a role alias", 111, {"s", "dog"}, {}, "{1}"},
          {"role words compare exactly", 111, {"Subject", "dog"}, {}, "{0}"},
          {"a weaker role", 111, {"object", "dog"}, {}, "{0}"},
          {"verb", 111, {"v", "cat"}, {}, "{1}"},
          {"a word without semantic records", 111, {"subject", "bird"}, {}, "{0}"},
          {"a word naming no role", 111, {"colour", "bird"}, {}, "{0}"},
          {"role switched off", 111, {"subject", "dog"}, {}, "{0}", F::Mimic},
      },
      forms);
}

Value named(const char* name, Value content = Value::list()) { return Value::list({T(name), content}); }

void namedThings(ConditionBench& b) {
  b.add(TableId::CSets, named("first"));
  // The mark belongs to the stored name, so a script set is found only with it. It also takes a
  // place in the table like the others, which makes "third" number 3.
  b.add(TableId::CSets, named("~~~script", T("RETTRUE")));
  b.add(TableId::CSets, named("third"));
  b.add(TableId::ESets, named("glow"));
  b.add(TableId::ESets, named("~~~fx", T("PUTS hi")));
  b.add(TableId::CActions, named("wave"));
  b.add(TableId::CActions, named("bow"));
  // A custom function is {title, input, list}, whereas an inductive-learning rule starts with its
  // input. This is why "hello" answers kind 122 but not kind 124.
  b.add(TableId::ILExtensions, Value::list({T("greet"), T("hello"), Value::list()}));
  b.add(TableId::ILExtensions, Value::list({T("star"), T("i like *"), Value::list()}));
  b.add(TableId::InductiveLearning, Value::list({T("good morning"), Value::list()}));
}

// The answer is the place in the table, so the order of the setup decides the expected numbers.
// The same names are tried across kinds to show that each kind searches its own table.
TEST(SetConditions, NamedSetsAndCustomActions) {
  runKindCases(
      {
          {"the third condition set", 115, {"third"}, {}, "{3}"},
          {"a script set under its stored name", 115, {"~~~script"}, {}, "{2}"},
          {"a script set without its mark", 115, {"script"}, {}, "{0}"},
          {"set names compare exactly", 115, {"First"}, {}, "{0}"},
          {"an unknown set", 115, {"missing"}, {}, "{0}"},
          {"an empty name", 115, {""}, {}, "{0}"},
          {"an effect set", 117, {"glow"}, {}, "{1}"},
          {"a script effect set", 117, {"~~~fx"}, {}, "{2}"},
          {"a condition set is no effect set", 117, {"first"}, {}, "{0}"},
          {"a custom action", 119, {"bow"}, {}, "{2}"},
          {"custom action names compare exactly", 119, {"Bow"}, {}, "{0}"},
          {"an effect set is no custom action", 119, {"glow"}, {}, "{0}"},
          // These three read no switch, not even the one of the actions.
          {"condition set with the actions off", 115, {"first"}, {}, "{1}", F::Actions},
          {"effect set with the actions off", 117, {"glow"}, {}, "{1}", F::Actions},
          {"custom action with the actions off", 119, {"wave"}, {}, "{1}", F::Actions},
      },
      namedThings);
}

// Kind 121 gives the function's place, 2 for star, while kind 122 is a plain yes or no and gives 1
// for star's input. Inputs are compared as text here: "i like *" finds itself, but "i like cake"
// is not matched against the wildcard.
TEST(SetConditions, CustomFunctionsAndInductiveInputs) {
  runKindCases(
      {
          {"a custom function", 121, {"star"}, {}, "{2}"},
          {"titles compare exactly", 121, {"Star"}, {}, "{0}"},
          {"custom function switched off", 121, {"greet"}, {}, "{0}", F::InductiveLearning},

          {"the named function's input", 122, {"hello"}, {"greet"}, "{1}"},
          {"inputs compare exactly", 122, {"Hello"}, {"greet"}, "{0}"},
          {"another function's input", 122, {"hello"}, {"star"}, "{0}"},
          {"an unknown function", 122, {"hello"}, {"wave"}, "{0}"},
          {"any function's input", 122, {"hello"}, {}, "{1}"},
          {"a wildcard in the pattern matches only itself", 122, {"i like cake"}, {}, "{0}"},
          {"the pattern as text", 122, {"i like *"}, {"star"}, "{1}"},
          {"an empty input", 122, {""}, {}, "{0}"},
          {"named function switched off", 122, {"hello"}, {"greet"}, "{0}", F::InductiveLearning},
          {"any function switched off", 122, {"hello"}, {}, "{0}", F::InductiveLearning},

          {"an inductive-learning input", 124, {"good morning"}, {}, "{1}"},
          {"an input of no rule", 124, {"good evening"}, {}, "{0}"},
          {"a custom function's input is no rule's", 124, {"hello"}, {}, "{0}"},
          {"inductive input switched off", 124, {"good morning"}, {}, "{0}", F::InductiveLearning},
      },
      namedThings);
}

TEST(SetConditions, CyclesThroughScriptSetsEnd) {
  // A asks for the script set, whose script asks for A again: the inner A is
  // already being evaluated, so it counts as not met instead of nesting on.
  for (std::int64_t kind : {113, 114}) {
    // A fresh bench for each kind keeps sets, script answers and the run count of the first round
    // out of the second.
    ConditionBench b;
    b.addSet(conditionSet("A", {condition(Value(kind), {T("~~~s")})}));
    // The content is a text instead of a list of conditions. The same text is the key under which
    // the scripted answer is stored, so the two must stay identical.
    b.addSet(Value::list({T("~~~s"), T("CONDRMET A r")}));
    b.scripts.answers["CONDRMET A r"] = true;
    int runs = 0;
    std::int64_t inner = -1;
    // Runs in the middle of the outer evaluation, while A is still marked as active. The count
    // stops the callback after ten runs, so that a broken cycle check shows up as failed
    // expectations and not as a stack overflow.
    b.scripts.onRun = [&](const std::string&) {
      if (++runs > 10) return;
      inner = ConditionsAreMet(T("A"), b.ctx);
    };
    // The script answers true both times. Kind 113 passes that on and A is met; kind 114 turns it
    // around and A is not.
    EXPECT_EQ(ConditionsAreMet(T("A"), b.ctx), kind == 113 ? 1 : 0) << kind;
    EXPECT_EQ(runs, 1) << kind;
    EXPECT_EQ(inner, 0) << kind;
    // The marks must be taken off again on the way out; a leftover one would make the next
    // evaluation of that set count as not met.
    EXPECT_TRUE(b.state.activeSets.empty()) << kind;
  }
}

// Word blocks (item kind 3.2) and a block of kind 1.1.
void blocks(ConditionBench& b) {
  auto block = [](double kind, Value parameters) { return Value::list({Value(kind), parameters}); };
  // Parameters are stored either as one text or as a list of words, and the two entries mix both
  // forms. The comparison has to treat "good bye" and {good, bye} as equal.
  b.add(TableId::AExt, Value::list({block(3.2, T("hello")), block(1.1, Value::list({T("big"), T("dog")}))}));
  b.add(TableId::AExt, Value::list({block(3.2, Value::list({T("good"), T("bye")})), block(3.2, T("farewell"))}));
}

// Blanks are the kind name and parameters of the first block, then optionally those of the second.
// Typed parameters are split into words and ignore case, so "Good bye" fits but "goodbye", a
// single word, does not. "big, dog" becomes three words with the comma and fails against two.
// Order counts: the same blocks asked in reverse give 0.
TEST(AssociationBlockConditions, FirstAndSecondBlocks) {
  std::string word = toString(itemKindName(Value(3.2)));
  std::string other = toString(itemKindName(Value(1.1)));
  // A fatal check, because the cases below spell the name in lower case to prove exact comparison;
  // with any other name that case would prove nothing.
  ASSERT_EQ(word, "Word");
  runKindCases(
      {
          {"first block alone", 126, {word, "Hello"}, {}, "{1}"},
          {"kind names compare exactly", 126, {"word", "hello"}, {}, "{0}"},
          {"parameters stored as a word list", 126, {word, "Good bye"}, {}, "{1}"},
          {"other parameters", 126, {word, "goodbye"}, {}, "{0}"},
          {"punctuation is a word of its own", 126, {word, "hello"}, {other, "big, dog"}, "{0}"},
          {"both blocks, words as stored", 126, {word, "hello"}, {other, "BIG dog"}, "{1}"},
          {"a second block of another kind", 126, {word, "hello"}, {word, "big dog"}, "{0}"},
          {"the second entry's blocks", 126, {word, "good bye"}, {word, "Farewell"}, "{1}"},
          {"blocks in the reverse order", 126, {other, "big dog"}, {word, "hello"}, "{0}"},
          {"association switched off", 126, {word, "hello"}, {}, "{0}", F::Actions},
      },
      blocks);
  runKindCases({{"no associative extensions", 126, {word, "hello"}, {}, "{0}"}}, [](ConditionBench&) {});
}

}  // namespace
}  // namespace quenlor
