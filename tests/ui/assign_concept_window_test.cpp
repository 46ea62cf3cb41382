// The Assign Concept window as the user meets it: the two openers, the
// variant list by parameter kind, the component list of every category from
// the one category table, "&Assign Now" applying at once or recording the
// statement, the refusals, and the ILF window's variant group button.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/concept_categories.hpp"
#include "engine/ilf/class_statements.hpp"
#include "engine/ilf/interpreter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/extensions/assign_concept_window.hpp"
#include "ui/extensions/extension_layouts.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/gadget_support.hpp"
#include "ui/ilf/temp_functions.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace extensions;
using Texts = std::vector<std::string>;

Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
// The state of the temporary functions while no statement is recorded.
const Value kEmpty = Value::list();

// Starts the whole program and replaces three tables with small samples, so that the list
// positions used in the tests can be read off SetUp. The tests then work the window through its
// lists and button and look at the agent, the log and the prompter.
struct AssignConceptTest : ::testing::Test {
  StartedApp s;
  void SetUp() override {
    s.start();
    Agent& a = agent();
    a[TableId::Vocabulary] = L({L({T("hot"), 1}), L({T("cold"), 1})});
    // A variant is a title, a kind flag (0 text, 1 value) and its content. "Path" exists in both
    // kinds, so a title alone does not tell which variant is meant.
    a[TableId::ConceptualLogic] = L({L({T("Path"), 0, T("c:\\new.exe")}), L({T("Heat"), 1, 20}), L({T("Path"), 1, 7}),
                                     L({T("Mood"), 0, T("calm")})});
    // The second entry is a combination, which the component list of category 2 shows as a marker
    // line that can't be assigned to.
    a[TableId::Actions] = L({L({1, T("Editor"), T("c:\\ed.exe"), T("c:\\ed.txt")}), L({0, T("Both"), T("Editor")})});
    // The percent "30" is held as a text on purpose, while the entry beside it holds plain
    // numbers; the component list and the refusals treat the two differently.
    a[TableId::QuantumLogic] = L({L({T("water"), L({T("Plant"), T("")}), L({T("30"), 22, 2}), L({5, 0, 7})})});
    // Drops what start-up logged or asked, so the tests can compare whole logs and message counts.
    s.prompter.clear();
    s.clearLog();
  }
  App& app() { return *s.app; }
  Agent& agent() { return app().workbench.agent; }
  Id window() { return s.id(kAssignConceptWindow); }
  Id list(std::string_view name) { return s.id(name); }
  // Chooses in the window's lists as the user does (the change handlers run).
  void choose(int kind, int variant, int category, int component) {
    // Positions count from one and 0 leaves a list as it is. The order matters: the kind fills the
    // variant list and the category fills the component list, so a later choice needs the earlier
    // one made.
    if (kind) td::selectItem(list(kAssignParameterKind), kind);
    if (variant) td::selectItem(list(kAssignVariant), variant);
    if (category) td::selectItem(list(kAssignCategory), category);
    if (component) td::selectItem(list(kAssignComponent), component);
  }
  void assignNow() { td::click(findExtensionWindows(app())->control(kAssignConceptWindow, assignconcept::AssignNow)); }
  int messages() const { return static_cast<int>(s.prompter.messageCount()); }
  Texts items(std::string_view name) { return td::shownItems(list(name)); }
};

// Kind 1 lists the variants flagged 0 and kind 2 those flagged 1, both in table order: Path and
// Mood, then Heat and Path.
TEST_F(AssignConceptTest, TheVariantListFollowsTheParameterKind) {
  ASSERT_TRUE(app().call("openAC"));
  EXPECT_TRUE(toolkit::isVisible(window()));
  EXPECT_EQ(s.actions(), (Texts{"Open Assign Concept Window; flag = 0\n"}));
  choose(1, 0, 0, 0);
  EXPECT_EQ(items(kAssignVariant), (Texts{"Path", "Mood"}));
  choose(2, 0, 0, 0);
  EXPECT_EQ(items(kAssignVariant), (Texts{"Heat", "Path"}));
  // A variant added later shows once the kind is chosen again.
  agent()[TableId::ConceptualLogic].push(L({T("Speed"), 1, 3}));
  EXPECT_EQ(items(kAssignVariant), (Texts{"Heat", "Path"}));
  // Kind 2 is already the current choice, so the test goes to kind 1 and back to get a change that
  // refills the list.
  choose(1, 0, 0, 0);
  choose(2, 0, 0, 0);
  EXPECT_EQ(items(kAssignVariant), (Texts{"Heat", "Path", "Speed"}));
  EXPECT_TRUE(s.actions().size() == 1) << "the list handlers log nothing";
}

