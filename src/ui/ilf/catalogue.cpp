/*
 * Holds the tables behind the category and form lists and finds what choosing a form does. The
 * tables are tied by position: a category's code is its place in ilfCategories() counted from 1, a
 * form's number is its place in that category's forms, and formEffects() refers to both by number.
 * The personality rows are derived from the category table, while the others are written out.
 * formEffect() walks the finished table from the top and takes the first match. The tables are
 * built on first use and not changed afterwards, so pointers and views into them stay valid until
 * exit.
 */
#include "ui/ilf/catalogue.hpp"

#include <string>

namespace quenlor::ui::ilf {

// The order is part of the contract. Inserting a category shifts the codes of those after it, and
// formEffects() and personalityEffects() use these codes as plain numbers; reordering the forms
// inside a category shifts the form numbers in the same way.
const std::vector<IlfCategory>& ilfCategories() {
  static const std::vector<IlfCategory> categories = {
      {"Abstract", "Abstract Functions", {"Standard Abstract Form"}},
      {"Action", "Action Functions", {"Standard Actions Form"}},
      {"Aspectual", "Aspectual Functions", {"Standard Aspectual Form"}},
      {"Associative", "Associative Functions", {"Recursive Form", "Standard Associative Form"}},
      {"Classification", "Classification Functions", {"Standard Classifications Form"}},
      {"Comm. File", "Comm. File Functions", {"Read File Line", "Write File Line"}},
      {"Comparative", "Comparative Functions", {"Add Comparative Logic", "Remove Comparative Logic"}},
      {"Conceptual", "Conceptual Functions", {"Add Variant", "Assign Concept", "Remove Variant"}},
      {"Conversional", "Conversion Functions", {"Add Conversion", "Add Numeric Equality", "Remove Conversion"}},
      {"Direct", "Direct Functions", {"Add Direct Relation", "Remove Direct Relation"}},
      {"Fuzzy", "Fuzzy Functions", {"Add Fuzzy Field", "Add Fuzzy Unit", "Remove Fuzzy Field", "Remove Fuzzy Unit"}},
      {"Mimic", "Mimic Functions", {"Add Link", "Map Sentence", "Remove Link", "Sort Map"}},
      {"Observation",
       "Observation Functions",
       {"Add Environment Element", "Remove Environment Element", "Remove Environment Object"}},
      {"Omega", "Omega Functions", {"Add Omega Logic", "Remove Omega Logic", "Run Condition Set"}},
      {"Personality",
       "Personality Functions",
       {"Add (dis)Like", "Add Ethic", "Add Fear", "Add Humor", "Add Motivation", "Add Opinion",
        "Edit (dis)Like Strength", "Edit Ethic Strength", "Edit Fear Strength", "Edit Humor Strength",
        "Edit Motivation Strength", "Edit Opinion Strength", "Remove (dis)Like", "Remove Ethic", "Remove Fear",
        "Remove Humor", "Remove Motivation", "Remove Opinion"}},
      {"Physical", "Physical Functions", {"Change Memory Amount", "Edit Emotion"}},
      {"Planning", "Planning Functions", {"Add Planning Data", "Remove Planning Data"}},
      {"Quantum", "Quantum Functions", {"Add Quantum Logic", "Remove Quantum Logic"}},
      {"Relational", "Relational Functions", {"Add Relational Logic", "Remove Relational Logic"}},
      {"Responsive", "Responsive Functions", {"Add Responsive Logic", "Remove Responsive Logic", "Respond"}},
      {"Sig. File",
       "Signal File Functions",
       {"Add Affected Signal", "Add Signal File", "Edit Signal File CheckRate", "Remove Affected Signal",
        "Remove Signal File", "Toggle Signal"}},
      {"Time", "Time Functions", {"Add Timed Action", "Change Tick Rate", "Remove Timed Action"}},
  };
  return categories;
}

// Code 1 gives element 0 and code 22 the last one; 0 and 23 give nullptr, so a list index of 0 can
// be passed in unchecked.
const IlfCategory* ilfCategory(int code) {
  const auto& all = ilfCategories();
  return code >= 1 && code <= static_cast<int>(all.size()) ? &all[static_cast<std::size_t>(code - 1)] : nullptr;
}

namespace {

// The personality forms: Add 1-6, Edit ... Strength 7-12, Remove 13-18, each
// run over the traits in this order.
struct Trait {
  // Key of the form group that serves the add, edit and remove forms of this trait.
  std::string_view group;
  std::string_view refresher;
};
// The order must follow the Personality forms, which run through like, ethic, fear, humor,
// motivation and opinion three times; personalityEffects() pairs the two by index alone.
constexpr Trait kTraits[] = {
    // clang-format off
    {"likes", "refresh_Likes_List"},         {"ethics", "ILF_refresh_Ethics_List"},
    {"fears", "ILF_refresh_Fears_List"},     {"humor", "ILF_refresh_Humor_List"},
    {"motivations", "ILF_refresh_Motivations_List"}, {"opinions", "ILF_refresh_Opinions_List"},
    // clang-format on
};

std::vector<FormEffect> personalityEffects() {
  std::vector<FormEffect> out;
  // Element 14 is category code 15, Personality, the code written into the rows below.
  const auto& forms = ilfCategories()[14].forms;
  for (int i = 0; i < 18; ++i) {
    // clang-format off
    const Trait& t = kTraits[i % 6];
    // The form's own name becomes the group's caption, which is how one group serves three forms.
    // The view points into the static category table, so it outlives this function.
    std::string_view name = forms[static_cast<std::size_t>(i)];
    // The remainder picks the trait and the range picks the action. For i = 13, 13 % 6 = 1 gives
    // ethics and i >= 12 gives removal: form 14, "Remove Ethic", with button "&Remove". For i = 8
    // the trait is fears and the row is form 9, "Edit Fear Strength", with no button caption and
    // no refill.
    if (i < 6) out.push_back({15, i + 1, t.group, name, "&Send", {t.refresher}});
    else if (i < 12) out.push_back({15, i + 1, t.group, name, ""});
    else out.push_back({15, i + 1, t.group, name, "&Remove", {t.refresher}});
    // clang-format on
  }
  return out;
}

}  // namespace

// The rows are gathered once, on the first call, in category order. Within a category a row with
// form 0 has to stand after the rows for particular forms, since the search stops at the first
// match.
const std::vector<FormEffect>& formEffects() {
  static const std::vector<FormEffect> effects = [] {
    using H = Handover;
    // Values left off the end of a row take the defaults of FormEffect. Add and remove forms often
    // share a group and differ in captions alone, such as addComparativeLogic for forms 1 and 2 of
    // category 7. Rows with a handover name no group, because a window opens instead.
    std::vector<FormEffect> e = {
        // clang-format off
        {1, 0, "standardAbstract", "", ""},
        {2, 0, "standardActions", "", "", {"refreshILFActionList"}},
        {3, 0, "standardAspectual", "", "", {"ILF_refresh_Asp_TitleList"}},
        {4, 2, "", "", "", {}, H::AssociateObjects},
        {4, 0, "recursiveForm", "", ""},
        {5, 0, "standardClassifications", "", "", {"refreshILFClassList"}},
        {6, 1, "readFileLine", "", ""},
        {6, 0, "writeFileLine", "", ""},
        {7, 1, "addComparativeLogic", "Add Comparative Logic", "&Add"},
        {7, 2, "addComparativeLogic", "Remove Comparative Logic", "&Remove"},
        {8, 1, "addVariant", "Add Variant", "&Add"},
        {8, 2, "", "", "", {}, H::AssignConcept},
        {8, 3, "addVariant", "Remove Variant", "&Remove"},
        {9, 1, "addConversion", "Add Conversion", "&Send"},
        {9, 2, "addNumericEquality", "", ""},
        {9, 3, "addConversion", "Remove Conversion", "&Remove"},
        {10, 1, "addDirectRelation", "Add Direct Relation", "&Send"},
        {10, 0, "addDirectRelation", "Remove Direct Relation", "&Remove"},
        {11, 1, "addFuzzyField", "", ""},
        {11, 2, "addFuzzyUnit", "", "", {"refreshILFFuzzyFieldList"}},
        {11, 3, "removeFuzzyField", "Remove Fuzzy Field", "", {"refreshILFRemoveFieldList"}, H::None, true, false,
         {{"fieldLabel", "Field Name"}}},
        {11, 4, "removeFuzzyUnit", "", ""},
        {12, 1, "addLink", "Add Link", "&Add"},
        {12, 2, "mapSentence", "", ""},
        {12, 3, "addLink", "Remove Link", "&Remove"},
        {12, 4, "sortMap", "", ""},
        {13, 1, "", "", "", {}, H::AddElements},
        {13, 2, "removeEnvironmentElement", "", ""},
        {13, 3, "removeEnvironmentObject", "", ""},
        {14, 1, "addOmegaLogic", "Add Omega Logic", "&Send"},
        {14, 2, "addOmegaLogic", "Remove Omega Logic", "Rem&ove"},
        {14, 3, "runConditionSet", "", ""},
    };
    for (FormEffect& p : personalityEffects()) e.push_back(std::move(p));
    // Forms 1 to 3 of category 21 share addAffectedSignal and are told apart by the caption and
    // the line row, which is on for form 1 and off for 2 and 3. Forms 4 and 5 also ask for the
    // signal-file paths and set their headings.
    std::vector<FormEffect> rest = {
        {16, 1, "changeMemoryAmount", "", ""},
        {16, 2, "editEmotion", "", ""},
        {17, 1, "planning", "Add Planning Data", "&Send", {"refreshILFPlanningList"}},
        {17, 2, "planning", "Remove Planning Data", "&Remove", {"refreshILFPlanningList"}},
        {18, 1, "addQuantumLogic", "Add Quantum Logic", ""},
        {18, 2, "addQuantumLogic", "Remove Quantum Logic", ""},
        {19, 1, "addRelationalLogic", "Add Relational Logic", "&Send"},
        {19, 2, "addRelationalLogic", "Remove Relational Logic", "&Remove"},
        {20, 1, "addResponsiveLogic", "Add Responsive Logic", "&Send"},
        {20, 2, "addResponsiveLogic", "Remove Responsive Logic", "&Remove"},
        {20, 3, "respond", "", ""},
        {21, 1, "addAffectedSignal", "Add Affected Signal", "", {}, H::None, true},
        {21, 2, "addAffectedSignal", "Add Signal File", "", {}, H::None, false},
        {21, 3, "addAffectedSignal", "Edit Signal File CheckRate", "", {}, H::None, false},
        {21, 4, "removeAffectedSignal", "Remove Affected Signal", "", {}, H::None, true, true,
         {{"filesHeading", "Signal Files:"}, {"signalsHeading", "Affected Signals:"}}},
        {21, 5, "removeSignalFile", "Remove Signal File", "", {}, H::None, true, true, {{"heading", "Signal Files:"}}},
        {21, 6, "toggleSignal", "Toggle Signal", ""},
        {22, 1, "addTimedAction", "", ""},
        {22, 2, "changeTickRate", "", ""},
        {22, 3, "removeTimedAction", "", ""},
        // clang-format on
    };
    for (FormEffect& r : rest) e.push_back(std::move(r));
    return e;
  }();
  return effects;
}

const FormEffect* formEffect(int category, int form) {
  // Form 0 marks a catch-all row in the table, so without this test a call with no form chosen
  // would match such a row and show its group.
  if (form <= 0) return nullptr;
  for (const FormEffect& e : formEffects()) {
    // In category 6, form 1 meets its own row and gives readFileLine, while form 2 passes that row
    // and is caught by form 0, giving writeFileLine. In category 4, form 2 opens a window and form
    // 1 falls through to recursiveForm.
    if (e.category == category && (e.form == form || e.form == 0)) return &e;
  }
  return nullptr;
}

// Labels and the send button are listed along with the fields, so code that walks the keys covers
// the row as a whole.
const std::vector<std::string_view>& lineRowKeys() {
  static const std::vector<std::string_view> keys = {"lineLabel", "line",      "togglesLabel", "signal",
                                                     "toggle",    "whenLabel", "input",        "send"};
  return keys;
}

}  // namespace quenlor::ui::ilf
