// The Create Output File window through the real windows: its two modes and
// their openers, choosing names column by column, writing a package that the
// Load Package File window reads back both ways, writing an output report,
// the refusals, the reset on closing, and its "&Browse" button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/print_notation.hpp"
#include "reports/output_report.hpp"
#include "script/engine/script_engine.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/packages/create_output_window.hpp"
#include "ui/packages/load_package_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using packages::CreateOutputFileWindow;
using packages::OutputColumnRow;
using packages::outputColumns;
using Items = std::vector<std::string>;

Value parsed(std::string_view text) { return parseValue(text).value; }

// List positions run from 1 to getCount inclusive, so the loop starts at 1; an empty list gives an
// empty vector.
Items items(Id list) {
  Items out;
  for (int i = 1; i <= toolkit::getCount(list); ++i) out.push_back(toolkit::getItem(list, i));
  return out;
}

// Starts a whole application for each test and finds the window in it. The log is cleared last, so
// s.actions() holds what the test itself caused. If the window is not found, the fatal assertion
// keeps GoogleTest from running the test body, so the tests may use w without checking it.
struct CreateOutputWindow : ::testing::Test {
  StartedApp s;
  CreateOutputFileWindow* w = nullptr;
  void SetUp() override {
    s.start();
    w = packages::findCreateOutputFileWindow(*s.app);
    ASSERT_NE(w, nullptr);
    s.clearLog();
  }
  // The member pointer picks which control name of the column's row is looked up: col(2) gives the
  // pick list of column 2, col(2, &OutputColumnRow::includedList) the list of its chosen names.
  Id col(int k, std::string_view OutputColumnRow::*which = &OutputColumnRow::pickList) {
    return s.id(outputColumns()[k].*which);
  }
  Id included(int k) { return col(k, &OutputColumnRow::includedList); }
  Id selectAllBox(int k) { return col(k, &OutputColumnRow::selectAllBox); }
  // Controls are found by the handler bound to them, because captions do not tell them apart:
  // "Add" and "Remove" each stand under four columns.
  Id button(std::string_view handler) { return boundControl(w->bindings, handler); }
  // Picks the item by its text (the pick lists are sorted) and presses "Add".
  void add(int k, std::string_view name) {
    const Items shown = items(col(k));
    auto at = std::find(shown.begin(), shown.end(), name);
    // A missing name fails here, but a fatal assertion leaves just this helper; the calling test
    // runs on without the item added.
    ASSERT_NE(at, shown.end()) << name;
    // The iterator distance counts from 0 and list positions from 1: a name found first, at
    // distance 0, is selected as item 1.
    td::selectItem(col(k), static_cast<int>(at - shown.begin()) + 1);
    td::click(button(outputColumns()[k].addHandler));
  }
  void create(const std::string& path) {
    toolkit::setText(s.id(packages::kOutputFileName), path);
    td::click(button("CreateCPOfile"));
  }
  // Hands out a reference into the live agent, so a test can assign through it as well as read.
  // The name must be one that tableByName finds, as its pointer is dereferenced at once.
  Value& table(std::string_view name) { return *tableByName(s.app->workbench.agent, name); }
};

TEST_F(CreateOutputWindow, ShowsItsControlTables) {
  EXPECT_EQ(toolkit::getText(w->window), "Create Output File");
  std::vector<ExpectedControl> expected = {{"Filename", 10, 7, 50, 20},
                                           {"", 65, 5, 150, 20},
                                           {"&Browse", 215, 5, 75, 20},
                                           {"Quenlor Objects:", 5, 30, 385, 107}};
  const char* labels[] = {"Lists:", "Logics:", "Components:", "Environment:"};
  // The four columns share these left edges in every row: they lie 95 apart and the controls are
  // 90 wide, which leaves a gap of 5, as between 10 + 90 = 100 and 105.
  const int xs[] = {10, 105, 200, 295};
  for (int k = 0; k < 4; ++k) expected.push_back({labels[k], xs[k], 50, 90, 20});
  for (int x : xs) expected.push_back({"", x, 70, 90, 23});
  for (int x : xs) expected.push_back({"Add", x, 88, 90, 20});
  for (int x : xs) expected.push_back({"Select All", x, 115, 90, 13});
  expected.push_back({"Included Objects:", 5, 140, 385, 140});
  for (int x : xs) expected.push_back({"", x, 157, 90, 103});
  for (int x : xs) expected.push_back({"Remove", x, 250, 90, 20});
  expected.push_back({"&Create", 125, 285, 150, 20});
  // The pick lists show their chosen item as their text: none yet.
  expectControls(w->ids, expected);
  EXPECT_TRUE(td::frameHints(w->window).dialog);

  EXPECT_EQ(toolkit::getText(w->notice), "Creating Package File");
  expectControls(w->noticeIds, {{"", 10, 10, 400, 400}});
  EXPECT_FALSE(td::frameHints(w->notice).close) << "a thin border, no title bar";

  // The start-up fills: all 41 map names, the components with the three
  // extension names.
  EXPECT_EQ(toolkit::getCount(col(packages::ListsColumn)), 41);
  // These 20 are 17 component names plus the three extension names; Select All takes the 17 alone,
  // as the column test checks.
  EXPECT_EQ(toolkit::getCount(col(packages::ComponentsColumn)), 20);
  for (int k = 0; k < 4; ++k) EXPECT_GT(toolkit::getCount(col(k)), 0) << k;
  grabForReview(w->window, "createOutputFileWindow");
  toolkit::setText(s.id(packages::kCreatingNotice), "Creating Package File.  This may take a few moments.");
  grabForReview(w->notice, "creatingPackageFileWindow");
}

