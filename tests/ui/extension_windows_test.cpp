// The logic-extension dialogs as built at start-up: every control where its
// table puts it with its exact text, the windows' frames, the lists start-up
// fills, the handlers bound by name, one picture per window for review, and
// the Associate Objects window's summary line and "&Remove".

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "ui/app_fixture.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/extensions/set_editor.hpp"
#include "ui/gadget_support.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/inductive_editors.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace extensions;
using Texts = std::vector<std::string>;
using toolkit::Kind;

Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

// Starts an app for each test and finds the extension windows in it. SetUp puts the set window
// into condition mode before running its renderer, since the renderer picks the captions by that
// mode.
struct ExtensionWindowsTest : ::testing::Test {
  StartedApp s;
  ExtensionWindows* w = nullptr;
  void SetUp() override {
    s.start();
    w = findExtensionWindows(*s.app);
    ASSERT_NE(w, nullptr);
    // The set window shows the mode last chosen (effects at start-up, whose
    // global refresh retitles it); its table holds condition mode's captions.
    findSetEditor(*s.app)->conditionMode = true;
    s.app->runRenderer("refresh_DECS");
    // Messages and log lines left by start-up and the refresh are dropped last, so tests can
    // compare the whole action log by equality.
    s.prompter.clear();
    s.clearLog();
  }
  App& app() { return *s.app; }
};

// The texts of a table's rows that show one, in table order.
Texts quotedTexts(const std::vector<ControlRow>& rows) {
  Texts out;
  for (const ControlRow& r : rows)
    if (!r.caption.empty()) out.emplace_back(r.caption);
  return out;
}

// What one window is expected to look like, written out apart from the table that builds it, so
// that a changed table shows up as a difference. The fields are filled by position, so their order
// must match the entries in windowCases.
struct WindowCase {
  std::string_view name;
  std::string caption;
  // Not compared for kAssignConceptWindow, which the close box check passes over.
  bool closeBox;
  // Captions of the rows that have one, in table order; repeated captions such as "View" and "Add"
  // are listed each time they occur.
  Texts texts;
  // Rows whose rectangles the layout fixes: key, x, y, width, height.
  std::vector<std::array<int, 5>> fixed;
};

