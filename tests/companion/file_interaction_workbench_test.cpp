// Across the two programs: an agent whose file-interaction and
// concept-assignment entries the companion built is saved, loaded in the
// workbench and run for a few ticks of its timer.

#include <fstream>

#include "companion/concepts/concept_windows.hpp"
#include "companion/fileio/file_windows.hpp"
#include "companion_fixture.hpp"
#include "engine/ilf/class_statements.hpp"
#include "ui/app_fixture.hpp"
#include "ui/main/main_window.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = file_names;

Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Builds, in the companion's timer mode, a read of line 2 of `from` into the
// concept "Name" and a write of "hello there" to line 3 of `to`, each every
// `ticks` ticks, and saves the agent as `agent`.
void buildAndSave(const std::string& from, const std::string& to, const char* ticks, const std::string& agent) {
  StartedCompanion s;
  s.agent()[TableId::ConceptualLogic] = L({L({T("Name"), 0, T("nobody")})});
  leaveMainWindow(*s.c, n::kTimerFile);
  s.type(n::kTickCount, ticks);
  s.click("PushButton317");
  s.type(n::kReadLine, "2");
  s.type(n::kReadFile, from);
  s.pick(n::kReadConcepts, 1);
  s.pick(n::kReadKinds, 1);
  s.click("PushButton957");
  s.click("PushButton955");
  leaveMainWindow(*s.c, n::kTimerFile);
  s.type(n::kTickCount, ticks);
  s.choose(n::kTimerFile, "Write To File ");
  s.click("PushButton317");
  s.type(n::kWriteText, "hello there");
  s.type(n::kWriteLine, "3");
  s.type(n::kWriteFile, to);
  s.click("PushButton993");
  s.click("PushButton991");  // back to the main window, whose Save Agent writes the file
  ASSERT_EQ(s.table(TableId::TimedActions).size(), 2u);
  s.prompter.answerFile(agent);
  s.click("PushButton47");
}

struct AtWorkbench {
  ui::testing::StartedApp app;
  explicit AtWorkbench(const std::string& agent) {
    app.start();
    app.prompter.answerFile(agent);
    td::click(app.id(ui::kLoadAgentItem));
    app.app->session.filters.setChecked(FilterItem::Actions, true);
  }
  void tick() { ASSERT_TRUE(td::fireTimer(app.mainWindow(), 1)); }
  Value concepts() { return app.app->workbench.agent[TableId::ConceptualLogic]; }
};

TEST(CompanionFileInteraction, TheWorkbenchReadsAndWritesOnItsTimer) {
  ScratchFolder dir;
  const std::string from = dir.path("in.txt"), to = dir.path("out.txt"), agent = dir.path("files.qnx");
  writeText(from, "first\nsecond line\nthird\n");
  writeText(to, "a\nb\nc\nd\n");
  buildAndSave(from, to, "2", agent);

  AtWorkbench wb(agent);
  ASSERT_EQ(wb.app.app->workbench.agent[TableId::TimedActions].size(), 2u);
  wb.tick();
  EXPECT_EQ(wb.concepts(), L({L({T("Name"), 0, T("nobody")})})) << "every second tick";
  EXPECT_EQ(readFile(to), "a\nb\nc\nd\n");
  wb.tick();
  EXPECT_EQ(wb.concepts(), L({L({T("Name"), 0, T("second line")})}));
  EXPECT_EQ(readFile(to), "a\r\nb\r\nhello there\r\nd\r\n") << "the workbench rewrites the file with its line ends";
  EXPECT_EQ(readFile(from), "first\nsecond line\nthird\n");
}

TEST(CompanionFileInteraction, AFileFieldFilledFromTheConversationReadsAndWritesNothing) {
  ScratchFolder dir;
  const std::string agent = dir.path("marker.qnx");
  buildAndSave("(user) 1", "(user) 1", "1", agent);

  AtWorkbench wb(agent);
  // The field would name whatever the user typed first.
  wb.app.clearLog();
  for (int i = 0; i < 3; ++i) wb.tick();
  EXPECT_EQ(wb.concepts(), L({L({T("Name"), 0, T("nobody")})}));
  for (const std::string& folder : {dir.path(""), wb.app.folder.path(""), wb.app.folder.path("bin/"),
                                    std::filesystem::current_path().string() + "/"}) {
    EXPECT_FALSE(fs::exists(folder + "(user) 1")) << folder;
  }
  EXPECT_NE(wb.app.log().find("Refuse File Path Filled by Conversation"), std::string::npos) << wb.app.log();
}

TEST(CompanionConceptAssignment, EveryTickHandsTheAssignmentToTheWorkbench) {
  ScratchFolder dir;
  const std::string agent = dir.path("assign.qnx");
  Value action = L({1, T("Editor"), T("c:\\ed.exe"), T("c:\\ed.txt")});
  {
    StartedCompanion s;
    s.agent()[TableId::ConceptualLogic] = L({L({T("Path"), 0, T("c:\\new.exe")})});
    s.agent()[TableId::Actions] = L({action});
    leaveMainWindow(*s.c, concept_names::kWindow);
    s.pick(concept_names::kTypes, 1);
    s.pick(concept_names::kConcepts, 1);
    s.pick(concept_names::kCategories, 2);
    s.pick(concept_names::kObjects, 1);
    s.click("PushButton1017");
    s.click("PushButton1018");
    s.prompter.answerFile(agent);
    s.click("PushButton47");
  }
  AtWorkbench wb(agent);
  // The workbench's own assignConcept applies it: the program path takes the
  // variant's parameter on the first tick, and later ticks find the changed
  // entry no more (the record holds the entry as it was chosen).
  Workbench& bench = wb.app.app->workbench;
  for (int i = 0; i < 3; ++i) wb.tick();
  EXPECT_EQ(bench.agent[TableId::Actions], L({L({1, T("Editor"), T("c:\\new.exe"), T("c:\\ed.txt")})}));
  std::string log = wb.app.log();
  std::size_t lines = 0;
  for (std::size_t at = log.find("Assign Concept\n"); at != std::string::npos;
       at = log.find("Assign Concept\n", at + 1))
    ++lines;
  EXPECT_EQ(lines, 3u) << log;
}

}  // namespace
}  // namespace quenlor::companion::testing
