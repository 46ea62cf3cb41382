// The inductive-learning editors: sending a rule from the Logic Window's
// panel and a custom function from its window (the ILF window closed first,
// refusals keeping the pending statements), clearing, removing a pending
// statement, the Remove Logic openers, the "Sort Map" and "Add Fuzzy Field"
// senders, and the pending lists and stored statements through saving and
// loading the agent.

#include <gtest/gtest.h>

#include "engine/ilf/opcodes.hpp"
#include "files/agent_file.hpp"
#include "ui/ilf_editors_fixture.hpp"
#include "ui/logic/inductive_model.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

// Drives the inductive-learning editors by handler name and by click, then compares the agent's
// tables, the controls and the action log. A statement waits in the application's
// temporaryFunctions, moves to a pending list, ILFunctions when ilfTarget is 1 or ILExt when it is
// 0, and is stored with its pattern in InductiveLearning or with title and pattern in
// ILExtensions. Storing empties the pending list and the fields, while a refusal keeps them. Later
// tests cover two senders that fill temporaryFunctions themselves and a round trip through the
// agent file.
Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
namespace ind = logic::inductive;

// A statement is a list of opcode and argument. The matching lists show this one as "Add F. Field:
// size" and the next as "Add Class: animal".
const Value kAddSize = L({Value(1087), T("size")});
const Value kAddAnimal = L({Value(1069), T("animal")});

struct InductiveEditors : IlfEditorsFixture {
  Id input() { return panel(ind::Input); }
  void type(Id field, std::string_view text) { toolkit::setText(field, text); }
  // Reads only the latest message, so call it straight after the press it checks. SendIL and
  // SendILe share this text, whichever part is missing.
  void expectBlankRefusal() {
    EXPECT_EQ(s.prompter.lastMessage().text,
              "Some Fields were left blank, or no functions \n were associatied with input.");
    EXPECT_EQ(s.prompter.lastMessage().title, "Can't Add I. Learning Data");
  }
};

TEST_F(InductiveEditors, SendRefusesABlankRuleAndKeepsItsStatements) {
  agent()[TableId::ILFunctions] = L({kAddSize});
  press("SendIL");  // no pattern
  expectBlankRefusal();
  EXPECT_EQ(agent()[TableId::ILFunctions], L({kAddSize}));
  EXPECT_EQ(agent()[TableId::InductiveLearning], Value::list());

  // The first refusal kept kAddSize, so the list must be emptied by hand; otherwise the typed
  // pattern would complete the rule and SendIL would store it.
  agent()[TableId::ILFunctions] = Value::list();
  type(input(), "hello there");
  press("SendIL");  // no statements
  expectBlankRefusal();
  EXPECT_EQ(toolkit::getText(input()), "hello there");
  EXPECT_EQ(agent()[TableId::InductiveLearning], Value::list());
  // The action is logged even though both sends were refused.
  EXPECT_EQ(s.actions().front(), "Add Inductive Learning Component\n");
}

TEST_F(InductiveEditors, SendClosesTheIlfWindowFirstSoWaitingStatementsAreSent) {
  // Target 1 makes the waiting statement go to ILFunctions, the list that SendIL stores.
  app().ilfTarget = 1;
  agent()[TableId::ILFunctions] = L({kAddSize});
  toolkit::openWindow(ilfWindow());
  compose(kAddAnimal);  // still in the temporary functions
  type(input(), "Grow *");
  // The handler must close the ILF window before it reads ILFunctions, since closing is what moves
  // kAddAnimal there. Read earlier, the rule would hold kAddSize alone.
  td::click(panel(ind::Send));
  EXPECT_EQ(agent()[TableId::InductiveLearning], L({L({T("Grow *"), L({kAddSize, kAddAnimal})})}));
  EXPECT_EQ(agent()[TableId::ILFunctions], Value::list());
  EXPECT_EQ(app().temporaryFunctions, Value::list());
  EXPECT_FALSE(toolkit::isVisible(ilfWindow()));
  EXPECT_EQ(toolkit::getText(input()), "");
  EXPECT_TRUE(lines(panel(ind::Matching)).empty());
  EXPECT_EQ(s.actions(),
            (Texts{"Add Inductive Learning Component\n", "Close ILF window\n", "Compose Map Viewer Display\n"}));
}

