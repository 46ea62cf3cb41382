// The Map Viewer window driven as a person would: the view toggles of the
// "&Maps" menu, the labels and link items that composeMapWindow writes, the
// raw-environment notice, the real-time view on the main timer, and tables
// that change under a shown view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/character_tables.hpp"
#include "core/workbench.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/testdriver/scripted_prompter.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/mapview/map_viewer.hpp"
#include "ui/mapview_fixture.hpp"

namespace quenlor::ui::mapview {
namespace {

using namespace testing;

// A toggle compares its own code with the one in focus: a different code takes over at once, the
// same code sets the focus to 0. Each click also composes the window, so the four clicks here
// leave four toggle lines and four compose lines.
TEST_F(MapViewerWindow, ChoosingAViewShowsItAndChoosingItAgainShowsNothing) {
  td::click(item("toggleMapVocabulary"));
  EXPECT_EQ(viewer->state.focusCode, 9);
  EXPECT_EQ(shown(), (Lines{"Layout:", "{Word, Weight}", "", "{the, 1e-250}", "{cat, 3e-250}"}));
  EXPECT_EQ(caption(), "Current Map: Vocabulary");
  EXPECT_EQ(count(), "Total Fields in Map: 2");

  // One click moves from one table to another.
  td::click(item("toggleMapIPos"));
  EXPECT_EQ(shown(), (Lines{"Layout:", "{{Word, Position}, Weight}", "", "{{cat,2}, 1e-250}", "{{the,1}, 1e-250}"}));
  EXPECT_EQ(caption(), "Current Map: Input Positions");

  td::click(item("toggleMapIPos"));
  EXPECT_EQ(viewer->state.focusCode, 0);
  EXPECT_EQ(shown(), Lines{"Select Map Above"});
  EXPECT_EQ(caption(), "Current Map: <No Map Selected>");
  EXPECT_EQ(count(), "Total Fields in Map: 0");

  td::click(item("toggleMapIPos"));
  EXPECT_EQ(viewer->state.focusCode, 1);
  EXPECT_EQ(logCount("Toggle Map Viewer Focus"), 4);
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 4);
}

// Multisets keep duplicates, so a code toggled by two rows, or one left out, makes the two sides
// differ. Rows whose viewCode is 0 are not view toggles and are passed over.
TEST_F(MapViewerWindow, TheMapsMenuHasOneToggleForEveryViewCode) {
  std::multiset<int> menuCodes;
  for (const MenuRow& row : mapViewerMenus())
    if (row.viewCode) menuCodes.insert(row.viewCode);
  std::multiset<int> viewCodes;
  for (const MapView& view : mapViews()) viewCodes.insert(view.code);
  EXPECT_EQ(menuCodes, viewCodes);
  EXPECT_EQ(menuCodes.size(), 78u);

  // Every toggle is bound and sets its own code; the captions stay as written.
  for (const MenuRow& row : mapViewerMenus()) {
    if (!row.viewCode) continue;
    // Starts from 0 because a toggle whose code is already in focus would switch the view off.
    viewer->state.focusCode = 0;
    Id id = item(row.handler);
    ASSERT_TRUE(toolkit::getHandler(id, toolkit::Event::Click)) << row.handler;
    toolkit::getHandler(id, toolkit::Event::Click)(toolkit::EventInfo{id});
    EXPECT_EQ(viewer->state.focusCode, row.viewCode) << row.handler;
    EXPECT_EQ(toolkit::getText(id), row.caption);
  }
  EXPECT_EQ(toolkit::getText(item("toggleMapConditionsExt")), "&Conditons");
}

// Composing sets the add and remove items by the view: off for a location list, on for VocSyn.
// Code 0 leaves them untouched, so after the location list they stay off until VocSyn is chosen.
TEST_F(MapViewerWindow, LinkItemsFollowTheView) {
  Id add = app.id(kAddLinkItem), remove = app.id(kRemoveSelectedLinkItem);
  viewer->state.focusCode = kLocationListCode;
  viewer->state.locationList = L({1});
  viewer->compose();
  EXPECT_FALSE(toolkit::isControlEnabled(add));
  EXPECT_FALSE(toolkit::isControlEnabled(remove));
  EXPECT_EQ(shown(), (Lines{"Layout:", "Link Location(s):", "1"}));

  // Code 0 leaves them as the last view left them.
  viewer->state.focusCode = 0;
  viewer->compose();
  EXPECT_FALSE(toolkit::isControlEnabled(add));

  td::click(item("toggleMapVocSyn"));
  EXPECT_TRUE(toolkit::isControlEnabled(add));
  EXPECT_TRUE(toolkit::isControlEnabled(remove));
  EXPECT_TRUE(toolkit::isControlEnabled(item("removeParamopt")));
}

// Switching the raw view on puts up a notice; switching it off does not. messagesOn decides
// whether the box appears, but its log line is written either way.
TEST_F(MapViewerWindow, RawEnvironmentViewExplainsItselfOnlyWhenSwitchedOn) {
  app.workbench.agent[TableId::Environment] = L({L({T("Ball"), 3, L({5, 2})})});
  td::click(item("toggleRaw"));
  ASSERT_EQ(prompter.messageCount(), 1u);
  EXPECT_EQ(prompter.lastMessage().title, "Viewing Raw Code");
  EXPECT_EQ(prompter.lastMessage().text,
            "The Map Viewer only dispays Raw Environment Code.\nTo view translated code, select the Observation "
            "Layer in the\nEnvironment Window.");
  Lines actions = logActions();
  ASSERT_GE(actions.size(), 3u);
  EXPECT_EQ(Lines(actions.begin(), actions.begin() + 3),
            (Lines{"Compose Map Viewer Display", "Message Box", "Toggle Map Viewer Focus"}));
  // The name is stored as text and shown as character codes, "Ball" as 66, 97, 108, 108.
  EXPECT_EQ(shown(), (Lines{"Layout:", "<Raw Code>", "", "{{66,97,108,108},3,{5,2}}"}));
  EXPECT_EQ(caption(), "Current Map: Raw Environment Code");

  // Off again: no box, two lines.
  std::size_t before = logActions().size();
  td::click(item("toggleRaw"));
  EXPECT_EQ(prompter.messageCount(), 1u);
  EXPECT_EQ(logActions().size(), before + 2);

  // With "&Messages On" cleared the box is logged but not shown.
  app.workbench.messages.messagesOn = 0;
  td::click(item("toggleRaw"));
  EXPECT_EQ(prompter.messageCount(), 1u);
  EXPECT_EQ(logActions()[1], "Message Box");
}

// The log is not cleared along the way, so the counts run on: two direct calls, then the routine
// called by name, then the focus event, each adding one compose line.
TEST_F(MapViewerWindow, ComposingTwiceGivesTheSameDisplayAndOneLogLineEach) {
  viewer->state.focusCode = 9;
  viewer->compose();
  Lines first = shown();
  viewer->compose();
  EXPECT_EQ(shown(), first);
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 2);
  // The dialogue road and every editor reach it by name.
  app.workbench.routines.callByName("composeMapWindow");
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 3);
  // So does the window's focus event.
  toolkit::getHandler(window, toolkit::Event::Focus)(toolkit::EventInfo{window, toolkit::Event::Focus});
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 4);
}

