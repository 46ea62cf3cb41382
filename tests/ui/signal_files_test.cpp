// The Signal Files layout of the Environment Window and the Active Signals
// window, driven as a user would, and one script from a signal file on disk
// to an element's degree.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/print_notation.hpp"
#include "dialogue/filter_switches.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "ui/app_fixture.hpp"
#include "ui/environment/active_signals_window.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::environment {
namespace {

namespace td = toolkit::testdriver;
using namespace signalfiles;
using testing::StartedApp;
using Lines = std::vector<std::string>;

[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

Value T(const char* s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

class SignalFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.start();
    env = findEnvironmentWindow(*s.app);
    ASSERT_NE(env, nullptr);
    toolkit::openWindow(env->window);
    showLayout();
    s.prompter.clear();
  }
  // Chooses the Signal Files layout (a second choice would hide it).
  void showLayout() {
    if (!env->shows(Layout::SignalFiles)) {
      ASSERT_TRUE(s.app->call("togshowInputDevices"));
    }
    toolkit::processEvents();
  }
  Agent& agent() { return s.app->workbench.agent; }
  Id key(int k) { return env->control(Layout::SignalFiles, k); }
  void type(int k, std::string_view text) {
    toolkit::setText(key(k), "");
    td::typeText(key(k), text);
  }
  void click(Id id) {
    td::click(id);
    toolkit::processEvents();
  }
  void click(int k) { click(key(k)); }
  void choose(Id list, int position) {
    td::selectItem(list, position);
    toolkit::processEvents();
  }
  void choose(int k, int position) { choose(key(k), position); }
  void chooseText(int k, const std::string& text) {
    Lines items = td::shownItems(key(k));
    auto it = std::find(items.begin(), items.end(), text);
    ASSERT_NE(it, items.end()) << text;
    choose(k, static_cast<int>(it - items.begin()) + 1);
  }
  std::pair<std::string, std::string> lastMessage() {
    auto m = s.prompter.lastMessage();
    return {m.text, m.title};
  }
  bool logged(const std::string& action) {
    Lines actions = s.actions();
    return std::find(actions.begin(), actions.end(), action) != actions.end();
  }
  // Sends one affected signal for the chosen record through the form.
  void sendAffected(const std::string& line, const std::string& signal, int toggle, const std::string& input) {
    type(Line, line);
    chooseText(Signals, signal);
    choose(Toggle, toggle);
    type(Input, input);
    click(Send);
  }

  StartedApp s;
  EnvironmentWindow* env = nullptr;
};

TEST_F(SignalFilesTest, SetSendLoadAndRemoveThroughTheLayout) {
  agent()[TableId::Planning] = L({L({T("zebra"), L({})}), L({T("alarm"), L({})})});
  s.app->runRenderer("refreshSignalList");
  // The chooser is alphabetical.
  EXPECT_EQ(td::shownItems(key(Signals)), (Lines{"alarm", "zebra"}));

  type(File, "door.txt");
  type(Rate, "5");
  click(SetRate);
  EXPECT_TRUE(logged("Set Signal File Check Rate\n"));
  EXPECT_EQ(td::shownItems(key(Files)), Lines{"door.txt    (5)"});
  EXPECT_EQ(toolkit::getText(key(Rate)), "");
  EXPECT_EQ(toolkit::getText(key(File)), "");

  // alarm is the chooser's first item and Planning's second record.
  choose(Files, 1);
  type(Rate, "9");
  sendAffected("1", "alarm", 3, "ring");
  EXPECT_TRUE(logged("Add Signal File Component\n"));
  EXPECT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3), L({L({1, 2, 3, T("ring")})}));
  EXPECT_EQ(toolkit::getIndex(key(Files)), 0);
  EXPECT_TRUE(td::shownItems(key(Affected)).empty());
  for (int k : {Line, Input, File}) EXPECT_EQ(toolkit::getText(key(k)), "") << k;
  EXPECT_EQ(toolkit::getText(key(Rate)), "9");
  choose(Files, 1);
  EXPECT_EQ(td::shownItems(key(Affected)), Lines{"Ln: 1 - alarm -  On - ring"});

  // Load takes it out into the form; Send puts it back.
  choose(Affected, 1);
  click(Load);
  EXPECT_TRUE(logged("Load Signal File Component\n"));
  EXPECT_EQ(toolkit::getText(key(File)), "door.txt");
  EXPECT_EQ(toolkit::getText(key(Line)), "1");
  EXPECT_EQ(toolkit::getItem(key(Signals), toolkit::getIndex(key(Signals))), "alarm");
  EXPECT_EQ(toolkit::getIndex(key(Toggle)), 3);
  EXPECT_EQ(toolkit::getText(key(Input)), "ring");
  EXPECT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3), L({}));
  EXPECT_TRUE(td::shownItems(key(Affected)).empty());
  click(Send);
  EXPECT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3), L({L({1, 2, 3, T("ring")})}));

  // A record alone loads its path and rate and changes nothing.
  choose(Files, 1);
  type(Line, "4");
  click(Load);
  EXPECT_EQ(toolkit::getText(key(File)), "door.txt");
  EXPECT_EQ(toolkit::getText(key(Rate)), "5");
  EXPECT_EQ(toolkit::getText(key(Line)), "");
  EXPECT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3).size(), 1u);

  // The removal messages, then the removals.
  s.app->runRenderer("refreshSignalFileList");
  click(RemoveAffected);
  EXPECT_EQ(lastMessage(), std::make_pair(std::string("You must select a Signal File to remove from."),
                                          std::string("Can't Remove Affected Signal")));
  click(RemoveFile);
  EXPECT_EQ(lastMessage(), std::make_pair(std::string("You must select a Signal File to remove."),
                                          std::string("Can't Remove Signal File")));
  choose(Files, 1);
  choose(Affected, 1);
  click(RemoveAffected);
  EXPECT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3), L({}));
  choose(Files, 1);
  click(RemoveFile);
  EXPECT_EQ(agent()[TableId::SignalFiles], L({}));
  EXPECT_TRUE(td::shownItems(key(Files)).empty());
}