TEST_F(AssignConceptTest, TheComponentListShowsOneLinePerEntryFromTheCategoryTable) {
  ASSERT_TRUE(app().call("openAC"));
  // Walks the category codes through the window and compares with the function that makes the
  // lines, which proves that the two agree but not that the lines are right.
  for (int code = 1; code <= 70; ++code) {
    choose(0, 0, code, 0);
    EXPECT_EQ(items(kAssignComponent), conceptObjectLines(agent(), code, ConceptNotation::Print)) << code;
  }
  const struct {
    int code;
    Texts lines;
  } cases[] = {
      {2, {"c:\\ed.exe", "**Combination, Uneditable**"}},
      {4, {}},
      {64, {"Short-Term Memory Percentage", "Long-Term Memory Percentage"}},
      {65, {"Happy", "Sad", "Fear", "Anger", "Stress"}},
      {66, {"Timer Ticks"}},
      // A percent stored as a text shows in the print notation, "%" after it.
      {30, {"water -> {51,48}%"}},
      {21, {"Path", "**Value, Uneditable**", "**Value, Uneditable**", "Mood"}},
      {23, {"Path -> c:\\new.exe", "Heat -> 20", "Path -> 7", "Mood -> calm"}},
      {70, {}},
  };
  for (const auto& c : cases) {
    choose(0, 0, c.code, 0);
    EXPECT_EQ(items(kAssignComponent), c.lines) << c.code;
  }
}

TEST_F(AssignConceptTest, DirectAssignmentAppliesClosesAndLogsTwice) {
  ASSERT_TRUE(app().call("openAC"));
  // Text kind, variant "Path", category 2, component 1: the content c:\new.exe goes into the
  // program path of "Editor", and the other fields of that entry stay.
  choose(1, 1, 2, 1);
  s.clearLog();
  assignNow();
  EXPECT_EQ(agent()[TableId::Actions][0], L({1, T("Editor"), T("c:\\new.exe"), T("c:\\ed.txt")}));
  // The window's line and the assignment's, then the global refresh.
  const Texts log = s.actions();
  // Must stop the test on a shorter log, since the next line takes the first three entries by
  // iterator.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(Texts(log.begin(), log.begin() + 3), (Texts{"Assign Concept\n", "Assign Concept\n", "Refresh All\n"}));
  // Counts over the whole log, so a third assignment line after the refresh would show.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Assign Concept\n"), 2);
  EXPECT_FALSE(toolkit::isVisible(window()));
  EXPECT_EQ(messages(), 0);
  // A direct assignment must leave no statement behind.
  EXPECT_EQ(app().temporaryFunctions, kEmpty);

  // Emotions by position in the order Happy, Sad, Fear, Anger, Stress.
  ASSERT_TRUE(app().call("openAC"));
  agent().fear = L({10, 12});
  choose(2, 1, 65, 3);
  assignNow();
  // The 20 of "Heat" becomes the first number, the former first number 10 moves to second place
  // and the old 12 drops out.
  EXPECT_EQ(agent().fear, L({20, 10}));
}

