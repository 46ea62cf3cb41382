// The Settings window through the real window: its tabs, painting from the
// running program, "Apply", "Close", "Reset", "Save" and the browse buttons.

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/profile_file.hpp"
#include "ui/app_fixture.hpp"
#include "ui/dialogue/direct_interaction.hpp"
#include "ui/gadget_support.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/settings/settings_live.hpp"
#include "ui/settings/settings_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using logic::Panel;

// Starts a program without a settings.ini and drives its Settings window, which exists from
// start-up and is merely hidden. w->ids runs parallel to settingsWindowControls(), so a row number
// in one finds the control in the other; the helpers below rest on that.
struct SettingsWindowTest : ::testing::Test {
  StartedApp s;
  SettingsWindow* w = nullptr;
  void SetUp() override {
    s.start();
    s.prompter.clear();  // no settings.ini: "Error Loading Settings.ini"
    w = findSettingsWindow(*s.app);
    ASSERT_NE(w, nullptr);
  }
  App& app() { return *s.app; }
  void open() { ASSERT_TRUE(app().call("openVSW")); }
  // Presses the first push button with this caption. Three buttons read "Browse", so this would
  // reach only the agent's; the browse test finds its buttons by handler name instead.
  void click(std::string_view caption) {
    for (const ControlRow* r = settingsWindowControls().data(); r != settingsWindowControls().data() + w->ids.size();
         ++r) {
      if (r->kind == toolkit::Kind::PushButton && r->caption == caption) {
        // The distance from the start of the table is the row number, which is also the index into
        // ids.
        td::click(w->ids[static_cast<std::size_t>(r - settingsWindowControls().data())]);
        return;
      }
    }
    // FAIL leaves only this helper; the calling test runs on with the failure recorded.
    FAIL() << "no button " << caption;
  }
  // Brings the tab holding the control to the front, as a person would.
  void showPageOf(Id control) {
    const auto& rows = settingsWindowControls();
    for (std::size_t i = 0; i < w->ids.size(); ++i) {
      if (w->ids[i] != control) continue;
      int row = static_cast<int>(i);
      // Follows the parent rows upward until a tab item is met. A control outside the tabs, such
      // as Apply, runs out of parents with a negative row, and the front page then stays as it is.
      while (row >= 0 && rows[static_cast<std::size_t>(row)].kind != toolkit::Kind::TabItem)
        row = rows[static_cast<std::size_t>(row)].parent;
      if (row >= 0) toolkit::setFocus(w->ids[static_cast<std::size_t>(row)]);
    }
  }
  // Use this for a control on a tab page, which has to be in front before it is clicked; click()
  // is for the buttons below the tabs.
  void press(Id control) {
    showPageOf(control);
    td::click(control);
  }
  void type(Id edit, std::string_view text) {
    showPageOf(edit);
    td::typeText(edit, text);
  }
  // settingsWindowKeys() and windowBoxes share their order, so the index of the matching key is
  // the index of the box. An unknown window gives 0.
  Id windowBox(std::string_view window) {
    for (std::size_t i = 0; i < kSettingsWindowCount; ++i) {
      if (settingsWindowKeys()[i].window == window) return w->windowBoxes[i];
    }
    return 0;
  }
  // The filter keys hold captions, so each is turned into its FilterItem before comparing;
  // filterBoxes has the same order as the keys. An item with no key gives 0.
  Id filterBox(FilterItem item) {
    for (std::size_t k = 0; k < kSettingsFilterCount; ++k) {
      if (filterItemByCaption(settingsFilterKeys()[k].caption) == item) return w->filterBoxes[k];
    }
    return 0;
  }
  std::string chosen(std::string_view list) { return toolkit::getText(s.id(list)); }
  logic::LogicWindow& logicWindow() { return *logic::findLogicWindow(app()); }
};