// The tick composes the viewer when realTimeMapView is set and powerPerformanceMode is not. The
// count of compose lines is the evidence: 1 from choosing the view, 2 after the one tick that may
// refresh, and still 2 at the end.
TEST_F(MapViewerWindow, RealTimeViewRefreshesOnTheTickUnlessInPowerPerformanceMode) {
  Id realTime = app.id(names::kMapViewerRealTimeItem);
  td::click(item("toggleMapVocabulary"));
  app.timerTick();
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 1) << "off: the tick leaves the viewer alone";

  td::click(realTime);
  EXPECT_TRUE(app.realTimeMapView);
  EXPECT_TRUE(toolkit::getCheckState(realTime));
  EXPECT_EQ(logCount("Toggle Real-Time Map Viewer"), 1);
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 1) << "the toggle itself does not recompose";

  app.workbench.agent[TableId::Vocabulary] = L({L({T("dog"), kWeightStep})});
  app.timerTick();
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 2);
  EXPECT_EQ(shown(), (Lines{"Layout:", "{Word, Weight}", "", "{dog, 1e-250}"}));
  EXPECT_EQ(count(), "Total Fields in Map: 1");

  app.powerPerformanceMode = true;
  // The table is emptied, so a refresh would bring the field count to 0; the old figure of 1 shows
  // that the tick left the window alone.
  app.workbench.agent[TableId::Vocabulary] = Value::list();
  app.timerTick();
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 2);
  EXPECT_EQ(count(), "Total Fields in Map: 1");
  app.powerPerformanceMode = false;

  td::click(realTime);
  EXPECT_FALSE(app.realTimeMapView);
  EXPECT_FALSE(toolkit::getCheckState(realTime));
  app.timerTick();
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 2);
  EXPECT_EQ(logCount("Toggle Real-Time Map Viewer"), 2);
}