TEST_F(SignalFilesTest, AnotherWritersChangeMakesLoadAndRemoveDoNothing) {
  agent()[TableId::Planning] = L({L({T("fire"), L({})})});
  agent()[TableId::SignalFiles] = L({L({T("a.txt"), 1, L({L({1, 1, 3, T("on")})}), 0}), L({T("b.txt"), 2, L({}), 0})});
  s.app->runRenderer("refreshSignalFileList");
  choose(Files, 1);
  choose(Affected, 1);
  // A statement removed a.txt meanwhile: position 1 is now b.txt.
  agent()[TableId::SignalFiles] = L({L({T("b.txt"), 2, L({}), 0})});
  const Value after = agent()[TableId::SignalFiles];
  const std::string line = toolkit::getText(key(Line));
  click(Load);
  EXPECT_EQ(toolkit::getText(key(Line)), line);
  EXPECT_EQ(agent()[TableId::SignalFiles], after);
  EXPECT_EQ(td::shownItems(key(Files)), Lines{"b.txt    (2)"});
  // The chosen affected signal changed its toggle meanwhile.
  agent()[TableId::SignalFiles] = L({L({T("a.txt"), 1, L({L({1, 1, 3, T("on")})}), 0})});
  s.app->runRenderer("refreshSignalFileList");
  choose(Files, 1);
  choose(Affected, 1);
  agent()[TableId::SignalFiles] = L({L({T("a.txt"), 1, L({L({1, 1, 2, T("on")})}), 0})});
  click(RemoveAffected);
  EXPECT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3).size(), 1u);
  EXPECT_EQ(s.prompter.messageCount(), 0u);
  choose(Files, 1);
  agent()[TableId::SignalFiles] = L({L({T("c.txt"), 2, L({}), 0}), L({T("b.txt"), 2, L({}), 0})});
  click(RemoveFile);
  EXPECT_EQ(agent()[TableId::SignalFiles].size(), 2u);
  EXPECT_EQ(td::shownItems(key(Files)), (Lines{"c.txt    (2)", "b.txt    (2)"}));
}

