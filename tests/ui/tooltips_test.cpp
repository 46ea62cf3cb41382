// Hover hints: every row of the hint table on its control after start-up,
// the one switch, and no hint anywhere else.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app_fixture.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/testdriver/window_system.hpp"
#include "ui/settings/settings_window.hpp"
#include "ui/tooltips/hint_table.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using tooltips::HintRow;
using tooltips::hintTable;
using tooltips::hintTarget;

// Checks the hint table against a freshly started app, from both directions: each row must lead to
// a control that carries the row's text, and each control that no row leads to must carry none.
// hintTarget is the link between the two, turning a row's window, sort, caption and occurrence
// into a control id, with 0 for no match. Every test starts its own StartedApp first, because the
// lookups need the built windows. The switch test also follows the on/off flag, the check box and
// what hovering really shows.
std::string describe(const HintRow& r) {
  return std::string(r.window) + " [" + std::string(r.caption) + "] #" + std::to_string(r.occurrence);
}

TEST(Tooltips, EveryRowOfTheTableIsAttachedToItsOwnControlWithItsText) {
  StartedApp s;
  s.start();
  EXPECT_NE(s.log().find("Activate Tooltips\n"), std::string::npos);
  // Maps each control to the row that claimed it first. emplace leaves an existing entry alone, so
  // when two rows reach one control, the failure names both.
  std::map<Id, std::string> seen;
  std::set<std::string_view> windows, texts;
  for (const HintRow& r : hintTable()) {
    texts.insert(r.text);
    Id target = hintTarget(*s.app, r);
    // Stops the test at the first unresolved row, since the checks below need a real control.
    ASSERT_NE(target, 0) << "no control for " << describe(r);
    EXPECT_EQ(td::attachedTooltip(target), r.text) << describe(r);
    auto [it, fresh] = seen.emplace(target, describe(r));
    EXPECT_TRUE(fresh) << describe(r) << " picks the control of " << it->second;
    windows.insert(r.window);
  }
  // Exact totals, so adding or dropping a row means changing them here: 489 rows share 321
  // different texts across 29 windows.
  EXPECT_EQ(hintTable().size(), 489u);
  EXPECT_EQ(texts.size(), 321u);
  EXPECT_EQ(windows.size(), 29u);
  // Texts that stand as listed: the "Remove" buttons carry the "Add" hints.
  auto hintOf = [&](std::string_view window, tooltips::Sort sort, std::string_view caption, int n) {
    // The row's text is left empty because the lookup goes by the other four fields.
    return td::attachedTooltip(hintTarget(*s.app, {window, sort, caption, n, ""}));
  };
  EXPECT_EQ(hintOf("createOutputFileWindow", tooltips::Sort::Button, "Remove", 1),
            "Click here to add selected InitialList.");
  EXPECT_EQ(hintOf("createOutputFileWindow", tooltips::Sort::Button, "Remove", 4),
            "Click here to add selected Environment sequence.");
  EXPECT_EQ(hintOf("autoMapWindow", tooltips::Sort::Window, "", 0), "This is the main \nwindow of the quenlor.");
}

TEST(Tooltips, ARowWhoseControlIsMissingResolvesToNothing) {
  StartedApp s;
  s.start();
  // Each row misses on one point: an occurrence too high, a sort that does not fit the caption,
  // then an unknown window.
  EXPECT_EQ(hintTarget(*s.app, {"toDoListWindow", tooltips::Sort::Button, "&Add", 2, ""}), 0);
  EXPECT_EQ(hintTarget(*s.app, {"toDoListWindow", tooltips::Sort::Field, "&Add", 1, ""}), 0);
  EXPECT_EQ(hintTarget(*s.app, {"noSuchWindow", tooltips::Sort::Window, "", 0, ""}), 0);
}

TEST(Tooltips, TheBoxSwitchesEveryHintOffAndOnKeepingBoxAndFlagEqual) {
  StartedApp s;
  s.start();
  Id box = s.id(names::kTooltipsOnBox);
  ASSERT_NE(box, 0);
  EXPECT_TRUE(toolkit::getCheckState(box));
  EXPECT_TRUE(s.app->tooltipsOn);
  EXPECT_TRUE(td::tooltipsShown());

  Id todo = s.id(names::kToDoListWindow);
  toolkit::openWindow(todo);
  // Hints show in the active window only; a desktop activates it a moment
  // after it opens.
  EXPECT_TRUE(td::waitUntil([&] { return td::isActive(todo); }));
  Id add = hintTarget(*s.app, {"toDoListWindow", tooltips::Sort::Button, "&Add", 1, ""});
  EXPECT_EQ(td::hoverTooltip(add), "Click here to add item to list.");

  ASSERT_TRUE(s.app->call("openVSW"));
  toolkit::setFocus(s.id(names::kSettingsMiscPage));
  // Cleared after the window is opened, so the exact comparison below sees only what the click
  // logs.
  s.clearLog();
  td::click(box);
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Toggle Tooltips\n"}));
  EXPECT_FALSE(s.app->tooltipsOn);
  EXPECT_FALSE(toolkit::getCheckState(box));
  EXPECT_FALSE(td::tooltipsShown());
  EXPECT_EQ(td::hoverTooltip(add), "");
  // The texts stay attached while the hints are off.
  for (const HintRow& r : hintTable()) EXPECT_EQ(td::attachedTooltip(hintTarget(*s.app, r)), r.text);

  td::click(box);
  EXPECT_TRUE(s.app->tooltipsOn);
  EXPECT_TRUE(toolkit::getCheckState(box));
  EXPECT_TRUE(td::tooltipsShown());
  EXPECT_EQ(td::hoverTooltip(add), "Click here to add item to list.");

  // Box and flag agree whatever the box showed before the click.
  toolkit::setCheckState(box, true);
  // Called directly, with no click to change the box first: flag and box both start on and must
  // both end off.
  s.app->call("toggleToolTips");
  EXPECT_FALSE(s.app->tooltipsOn);
  EXPECT_FALSE(toolkit::getCheckState(box));
  s.app->call("toggleToolTips");
  toolkit::hideControl(todo);
}

TEST(Tooltips, NoControlOutsideTheTableCarriesAHint) {
  StartedApp s;
  s.start();
  std::set<Id> targets;
  for (const HintRow& r : hintTable()) targets.insert(hintTarget(*s.app, r));
  int looked = 0;
  for (Id window : td::existingWindows()) {
    if (!targets.count(window)) {
      EXPECT_EQ(td::attachedTooltip(window), "") << toolkit::createdCaption(window);
    }
    for (Id c : toolkit::controlsOf(window)) {
      if (targets.count(c)) continue;
      // Counts only controls outside the table, so the minimum below shows that the loop really
      // compared something.
      ++looked;
      EXPECT_EQ(td::attachedTooltip(c), "") << toolkit::createdCaption(window) << " / " << toolkit::createdCaption(c);
    }
  }
  // The Settings window and the calculator keys are among them.
  EXPECT_GT(looked, 500);
  // No target is skipped here, so a table row that gave one of these controls a hint would fail
  // too.
  for (Id c : toolkit::controlsOf(s.id(names::kSettingsWindow))) EXPECT_EQ(td::attachedTooltip(c), "");
  Id calculator = s.id(names::kCalculatorWindow);
  ASSERT_NE(calculator, 0);
  // An empty list would let the loop below pass without checking a single key.
  EXPECT_FALSE(toolkit::controlsOf(calculator).empty());
  for (Id c : toolkit::controlsOf(calculator)) EXPECT_EQ(td::attachedTooltip(c), "");
}

}  // namespace
}  // namespace quenlor::ui::testing
