// The temporary functions: statements added once, shown one line each in the
// Temporary Functions window, removed by position, and moved to the pending
// list that ilfTarget names by "&Add All" and by every close of the ILF
// window (its close handler running once per closing).

#include <gtest/gtest.h>

#include "core/record_list.hpp"
#include "engine/ilf/opcodes.hpp"
#include "engine/ilf/rendering.hpp"
#include "ui/gadget_support.hpp"
#include "ui/ilf_editors_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

using TempFunctions = IlfEditorsFixture;

const Value kAddSize = L({Value(1087), T("size")});
const Value kAddAnimal = L({Value(1069), T("animal")});
const Value kRemoveAnimal = L({Value(1070), T("animal")});

TEST(TempFunctionsModel, EqualStatementsAreAddedOnce) {
  const Value payload = L({T("big"), Value(13), L({T("a"), T("b")}), T("1")});
  const Value relational = L({Value(10102), payload, Value(0)});
  const Value otherFlag = L({Value(10102), payload, Value(1)});
  const struct {
    std::vector<Value> added;
    std::size_t kept;
  } cases[] = {
      {{kAddAnimal, kAddAnimal}, 1},
      {{kAddAnimal, kRemoveAnimal}, 2},  // same payload, add and remove
      {{relational, relational, otherFlag}, 2},
      {{L({Value(10131), T("")}), L({Value(10131), T("")})}, 1},
      {{L({Value(kIlfAssignConcept), T("x")}), L({Value(102), T("x")})}, 2},
  };
  for (const auto& c : cases) {
    Value list = Value::list();
    for (const Value& st : c.added) list = ilf::addTempFunction(std::move(list), st);
    EXPECT_EQ(list.size(), c.kept);
    EXPECT_EQ(list[0], c.added[0]);
  }
}

// The search that skips statements by their opcode and size must keep every
// answer of the plain search for an equal element.
TEST(TempFunctionsModel, AddingAgreesWithThePlainSearchForAnEqualElement) {
  // clang-format off
  const Value payload = L({T("big"), Value(13)});
  const Value held = L({kAddSize, kAddAnimal, Value(7), L({}), L({Value(1069)}), L({L({Value(1069)}), T("animal")}),
                        L({Value(1069), T("animal"), Value(0)}), L({Value(10102), payload, Value(1)}), T("text")});
  const Value candidates[] = {
      kAddAnimal, kRemoveAnimal, L({Value(1069.0), T("animal")}), L({Value(1069)}), L({}), Value(7), Value(8),
      L({L({Value(1069)}), T("animal")}), L({Value(1069), T("animal"), Value(0)}), L({Value(10102), payload, Value(1)}),
      L({Value(10102), payload, Value(0)}), T("text"), T("texts"), L({Value(1069), T("animals")})};
  const Value lists[] = {held, Value::list(), T("abc"), L({Value(1), Value(2)})};
  for (const Value& list : lists)
    for (const Value& c : candidates) EXPECT_EQ(ilf::addTempFunction(list, c), addUnique(list, c)) << toString(c);
  // clang-format on
}

// Lines drawn one at a time read as the engine's whole drawing of the list:
// a statement without a drawing (an unknown opcode, no statement at all)
// repeats the line before it, the empty line before the first.
TEST(TempFunctionsModel, LinesReadAsTheEnginesDrawing) {
  const OpcodeTable opcodes = standardOpcodeTable();
  const Value unknown = L({Value(999999), T("x")});
  const Value cases[] = {
      L({kAddSize, kAddAnimal, kRemoveAnimal}),
      L({unknown, kAddSize, unknown, Value(5), kRemoveAnimal, L({})}),
      L({Value(5)}),
      Value::list(),
  };
  for (const Value& statements : cases) {
    std::vector<std::string> drawn;
    for (const Value& line : renderILFSteps(Value::list(), statements, opcodes)) drawn.push_back(toString(line));
    EXPECT_EQ(ilf::statementLines(statements, opcodes), drawn);
  }
  EXPECT_EQ(ilf::statementLines(L({unknown, kAddSize, unknown, kRemoveAnimal}), opcodes),
            (std::vector<std::string>{"", "Add F. Field: size", "Add F. Field: size", "Remove Class: animal"}));
  EXPECT_TRUE(ilf::statementLines(Value(3), opcodes).empty());
}

