#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/profile_file.hpp"
#include "ui/app_fixture.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/settings/settings_file.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui::testing {
namespace {

// The settings a save writes and a start-up reads back, by field.
void expectSameSettings(const SettingsState& got, const SettingsState& want) {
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
  };
  const Case cases[] = {
      {"Observational", "Modivations", 100, true},
      {"<None>", "Ethics", 9, false},
      {"Time", "Fuzzy", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logicLayer);
    std::string fileText;
    SettingsState saved;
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
      app.session.filters.setChecked(FilterItem::Mimic, false);
      app.autoloadPaths = {"auto.qnx", "", ""};
      app.saveSettingsOnExit = true;
      app.saveToDoListOnExit = c.saveToDoList;
      app.toDoList = toDo;
      app.workbench.agent[TableId::TickRate] = Value::list({Value(7), Value(500)});
      app.session.dianeticReversal = 1;
      saved = liveSettings(app);
      ASSERT_TRUE(app.call("saveSettings"));
      fileText = readFile(s.folder.path("bin/settings.ini"));
    }
    EXPECT_NE(fileText.find("[Windows]\nAutomap           =1\n"), std::string::npos) << fileText;
    EXPECT_NE(fileText.find("\nPropositional Logics=1\n"), std::string::npos);
    EXPECT_NE(fileText.find("\nMap Viewer        =" + std::to_string(c.mapFocusCode) + "-"), std::string::npos);
    EXPECT_EQ(fileText.find("Package"), std::string::npos) << "an empty path writes no key";
    EXPECT_NE(fileText.find("\nTickrate={7,500}\n"), std::string::npos);
    EXPECT_EQ(fileText.find("\nTo Do List=0\n") != std::string::npos, !c.saveToDoList);

    StartedApp s;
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

TEST(Settings, UnreadableListsLeaveToDoListAndTickRate) {
  StartedApp s;
  writeFile(s.folder.path("bin/settings.ini"),
            "[Exit Options]\nTo Do List={1,\n[System]\nTickrate=fast\n");
  s.start();
  App& app = *s.app;
  EXPECT_EQ(app.toDoList, Value::list());
  EXPECT_TRUE(app.saveToDoListOnExit);
  EXPECT_EQ(app.workbench.agent[TableId::TickRate], Value::list({Value(10), Value(1000)}));
}

TEST(Settings, SaveKeepsOtherLinesAndReportsAFailure) {
  StartedApp s;
  s.start();
  App& app = *s.app;
  const std::string path = s.folder.path("bin/settings.ini");
  writeFile(path, "; my notes\n[Mine]\nkeep=me\n[System]\nDianetics=1\n");
  ASSERT_TRUE(app.call("saveSettings"));
  ProfileFile f;
  ASSERT_TRUE(f.load(path));
  EXPECT_EQ(f.read("Mine", "keep"), "me");
  EXPECT_EQ(f.read("System", "Dianetics"), "0");
  EXPECT_EQ(readFile(path).rfind("; my notes\n[Mine]\nkeep=me\n[System]\nDianetics=0\n", 0), 0u);

  const std::size_t before = s.prompter.messageCount();
  app.programFolder = s.folder.path("no/such/folder/");
  ASSERT_TRUE(app.call("saveSettings"));
  EXPECT_EQ(s.prompter.messageCount(), before + 1);
}

}  // namespace
}  // namespace quenlor::ui::testing