// Every refusal shows the window's one message, changes nothing and leaves
// the window open with its choices.
TEST_F(AssignConceptTest, RefusalsShowTheMessageAndChangeNothing) {
  const struct {
    const char* what;
    std::function<void(AssignConceptTest&)> prepare;
  } cases[] = {
      {"nothing chosen", [](AssignConceptTest&) {}},
      {"a separator category", [](AssignConceptTest& t) { t.choose(1, 1, 4, 0); }},
      {"a marker line", [](AssignConceptTest& t) { t.choose(1, 1, 2, 2); }},
      {"a number into a text field", [](AssignConceptTest& t) { t.choose(2, 1, 1, 1); }},
      {"a text into a number field", [](AssignConceptTest& t) { t.choose(1, 2, 30, 1); }},
      {"a number into a percent held as a text", [](AssignConceptTest& t) { t.choose(2, 1, 30, 1); }},
      {"the table became shorter",
       [](AssignConceptTest& t) {
         t.choose(1, 1, 1, 2);
         t.agent()[TableId::Actions].erase(1);
       }},
      {"the variant is gone",
       [](AssignConceptTest& t) {
         // Chooses "Mood", the second text variant, and then erases it; it is the fourth table
         // entry, index 3.
         t.choose(1, 2, 1, 1);
         t.agent()[TableId::ConceptualLogic].erase(3);
       }},
      {"a path from a conversation variant",
       [](AssignConceptTest& t) {
         // Marks the variant "Path" as made by conversation before choosing it; the same variant
         // unmarked is accepted for a path in the direct test.
         markConversationVariant(t.app().workbench.engine, t.agent()[TableId::ConceptualLogic][0], true);
         t.choose(1, 1, 3, 1);
       }},
  };
  // Recording must refuse what the direct way refuses, instead of storing a statement that can't
  // run.
  for (bool direct : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (direct ? " (direct)" : " (recording)"));
      // Each case on fresh choices.
      for (std::string_view name : {kAssignParameterKind, kAssignVariant, kAssignCategory})
        toolkit::setIndex(list(name), 0);
      // The window lives on from case to case, so its old lines are removed along with the
      // choices.
      toolkit::clearListItems(list(kAssignVariant));
      toolkit::clearListItems(list(kAssignComponent));
      // The last case leaves its mark here, and it would carry over into the recording round.
      app().workbench.engine.conversationVariants = kEmpty;
      ASSERT_TRUE(app().call(direct ? "openAC" : "openAC_ILF"));
      c.prepare(*this);
      // Taken after the preparation, so the entries a case erases itself do not count as changes.
      const Agent before = agent();
      s.prompter.clear();
      s.clearLog();
      assignNow();
      ASSERT_EQ(messages(), 1);
      EXPECT_EQ(s.prompter.lastMessage().text, "You must select a Category and component to change.");
      EXPECT_EQ(s.prompter.lastMessage().title, "Unable to Assign Concept");
      EXPECT_EQ(s.actions().front(), "Assign Concept\n");
      EXPECT_EQ(s.actions().back(), "Message Box\n");
      for (int t = 0; t < kTableCount; ++t)
        EXPECT_EQ(agent()[static_cast<TableId>(t)], before[static_cast<TableId>(t)]) << t;
      EXPECT_EQ(app().temporaryFunctions, kEmpty);
      EXPECT_TRUE(toolkit::isVisible(window()));
      toolkit::requestClose(window());
      // Puts back the two tables that some cases shorten; the other tables are left alone by the
      // preparations.
      agent()[TableId::ConceptualLogic] = L({L({T("Path"), 0, T("c:\\new.exe")}), L({T("Heat"), 1, 20}),
                                             L({T("Path"), 1, 7}), L({T("Mood"), 0, T("calm")})});
      agent()[TableId::Actions] =
          L({L({1, T("Editor"), T("c:\\ed.exe"), T("c:\\ed.txt")}), L({0, T("Both"), T("Editor")})});
    }
  }
}

// Recorded, the statement makes the same change when its rule runs as the
// direct assignment makes at once.
TEST_F(AssignConceptTest, ARecordedStatementRunsToTheSameChangeAsADirectAssignment) {
  // A full copy of the agent, so that both ways begin from the same state.
  const Agent start = agent();
  ASSERT_TRUE(app().call("openAC"));
  choose(2, 1, 31, 1);
  assignNow();
  const Agent direct = agent();
  // Guards the comparison at the end: had the direct way changed nothing, a recorded statement
  // that does nothing would pass too.
  ASSERT_NE(direct[TableId::QuantumLogic], start[TableId::QuantumLogic]);

  agent() = start;
  ASSERT_TRUE(app().call("openAC_ILF"));
  choose(2, 1, 31, 1);
  s.clearLog();
  assignNow();
  ASSERT_TRUE(app().call("openAC_ILF"));
  // Makes no new choices: the window still has those of the first press.
  assignNow();  // the same statement is not recorded twice
  // The record holds the kind as the table's flag (1 for value, list position 2), the variant's
  // title, the category and the component's whole entry instead of its position.
  const Value record = L({1, T("Heat"), 31, start[TableId::QuantumLogic][0]});
  EXPECT_EQ(app().temporaryFunctions, L({L({Value(kIlfAssignConcept), record})}));
  EXPECT_EQ(agent()[TableId::QuantumLogic], start[TableId::QuantumLogic]) << "recording changes nothing";
  EXPECT_FALSE(toolkit::isVisible(window()));
  EXPECT_TRUE(toolkit::isVisible(s.id(ilf::kIlfWindow)));
  EXPECT_TRUE(toolkit::isVisible(s.id(ilf::kTemporaryFunctionsWindow)));

  // Puts the recorded functions into a rule named "warm up", so that the engine runs what the
  // window produced and not a copy written by hand.
  agent()[TableId::InductiveLearning] = L({L({T("warm up"), app().temporaryFunctions})});
  s.clearLog();
  app().engine().performInternalFunctions(T("warm up"));
  EXPECT_EQ(agent()[TableId::QuantumLogic], direct[TableId::QuantumLogic]);
  const Texts log = s.actions();
  EXPECT_NE(std::find(log.begin(), log.end(), "Assign Concept\n"), log.end());
}

