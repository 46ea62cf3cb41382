// The Logic Window editors driven through their panels: fill, click, then
// the agent, the panel's lists, the log and the message; and, per kind, the
// entry a panel stores against what the matching statement stores from the
// same fields (and removes again).

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "engine/ilf/interpreter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic {
namespace {

namespace td = toolkit::testdriver;
using Lines = std::vector<std::string>;

// Set during start-up of the program's globals, ahead of the first fixture, and without replacing
// a platform already chosen in the environment.
[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

// clang-format off
#define EXPECT_VALUE(actual, expected)                                                                  \
  do {                                                                                                  \
    Value a_ = (actual), e_ = (expected);                                                               \
    EXPECT_TRUE(a_ == e_) << #actual << " gave " << valueToText(a_) << ", want " << valueToText(e_);   \
  } while (0)
// clang-format on

class EditorTest : public ::testing::Test {
 protected:
  // Every test gets its own started app with the Logic Window open; the panels stay as they are
  // until show() is called.
  EditorTest() {
    s.start();
    logic = findLogicWindow(*s.app);
    toolkit::openWindow(logic->window);
  }
  App& app() { return *s.app; }
  Agent& agent() { return app().workbench.agent; }
  Value& table(TableId id) { return agent()[id]; }
  // Toggling an open panel would close it, so the flag is checked first and a test may call this
  // repeatedly. The log and messages are cleared last, after the opening's own events, so that
  // s.actions().front() is the first action of the click under test.
  void show(Panel p) {
    if (!logic->flag(p)) logic->toggle(p);
    toolkit::processEvents();
    s.clearLog();
    s.prompter.clear();
  }
  Id c(Panel p, int key) { return logic->control(p, key); }
  // Writes the text straight into the control, without key presses or a change of focus.
  void set(Panel p, int key, std::string_view text) { toolkit::setText(c(p, key), text); }
  std::string text(Panel p, int key) { return toolkit::getText(c(p, key)); }
  // Selects by visible text, so a test does not depend on the order of the items, which count from
  // one. A missing item is recorded as a failure, but the test goes on with the old selection.
  void choose(Panel p, int key, std::string_view item) {
    Id list = c(p, key);
    for (int i = 1; i <= toolkit::getCount(list); ++i)
      if (toolkit::getItem(list, i) == item) return toolkit::setIndex(list, i);
    ADD_FAILURE() << "no item " << item;
  }
  // The statements as the one rule that "go" fires.
  void runStatements(Value statements) {
    // Replaces the whole rule table, so an earlier call's statements cannot run again. The
    // statements run from last to first, which is why tests list them in reverse.
    table(TableId::InductiveLearning) = L({L({T("go"), std::move(statements)})});
    app().engine().performInternalFunctions(T("go"));
  }
  // Gives the empty string when no message was shown, so the prompter is not asked for a message
  // it does not have.
  std::string lastMessage() {
    if (s.prompter.messageCount() == 0) return "";
    auto m = s.prompter.lastMessage();
    return m.text + " | " + m.title;
  }
  bool logged(std::string_view line) {
    for (const std::string& a : s.actions())
      if (a == line) return true;
    return false;
  }

  testing::StartedApp s;
  // Set by the constructor and owned by the app, not by the fixture.
  LogicWindow* logic = nullptr;
};

TEST_F(EditorTest, DirectSendStoresEqualsTheStatementAndAlwaysEmptiesTheWords) {
  using namespace direct;
  show(Panel::Direct);
  set(Panel::Direct, WordA, "");
  // This field goes through typed keys, the others are set directly. It holds two words to show
  // that the panel and the statement split it alike.
  td::typeText(c(Panel::Direct, WordA), "Dog Cat");
  set(Panel::Direct, WordB, "animal");
  set(Panel::Direct, WordC, "x");
  set(Panel::Direct, WordD, "y");
  set(Panel::Direct, Field2, "Infers");
  set(Panel::Direct, WordK, "");  // row 6 keeps its initial texts otherwise
  td::click(c(Panel::Direct, Send));
  Value stored = table(TableId::DirectLogic);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(s.actions().front(), "Add Direct Logic\n");
  EXPECT_TRUE(logged("Compose Map Viewer Display\n"));
  for (int key : {WordA, WordB, WordC, WordD, WordK, WordL}) EXPECT_EQ(text(Panel::Direct, key), "") << key;
  // The send empties words, not relations: the choice made for row 2 is still there for the next
  // entry.
  EXPECT_EQ(text(Panel::Direct, Field2), "Infers");
  EXPECT_EQ(s.prompter.messageCount(), 0u);

  // The statement from the same five rows stores the same entry; its remove
  // twin removes it.
  table(TableId::DirectLogic) = Value::list();
  // Five rows written flat as word, relation, word, fifteen items in all. Row 1 is "Dog Cat"
  // Equals "animal", row 2 is "x" Infers "y", and the last three have a relation but no words.
  Value rows = L({T("Dog Cat"), T("Equals"), T("animal"), T("x"), T("Infers"), T("y"), T(""), T("Equals"), T(""), T(""),
                  T("Equals"), T(""), T(""), T("Equals"), T("")});
  runStatements(L({L({1075, rows})}));
  // Both entries hold positions in the same agent's tables. The words and pairs were learned by
  // the panel's send, so the statement has to arrive at the same numbers.
  EXPECT_VALUE(table(TableId::DirectLogic), stored);
  // The remove statement gets the same rows and must find the entry by what they build, not by a
  // position.
  runStatements(L({L({1076, rows})}));
  EXPECT_VALUE(table(TableId::DirectLogic), Value::list());

  // Nothing in rows 1, 2 and 6: the box shown directly, no "Message Box"
  // line; with messages off nothing shows. The words are emptied anyway.
  show(Panel::Direct);
  set(Panel::Direct, WordA, "");
  set(Panel::Direct, WordB, "");
  set(Panel::Direct, WordC, "");
  set(Panel::Direct, WordD, "");
  set(Panel::Direct, WordK, "");
  set(Panel::Direct, WordL, "");
  set(Panel::Direct, WordE, "left");
  set(Panel::Direct, WordF, "right");
  // Row 3 alone has words, and a condition without rows 1, 2 or 6 counts as blank.
  td::click(c(Panel::Direct, Send));
  EXPECT_EQ(lastMessage(), "The required fields for this logic \n        are not filled out. | Fields are blank");
  EXPECT_FALSE(logged("Message Box\n"));
  EXPECT_EQ(text(Panel::Direct, WordE), "");
  EXPECT_NE(findByKey(table(TableId::Vocabulary), T("left")), 0);  // learned although nothing is stored
  app().workbench.messages.messagesOn = 0;
  s.prompter.clear();
  // The previous click emptied the words, so this form is blank again and would bring the same
  // box. Turning messages off is what keeps it away.
  td::click(c(Panel::Direct, Send));
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST_F(EditorTest, AbstractSendRefreshesAllAndMatchesTheStatement) {
  using namespace abstract;
  show(Panel::Abstract);
  set(Panel::Abstract, VoidAspect, "roughness");
  set(Panel::Abstract, VoidDegree, "10");
  set(Panel::Abstract, VoidTrait, "smooth");
  set(Panel::Abstract, ExistsAspect, "");
  // Only the first row is complete; the untouched second row must neither be stored nor cause a
  // refusal.
  td::click(c(Panel::Abstract, Send));
  EXPECT_VALUE(table(TableId::AbstractLogic), L({L({T("smooth"), T("roughness"), 24, 10})}));
  Lines actions = s.actions();
  ASSERT_GE(actions.size(), 2u);
  EXPECT_EQ(actions[0], "Add Abstract Logic\n");
  EXPECT_EQ(actions[1], "Refresh All\n");
  EXPECT_EQ(text(Panel::Abstract, VoidTrait), "");
  EXPECT_EQ(text(Panel::Abstract, ExistsTrait), "");

  Value stored = table(TableId::AbstractLogic);
  table(TableId::AbstractLogic) = Value::list();
  // The statement lists code, aspect, degree, trait, while the entry is trait, aspect, code,
  // degree. The degree is given as the text "10" and still has to match the stored number 10.
  runStatements(L({L({1077, L({24, T("roughness"), T("10"), T("smooth")})})}));
  EXPECT_VALUE(table(TableId::AbstractLogic), stored);
  runStatements(L({L({1078, L({24, T("roughness"), T("10"), T("smooth")})})}));
  EXPECT_VALUE(table(TableId::AbstractLogic), Value::list());

  // Refused through the logged message box; the fields keep their texts.
  show(Panel::Abstract);
  set(Panel::Abstract, ExistsAspect, "heat");
  // An aspect without its degree and trait is an incomplete row. Unlike the Direct panel, the
  // refusal here leaves the typed text in place for the user to complete.
  td::click(c(Panel::Abstract, Send));
  EXPECT_TRUE(logged("Message Box\n"));
  EXPECT_EQ(s.prompter.lastMessage().title, "Fields Left Blank");
  EXPECT_EQ(text(Panel::Abstract, ExistsAspect), "heat");
}

TEST_F(EditorTest, ComparativePanelKeepsAFieldAsOneWordWhereTheStatementSplitsIt) {
  using namespace comparative;
  show(Panel::Comparative);
  set(Panel::Comparative, WordA, "big dog");
  // The other fields keep the panel's initial texts, which are enough for both a variant and a
  // full statement, so one click stores two entries.
  td::click(c(Panel::Comparative, Send));
  // The variant row 4 and rows 1 and 2 from the initial texts: the variant first.
  ASSERT_EQ(table(TableId::ComparativeLogic).size(), 2u);
  // Index 1 passes over the variant and [0] takes the main row. That row is a code followed by
  // three word lists, so its item 1 is the field set to "big dog".
  Value panelRow = table(TableId::ComparativeLogic)[1][0];
  EXPECT_EQ(panelRow[1].size(), 1u);
  for (int key : {WordA, WordB, WordL}) EXPECT_EQ(text(Panel::Comparative, key), "");
  EXPECT_EQ(text(Panel::Comparative, Field1), "Has More");

  table(TableId::ComparativeLogic) = Value::list();
  // The statement form has no fourth row, so it stores no variant and its entry sits at index 0.
  // Relations are written in brackets, and the blank third row is left out.
  runStatements(L({L({1083, L({T("big dog"), T("[Has More]"), T("b"), T("c"), T("d"), T("[Has The Same]"), T("e"),
                               T("f"), T(""), T("[Has Less]"), T(""), T("")})})}));
  ASSERT_EQ(table(TableId::ComparativeLogic).size(), 1u);
  EXPECT_EQ(table(TableId::ComparativeLogic)[0][0][1].size(), 2u);  // "big" and "dog"
}

TEST_F(EditorTest, RelationalBothFormsAndConversionsMatchTheirStatements) {
  using namespace relational;
  show(Panel::Relational);
  set(Panel::Relational, Description, "Taller");
  // Comparison is a choice list, so an item must be selected; the text fields around it are set
  // directly.
  choose(Panel::Relational, Comparison, "More Than");
  set(Panel::Relational, XAspect, "Height");
  set(Panel::Relational, YAspect, "weight");
  set(Panel::Relational, Aspect, "Heat");
  choose(Panel::Relational, AnythingWith, "Under");
  set(Panel::Relational, Degree, "3");
  set(Panel::Relational, RAspect, "cold");
  set(Panel::Relational, AtDegree, "2");
  // Both forms are filled, so one click stores two entries. "By" was not touched and counts as
  // "Any", the text the matching statement has to give.
  td::click(c(Panel::Relational, Send));
  Value stored = table(TableId::RelationalLogic);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(s.actions().front(), "Add Relational Logic\n");
  EXPECT_EQ(text(Panel::Relational, Amount), "");  // "By" emptied, not its prompt
  table(TableId::RelationalLogic) = Value::list();
  // The payload follows the stored entry: title, code 14 for "Under", aspect with its degree, then
  // the number. Aspects and numbers are given as texts, for the statement to convert.
  Value aspectForm = L({T("Heat"), 14, L({T("cold"), T("2")}), T("3")});
  Value descriptionForm = L({T("Taller"), 16, L({T("height"), T("weight")}), T("Any")});
  runStatements(L({L({10102, descriptionForm, 0}), L({10102, aspectForm, 1})}));  // run last first
  EXPECT_VALUE(table(TableId::RelationalLogic), stored);
  // Removal finds each form by its content, so the order that mattered for adding does not matter
  // here.
  runStatements(L({L({10103, aspectForm, 1}), L({10103, descriptionForm, 0})}));
  EXPECT_VALUE(table(TableId::RelationalLogic), Value::list());

  namespace cv = conversional;
  show(Panel::Conversional);
  choose(Panel::Conversional, cv::MoreLess, "Less");
  choose(Panel::Conversional, cv::PlusMinus, "Minus");
  set(Panel::Conversional, cv::Times, "2");
  set(Panel::Conversional, cv::Amount, "1");
  set(Panel::Conversional, cv::EqualNumber, "9");
  // X and Y keep their initial texts, which the statements below give as "x" and "y". The filled
  // EqualNumber adds an equality, so one click stores a conversion and an equality.
  td::click(c(Panel::Conversional, conversional::Send));
  Value conversions = table(TableId::ConversionalLogic);
  ASSERT_EQ(conversions.size(), 2u);
  EXPECT_VALUE(conversions[0][1][0], Value(15));
  EXPECT_VALUE(conversions[0][2][0], Value(18));
  table(TableId::ConversionalLogic) = Value::list();
  Value conversion = L({L({T("x"), T("y")}), L({15, T("2")}), L({18, T("1")})});
  // The conversion is listed second so that it runs first and lands at index 0, as the panel
  // stores it.
  runStatements(L({L({10217, L({T("x"), T("9")})}), L({1073, conversion})}));
  EXPECT_VALUE(table(TableId::ConversionalLogic), conversions);
  // This removes the conversion alone; the equality for "x" is a separate entry and must remain.
  runStatements(L({L({1074, conversion})}));
  EXPECT_EQ(table(TableId::ConversionalLogic).size(), 1u);
}

TEST_F(EditorTest, ResponsiveMatchesThenSendMatchTheStatement) {
  using namespace responsive;
  show(Panel::Responsive);
  set(Panel::Responsive, InputWildcards, "big");
  set(Panel::Responsive, OutputWildcards, "large");
  // Adding puts the match in the window's pending list and draws it; it reaches the agent's table
  // with a later send.
  td::click(c(Panel::Responsive, Add));
  EXPECT_EQ(td::shownItems(c(Panel::Responsive, MatchList)), Lines{"(big) (large) "});
  set(Panel::Responsive, Input, "a big house");
  td::click(c(Panel::Responsive, Send));  // no output: refused, the match stays
  EXPECT_EQ(s.prompter.lastMessage().title, "Fields Left Blank");
  EXPECT_EQ(logic->pendingMatches.size(), 1u);
  set(Panel::Responsive, Output, "a large house");
  td::click(c(Panel::Responsive, Send));
  Value stored = table(TableId::ResponsiveLogic);
  ASSERT_EQ(stored.size(), 1u);
  // An accepted send uses up the pending matches and empties the list and fields, where the
  // refused one kept them.
  EXPECT_EQ(logic->pendingMatches.size(), 0u);
  EXPECT_EQ(td::shownItems(c(Panel::Responsive, MatchList)), Lines{});
  EXPECT_EQ(text(Panel::Responsive, Input), "");

  table(TableId::ResponsiveLogic) = Value::list();
  // Input text, output text and the list of matches, all as plain words. The statement has to turn
  // them into the same references that the panel stored.
  Value payload = L({T("a big house"), T("a large house"), L({L({L({T("big")}), L({T("large")})})})});
  runStatements(L({L({10104, payload})}));
  EXPECT_VALUE(table(TableId::ResponsiveLogic), stored);
  runStatements(L({L({10105, payload})}));
  EXPECT_VALUE(table(TableId::ResponsiveLogic), Value::list());

  // Removing a match: a line of the list, refused without one.
  show(Panel::Responsive);
  // The send emptied the list, so there is no line to select and the click must be refused.
  td::click(c(Panel::Responsive, RemoveMatch));
  EXPECT_EQ(lastMessage(), "You must select a Match to remove. | No Match Selected");
}

TEST_F(EditorTest, FuzzyPanelCreatesFieldsPlacesAndRemovesUnitsLikeTheStatements) {
  using namespace fuzzy;
  show(Panel::Fuzzy);
  // "New" swaps the unit list for the field that takes the new title; "Create" swaps them back
  // once the title is stored.
  td::click(c(Panel::Fuzzy, New));
  EXPECT_TRUE(toolkit::isVisible(c(Panel::Fuzzy, NewField)));
  EXPECT_FALSE(toolkit::isVisible(c(Panel::Fuzzy, Units)));
  set(Panel::Fuzzy, NewField, "temp");
  td::click(c(Panel::Fuzzy, Create));
  EXPECT_FALSE(toolkit::isVisible(c(Panel::Fuzzy, NewField)));
  EXPECT_TRUE(toolkit::isVisible(c(Panel::Fuzzy, Units)));
  EXPECT_EQ(td::shownItems(c(Panel::Fuzzy, Fields)), Lines{"temp"});

  // "Send" without a field: a direct box, no log line for it.
  set(Panel::Fuzzy, NewUnit, "Cold");
  // Clears what creating the field logged, so the check for a missing "Message Box" line concerns
  // this click alone.
  s.clearLog();
  td::click(c(Panel::Fuzzy, Send));
  EXPECT_EQ(lastMessage(), "You must select a field to add the unit to. | Field not defined");
  EXPECT_FALSE(logged("Message Box\n"));

  td::selectItem(c(Panel::Fuzzy, Fields), 1);
  // A unit has one kind of placement, so choosing "first" switches off the controls for placing it
  // between two others.
  td::click(c(Panel::Fuzzy, PutFirst));
  EXPECT_FALSE(toolkit::isControlEnabled(c(Panel::Fuzzy, Between1)));
  td::click(c(Panel::Fuzzy, Send));
  set(Panel::Fuzzy, NewUnit, "warm");
  td::click(c(Panel::Fuzzy, SameValueAs));
  EXPECT_TRUE(toolkit::isVisible(c(Panel::Fuzzy, SameValue)));
  set(Panel::Fuzzy, SameValue, "cold");
  td::click(c(Panel::Fuzzy, Send));
  EXPECT_EQ(td::shownItems(c(Panel::Fuzzy, Units)), (Lines{"cold", "warm*"}));
  // A send resets the placement choices, so the next unit starts without one and the "between"
  // controls can be used again.
  EXPECT_FALSE(toolkit::getCheckState(c(Panel::Fuzzy, SameValueAs)));
  EXPECT_TRUE(toolkit::isControlEnabled(c(Panel::Fuzzy, Between1)));
  Value stored = table(TableId::FuzzyLogic);

  table(TableId::FuzzyLogic) = Value::list();
  // Read from the end: create the field, place "cold" first, then "warm" with the same value as
  // "cold". Any other order would name a field or a unit not yet there.
  runStatements(L({L({1089, L({T("temp"), T("warm"), L({T("Same as"), T("cold")})})}),
                   L({1089, L({T("temp"), T("cold"), T("First")})}), L({1087, T("temp")})}));
  EXPECT_VALUE(table(TableId::FuzzyLogic), stored);

  // Remove: the units list had the focus last, so a unit goes.
  logic->toggle(Panel::Fuzzy);
  // Closing and reopening the panel precedes the new selections, since the statements rebuilt the
  // table behind the lists.
  logic->toggle(Panel::Fuzzy);
  td::selectItem(c(Panel::Fuzzy, Fields), 1);
  // "Remove" acts on whichever of the two lists was used last, so the order of these two
  // selections decides that a unit goes and not the field.
  td::selectItem(c(Panel::Fuzzy, Units), 2);
  td::click(c(Panel::Fuzzy, Remove));
  EXPECT_EQ(td::shownItems(c(Panel::Fuzzy, Units)), Lines{"cold"});
  runStatements(L({L({1090, L({T("temp"), T("cold")})})}));
  // Removing the last unit leaves the field in place with an empty list.
  EXPECT_VALUE(table(TableId::FuzzyLogic), L({L({T("temp"), L({})})}));
  td::selectItem(c(Panel::Fuzzy, Fields), 1);  // the fields list has the focus now
  td::click(c(Panel::Fuzzy, Remove));
  EXPECT_VALUE(table(TableId::FuzzyLogic), Value::list());
  EXPECT_EQ(td::shownItems(c(Panel::Fuzzy, Fields)), Lines{});
}

TEST_F(EditorTest, ClassificationsPanelAgreesWithTheClassStatements) {
  using namespace classifications;
  show(Panel::Classifications);
  set(Panel::Classifications, NewClass, "Pets");
  // One button creates both kinds. With just a class filled in there is no message; with a unit
  // but no class chosen the unit is refused and its text is kept for another try.
  td::click(c(Panel::Classifications, Create));
  EXPECT_EQ(td::shownItems(c(Panel::Classifications, Classes)), Lines{"Pets"});
  EXPECT_EQ(s.prompter.messageCount(), 0u);
  set(Panel::Classifications, NewUnit, "Dog");
  td::click(c(Panel::Classifications, Create));  // no class chosen
  EXPECT_EQ(lastMessage(), "You must select Class to add Unit to. | No Class Selected");
  EXPECT_EQ(text(Panel::Classifications, NewUnit), "Dog");
  td::selectItem(c(Panel::Classifications, Classes), 1);
  td::click(c(Panel::Classifications, Create));
  // Each send refills "Classes:", which drops its selection.
  EXPECT_EQ(toolkit::getIndex(c(Panel::Classifications, Classes)), 0);
  // The last send dropped the selection, so without this line the unit "cat" would be refused.
  td::selectItem(c(Panel::Classifications, Classes), 1);
  set(Panel::Classifications, NewUnit, "cat");
  td::click(c(Panel::Classifications, Create));
  // The list is sorted, so "cat" comes first although "Dog" was added before it. The table keeps
  // the order of adding.
  EXPECT_EQ(td::shownItems(c(Panel::Classifications, Units)), (Lines{"cat", "dog"}));
  Value stored = table(TableId::Classifications);

  table(TableId::Classifications) = Value::list();
  // Listed in reverse of running: the class first, then "Dog", then "cat". This gives the units in
  // the order of the panel's sends, as the comparison needs.
  runStatements(L({L({1071, L({T("Pets"), T("cat")})}), L({1071, L({T("Pets"), T("Dog")})}), L({1069, T("Pets")})}));
  EXPECT_VALUE(table(TableId::Classifications), stored);

  // Removing the unit "cat" chosen by its text in the sorted list.
  toolkit::setIndex(c(Panel::Classifications, Classes), 0);
  app().runRenderer("refreshCUnits");
  td::selectItem(c(Panel::Classifications, Units), 1);
  td::click(c(Panel::Classifications, RemoveUnit));
  EXPECT_EQ(td::shownItems(c(Panel::Classifications, Units)), Lines{"dog"});
  runStatements(L({L({1072, L({T("Pets"), T("dog")})})}));
  EXPECT_VALUE(table(TableId::Classifications)[0][1], Value::list());
  td::selectItem(c(Panel::Classifications, Classes), 1);
  // Removing the class has to clear the unit list as well, since it showed the units of that
  // class.
  td::click(c(Panel::Classifications, RemoveClass));
  EXPECT_VALUE(table(TableId::Classifications), Value::list());
  EXPECT_EQ(td::shownItems(c(Panel::Classifications, Units)), Lines{});
}

TEST_F(EditorTest, AssociationsAndRecursiveWordsListInTableOrder) {
  using namespace associative;
  show(Panel::Associative);
  // None of the three pairs would be in alphabetical order if sorted differently from how they
  // were added, so the test rests on the table's own order, line by line.
  for (auto [a, b] :
       std::vector<std::pair<const char*, const char*>>{{"dog", "cat"}, {"sun", "moon"}, {"up", "down"}}) {
    set(Panel::Associative, Word1, a);
    set(Panel::Associative, Word2, b);
    td::click(c(Panel::Associative, AddAssociation));
  }
  EXPECT_EQ(td::shownItems(c(Panel::Associative, Associations)), (Lines{"dog & cat", "sun & moon", "up & down"}));
  EXPECT_EQ(text(Panel::Associative, Word1), "");
  td::selectItem(c(Panel::Associative, Associations), 2);
  // A script changed the table since the list was drawn: the stale line's
  // position is still checked against the table.
  table(TableId::AssociativeLogic) = L({L({T("dog"), T("cat")})});
  td::click(c(Panel::Associative, RemoveAssociation));
  EXPECT_EQ(table(TableId::AssociativeLogic).size(), 1u);
  EXPECT_EQ(td::shownItems(c(Panel::Associative, Associations)), Lines{"dog & cat"});
  // Redrawing dropped the selection, so a second click is refused with a message instead of
  // removing "dog & cat".
  td::click(c(Panel::Associative, RemoveAssociation));
  EXPECT_EQ(lastMessage(), "You must select an Association to Remove. | Can't Remove Association");

  set(Panel::Associative, RecursiveWord, "very");
  td::click(c(Panel::Associative, AddRecursive));
  EXPECT_EQ(td::shownItems(c(Panel::Associative, RecursiveWords)), Lines{"very"});
  Value stored = table(TableId::RecursiveWords);
  table(TableId::RecursiveWords) = Value::list();
  // The recursive word has a statement of its own; it must leave the same table as the button did.
  runStatements(L({L({1081, T("very")})}));
  EXPECT_VALUE(table(TableId::RecursiveWords), stored);
  td::selectItem(c(Panel::Associative, RecursiveWords), 1);
  td::click(c(Panel::Associative, RemoveRecursive));
  EXPECT_VALUE(table(TableId::RecursiveWords), Value::list());
}

TEST_F(EditorTest, ConceptualAddLoadAndRemoveAgreeWithTheVariantStatements) {
  using namespace conceptual;
  show(Panel::Conceptual);
  set(Panel::Conceptual, Title, "Rate");
  choose(Panel::Conceptual, Type, "Value");
  set(Panel::Conceptual, Parameter, "0.25");
  td::click(c(Panel::Conceptual, Add));
  EXPECT_EQ(td::shownItems(c(Panel::Conceptual, Variants)), Lines{"Ttl: Rate; Tp: Val; Prmtr: 0.25"});
  Value stored = table(TableId::ConceptualLogic);
  table(TableId::ConceptualLogic) = Value::list();
  // The payload is title, type and parameter, with 2 for "Value". The parameter is the text
  // "0.25", which must be stored in the same form as the panel's.
  runStatements(L({L({1085, L({T("Rate"), 2, T("0.25")})})}));
  EXPECT_VALUE(table(TableId::ConceptualLogic), stored);
  // Draws the list from the table that the statement has just filled, so there is a current line
  // to select.
  app().runRenderer("refreshConceptList");

  td::selectItem(c(Panel::Conceptual, Variants), 1);
  // Loading takes the variant out of the table and the list, and the three fields must come back
  // exactly as they were first entered.
  td::click(c(Panel::Conceptual, Load));
  EXPECT_EQ(text(Panel::Conceptual, Parameter), "0.25");
  EXPECT_EQ(text(Panel::Conceptual, Title), "Rate");
  EXPECT_EQ(toolkit::getItem(c(Panel::Conceptual, Type), toolkit::getIndex(c(Panel::Conceptual, Type))), "Value");
  EXPECT_VALUE(table(TableId::ConceptualLogic), Value::list());
  EXPECT_EQ(td::shownItems(c(Panel::Conceptual, Variants)), Lines{});
  // Adds the variant again from the loaded fields without touching them. The remove statement then
  // finds it by content, which shows that the load lost nothing.
  td::click(c(Panel::Conceptual, Add));
  runStatements(L({L({1086, L({T("Rate"), 2, T("0.25")})})}));
  EXPECT_VALUE(table(TableId::ConceptualLogic), Value::list());
  td::click(c(Panel::Conceptual, Remove));
  EXPECT_EQ(lastMessage(), "You Must select the Variant to remove. | No Variant Selected");
}

TEST_F(EditorTest, TheIlfGroupsMatchesAreItsOwn) {
  // The ILF window comes later: a stand-in list under its name.
  Id ilfList =
      app().create("ilfWindow.addResponsiveLogic.matches", toolkit::Kind::List, "", logic->window, 0, 0, 100, 60);
  show(Panel::Responsive);
  // The two groups of pending matches are set directly and with different content, so a routine
  // that worked on the wrong one would show up in the counts.
  logic->pendingMatches = L({L({L({T("*")}), L({T("*")})})});
  logic->ilfPendingMatches = L({L({L({T("big")}), L({T("large")})}), L({L({T("a")}), L({T("b")})})});
  // The routine takes the list control's id and the matches to draw, so the same routine can fill
  // either group's list.
  app().workbench.routines.callByName("refreshMatchList",
                                      L({Value(static_cast<std::int64_t>(ilfList)), logic->ilfPendingMatches}));
  EXPECT_EQ(td::shownItems(ilfList), (Lines{"(big) (large) ", "(a) (b) "}));
  toolkit::setIndex(ilfList, 1);
  app().call("ILF_rsremove");
  EXPECT_EQ(td::shownItems(ilfList), Lines{"(a) (b) "});
  EXPECT_EQ(logic->pendingMatches.size(), 1u);
  app().call("clearILFResponsive");
  EXPECT_EQ(td::shownItems(ilfList), Lines{});
  EXPECT_EQ(logic->pendingMatches.size(), 1u);
  // The counterpart for the panel: this one does clear its pending matches, which the two ILF
  // calls left alone.
  app().call("ClearResponsive");
  EXPECT_EQ(logic->pendingMatches.size(), 0u);
}

TEST_F(EditorTest, RemoveOpenersSetTheKindAndOpenTheRemoveLogicWindow) {
  // Creates a window under the name the buttons look for, so that there is something for them to
  // open.
  Id window = app().create(names::kRemoveLogicWindow, toolkit::Kind::Window, "Remove Logic", 0, 0, 0, 200, 200);
  show(Panel::Relational);
  td::click(c(Panel::Relational, relational::Remove));
  EXPECT_EQ(logic->removeLogicKind, "Relational");
  // The same window can be opened for loading; a "Remove" button must leave that mode off.
  EXPECT_FALSE(logic->removeLogicLoadMode);
  EXPECT_TRUE(toolkit::isVisible(window));
  EXPECT_EQ(s.actions().front(), "Remove Relational Logic\n");
  // Closes the window before the second panel is tried, so the two halves do not overlap. The
  // following show() clears the log, which makes front() the second button's line.
  toolkit::requestClose(window);
  show(Panel::Abstract);
  td::click(c(Panel::Abstract, abstract::Remove));
  EXPECT_EQ(logic->removeLogicKind, "Abstract");
  EXPECT_EQ(s.actions().front(), "Remove Abstract Logic\n");
  toolkit::requestClose(window);
}

}  // namespace
}  // namespace quenlor::ui::logic
