// Every handler of the workbench pressed once on a new agent: each window
// opened, each of its menu items, pop-up menu entries and buttons clicked,
// its other handlers given their events (right clicks, items chosen, focus,
// keys), boxes answered Cancel, open dialogs cancelled and save dialogs given a file
// in a scratch folder. The program lives through it, and afterwards still
// answers a typed sentence and saves its agent to a file that loads.
//
// The windows are split into shards, each its own test from a fresh start,
// so that they run side by side; each shard ends with the sentence and the
// save.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "dialogue/filter_switches.hpp"
#include "dialogue/mapping.hpp"
#include "files/agent_file.hpp"
#include "sweep_support.hpp"
#include "ui/app_fixture.hpp"
#include "ui/dialogue/direct_interaction.hpp"
#include "ui/extensions/extension_layouts.hpp"
#include "ui/logic/logic_window.hpp"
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
      {Event::Mouse, "sp_pop"},          {Event::Mouse, "AM_pop"},       {Event::Mouse, "d_pop"},
      {Event::Mouse, "refOLMouse"},      {Event::Click, "refreshSubEC"}, {Event::Change, "fTypeSele"},
      {Event::Message, "onchange_list"}, {Event::Focus, "togList"},      {Event::Focus, "setitbaby"},
      {Event::KeyDown, "signalabout"},   {Event::KeyPress, "show"},
  };
  return rows;
}

// The menu items and buttons no click reaches on a new agent, each with why.
const std::vector<sw::OutOfReach>& outOfReach() {
  static const std::vector<sw::OutOfReach> rows = {
      {names::kAutoMapWindow, "&Agent > &Reload Agent", "disabled until an agent has been loaded from a file"},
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

class WorkbenchSweep : public ::testing::TestWithParam<int> {};

TEST_P(WorkbenchSweep, EveryMenuItemAndButtonPressedOnceThenItTalksAndSaves) {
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
  program.outOfReach = outOfReach();
  for (const sw::View& v : program.views) EXPECT_NE(s.id(v.window), 0u) << v.window;
  sw::Sweep sweep(program);
  sweep.runShard(earlier, 40, GetParam(), kShards);  // the workbench has some 48 windows

  // It still talks: a pair taught now, the sentence typed into Direct
  // Interaction with the switches as at start.
  sweep.closeAllButMain();
  App& app = *s.app;
  teach(app.workbench.agent, "hello", "hi there");
  for (int i = 0; i < kFilterItemCount; ++i) {
    const auto f = static_cast<FilterItem>(i);
    app.session.filters.setChecked(f, f == FilterItem::Mimic);
  }
  td::click(s.id(kDirectInteractionItem));
  const Id input = s.id(names::kDirectInteractionInput);
  ASSERT_TRUE(toolkit::isVisible(input));
  toolkit::setText(input, "");
  td::typeText(input, "hello");
  td::keyDown(input, toolkit::kKeyEnter);
  EXPECT_EQ(toolkit::getText(s.id(names::kDirectInteractionRecord)).substr(0, 29), "User: hello\nAgent: hi there\n\n");

  // And saves: the file is there and loads as the agent it saved.
  const std::string saved = files.path("after-the-sweep.qnx");
  s.prompter.answerFile(saved);
  td::click(s.id(kSaveAgentAsItem));
  ASSERT_TRUE(fs::exists(saved));
  Agent loaded;
  std::string reason;
  ASSERT_TRUE(readAgentFile(loaded, saved, &reason, AgentFileCheck::NeedsABlock)) << reason;
  EXPECT_EQ(loaded[TableId::Vocabulary], app.workbench.agent[TableId::Vocabulary]);
}

INSTANTIATE_TEST_SUITE_P(Shard, WorkbenchSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace quenlor::ui::testing