TEST_F(AssignConceptTest, ARecordedPathFilledByConversationOnlyLogs) {
  // The variant title comes from the typed input: the rule's author never chose it.
  const Value record = L({0, T("(user) 1"), 2, agent()[TableId::Actions][0]});
  agent()[TableId::InductiveLearning] = L({L({T("go *"), L({L({Value(kIlfAssignConcept), record})})})});
  const Agent before = agent();
  s.clearLog();
  app().session.lastUserInput = T("Path now");
  app().engine().performInternalFunctions(T("go Path"));
  EXPECT_EQ(agent()[TableId::Actions], before[TableId::Actions]);
  const Texts log = s.actions();
  EXPECT_NE(std::find(log.begin(), log.end(), "Refuse File Path Filled by Conversation\n"), log.end());
}

TEST_F(AssignConceptTest, TheVariantGroupButtonRecordsAddOrRemoveVariant) {
  app().ilfCategory = 8;  // Conceptual Functions
  const Id title = s.id("ilfWindow.addVariant.title");
  const Id type = s.id("ilfWindow.addVariant.type");
  const Id parameter = s.id("ilfWindow.addVariant.parameter");
  EXPECT_EQ(toolkit::getText(title), "<Title>");
  EXPECT_EQ(td::shownItems(type), (Texts{"Text", "Value"}));
  // Form 1 adds a variant and form 3 removes one. The statement keeps the type as its list
  // position (1 Text, 2 Value) and the parameter as typed, so "12" stays a text and the blanks of
  // " speed " survive. A missing title, type or parameter is refused, the parameter for removal
  // too.
  const struct {
    int form;
    const char* title;
    int type;
    const char* parameter;
    Value statement;  // none: refused, fields kept
  } cases[] = {
      {1, "speed", 2, "12", L({Value(kIlfAddVariant), L({T("speed"), 2, T("12")})})},
      {3, " speed ", 1, "x", L({Value(kIlfRemoveVariant), L({T(" speed "), 1, T("x")})})},
      {3, "speed", 1, "", Value()},
      {1, "", 1, "x", Value()},
      {1, "speed", 0, "x", Value()},
  };
  for (const auto& c : cases) {
    app().ilfForm = c.form;
    // Emptied for each case, so that a statement recorded earlier can't be taken for this one's.
    app().temporaryFunctions = kEmpty;
    toolkit::setText(title, c.title);
    toolkit::setIndex(type, c.type);
    toolkit::setText(parameter, c.parameter);
    s.prompter.clear();
    s.clearLog();
    ASSERT_TRUE(app().call("IAC"));
    if (c.statement.isList()) {
      EXPECT_EQ(app().temporaryFunctions, L({c.statement})) << c.title;
      EXPECT_EQ(toolkit::getText(title), "");
      EXPECT_EQ(toolkit::getText(parameter), "");
      EXPECT_EQ(toolkit::getIndex(type), c.type) << "the type choice stays";
      EXPECT_EQ(s.actions(), (Texts{"Open Temporary Functions Window\n"})) << "no line of its own";
    } else {
      EXPECT_EQ(app().temporaryFunctions, kEmpty);
      EXPECT_EQ(s.prompter.lastMessage().text, "Not all of the nessisary fields were filled out or selected.");
      EXPECT_EQ(s.prompter.lastMessage().title, "Can't Add Temorary Function");
      EXPECT_EQ(toolkit::getText(title), c.title);
      EXPECT_EQ(toolkit::getText(parameter), c.parameter);
    }
  }
}

TEST_F(AssignConceptTest, TheWindowShowsItsTable) {
  ASSERT_TRUE(app().call("openAC"));
  // Makes the four choices first, so the window is shown with filled lists.
  choose(1, 1, 2, 1);
  EXPECT_EQ(toolkit::getText(window()), "Assign Concept");
  grabForReview(window(), "assign_concept_window");
  toolkit::requestClose(window());
}

}  // namespace
}  // namespace quenlor::ui::testing