TEST(TempFunctionsModel, MovingAppendsToTheTargetsPendingList) {
  Agent agent;
  agent[TableId::ILFunctions] = L({kAddSize});
  Value temp = L({kAddSize, kAddAnimal});
  EXPECT_EQ(ilf::moveTemporaryFunctions(agent, temp, 1), TableId::ILFunctions);
  EXPECT_EQ(agent[TableId::ILFunctions], L({kAddSize, kAddSize, kAddAnimal})) << "no check for statements there";
  EXPECT_EQ(temp, Value::list());
  temp = L({kAddAnimal});
  EXPECT_EQ(ilf::moveTemporaryFunctions(agent, temp, 0), TableId::ILExt);
  EXPECT_EQ(agent[TableId::ILExt], L({kAddAnimal}));
  // Moving none changes no table.
  const Value before = agent[TableId::ILExt];
  EXPECT_EQ(ilf::moveTemporaryFunctions(agent, temp, 0), TableId::ILExt);
  EXPECT_EQ(agent[TableId::ILExt], before);
}

TEST_F(TempFunctions, WindowReadsAsItsTable) {
  EXPECT_EQ(toolkit::getText(tfWindow()), "Temporary Functions");
  EXPECT_FALSE(toolkit::isVisible(tfWindow()));
  EXPECT_FALSE(td::frameHints(tfWindow()).close) << "title bar without close box";
  expectControls(tf->ids, {{"", 10, 10, 280, 213}, {"&Remove", 10, 220, 280, 20}, {"&Add All", 10, 240, 280, 20}});
  EXPECT_EQ(boundControl(tf->bindings, "removeTempFunc"), tf->control(ilf::tempfunctions::Remove));
  EXPECT_EQ(boundControl(tf->bindings, "addTFtoMF"), tf->control(ilf::tempfunctions::AddAll));
  compose(kAddSize);
  compose(kAddAnimal);
  press("openTempFunctions");
  grabForReview(tfWindow(), "temporaryFunctionsWindow");
}

TEST_F(TempFunctions, OpeningShowsTheWindowOnceAndAlwaysRedraws) {
  compose(kAddSize);
  compose(kAddSize);  // sent twice: one line
  ASSERT_TRUE(press("openTempFunctions"));
  EXPECT_TRUE(toolkit::isVisible(tfWindow()));
  EXPECT_EQ(lines(tfList()), (Texts{"Add F. Field: size"}));
  EXPECT_EQ(s.actions(), (Texts{"Open Temporary Functions Window\n"}));
  // Already shown: no window opens and the focus stays; the list redraws.
  const Id input = panel(logic::inductive::Input);
  toolkit::openWindow(logicWindow->window);
  toolkit::setFocus(input);
  td::processEvents();
  const Id focused = toolkit::getFocus();
  compose(kAddAnimal);
  press("openTempFunctions");
  EXPECT_EQ(toolkit::getFocus(), focused);
  EXPECT_EQ(lines(tfList()), (Texts{"Add F. Field: size", "Add Class: animal"}));
  // refreshTF is a refresh slot and a stored routine.
  compose(kRemoveAnimal);
  app().runRenderer("refreshTF");
  EXPECT_EQ(lines(tfList()).size(), 3u);
  app().temporaryFunctions = Value::list();
  ASSERT_TRUE(app().workbench.routines.callByName("refreshTF").has_value());
  EXPECT_TRUE(lines(tfList()).empty());
}

TEST_F(TempFunctions, RemoveTakesTheSelectedLine) {
  press("openTempFunctions");
  s.clearLog();
  press("removeTempFunc");
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select a Temporary Function to Remove.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Add Temorary Function");
  EXPECT_EQ(s.actions(), (Texts{"Remove Temporary Function\n", "Message Box\n"}));

  compose(kAddSize);
  compose(kAddAnimal);
  compose(kRemoveAnimal);
  press("refreshTF");
  td::selectItem(tfList(), 2);
  td::click(tf->control(ilf::tempfunctions::Remove));
  EXPECT_EQ(app().temporaryFunctions, L({kAddSize, kRemoveAnimal}));
  EXPECT_EQ(lines(tfList()), (Texts{"Add F. Field: size", "Remove Class: animal"}));
  app().temporaryFunctions = L({kAddSize});
  press("refreshTF");
  td::selectItem(tfList(), 1);
  press("removeTempFunc");
  EXPECT_EQ(app().temporaryFunctions, Value::list());
  EXPECT_TRUE(lines(tfList()).empty());
}