// Toolkit list positions start at 1 and include the count itself, while the returned vector starts
// at 0.
std::vector<std::string> items(Id list) {
  std::vector<std::string> out;
  for (int i = 1; i <= toolkit::getCount(list); ++i) out.push_back(toolkit::getItem(list, i));
  return out;
}

// Gives the names as a list shows them: a "~" row keeps its place in the name table but is never
// added to the list.
std::vector<std::string> withoutTilde(const std::vector<std::string_view>& names) {
  std::vector<std::string> out;
  for (std::string_view n : names) {
    if (n != "~") out.emplace_back(n);
  }
  return out;
}

// Compares the complete control table with the expected captions and rectangles, then checks the
// state before the first opening, when nothing has yet been painted from the running program.
TEST_F(SettingsWindowTest, ShowsItsControlTableOnEveryTab) {
  EXPECT_EQ(toolkit::getText(w->window), "Quenlor Settings");
  EXPECT_TRUE(td::hasIcon(w->window));
  EXPECT_FALSE(toolkit::isVisible(w->window));
  // The leading spaces are part of the text and are compared too.
  const std::string currentHelp =
      "        This tab houses the settings that are currently being displayed.  The upper lists display the current "
      "layers and focuses for the Environment, Logic, and Map Viewer windows.  The check boxes display which "
      "windows are open.";
  const std::string ioHelp =
      "        This tab is where various settings for file input and output can be changed.  The files will load "
      "when the Quenlor starts.  The lower options are exit options, and will run (if checked) when the Quenlor is "
      "closed.";
  // The order is that of the control table, so a new row must be entered here at the same place.
  // Positions inside a group count from the group: the Agent File label is at 10,17 although its
  // Autoload group stands at 10,50.
  expectControls(w->ids, {{"", 10, 10, 375, 295},
                          {"Current", 0, 0, 0, 0},
                          {"Filters", 0, 0, 0, 0},
                          {"Input/Output", 0, 0, 0, 0},
                          {"Misc.", 0, 0, 0, 0},
                          {"Open Windows", 5, 105, 150, 180},
                          {"&Automap Window", 15, 15, 130, 20},
                          {"Define &Input", 15, 35, 130, 20},
                          {"Define &Output", 15, 55, 130, 20},
                          {"&Direct Interaction", 15, 75, 130, 20},
                          {"&Environment Window", 15, 95, 130, 20},
                          {"&Logic Window", 15, 115, 130, 20},
                          {"&Map Viewer", 15, 135, 130, 20},
                          {"&Scratch Pad", 15, 155, 130, 20},
                          {"Environment Window Layer:", 10, 30, 130, 20},
                          {"", 145, 30, 195, 23},
                          {"Logic Window Layer:", 10, 50, 130, 20},
                          {"", 145, 50, 195, 23},
                          {"Map Window Focus:", 10, 70, 130, 20},
                          {"", 145, 70, 195, 23},
                          {currentHelp.c_str(), 165, 140, 200, 150},
                          {"A&dvanced Logics", 10, 50, 130, 20},
                          {"&First Order", 10, 70, 130, 20},
                          {"&Propo&sitional Logics", 10, 90, 130, 20},
                          {"P&ure Logics", 10, 110, 130, 20},
                          {"&All Environments", 10, 130, 130, 20},
                          {"&Emotions", 10, 160, 130, 20},
                          {"Environmen&t", 10, 180, 130, 20},
                          {"&Signal Files", 10, 200, 130, 20},
                          {"&Timed Actions", 10, 220, 130, 20},
                          {"&Memory", 10, 240, 130, 20},
                          {"A&bstract Logic", 140, 30, 120, 20},
                          {"Associative Lo&gic", 140, 50, 120, 20},
                          {"Com&parative Logic", 140, 70, 120, 20},
                          {"Co&nceptual Logic", 140, 90, 120, 20},
                          {"&Fuzzy Logic", 140, 110, 120, 20},
                          {"Pla&nning", 140, 130, 120, 20},
                          {"&Quantum Logic", 140, 150, 120, 20},
                          {"&Relational Logic", 140, 170, 120, 20},
                          {"R&esponsive Logic", 140, 190, 120, 20},
                          {"&Inductive Learning", 140, 210, 120, 20},
                          {"Pe&rsonality", 140, 230, 120, 20},
                          {"&Omega Logic", 140, 250, 120, 20},
                          {"&Actions", 260, 50, 110, 20},
                          {"Aspect&ual Logic", 260, 70, 110, 20},
                          {"&Classifications", 260, 90, 110, 20},
                          {"Con&versional Logic", 260, 110, 110, 20},
                          {"&Direct Logic", 260, 130, 110, 20},
                          {"&Mimic", 260, 160, 110, 20},
                          {"&Conditions", 260, 180, 110, 20},
                          {"&All Logics", 260, 200, 110, 20},
                          {" This tab displays all of the filters that are processed in the system.", 20, 275, 320, 15},
                          {"Autoload", 10, 50, 250, 75},
                          {"Agent File:", 10, 17, 75, 15},
                          {"", 90, 10, 75, 20},
                          {"Browse", 170, 10, 75, 20},
                          {"Map File:", 10, 37, 75, 15},
                          {"", 90, 30, 75, 20},
                          {"Browse", 170, 30, 75, 20},
                          {"Package File:", 10, 57, 75, 15},
                          {"", 90, 50, 75, 20},
                          {"Browse", 170, 50, 75, 20},
                          {"Save on E&xit", 10, 230, 150, 20},
                          {"&Save Settings on Exit", 10, 250, 150, 20},
                          {"Save &To Do List on Exit", 10, 270, 150, 20},
                          {ioHelp.c_str(), 165, 150, 200, 100},
                          {"&Messages On", 10, 30, 150, 20},
                          {"&Tooltips On", 10, 50, 150, 20},
                          {"&Emotional Flux On", 10, 70, 150, 20},
                          {"&Real-Time Map Window", 10, 100, 150, 20},
                          {"&Large Map Viewer", 10, 130, 150, 20},
                          {"&Large Scratch Pad", 10, 150, 150, 20},
                          {"Output Mode in Environment &Window", 10, 200, 200, 20},
                          {"This tab holds any miscellaneous settings and options in the Quenlor.", 25, 255, 340, 30},
                          {"Reset", 10, 315, 50, 30},
                          {"Apply", 235, 315, 50, 30},
                          {"Save", 285, 315, 50, 30},
                          {"Close", 335, 315, 50, 30}});

  // The start state: the lists filled and disabled, the main window's box
  // disabled, three boxes checked, the "Current" page in front.
  EXPECT_EQ(items(s.id(names::kEnvironmentLayerList)), withoutTilde(envLayerNames()));
  EXPECT_EQ(items(s.id(names::kLogicLayerList)), withoutTilde(logicLayerNames()));
  const std::vector<std::string> focus = items(s.id(names::kMapFocusList));
  // The name table has 83 rows, for codes 0 to 81 and the location list; three of them are "~",
  // which leaves 80.
  ASSERT_EQ(focus.size(), 80u);
  EXPECT_EQ(focus.front(), "<None>");
  // Vocabulary has code 9. One gap, code 5, lies before it, so its position is 9 + 1 - 1 = 9,
  // which is index 8 in this vector.
  EXPECT_EQ(focus[8], "Vocabulary");
  EXPECT_EQ(focus.back(), "Location List");
  // Disabled lists only display: their selection comes from painting, not from the user.
  for (std::string_view list : {names::kEnvironmentLayerList, names::kLogicLayerList, names::kMapFocusList}) {
    EXPECT_FALSE(toolkit::isControlEnabled(s.id(list))) << list;
  }
  EXPECT_FALSE(toolkit::isControlEnabled(w->windowBoxes[0]));
  EXPECT_TRUE(toolkit::isControlEnabled(w->windowBoxes[1]));
  // Gathering the captions of all checked boxes shows a box that is checked by mistake as well as
  // one that is missing.
  std::vector<std::string> checkedBoxes;
  for (std::size_t i = 0; i < w->ids.size(); ++i) {
    if (settingsWindowControls()[i].kind == toolkit::Kind::CheckBox && toolkit::getCheckState(w->ids[i])) {
      checkedBoxes.push_back(toolkit::getText(w->ids[i]));
    }
  }
  EXPECT_EQ(checkedBoxes, (std::vector<std::string>{"Save &To Do List on Exit", "&Messages On", "&Tooltips On"}));
  EXPECT_EQ(toolkit::getIndex(s.id(names::kSettingsTabs)), 1);

  const std::string_view pages[] = {names::kSettingsCurrentPage, names::kSettingsFiltersPage,
                                    names::kSettingsInputOutputPage, names::kSettingsMiscPage};
  for (std::size_t p = 0; p < 4; ++p) {
    // Setting the focus to a tab item brings its page to the front, the same step showPageOf
    // relies on.
    toolkit::setFocus(s.id(pages[p]));
    grabForReview(w->window, "settingsWindow-" + std::to_string(p + 1));
  }
}

