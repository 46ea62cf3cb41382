/*
 * Checks that settings.ini carries the program's state from one run to the next, and what start-up
 * and saving do when the file or its contents are bad. A StartedApp has a folder of its own, and
 * files meant for start-up must be written there before start(); those written later are met only
 * by a save. Results are read from the live program, from the raw file text and from the prompter,
 * whose message count tells whether the user was told of a failure. The focus list test needs no
 * running program, as it works on the name table and its position functions alone.
 */
#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/package_file.hpp"
#include "files/profile_file.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/settings/settings_file.hpp"
#include "ui/settings/settings_live.hpp"
#include "ui/settings/settings_window.hpp"

namespace quenlor::ui::testing {
namespace {

// The settings a save writes and a start-up reads back, by field.
void expectSameSettings(const SettingsState& got, const SettingsState& want) {
  // Comparing field by field makes a failure name the setting that was lost. The to-do list itself
  // is not among the fields, so the caller compares it.
  EXPECT_EQ(got.windows, want.windows);
  EXPECT_EQ(got.environmentLayer, want.environmentLayer);
  EXPECT_EQ(got.logicLayer, want.logicLayer);
  EXPECT_EQ(got.mapFocusCode, want.mapFocusCode);
  EXPECT_EQ(got.filters, want.filters);
  EXPECT_EQ(got.autoload, want.autoload);
  EXPECT_EQ(got.saveSettingsOnExit, want.saveSettingsOnExit);
  EXPECT_EQ(got.saveToDoList, want.saveToDoList);
  EXPECT_EQ(got.tickRate, want.tickRate);
  EXPECT_EQ(got.dianetics, want.dianetics);
  EXPECT_EQ(got.normalMode, want.normalMode);
}

TEST(Settings, SaveThenStartRestoresTheState) {
  struct Case {
    std::string environmentLayer, logicLayer;
    int mapFocusCode;
    bool saveToDoList;
    bool throughWindow;  // "Save" in the Settings window, else the close handler at exit
  };
  // The cases cover both ways of saving, the to-do list on and off, and focus codes at the edges:
  // 0 for no focus and 100, which lies past the last list row.
  const Case cases[] = {
      {"Observational", "Modivations", 100, true, false},
      {"<None>", "Ethics", 9, false, true},
      {"Time", "Fuzzy", 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logicLayer);
    // Both outlive the inner block, so the second program can be compared with the first after the
    // first is gone.
    std::string fileText;
    SettingsState saved;
    // The 1500-character item checks that a long line in the file is neither cut nor split when
    // read back.
    const Value toDo = Value::list({Value::text("buy milk"), Value::text(std::string(1500, 'x'))});
    {
      StartedApp s;
      s.start();
      App& app = *s.app;
      Agent agent;
      agent[TableId::Vocabulary] = Value::list({Value::list({Value::text("autoloaded"), Value(1)})});
      ASSERT_TRUE(writeAgentFile(agent, s.folder.path("bin/auto.qnx")));
      toolkit::openWindow(app.id(names::kLogicWindow), toolkit::Normal);
      toolkit::openWindow(app.id(names::kScratchPadWindow), toolkit::Normal);
      setEnvironmentLayer(app, c.environmentLayer);
      setLogicLayer(app, c.logicLayer);
      setEnvironmentMode(app, true);
      app.mapView.focusCode = c.mapFocusCode;
      app.session.filters.setChecked(FilterItem::PropositionalLogics, true);
      // Mimic is on at start, so one filter is switched on and another off; a restore that only
      // ever set filters would fail here.
      app.session.filters.setChecked(FilterItem::Mimic, false);
      app.autoloadPaths = {"auto.qnx", "", ""};
      toolkit::setCheckState(app.id(names::kSaveSettingsOnExitBox), true);
      toolkit::setCheckState(app.id(names::kSaveToDoListBox), c.saveToDoList);
      app.toDoList = toDo;
      // Differs from the start value {10,1000}, so finding it later proves that it came from the
      // file.
      app.workbench.agent[TableId::TickRate] = Value::list({Value(7), Value(500)});
      app.session.dianeticReversal = 1;
      // Taken before either way of saving runs, so opening the Settings window must not alter what
      // is saved.
      saved = liveSettings(app);
      if (c.throughWindow) {
        ASSERT_TRUE(app.call("openVSW"));
        // The window shows the package path only; the agent path is typed in.
        toolkit::setText(app.id(names::kAutoloadAgentEdit), "auto.qnx");
        toolkit::testdriver::click(boundControl(findSettingsWindow(app)->bindings, "saveSettings"));
        EXPECT_FALSE(toolkit::isVisible(app.id(names::kSettingsWindow)));
      } else {
        // At exit: the main window's close handler saves the running program's settings.
        ASSERT_TRUE(app.call("checkToSave"));
      }
      // Must be read inside the block, because s and its folder path end with it.
      fileText = readFile(s.folder.path("bin/settings.ini"));
    }
    // The match includes the padding: this key and Map Viewer are filled to 18 columns before the
    // equals sign, while the filter and Tickrate keys are not.
    EXPECT_NE(fileText.find("[Windows]\nAutomap           =1\n"), std::string::npos) << fileText;
    EXPECT_NE(fileText.find("\nPropositional Logics=1\n"), std::string::npos);
    // The dash ends the number, so code 9 gives "=9-" and cannot match a longer code that begins
    // with 9.
    EXPECT_NE(fileText.find("\nMap Viewer        =" + std::to_string(c.mapFocusCode) + "-"), std::string::npos);
    EXPECT_EQ(fileText.find("Package"), std::string::npos) << "an empty path writes no key";
    EXPECT_NE(fileText.find("\nTickrate={7,500}\n"), std::string::npos);
    // Two booleans are compared: the line with 0 must be there exactly when the list is not saved.
    EXPECT_EQ(fileText.find("\nTo Do List=0\n") != std::string::npos, !c.saveToDoList);

    StartedApp s;
    // The settings and the agent they name must both be in place before start(), which reads them.
    writeFile(s.folder.path("bin/settings.ini"), fileText);
    Agent agent;
    agent[TableId::Vocabulary] = Value::list({Value::list({Value::text("autoloaded"), Value(1)})});
    ASSERT_TRUE(writeAgentFile(agent, s.folder.path("bin/auto.qnx")));
    s.start();
    App& app = *s.app;
    EXPECT_EQ(s.prompter.messageCount(), 0u);
    expectSameSettings(liveSettings(app), saved);
    EXPECT_EQ(app.toDoList, c.saveToDoList ? toDo : Value::list()) << "an unsaved list leaves the list as it was";
    EXPECT_EQ(app.agentFiles.currentAgentPath, s.folder.path("bin/auto.qnx")) << "relative to the program folder";
    EXPECT_EQ(toString(app.workbench.agent[TableId::Vocabulary][0][0]), "autoloaded");
  }
}

// Start-up puts the package's table into the running agent, while the stored path and the edit
// keep the relative text from the file.
TEST(Settings, ThePackageAutoloadCombinesThePackageWithTheAgent) {
  StartedApp s;
  Agent package;
  package[TableId::Vocabulary] = Value::list({Value::list({Value::text("eel"), Value(1)})});
  ASSERT_TRUE(writePackageFile(package, s.folder.path("bin/pack.qpk"), {"Vocabulary"}));
  writeFile(s.folder.path("bin/settings.ini"), "[Autoload]\nPackage=pack.qpk\n");
  s.start();
  App& app = *s.app;
  EXPECT_EQ(s.prompter.messageCount(), 0u);
  const Value& vocabulary = app.workbench.agent[TableId::Vocabulary];
  ASSERT_FALSE(vocabulary.empty());
  EXPECT_EQ(toString(vocabulary[0][0]), "eel");
  EXPECT_EQ(app.autoloadPaths[2], "pack.qpk");
  EXPECT_EQ(toolkit::getText(app.id(names::kAutoloadPackageEdit)), "pack.qpk");

  // A package that cannot be read is reported and changes nothing.
  StartedApp t;
  writeFile(t.folder.path("bin/settings.ini"), "[Autoload]\nPackage=missing.qpk\n");
  t.start();
  EXPECT_EQ(t.prompter.messageCount(), 1u);
  // A default Agent gives the expected value, so the start vocabulary need not be spelled out.
  EXPECT_EQ(t.app->workbench.agent[TableId::Vocabulary], Agent{}[TableId::Vocabulary]);
}

// The Map Viewer focus list: one name per focus code 0..81 and the location
// list last, a "~" row (left out of the list) just where no table has the
// code; a code's place in the list counts the rows before it that are there.
TEST(Settings, TheMapFocusListHasARowPerCodeAndLeavesOutTheCodesNoTableHas) {
  const std::vector<std::string_view>& rows = mapFocusNames();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kMapCodeCount) + 2);
  EXPECT_EQ(rows.front(), "<None>");
  EXPECT_EQ(rows.back(), "Location List");
  // Row 0 is the <None> entry checked above, so the comparison with the tables starts at code 1.
  for (int code = 1; code <= kMapCodeCount; ++code)
    EXPECT_EQ(rows[static_cast<std::size_t>(code)] == "~", tableByMapCode(code) == nullptr) << code;

