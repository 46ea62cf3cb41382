// The Scripting Engine and Export Scripts windows driven as a user would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/script_engine.hpp"
#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/devtools/scripting_engine.hpp"
#include "ui/gadget_support.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

// Works the Scripting Engine window and its Export Scripts window through their own controls and
// checks the script lists, messages, log and exported file. The fixture finds the window, opens it
// and clears the log; a test then fills in the title and text, picks a kind with a radio button
// and presses a button found by its handler's name. The kind chosen decides which list is used:
// effects and conditions live in tables of the agent, functions and procedures in lists of the
// script engine. Entries are pairs of title and text, which this helper builds.
Value entry(const char* title, const char* text) { return Value::list({Value::text(title), Value::text(text)}); }

struct ScriptingEngineWindow : ::testing::Test {
  StartedApp s;
  devtools::ScriptingEngine* se = nullptr;

  void SetUp() override {
    s.start();
    s.prompter.clear();
    se = devtools::findScriptingEngine(*s.app);
    ASSERT_NE(se, nullptr);
    ASSERT_TRUE(s.app->call("opense"));
    // Cleared last, so that opening the window leaves no line in what the tests compare.
    s.clearLog();
  }
  Id id(std::string_view name) const { return s.id(name); }
  std::string text() const { return toolkit::getText(id(devtools::kScriptText)); }
  std::string title() const { return toolkit::getText(id(devtools::kScriptTitle)); }
  void type(const std::string& t, const std::string& body) {
    toolkit::setText(id(devtools::kScriptTitle), t);
    toolkit::setText(id(devtools::kScriptText), body);
  }
  // The handlers have only numbers: 7 adds, 17 loads, 18 removes, 8 runs the text, 9 imports, 10
  // opens the export window, 15 exports and 16 cancels the export.
  void press(std::string_view handler) { td::click(boundControl(se->bindings, handler)); }
  void choose(std::string_view radio) { td::click(id(radio)); }
  Value& esets() { return s.app->workbench.agent[TableId::ESets]; }
};

TEST_F(ScriptingEngineWindow, AddStoresLoadTakesOutAndRemoveReports) {
  type("pay", "retTrue");
  press("PushButton7_onClick");
  // Add puts title and text in upper case and sets ~~~ before an effect's title: "pay" with
  // "retTrue" becomes "~~~PAY" with "RETTRUE".
  EXPECT_EQ(esets(), Value::list({entry("~~~PAY", "RETTRUE")}));
  EXPECT_EQ(title(), "");
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(s.actions().empty()) << "Add writes no log line";

  // A title without ~~~ loads nothing for an effect.
  type("pay", "");
  press("PushButton17_onClick");
  EXPECT_EQ(text(), "");
  type("~~~pay", "");
  press("PushButton17_onClick");
  EXPECT_EQ(title(), "~~~PAY");
  EXPECT_EQ(text(), "RETTRUE");
  // Load moves the entry instead of copying it, so a loaded script has to be added again to stay
  // in the table.
  EXPECT_EQ(esets(), Value::list()) << "the script now lives only in the window";

  // A title that already has ~~~ somewhere in it gets no second mark, so "A~~~B" is stored as it
  // is.
  type("A~~~B", "x");
  press("PushButton7_onClick");
  type("A~~~B", "x");
  press("PushButton7_onClick");
  EXPECT_EQ(esets(), Value::list({entry("A~~~B", "X"), entry("A~~~B", "X")})) << "duplicates are appended";

  type("a~~~b", "");
  press("PushButton18_onClick");
  // Remove finds the title whatever its case and takes out one entry only, so the second of the
  // two equal ones stays.
  EXPECT_EQ(esets(), Value::list({entry("A~~~B", "X")}));
  EXPECT_EQ(title(), "");
  EXPECT_EQ(s.prompter.lastMessage().text, "Script Removal Completed");
  EXPECT_EQ(s.prompter.lastMessage().title, "Script Removal Complete");
  type("nothing", "");
  press("PushButton18_onClick");
  EXPECT_EQ(s.prompter.lastMessage().text, "Script Not Found");
  EXPECT_EQ(s.prompter.lastMessage().title, "Script Not Found");

  // A title with an empty text stores nothing but empties both fields.
  choose(devtools::kProcedureRadio);
  type("proc", "");
  press("PushButton7_onClick");
  EXPECT_EQ(s.app->scripts().scriptProcedures, Value::list());
  type("proc", "noop");
  press("PushButton7_onClick");
  EXPECT_EQ(s.app->scripts().scriptProcedures, Value::list({entry("PROC", "NOOP")}));
  // The lines run from oldest to newest. A Load that finds nothing is logged like one that
  // succeeds, and each Remove is followed by the line for its message.
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Load Script\n", "Load Script\n", "Remove Script\n", "Message Box\n",
                                                   "Remove Script\n", "Message Box\n"}));
}