// The window stores no focus of its own: each opening works out the three list entries from the
// environment sections, the logic panel flags and the map focus code. Each case sets those
// directly and then reads what the lists show.
TEST_F(SettingsWindowTest, OpeningPaintsFromTheRunningProgram) {
  struct Case {
    const char* name;
    std::function<void(App&, logic::LogicWindow&)> set;
    std::string environment, logicLayer, mapFocus;
  };
  // Builds the setter for a Personality case. The inner lambda captures by value because it is
  // called long after these parameters are gone. Tab and switches decide together: humor on tab 1
  // gives Ethics, the same switch on tab 4 gives Humor.
  auto personality = [](int tab, bool motivations, bool humor) {
    return [=](App&, logic::LogicWindow& l) {
      l.clearPanelFlags();
      l.panelFlags[static_cast<std::size_t>(Panel::Personality)] = true;
      l.personalityTab = tab;
      l.motivationsSwitch = motivations;
      l.humorSwitch = humor;
    };
  };
  const Case cases[] = {
      {"Fuzzy",
       [](App& a, logic::LogicWindow& l) {
         // Old flags are cleared first, so that exactly one panel is on and the expected layer
         // does not depend on the case before.
         l.clearPanelFlags();
         l.panelFlags[static_cast<std::size_t>(Panel::Fuzzy)] = true;
         a.environmentSections = {false, true, false, false};
         a.mapView.focusCode = 9;
       },
       "Observational", "Fuzzy", "Vocabulary"},
      {"Modivations", personality(1, true, false), "<None>", "Modivations", "<None>"},
      {"Ethics", personality(1, false, true), "<None>", "Ethics", "<None>"},
      {"Humor", personality(4, false, true), "<None>", "Humor", "<None>"},
      {"no panel, Physical before Time",
       [](App& a, logic::LogicWindow& l) {
         l.clearPanelFlags();
         // Sections 0, 2 and 3 are on together, but the list can show only one layer; the first in
         // order wins.
         a.environmentSections = {true, false, true, true};
         a.mapView.focusCode = 40;
       },
       "Physical", "<None>", "IOSentForm"},
      {"location list", [](App& a, logic::LogicWindow&) { a.mapView.focusCode = 82; }, "<None>", "<None>",
       "Location List"},
      // 100: the location list is shown; its position lies beyond the list.
      {"code 100", [](App& a, logic::LogicWindow&) { a.mapView.focusCode = 100; }, "<None>", "<None>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same program serves all cases, so sections and focus are put back before each one. The
    // panel flags are not: the last two cases expect <None> because the case before them cleared
    // the panels.
    app().environmentSections = {};
    app().mapView.focusCode = 0;
    c.set(app(), logicWindow());
    open();
    EXPECT_TRUE(toolkit::isVisible(w->window));
    EXPECT_EQ(chosen(names::kEnvironmentLayerList), c.environment);
    EXPECT_EQ(chosen(names::kLogicLayerList), c.logicLayer);
    EXPECT_EQ(chosen(names::kMapFocusList), c.mapFocus);
    if (c.mapFocus.empty()) {
      // Index 0 means that nothing is selected, since list positions start at 1. An empty text
      // alone would not tell this from an empty item.
      EXPECT_EQ(toolkit::getIndex(s.id(names::kMapFocusList)), 0);
    }
    // Closing lets the next case open the window anew, and it is the opening that paints.
    click("Close");
  }
}

// Painting reads the open windows, filters, view sizes and flux switch of the running program, but
// must not run the loading that start-up does for the autoload paths.
TEST_F(SettingsWindowTest, BoxesShowTheWindowsFiltersAndViewsAndTheAgentIsNotReloaded) {
  toolkit::openWindow(s.id(names::kLogicWindow), toolkit::Normal);
  app().session.filters.setChecked(FilterItem::FuzzyLogic, true);
  app().session.filters.setChecked(FilterItem::Mimic, false);
  // The filters were changed in the session directly, so the checks shown in the main program are
  // brought into line before the window opens.
  showFilterChecks(app());
  toolkit::setCheckState(s.id(names::kScratchPadLargeItem), true);
  app().workbench.runtime.emotionalFluxOn = true;
  // A readable start-up agent is not read again by the painting.
  Agent onDisk;
  onDisk[TableId::Vocabulary] = Value::list({Value::list({Value::text("fromdisk"), Value(1)})});
  // The file has to be a valid agent at the autoload path: a reload would then succeed and put
  // "fromdisk" in place of "unsaved". With a missing file the test could pass for the wrong
  // reason.
  ASSERT_TRUE(writeAgentFile(onDisk, s.folder.path("bin/auto.qnx")));
  app().autoloadPaths = {"auto.qnx", "", "pack.qpk"};
  const Value unsaved = Value::list({Value::list({Value::text("unsaved"), Value(1)})});
  // Stands for work not yet saved, which a reload would destroy.
  app().workbench.agent[TableId::Vocabulary] = unsaved;

  open();
  EXPECT_TRUE(td::isBlocked(s.mainWindow())) << "opened modal";
  EXPECT_TRUE(toolkit::getCheckState(windowBox(names::kAutoMapWindow)));
  EXPECT_TRUE(toolkit::getCheckState(windowBox(names::kLogicWindow)));
  EXPECT_FALSE(toolkit::getCheckState(windowBox(names::kMapViewerWindow)));
  EXPECT_TRUE(toolkit::getCheckState(filterBox(FilterItem::FuzzyLogic)));
  EXPECT_FALSE(toolkit::getCheckState(filterBox(FilterItem::Mimic)));
  EXPECT_TRUE(toolkit::getCheckState(s.id(names::kLargeScratchPadBox)));
  EXPECT_TRUE(toolkit::getCheckState(s.id(names::kEmotionalFluxBox)));
  EXPECT_FALSE(toolkit::getCheckState(s.id(names::kLargeMapBox)));
  EXPECT_EQ(app().workbench.agent[TableId::Vocabulary], unsaved);
  EXPECT_EQ(toolkit::getText(s.id(names::kAutoloadPackageEdit)), "pack.qpk");
  EXPECT_EQ(toolkit::getText(s.id(names::kAutoloadAgentEdit)), "") << "the agent edit is not repainted";

  // "Reset" paints again, and still loads nothing.
  press(windowBox(names::kMapViewerWindow));
  // Mimic is off here, so the press turns it on and Reset has to turn it off again. Checking a box
  // that already had its painted value would prove nothing.
  press(filterBox(FilterItem::Mimic));
  click("Reset");
  EXPECT_FALSE(toolkit::getCheckState(windowBox(names::kMapViewerWindow)));
  EXPECT_FALSE(toolkit::getCheckState(filterBox(FilterItem::Mimic)));
  EXPECT_EQ(app().workbench.agent[TableId::Vocabulary], unsaved);
}

// Apply carries the boxes and edits over to the running program and then shows the window again,
// no longer modal, so the windows it opened can be used beside it.
TEST_F(SettingsWindowTest, ApplyOpensTheCheckedWindowsNonModalAndCarriesTheFiltersAndPaths) {
  open();
  press(windowBox(names::kDefineInputWindow));
  press(filterBox(FilterItem::Mimic));      // on at start: off
  press(filterBox(FilterItem::AllLogics));  // on
  type(s.id(names::kAutoloadAgentEdit), "agents/a.qnx");
  click("Apply");
  EXPECT_TRUE(toolkit::isVisible(s.id(names::kDefineInputWindow)));
  EXPECT_FALSE(app().session.filters.isChecked(FilterItem::Mimic));
  EXPECT_TRUE(app().session.filters.isChecked(FilterItem::AllLogics));
  // The flag is kept as a number beside the checked state, and both must follow the box.
  EXPECT_EQ(app().session.filters.allLogicsFlag(), 1);
  // The filter checks shown outside this window have to change along with the session's filters.
  EXPECT_FALSE(toolkit::getCheckState(s.id(filterItemIdName(FilterItem::Mimic))));
  EXPECT_TRUE(toolkit::getCheckState(s.id(filterItemIdName(FilterItem::AllLogics))));
  // The path is stored as typed, relative and unresolved, and the two edits left alone give empty
  // strings.
  EXPECT_EQ(app().autoloadPaths, (std::array<std::string, 3>{"agents/a.qnx", "", ""}));
  // Opened again and painted from what was applied.
  EXPECT_TRUE(toolkit::isVisible(w->window));
  EXPECT_TRUE(toolkit::getCheckState(windowBox(names::kDefineInputWindow)));
  click("Close");
  EXPECT_TRUE(toolkit::isVisible(s.id(names::kDefineInputWindow)));
  // The first opening blocked the main window, as the painting test shows; after Apply and Close
  // no block may be left behind.
  EXPECT_FALSE(td::isBlocked(s.mainWindow())) << "opened not modal";

  // Unchecking closes it again.
  open();
  press(windowBox(names::kDefineInputWindow));
  click("Apply");
  EXPECT_FALSE(toolkit::isVisible(s.id(names::kDefineInputWindow)));
  // No agents/a.qnx was created, so the empty prompter also shows that Apply takes over the path
  // without trying to load it.
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

// What is pressed or typed stays in the window's own controls until Apply or Save. Close therefore
// has nothing to undo, and the next opening paints over the leftovers.
TEST_F(SettingsWindowTest, CloseChangesNothingAndTheNextOpeningRepaints) {
  open();
  press(windowBox(names::kLogicWindow));
  press(filterBox(FilterItem::Memory));
  type(s.id(names::kAutoloadMapEdit), "x.qnm");
  click("Close");
  EXPECT_FALSE(toolkit::isVisible(w->window));
  EXPECT_FALSE(toolkit::isVisible(s.id(names::kLogicWindow)));
  EXPECT_FALSE(app().session.filters.isChecked(FilterItem::Memory));
  EXPECT_FALSE(toolkit::getCheckState(s.id(filterItemIdName(FilterItem::Memory))));
  // The empty braces give three empty strings, the paths of a program started without settings.
  EXPECT_EQ(app().autoloadPaths, (std::array<std::string, 3>{}));
  open();
  EXPECT_FALSE(toolkit::getCheckState(windowBox(names::kLogicWindow)));
  EXPECT_FALSE(toolkit::getCheckState(filterBox(FilterItem::Memory)));
}

// Three kinds of focus code take different ways through Apply: 82 is refused with a message, 100
// has no list entry and is left alone, and a code with an entry is applied.
TEST_F(SettingsWindowTest, ApplyRefusesTheLocationListAndKeepsAFocusItCannotShow) {
  app().mapView.focusCode = 82;
  open();
  click("Apply");
  EXPECT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_EQ(s.prompter.lastMessage().text,
            "Location lists must be extracted, and therefore\ncannot be switched to from the settings window.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Cannot switch to Location List");
  EXPECT_EQ(app().mapView.focusCode, 82);
  click("Close");

  // Code 100 selects nothing, and applying leaves it.
  app().mapView.focusCode = 100;
  open();
  click("Apply");
  // The prompter was not cleared, so this is still the message from the first Apply; the second
  // one added none.
  EXPECT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_EQ(app().mapView.focusCode, 100);
  click("Close");

  // A focus the list shows is applied as it is.
  app().mapView.focusCode = 47;
  // Code 47 has three gaps before it and so stands at position 47 + 1 - 3 = 45. Apply must count
  // the gaps back in, or the focus would drift to another table each time.
  open();
  EXPECT_EQ(chosen(names::kMapFocusList), "Classifications");
  click("Apply");
  EXPECT_EQ(app().mapView.focusCode, 47);
}

// The three buttons share one course and differ in edit, start folder and file filters. The
// process's current folder is compared before and after, because relative paths elsewhere would
// change their meaning if browsing moved it.
TEST_F(SettingsWindowTest, BrowseChoosesInAFolderOfTheProgramFolderAndLeavesTheCurrentFolder) {
  struct Case {
    std::string_view button, edit, folder;
    std::vector<toolkit::FileFilter> filters;
  };
  const Case cases[] = {
      {"browseAgent", names::kAutoloadAgentEdit, "Agents/", {{"Quenlor File [*.qnx]", "*.qnx"}, {"All Files", "*.*"}}},
      {"browseMap",
       names::kAutoloadMapEdit,
       "Documents/Qnm Files/",
       {{"Automap Files [*.qnm]", "*.qnm"}, {"All Files", "*.*"}}},
      {"browsePackage",
       names::kAutoloadPackageEdit,
       "Documents/Package Files/",
       {{"Package Files [*.qpk]", "*.qpk"}, {"All Files", "*.*"}}},
  };
  char before[PATH_MAX], after[PATH_MAX];
  ASSERT_NE(::getcwd(before, sizeof before), nullptr);
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button));
    // The answer has to be ready before the press, since the file dialogue is asked and answered
    // within the click.
    s.prompter.answerFile("/chosen/file");
    press(boundControl(w->bindings, c.button));
    EXPECT_EQ(toolkit::getText(s.id(c.edit)), "/chosen/file");
    // The reference points into the prompter's records, so it is used up before the next press
    // adds another one.
    const auto& request = s.prompter.records().back().file;
    // Plain joining works because programFolder ends with a slash.
    EXPECT_EQ(request.folder, app().programFolder + std::string(c.folder));
    EXPECT_EQ(request.initialName, "");
    EXPECT_EQ(request.filters, c.filters);
    EXPECT_EQ(request.owner, w->window);
    s.prompter.answerFile("");  // cancelled
    press(boundControl(w->bindings, c.button));
    // Cancelling comes back as an empty name and empties the edit; the path chosen just before is
    // not kept.
    EXPECT_EQ(toolkit::getText(s.id(c.edit)), "");
  }
  ASSERT_NE(::getcwd(after, sizeof after), nullptr);
  EXPECT_EQ(std::string(after), std::string(before));
}

