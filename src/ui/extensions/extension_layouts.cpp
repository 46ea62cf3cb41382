/*
 * Describes the extension windows and their controls as static tables. Small helpers each build
 * one ControlRow, one function per window returns its rows, and extensionWindows joins those
 * functions to captions, positions, styles and handler names. Controls and handlers are tied to
 * the editors by text alone: a name here must equal the one the editor looks up or registers.
 */
#include "ui/extensions/extension_layouts.hpp"

#include "ui/logic/inductive_editors.hpp"

namespace quenlor::ui::extensions {

using toolkit::Kind;
namespace st = toolkit::style;

namespace {

// Left-aligned text. Fields not given keep their defaults, and callers chain named, in or onChange
// onto the returned row.
constexpr ControlRow label(std::string_view text, int x, int y, int w, int h) {
  return {Kind::LText, text, x, y, w, h};
}
// Right-aligned text, for a caption that should end next to the box on its right.
constexpr ControlRow right(std::string_view text, int x, int y, int w, int h) {
  return {Kind::RText, text, x, y, w, h};
}
constexpr ControlRow edit(std::string_view text, int x, int y, int w, int h) {
  return {Kind::EditText, text, x, y, w, h};
}
// Unsorted unless a style is passed. Leave it so for lists whose line numbers are used as table
// positions.
constexpr ControlRow list(int x, int y, int w, int h, unsigned style = 0) {
  return {Kind::List, "", x, y, w, h, style};
}
// With no handler argument the name is empty, as for the two "&Browse" buttons.
constexpr ControlRow button(std::string_view text, int x, int y, int w, int h, std::string_view handler = {}) {
  return ControlRow{Kind::PushButton, text, x, y, w, h}.onClick(handler);
}
constexpr ControlRow group(std::string_view text, int x, int y, int w, int h) {
  return {Kind::Group, text, x, y, w, h};
}

}  // namespace

// Built on the first call and returned by reference from then on, like the other tables here, so
// references to its rows remain valid.
const std::vector<ControlRow>& customFunctionRows() {
  // Control names come from constants in the logic namespace, shared with the code that edits this
  // window. The access keys M, S, R and C are all different, which a new button should respect.
  static const std::vector<ControlRow> rows = {
      label("When input is", 10, 17, 70, 20),
      edit("", 80, 10, 160, 20).named(logic::kCustomFunctionInput),
      label("Perform Internal", 10, 37, 90, 20),
      list(103, 32, 100, 23, st::kSorted).named(logic::kCustomFunctionCategory).onChange("fTypeSele"),
      label("function.", 205, 37, 40, 20),
      label("Matching Functions:", 10, 53, 100, 20),
      list(10, 70, 230, 123).named(logic::kCustomFunctionMatching),
      button("Remove &Match", 10, 190, 230, 20, "RemoveILP"),
      label("C. Function Title", 10, 222, 85, 20),
      edit("", 95, 215, 145, 20).named(logic::kCustomFunctionTitle),
      button("&Send", 50, 247, 50, 25, "SendILe"),
      button("&Remove", 100, 247, 50, 25, "RemoveILe"),
      button("&Clear", 150, 247, 50, 25, "ClearILe"),
  };
  return rows;
}

const std::vector<ControlRow>& customActionRows() {
  using namespace customaction;
  // None of the four lists is sorted: the view, load and remove handlers use the selected line as
  // a position in the underlying table, and sorting would make them act on another entry. Controls
  // placed in NameGroup have coordinates relative to it, so the name box at 10, 17 in the group at
  // 120, 305 appears at 130, 322.
  static const std::vector<ControlRow> rows = {
      label("Actions:", 10, 10, 100, 20),
      list(10, 30, 100, 103).named("defineCustomActionWindow.actions"),
      button("View", 10, 125, 100, 20, "ViewActionAP"),
      button("Add", 10, 145, 100, 20, "apAa"),
      label("Custom Functions:", 130, 10, 100, 20),
      list(130, 30, 100, 103).named("defineCustomActionWindow.customFunctions"),
      button("View", 130, 125, 100, 20, "ViewCustomFuncAP"),
      button("Add", 130, 145, 100, 20, "apAcf"),
      label("Custom Actions:", 10, 170, 100, 20),
      list(10, 190, 100, 103).named("defineCustomActionWindow.customActions"),
      button("Load", 10, 285, 100, 20, "apcaC"),
      button("Add", 10, 305, 100, 20, "apcaA"),
      button("Remove", 10, 325, 100, 20, "RemCA"),
      label("New Action:", 130, 170, 100, 20),
      list(130, 190, 100, 103).named("defineCustomActionWindow.newAction"),
      button("Remove", 130, 285, 100, 20, "RemNA"),
      group("Custom Action Name", 120, 305, 120, 65),
      edit("<Name>", 10, 17, 100, 20).named("defineCustomActionWindow.name").in(NameGroup),
      button("Add", 10, 40, 100, 20, "apcaB").in(NameGroup),
  };
  return rows;
}

const std::vector<ControlRow>& conditionSetRows() {
  // Clicking a set runs "refreshSubEC", so the list on the right can follow the selection. The two
  // remove buttons use different access keys, R for a whole set and M for a single part, and the
  // remaining buttons take A and C.
  static const std::vector<ControlRow> rows = {
      label("Condition Sets:", 10, 10, 100, 20).named("defineConditionSetWindow.setsLabel"),
      ControlRow{Kind::List, "", 10, 30, 100, 103}.named("defineConditionSetWindow.sets").onClick("refreshSubEC"),
      label("Sub-Conditions:", 130, 10, 100, 20).named("defineConditionSetWindow.partsLabel"),
      list(130, 30, 100, 103).named("defineConditionSetWindow.parts"),
      button("&Remove", 10, 135, 100, 20, "removeECSet"),
      button("Re&move", 130, 135, 100, 20, "removeECSetPart"),
      label("Set Name", 10, 167, 50, 20),
      edit("", 60, 160, 100, 20).named("defineConditionSetWindow.name"),
      button("&Add Set", 165, 160, 75, 20, "addDECS"),
      button("Add &Condition", 10, 190, 230, 25, "openDECSA").named("defineConditionSetWindow.addCondition"),
  };
  return rows;
}

const std::vector<ControlRow>& addConditionRows() {
  using namespace addcondition;
  // The two groups and the two custom lists occupy the same area: the first list starts at 20, 40,
  // inside the "Choose Form" group that spans 10, 10 to 360, 60. One set therefore has to be
  // hidden while the other is in use. "&Add" sits at y 180, below both, and serves either.
  // Positions inside a group are relative to it, so the first box at 72, 20 in the group at 40, 65
  // appears at 112, 85.
  static const std::vector<ControlRow> rows = {
      group("Choose Form", 10, 10, 350, 50),
      list(15, 12, 320, 40).named("addConditionWindow.chooseForm.templates").in(ChooseForm),
      group("Parameters", 40, 65, 280, 100),
      label("Required 1:", 10, 23, 62, 20).in(Parameters),
      edit("", 72, 20, 60, 20).named("addConditionWindow.required1").in(Parameters),
      label("Optional 1:", 140, 23, 58, 20).in(Parameters),
      edit("", 198, 20, 62, 20).named("addConditionWindow.optional1").in(Parameters),
      label("Required 2:", 10, 48, 62, 20).in(Parameters),
      edit("", 72, 45, 60, 20).named("addConditionWindow.required2").in(Parameters),
      label("Optional 2:", 140, 48, 58, 20).in(Parameters),
      edit("", 198, 45, 62, 20).named("addConditionWindow.optional2").in(Parameters),
      label("Required 3:", 10, 73, 62, 20).in(Parameters),
      edit("", 72, 70, 60, 20).named("addConditionWindow.required3").in(Parameters),
      label("Optional 3:", 140, 73, 58, 20).in(Parameters),
      edit("", 198, 70, 62, 20).named("addConditionWindow.optional3").in(Parameters),
      label("Custom Functions:", 20, 20, 150, 20),
      ControlRow{Kind::List, "", 20, 40, 150, 123, st::kSorted}
          .named("addConditionWindow.customFunctions")
          .onChange("ToggleDecsa"),
      label("Custom Actions:", 200, 20, 150, 20),
      ControlRow{Kind::List, "", 200, 40, 150, 123, st::kSorted}
          .named("addConditionWindow.customActions")
          .onChange("ToggleDecsa2"),
      button("&Add", 150, 180, 75, 35, "Sdesca"),
  };
  return rows;
}

const std::vector<ControlRow>& currentConditionsRows() {
  // The label starts empty and is named so that its text can be set at run time.
  static const std::vector<ControlRow> rows = {
      label("", 10, 10, 230, 20).named("currentConditionsWindow.label"),
      list(10, 30, 150, 153).named("currentConditionsWindow.pending"),
      button("&Remove", 10, 180, 150, 20, "Rtd"),
  };
  return rows;
}

const std::vector<ControlRow>& associateObjectsRows() {
  using namespace associate;
  // Both lists are sorted by the control, so a line number says nothing reliable about an
  // AssociationKind code; the pick handler goes by the item's text instead. The two list names are
  // repeated as constants in associate_objects.cpp and have to be changed together with them. The
  // summary line starts with the text for an empty pair.
  static const std::vector<ControlRow> rows = {
      // clang-format off
      group("Associate", 23, 0, 295, 50),
      list(15, 20, 115, 23, st::kSorted).named("associateObjectsWindow.associate.object1").onChange("assPop").in(Group),
      label("with", 135, 25, 25, 20).in(Group),
      list(165, 20, 115, 23, st::kSorted).named("associateObjectsWindow.associate.object2").onChange("assPop2").in(Group),
      ControlRow{Kind::CText, "<No Association Defined>", 23, 60, 295, 20}.named(kAssociationSummary),
      button("&Add", 10, 85, 155, 20, "addAEXT"),
      button("&Remove", 165, 85, 155, 20, "RemoveAssociative"),
      // clang-format on
  };
  return rows;
}

// The six groups overlap, and AssociateObjects::refreshSub leaves one of them visible. "&Done"
// belongs to no group, so it serves every layout. Group6 also carries a fixed " of" that no kind
// supplies: with the labels of kind 6 it reads "Aspect [box] of Part [box] of", then "Title [box]"
// on the second line.
const std::vector<ControlRow>& associateObjectsSubRows() {
  using namespace associatesub;
  // The groups' labels stay empty until the open handler names the fields
  // the chosen object kind needs; neither "&Browse" has a handler.
  static const std::vector<ControlRow> rows = {
      button("&Done", 95, 100, 60, 25, "DASB"),
      group("", 50, 20, 145, 55),
      edit("", 10, 20, 80, 20).in(Group1),
      button("&Browse", 95, 20, 45, 20).in(Group1),
      group("", 45, 20, 160, 45),
      right("", 5, 20, 70, 20).in(Group2),
      edit("", 80, 17, 70, 20).in(Group2),
      group("", 45, 5, 160, 83),
      label("", 5, 15, 70, 20).in(Group3),
      edit("", 80, 12, 70, 20).in(Group3),
      label("", 5, 38, 70, 20).in(Group3),
      edit("", 80, 35, 70, 20).in(Group3),
      button("&Browse", 80, 58, 70, 20).in(Group3),
      group("", 45, 20, 160, 63),
      label("", 5, 18, 70, 20).in(Group4),
      edit("", 80, 15, 70, 20).in(Group4),
      label("", 5, 41, 70, 20).in(Group4),
      edit("", 80, 38, 70, 20).in(Group4),
      group("", 20, 1, 200, 98),
      label("", 10, 10, 85, 13).in(Group5),
      label("", 105, 10, 85, 13).in(Group5),
      list(10, 23, 85, 43).in(Group5),
      list(105, 23, 85, 43).in(Group5),
      label("", 10, 69, 85, 13).in(Group5),
      edit("", 105, 67, 85, 14).in(Group5),
      label("", 10, 84, 85, 13).in(Group5),
      edit("", 105, 82, 85, 14).in(Group5),
      group("", 10, 20, 230, 68),
      label("", 5, 18, 40, 20).in(Group6),
      edit("", 45, 15, 50, 20).in(Group6),
      label("", 100, 18, 30, 20).in(Group6),
      edit("", 130, 15, 50, 20).in(Group6),
      label(" of", 185, 18, 20, 20).in(Group6),
      right("", 5, 43, 85, 20).in(Group6),
      edit("", 95, 40, 80, 20).in(Group6),
  };
  return rows;
}

const std::vector<ControlRow>& assignConceptRows() {
  // The rows read as a sentence: assign parameter of a kind, a variant, to a category and its
  // component. Changing the kind runs "updatel2" and changing the category runs "screenL4", which
  // refresh the lists depending on them. The list names are written out here and again as the
  // kAssign constants in assign_concept_window.hpp, so both must change together; the category
  // list is the one named "target".
  static const std::vector<ControlRow> rows = {
      label("Assign Parameter of", 2, 15, 108, 20),
      list(110, 10, 95, 25).named("assignConceptWindow.parameterKind").onChange("updatel2"),
      label("Variant", 10, 35, 50, 20),
      list(60, 30, 120, 25).named("assignConceptWindow.variant"),
      label("to", 188, 37, 15, 20),
      label("Category", 10, 55, 50, 20),
      list(60, 50, 145, 25).named("assignConceptWindow.target").onChange("screenL4"),
      list(10, 85, 195, 25).named("assignConceptWindow.component"),
      button("&Assign Now", 60, 110, 75, 20, "assignNow"),
  };
  return rows;
}

// Each entry holds the function that returns its rows, not the rows themselves, so a window's
// table is not built until that function is called.
const std::vector<ExtensionWindowRow>& extensionWindows() {
  // The last two fields are the open and close handlers, and both may be left out. "Associate
  // Objects" has only a close handler, so it passes {} to keep "clsALP" from landing in the open
  // slot. The association sub-window has no caption here because refreshSub sets one for each kind
  // and resetSub blanks it again. The Add Condition and Current Conditions windows refer to the
  // Define Condition Set window where the others name a main window.
  static const std::vector<ExtensionWindowRow> rows = {
      // clang-format off
      {logic::kDefineCustomFunctionWindow, "Define Custom Function", "logicWindow", 300, 150, 250, 300,
       st::kFrameDialog, customFunctionRows},
      {kDefineCustomActionWindow, "Define Custom Action", "logicWindow", 500, 50, 250, 400, st::kFrameDialog,
       customActionRows, "refreshAPop_all", "composeMapWindow"},
      {kDefineConditionSetWindow, "Define Condition Set", "logicWindow", 400, 65, 250, 250, st::kFrameDialog,
       conditionSetRows, "refresh_DECS", "CLOSEDECS"},
      {kAddConditionWindow, "Add Condition", kDefineConditionSetWindow, 275, 315, 375, 250, st::kFrameDialog,
       addConditionRows, "refreshDeCsa", "closeDecsa"},
      {kCurrentConditionsWindow, "", kDefineConditionSetWindow, 230, 80, 170, 235, st::kFrameCaption,
       currentConditionsRows},
      {kAssociateObjectsWindow, "Associate Objects", "logicWindow", 300, 150, 340, 140, st::kFrameDialog,
       associateObjectsRows, {}, "clsALP"},
      {kAssociateObjectsSubWindow, "", "logicWindow", 400, 200, 250, 150, st::kFrameDialog, associateObjectsSubRows,
       "refreshAss_Sub", "resetAssSub"},
      {kAssignConceptWindow, "Assign Concept", "autoMapWindow", 250, 75, 220, 160, st::kFrameSizable,
       assignConceptRows},
      // clang-format on
  };
  return rows;
}

}  // namespace quenlor::ui::extensions