TEST_F(ScriptingEngineWindow, ChoosingConditionAddsTheClosingLineOnce) {
  choose(devtools::kConditionRadio);
  // A text without a closing line gets three line breaks and retTrue when Condition is chosen.
  EXPECT_EQ(text(), "\n\n\nretTrue");
  choose(devtools::kEffectRadio);
  choose(devtools::kConditionRadio);
  // Choosing Condition a second time finds retTrue already there and adds nothing.
  EXPECT_EQ(text(), "\n\n\nretTrue");
  choose(devtools::kEffectRadio);
  toolkit::setText(id(devtools::kScriptText), "STORE A 1\nRETFALSE");
  choose(devtools::kConditionRadio);
  // RETFALSE counts as a closing line too, and upper case makes no difference.
  EXPECT_EQ(text(), "STORE A 1\nRETFALSE");
  choose(devtools::kFunctionRadio);
  // Switching to another kind leaves the text alone.
  EXPECT_EQ(text(), "STORE A 1\nRETFALSE");
}

TEST_F(ScriptingEngineWindow, TestScriptRunsTheTextAndReportsAConditionsResult) {
  toolkit::setText(id(devtools::kScriptText), "STORE A 5\nRETTRUE");
  press("PushButton8_onClick");
  // The effect's text also ends in RETTRUE, but only a condition has its result shown. The same
  // text gives "returned TRUE" once Condition is chosen.
  EXPECT_EQ(s.prompter.messageCount(), 0u) << "an effect shows nothing";
  choose(devtools::kConditionRadio);
  press("PushButton8_onClick");
  EXPECT_EQ(s.prompter.lastMessage().text, "returned TRUE");
  EXPECT_EQ(s.prompter.lastMessage().title, "returned TRUE");
  toolkit::setText(id(devtools::kScriptText), "RETFALSE");
  press("PushButton8_onClick");
  EXPECT_EQ(s.prompter.lastMessage().text, "returned FALSE");
}

