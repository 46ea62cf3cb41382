/*
 * Calls the aspectual model straight on an Agent, with no window open. A title in the
 * AspectualLogic table is a name, a list of aspects and a list of parts; a part is a name with its
 * own aspects, and an aspect pairs a vocabulary position with a degree. The functions take the
 * panel's choices as optional texts, work on that table and hand back a result carrying a message,
 * a changed flag or texts for the fields. The tests go from refused calls to adding and loading,
 * and end with the references that the Environment table holds into this one.
 */
#include "ui/logic/aspectual_model.hpp"

#include <gtest/gtest.h>

#include "core/weighted.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

using testing::L;
using testing::T;

// Stands for a list with nothing selected; an Item holding a text is the selected line.
const Item none = std::nullopt;
Item item(const char* s) { return std::string(s); }

TEST(AspectualModel, ChecksAnswerTheirMessageAndChangeNothing) {
  struct Case {
    std::function<AspectualResult(Agent&)> op;
    const char* text;
    const char* title;
  };
  // The rows also tell a missing choice from a stale one. Title "bus" is chosen but not in the
  // table, and its part gets the same message as no part at all; aspect "blue" is chosen but not
  // held by the wheel, and gets the loading error instead of the "must select" text.
  const Case cases[] = {
      // clang-format off
      {[](Agent& a) { return addAspectualTitle(a, ""); }, "You must enter the name of the Title to add.", "No Title Entered"},
      {[](Agent& a) { return removeAspectualTitleItem(a, none); }, "You must select a Title to remove.", "No Title Selected"},
      {[](Agent& a) { return addAspectualPart(a, none, "door"); }, "You Must select The title to add to.", "No Title Selected"},
      {[](Agent& a) { return addAspectualPart(a, item("car"), ""); }, "You must enter a Part name.", "No Part Entered"},
      {[](Agent& a) { return removeAspectualPartItem(a, item("bus"), item("wheel")); },
       "You Must select the Part and Title owner to remove.", "No Part Selected"},
      {[](Agent& a) { return removeAspectualPartItem(a, item("car"), none); },
       "You Must select the Part and Title owner to remove.", "No Part Selected"},
      {[](Agent& a) { return addTitleAspectFields(a, "", "3", item("car")); }, "You must enter an aspect to add.",
       "No Aspect Entered"},
      {[](Agent& a) { return addTitleAspectFields(a, "red", "", item("car")); }, "You must enter an aspect degree.",
       "No Degree Entered"},
      {[](Agent& a) { return addTitleAspectFields(a, "red", "3", none); }, "You must select a title to add aspect to.",
       "No Title Selected"},
      {[](Agent& a) { return addPartAspectFields(a, none, item("wheel"), "red", "3"); },
       "You must select a title to add to.", "No Title Selected"},
      {[](Agent& a) { return addPartAspectFields(a, item("car"), none, "red", "3"); }, "You must select a part to add to.",
       "No Part Selected"},
      {[](Agent& a) { return removeTitleAspectItem(a, none, item("red")); }, "You must select a title to remove from.",
       "No Title Selected"},
      {[](Agent& a) { return removeTitleAspectItem(a, item("car"), none); }, "You must select an aspect to remove.",
       "No Aspect Selected"},
      {[](Agent& a) { return removePartAspectItem(a, item("car"), none, item("red")); },
       "You must select a part to remove from.", "No Part Selected"},
      {[](Agent& a) { return loadTitleAspect(a, none, item("red")); }, "You must select a title to load from.",
       "No Title Selected"},
      {[](Agent& a) { return loadPartAspect(a, item("car"), none, item("red")); }, "You must select a part to load from.",
       "No Part Selected"},
      {[](Agent& a) { return loadPartAspect(a, item("car"), item("wheel"), none); }, "You must select an aspect to load.",
       "No Aspect Selected"},
      {[](Agent& a) { return loadPartAspect(a, item("car"), item("wheel"), item("blue")); },
       "There was an error loading the Aspect.", "Error Loading Aspect"},
      // clang-format on
  };
  for (const Case& c : cases) {
    Agent a;
    // One title "car" with one part "wheel" and no aspects, rebuilt for each case so that no row
    // depends on the one before.
    a[TableId::AspectualLogic] = L({L({T("car"), L({}), L({L({T("wheel"), L({})})})})});
    const Value before = a[TableId::AspectualLogic];
    AspectualResult r = c.op(a);
    // Has to stop the test when there is no message, because the next lines read through it.
    ASSERT_TRUE(r.message) << c.text;
    EXPECT_EQ(r.message->text, c.text);
    EXPECT_EQ(r.message->title, c.title);
    EXPECT_EQ(a[TableId::AspectualLogic], before) << c.text;
  }
}