TEST_F(SignalFilesTest, SignalBoxExplainsWhereSignalsComeFrom) {
  ASSERT_TRUE(agent()[TableId::Planning].empty());
  EXPECT_TRUE(toolkit::isVisible(key(SignalBox)));
  EXPECT_FALSE(toolkit::isVisible(key(Signals)));
  s.clearLog();
  td::keyDown(key(SignalBox), 'A');
  toolkit::processEvents();
  EXPECT_EQ(lastMessage(),
            std::make_pair(std::string("To define a signal, fill out the Planning form in the Logic Window."),
                           std::string("No Signals Defined")));
  // A first planning signal from the Logic Window brings the chooser.
  logic::LogicWindow* logic = logic::findLogicWindow(*s.app);
  using namespace logic::planning;
  for (auto [k, text] : {std::pair{Signal, "fire"}, {Aspect, "mood"}, {PartTitle, "dog"}, {Amount, "1"}})
    toolkit::setText(logic->control(logic::Panel::Planning, k), text);
  ASSERT_TRUE(s.app->call("SendPlanning"));
  EXPECT_TRUE(toolkit::isVisible(key(Signals)));
  EXPECT_FALSE(toolkit::isVisible(key(SignalBox)));
  EXPECT_EQ(td::shownItems(key(Signals)), Lines{"fire"});
}

// Removing a planning signal renumbers the signal files' references: the
// signals behind it keep their names, one to the removed signal shows the
// placeholder and loads with no signal chosen.
TEST_F(SignalFilesTest, RemovedPlanningSignalLeavesAPlaceholder) {
  agent()[TableId::Planning] = L({L({T("fire"), L({})}), L({T("zebra"), L({})}), L({T("alarm"), L({})})});
  agent()[TableId::SignalFiles] = L({L({T("a.txt"), 1, L({L({1, 3, 3, T("on")}), L({2, 1, 2, T("off")})}), 0})});
  s.app->call("refresh_All");
  choose(Files, 1);
  EXPECT_EQ(td::shownItems(key(Affected)), (Lines{"Ln: 1 - alarm -  On - on", "Ln: 2 - fire -  Off - off"}));
  logic::LogicWindow* logic = logic::findLogicWindow(*s.app);
  Id signals = logic->control(logic::Panel::Planning, logic::planning::Signals);
  ASSERT_EQ(toolkit::getItem(signals, 1), "fire");
  toolkit::setIndex(signals, 1);
  ASSERT_TRUE(s.app->call("RemoveSignal"));
  EXPECT_EQ(td::shownItems(key(Signals)), (Lines{"alarm", "zebra"}));
  // The open list is redrawn with the renumbered references.
  EXPECT_EQ(td::shownItems(key(Affected)), (Lines{"Ln: 1 - alarm -  On - on", "Ln: 2 - (no signal) -  Off - off"}));
  chooseText(Signals, "zebra");
  choose(Affected, 2);
  click(Load);
  EXPECT_EQ(toolkit::getIndex(key(Signals)), 0);
  EXPECT_EQ(toolkit::getText(key(Input)), "off");
}

TEST_F(SignalFilesTest, ActiveSignalsWindowTogglesAndFollowsInRealTime) {
  agent()[TableId::ActiveSignals] = L({L({T("fire"), 0}), L({T("bell"), 1})});
  click(ViewSignals);
  Id window = s.id(names::kActiveSignalsWindow);
  ASSERT_TRUE(toolkit::isVisible(window));
  const std::vector<Id>& ids = activeSignalsControlIds(*s.app);
  Id list = ids[0], realTime = ids[1], toggle = ids[2];
  EXPECT_EQ(td::shownItems(list), (Lines{"Signal: fire; Toggle: Off", "Signal: bell; Toggle: Both"}));
  for (const char* shown : {"Signal: fire; Toggle: Off", "Signal: fire; Toggle: On", "Signal: fire; Toggle: Off"}) {
    choose(list, 1);
    click(toggle);
    EXPECT_EQ(td::shownItems(list)[0], shown);
  }
  choose(list, 2);
  click(toggle);
  EXPECT_EQ(td::shownItems(list)[1], "Signal: bell; Toggle: Off");
  s.clearLog();
  click(toggle);
  EXPECT_EQ(lastMessage(),
            std::make_pair(std::string("You must select a Signal to toggle."), std::string("Can't toggle Signal")));
  EXPECT_EQ(td::shownItems(list).size(), 2u);

  // Real time: the list follows the table on every tick, until pressed again.
  click(realTime);
  EXPECT_TRUE(s.app->workbench.runtime.activeSignalsRealTime);
  agent()[TableId::ActiveSignals] = L({L({T("fire"), 3})});
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(td::shownItems(list), Lines{"Signal: fire; Toggle: On"});
  click(realTime);
  agent()[TableId::ActiveSignals] = L({});
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(td::shownItems(list), Lines{"Signal: fire; Toggle: On"});
  toolkit::requestClose(window);
  toolkit::processEvents();
}

