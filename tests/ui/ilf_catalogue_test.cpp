// The ILF window's catalogue as the user meets it: each of the 22 categories
// chosen in the Logic Window's sorted list opens the window with its caption
// and forms; each form shows its group with its caption and button caption,
// refills its lists, or opens another window instead.

#include <gtest/gtest.h>

#include "ui/ilf_fixture.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::testing {
namespace {

using ilf::Handover;

// Walks the ILF window's categories and forms against a table of what each choice should show.
// catalogue() builds the table, IlfFixture makes the choices a user would, and HandOverWindows
// provides something to observe when a form opens another window. Positions carry meaning
// throughout: a category's code and a form's number are their places in the lists, counted from 1.
// Forms of one category are mostly chosen one after another in the same open window, so a button
// caption left by an earlier form is part of what is expected. The later tests cover particular
// sequences of choices and the contents of the refilled lists.
struct FormCase {
  std::string_view form;
  std::string_view group;   // "" : no group shows
  std::string_view title;   // the group's caption afterwards
  std::string_view button;  // its "send" button's caption afterwards; "" : unchanged by the choice
  std::vector<std::string_view> refills = {};
  Handover opens = Handover::None;
};

// The code is both the item's position in the category list and the value expected in ilfCategory.
// The forms must stand in the order the window lists them, because their index plus one is
// compared with ilfForm.
struct CategoryCase {
  int code;
  std::string_view item;
  std::string_view caption;
  std::vector<FormCase> forms;
};

// Builds the whole table anew on each call. The views in it point at string literals, so the rows
// stay valid after the local arrays are gone.
std::vector<CategoryCase> catalogue() {
  // clang-format off
  using H = Handover;
  // Personality has eighteen forms in a regular pattern, three for each of six groups, so its rows
  // are computed instead of written out.
  std::vector<FormCase> personality;
  // Runs parallel to the refreshers below: the same index picks a group and the handler that
  // refills its list.
  const std::string_view traits[] = {"likes", "ethics", "fears", "humor", "motivations", "opinions"};
  const std::string_view refreshers[] = {"refresh_Likes_List",     "ILF_refresh_Ethics_List",
                                         "ILF_refresh_Fears_List", "ILF_refresh_Humor_List",
                                         "ILF_refresh_Motivations_List", "ILF_refresh_Opinions_List"};
  // Three blocks of six, add, edit and remove, each in the order of the traits. This is also the
  // order in which the window lists them, so the names cannot be regrouped by trait.
  const std::string_view names[] = {"Add (dis)Like",     "Add Ethic",           "Add Fear",
                                    "Add Humor",         "Add Motivation",      "Add Opinion",
                                    "Edit (dis)Like Strength", "Edit Ethic Strength", "Edit Fear Strength",
                                    "Edit Humor Strength", "Edit Motivation Strength", "Edit Opinion Strength",
                                    "Remove (dis)Like",  "Remove Ethic",        "Remove Fear",
                                    "Remove Humor",      "Remove Motivation",   "Remove Opinion"};
  // The block decides the button and the refill, and i % 6 decides the group. For example, i = 13
  // is "Remove Ethic": 13 % 6 = 1 gives the ethics group and its refresher, and the last branch
  // expects "&Remove".
  for (int i = 0; i < 18; ++i) {
    if (i < 6) personality.push_back({names[i], traits[i % 6], names[i], "&Send", {refreshers[i % 6]}});
    // The edit forms keep the caption the add form left ("&Send").
    else if (i < 12) personality.push_back({names[i], traits[i % 6], names[i], "&Send"});
    else personality.push_back({names[i], traits[i % 6], names[i], "&Remove", {refreshers[i % 6]}});
  }
  // Several forms share one group and differ in its caption and button: "Add Variant" and "Remove
  // Variant" both show addVariant, with "&Add" and "&Remove". An empty button means the choice
  // must leave the caption alone, not that the button is blank. A form that hands over has no
  // group, and its opens value selects the checks.
  return {
      {1, "Abstract", "Abstract Functions", {{"Standard Abstract Form", "standardAbstract", "Standard Abstract Form", ""}}},
      {2, "Action", "Action Functions",
       {{"Standard Actions Form", "standardActions", "Standard Actions Form", "", {"refreshILFActionList"}}}},
      {3, "Aspectual", "Aspectual Functions",
       {{"Standard Aspectual Form", "standardAspectual", "Standard Aspectual Form", "", {"ILF_refresh_Asp_TitleList"}}}},
      {4, "Associative", "Associative Functions",
       {{"Recursive Form", "recursiveForm", "Recursive Form", ""},
        {"Standard Associative Form", "", "", "", {}, H::AssociateObjects}}},
      {5, "Classification", "Classification Functions",
       {{"Standard Classifications Form", "standardClassifications", "Standard Classifications Form", "",
         {"refreshILFClassList"}}}},
      {6, "Comm. File", "Comm. File Functions",
       {{"Read File Line", "readFileLine", "Read File Line", ""},
        {"Write File Line", "writeFileLine", "Write File Line", ""}}},
      {7, "Comparative", "Comparative Functions",
       {{"Add Comparative Logic", "addComparativeLogic", "Add Comparative Logic", "&Add"},
        {"Remove Comparative Logic", "addComparativeLogic", "Remove Comparative Logic", "&Remove"}}},
      {8, "Conceptual", "Conceptual Functions",
       {{"Add Variant", "addVariant", "Add Variant", "&Add"},
        {"Assign Concept", "", "", "", {}, H::AssignConcept},
        {"Remove Variant", "addVariant", "Remove Variant", "&Remove"}}},
      {9, "Conversional", "Conversion Functions",
       {{"Add Conversion", "addConversion", "Add Conversion", "&Send"},
        {"Add Numeric Equality", "addNumericEquality", "Add Numeric Equality", ""},
        {"Remove Conversion", "addConversion", "Remove Conversion", "&Remove"}}},
      {10, "Direct", "Direct Functions",
       {{"Add Direct Relation", "addDirectRelation", "Add Direct Relation", "&Send"},
        {"Remove Direct Relation", "addDirectRelation", "Remove Direct Relation", "&Remove"}}},
      {11, "Fuzzy", "Fuzzy Functions",
       {{"Add Fuzzy Field", "addFuzzyField", "Add Fuzzy Field", ""},
        {"Add Fuzzy Unit", "addFuzzyUnit", "Add Fuzzy Unit", "", {"refreshILFFuzzyFieldList"}},
        {"Remove Fuzzy Field", "removeFuzzyField", "Remove Fuzzy Field", "", {"refreshILFRemoveFieldList"}},
        {"Remove Fuzzy Unit", "removeFuzzyUnit", "Remove Fuzzy Unit", ""}}},
      {12, "Mimic", "Mimic Functions",
       {{"Add Link", "addLink", "Add Link", "&Add"},
        {"Map Sentence", "mapSentence", "Map Sentence", ""},
        {"Remove Link", "addLink", "Remove Link", "&Remove"},
        {"Sort Map", "sortMap", "Sort Map", ""}}},
      {13, "Observation", "Observation Functions",
       {{"Add Environment Element", "", "", "", {}, H::AddElements},
        {"Remove Environment Element", "removeEnvironmentElement", "Remove Environment Element", ""},
        {"Remove Environment Object", "removeEnvironmentObject", "Remove Environment Object", ""}}},
      {14, "Omega", "Omega Functions",
       {{"Add Omega Logic", "addOmegaLogic", "Add Omega Logic", "&Send"},
        {"Remove Omega Logic", "addOmegaLogic", "Remove Omega Logic", "Rem&ove"},
        {"Run Condition Set", "runConditionSet", "Run Condition Set", ""}}},
      {15, "Personality", "Personality Functions", personality},
      {16, "Physical", "Physical Functions",
       {{"Change Memory Amount", "changeMemoryAmount", "Change Memory Amount", ""},
        {"Edit Emotion", "editEmotion", "Edit Emotion", ""}}},
      {17, "Planning", "Planning Functions",
       {{"Add Planning Data", "planning", "Add Planning Data", "&Send", {"refreshILFPlanningList"}},
        {"Remove Planning Data", "planning", "Remove Planning Data", "&Remove", {"refreshILFPlanningList"}}}},
      {18, "Quantum", "Quantum Functions",
       {{"Add Quantum Logic", "addQuantumLogic", "Add Quantum Logic", ""},
        {"Remove Quantum Logic", "addQuantumLogic", "Remove Quantum Logic", ""}}},
      {19, "Relational", "Relational Functions",
       {{"Add Relational Logic", "addRelationalLogic", "Add Relational Logic", "&Send"},
        {"Remove Relational Logic", "addRelationalLogic", "Remove Relational Logic", "&Remove"}}},
      {20, "Responsive", "Responsive Functions",
       {{"Add Responsive Logic", "addResponsiveLogic", "Add Responsive Logic", "&Send"},
        {"Remove Responsive Logic", "addResponsiveLogic", "Remove Responsive Logic", "&Remove"},
        {"Respond", "respond", "Respond", ""}}},
      {21, "Sig. File", "Signal File Functions",
       {{"Add Affected Signal", "addAffectedSignal", "Add Affected Signal", ""},
        {"Add Signal File", "addAffectedSignal", "Add Signal File", ""},
        {"Edit Signal File CheckRate", "addAffectedSignal", "Edit Signal File CheckRate", ""},
        {"Remove Affected Signal", "removeAffectedSignal", "Remove Affected Signal", ""},
        {"Remove Signal File", "removeSignalFile", "Remove Signal File", ""},
        {"Toggle Signal", "toggleSignal", "Toggle Signal", ""}}},
      {22, "Time", "Time Functions",
       {{"Add Timed Action", "addTimedAction", "Add Timed Action", ""},
        {"Change Tick Rate", "changeTickRate", "Change Tick Rate", ""},
        {"Remove Timed Action", "removeTimedAction", "Remove Timed Action", ""}}},
      // clang-format on
  };
}

// Stand-ins for the windows a form hands over to, where their families have
// not registered them: a window under the name, and openAC_ILF recording.
struct HandOverWindows {
  Id associate = 0, elements = 0;
  int assignCalls = 0;
  bool assignStub = false;
  // The handler registered here captures this object, so the object must stay at its address and
  // be alive whenever openAC_ILF runs.
  explicit HandOverWindows(App& app) {
    auto window = [&app](std::string_view name) {
      Id id = app.id(name);
      // A window already registered under the name is used as it is; a plain one is created only
      // when the lookup gives 0.
      if (id == 0) id = app.create(name, toolkit::Kind::Window, "stand-in", 0, 0, 0, 200, 100);
      return id;
    };
    associate = window("associateObjectsWindow");
    elements = window(names::kAddElementsWindow);
    assignStub = app.addHandler("openAC_ILF", [this] { ++assignCalls; }) >= 0;
  }
};

TEST(IlfCatalogue, EveryCategoryAndFormAsTheUserMeetsIt) {
  IlfFixture f;
  App& app = f.app;
  // Must exist before the first form is chosen, since some forms open these windows.
  HandOverWindows others(app);
  Id window = app.id(ilf::kIlfWindowName);

  // The category lists sort their 22 items: the code is the position.
  for (const CategoryCase& c : catalogue()) {
    EXPECT_EQ(toolkit::getItem(f.categoryList(), c.code), c.item) << c.code;
    // The same category list appears in the custom function window, and its codes must match too.
    // The check is skipped where that window is not present.
    if (Id other = app.id("defineCustomFunctionWindow.category")) {
      EXPECT_EQ(toolkit::getItem(other, c.code), c.item);
    }
  }

  for (const CategoryCase& c : catalogue()) {
    SCOPED_TRACE(std::string(c.item));
    // The order matters within a category. "Edit Ethic Strength" is expected to show "&Send" only
    // because "Add Ethic" was chosen earlier and set it.
    for (std::size_t n = 0; n < c.forms.size(); ++n) {
      const FormCase& fc = c.forms[n];
      SCOPED_TRACE(std::string(fc.form));
      // Each category afresh, and again after a form handed over.
      if (n == 0 || !toolkit::isVisible(window)) {
        // Clears the choice first, so the category is chosen from nothing even if it was the
        // current one. "Add Environment Element" needs this: it closes the window, and the next
        // Observation form has to start from a reopened one.
        toolkit::setIndex(f.categoryList(), 0);
        f.chooseCategory(c.item);
      }
      ASSERT_TRUE(toolkit::isVisible(window));
      EXPECT_EQ(app.ilfCategory, c.code);
      EXPECT_EQ(app.ilfTarget, 1);
      EXPECT_EQ(toolkit::getText(window), c.caption);
      std::vector<std::string> forms(c.forms.size());
      for (std::size_t k = 0; k < c.forms.size(); ++k) forms[k] = std::string(c.forms[k].form);
      // Fatal on a mismatch, because every later check for this category relies on the form's
      // index matching its position.
      ASSERT_EQ(f.items(f.formsList()), forms) << "sorted, the forms keep the catalogue's order";

      // Read before the choice, so that a form with an empty expected button can be checked for
      // leaving the caption unchanged.
      const std::string buttonBefore = fc.group.empty() ? std::string() : toolkit::getText(f.control(fc.group, "send"));
      // Noted beforehand so that a window left open by an earlier step cannot pass for one the
      // form opened.
      const bool associateBefore = toolkit::isVisible(others.associate);
      const int assignBefore = others.assignCalls;
      f.chooseForm(fc.form);
      EXPECT_EQ(app.ilfForm, static_cast<int>(n) + 1);

      switch (fc.opens) {
        case Handover::None: {
          // Exactly one group may show, so this also catches the previous form's group being left
          // visible.
          ASSERT_EQ(f.shownGroups(), std::vector<std::string>{std::string(fc.group)});
          EXPECT_EQ(toolkit::getText(f.ilf.group(fc.group)), fc.title);
          Id button = f.control(fc.group, "send");
          if (!fc.button.empty()) {
            EXPECT_EQ(toolkit::getText(button), fc.button);
          } else if (button) {
            EXPECT_EQ(toolkit::getText(button), buttonBefore);
          }
          std::vector<std::string> refills(fc.refills.begin(), fc.refills.end());
          // Compares names, order and count, so a form with no refills in the table must leave the
          // record empty.
          EXPECT_EQ(f.ilf.refilled, refills);
          break;
        }
        case Handover::AssociateObjects:
          EXPECT_FALSE(toolkit::isVisible(window)) << "the ILF window closes first";
          EXPECT_FALSE(associateBefore);
          EXPECT_TRUE(toolkit::isVisible(others.associate));
          // The flag tells the shared window that it was opened from a form. It is cleared again
          // after the close so that the remaining forms start from the same state.
          EXPECT_TRUE(logic::findRemoveLogicWindow(app)->assocForStatement);
          toolkit::requestClose(others.associate);
          logic::findRemoveLogicWindow(app)->assocForStatement = false;
          break;
        case Handover::AddElements:
          EXPECT_FALSE(toolkit::isVisible(window));
          EXPECT_TRUE(toolkit::isVisible(others.elements));
          // Step mode is set by the hand-over and undone below, again to keep later forms
          // independent of this one.
          EXPECT_TRUE(logic::findLogicWindow(app)->aeeStepMode);
          toolkit::requestClose(others.elements);
          logic::findLogicWindow(app)->aeeStepMode = false;
          break;
        case Handover::AssignConcept:
          if (others.assignStub) {
            // Compared with the count taken just before the choice, so exactly one call must come
            // from this form.
            EXPECT_EQ(others.assignCalls, assignBefore + 1);
          } else {
            EXPECT_TRUE(toolkit::isVisible(app.id("assignConceptWindow")));
            toolkit::requestClose(app.id("assignConceptWindow"));
          }
          // Assigning a concept has no group of its own, so any group shown for the previous form
          // must be gone.
          EXPECT_TRUE(f.shownGroups().empty());
          break;
      }
    }
  }
}

TEST(IlfCatalogue, FormChoicesThatLeaveOrSetWhatTheGroupShows) {
  IlfFixture f;
  App& app = f.app;
  f.chooseCategory("Personality");
  // Position 13 is "Remove (dis)Like": the likes group, button "&Remove".
  td::selectItem(f.formsList(), 13);
  // Chosen by position instead of by name, which ties the thirteenth item to the first of the
  // remove forms.
  EXPECT_EQ(f.shownGroups(), std::vector<std::string>{"likes"});
  EXPECT_EQ(toolkit::getText(f.ilf.group("likes")), "Remove (dis)Like");
  EXPECT_EQ(toolkit::getText(f.control("likes", "send")), "&Remove");
  // An edit-strength form after a remove form keeps "&Remove".
  f.chooseForm("Remove Humor");
  // The edit form changes the group's caption but not its button. In the catalogue walk the same
  // form shows "&Send", because there an add form came before it.
  f.chooseForm("Edit Humor Strength");
  EXPECT_EQ(f.shownGroups(), std::vector<std::string>{"humor"});
  EXPECT_EQ(toolkit::getText(f.ilf.group("humor")), "Edit Humor Strength");
  EXPECT_EQ(toolkit::getText(f.control("humor", "send")), "&Remove");

  // The signal-file forms hide the line row and its "&Send"; the affected
  // signal form shows them again.
  toolkit::setIndex(f.categoryList(), 0);
  f.chooseCategory("Sig. File");
  EXPECT_EQ(toolkit::getText(app.id(ilf::kIlfWindowName)), "Signal File Functions");
  EXPECT_TRUE(f.shownGroups().empty()) << "the other category's group is hidden";
  f.chooseForm("Add Signal File");
  for (std::string_view key : ilf::lineRowKeys())
    EXPECT_FALSE(toolkit::isVisible(f.control("addAffectedSignal", key))) << key;
  // Only the line row is hidden; the file field of the same group stays in use.
  EXPECT_TRUE(toolkit::isVisible(f.control("addAffectedSignal", "file")));
  f.chooseForm("Add Affected Signal");
  for (std::string_view key : ilf::lineRowKeys())
    EXPECT_TRUE(toolkit::isVisible(f.control("addAffectedSignal", key))) << key;

  // The removal forms set their headings and list the signal files.
  app.workbench.agent[TableId::SignalFiles] =
      Value::list({Value::list({Value::text("/tmp/a.sig"), Value(10), Value::list()}),
                   Value::list({Value::text("/tmp/b.sig"), Value(5), Value::list()})});
  // The table is filled before this choice because choosing the form is what fills the list.
  f.chooseForm("Remove Affected Signal");
  EXPECT_EQ(toolkit::getText(f.control("removeAffectedSignal", "filesHeading")), "Signal Files:");
  EXPECT_EQ(toolkit::getText(f.control("removeAffectedSignal", "signalsHeading")), "Affected Signals:");
  // Each entry of the table is itself a list, and its first value is the text shown.
  EXPECT_EQ(f.items(f.control("removeAffectedSignal", "files")),
            (std::vector<std::string>{"/tmp/a.sig", "/tmp/b.sig"}));
  f.chooseForm("Remove Signal File");
  EXPECT_EQ(toolkit::getText(f.control("removeSignalFile", "heading")), "Signal Files:");
  EXPECT_EQ(f.items(f.control("removeSignalFile", "files")), (std::vector<std::string>{"/tmp/a.sig", "/tmp/b.sig"}));

  // Opening the window again after a form was shown leaves no group visible
  // and no form chosen; the category stays.
  f.chooseForm("Toggle Signal");
  toolkit::hideControl(app.id(ilf::kIlfWindowName));
  // Hiding and opening again runs the window's open handling while the category is still chosen,
  // which is what resets the form.
  toolkit::openWindow(app.id(ilf::kIlfWindowName));
  EXPECT_TRUE(f.shownGroups().empty());
  EXPECT_EQ(toolkit::getIndex(f.formsList()), 0);
  EXPECT_EQ(toolkit::getText(app.id(ilf::kIlfWindowName)), "Signal File Functions");

  // The global refresh runs the window's open and form handlers as well: the
  // forms are listed again with none chosen, and no group shows.
  f.chooseForm("Toggle Signal");
  // "Toggle Signal" was chosen just before, so there is a shown group and a chosen form for the
  // refresh to clear.
  app.refreshAll();
  EXPECT_TRUE(toolkit::isVisible(app.id(ilf::kIlfWindowName)));
  EXPECT_TRUE(f.shownGroups().empty());
  // The six signal-file forms, listed once: a refresh that appended to the list would give twelve.
  EXPECT_EQ(f.items(f.formsList()).size(), 6u);
  // The form number goes back to 0, matching a list with nothing chosen, while the category code
  // survives.
  EXPECT_EQ(app.ilfForm, 0);
  EXPECT_EQ(app.ilfCategory, 21);
}

TEST(IlfCatalogue, TheRefilledListsShowTheAgent) {
  IlfFixture f;
  App& app = f.app;
  Agent& agent = app.workbench.agent;
  // The agent's tables are filled before any form is chosen, since the lists are read from them at
  // that moment. For an action the list shows the second value, "wave"; for the two tables below
  // it shows the first.
  agent[TableId::Actions] =
      Value::list({Value::list({Value(1), Value::text("wave"), Value::text("/bin/true"), Value::text("")})});
  agent[TableId::Classifications] = Value::list({Value::list({Value::text("colours"), Value::list()})});
  agent[TableId::AspectualLogic] = Value::list({Value::list({Value::text("tree"), Value::list(), Value::list()})});
  f.chooseCategory("Action");
  f.chooseForm("Standard Actions Form");
  EXPECT_EQ(f.items(f.control("standardActions", "actions")), std::vector<std::string>{"wave"});
  // Back to no category before the next one is chosen, as in the catalogue walk.
  toolkit::setIndex(f.categoryList(), 0);
  f.chooseCategory("Classification");
  f.chooseForm("Standard Classifications Form");
  EXPECT_EQ(f.items(f.control("standardClassifications", "classes")), std::vector<std::string>{"colours"});
  toolkit::setIndex(f.categoryList(), 0);
  f.chooseCategory("Aspectual");
  f.chooseForm("Standard Aspectual Form");
  EXPECT_EQ(f.items(f.control("standardAspectual", "titles")), std::vector<std::string>{"tree"});
}

}  // namespace
}  // namespace quenlor::ui::testing