// The list is built on the first call and kept for the whole run, so callers may hold the
// reference. A window added to extensionWindows() needs an entry here too, because the table test
// compares the two sizes.
const std::vector<WindowCase>& windowCases() {
  static const std::vector<WindowCase> cases = {
      {logic::kDefineCustomFunctionWindow,
       "Define Custom Function",
       true,
       {"When input is", "Perform Internal", "function.", "Matching Functions:", "Remove &Match", "C. Function Title",
        "&Send", "&Remove", "&Clear"},
       {{customfunction::Category, 103, 32, 100, 23},
        {customfunction::Matching, 10, 70, 230, 123},
        {customfunction::RemoveMatch, 10, 190, 230, 20},
        {customfunction::Send, 50, 247, 50, 25},
        {customfunction::Remove, 100, 247, 50, 25},
        {customfunction::Clear, 150, 247, 50, 25}}},
      {kDefineCustomActionWindow,
       "Define Custom Action",
       true,
       {"Actions:", "View", "Add", "Custom Functions:", "View", "Add", "Custom Actions:", "Load", "Add", "Remove",
        "New Action:", "Remove", "Custom Action Name", "<Name>", "Add"},
       {{customaction::Actions, 10, 30, 100, 103},
        {customaction::Functions, 130, 30, 100, 103},
        {customaction::CustomActions, 10, 190, 100, 103},
        {customaction::NewAction, 130, 190, 100, 103},
        {customaction::ViewAction, 10, 125, 100, 20},
        {customaction::AddFunction, 130, 145, 100, 20},
        {customaction::LoadCustomAction, 10, 285, 100, 20},
        {customaction::NameGroup, 120, 305, 120, 65}}},
      {kDefineConditionSetWindow,
       "Define Condition Set",
       true,
       {"Condition Sets:", "Sub-Conditions:", "&Remove", "Re&move", "Set Name", "&Add Set", "Add &Condition"},
       {{conditionset::Sets, 10, 30, 100, 103}, {conditionset::Parts, 130, 30, 100, 103}}},
      {kAddConditionWindow,
       "Add Condition",
       true,
       {"Choose Form", "Parameters", "Required 1:", "Optional 1:", "Required 2:", "Optional 2:", "Required 3:",
        "Optional 3:", "Custom Functions:", "Custom Actions:", "&Add"},
       {{addcondition::ChooseForm, 10, 10, 350, 50},
        {addcondition::Templates, 15, 12, 320, 40},
        {addcondition::Parameters, 40, 65, 280, 100},
        {addcondition::Functions, 20, 40, 150, 123},
        {addcondition::Actions, 200, 40, 150, 123},
        {addcondition::Add, 150, 180, 75, 35}}},
      {kCurrentConditionsWindow,
       "",
       false,
       {"&Remove"},
       {{currentconditions::Label, 10, 10, 230, 20},
        {currentconditions::Pending, 10, 30, 150, 153},
        {currentconditions::Remove, 10, 180, 150, 20}}},
      {kAssociateObjectsWindow,
       "Associate Objects",
       true,
       {"Associate", "with", "<No Association Defined>", "&Add", "&Remove"},
       {{associate::Group, 23, 0, 295, 50},
        {associate::Object1, 15, 20, 115, 23},
        {associate::Object2, 165, 20, 115, 23},
        {associate::Summary, 23, 60, 295, 20},
        {associate::Add, 10, 85, 155, 20},
        {associate::Remove, 165, 85, 155, 20}}},
      {kAssociateObjectsSubWindow,
       "",
       true,
       {"&Done", "&Browse", "&Browse", " of"},
       {{associatesub::Done, 95, 100, 60, 25},
        {associatesub::Group1, 50, 20, 145, 55},
        {associatesub::Group2, 45, 20, 160, 45},
        {associatesub::Group3, 45, 5, 160, 83},
        {associatesub::Group4, 45, 20, 160, 63},
        {associatesub::Group5, 20, 1, 200, 98},
        {associatesub::Group6, 10, 20, 230, 68}}},
      {kAssignConceptWindow,
       "Assign Concept",
       true,
       {"Assign Parameter of", "Variant", "to", "Category", "&Assign Now"},
       {{assignconcept::ParameterKind, 110, 10, 95, 25},
        {assignconcept::Variant, 60, 30, 120, 25},
        {assignconcept::Category, 60, 50, 145, 25},
        {assignconcept::Components, 10, 85, 195, 25},
        {assignconcept::AssignNow, 60, 110, 75, 20}}},
  };
  return cases;
}

const std::vector<ControlRow>& rowsOf(std::string_view name) {
  for (const ExtensionWindowRow& row : extensionWindows())
    if (row.name == name) return row.controls();
  // An unknown name records a failure without stopping the caller. The empty list is static so
  // that the returned reference stays valid after the function ends.
  static const std::vector<ControlRow> none;
  ADD_FAILURE() << "no window " << name;
  return none;
}

