// Every handler of the workbench pressed once: each window opened, each of
// its menu items, pop-up menu entries and buttons clicked, its other
// handlers given their events (right clicks, items chosen, focus, keys),
// boxes answered Cancel, open dialogs cancelled and save dialogs given a file
// in a scratch folder. The program lives through it, and afterwards still
// answers a typed sentence and saves its agent to a file that loads.
//
// Each shard sweeps its windows twice, each time from a fresh start: on a
// new agent, and on the agent of tests/fixtures/ui/sweep_agent.qnx, which
// holds entries in every table a window lists, so that the handlers of the
// lists a new agent leaves empty run too. What neither pass reached fails the
// shard, unless the out-of-reach table names it.
//
// The windows are split into shards, each its own test, so that they run
// side by side; each pass ends with the sentence and the save.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "dialogue/filter_switches.hpp"
#include "dialogue/mapping.hpp"
#include "files/agent_file.hpp"
#include "sweep_support.hpp"
#include "ui/app_fixture.hpp"
#include "ui/dialogue/direct_interaction.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/environment/signal_model.hpp"
#include "ui/environment/timed_actions_model.hpp"
#include "ui/extensions/extension_layouts.hpp"
#include "ui/logic/aspectual_model.hpp"
#include "ui/logic/editor_models.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/personality_model.hpp"
#include "ui/logic/pick_lists.hpp"
#include "ui/logic/planning_model.hpp"
#include "ui/main/main_window.hpp"
#include "ui/mapview/find_link.hpp"
#include "ui/startup/carried_pictures.hpp"

