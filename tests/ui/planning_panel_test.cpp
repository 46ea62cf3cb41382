// The Planning panel of the Logic Window and the ILF window's planning
// group, driven as a user would.

#include <gtest/gtest.h>

#include <algorithm>

#include "toolkit/testdriver/driver.hpp"
#include "ui/app_fixture.hpp"
#include "ui/ilf_fixture.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic {
namespace {

namespace td = toolkit::testdriver;
using namespace planning;
using testing::StartedApp;

// Runs while the program's globals are set up, before any test creates the app, so the tests need
// no display. The last argument 0 keeps a platform that is already set in the environment. Only
// the side effect matters, hence maybe_unused.
[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

Value T(const char* s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
using Lines = std::vector<std::string>;

// Starts an app for each test with the Planning panel open. The click and choose helpers process
// events afterwards, so lists and forms are up to date when a check reads them.
class PlanningPanelTest : public ::testing::Test {
 protected:
  PlanningPanelTest() {
    s.start();
    logic = findLogicWindow(*s.app);
    toolkit::openWindow(logic->window);
    logic->toggle(Panel::Planning);
    toolkit::processEvents();
  }
  Agent& agent() { return s.app->workbench.agent; }
  // Looks the control up on each call, from the panel's own key to the toolkit's id.
  Id key(int k) { return logic->control(Panel::Planning, k); }
  // Empties the field first, so the result does not depend on what an earlier step left there.
  void type(int k, std::string_view text) {
    toolkit::setText(key(k), "");
    td::typeText(key(k), text);
  }
  void click(int k) {
    td::click(key(k));
    toolkit::processEvents();
  }
  // Positions count from 1, as they do in the panel's own lists.
  void choose(int k, int position) {
    td::selectItem(key(k), position);
    toolkit::processEvents();
  }
  // Fills the form for one consequence (the part field only when given).
  void fill(std::string_view signal, std::string_view aspect, std::string_view title, std::string_view part,
            std::string_view amount) {
    type(Signal, signal);
    type(Aspect, aspect);
    // Each form has its own title field, so the current form decides which one is typed into.
    type(logic->planningPartForm ? PartTitle : Title, title);
    // With no part given, the part field is left alone and not cleared.
    if (!part.empty()) type(Part, part);
    type(Amount, amount);
  }
  // Searches the whole log because one click can record several actions. The action text must
  // include its closing newline.
  bool logged(const std::string& action) {
    Lines actions = s.actions();
    return std::find(actions.begin(), actions.end(), action) != actions.end();
  }
  std::pair<std::string, std::string> lastMessage() {
    auto m = s.prompter.lastMessage();
    return {m.text, m.title};
  }

  StartedApp s;
  LogicWindow* logic = nullptr;
};

// Sends once in each form, then once with a missing field, and checks after each step what the
// lists and fields show.
TEST_F(PlanningPanelTest, SendInBothFormsAndTheLists) {
  fill("fire", "length", "dog", "tail", "2");
  click(Send);
  EXPECT_TRUE(logged("Add Planning Logic\n"));
  EXPECT_EQ(td::shownItems(key(Signals)), Lines{"fire"});
  // A send redraws the signal list with no line chosen, which is why the consequences stay empty
  // until a signal is picked again.
  EXPECT_EQ(toolkit::getIndex(key(Signals)), 0);
  EXPECT_TRUE(td::shownItems(key(Consequences)).empty());
  for (int k : {Signal, Aspect, Part, PartTitle, Amount}) EXPECT_EQ(toolkit::getText(key(k)), "") << k;
  EXPECT_EQ(agent()[TableId::ActiveSignals], L({L({T("fire"), 0})}));

  // "Title" switches to the title form; "Decreases" stays chosen after the send.
  choose(Of, 2);
  EXPECT_FALSE(logic->planningPartForm);
  EXPECT_TRUE(toolkit::isVisible(key(Title)));
  EXPECT_FALSE(toolkit::isVisible(key(PartTitle)));
  choose(Signals, 1);
  // The signal is left empty on purpose; the send takes "fire" from the line chosen just above.
  fill("", "mood", "dog", "", "0.5");
  choose(Direction, 2);
  click(Send);
  EXPECT_EQ(toolkit::getIndex(key(Direction)), 2);
  choose(Signals, 1);
  EXPECT_EQ(td::shownItems(key(Consequences)),
            (Lines{"{dog, tail, {length, Increase, 2}}", "{dog, {}, {mood, Decrease, 0.5}}"}));
  choose(Of, 1);
  EXPECT_TRUE(logic->planningPartForm);
  EXPECT_TRUE(toolkit::isVisible(key(PartTitle)));

  // A refused send keeps the fields and still redraws the lists.
  choose(Signals, 1);
  // Only the empty aspect is at fault here, as the part is optional.
  fill("fire", "", "dog", "", "1");
  click(Send);
  EXPECT_EQ(lastMessage(), std::make_pair(std::string("Not all of the required boxes were filled in."),
                                          std::string("Can't Send Planning Data")));
  EXPECT_EQ(toolkit::getText(key(Signal)), "fire");
  // "fire" was chosen before this send. The redraw dropped that choice, and the consequence list
  // emptied with it.
  EXPECT_TRUE(td::shownItems(key(Consequences)).empty());
}

// Loading moves a consequence from the table into the form, so sending it again must restore it
// and not make a second copy.
TEST_F(PlanningPanelTest, LoadTakesTheConsequenceOutAndSendPutsItBack) {
  agent()[TableId::Planning] =
      L({L({T("fire"),
            L({L({T("dog"), T("tail"), L({T("length"), 22, 2})}), L({T("dog"), T(""), L({T("mood"), 21, 0.5})})})})});
  // The table was written directly, so the list has to be redrawn before a line can be chosen.
  s.app->runRenderer("refreshPlanningList");
  // The signal comes first, since choosing it fills the consequence list that the next line picks
  // from.
  choose(Signals, 1);
  choose(Consequences, 2);
  s.clearLog();
  click(LoadConsequence);
  // The load is logged first, and the removal it triggers follows as an action of its own.
  EXPECT_EQ(s.actions().front(), "Load Consequence\n");
  EXPECT_TRUE(logged("Remove Planning Consequence\n"));
  // The loaded consequence has an empty part, so the panel leaves the part form and the "Of"
  // choice follows to position 2.
  EXPECT_FALSE(logic->planningPartForm);
  EXPECT_EQ(toolkit::getIndex(key(Of)), 2);
  EXPECT_EQ(toolkit::getIndex(key(Direction)), 2);
  for (auto [k, text] : {std::pair{Signal, "fire"}, {Title, "dog"}, {Aspect, "mood"}, {Amount, "0.5"}})
    EXPECT_EQ(toolkit::getText(key(k)), text);
  EXPECT_EQ(agent()[TableId::Planning].at1(1).at1(2).size(), 1u);
  click(Send);
  // The consequence is added at the end, which here is its old place, with the same direction 21
  // and amount 0.5.
  EXPECT_EQ(agent()[TableId::Planning].at1(1).at1(2).at1(2), L({T("dog"), T(""), L({T("mood"), 21, 0.5})}));

  // A part consequence switches back to the part form.
  choose(Signals, 1);
  choose(Consequences, 1);
  click(LoadConsequence);
  EXPECT_TRUE(logic->planningPartForm);
  EXPECT_EQ(toolkit::getText(key(Part)), "tail");
  EXPECT_EQ(toolkit::getText(key(PartTitle)), "dog");
  EXPECT_EQ(toolkit::getIndex(key(Direction)), 1);

  // Without a chosen consequence: the message, nothing changes.
  const Value before = agent()[TableId::Planning];
  choose(Signals, 1);
  // Choosing the signal redrew its consequences with none selected, so this click has a signal but
  // no consequence.
  click(LoadConsequence);
  EXPECT_EQ(lastMessage(),
            std::make_pair(std::string("You must select a Consequence to load,\nand a Signal to load from."),
                           std::string("Can't Load Consequence")));
  EXPECT_EQ(agent()[TableId::Planning], before);
}

// Covers removals without a choice, then a removal from an outdated list, then a real one that
// shifts the signal positions.
TEST_F(PlanningPanelTest, RemovalsAndAnotherWritersChange) {
  agent()[TableId::Planning] = L({L({T("fire"), L({L({T("dog"), T(""), L({T("mood"), 21, 1})})})}),
                                  L({T("zebra"), L({})}), L({T("alarm"), L({})})});
  agent()[TableId::SignalFiles] = L({L({T("door.txt"), 1, L({L({1, 3, 3, T("on")}), L({1, 1, 2, T("off")})}), 0})});
  s.app->runRenderer("refreshPlanningList");

  click(RemoveSignal);
  EXPECT_EQ(lastMessage(),
            std::make_pair(std::string("You must select the Signal to remove."), std::string("Can't Remove Signal")));
  choose(Signals, 1);
  // A signal is chosen but no consequence, and one missing choice is enough for the message.
  click(RemoveConsequence);
  EXPECT_EQ(lastMessage().second, "Can't Remove Consequence");

  // Another writer removed fire since the list was drawn: the chosen line
  // "fire" no longer matches position 1, so nothing is removed.
  choose(Signals, 1);
  agent()[TableId::Planning] = L({agent()[TableId::Planning].at1(2), agent()[TableId::Planning].at1(3)});
  click(RemoveSignal);
  // The stale click removes nothing but still redraws, so the list now shows what the table holds.
  EXPECT_EQ(td::shownItems(key(Signals)), (Lines{"zebra", "alarm"}));
  // The references stay at 3 and 1, because renumbering goes only with an actual removal.
  EXPECT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3), L({L({1, 3, 3, T("on")}), L({1, 1, 2, T("off")})}));

  // Removing zebra renumbers the signal file's references behind it.
  choose(Signals, 1);
  // Signal 1 goes away, so the reference 3 drops to 2 and the reference 1 becomes 0, which names
  // no signal.
  click(RemoveSignal);
  EXPECT_TRUE(logged("Remove Planning Signal\n"));
  EXPECT_EQ(td::shownItems(key(Signals)), Lines{"alarm"});
  EXPECT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3), L({L({1, 2, 3, T("on")}), L({1, 0, 2, T("off")})}));
}