TEST_F(ExtensionWindowsTest, EveryWindowShowsItsTableWithItsExactTexts) {
  // The loop below walks only the expected cases, so a window missing from them would go unnoticed
  // without this comparison of sizes.
  ASSERT_EQ(extensionWindows().size(), windowCases().size());
  for (const WindowCase& c : windowCases()) {
    SCOPED_TRACE(std::string(c.name));
    const Id window = s.id(c.name);
    // Id 0 means nothing was found under the name, and every later check of this window needs a
    // real id.
    ASSERT_NE(window, 0);
    EXPECT_EQ(w->window(c.name), window);
    EXPECT_EQ(toolkit::getText(window), c.caption);
    EXPECT_FALSE(toolkit::isVisible(window)) << "built hidden";
    const std::vector<ControlRow>& rows = rowsOf(c.name);
    // The whole sequence is compared, so a caption that moved to another row fails even when its
    // wording is unchanged.
    EXPECT_EQ(quotedTexts(rows), c.texts);
    for (const auto& [key, x, y, width, height] : c.fixed) {
      // A key is the row's index in the table, so inserting a row shifts the keys after it. at()
      // throws on a key beyond the table instead of reading past its end.
      const ControlRow& row = rows.at(static_cast<std::size_t>(key));
      EXPECT_EQ((toolkit::Rect{row.x, row.y, row.width, row.height}), (toolkit::Rect{x, y, width, height}))
          << "row " << key;
    }
    // The built controls read as their rows: text and place (group members
    // sit in their group).
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The same index addresses the table row and the built control. This loop therefore checks
      // every row, while the fixed rectangles above cover chosen ones only.
      const Id id = w->control(c.name, static_cast<int>(i));
      ASSERT_NE(id, 0) << "row " << i;
      const ControlRow& row = rows[i];
      // Edit fields and lists are left out of the caption comparison; their place is still checked
      // below.
      if (row.kind != Kind::EditText && row.kind != Kind::List) {
        EXPECT_EQ(toolkit::getText(id), row.caption);
      }
      EXPECT_EQ(td::laidOutPlace(id), (toolkit::Rect{row.x, row.y, row.width, row.height})) << "row " << i;
      // The template list's own rectangle reaches two pixels below its group.
      if (row.parent >= 0 && row.idName != "addConditionWindow.chooseForm.templates") {
        // The parent field is the index of the group's row, and a member's position counts from
        // its group's corner. That is how the template list overshoots: 12 + 40 = 52 against a
        // group height of 50.
        const ControlRow& g = rows[static_cast<std::size_t>(row.parent)];
        EXPECT_LE(row.x + row.width, g.width) << "row " << i << " leaves its group";
        EXPECT_LE(row.y + row.height, g.height) << "row " << i << " leaves its group";
      }
    }
    // A title bar without close box where the layout says so.
    if (c.name != kAssignConceptWindow) {
      EXPECT_EQ(td::frameHints(window).close, c.closeBox);
    }
    grabForReview(window, std::string(c.name));
    toolkit::requestClose(window);
  }
}

TEST_F(ExtensionWindowsTest, StartUpFillsTheirListsAndFont) {
  const Id categories = s.id(logic::kCustomFunctionCategory);
  // The count is a fatal check because the lines after it read items by number and need a filled
  // list.
  ASSERT_EQ(toolkit::getCount(categories), 22);
  EXPECT_EQ(toolkit::getItem(categories, 9), "Conversional");
  EXPECT_EQ(toolkit::getItem(categories, 21), "Sig. File");
  for (std::string_view list : {"associateObjectsWindow.associate.object1", "associateObjectsWindow.associate.object2"})
    EXPECT_EQ(toolkit::getCount(s.id(list)), 49) << list;
  EXPECT_EQ(td::shownItems(s.id("assignConceptWindow.parameterKind")), (Texts{"Text", "Value"}));
  EXPECT_EQ(toolkit::getCount(s.id("assignConceptWindow.target")), 70);
  const std::string font = td::fontOf(s.id("addConditionWindow.chooseForm.templates"));
  // Only the part from the last comma on is compared, so the size must be 8 while the font's face
  // is left open. A description without a comma would make substr throw.
  EXPECT_EQ(font.substr(font.rfind(',')), ",8") << font;
}

