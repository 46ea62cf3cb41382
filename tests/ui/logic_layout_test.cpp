// The Logic Window's layout data: sample rows of every panel (kind, caption,
// rectangle, handlers) checked against the window's control tables, the key
// enums matching their tables, the menus, and every bound handler name
// resolved once start-up ran (the names still waiting for a later window are
// printed).

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "ui/app_fixture.hpp"
#include "ui/logic/logic_panels.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/pick_lists.hpp"

namespace quenlor::ui::logic {
namespace {

using toolkit::Kind;

// The lambda runs while static objects are set up, before any test starts the application, so Qt
// finds the platform name in time. The last argument 0 keeps a value already in the environment,
// so the tests can still be run on a real display. The constant itself is never read, hence
// maybe_unused.
[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

// Each panel's key enum and control table against the panel's plan: its name
// and the number of its controls (a pick list is three: field, arrow, list).
TEST(LogicLayout, EveryPanelHasThePlannedControls) {
  // One row of the plan. keys takes the enum's Count and controls is written out by hand, so a
  // change to either the enum or the table shows up against a number that does not come from them.
  struct Planned {
    Panel panel;
    int keys;
    const char* caption;
    std::size_t controls;
  };
  // A sum in the last column counts a pick list's field in the first number and adds its arrow and
  // list as two more. Direct has six pick lists, so 27 + 6 * 2 = 39 controls; Comparative has
  // four, so 26 + 4 * 2 = 34. A control added to a panel needs its enum key, its table row and
  // this number changed together.
  const std::vector<Planned> panels = {
      {Panel::Direct, direct::Count, "Direct Logic", 27 + 6 * 2},
      {Panel::Conceptual, conceptual::Count, "Conceptual Logic", 12},
      {Panel::Associative, associative::Count, "Associative Logic", 14},
      {Panel::Fuzzy, fuzzy::Count, "Fuzzy Logic", 23},
      {Panel::Classifications, classifications::Count, "Classifications", 12},
      {Panel::Actions, actions::Count, "Actions", 18},
      {Panel::Comparative, comparative::Count, "Comparative Logic", 26 + 4 * 2},
      {Panel::Aspectual, aspectual::Count, "Aspectual Logic", 26},
      {Panel::Relational, relational::Count, "Relational Logic", 25},
      {Panel::Conversional, conversional::Count, "Conversional Logic", 16},
      {Panel::Quantum, quantum::Count, "Quantum Logic", 24},
      {Panel::Responsive, responsive::Count, "Responsive Logic", 15},
      {Panel::Abstract, abstract::Count, "Abstract Logic", 18},
      {Panel::Inductive, inductive::Count, "Inductive Learning", 11},
      {Panel::Personality, personality::Count, "Personality", 80},
      {Panel::Planning, planning::Count, "Planning", 22},
      {Panel::Omega, omega::Count, "Omega Logic", 16},
  };
  // The trace puts the panel's caption into each failure message, since the expectations below are
  // the same for every panel.
  for (const Planned& p : panels) {
    SCOPED_TRACE(p.caption);
    // Wrapping the planned caption in a string_view compares the characters rather than two
    // pointers.
    EXPECT_EQ(panelInfo(p.panel).caption, std::string_view(p.caption));
    // Table size and enum Count are both held to the planned number, so they also equal each
    // other. That matters because a key is used directly as an index into the table: one extra row
    // or key would make later keys name the wrong control.
    EXPECT_EQ(panelControls(p.panel).size(), p.controls);
    EXPECT_EQ(static_cast<std::size_t>(p.keys), p.controls);
  }
}

// One expected table row. key is a value of the panel's own enum, so it means something only
// together with panel, and the rectangle is given as the table stores it: x, y, width, height.
struct Sample {
  Panel panel;
  int key;
  Kind kind;
  std::string caption;
  int x, y, width, height;
  std::string handler;  // click, change, focus or key handler; "" when none
};

// Spot checks on top of the counts: two swapped rows leave a panel's size unchanged, but a sampled
// key then lands on a row with another caption, rectangle or handler.
TEST(LogicLayout, SampleRowsMatchTheControlTables) {
  // Captions are matched character for character, including the ampersands, runs of spaces and
  // spelling, so a caption edited in a table must be edited here in the same way. Every panel
  // needs at least one row, because the test ends by counting the panels it met.
  const std::vector<Sample> samples = {
      {Panel::Direct, direct::WordA, Kind::EditText, "A", 30, 30, 30, 22, ""},
      {Panel::Direct, direct::Arrow2, Kind::PictureButton, "", 124, 55, 20, 20, "show_Lcd_list"},
      {Panel::Direct, direct::List6, Kind::List, "", 65, 201, 81, 27, "updatelistAa"},
      {Panel::Direct, direct::Hint3, Kind::PushButton, "...", 180, 86, 15, 15, "showEFPeriod"},
      {Panel::Direct, direct::Clear, Kind::PushButton, "Cle&ar", 128, 230, 45, 20, "ClearDirectLog"},
      {Panel::Conceptual, conceptual::Type, Kind::List, "", 125, 162, 75, 33, ""},
      {Panel::Conceptual, conceptual::Add, Kind::PushButton, "&Add", 75, 225, 50, 20, "Send_Conceptual"},
      {Panel::Associative, associative::RecursiveText, Kind::LText, "is a recursive word.", 90, 227, 150, 20, ""},
      {Panel::Associative, associative::AddRecursive, Kind::PushButton, "A&dd", 185, 220, 30, 20, "RecursiveAdd"},
      {Panel::Fuzzy, fuzzy::Fields, Kind::List, "", 10, 35, 75, 78, "refreshFuzzyUnits"},
      {Panel::Fuzzy, fuzzy::Units, Kind::List, "", 125, 35, 75, 78, "togList2"},
      {Panel::Fuzzy, fuzzy::SameValueAs, Kind::CheckBox, "Same Value as:", 10, 210, 90, 20, "ManualRadioSame"},
      {Panel::Fuzzy, fuzzy::SameValue, Kind::EditText, "", 105, 210, 50, 20, ""},
      {Panel::Classifications, classifications::RemoveUnit, Kind::PushButton, "Remo&ve", 135, 110, 60, 20,
       "Remove_CUnit"},
      {Panel::Actions, actions::ListsLabel, Kind::LText, "Actions:                         Internal:", 20, 10, 300, 20,
       ""},
      {Panel::Actions, actions::Combinations, Kind::EditText, "", 95, 90, 107, 20, "ManRadCombination"},
      {Panel::Actions, actions::Run, Kind::PushButton, "<&Run", 97, 35, 35, 20, "RunAction"},
      {Panel::Comparative, comparative::Field4, Kind::EditText, "", 50, 180, 100, 20, ""},
      {Panel::Comparative, comparative::List4, Kind::List, "", 50, 200, 120, 48, "updateJKLlist"},
      {Panel::Comparative, comparative::AndOrLabel, Kind::LText, "and/or", 135, 153, 35, 20, ""},
      {Panel::Aspectual, aspectual::Titles, Kind::List, "", 10, 30, 85, 63, "togOldtitle"},
      {Panel::Aspectual, aspectual::PartDegree, Kind::EditText, "#", 190, 230, 22, 20, ""},
      {Panel::Aspectual, aspectual::AddPartAspect, Kind::PushButton, "Add", 210, 210, 25, 20, "Add_Paspect"},
      {Panel::Relational, relational::ByLabel, Kind::RText, "By", 130, 65, 16, 13, ""},
      {Panel::Relational, relational::RAspect, Kind::EditText, "<RAspect>", 140, 128, 55, 20, ""},
      {Panel::Conversional, conversional::EqualsLabel, Kind::CText, "(Numerically) Equals", 80, 147, 95, 20, ""},
      {Panel::Conversional, conversional::Remove, Kind::PushButton, "&Remove", 105, 210, 50, 25, "RemoveConv"},
      {Panel::Quantum, quantum::In, Kind::List, "", 160, 12, 60, 23, "TogQVis"},
      {Panel::Quantum, quantum::ResetLabel, Kind::RText, "Then it resets to", 70, 142, 80, 20, ""},
      {Panel::Responsive, responsive::Matches, Kind::Group, "Matches", 40, 66, 170, 60, ""},
      {Panel::Responsive, responsive::RemoveMatch, Kind::PushButton, "Remo&ve", 175, 150, 45, 20, "sRemoveResponsive"},
      {Panel::Abstract, abstract::VoidTrait, Kind::EditText, "<Trait>", 30, 50, 55, 20, ""},
      {Panel::Abstract, abstract::ContainsLabel, Kind::LText, "When object contains the aspect", 15, 137, 160, 20, ""},
      {Panel::Inductive, inductive::Category, Kind::List, "", 92, 32, 105, 23, "fTypeSel"},
      {Panel::Inductive, inductive::RemoveMatch, Kind::PushButton, "Remove &Match", 10, 190, 230, 20, "RemoveILA"},
      {Panel::Personality, personality::LikesTab, Kind::PictureButton, "Likes", 125, 0, 62, 31, "togLikes"},
      {Panel::Personality, personality::MotivationsSwitch, Kind::PictureButton, "Motivations", 0, 31, 100, 30,
       "toggle_EM"},
      {Panel::Personality, personality::EthicsFirst, Kind::LText, "Agent is Agains't", 10, 62, 95, 20, ""},
      {Panel::Personality, personality::MotivationsFirst, Kind::LText, "Agent is Modivated by", 10, 62, 120, 20, ""},
      {Panel::Personality, personality::FearsRemove, Kind::PushButton, "&Remove", 10, 230, 230, 20, "RemoveFear"},
      {Panel::Personality, personality::LikesKind, Kind::List, "", 55, 157, 75, 23, ""},
      {Panel::Personality, personality::LikesSend, Kind::PushButton, "&Send", 10, 225, 230, 20, "AddLike"},
      {Panel::Personality, personality::OpinionsOpinion, Kind::EditText, "<Opinion>", 155, 62, 60, 20, ""},
      {Panel::Personality, personality::HumorList, Kind::List, "", 10, 137, 230, 93, ""},
      {Panel::Personality, personality::HumorRemove, Kind::PushButton, "&Remove", 10, 230, 230, 20, "RemoveHumor"},
      {Panel::Planning, planning::Signals, Kind::List, "", 10, 30, 80, 73, "refreshPlan_List2"},
      {Panel::Planning, planning::Title, Kind::EditText, "<Title>", 90, 155, 55, 20, ""},
      {Panel::Planning, planning::Clear, Kind::PushButton, "Cle&ar", 115, 220, 50, 25, "ClearPlan"},
      {Panel::Omega, omega::AddCondition, Kind::PushButton, "Add &Condition", 104, 35, 100, 20, "cAdd"},
      {Panel::Omega, omega::Clear, Kind::PushButton, "C&lear", 150, 227, 50, 20, "CoM"},
  };
  std::set<Panel> sampled;
  for (const Sample& s : samples) {
    // at() throws when a key lies past the end of the table, so a wrong key fails the test instead
    // of reading beyond the rows.
    const ControlRow& row = panelControls(s.panel).at(static_cast<std::size_t>(s.key));
    SCOPED_TRACE(std::string(panelInfo(s.panel).caption) + " key " + std::to_string(s.key));
    EXPECT_EQ(row.kind, s.kind);
    EXPECT_EQ(std::string(row.caption), s.caption);
    // Comparing the four numbers as vectors makes a failure print both whole rectangles at once.
    EXPECT_EQ((std::vector<int>{row.x, row.y, row.width, row.height}), (std::vector<int>{s.x, s.y, s.width, s.height}));
    // Takes the first name that is set, in the order click, change, focus. A row with both a click
    // and a change handler is therefore compared by its click handler, and a sample with ""
    // demands that all three are empty.
    std::string handler = !row.clickHandler.empty()    ? std::string(row.clickHandler)
                          : !row.changeHandler.empty() ? std::string(row.changeHandler)
                                                       : std::string(row.focusHandler);
    EXPECT_EQ(handler, s.handler);
    sampled.insert(s.panel);
  }
  // The set keeps a panel once however many samples it has; Personality has ten and still counts
  // as one. 17 is the number of panels in the plan above, so a new panel needs a sample and a
  // higher number here.
  EXPECT_EQ(sampled.size(), 17u);
}

// Checks the parent of each row in three panels, for the controls inside the group box and for
// those outside it.
TEST(LogicLayout, ControlsInGroupsSitInTheirGroup) {
  // first and last are the keys of the group's members, both included, and group is the key of the
  // box itself. This works only while the members stand next to each other in the enum.
  struct InGroup {
    Panel panel;
    int first, last, group;
  };
  for (const InGroup& g : {InGroup{Panel::Actions, actions::NameLabel, actions::Combinations, actions::NewAction},
                           InGroup{Panel::Abstract, abstract::VoidLabel, abstract::VoidTrait, abstract::Void},
                           InGroup{Panel::Omega, omega::AddEffect, omega::ConditionSets, omega::Sets}}) {
    const auto& rows = panelControls(g.panel);
    EXPECT_EQ(rows[static_cast<std::size_t>(g.group)].kind, Kind::Group);
    // Walks the whole table rather than just the range, so a control that was put into the box by
    // mistake is found too.
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
      bool inside = k >= g.first && k <= g.last;
      // parent is an index into the same panel's table, and -1 means the control sits in no group.
      // In Omega, the keys from AddEffect to ConditionSets must give Sets, and every other row -1.
      // The box's own key has to lie outside the range, or it would be expected to be its own
      // parent.
      EXPECT_EQ(rows[static_cast<std::size_t>(k)].parent, inside ? g.group : -1) << panelInfo(g.panel).caption << k;
    }
  }
}

// Ties the menus to the panel data: a panel's toggle name and menu caption must turn up in the
// window menu exactly as panelInfos() gives them.
TEST(LogicLayout, MenusHoldEveryPanelItemAndTheFixedEntries) {
  // Gathers the handler of every menu row, at whatever level, so the lookup below does not depend
  // on where a panel's item stands.
  std::set<std::string_view> toggles;
  for (const MenuRow& r : logicWindowMenus()) toggles.insert(r.handler);
  for (const PanelInfo& info : panelInfos()) {
    EXPECT_TRUE(toggles.count(info.toggle)) << info.toggle;
    // The item's caption is the panel's menu caption.
    bool found = false;
    // Handler and caption must match on the same row. The set lookup above proves only that the
    // toggle is bound somewhere, and would also pass if two panels had their captions exchanged.
    for (const MenuRow& r : logicWindowMenus()) found |= r.handler == info.toggle && r.caption == info.menuCaption;
    EXPECT_TRUE(found) << info.menuCaption;
  }
  std::vector<std::string> bar;
  // Level 0 rows are the entries of the menu bar itself. They are collected in table order, so the
  // comparison below fixes their order from left to right as well as their captions.
  for (const MenuRow& r : logicWindowMenus())
    if (r.level == 0) bar.emplace_back(r.caption);
  EXPECT_EQ(bar, (std::vector<std::string>{"&Logics", "&Options", "&Help", "&Close Window"}));
  for (const MenuRow& r : logicWindowMenus()) {
    if (r.caption == "Create &Script") {
      // This entry is shown without an action bound to it, so giving it a handler means changing
      // this expectation too.
      EXPECT_TRUE(r.handler.empty());
    }
  }
  // The loop after this would pass on an empty popup menu, so the size is asserted first.
  ASSERT_EQ(logicPopupMenu().size(), 2u);
  for (const MenuRow& r : logicPopupMenu()) EXPECT_TRUE(r.handler.empty()) << r.caption;
}

// Reads the live controls after start-up instead of the layout tables, because list contents,
// field texts and selections are not part of a control row.
TEST(LogicLayout, StartUpFillsTheNamedListsOfTheWindow) {
  testing::StartedApp s;
  s.start();
  App& app = *s.app;
  LogicWindow* logic = findLogicWindow(app);
  // An assertion rather than an expectation, because the lines below dereference the pointer and
  // must not run on null.
  ASSERT_NE(logic, nullptr);
  namespace td = toolkit::testdriver;
  EXPECT_EQ(td::shownItems(logic->control(Panel::Direct, direct::List1)),
            (std::vector<std::string>{"Doesn't Equal", "Equals", "Infers"}));
  EXPECT_EQ(toolkit::getText(logic->control(Panel::Direct, direct::Field2)), "Doesn't Equal");
  EXPECT_EQ(toolkit::getText(logic->control(Panel::Comparative, comparative::Field4)), "Always Has More");
  EXPECT_EQ(toolkit::getCount(logic->control(Panel::Quantum, quantum::Percent)), 100);
  // Looks up the selected item by its text, so the check holds even if "Title" moves to another
  // position in the list.
  EXPECT_EQ(toolkit::getItem(logic->control(Panel::Quantum, quantum::In),
                             toolkit::getIndex(logic->control(Panel::Quantum, quantum::In))),
            "Title");
  EXPECT_EQ(td::shownItems(logic->control(Panel::Personality, personality::HumorDegree)),
            (std::vector<std::string>{"Over", "The Same As", "Under"}));
  // Only a lower bound: at least eleven entries must be there, and adding more does not break the
  // test.
  EXPECT_GT(toolkit::getCount(logic->control(Panel::Actions, actions::Internal)), 10);
}

// Sorts the bound names into two kinds. Those listed as the window's own must resolve to a
// routine, while the others may stay unresolved and are only printed.
TEST(LogicLayout, EveryBoundNameOfThisWindowResolvesOrWaitsForALaterWindow) {
  testing::StartedApp s;
  s.runStartup();
  App& app = *s.app;
  // Names go in as they are met, so a handler shared by several controls appears more than once
  // and is looked up each time.
  std::vector<std::string_view> bound;
  for (const PanelInfo& info : panelInfos()) {
    for (const ControlRow& row : panelControls(info.panel))
      for (const auto& event : rowEvents(row)) bound.push_back(event.second);
  }
  for (const MenuRow& r : logicWindowMenus())
    if (!r.handler.empty()) bound.push_back(r.handler);
  // These two are named directly, so they are checked whatever the control and menu tables hold.
  bound.push_back("PaintLogic");
  bound.push_back("Logic_pop");

  // What this window brings itself must resolve.
  std::set<std::string_view> own = {
      "PaintLogic",   "TogEthics",         "TogFears",      "togLikes",       "TogOpinions", "toggle_EM",
      "toggle_Humor", "refreshFuzzyUnits", "refreshCUnits", "Logic_pop",      "showPeriod",  "showEFPeriod",
      "Logichelp",    "close_LogicWindow", "openCRL",       "openExceptions", "opense",      "openLPF"};
  // The panel toggles come from the panel data, so a new panel's toggle is required to resolve
  // without being added to the list by hand.
  for (const PanelInfo& info : panelInfos()) own.insert(info.toggle);
  // The editors of the Direct, Abstract, Comparative, Relational,
  // Conversional, Associative, Classifications, Fuzzy, Responsive and
  // Conceptual panels.
  // clang-format off
  for (std::string_view name :
       {"SENDdirect", "ClearDirectLog", "SendAbstract", "ClearAbstract", "RemoveAbstract", "Send_Compare",
        "Clearcomparative", "SendRelational", "ClearRelational", "RemoveRelationalLog", "SendConv",
        "ClearConversional", "AssAdd", "RecursiveAdd", "removeAssociation", "removeRecursive",
        "SendNewClassifications", "ClearClassificationFields", "RemoveClasses", "Remove_CUnit", "togList", "togList2",
        "NewFuzz", "New_Cancel", "addNewField", "ManualRadioBegin", "ManualRadioEnd", "ManualRadioSame",
        "ClearFuzzyFields", "Send_FUnit", "removeFromFuzzyList", "AddResponsive", "SendResponsive", "ClearResponsive",
        "sRemoveResponsive", "Send_Conceptual", "ClearConceptual", "LoadConceptual", "RemoveConceptual", "ClearPlan"})
    own.insert(name);
  // Each pick list brings four routine names, and all of them count as the window's own.
  for (const PickListInfo& p : pickListInfos()) own.insert({p.show, p.showKey, p.update, p.message});
  // clang-format on

  std::set<std::string_view> waiting;
  // The walk goes over the bound names, not over own, so a name in own is looked up only when some
  // control, menu row or direct entry above binds it.
  for (std::string_view name : bound) {
    // A name resolves when the lookup from the main program gives an id of zero or more; a
    // negative id means that no routine was found.
    bool resolves = app.routines.routineId(name, toolkit::kMainProgram) >= 0;
    if (own.count(name)) {
      EXPECT_TRUE(resolves) << name;
    }
    // An own name that does not resolve fails above and is also printed here. The set drops
    // repeats and sorts the names, which keeps the printed list short and in a stable order.
    if (!resolves) waiting.insert(name);
  }
  std::cout << "Logic Window names still without a handler (" << waiting.size() << "):";
  for (std::string_view name : waiting) std::cout << ' ' << name;
  std::cout << '\n';
}

}  // namespace
}  // namespace quenlor::ui::logic