// A table may change between two ticks in every way an editor, a script or a
// loaded agent can change it; each tick must show the table as it is now.
TEST_F(MapViewerWindow, TablesChangedUnderTheRealTimeViewAreShownAsTheyAreNow) {
  // A reference, so the last change, which assigns a new Agent, replaces the contents of the one
  // the app holds.
  Agent& agent = app.workbench.agent;
  td::click(item("toggleMapIPos"));
  td::click(app.id(names::kMapViewerRealTimeItem));
  app.timerTick();
  ASSERT_EQ(shown(), (Lines{"Layout:", "{{Word, Position}, Weight}", "", "{{cat,2}, 1e-250}", "{{the,1}, 1e-250}"}));

  struct Change {
    const char* what;
    std::function<void(Agent&)> apply;
    Lines entries;  // the lines after the empty one
  };
  // The changes build on one another in this order. The first raises the weight of record 0, and
  // the 2e-250 stays in the lines that follow. A record stores its word as an index into
  // Vocabulary counted from 1: once Vocabulary holds just "one", index 2 has no word and is shown
  // as Unkn, while index 1 reads one. A table that is a number is shown like an empty one.
  const std::vector<Change> changes = {
      // clang-format off
      {"a weight raised in place",
       [](Agent& a) { a[TableId::InputPositions].mutableAt(0)->set(1, Value(2 * kWeightStep)); },
       {"{{cat,2}, 2e-250}", "{{the,1}, 1e-250}"}},
      {"a word renamed inside Vocabulary",
       [](Agent& a) { a[TableId::Vocabulary].mutableAt(1)->set(0, T("cow")); },
       {"{{cow,2}, 2e-250}", "{{the,1}, 1e-250}"}},
      {"Vocabulary cut short under stale indices",
       [](Agent& a) { a[TableId::Vocabulary] = L({L({T("one"), kWeightStep})}); },
       {"{{Unkn,2}, 2e-250}", "{{one,1}, 1e-250}"}},
      {"a record appended", [](Agent& a) { a[TableId::InputPositions].push(L({L({1, 3}), kWeightStep})); },
       {"{{Unkn,2}, 2e-250}", "{{one,1}, 1e-250}", "{{one,3}, 1e-250}"}},
      {"the table emptied", [](Agent& a) { a[TableId::InputPositions] = Value::list(); }, {}},
      {"the table replaced by a number", [](Agent& a) { a[TableId::InputPositions] = Value(5); }, {}},
      {"a whole new agent", [](Agent& a) { a = Agent(); }, {}},
      // clang-format on
  };
  for (const Change& change : changes) {
    change.apply(agent);
    app.timerTick();
    Lines expected = {"Layout:", "{{Word, Position}, Weight}", ""};
    expected.insert(expected.end(), change.entries.begin(), change.entries.end());
    EXPECT_EQ(shown(), expected) << change.what;
    EXPECT_EQ(count(), "Total Fields in Map: " + std::to_string(change.entries.size())) << change.what;
  }
}