TEST_F(InductiveEditors, AnEqualRuleIsStoredOnceAndOtherStatementsMakeANewOne) {
  // The stored number is the table's total size after the step. Both pattern and statements count
  // for equality: "grow" with kAddSize twice leaves 1 rule, and "grow" with kAddAnimal makes 2.
  const struct {
    Value statements;
    std::size_t stored;
  } steps[] = {{L({kAddSize}), 1}, {L({kAddSize}), 1}, {L({kAddAnimal}), 2}};
  for (const auto& step : steps) {
    // Refilled for each step, because a send empties the pending list and the next one would be
    // refused.
    agent()[TableId::ILFunctions] = step.statements;
    type(input(), "grow");
    press("SendIL");
    EXPECT_EQ(agent()[TableId::InductiveLearning].size(), step.stored);
  }
}

TEST_F(InductiveEditors, ACustomFunctionNeedsTitlePatternAndStatements) {
  const Id title = s.id(logic::kCustomFunctionTitle);
  const Id pattern = s.id(logic::kCustomFunctionInput);
  agent()[TableId::ILExt] = L({kAddSize});
  type(title, "Grow");
  press("SendILe");  // a title but no pattern
  expectBlankRefusal();
  EXPECT_EQ(agent()[TableId::ILExtensions], Value::list());
  EXPECT_EQ(agent()[TableId::ILExt], L({kAddSize}));

  // The title is not typed again: the refusal left "Grow" in its field, and the stored entry below
  // proves it.
  type(pattern, "make it grow");
  td::click(s.id(logic::kCustomFunctionTitle));  // no effect: an edit
  press("SendILe");
  EXPECT_EQ(agent()[TableId::ILExtensions], L({L({T("Grow"), T("make it grow"), L({kAddSize})})}));
  EXPECT_EQ(agent()[TableId::ILExt], Value::list());
  EXPECT_EQ(toolkit::getText(title), "");
  EXPECT_EQ(toolkit::getText(pattern), "");
}

TEST_F(InductiveEditors, ClearingMovesWaitingStatementsToTheTargetFirst) {
  // The ILF window was last opened for the custom function: clearing the
  // rule leaves the statements in the custom function's list.
  app().ilfTarget = 0;
  agent()[TableId::ILFunctions] = L({kAddSize});
  type(input(), "grow");
  compose(kAddAnimal);
  // ClearIL empties ILFunctions, yet kAddAnimal survives because it goes to the list that
  // ilfTarget names, here ILExt.
  press("ClearIL");
  EXPECT_EQ(agent()[TableId::ILFunctions], Value::list());
  EXPECT_EQ(agent()[TableId::ILExt], L({kAddAnimal}));
  EXPECT_EQ(toolkit::getText(input()), "");

  type(s.id(logic::kCustomFunctionTitle), "Grow");
  // Empties ILExt, which still holds the kAddAnimal that the first half left there.
  press("ClearILe");
  EXPECT_EQ(agent()[TableId::ILExt], Value::list());
  EXPECT_EQ(toolkit::getText(s.id(logic::kCustomFunctionTitle)), "");
  EXPECT_TRUE(lines(s.id(logic::kCustomFunctionMatching)).empty());
}

TEST_F(InductiveEditors, RemoveMatchTakesTheSelectedPendingStatement) {
  const Value third = L({Value(1087), T("width")});
  agent()[TableId::ILFunctions] = L({kAddSize, kAddAnimal, third});
  // The table was assigned directly, so the panel's list has to be rendered from it before a row
  // can be selected.
  press("refreshILList");
  press("RemoveILA");
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select a Matching Function to remove.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Remove Matching Function");
  // Rows count from 1 in the order of the table, so 3 is the "width" statement. It shares opcode
  // 1087 with the first, which must stay.
  td::selectItem(panel(ind::Matching), 3);
  press("RemoveILA");
  EXPECT_EQ(agent()[TableId::ILFunctions], L({kAddSize, kAddAnimal}));
  EXPECT_EQ(lines(panel(ind::Matching)), (Texts{"Add F. Field: size", "Add Class: animal"}));

  agent()[TableId::ILExt] = L({kAddSize, kAddAnimal});
  app().ilfTarget = 0;
  press("addTFtoMF");  // renders ILExt
  td::selectItem(s.id(logic::kCustomFunctionMatching), 1);
  s.clearLog();
  press("RemoveILP");
  EXPECT_EQ(agent()[TableId::ILExt], L({kAddAnimal}));
  EXPECT_EQ(lines(s.id(logic::kCustomFunctionMatching)), (Texts{"Add Class: animal"}));
  EXPECT_EQ(s.actions(), (Texts{"Remove Inductive Learning Component\n"}));
}