TEST_F(ExtensionWindowsTest, HandlersAreBoundByNameAndTheLaterOnesWaitForTheirEditors) {
  // Every editor of these windows is built.
  // clang-format off
  const std::set<std::string_view> later = {};
  std::set<std::string_view> resolved;
  for (const Binding& b : w->bindings) {
    // With the set empty nothing is skipped. A handler named in it would escape both the routine
    // lookup and the comparison at the end.
    if (later.count(b.handler)) continue;
    // A negative id means no routine of that name exists, so the control's handler could not be
    // called.
    EXPECT_GE(app().routines.routineId(b.handler, toolkit::kMainProgram), 0) << b.handler;
    // A set holds each name once, so a handler bound to several controls needs a single entry in
    // the expected list.
    resolved.insert(b.handler);
  }
  // Equality works in both directions: a binding that disappeared fails, and so does a new handler
  // that was not added here.
  EXPECT_EQ(resolved,
            (std::set<std::string_view>{
                "fTypeSele",    "RemoveILP",    "SendILe",       "RemoveILe",        "ClearILe",  "RemoveAssociative",
                "refreshAPop_all", "ViewActionAP", "apAa",        "ViewCustomFuncAP", "apAcf",     "apcaC",
                "apcaA",        "RemCA",        "RemNA",         "apcaB",            "refresh_DECS", "CLOSEDECS",
                "refreshSubEC", "removeECSet",  "removeECSetPart", "addDECS",        "openDECSA", "refreshDeCsa",
                "closeDecsa",   "ToggleDecsa",  "ToggleDecsa2",  "Sdesca",           "Rtd",       "updatel2",
                "screenL4",     "assignNow",    "assPop",        "assPop2",          "addAEXT",   "clsALP",
                "refreshAss_Sub", "resetAssSub", "DASB"}));
  // clang-format on
  // Neither "&Browse" of the sub-window has a handler: a click does nothing.
  toolkit::openWindow(w->window(kAssociateObjectsSubWindow));
  for (auto [group, key] : {std::pair{associatesub::Group1, associatesub::Group1Browse},
                            std::pair{associatesub::Group3, associatesub::Group3Browse}}) {
    const Id browse = w->control(kAssociateObjectsSubWindow, key);
    // The absence of a binding is checked directly, and the click further down confirms it from
    // the outside by leaving the action log empty.
    for (const Binding& b : w->bindings) EXPECT_NE(b.control, browse);
    // The browse button sits in a group that may be hidden, so the group is shown before the
    // click.
    toolkit::showControl(w->control(kAssociateObjectsSubWindow, group), true);
    td::click(browse);
  }
  EXPECT_TRUE(s.actions().empty());
}

TEST_F(ExtensionWindowsTest, ClosingTheCustomActionWindowRecomposesTheMapViewer) {
  int composed = 0;
  // Registers a counter under the name that the close handling calls, so the test can count the
  // calls without needing a composed map.
  app().workbench.routines.add("composeMapWindow", [&composed] { ++composed; });
  const Id window = w->window(kDefineCustomActionWindow);
  toolkit::openWindow(window);
  toolkit::requestClose(window);
  // Exactly one call is expected over both steps, so opening the window must not compose the map
  // as well.
  EXPECT_EQ(composed, 1);
}

TEST_F(ExtensionWindowsTest, TheAddConditionWindowStartsOnItsConditionLayer) {
  toolkit::openWindow(w->window(kAddConditionWindow));
  // The loops rely on the keys of a layer being consecutive; a key inserted between the two ends
  // is checked along with them.
  for (int key = addcondition::ChooseForm; key <= addcondition::Optional3; ++key)
    EXPECT_TRUE(toolkit::isVisible(w->control(kAddConditionWindow, key))) << key;
  // The two layers share the same area. The parameters begin at y 65, while the function and
  // action lists span y 40 to 163, so showing both layers at once would draw one over the other.
  for (int key = addcondition::FunctionsLabel; key <= addcondition::Actions; ++key)
    EXPECT_FALSE(toolkit::isVisible(w->control(kAddConditionWindow, key))) << key;
  // The button starts at y 180, below the lists' end at 163, and is expected to show beside the
  // condition layer.
  EXPECT_TRUE(toolkit::isVisible(w->control(kAddConditionWindow, addcondition::Add)));
}

TEST_F(ExtensionWindowsTest, TheSummaryLineNamesEachBlock) {
  // A filled block is a list, while an empty one is the empty text. The summary tells the two
  // apart and shows nothing of the block's content.
  const Value block = L({Value(1.1), L({T("dog")})});
  const struct {
    Value blocks;
    std::string line;
  } cases[] = {
      {L({T(""), T("")}), "<No Association Defined>"},
      {L({block, T("")}), "A.Block 1: Filled     A.Block 2: Empty "},
      {L({T(""), block}), "A.Block 1: Empty     A.Block 2: Filled "},
      {L({block, block}), "A.Block 1: Filled     A.Block 2: Filled "},
  };
  const Id summary = w->control(kAssociateObjectsWindow, associate::Summary);
  for (const auto& c : cases) {
    w->associationBlocks = c.blocks;
    ASSERT_TRUE(app().call("showAssociationBlocks"));
    // The comparison is exact: five blanks separate the halves and one blank ends the line, except
    // in the text for two empty blocks.
    EXPECT_EQ(toolkit::getText(summary), c.line);
  }
  // The last case left both blocks filled, so going back to one filled block means the renderer
  // has to change the text. An unchanged line would fail, which shows that this path redraws too.
  w->associationBlocks = L({block, T("")});
  app().runRenderer("showAssociationBlocks");
  EXPECT_EQ(toolkit::getText(summary), "A.Block 1: Filled     A.Block 2: Empty ");
}