TEST_F(ScriptingEngineWindow, ExportAndImportGoThroughScriptFiles) {
  // One script in each of three lists, so that exporting all has to gather them from both the
  // agent and the engine.
  esets() = Value::list({entry("~~~PAY", "RETTRUE")});
  s.app->workbench.agent[TableId::CSets] = Value::list({entry("~~~OK", "RETFALSE")});
  s.app->scripts().scriptFunctions = Value::list({entry("F", "NOOP")});
  press("PushButton10_onClick");
  ASSERT_TRUE(toolkit::isVisible(id(devtools::kExportScriptsWindow)));
  EXPECT_TRUE(toolkit::getCheckState(id(devtools::kExportEffectsRadio)));
  td::click(id(devtools::kExportAllRadio));
  // The name is given without an extension; the export adds .qns.
  const std::string path = s.folder.path("all");
  s.prompter.answerFile(path);
  press("PushButton15_onClick");
  EXPECT_FALSE(toolkit::isVisible(id(devtools::kExportScriptsWindow)));
  // Each script gets a heading with its kind and its title without the ~~~ mark; effects come
  // first, then conditions, then functions.
  EXPECT_EQ(readFile(path + ".qns"),
            "\n\n\nEFFECT PAY\nRETTRUE\n\n\n\n\n\nCONDITION OK\nRETFALSE\n\n\nFUNCTION F\nNOOP\n\n");
  EXPECT_EQ(s.prompter.records().back().file.filters, (std::vector<toolkit::FileFilter>{{"*.qns", "*.qns"}}));
  // The last choice stays for the next opening.
  press("PushButton10_onClick");
  EXPECT_TRUE(toolkit::getCheckState(id(devtools::kExportAllRadio)));
  press("PushButton16_onClick");

  // Importing adds, never replaces.
  s.prompter.answerFile(path + ".qns");
  press("PushButton9_onClick");
  // The file says "EFFECT PAY", so the import has to put the ~~~ mark back. The entry already in
  // the table stays, which leaves two equal ones.
  EXPECT_EQ(esets(), Value::list({entry("~~~PAY", "RETTRUE"), entry("~~~PAY", "RETTRUE")}));
  EXPECT_EQ(s.app->scripts().scriptFunctions, Value::list({entry("F", "NOOP"), entry("F", "NOOP")}));
  // Opening the export window logs "Open Scripting Engine", and cancelling it logs "Close Script
  // Engine".
  EXPECT_EQ(s.actions(),
            (std::vector<std::string>{"Open Scripting Engine\n", "Export Script\n", "Open Scripting Engine\n",
                                      "Close Script Engine\n", "Import Script File\n"}));
  // A cancelled export writes nothing and still closes the window.
  press("PushButton10_onClick");
  // The empty answer cancels the file dialog, not the export window, which the handler must still
  // close by itself.
  s.prompter.answerFile("");
  press("PushButton15_onClick");
  EXPECT_FALSE(toolkit::isVisible(id(devtools::kExportScriptsWindow)));
}

TEST_F(ScriptingEngineWindow, ShowsItsControlTables) {
  EXPECT_EQ(toolkit::getText(id(names::kScriptingEngineWindow)), "Scripting Engine");
  EXPECT_TRUE(toolkit::getCheckState(id(devtools::kEffectRadio)));
  // Each row gives a caption, then position and size, in the order of scriptIds. The two rows
  // without a caption are the script's text box and its title field, which start out empty.
  expectControls(se->scriptIds, {{"", 12, 75, 364, 140},
                                 {"Script Title:", 8, 55, 60, 20},
                                 {"", 68, 50, 196, 20},
                                 {"This is an Effect", 20, 8, 104, 20},
                                 {"This is a Condition", 20, 28, 108, 20},
                                 {"This is a Function", 272, 8, 108, 20},
                                 {"This is a Procedure", 272, 28, 115, 20},
                                 {"&Load", 96, 240, 60, 24},
                                 {"&Remove", 156, 240, 60, 24},
                                 {"&Add", 336, 240, 40, 24},
                                 {"&Test Script", 12, 240, 68, 24},
                                 {"&Import", 272, 240, 48, 24},
                                 {"&Export", 224, 240, 48, 24}});
  EXPECT_EQ(toolkit::getText(id(devtools::kExportScriptsWindow)), "Export Scripts");
  expectControls(se->exportIds, {{"Export Effect Scripts", 20, 8, 148, 20},
                                 {"Export Condition Scripts", 20, 28, 148, 20},
                                 {"Export All Scripts", 20, 48, 148, 20},
                                 {"&Export", 104, 76, 64, 20},
                                 {"&Cancel", 12, 76, 60, 20}});
  grabForReview(id(names::kScriptingEngineWindow), "scriptingEngineWindow");
  grabForReview(id(devtools::kExportScriptsWindow), "exportScriptsWindow");
}

}  // namespace
}  // namespace quenlor::ui::testing