// A tick fills the list again even when the tables are the same, which is why the selection falls
// back to 0 and a line taken out comes back. Skipping the refill because no table had changed
// would leave that line missing.
TEST_F(MapViewerWindow, ATickOverUnchangedTablesShowsTheSameLinesAndDropsTheSelectionAsARefillDoes) {
  td::click(item("toggleMapVocabulary"));
  td::click(app.id(names::kMapViewerRealTimeItem));
  app.timerTick();
  Lines before = shown();
  td::selectItem(list, 4);
  ASSERT_EQ(toolkit::getIndex(list), 4);
  app.timerTick();
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(toolkit::getIndex(list), 0);
  EXPECT_EQ(td::shownSelection(list), 0);

  // A line taken out of the list by other code is put back by the next tick.
  toolkit::removeListItem(list, 4);
  app.timerTick();
  EXPECT_EQ(shown(), before);
}

// The positions are kept in the viewer's state and shown from there, so emptying VocSyn does not
// shorten the list; changing locationList does, at the next tick.
TEST_F(MapViewerWindow, ALocationListKeepsShowingWhenItsLinksAreGone) {
  viewer->state.focusCode = kLocationListCode;
  viewer->state.locationList = L({1, 2});
  app.workbench.agent[TableId::VocSyn] = Value::list();
  td::click(app.id(names::kMapViewerRealTimeItem));
  app.timerTick();
  EXPECT_EQ(shown(), (Lines{"Layout:", "Link Location(s):", "1", "2"}));
  viewer->state.locationList = L({2});
  app.timerTick();
  EXPECT_EQ(shown(), (Lines{"Layout:", "Link Location(s):", "2"}));
  EXPECT_EQ(caption(), "Current Map: Location List");
}

TEST_F(MapViewerWindow, PopupItemsRunTheSameHandlersAsTheMenuItems) {
  // Stand-ins for the link and extraction handlers of later windows.
  std::vector<std::string> calls;
  // name is captured by value because the loop variable is gone after its turn, whereas calls
  // lives through the clicks below and is captured by reference.
  for (std::string name : {"addopt", "viewllist"}) app.addHandler(name, [&calls, name] { calls.push_back(name); });
  // Binding again, after the handlers were added, connects the items to them.
  bindMapViewer(app);

  std::vector<std::pair<std::string, std::string>> twins = {{"Add Link", "addopt"}, {"Location List", "viewllist"}};
  for (const auto& [caption, handler] : twins) {
    Id popupItem = 0, menuItem = 0;
    // The two controls share a handler name and are told apart by their text: an exact match with
    // the caption is the popup item, another text the menu item. An id left at 0 means that one
    // was not found.
    for (const Binding& b : viewer->bindings) {
      if (b.handler != handler) continue;
      (toolkit::getText(b.control) == caption ? popupItem : menuItem) = b.control;
    }
    ASSERT_NE(popupItem, 0) << caption;
    ASSERT_NE(menuItem, 0) << caption;
    calls.clear();
    toolkit::getHandler(popupItem, toolkit::Event::Click)(toolkit::EventInfo{popupItem});
    toolkit::getHandler(menuItem, toolkit::Event::Click)(toolkit::EventInfo{menuItem});
    EXPECT_EQ(calls, (std::vector<std::string>{handler, handler})) << caption;
  }
}

TEST_F(MapViewerWindow, TheViewerIsFoundThroughTheApp) {
  EXPECT_EQ(findMapViewer(app), viewer);
  // The second App has no viewer, so the lookup must answer with null and not with the viewer of
  // the first.
  App other(clock, random);
  EXPECT_EQ(findMapViewer(other), nullptr);
}

}  // namespace
}  // namespace quenlor::ui::mapview