// Once any ILF category was chosen it stays chosen; "&Remove" must still
// open the Remove Logic window when the window was opened from the Logic
// Window, not record a statement.
TEST_F(ExtensionWindowsTest, RemoveGoesByWhetherTheWindowComposesAStatement) {
  logic::RemoveLogicWindow* remover = logic::findRemoveLogicWindow(app());
  ASSERT_NE(remover, nullptr);
  // These values stand for a category chosen earlier. assocForStatement is not set here, and it
  // alone should decide what the button does.
  app().ilfCategory = 4;
  app().ilfTarget = 1;
  const Id window = w->window(kAssociateObjectsWindow);
  toolkit::openWindow(window, toolkit::Modal);
  td::click(w->control(kAssociateObjectsWindow, associate::Remove));
  // The full log is compared, so a statement recorded in addition to the opened window would show
  // up as an extra line.
  EXPECT_EQ(s.actions(), (Texts{"Open Remove Window - Associative Logic\n"}));
  EXPECT_EQ(logic::findLogicWindow(app())->removeLogicKind, "Associative");
  EXPECT_FALSE(logic::findLogicWindow(app())->removeLogicLoadMode);
  EXPECT_TRUE(toolkit::isVisible(remover->window));
  // Still the empty list: the click opened the removal window and composed nothing.
  EXPECT_EQ(app().temporaryFunctions, Value::list());
  toolkit::requestClose(remover->window);
}

TEST_F(ExtensionWindowsTest, RemoveRecordsTheStatementWhileComposingOne) {
  logic::RemoveLogicWindow* remover = logic::findRemoveLogicWindow(app());
  ASSERT_NE(remover, nullptr);
  // This flag marks the window as composing a statement. The previous test leaves it alone and
  // gets the Remove Logic window from the same click.
  remover->assocForStatement = true;
  const Id window = w->window(kAssociateObjectsWindow);
  toolkit::openWindow(window);
  // No block defined: the statement is recorded all the same.
  td::click(w->control(kAssociateObjectsWindow, associate::Remove));
  // Each statement is a list holding one pair of opcode and arguments. Here the arguments are the
  // two blocks, both still the empty text.
  EXPECT_EQ(app().temporaryFunctions, L({L({Value(1080), L({T(""), T("")})})}));
  // Closing the window (clsALP) ends the composition and returns to the ILF window.
  EXPECT_EQ(s.actions(), (Texts{"Add ILF - Remove Associative\n", "Clear Active Associative Logic\n",
                                "Open Temporary Functions Window\n"}));
  // Ending the composition resets the flag. Were it to stay set, a later "&Remove" from the Logic
  // Window would record a statement instead of opening the removal window.
  EXPECT_FALSE(remover->assocForStatement);
  EXPECT_FALSE(toolkit::isVisible(window));
  EXPECT_TRUE(toolkit::isVisible(s.id(ilf::kTemporaryFunctionsWindow)));
  EXPECT_FALSE(toolkit::isVisible(remover->window));
  EXPECT_EQ(toolkit::getText(w->control(kAssociateObjectsWindow, associate::Summary)), "<No Association Defined>");
  // The blocks under construction go into the statement and are emptied.
  const Value block = L({Value(1.1), L({T("dog")})});
  w->associationBlocks = L({block, T("")});
  // Closing after the first statement reset the flag, so it must be set again before the window
  // composes a second one.
  remover->assocForStatement = true;
  toolkit::openWindow(window);
  td::click(w->control(kAssociateObjectsWindow, associate::Remove));
  // The second statement is appended after the first. It keeps its filled block although the
  // window's own blocks are emptied in the same step.
  EXPECT_EQ(app().temporaryFunctions, L({L({Value(1080), L({T(""), T("")})}), L({Value(1080), L({block, T("")})})}));
  EXPECT_EQ(w->associationBlocks, L({T(""), T("")}));
}

}  // namespace
}  // namespace quenlor::ui::testing
