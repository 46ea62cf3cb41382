/*
 * Holds the fixed contents of many lists and fields as tables of rows, in three groups that are
 * each built on first use and then kept. A row carries a label, the texts, the target controls
 * with their sorted flag, and where needed a control name with a number or pairs of field and
 * text. Texts come either from literals or from the vocabulary tables, which texts() turns into
 * strings. The work here is pure data: no control is touched.
 */
#include "ui/startup/fixed_lists.hpp"

#include "core/concept_categories.hpp"
#include "core/value.hpp"
#include "core/vocabulary_tables.hpp"

namespace quenlor::ui {

namespace {

// Joins the tables in the order given, keeping each table's own order and any duplicates. The
// pointers are followed without a check, so each must point to a live table; an empty table adds
// nothing.
std::vector<std::string> texts(std::initializer_list<const Value*> tables) {
  std::vector<std::string> out;
  for (const Value* table : tables) {
    for (std::size_t i = 0; i < table->size(); ++i) out.push_back(toString((*table)[i]));
  }
  return out;
}

// Base names come first, then link names, then input and output names. Rows 5.1 and 7.2 both use
// this list, so they offer the same maps.
std::vector<std::string> allMapNames() { return texts({&baseMapNames(), &linkMapNames(), &ioMapNames()}); }

std::vector<std::string> percentages() {
  std::vector<std::string> out;
  // Gives 100 texts, "1%" to "100%", with the text for i at index i - 1. Their targets are
  // unsorted because ordering by text would put "10%" before "2%".
  for (int i = 1; i <= 100; ++i) out.push_back(std::to_string(i) + "%");
  return out;
}

// Names for the flag that goes with each target control, so the rows below can be read without
// knowing what a bare true or false means.
constexpr bool kSorted = true;
constexpr bool kUnsorted = false;

}  // namespace

// Row 5.6 takes its texts from here, so other users of this function see the same targets in the
// same order.
const std::vector<std::string>& assignmentTargets() { return conceptCategoryTexts(); }

// The order is not that of the arrow numbers: "logicWindow.direct.arrow6" stands right after
// arrow2, at index 3. Go by name, not by position, to find a particular arrow.
const std::vector<std::string_view>& arrowButtons() {
  static const std::vector<std::string_view> buttons = {
      // clang-format off
      "findLinkWindow.arrow",        "logicWindow.direct.arrow1",      "logicWindow.direct.arrow2",
      "logicWindow.direct.arrow6",   "logicWindow.direct.arrow3",      "logicWindow.direct.arrow4",
      "logicWindow.direct.arrow5",   "logicWindow.comparative.arrow1", "logicWindow.comparative.arrow2",
      "logicWindow.comparative.arrow3", "logicWindow.comparative.arrow4",
      // clang-format on
  };
  return buttons;
}

const std::vector<FixedListRow>& firstFixedLists() {
  // The lambda runs once, on the first call, and the rows keep the texts read at that moment. The
  // vocabulary tables must therefore be filled before then, and a later change to them does not
  // reach these rows.
  static const std::vector<FixedListRow> rows = [] {
    std::vector<std::string> components = texts({&componentNames()});
    // These three entries are not taken from componentNames(), so they are added to a local copy
    // and the vocabulary table stays as it is.
    components.insert(components.end(), {"AExtension", "Actions Ext.", "ILExtension"});
    // Labels are texts, not numbers: "5.10" follows "5.9" and differs from "5.1". The control name
    // after the targets repeats one of that row's own targets, as
    // "ilfWindow.readFileLine.inputType" does in row 5.9, so renaming a control means changing
    // both places.
    return std::vector<FixedListRow>{
        // clang-format off
        {"4", percentages(),
         {{"logicWindow.quantum.percent", kUnsorted}, {"ilfWindow.addQuantumLogic.percent", kUnsorted}}},
        {"5.1", allMapNames(), {{"createOutputFileWindow.lists", kSorted}}},
        {"5.2", texts({&logicNames()}), {{"createOutputFileWindow.logics", kSorted}}},
        {"5.3", components, {{"createOutputFileWindow.components", kSorted}}},
        {"5.4", {"Associative", "Actions", "Inductive Learning", "Effects", "Conditions"},
         {{"logicWindow.omega.logicExtensions", kSorted}}},
        {"5.5", {"Text", "Value"}, {{"assignConceptWindow.parameterKind", kUnsorted}}},
        {"5.6", assignmentTargets(), {{"assignConceptWindow.target", kUnsorted}}},
        {"5.7", texts({&environmentNames()}), {{"createOutputFileWindow.environment", kSorted}}},
        {"5.8", {"Bar Graph", "Blend", "Equalizer", "Gradiant", "Tri-Blend"},
         {{"environmentWindow.emotionDisplayStyle", kUnsorted}}, "environmentWindow.emotionDisplayStyle", 3},
        {"5.9", {"Text", "Value"},
         {{"logicWindow.conceptual.initialVariantType", kUnsorted},
          {"ilfWindow.addVariant.type", kUnsorted},
          {"ilfWindow.readFileLine.inputType", kUnsorted}},
         "ilfWindow.readFileLine.inputType", 1},
        {"5.10", {"Likes", "Dislikes"},
         {{"logicWindow.personality.likes.likeKind", kUnsorted}, {"ilfWindow.likes.likeKind", kUnsorted}},
         "logicWindow.personality.likes.likeKind", 1},
        {"5.11", {"On", "Off", "Both"},
         {{"environmentWindow.signalFiles.toggle", kSorted}, {"ilfWindow.addAffectedSignal.toggle", kSorted}},
         "environmentWindow.signalFiles.toggle", 1},
        {"5.12", {"Second", "Minute"},
         {{"environmentWindow.setTimer.unit", kUnsorted}, {"ilfWindow.changeTickRate.unit", kUnsorted}}},
        // clang-format on
    };
  }();
  return rows;
}

const std::vector<FixedListRow>& nextFixedLists() {
  static const std::vector<FixedListRow> rows = [] {
    // Collects the ten targets of row 7.7, relations 1 to 5 in each of two windows. Relation 6 is
    // left out because it offers other texts and has its own row, 9.
    std::vector<ListTarget> directRelations;
    for (std::string_view n :
         {"logicWindow.direct.relation1", "logicWindow.direct.relation2", "logicWindow.direct.relation3",
          "logicWindow.direct.relation4", "logicWindow.direct.relation5", "ilfWindow.addDirectRelation.relation1",
          "ilfWindow.addDirectRelation.relation2", "ilfWindow.addDirectRelation.relation3",
          "ilfWindow.addDirectRelation.relation4", "ilfWindow.addDirectRelation.relation5"}) {
      // The view n points at a string literal, so it stays valid after the loop's own list is
      // gone.
      directRelations.push_back({n, kSorted});
    }
    // Some rows have no texts or targets. Row 8 holds just pairs of field and text, with texts
    // that row 7.7 also offers, and the two rows labelled "10" hold just a control name and a
    // number. Those two name lists that rows 7.7 and 7.2 target, and stand after them. As "10"
    // occurs twice, a label does not identify a single row.
    return std::vector<FixedListRow>{
        // clang-format off
        {"7.1", texts({&fieldTemplates()}),
         {{"associateObjectsWindow.associate.object1", kSorted}, {"associateObjectsWindow.associate.object2", kSorted}}},
        {"7.2", allMapNames(),
         {{"findLinkWindow.map", kSorted}, {"ilfWindow.addLink.map", kSorted}, {"ilfWindow.sortMap.map", kSorted}},
         "findLinkWindow.map", 1},
        {"7.3", {"Increases", "Decreases"},
         {{"logicWindow.planning.direction", kUnsorted}, {"ilfWindow.planning.direction", kUnsorted}},
         "logicWindow.planning.direction", 1},
        {"7.4", {"Part", "Title"}, {{"logicWindow.planning.activatedBy", kUnsorted}}, "logicWindow.planning.activatedBy", 1},
        {"7.5", texts({&effectTemplates()}), {{"logicWindow.actions.internal", kSorted}}},
        {"7.6",
         {"Action", "Aspectual", "Classification", "Comm. File", "Conversional", "Direct", "Abstract", "Associative",
          "Comparative", "Conceptual", "Fuzzy", "Planning", "Quantum", "Omega", "Relational", "Responsive",
          "Personality", "Observation", "Physical", "Sig. File", "Time", "Mimic"},
         {{"logicWindow.inductive.category", kSorted}, {"defineCustomFunctionWindow.category", kSorted}}},
        {"7.7", {"Doesn't Equal", "Equals", "Infers"}, directRelations},
        {"8", {}, {}, {}, 0,
         {{"logicWindow.direct.field1", "Equals"},
          {"logicWindow.direct.field2", "Doesn't Equal"},
          {"logicWindow.direct.field3", "Equals"},
          {"logicWindow.direct.field4", "Equals"},
          {"logicWindow.direct.field5", "Equals"}}},
        {"9", {"Is Always", "Is Never"},
         {{"logicWindow.direct.relation6", kSorted}, {"ilfWindow.addDirectRelation.relation6", kSorted}}, {}, 0,
         {{"logicWindow.direct.field6", "Is Always"}}},
        {"10", {}, {}, "logicWindow.direct.relation1", 1},
        {"10", {}, {}, "findLinkWindow.map", 1},
        // clang-format on
    };
  }();
  return rows;
}

const std::vector<FixedListRow>& lastFixedLists() {
  static const std::vector<FixedListRow> rows = [] {
    const std::vector<std::string> has = {"Has More", "Has The Same", "Has Less", "Is More", "Is The Same", "Is Less"};
    // Ends up with fourteen targets for row 12.4: this one, the twelve degree lists of the loop,
    // and the matching "ilfWindow" list added last.
    std::vector<ListTarget> degree = {{"logicWindow.relational.anythingWith", kSorted}};
    for (std::string_view name :
         {"logicWindow.personality.likes.degree", "logicWindow.personality.humor.degree",
          "logicWindow.personality.fears.degree", "logicWindow.personality.motivations.degree",
          "logicWindow.personality.ethics.degree", "logicWindow.personality.opinions.degree", "ilfWindow.likes.degree",
          "ilfWindow.humor.degree", "ilfWindow.fears.degree", "ilfWindow.motivations.degree", "ilfWindow.ethics.degree",
          "ilfWindow.opinions.degree"}) {
      degree.push_back({name, kSorted});
    }
    degree.push_back({"ilfWindow.addRelationalLogic.anythingWith", kSorted});
    // The order of the rows is not that of the labels, since 13 stands between 12.2 and 12.3. Its
    // field texts repeat entries of the two rows before it: "Has More" is from 12.1 and "Always
    // Has More" from 12.2. A change of wording there has to be made in row 13 as well.
    return std::vector<FixedListRow>{
        // clang-format off
        {"12.1", has,
         {{"logicWindow.comparative.relation1", kSorted},
          {"logicWindow.comparative.relation2", kSorted},
          {"logicWindow.comparative.relation3", kSorted},
          {"ilfWindow.addComparativeLogic.relation1", kSorted},
          {"ilfWindow.addComparativeLogic.relation2", kSorted},
          {"ilfWindow.addComparativeLogic.relation3", kSorted}}},
        {"12.2",
         {"Always Has More", "Always Has The Same", "Always Has Less", "Is Always More", "Is Always The Same",
          "Is Always Less"},
         {{"logicWindow.comparative.relation4", kSorted}, {"ilfWindow.addComparativeLogic.relation4", kSorted}}},
        {"13", {}, {}, {}, 0,
         {{"logicWindow.comparative.field1", "Has More"},
          {"logicWindow.comparative.field2", "Has The Same"},
          {"logicWindow.comparative.field3", "Has Less"},
          {"logicWindow.comparative.field4", "Always Has More"}}},
        {"12.3", {"More Than", "Equal To", "Less Than"},
         {{"logicWindow.relational.comparison", kSorted}, {"ilfWindow.addRelationalLogic.comparison", kSorted}}},
        {"12.4", {"Under", "Over", "The Same As"}, degree, "logicWindow.personality.likes.degree", 1},
        {"12.5", {"More", "Less"},
         {{"logicWindow.conversional.times", kSorted}, {"ilfWindow.addConversion.times", kSorted}}},
        {"12.6", {"Plus", "Minus"},
         {{"logicWindow.conversional.plusMinus", kSorted}, {"ilfWindow.addConversion.plusMinus", kSorted}}},
        {"12.7", {"Title", "Part"}, {{"logicWindow.quantum.in", kSorted}}, "logicWindow.quantum.in", 2},
        {"12.8", {"Increasing", "Decreasing"},
         {{"logicWindow.quantum.direction", kSorted}, {"ilfWindow.addQuantumLogic.direction", kSorted}}},
        // clang-format on
    };
  }();
  return rows;
}

}  // namespace quenlor::ui