TEST_F(InductiveEditors, RemoveOpensTheRemoveLogicWindowOnItsKind) {
  logic::RemoveLogicWindow* remover = logic::findRemoveLogicWindow(app());
  ASSERT_NE(remover, nullptr);
  for (auto [handler, kind] :
       {std::pair{"RemoveIL", "Inductive Learning"}, std::pair{"RemoveILe", "Inductive Learning Ext."}}) {
    s.clearLog();
    ASSERT_TRUE(press(handler));
    EXPECT_EQ(logicWindow->removeLogicKind, kind);
    EXPECT_FALSE(logicWindow->removeLogicLoadMode);
    EXPECT_TRUE(toolkit::isVisible(remover->window));
    EXPECT_EQ(s.actions(), (Texts{"Remove Inductive Learning Component\n"}));
    // Closed again so that the visibility check in the next pass proves that its own handler
    // opened the window.
    toolkit::requestClose(remover->window);
  }
}

TEST_F(InductiveEditors, SortMapSendsTheMapNameAndTheOrder) {
  const Id maps = s.id(logic::kSortMapList);
  const Id ascending = s.id(logic::kSortMapAscending);
  // Makes sure there is a map to choose; its name is read back below, so any first entry will do.
  if (toolkit::getCount(maps) == 0) toolkit::addListItem(maps, "VocSyn");
  press("ILFsort");  // no map chosen
  EXPECT_EQ(s.prompter.lastMessage().text, "Not all of the nessisary fields were filled out or selected.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Add Temorary Function");
  EXPECT_EQ(app().temporaryFunctions, Value::list());

  toolkit::setIndex(maps, 1);
  const std::string map = toolkit::getItem(maps, 1);
  const struct {
    bool ascendingOn;
    int order;
  } cases[] = {{true, 1}, {false, 2}};
  for (const auto& c : cases) {
    // Emptied so that each pass finds only its own statement; otherwise the second order would
    // stand beside the first.
    app().temporaryFunctions = Value::list();
    toolkit::setCheckState(ascending, c.ascendingOn);
    press("ILFsort");
    EXPECT_EQ(app().temporaryFunctions, L({L({Value(104), L({T(map), Value(c.order)})})}));
  }
  EXPECT_TRUE(toolkit::isVisible(tfWindow()));
}

TEST_F(InductiveEditors, NewFuzzyFieldSendsTheTypedName) {
  const Id field = s.id(logic::kNewFuzzyField);
  press("ILF_NewFuzzy");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Add Temorary Function");
  toolkit::setText(field, "Size");
  s.clearLog();
  press("ILF_NewFuzzy");
  // The name keeps its capital: "Size" is sent as typed.
  EXPECT_EQ(app().temporaryFunctions, L({L({Value(1087), T("Size")})}));
  EXPECT_EQ(toolkit::getText(field), "");
  EXPECT_EQ(s.actions(), (Texts{"Send ILF - New Fuzzy Logic\n", "Open Temporary Functions Window\n"}));
  EXPECT_EQ(lines(tfList()), (Texts{"Add F. Field: Size"}));
}

TEST_F(InductiveEditors, AssignConceptKeepsItsOpcodeThroughSavingAndLoading) {
  // Mixes numbers, texts and a nested list, so the file must keep both the kinds and the nesting.
  const Value assignment = L({Value(1), T("mood"), Value(3), L({T("happy"), Value(2)})});
  app().ilfTarget = 1;
  compose(L({Value(kIlfAssignConcept), assignment}));
  press("addTFtoMF");
  type(input(), "set the mood");
  press("SendIL");
  // SendIL emptied the pending list, so a statement is put back to have the file carry one stored
  // and one pending.
  agent()[TableId::ILFunctions] = L({L({Value(kIlfAssignConcept), assignment})});  // one left pending
  const std::string file = s.folder.path("concept.qnx");
  ASSERT_TRUE(writeAgentFile(agent(), file));
  Agent loaded;
  ASSERT_TRUE(readAgentFile(loaded, file));
  // The first path reads rule 0, then its statement list at index 1, then the first statement; a
  // pending statement has no pattern around it.
  for (const Value& statement : {loaded[TableId::InductiveLearning][0][1][0], loaded[TableId::ILFunctions][0]}) {
    const Value opcode = statement[0];
    EXPECT_EQ(opcode.asDouble(), kIlfAssignConcept);
    // The opcode must not come back as a neighbouring one; 104, for example, is what ILFsort
    // sends.
    EXPECT_NE(opcode, Value(102));
    EXPECT_NE(opcode, Value(104));
    // Stops the test here if the opcode is unknown, since the next line dereferences the result.
    ASSERT_NE(findIlfOpcode(opcode), nullptr);
    EXPECT_EQ(findIlfOpcode(opcode)->stepName, "Assign Concept");
    EXPECT_EQ(statement[1], assignment);
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
