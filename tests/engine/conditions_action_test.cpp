// Action and aspectual-title condition kinds 1 to 10.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Sets up actions, custom actions and aspectual titles, then checks what the condition kinds on
// them answer. The setup function fills a bench, and the tables hand it to runKindCases together
// with their cases. A case gives a label, the kind, the required fields, the optional fields, the
// expected result list and, where needed, the filter item that is switched off. {1} is a match,
// {0} a failure and {} a neutral outcome, so {0} and {} must not be swapped when a case is
// changed.
void actionsAndTitles(ConditionBench& b) {
  // The row starts with a type code, 1 for a program action, then holds title, path and comm file.
  // Kind 2 compares with the third element and kind 3 with the fourth.
  b.add(TableId::Actions, Value::list({Value(1), T("Backup"), T("c:/prog.exe"), T("c:/comm.txt")}));
  b.add(TableId::Actions, Value::list({Value(1), T("Second"), T("c:/two.exe"), T("c:/two.txt")}));
  // Type code 0 marks a combination. Its sub-action stands where a program action keeps its path,
  // which is why kind 2 answers {1} for "Backup" when no action is named. The row ends there, so
  // kind 3 has no fourth element to compare for "Combo".
  b.add(TableId::Actions, Value::list({Value(0), T("Combo"), T("Backup")}));
  // Shares its title with a program action but lives in a table of its own. Kind 5 compares this
  // title exactly, so "backup" fails here although kind 2 accepts it as the name of the program
  // action.
  b.add(TableId::CActions, Value::list({T("Backup"), Value::list()}));
  // Aspects refer to words by Vocabulary index, so the words have to be entered before the title
  // rows are built.
  Value red(b.word("red")), smooth(b.word("smooth")), fast(b.word("fast")), round(b.word("round"));
  // Known to the Vocabulary but used in no aspect. The "blue" case of kind 8 therefore fails on
  // the aspect comparison, while "purple" already fails as an unknown word.
  b.word("blue");
  auto aspect = [](const Value& index, int degree) { return Value::list({index, Value(degree)}); };
  // A title row holds the name, the title's own aspects and its parts, and each part again has a
  // name and aspects. "red" sits on the title and "smooth" on a part, so kinds 8 and 10 can be
  // told apart: kind 8 finds "red", and kind 10 must not.
  b.add(TableId::AspectualLogic, Value::list({T("fruit"), Value::list({aspect(red, 50)}),
                                              Value::list({Value::list({T("skin"), Value::list({aspect(smooth, 10)})}),
                                                           Value::list({T("core"), Value::list()})})}));
  // A second title with different words shows whether a search stays inside the named title: "red"
  // fails for "car", and "fast" matches there.
  b.add(TableId::AspectualLogic,
        Value::list({T("car"), Value::list({aspect(fast, 90)}),
                     Value::list({Value::list({T("wheel"), Value::list({aspect(round, 5)})})})}));
}

TEST(ActionConditions, ActionsCombinationsAndCustomActions) {
  // Whether a switched-off or unknown action gives {0} or {} depends on the kind and on whether an
  // action is named. With Actions off, kind 3 is neutral for the named "Backup" but fails when no
  // action is named, while kind 2 fails in both situations. An unknown named action is neutral for
  // kind 2, and an empty title stays neutral for kind 1 even when the filter is off.
  runKindCases(
      {
          {"title in another case", 1, {"BACKUP"}, {}, "{1}"},
          {"unknown action", 1, {"nothing"}, {}, "{0}"},
          {"empty title is neutral", 1, {""}, {}, "{}"},
          {"empty title stays neutral when switched off", 1, {""}, {}, "{}", F::Actions},
          {"switched off", 1, {"Backup"}, {}, "{0}", F::Actions},

          {"path of the named action (any case)", 2, {"c:/prog.exe"}, {"backup"}, "{1}"},
          {"path of another action", 2, {"c:/two.exe"}, {"Backup"}, "{0}"},
          {"unknown named action is neutral", 2, {"c:/prog.exe"}, {"nope"}, "{}"},
          {"named action switched off", 2, {"c:/prog.exe"}, {"Backup"}, "{0}", F::Actions},
          {"any action's path", 2, {"c:/two.exe"}, {}, "{1}"},
          {"a combination's first sub-action counts as a path", 2, {"Backup"}, {}, "{1}"},
          {"no such path", 2, {"c:/none"}, {}, "{0}"},
          {"any path switched off", 2, {"c:/two.exe"}, {}, "{0}", F::Actions},

          {"comm file of the second action", 3, {"c:/two.txt"}, {"Second"}, "{1}"},
          {"comm file of another action", 3, {"c:/comm.txt"}, {"Second"}, "{0}"},
          {"named action switched off is neutral", 3, {"c:/comm.txt"}, {"Backup"}, "{}", F::Actions},
          {"any comm file", 3, {"c:/comm.txt"}, {}, "{1}"},
          {"any comm file switched off fails", 3, {"c:/comm.txt"}, {}, "{0}", F::Actions},
          {"a combination without element 4 never matches", 3, {"(Rand) 0"}, {"Combo"}, "{0}"},

          {"a combination (any case)", 4, {"combo"}, {}, "{1}"},
          {"a program action", 4, {"Backup"}, {}, "{0}"},
          {"unknown title is neutral", 4, {"unknown"}, {}, "{}"},
          {"combination switched off", 4, {"Combo"}, {}, "{0}", F::Actions},

          {"custom action", 5, {"Backup"}, {}, "{1}"},
          {"custom action names compare exactly", 5, {"backup"}, {}, "{0}"},
          {"empty custom action name fails", 5, {""}, {}, "{0}"},
          {"custom action switched off", 5, {"Backup"}, {}, "{0}", F::Actions},
      },
      actionsAndTitles);
}