  // Codes 5, 18 and 34 have no table. Position is code + 1 less the gaps before it: 40 gives 41 -
  // 3 = 38. Code 100 gives 98, beyond the 80 items, so its item is empty.
  const struct {
    int code, position;
    std::string_view item;
  } cases[] = {{0, 1, "<None>"},       {1, 2, "Input Positions"},    {4, 5, "preSyntax"},       {6, 6, "Semantics"},
               {17, 17, "OQuanResp"},  {19, 18, "OQuanSem"},         {33, 32, "VocOQuan"},      {35, 33, "VocResp"},
               {40, 38, "IOSentForm"}, {81, 79, "Long-term Memory"}, {82, 80, "Location List"}, {100, 98, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(mapFocusPosition(c.code), c.position) << c.code;
    EXPECT_EQ(mapFocusItemAt(mapFocusPosition(c.code)), c.item) << c.code;
  }
}

TEST(Settings, UnreadableListsLeaveToDoListAndTickRate) {
  StartedApp s;
  // One list is cut off and the other is no list at all; both must leave the start values
  // standing.
  writeFile(s.folder.path("bin/settings.ini"), "[Exit Options]\nTo Do List={1,\n[System]\nTickrate=fast\n");
  s.start();
  App& app = *s.app;
  EXPECT_EQ(app.toDoList, Value::list());
  EXPECT_TRUE(toolkit::getCheckState(app.id(names::kSaveToDoListBox)));
  EXPECT_EQ(app.workbench.agent[TableId::TickRate], Value::list({Value(10), Value(1000)}));
}

TEST(Settings, SaveKeepsOtherLinesAndReportsAFailure) {
  StartedApp s;
  s.start();
  App& app = *s.app;
  const std::string path = s.folder.path("bin/settings.ini");
  // Written after start(), so the running program still has Dianetics at 0 and the save has a
  // differing value to replace.
  writeFile(path, "; my notes\n[Mine]\nkeep=me\n[System]\nDianetics=1\n");
  ASSERT_TRUE(app.call("saveSettings"));
  ProfileFile f;
  ASSERT_TRUE(f.load(path));
  EXPECT_EQ(f.read("Mine", "keep"), "me");
  EXPECT_EQ(f.read("System", "Dianetics"), "0");
  // rfind from position 0 can match only at the beginning, so this is a prefix test: comment,
  // foreign section and order stay, and the value changes in place.
  EXPECT_EQ(readFile(path).rfind("; my notes\n[Mine]\nkeep=me\n[System]\nDianetics=0\n", 0), 0u);

  // Start-up without a settings.ini has already left a message, so the count is compared with this
  // base.
  const std::size_t before = s.prompter.messageCount();
  app.programFolder = s.folder.path("no/such/folder/");
  // The call returns true although nothing can be written; only the added message shows the
  // failure.
  ASSERT_TRUE(app.call("saveSettings"));
  EXPECT_EQ(s.prompter.messageCount(), before + 1);
}

}  // namespace
}  // namespace quenlor::ui::testing