// Titles are told apart by case while aspects are not: "Dog" and "dog" are two titles, but "Big"
// and "big" meet in one aspect.
TEST(AspectualModel, TitlesPartsAndAspectsFollowThePanelsRules) {
  Agent a;
  addAspectualTitle(a, "Dog");
  addAspectualTitle(a, "dog");
  addAspectualTitle(a, "Dog");
  EXPECT_EQ(aspectualTitles(a), (std::vector<std::string>{"Dog", "dog"}));
  addAspectualPart(a, item("Dog"), "tail");
  addAspectualPart(a, item("Dog"), "tail");
  EXPECT_EQ(aspectualParts(a, item("Dog")), std::vector<std::string>{"tail"});
  // Big and big are one aspect, stored as big; the first degree stays.
  addTitleAspectFields(a, "Big", "abc", item("Dog"));
  addTitleAspectFields(a, "big", "7", item("Dog"));
  EXPECT_EQ(aspectualAspectWords(a, item("Dog"), none), std::vector<std::string>{"big"});
  // The pair is vocabulary position 1, counted from one, and degree 0, which is what "abc" was
  // stored as. The later "7" did not replace it.
  EXPECT_EQ(a[TableId::AspectualLogic][0][1], L({L({Value(1), Value(0)})}));
  // Both calls strengthened the word, so its weight is two steps although the aspect was stored
  // once.
  EXPECT_EQ(a[TableId::Vocabulary][0][1], Value(2 * kWeightStep));
  // Load takes the aspect out and hands back its word and degree.
  addPartAspectFields(a, item("Dog"), item("tail"), "long", "0.25");
  AspectualResult loaded = loadPartAspect(a, item("Dog"), item("tail"), item("long"));
  EXPECT_EQ(loaded.aspectField, "long");
  EXPECT_EQ(loaded.degreeField, "0.25");
  EXPECT_TRUE(aspectualAspectWords(a, item("Dog"), item("tail")).empty());
  loaded = loadTitleAspect(a, item("Dog"), item("big"));
  EXPECT_EQ(loaded.degreeField, "0");
  // A stale item is simply not found.
  EXPECT_FALSE(removeAspectualTitleItem(a, item("cat")).changed);
}

TEST(AspectualModel, RemovingATitleOrPartRenumbersTheEnvironment) {
  Agent a;
  for (const char* t : {"a", "b", "c"}) addAspectualTitle(a, t);
  addAspectualPart(a, item("c"), "p");
  addAspectualPart(a, item("c"), "q");
  // Builds an Environment entry whose second field refers to the aspectual table: a plain number
  // is a title's position, and a list is part position, then title position, counted from one.
  auto element = [](Value reference) { return L({T("e"), std::move(reference), L({Value(1), Value(1)}), Value(0)}); };
  a[TableId::Environment] = L({element(Value(3)), element(L({Value(2), Value(3)})), element(Value(2))});
  EXPECT_TRUE(removeAspectualTitleItem(a, item("b")).changed);
  EXPECT_TRUE(removeAspectualPartItem(a, item("c"), item("p")).changed);
  // Without "b", title "c" moves from 3 to 2, so 3 becomes 2 and {2,3} becomes {2,2}. Without "p",
  // part "q" moves from 2 to 1, giving {1,2}. The last entry pointed at "b" itself and drops to 0.
  EXPECT_EQ(a[TableId::Environment], L({element(Value(2)), element(L({Value(1), Value(2)})), element(Value(0))}));
}

}  // namespace
}  // namespace quenlor