// The Quantum panel's choice after "in": "Title" sends the empty part,
// "Part" the part field.
TEST_F(PlanningPanelTest, QuantumFormChoiceDecidesThePart) {
  namespace q_ = quantum;
  // The Quantum panel belongs to the same window, so the fixture's app serves here too.
  logic->toggle(Panel::Quantum);
  toolkit::processEvents();
  auto q = [&](int k) { return logic->control(Panel::Quantum, k); };
  ASSERT_EQ(td::shownItems(q(q_::In)), (Lines{"Part", "Title"}));
  auto send = [&](std::string_view title) {
    // clang-format off
    for (auto [k, text] : {std::pair{q_::Aspect, "heat"}, {q_::Part, "burner"}, {q_::Amount, "5"}, {q_::Ticks, "10"},
                           {q_::Until, "100"}, {q_::Reset, "0"}})
      toolkit::setText(q(k), text);
    // As on the Planning panel, each form has its own title field, and the flag tells which one is
    // in use.
    toolkit::setText(q(logic->quantumPartForm ? q_::PartTitle : q_::Title), title);
    toolkit::setIndex(q(q_::Percent), 1);
    toolkit::setIndex(q(q_::Direction), 1);
    td::click(q(q_::Send));
    toolkit::processEvents();
    // clang-format on
  };
  // Position 2 is "Title", as the check of the shown items above confirms.
  td::selectItem(q(q_::In), 2);
  toolkit::processEvents();
  EXPECT_FALSE(logic->quantumPartForm);
  send("stove");
  td::selectItem(q(q_::In), 1);
  toolkit::processEvents();
  EXPECT_TRUE(logic->quantumPartForm);
  send("oven");
  const Value& entries = agent()[TableId::QuantumLogic];
  ASSERT_EQ(entries.size(), 2u);
  // The part field held "burner" during this send too, yet the title form stores an empty part:
  // the form decides, not the field's content.
  EXPECT_EQ(entries.at1(1).at1(2), L({T("stove"), T("")}));
  EXPECT_EQ(entries.at1(2).at1(2), L({T("oven"), T("burner")}));
}

// The ILF window shows its planning group with the signals filled; choosing
// a signal there fills its consequences with the panel's lines.
TEST(PlanningIlfGroup, ShowsTheSameLines) {
  testing::IlfFixture f;
  // Filled before the group is opened, so that opening it has signals to show.
  f.app.workbench.agent[TableId::Planning] =
      L({L({T("calm"), L({})}), L({T("fire"), L({L({T("dog"), T("tail"), L({T("length"), 22, 2})})})})});
  f.chooseCategory("Planning");
  f.chooseForm("Add Planning Data");
  toolkit::processEvents();
  Id signals = f.control("planning", "signals");
  EXPECT_EQ(td::shownItems(signals), (Lines{"calm", "fire"}));
  // No signal is chosen yet, so there is nothing to list.
  EXPECT_TRUE(td::shownItems(f.control("planning", "consequences")).empty());
  // Picks "fire", the signal with a consequence; "calm" at position 1 would leave the list empty
  // and prove nothing.
  td::selectItem(signals, 2);
  toolkit::processEvents();
  EXPECT_EQ(td::shownItems(f.control("planning", "consequences")), Lines{"{dog, tail, {length, Increase, 2}}"});
}

}  // namespace
}  // namespace quenlor::ui::logic