// Save does the work of Apply as well, writes settings.ini and leaves the window closed, whereas
// Apply shows it again. Both the program and the file are checked.
TEST_F(SettingsWindowTest, SaveWritesTheWindowAppliesAndCloses) {
  logicWindow().clearPanelFlags();
  // The logic layer comes from this panel flag by way of the painted list, and is expected in the
  // file as "Omega".
  logicWindow().panelFlags[static_cast<std::size_t>(Panel::Omega)] = true;
  open();
  press(windowBox(names::kDefineOutputWindow));
  press(s.id(names::kSaveSettingsOnExitBox));
  press(s.id(names::kSaveToDoListBox));  // off: the list is not written
  press(s.id(names::kOutputModeBox));    // written, never read
  type(s.id(names::kAutoloadPackageEdit), "p.qpk");
  click("Save");
  EXPECT_FALSE(toolkit::isVisible(w->window));
  EXPECT_TRUE(toolkit::isVisible(s.id(names::kDefineOutputWindow)));
  EXPECT_EQ(app().autoloadPaths[2], "p.qpk");
  ProfileFile f;
  ASSERT_TRUE(f.load(s.folder.path("bin/settings.ini")));
  EXPECT_EQ(f.read("Windows", "Define Output"), "1");
  // Windows that are not open are written as 0, not left out.
  EXPECT_EQ(f.read("Windows", "Define Input"), "0");
  EXPECT_EQ(f.read("Focus", "Logic Window"), "Omega");
  // A focus is written as its code, a dash and its name, so code 0 becomes "0-<None>".
  EXPECT_EQ(f.read("Focus", "Map Viewer"), "0-<None>");
  EXPECT_EQ(f.read("Autoload", "Package"), "p.qpk");
  // An empty path writes no key at all, which this value tells apart from a key that is present.
  EXPECT_EQ(f.read("Autoload", "Agent"), kProfileNoValue);
  EXPECT_EQ(f.read("Exit Options", "Save Settings on Exit"), "1");
  // The box was checked at start and pressed once, so 0 stands in place of the list.
  EXPECT_EQ(f.read("Exit Options", "To Do List"), "0");
  EXPECT_EQ(f.read("Misc.", "Output Mode in Environment Window"), "1");
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

// A refused save names the file and its reason in the words of the other
// saves' messages, full stop included.
TEST_F(SettingsWindowTest, ARefusedSaveNamesTheFile) {
  const std::string path = s.folder.path("bin/settings.ini");
  std::filesystem::remove(path);
  // A folder of the same name makes the write fail without touching file permissions. The remove
  // before it does nothing when there is no file.
  std::filesystem::create_directory(path);
  open();
  // Cleared after opening, so the single message counted below can only come from Save.
  s.prompter.clear();
  click("Save");
  ASSERT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_EQ(s.prompter.lastMessage().text,
            "Could not write the settings file \"" + path + "\": it is a folder, not a plain file.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Save Settings");
  // The failed save must not clear the folder away to make room for its file.
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Pressing these boxes acts at once, without Apply: the program's flag, the box and the action log
// must all show the change.
TEST_F(SettingsWindowTest, TheOptionBoxesReachTheirToggles) {
  open();
  // Drops what start-up and opening logged, so the comparison at the end sees only the two
  // presses.
  s.clearLog();
  press(s.id(names::kSaveOnExitBox));
  EXPECT_TRUE(app().saveOnExit);
  EXPECT_TRUE(toolkit::getCheckState(s.id(names::kSaveOnExitBox)));
  press(s.id(names::kMessagesOnBox));
  // Messages are on at start, so one press turns them off; the switch is a number, not a bool.
  EXPECT_EQ(app().workbench.messages.messagesOn, 0);
  EXPECT_FALSE(toolkit::getCheckState(s.id(names::kMessagesOnBox)));
  // An exact list proves that each press ran its toggle once and in order. A toggle run twice
  // would end where it began and show up here as an extra entry.
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Toggle Save On Exit\n", "Toggle Warnings\n"}));
}

}  // namespace
}  // namespace quenlor::ui::testing