// A signal file on disk switches a signal On, the planning step moves an
// element's degree, and the Active Signals window in real-time mode shows it.
TEST_F(SignalFilesTest, SignalFileOnDiskDrivesPlanningEndToEnd) {
  // The surroundings: the title tree with the aspect word "tall" and one
  // element, oak, of that title at degree 0.
  agent()[TableId::AspectualLogic] = L({L({T("tree"), L({}), L({})})});
  agent()[TableId::Vocabulary] = L({L({T("tall"), 1e-250})});
  agent()[TableId::Environment] = L({L({T("oak"), 1, L({1, 0}), 0})});
  const std::string path = s.folder.path("door.qsg");
  testing::writeFile(path, "closed\nopen\n");

  // The plan, from the Logic Window's Planning panel.
  logic::LogicWindow* logic = logic::findLogicWindow(*s.app);
  using namespace logic::planning;
  toolkit::openWindow(logic->window);
  logic->toggle(logic::Panel::Planning);
  toolkit::processEvents();
  td::selectItem(logic->control(logic::Panel::Planning, Of), 2);  // "Title"
  for (auto [k, text] : {std::pair{Signal, "grow"}, {Aspect, "tall"}, {Title, "tree"}, {Amount, "5"}})
    toolkit::setText(logic->control(logic::Panel::Planning, k), text);
  click(logic->control(logic::Panel::Planning, logic::planning::Send));
  ASSERT_EQ(agent()[TableId::ActiveSignals], L({L({T("grow"), 0})}));

  // The signal file: read every tick; line 2 reading "open" switches grow On.
  toolkit::requestClose(logic->window);
  toolkit::processEvents();
  type(File, path);
  type(Rate, "1");
  click(SetRate);
  // The path typed names the record (its long line is wider than the list).
  type(File, path);
  sendAffected("2", "grow", 3, "open");
  ASSERT_EQ(agent()[TableId::SignalFiles].at1(1).at1(3), L({L({2, 1, 3, T("open")})}));

  click(ViewSignals);
  const std::vector<Id>& ids = activeSignalsControlIds(*s.app);
  click(ids[1]);  // "&View Real-Time"
  for (FilterItem item : {FilterItem::SignalFiles, FilterItem::Planning}) s.app->session.filters.setChecked(item, true);

  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(td::shownItems(ids[0]), Lines{"Signal: grow; Toggle: On"});
  EXPECT_EQ(agent()[TableId::Environment].at1(1).at1(3), L({1, 5}));
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(agent()[TableId::Environment].at1(1).at1(3), L({1, 10}));

  // An "Off" affected signal for the changed file switches it off; the
  // degree then stays where it is.
  toolkit::requestClose(s.id(names::kActiveSignalsWindow));
  toolkit::processEvents();
  testing::writeFile(path, "closed\nshut\n");
  type(File, path);
  sendAffected("2", "grow", 2, "shut");
  click(ViewSignals);
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(td::shownItems(ids[0]), Lines{"Signal: grow; Toggle: Off"});
  EXPECT_EQ(agent()[TableId::Environment].at1(1).at1(3), L({1, 10})) << valueToText(agent()[TableId::Environment]);
  toolkit::requestClose(s.id(names::kActiveSignalsWindow));
  toolkit::processEvents();
}

}  // namespace
}  // namespace quenlor::ui::environment
