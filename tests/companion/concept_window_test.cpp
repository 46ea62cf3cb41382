// "Assigning Concepts Automatically": the type, concept, category and object
// lists, and the three entries each assignment stores.

#include "companion/concepts/concept_windows.hpp"
#include "companion_fixture.hpp"
#include "core/concept_categories.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = concept_names;

// Drives the concept assignment window the way a user would and checks both the lists it shows and
// the entries it stores. AtAssignment fills the agent's tables before it opens the window, so the
// lists have known contents. assign then chooses a row in the four lists and clicks the storing
// button, and expectStored compares the newest entry of three tables with the ones built for a
// running number. That number starts at 57 and grows by one per stored assignment, so the order of
// the assignments within a test matters.
Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

struct AtAssignment : StartedCompanion {
  AtAssignment() {
    // An entry is name, type and value. Type 0 shows under "Text" and type 1 under "Value", so
    // list rows differ from table positions: Mood is the third entry here but row 2 of the "Text"
    // concepts.
    agent()[TableId::ConceptualLogic] =
        L({L({T("Name"), 0, T("Bob")}), L({T("Heat"), 1, 20}), L({T("Mood"), 0, T("ok")})});
    agent()[TableId::Actions] =
        L({L({1, T("Editor"), T("c:\\ed.exe"), T("c:\\ed.txt")}), L({0, T("Both"), T("Editor")})});
    agent()[TableId::CActions] = L({L({T("Greet"), L({})})});
    agent()[TableId::ESets] = L({L({T("Cheer"), L({})}), L({T("Calm"), L({})})});
    leaveMainWindow(*c, n::kWindow);
  }
  std::vector<std::string> items(std::string_view list) { return td::shownItems(id(list)); }
  // Arguments are list rows counted from 1. The type must be picked before the concept and the
  // category before the object, because a new type refills the concepts and a new category refills
  // the objects.
  void assign(int type, int chosenConcept, int category, int object) {
    pick(n::kTypes, type);
    pick(n::kConcepts, chosenConcept);
    pick(n::kCategories, category);
    pick(n::kObjects, object);
    click("PushButton1017");
  }
};

// The three entries of an assignment stored under number k.
void expectStored(StartedCompanion& s, int k, const Value& assignment) {
  // The shared number ties the entries together: the timed action names the action, and the action
  // names the function. The checks look at the last entry of each table, so call this before
  // anything else is stored.
  std::string number = std::to_string(k);
  Value function = T("WizardILE" + number);
  Value action = T("WizardCA" + number);
  EXPECT_EQ(s.table(TableId::ILExtensions).back(),
            L({function, T("asdfoekejfhehswhuwofoiw"), L({L({Value(kIlfAssignConcept), assignment})})}));
  EXPECT_EQ(s.table(TableId::CActions).back(), L({action, L({L({T("CF"), function})})}));
  EXPECT_EQ(s.table(TableId::TimedActions).back(), L({L({T(""), action}), 1, 0}));
}

TEST(CompanionConcepts, OpeningFillsTheTypesAndTheSeventyCategories) {
  AtAssignment s;
  EXPECT_EQ(s.items(n::kTypes), (std::vector<std::string>{"Text", "Value"}));
  EXPECT_EQ(s.items(n::kCategories), conceptCategoryTexts());
  EXPECT_EQ(s.items(n::kConcepts), std::vector<std::string>{});
  EXPECT_EQ(s.items(n::kObjects), std::vector<std::string>{});
  for (auto list : {n::kTypes, n::kCategories}) EXPECT_EQ(toolkit::getIndex(s.id(list)), 0) << list;

  // "Text" lists the concepts of type 0, "Value" the others; a new type
  // refills the concepts only.
  s.pick(n::kTypes, 1);
  EXPECT_EQ(s.items(n::kConcepts), (std::vector<std::string>{"Name", "Mood"}));
  s.pick(n::kCategories, 2);
  EXPECT_EQ(s.items(n::kObjects), (std::vector<std::string>{"c:\\ed.exe", "**Combination, Uneditable**"}));
  s.pick(n::kTypes, 2);
  EXPECT_EQ(s.items(n::kConcepts), std::vector<std::string>{"Heat"});
  EXPECT_EQ(s.items(n::kObjects).size(), 2u) << "the objects stay";
  s.pick(n::kCategories, 65);
  EXPECT_EQ(s.items(n::kObjects), (std::vector<std::string>{"Happy", "Sad", "Fear", "Anger", "Stress"}));
  s.pick(n::kCategories, 4);
  EXPECT_EQ(s.items(n::kObjects), std::vector<std::string>{}) << "a separator lists nothing";

  // Damaged entries list as empty or marker lines, never crash.
  s.agent()[TableId::ConceptualLogic].push(Value(9));
  // This action holds a number where its title belongs, so it lists as an empty line. The picks
  // that follow refill the lists from the changed tables.
  s.agent()[TableId::Actions].push(L({1, 2}));
  s.pick(n::kTypes, 1);
  EXPECT_EQ(s.items(n::kConcepts), (std::vector<std::string>{"Name", "Mood", ""}));
  s.pick(n::kCategories, 1);
  EXPECT_EQ(s.items(n::kObjects), (std::vector<std::string>{"Editor", "Both", ""}));
}