TEST_F(TempFunctions, AddAllMovesToTheListTheTargetNames) {
  app().ilfTarget = 1;
  compose(kAddSize);
  press("openTempFunctions");
  td::click(tf->control(ilf::tempfunctions::AddAll));
  compose(kAddSize);  // composed again in between: moved twice
  td::click(tf->control(ilf::tempfunctions::AddAll));
  EXPECT_EQ(agent()[TableId::ILFunctions], L({kAddSize, kAddSize}));
  EXPECT_EQ(lines(panel(logic::inductive::Matching)), (Texts{"Add F. Field: size", "Add F. Field: size"}));
  EXPECT_EQ(app().temporaryFunctions, Value::list());
  EXPECT_TRUE(lines(tfList()).empty());

  app().ilfTarget = 0;
  compose(kAddAnimal);
  press("addTFtoMF");
  EXPECT_EQ(agent()[TableId::ILExt], L({kAddAnimal}));
  EXPECT_EQ(lines(s.id(logic::kCustomFunctionMatching)), (Texts{"Add Class: animal"}));
  EXPECT_EQ(agent()[TableId::ILFunctions].size(), 2u);
}

TEST_F(TempFunctions, EveryCloseOfTheIlfWindowMovesThemOnce) {
  app().ilfTarget = 1;
  toolkit::openWindow(ilfWindow());
  compose(kAddSize);
  // The Temporary Functions window is hidden: the statements move all the same.
  ASSERT_FALSE(toolkit::isVisible(tfWindow()));
  td::closeBox(ilfWindow());
  EXPECT_EQ(agent()[TableId::ILFunctions], L({kAddSize}));
  EXPECT_EQ(s.actions(), (Texts{"Close ILF window\n"})) << "the handler ran once";
  EXPECT_FALSE(toolkit::isVisible(ilfWindow()));

  // Closed by the program, with the Temporary Functions window shown.
  toolkit::openWindow(ilfWindow());
  compose(kAddAnimal);
  press("openTempFunctions");
  s.clearLog();
  toolkit::requestClose(ilfWindow());
  EXPECT_EQ(agent()[TableId::ILFunctions], L({kAddSize, kAddAnimal}));
  EXPECT_EQ(s.actions(), (Texts{"Close ILF window\n"}));
  EXPECT_FALSE(toolkit::isVisible(tfWindow()));
  EXPECT_FALSE(toolkit::isVisible(ilfWindow()));
  // Closing only the Temporary Functions window keeps them.
  compose(kRemoveAnimal);
  press("openTempFunctions");
  toolkit::requestClose(tfWindow());
  EXPECT_EQ(app().temporaryFunctions, L({kRemoveAnimal}));
}

// As specified: the target is the editor whose category list was used last,
// whatever the statements were composed for.
TEST_F(TempFunctions, ACategoryChosenForACustomFunctionTakesWaitingStatementsThere) {
  app().ilfTarget = 1;  // the Inductive Learning panel opened the ILF window
  toolkit::openWindow(ilfWindow());
  compose(kAddSize);
  const Id categories = s.id(logic::kCustomFunctionCategory);
  toolkit::openWindow(s.id(logic::kDefineCustomFunctionWindow));
  td::selectItem(categories, 11);  // "Fuzzy"
  EXPECT_EQ(app().ilfTarget, 0);
  EXPECT_EQ(app().ilfCategory, 11);
  EXPECT_TRUE(toolkit::isVisible(ilfWindow()));
  press("addTFtoMF");
  EXPECT_EQ(agent()[TableId::ILExt], L({kAddSize}));
  EXPECT_EQ(agent()[TableId::ILFunctions], Value::list());
}

}  // namespace
}  // namespace quenlor::ui::testing