namespace quenlor::ui::testing {
namespace {

namespace sw = quenlor::testing::sweep;
namespace td = toolkit::testdriver;

// What the sweep does not press.
const std::vector<sw::LeftOut>& leftOut() {
  static const std::vector<sw::LeftOut> rows = {
      {names::kAutoMapWindow, "&Agent > E&xit Quenlor", "ends the program"},
      {names::kAutoMapWindow, "O&ptions > &Tools > &MS-DOS Prompt", "starts a terminal program"},
      {names::kLogicWindow, "&Logics > &Developer Options > &Widgets > &Vemarok", "starts the companion program"},
  };
  return rows;
}

// A few of what the sweep must reach, stated here so that a sweep that finds
// no windows or menus fails.
const std::vector<sw::MustPress>& mustPress() {
  static const std::vector<sw::MustPress> rows = {
      {names::kScratchPadWindow, names::kScratchPadWindow, "&Edit > &Paste"},
      {names::kScratchPadWindow, names::kScratchPadPopup, "Paste"},
      {names::kAutoMapWindow, names::kAutoMapWindow, "&Agent > &New Agent"},
      {names::kAutoMapWindow, names::kAutoMapWindow, "Begin &Mapping"},
      {names::kAutoMapWindow, names::kAutoMapPopup, "Load"},
      {names::kLogicWindow, names::kLogicWindow, "&Logics > &Developer Options > &Widgets > C&lock"},
      {names::kSettingsWindow, names::kSettingsWindow, "&Messages On"},
      // Reached only in the views a move elsewhere brings.
      {names::kLogicWindow, names::kLogicWindow, "Humor"},
      {names::kLogicWindow, names::kLogicWindow, "Motivations"},
      {"ilfWindow", "ilfWindow", "&Find"},
      {extensions::kAssociateObjectsSubWindow, extensions::kAssociateObjectsSubWindow, "&Browse"},
      {names::kFindLinkWindow, names::kFindLinkWindow, "&Find"},
  };
  return rows;
}

// A few handlers of each kind the sweep must run, besides the clicks of
// buttons and menu items: the pop-up menus' right clicks, a list's click,
// choice and Enter or double click, focus and key handlers.
const std::vector<sw::MustRun>& mustRun() {
  using toolkit::Event;
  static const std::vector<sw::MustRun> rows = {
      {Event::Mouse, "sp_pop"},       {Event::Mouse, "AM_pop"},          {Event::Mouse, "d_pop"},
      {Event::Mouse, "refOLMouse"},   {Event::Click, "refreshSubEC"},    {Event::Change, "fTypeSele"},
      {Event::Change, "ToggleDecsa"}, {Event::Message, "onchange_list"}, {Event::Focus, "togList"},
      {Event::Focus, "setitbaby"},    {Event::KeyDown, "signalabout"},   {Event::KeyPress, "show"},
  };
  return rows;
}

// What no pass reaches, each with why.
const std::vector<sw::OutOfReach>& outOfReach() {
  static const std::vector<sw::OutOfReach> rows = {
      {names::kSettingsWindow, "&Automap Window", "disabled: the main window is always open"},
  };
  return rows;
}

// The views of windows that moves elsewhere bring, as a person makes them.
std::vector<sw::View> views(App& app) {
  using logic::Panel;
  logic::LogicWindow* lw = logic::findLogicWindow(app);
  EXPECT_NE(lw, nullptr);
  if (!lw) return {};
  // The Logic Window open with the panel shown (its menu item toggles it).
  auto showPanel = [&app, lw](Panel panel) {
    const Id window = app.id(names::kLogicWindow);
    if (!toolkit::isVisible(window)) toolkit::openWindow(window);
    if (!lw->flag(panel)) td::click(lw->panelItems[static_cast<std::size_t>(panel)]);
  };
  std::vector<sw::View> out;
  // The personality pages: a tab, and on the Ethics and Opinions tabs the
  // switch to the Motivations and Humor pages.
  struct Page {
    const char* what;
    std::string_view tab;
    int number;
    std::string_view toggle;  // the page's switch button, "" for none
    bool switched;
  };
  namespace pc = picture_controls;
  for (const Page& page : {Page{"Ethics", pc::kEthicsTab, 1, pc::kMotivationsButton, false},
                           Page{"Motivations", pc::kEthicsTab, 1, pc::kMotivationsButton, true},
                           Page{"Fears", pc::kFearsTab, 2, "", false}, Page{"Likes", pc::kLikesTab, 3, "", false},
                           Page{"Opinions", pc::kOpinionsTab, 4, pc::kHumorButton, false},
                           Page{"Humor", pc::kOpinionsTab, 4, pc::kHumorButton, true}}) {
    out.push_back({names::kLogicWindow, std::string("the personality page ") + page.what, [&app, lw, showPanel, page] {
                     showPanel(Panel::Personality);
                     if (lw->personalityTab != page.number) td::click(app.id(page.tab));
                     if (page.toggle.empty()) return;
                     const bool on = page.number == 1 ? lw->motivationsSwitch : lw->humorSwitch;
                     if (on != page.switched) td::click(app.id(page.toggle));
                   }});
  }
  // The ILF window as the Inductive Learning panel opens it: one category
  // chosen there, its forms in the window's Forms list.
  const Id categories = app.id("logicWindow.inductive.category");
  EXPECT_GT(toolkit::getCount(categories), 1);
  for (int k = 1; k <= toolkit::getCount(categories); ++k) {
    out.push_back({"ilfWindow", "the category " + toolkit::getItem(categories, k) + " chosen in Inductive Learning",
                   [&app, showPanel, categories, k] {
                     // The window opens filled only when it was closed.
                     toolkit::requestClose(app.id("ilfWindow"));
                     showPanel(Panel::Inductive);
                     // A choice that is already made opens nothing: another first.
                     if (toolkit::getIndex(categories) == k) td::selectItem(categories, k == 1 ? 2 : 1);
                     td::selectItem(categories, k);
                   }});
  }
  // The Associate Objects sub-window as an object kind chosen in the
  // Associate Objects window opens it: one kind of each layout with a Browse.
  for (const char* kind : {".Qnm File ___", "Line Number ___ of Comm File ___"}) {
    out.push_back(
        {extensions::kAssociateObjectsSubWindow, std::string("the object kind ") + kind + " chosen", [&app, kind] {
           // As the ILF window, the sub-window shows its kind's fields as it opens.
           toolkit::requestClose(app.id(extensions::kAssociateObjectsSubWindow));
           const Id window = app.id(extensions::kAssociateObjectsWindow);
           if (!toolkit::isVisible(window)) toolkit::openWindow(window);
           const Id list = app.id("associateObjectsWindow.associate.object1");
           for (int i = 1; i <= toolkit::getCount(list); ++i) {
             if (toolkit::getItem(list, i) != kind) continue;
             if (toolkit::getIndex(list) == i) td::selectItem(list, i == 1 ? 2 : 1);
             td::selectItem(list, i);
           }
         }});
  }
  // The Environment Window's Physical layout in the Equalizer style, the one
  // that shows the emotions' track bars.
  out.push_back({names::kEnvironmentWindow, "the Physical layout in the Equalizer style", [&app] {
                   environment::EnvironmentWindow* env = environment::findEnvironmentWindow(app);
                   if (!env) return;
                   if (!toolkit::isVisible(env->window)) toolkit::openWindow(env->window);
                   const auto physical = environment::Layout::Physical;
                   if (!env->shows(physical)) td::click(env->layoutItems[environment::index(physical)]);
                   const Id styles = app.id(environment::envnames::kDisplayStyle);
                   for (int i = 1; i <= toolkit::getCount(styles); ++i) {
                     if (toolkit::getItem(styles, i) == "Equalizer" && toolkit::getIndex(styles) != i)
                       td::selectItem(styles, i);
                   }
                 }});
  // Each pick list of the Direct and Comparative Logic panels open, the
  // others closed, as its arrow opens it.
  for (const logic::PickListInfo& info : logic::pickListInfos()) {
    out.push_back(
        {names::kLogicWindow, "the pick list of " + std::string(info.show) + " open", [&app, lw, showPanel, info] {
           showPanel(info.panel);
           // An arrow pressed while a list is open closes its own.
           for (const logic::PickListInfo& other : logic::pickListInfos()) {
             const Id box = lw->control(other.panel, other.box);
             const Id arrow = lw->control(other.panel, other.arrow);
             if (other.panel == info.panel && toolkit::isVisible(box) && td::reachable(arrow)) td::click(arrow);
           }
           const Id arrow = lw->control(info.panel, info.arrow);
           if (!td::reachable(arrow)) return;
           if (app.pickListOpen) td::click(arrow);
           td::click(arrow);
         }});
  }
  // The Add Condition window as the effect set editor opens it (Logic
  // Extensions, the Omega panel's list, at its fourth choice, then Add
  // Condition), which shows the custom functions and actions to choose from.
  out.push_back({extensions::kAddConditionWindow, "opened by the effect set editor", [&app, showPanel] {
                   toolkit::requestClose(app.id(extensions::kAddConditionWindow));
                   showPanel(Panel::Omega);
                   const Id list = app.id("logicWindow.omega.logicExtensions");
                   if (toolkit::getIndex(list) != 4) td::selectItem(list, 4);
                   td::processEvents();
                   const Id add = app.id("defineConditionSetWindow.addCondition");
                   if (td::reachable(add)) td::click(add);
                 }});
  // Find Link with its map list closed again by the arrow that opened it
  // (the list covers the action button while it shows).
  out.push_back({names::kFindLinkWindow, "the map list closed", [&app] {
                   if (!toolkit::isVisible(app.id(mapview::kFindLinkAction)))
                     td::click(app.id(mapview::kFindLinkArrow));
                 }});
  return out;
}

// Windows of the workbench at one shard in this many.
constexpr int kShards = 8;

void teach(Agent& agent, const char* in, const char* out) {
  mapWeightedInput(agent, Value::list({makeMappingPart(in, "", "", "", "", "", true),
                                       makeMappingPart(out, "", "", "", "", "", false)}));
}

// The agent of the second pass: entries in every table a window lists,
// made by the program's own model operations (the Logic Window's, the
// Environment Window's) where it has them, and written by its own writer.
// tests/fixtures/ui/sweep_agent.qnx is this agent; QUENLOR_WRITE_SWEEP_AGENT
// names a file for SweepAgent.FixtureIsTheAgentOfTheSecondPass to write it to
// again after a change here.
Agent sweepAgent() {
  using ui::logic::Trait;
  Agent a;
  teach(a, "hello", "hi there");
  teach(a, "the cat is big", "yes it is big");
  teach(a, "what colour is the tree", "the tree is green");
  for (const auto& [cls, units] : {std::pair{"colours", std::vector<const char*>{"red", "green", "blue"}},
                                   std::pair{"shapes", std::vector<const char*>{"round", "square"}}}) {
    (void)logic::sendClassifications(a, cls, "", "");
    for (const char* unit : units) (void)logic::sendClassifications(a, "", unit, cls);
  }
  for (const auto& [field, units] : {std::pair{"size", std::vector<const char*>{"small", "big"}},
                                     std::pair{"weight", std::vector<const char*>{"light", "heavy"}}}) {
    (void)logic::addFuzzyField(a, field);
    bool first = true;
    for (const char* unit : units) {
      logic::FuzzyUnitForm form;
      form.field = field;
      form.unit = unit;
      form.first = first;
      form.last = !first;
      (void)logic::sendFuzzyUnit(a, form);
      first = false;
    }
  }
  for (const auto& [title, parts] : {std::pair{"tree", std::vector<const char*>{"leaf", "trunk"}},
                                     std::pair{"<Self>", std::vector<const char*>{"arm", "head"}},
                                     std::pair{"house", std::vector<const char*>{"door", "roof"}}}) {
    (void)addAspectualTitle(a, title);
    (void)addTitleAspectFields(a, "green", "5", title);
    (void)addTitleAspectFields(a, "tall", "7", title);
    for (const char* part : parts) {
      (void)addAspectualPart(a, title, part);
      (void)addPartAspectFields(a, title, part, "green", "3");
      (void)addPartAspectFields(a, title, part, "small", "2");
    }
  }
  (void)logic::addWordAssociation(a, "car", "auto");
  (void)logic::addWordAssociation(a, "cat", "kitten");
  (void)logic::addRecursiveWord(a, "very");
  (void)logic::sendAbstract(a, {"dry", "5", "water"}, {"wet", "3", "river"});
  for (const char* signal : {"alarm", "bell"}) {
    PlanningFields fields;
    fields.signal = signal;
    fields.aspect = "green";
    fields.title = "tree";
    fields.amount = "2";
    (void)sendPlanning(a, fields, std::nullopt);
  }
  for (const char* file : {"signals.txt", "lights.txt"}) {
    (void)setSignalFileRate(a, 0, file, "5");
    AffectedSignalFields affected;
    affected.path = file;
    affected.line = "1";
    affected.signal = "alarm";
    affected.toggle = 1;
    affected.parameters = "1";
    (void)sendAffectedSignal(a, affected);
  }
  // The sets and custom functions as their editors store them.
  auto T = [](const char* text) { return Value::text(text); };
  auto L = [](std::initializer_list<Value> items) { return Value::list(items); };
  a[TableId::CSets] = L({L({T("Cold"), L({})}), L({T("Dark"), L({})})});
  a[TableId::ESets] = L({L({T("Warm"), L({})}), L({T("Bright"), L({})})});
  a[TableId::CActions] = L({L({T("Wave"), L({L({T("Action"), T("Greet")})})}), L({T("Nod"), L({})})});
  a[TableId::ILExtensions] = L({L({T("Grow"), T("grow *"), L({})}), L({T("Shrink"), T("shrink *"), L({})})});
  a[TableId::OmegaLogic] = L({L({L({T("Warm")}), L({T("Cold")})})});
  (void)environment::addTimedAction(a, "Wave", "5");
  (void)environment::addTimedAction(a, "Nod", "9");
  for (Trait trait : {Trait::Likes, Trait::Humor, Trait::Fears, Trait::Motivations, Trait::Ethics, Trait::Opinions}) {
    for (const auto& [aspect, degree] : {std::pair{"honesty", "5"}, std::pair{"noise", "2"}}) {
      logic::TraitForm form;
      form.likeChoice = 1;
      form.opinion = "cats";
      form.aspect = aspect;
      form.uosPosition = 1;
      form.degree = degree;
      form.strength = "3";
      if (std::optional<Value> entry = logic::traitEntry(trait, form)) logic::addTraitEntry(a, trait, *entry);
    }
  }
  return a;
}

std::string sweepAgentFixture() { return std::string(QUENLOR_FIXTURES) + "/ui/sweep_agent.qnx"; }

TEST(SweepAgent, FixtureIsTheAgentOfTheSecondPass) {
  const Agent made = sweepAgent();
  if (const char* out = std::getenv("QUENLOR_WRITE_SWEEP_AGENT")) {
    ASSERT_TRUE(writeAgentFile(made, out));
  }
  Agent loaded;
  std::string reason;
  AgentFileSkips skips;
  ASSERT_TRUE(readAgentFile(loaded, sweepAgentFixture(), &reason, AgentFileCheck::NeedsABlock, &skips)) << reason;
  EXPECT_TRUE(skips.empty()) << skippedLinesMessage(sweepAgentFixture(), skips);
  // Every table a window lists holds something.
  for (TableId t : {TableId::Vocabulary,     TableId::SameSent,       TableId::Classifications,
                    TableId::FuzzyLogic,     TableId::AspectualLogic, TableId::AssociativeLogic,
                    TableId::RecursiveWords, TableId::AbstractLogic,  TableId::Planning,
                    TableId::SignalFiles,    TableId::CSets,          TableId::ESets,
                    TableId::CActions,       TableId::ILExtensions,   TableId::OmegaLogic,
                    TableId::TimedActions,   TableId::Likes,          TableId::Humor,
                    TableId::Fears,          TableId::Motivations,    TableId::Ethics,
                    TableId::Opinions}) {
    EXPECT_FALSE(loaded[t].empty()) << static_cast<int>(t);
  }
}

class WorkbenchSweep : public ::testing::TestWithParam<int> {};

// One pass: the shard's windows swept on the workbench started with those
// command-line words; then it talks and saves.
// agentFile: "" for a new agent, else a copy of the fixture to load (Save
// Agent writes to the agent's own file, which the copy is), loaded again
// before each window.
std::unique_ptr<sw::Sweep> sweepPass(int shard, const std::string& agentFile, std::string_view pass) {
  const std::vector<Id> earlier = td::existingWindows();
  StartedApp s;
  s.start();
  ScratchFolder files;
  s.prompter.answerUnscriptedInto(files.path());

  sw::Program program;
  program.idOf = [&](std::string_view name) { return s.id(name); };
  program.nameOf = [&](Id id) { return s.app->nameOf(id); };
  program.mainWindow = s.mainWindow();
  program.open = [](Id window) { toolkit::openWindow(window); };
  program.leftOut = leftOut();
  program.mustPress = mustPress();
  program.mustRun = mustRun();
  program.views = views(*s.app);
  for (const sw::View& v : program.views) EXPECT_NE(s.id(v.window), 0u) << v.window;
  if (!agentFile.empty()) {
    program.beforeWindow = [&s, agentFile] {
      fs::copy_file(sweepAgentFixture(), agentFile, fs::copy_options::overwrite_existing);
      s.prompter.answerFile(agentFile);
      td::click(s.id(kLoadAgentItem));
      EXPECT_EQ(s.app->agentFiles.currentAgentPath, agentFile);
    };
  }
  auto sweep = std::make_unique<sw::Sweep>(program);
  sweep->runShard(earlier, 40, shard, kShards, pass);  // the workbench has some 48 windows

  // It still talks: a pair taught now, the sentence typed into Direct
  // Interaction with the switches as at start.
  sweep->closeAllButMain();
  App& app = *s.app;
  teach(app.workbench.agent, "good morning", "morning to you");
  for (int i = 0; i < kFilterItemCount; ++i) {
    const auto f = static_cast<FilterItem>(i);
    app.session.filters.setChecked(f, f == FilterItem::Mimic);
  }
  td::click(s.id(kDirectInteractionItem));
  const Id input = s.id(names::kDirectInteractionInput);
  EXPECT_TRUE(toolkit::isVisible(input));
  toolkit::setText(input, "");
  td::typeText(input, "good morning");
  td::keyDown(input, toolkit::kKeyEnter);
  const std::string record = toolkit::getText(s.id(names::kDirectInteractionRecord));
  EXPECT_NE(record.find("User: good morning\nAgent: morning to you\n\n"), std::string::npos) << record;

  // And saves: the file is there and loads as the agent it saved.
  const std::string saved = files.path("after-the-sweep.qnx");
  s.prompter.answerFile(saved);
  td::click(s.id(kSaveAgentAsItem));
  EXPECT_TRUE(fs::exists(saved));
  Agent loaded;
  std::string reason;
  EXPECT_TRUE(readAgentFile(loaded, saved, &reason, AgentFileCheck::NeedsABlock)) << reason;
  EXPECT_EQ(loaded[TableId::Vocabulary], app.workbench.agent[TableId::Vocabulary]);
  return sweep;
}

TEST_P(WorkbenchSweep, EveryMenuItemAndButtonPressedOnceThenItTalksAndSaves) {
  const std::unique_ptr<sw::Sweep> fresh = sweepPass(GetParam(), "", "on a new agent");
  ScratchFolder copy;
  const std::unique_ptr<sw::Sweep> filled = sweepPass(GetParam(), copy.path("sweep_agent.qnx"), "on the fixture agent");
  sw::Sweep::checkReach({fresh.get(), filled.get()}, outOfReach());
}

INSTANTIATE_TEST_SUITE_P(Shard, WorkbenchSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace quenlor::ui::testing