TEST(CompanionConcepts, EachAssignmentStoresThreeEntriesUnderANewNumber) {
  AtAssignment s;
  // The fixture's draws 30 and 27 add up to the start value 57.
  ASSERT_EQ(s.c->wizardNameCounter, 57);
  Value actions = s.table(TableId::Actions);
  // "Action Path - S": the combination can be chosen like any other line.
  s.assign(1, 1, 2, 2);
  expectStored(s, 57, L({0, T("Name"), 2, actions[1]}));
  // "Emotion - V": Anger is component 4.
  s.assign(2, 1, 65, 4);
  // Row 2 of the types is stored as type 1. An emotion category stores the row number of the
  // object, while an action category stores the whole record.
  expectStored(s, 58, L({1, T("Heat"), 65, 4}));
  struct Case {
    int category, object;
    Value component;
  } cases[] = {
      {1, 2, actions[1]},
      {68, 1, s.table(TableId::CActions)[0]},
      {70, 2, s.table(TableId::ESets)[1]},
      {64, 2, Value(2)},
  };
  int k = 59;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    s.assign(1, 2, c.category, c.object);
    expectStored(s, k++, L({0, T("Mood"), c.category, c.component}));
  }
  // The same choices again: a second set under the next number.
  std::size_t before = s.table(TableId::ILExtensions).size();
  // The four cases took the numbers 59 to 62, so this repeat gets 63.
  s.click("PushButton1017");
  expectStored(s, k, L({0, T("Mood"), 64, 2}));
  EXPECT_EQ(s.table(TableId::ILExtensions).size(), before + 1);
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{std::string(n::kWindow)}) << "the window stays open";
  EXPECT_EQ(toolkit::getIndex(s.id(n::kObjects)), 2) << "its choices stay";
}

TEST(CompanionConcepts, AMissingChoiceStoresNothing) {
  AtAssignment s;
  // The counter is checked too: a refused click must not use up a number.
  auto unchanged = [&](const char* what) {
    EXPECT_EQ(s.table(TableId::ILExtensions), Value::list()) << what;
    EXPECT_EQ(s.table(TableId::TimedActions), Value::list()) << what;
    EXPECT_EQ(s.c->wizardNameCounter, 57) << what;
  };
  s.click("PushButton1017");
  unchanged("nothing chosen");
  s.pick(n::kTypes, 1);
  s.pick(n::kConcepts, 1);
  s.pick(n::kCategories, 1);
  s.click("PushButton1017");
  unchanged("no object");
  s.pick(n::kObjects, 1);
  // Object 1 was chosen just before. Moving to the separator category drops that choice, so the
  // click finds no object.
  s.pick(n::kCategories, 4);
  s.click("PushButton1017");
  unchanged("a separator empties the objects");

  // With no concepts at all the lists stay empty.
  s.agent()[TableId::ConceptualLogic] = Value::list();
  s.pick(n::kTypes, 2);
  EXPECT_EQ(s.items(n::kConcepts), std::vector<std::string>{});
  s.pick(n::kCategories, 66);
  s.pick(n::kObjects, 1);
  s.click("PushButton1017");
  unchanged("no concept");
}

TEST(CompanionConcepts, ReopeningEmptiesTheListsAndTheButtonsLeave) {
  AtAssignment s;
  // The lists are filled and chosen from first; otherwise finding them empty after reopening would
  // prove nothing.
  s.assign(1, 1, 1, 1);
  s.click("PushButton1021");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Conceptual Logic"});
  toolkit::requestClose(s.id("Conceptual Logic"));
  leaveMainWindow(*s.c, n::kWindow);
  EXPECT_EQ(s.items(n::kConcepts), std::vector<std::string>{});
  EXPECT_EQ(s.items(n::kObjects), std::vector<std::string>{});
  for (auto list : {n::kTypes, n::kCategories}) EXPECT_EQ(toolkit::getIndex(s.id(list)), 0) << list;
  s.click("PushButton1018");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
}

}  // namespace
}  // namespace quenlor::companion::testing