TEST(ActionConditions, TitlesAspectsAndParts) {
  // In the optional fields of kind 10 the part comes first and the title second, so {"", "car"}
  // names a title without a part. An unknown title then fails, but it turns neutral once a part is
  // named as well. "round" with {"wheel", "fruit"} is also neutral, because "fruit" exists but has
  // no such part.
  runKindCases(
      {
          {"title", 7, {"fruit"}, {}, "{1}"},
          {"title in another case", 7, {"Fruit"}, {}, "{0}"},
          {"title switched off", 7, {"fruit"}, {}, "{0}", F::AspectualLogic},

          {"aspect of the named title", 8, {"red"}, {"fruit"}, "{1}"},
          {"named second title has its own aspects", 8, {"red"}, {"car"}, "{0}"},
          {"aspect of the second title", 8, {"fast"}, {"car"}, "{1}"},
          {"unknown named title is neutral", 8, {"red"}, {"boat"}, "{}"},
          {"named title switched off is neutral", 8, {"red"}, {"fruit"}, "{}", F::AspectualLogic},
          {"aspect of any title", 8, {"fast"}, {}, "{1}"},
          {"any title switched off fails", 8, {"red"}, {}, "{0}", F::AspectualLogic},
          {"word not in the Vocabulary", 8, {"purple"}, {"fruit"}, "{0}"},
          {"word not in the Vocabulary, any title", 8, {"purple"}, {}, "{0}"},
          {"aspect word typed in capitals", 8, {"Red"}, {}, "{0}"},
          {"a known word that is no aspect", 8, {"blue"}, {"fruit"}, "{0}"},

          {"part of the named title", 9, {"skin"}, {"fruit"}, "{1}"},
          {"part of another title", 9, {"skin"}, {"car"}, "{0}"},
          {"unknown named title is neutral", 9, {"skin"}, {"boat"}, "{}"},
          {"part of the named title switched off", 9, {"skin"}, {"fruit"}, "{0}", F::AspectualLogic},
          {"part of any title", 9, {"wheel"}, {}, "{1}"},
          {"a title aspect's word is no part", 9, {"red"}, {}, "{0}"},

          {"part aspect anywhere", 10, {"smooth"}, {}, "{1}"},
          {"a title aspect is no part aspect", 10, {"red"}, {}, "{0}"},
          {"part aspect anywhere switched off", 10, {"smooth"}, {}, "{0}", F::AspectualLogic},
          {"part aspect of the named title", 10, {"round"}, {"", "car"}, "{1}"},
          {"part aspect of another title", 10, {"round"}, {"", "fruit"}, "{0}"},
          {"unknown title without a part fails", 10, {"round"}, {"", "boat"}, "{0}"},
          {"part aspect of the named part in any title", 10, {"round"}, {"wheel"}, "{1}"},
          {"another part's aspect", 10, {"round"}, {"skin"}, "{0}"},
          {"unknown part in any title fails", 10, {"round"}, {"door"}, "{0}"},
          {"part and title named", 10, {"smooth"}, {"skin", "fruit"}, "{1}"},
          {"part without the aspect", 10, {"smooth"}, {"core", "fruit"}, "{0}"},
          {"known title lacking the part is neutral", 10, {"round"}, {"wheel", "fruit"}, "{}"},
          {"unknown title with a part is neutral", 10, {"smooth"}, {"skin", "boat"}, "{}"},
          {"part and title named, switched off", 10, {"smooth"}, {"skin", "fruit"}, "{0}", F::AspectualLogic},
      },
      actionsAndTitles);
}

TEST(ActionConditions, SearchesOverEmptyTablesFail) {
  // The setup enters "red" and "smooth" as words, so the {0} of kinds 8 and 10 comes from the lack
  // of titles and not from an unknown word.
  runKindCases(
      // clang-format off
      {
          {"no actions", 1, {"Backup"}, {}, "{0}"},
          {"no action paths", 2, {"c:/prog.exe"}, {}, "{0}"},
          {"no custom actions", 5, {"Backup"}, {}, "{0}"},
          {"no titles", 7, {"fruit"}, {}, "{0}"},
          {"no titles for an aspect", 8, {"red"}, {}, "{0}"},
          {"no titles for a part", 9, {"skin"}, {}, "{0}"},
          {"no titles for a part aspect", 10, {"smooth"}, {}, "{0}"},
      },
      [](ConditionBench& b) { b.word("red"); b.word("smooth"); });
  // clang-format on
}

}  // namespace
}  // namespace quenlor