TEST_F(CreateOutputWindow, OpensInEachModeWithItsCaption) {
  struct Case {
    const char* how;  // a handler, or a script line
    bool script;
    std::vector<std::string> log;
    const char* caption;
    bool packageMode;
  };
  // Neighbouring cases differ in mode (package, output, package, output), so a flag or caption
  // left over from the case before would be caught.
  const Case cases[] = {
      {"CreatePackageFile", false, {"Create Package File\n"}, "Create Package File", true},
      {"CreateOutputFile", false, {"Create Output File\n"}, "Create Output File", false},
      {"CreatePackageFile", false, {"Create Package File\n"}, "Create Package File", true},
      // The script command clears the package mode and logs nothing of its own.
      {"CREATEOUTPUTFILE", true, {}, "Create Output File", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The window is closed first, so that the visible and blocked checks below speak for this
    // case's opener. The log is cleared after that, which keeps traces of the closing out of the
    // comparison.
    toolkit::requestClose(w->window);
    s.clearLog();
    if (c.script) {
      s.app->scripts().runScriptText(Value::text(c.how));
    } else {
      ASSERT_TRUE(s.app->call(c.how));
      EXPECT_EQ(s.actions(), c.log);
    }
    EXPECT_TRUE(toolkit::isVisible(w->window));
    EXPECT_TRUE(td::isBlocked(s.mainWindow())) << "opened modal";
    EXPECT_EQ(toolkit::getText(w->window), c.caption);
    EXPECT_EQ(w->packageMode, c.packageMode);
    EXPECT_EQ(packages::outputWindowPackageMode(*s.app), c.packageMode);
  }
}

// The menu item is taken from the logic window's own bindings, not from w's. The result must match
// a direct call of the handler: the same caption and the same single log entry.
TEST_F(CreateOutputWindow, TheLogicWindowsMenuItemOpensItInPackageMode) {
  logic::LogicWindow* lw = logic::findLogicWindow(*s.app);
  ASSERT_NE(lw, nullptr);
  toolkit::openWindow(lw->window);
  s.clearLog();
  td::click(boundControl(lw->bindings, "CreatePackageFile"));
  EXPECT_TRUE(toolkit::isVisible(w->window));
  EXPECT_EQ(toolkit::getText(w->window), "Create Package File");
  EXPECT_EQ(s.actions(), Items{"Create Package File\n"});
}

TEST_F(CreateOutputWindow, ChoosesNamesColumnByColumn) {
  ASSERT_TRUE(s.app->call("CreatePackageFile"));
  s.clearLog();
  // Nothing picked: refused, nothing chosen.
  td::click(button("AddInitialCPO"));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select a Map to add.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Unable to Add Map");
  EXPECT_EQ(s.actions(), Items{"Message Box\n"}) << "Add logs nothing of its own";
  EXPECT_EQ(toolkit::getCount(included(0)), 0);

  add(packages::ListsColumn, "Vocabulary");
  add(packages::ListsColumn, "Syntax");
  // Adding "Vocabulary" a second time, after "Syntax", neither repeats it nor moves it to the end.
  add(packages::ListsColumn, "Vocabulary");
  EXPECT_EQ(items(included(0)), (Items{"Vocabulary", "Syntax"})) << "in the order chosen, each once";
  add(packages::ComponentsColumn, "Actions Ext.");
  EXPECT_EQ(w->outputSelection[packages::ComponentsColumn], Items{"Actions Ext."});
  add(packages::LogicsColumn, toolkit::getItem(col(packages::LogicsColumn), 1));
  add(packages::EnvironmentColumn, toolkit::getItem(col(packages::EnvironmentColumn), 1));
  EXPECT_EQ(toolkit::getCount(included(1)), 1);
  EXPECT_EQ(toolkit::getCount(included(3)), 1);

  // Remove: without a selection refused; with one, that entry goes.
  s.prompter.clear();
  td::click(button("RemoveInitialCPO"));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select a Map to Remove.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Unable to Remove Map");
  // Position 1 is "Vocabulary", the name chosen first, so "Syntax" is what stays.
  td::selectItem(included(0), 1);
  td::click(button("RemoveInitialCPO"));
  EXPECT_EQ(items(included(0)), Items{"Syntax"});

  // Select All replaces the column's choice; unchecking empties it.
  td::click(selectAllBox(packages::ListsColumn));
  ASSERT_TRUE(toolkit::getCheckState(selectAllBox(packages::ListsColumn)));
  // "Syntax" was still in the list, yet the count is 41 and not 42: the full set takes the place
  // of the earlier choice.
  EXPECT_EQ(toolkit::getCount(included(0)), 41);
  EXPECT_EQ(toolkit::getItem(included(0), 1), "IQuantities") << "the base maps first, in their order";
  td::selectItem(included(0), 1);
  td::click(button("RemoveInitialCPO"));
  EXPECT_EQ(toolkit::getCount(included(0)), 40);
  // The box is still checked after the single removal, so this click unchecks it and the remaining
  // 40 names go.
  td::click(selectAllBox(packages::ListsColumn));
  EXPECT_EQ(toolkit::getCount(included(0)), 0);
  td::click(selectAllBox(packages::ComponentsColumn));
  EXPECT_EQ(toolkit::getCount(included(2)), 17) << "without the three extension names";
  EXPECT_EQ(w->outputSelection[packages::ComponentsColumn], packages::allOutputNames(packages::ComponentsColumn));
}

TEST_F(CreateOutputWindow, ClosingClearsTheChoicesTheChecksAndTheName) {
  ASSERT_TRUE(s.app->call("CreateOutputFile"));
  add(packages::ListsColumn, "Vocabulary");
  // Column 0 is filled by name and columns 1 to 3 by their check boxes, so each column has
  // something to lose when the window closes.
  for (int k = 1; k < 4; ++k) td::click(selectAllBox(k));
  toolkit::setText(s.id(packages::kOutputFileName), "kept.qof");
  td::closeBox(w->window);
  EXPECT_FALSE(toolkit::isVisible(w->window));
  for (int k = 0; k < 4; ++k) {
    // The stored selection and the list showing it are separate, and both have to be emptied;
    // otherwise the window could show nothing while names were still chosen.
    EXPECT_TRUE(w->outputSelection[k].empty()) << k;
    EXPECT_EQ(toolkit::getCount(included(k)), 0) << k;
    EXPECT_FALSE(toolkit::getCheckState(selectAllBox(k))) << k;
  }
  EXPECT_EQ(toolkit::getText(s.id(packages::kOutputFileName)), "");
}

TEST_F(CreateOutputWindow, CreateRefusesAMissingNameOrChoiceAndResets) {
  ASSERT_TRUE(s.app->call("CreateOutputFile"));
  add(packages::ListsColumn, "Vocabulary");
  s.clearLog();
  // An item is chosen and the file name is missing, so the refusal is about the file name. It
  // clears the choice too, and the second attempt below depends on that.
  create("");
  EXPECT_EQ(s.actions(), (Items{"Create Output/ Package File\n", "Message Box\n"}));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must enter a name of the file to save to.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Create File");
  EXPECT_TRUE(w->outputSelection[0].empty()) << "the user chooses again";
  EXPECT_TRUE(toolkit::isVisible(w->window));

  const std::string path = s.folder.path("nothing.qof");
  // This time the file name is given and the choice is empty, because the refusal before dropped
  // "Vocabulary". Nothing may be written under the path, and the name field is emptied as well.
  create(path);
  EXPECT_EQ(s.prompter.lastMessage().text, "You must add an item to save to the file.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Create File");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(toolkit::getText(s.id(packages::kOutputFileName)), "");
}

TEST_F(CreateOutputWindow, OutputModeWritesTheReportUnderTheOutputNotice) {
  table("Vocabulary") = parsed("{{{104,105},1}}");
  ASSERT_TRUE(s.app->call("CreateOutputFile"));
  add(packages::ListsColumn, "Vocabulary");
  add(packages::LogicsColumn, toolkit::getItem(col(packages::LogicsColumn), 1));
  const Items chosen = {"Vocabulary", toolkit::getItem(col(packages::LogicsColumn), 1)};
  const std::string path = s.folder.path("report.qof");
  create(path);
  // The expected text comes from outputReportText itself, so this checks that the window hands
  // over the right agent, path and names; the layout of the report is not tested here.
  EXPECT_EQ(readFile(path), outputReportText(s.app->workbench.agent, path, chosen));
  EXPECT_EQ(toolkit::getText(w->notice), "Creating Output File.");
  EXPECT_EQ(toolkit::getText(s.id(packages::kCreatingNotice)), "Creating Output File.  This may take a few moments.");
  EXPECT_FALSE(toolkit::isVisible(w->notice));
  // After a successful create the window closes, which also ends the modal block on the main
  // window and empties the choice. A refusal keeps it open instead.
  EXPECT_FALSE(toolkit::isVisible(w->window));
  EXPECT_FALSE(td::isBlocked(s.mainWindow()));
  EXPECT_TRUE(w->outputSelection[0].empty());
}

// A package made here is read back through the Load Package File window's
// "&Begin", as the agent and combined with it.
TEST_F(CreateOutputWindow, APackageMadeHereLoadsBackBothWays) {
  table("Vocabulary") = parsed("{{{104,105},1}}");
  ASSERT_TRUE(s.app->call("CreatePackageFile"));
  add(packages::ListsColumn, "Vocabulary");
  const std::string path = s.folder.path("words.qpk");
  create(path);
  EXPECT_EQ(toolkit::getText(w->notice), "Creating Package File.");
  EXPECT_EQ(toolkit::getText(s.id(packages::kCreatingNotice)), "Creating Package File.  This may take a few moments.");
  EXPECT_FALSE(toolkit::isVisible(w->window));
  ASSERT_TRUE(std::filesystem::exists(path));

  packages::LoadPackageFileWindow* load = packages::findLoadPackageFileWindow(*s.app);
  ASSERT_NE(load, nullptr);
  // Runs the load window from opening to "&Begin"; the flag picks between replacing the agent and
  // combining with it. The assertion is fatal for the lambda alone, so the checks after a call
  // still run.
  auto begin = [&](bool absolute) {
    ASSERT_TRUE(s.app->call("openLPF"));
    td::typeText(s.id(packages::kLoadPackageName), path);
    td::click(s.id(absolute ? packages::kLoadPackageAbsolute : packages::kLoadPackageCombine));
    td::click(boundControl(load->bindings, "BeginLPack"));
  };

  // The table is changed after the package was written, so a load that did nothing would leave
  // {121,111} in place and fail the comparison.
  table("Vocabulary") = parsed("{{{121,111},3}}");
  begin(true);
  EXPECT_EQ(table("Vocabulary"), parsed("{{{104,105},1}}")) << "the package replaces the agent";

  // The replacing load put the packaged row back, so the differing row has to be set again before
  // combining. One row from each side then makes two.
  table("Vocabulary") = parsed("{{{121,111},3}}");
  begin(false);
  const Value& words = table("Vocabulary");
  ASSERT_EQ(words.size(), 2u) << valueToText(words);
  const std::string text = valueToText(words);
  EXPECT_NE(text.find("{104,105}"), std::string::npos) << text;
  EXPECT_NE(text.find("{121,111}"), std::string::npos) << text;
}

TEST_F(CreateOutputWindow, BrowseTakesItsFilterAndExtensionFromTheMode) {
  const Id field = s.id(packages::kOutputFileName);
  struct Case {
    const char* opener;
    const char* chosen;
    const char* shown;
    std::vector<toolkit::FileFilter> filters;
  };
  const std::vector<toolkit::FileFilter> package = {{"Package File [*.qpk]", "*.qpk"}, {"All Files", "*.*"}};
  const std::vector<toolkit::FileFilter> report = {{"Output File [*.qof]", "*.qof"}, {"All Files", "*.*"}};
  // The extension is added unless the name already contains it, with case counted:
  // "/data/notes.qof.bak" stays as it is although it ends in ".bak", while "/data/notes.QOF"
  // becomes "/data/notes.QOF.qof".
  const Case cases[] = {
      {"CreatePackageFile", "/data/report", "/data/report.qpk", package},
      {"CreatePackageFile", "/data/report.qpk", "/data/report.qpk", package},
      {"CreateOutputFile", "/data/notes.qof.bak", "/data/notes.qof.bak", report},
      {"CreateOutputFile", "/data/notes.QOF", "/data/notes.QOF.qof", report},
      // A cancelled dialog empties the field (no bare extension).
      {"CreateOutputFile", "", "", report},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opener) + " " + c.chosen);
    ASSERT_TRUE(s.app->call(c.opener));
    // A text is put in first, so the last check sees that the field was rewritten, also in the
    // cancelled case, where it must end up empty.
    toolkit::setText(field, "before");
    // The answer has to be waiting before the click, because the dialog is asked for while the
    // click is handled.
    s.prompter.answerFile(c.chosen);
    td::click(button("BrowseCPO"));
    const auto& asked = s.prompter.records().back();
    ASSERT_TRUE(asked.isFile);
    EXPECT_TRUE(asked.file.save);
    EXPECT_EQ(asked.file.owner, w->window);
    EXPECT_EQ(asked.file.initialName, "");
    EXPECT_EQ(asked.file.filters, c.filters);
    EXPECT_EQ(toolkit::getText(field), c.shown);
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
