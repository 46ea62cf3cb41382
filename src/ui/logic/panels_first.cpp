// The first ten panels of the Logic Window, Direct to Conversional.

#include "ui/logic/logic_panels.hpp"
#include "ui/logic/panel_rows.hpp"
#include "ui/navigation/file_browse.hpp"

#include <memory>
#include <string>

namespace quenlor::ui::logic {

using namespace rows;

namespace {

// A pick list: its field, its arrow and its sorted list, bound to the
// family's four handlers. The start-up fills the lists by these names.
struct PickRows {
  // The order matters: pick() fills the three members by position, and add() appends them in the
  // same sequence. All are ControlRow, so a swapped pair would still compile.
  ControlRow field, arrow, list;
};

// Names live as long as the program: the tables are built once.
std::string_view keep(std::string text) {
  // Holds each string behind its own pointer. Growing the vector then moves pointers, not strings;
  // with plain std::string elements, a short text stored inside the object would move too, and
  // views handed out earlier would dangle.
  static std::vector<std::unique_ptr<std::string>> kept;
  // Nothing is removed or checked for duplicates, so each call adds one more string until the
  // program ends. That stays bounded because the calls happen inside the one-time build of a
  // static table.
  kept.push_back(std::make_unique<std::string>(std::move(text)));
  return *kept.back();
}

// Builds one pick from three rectangles and four handler names. The f numbers place the field, ax
// and ay the arrow, whose size is fixed at 20 by 20, and the l numbers the list. The click and key
// handlers go on the arrow, the change and message handlers on the list; the field gets a name
// only.
PickRows pick(std::string_view prefix, int row, int fx, int fy, int fw, int fh, int ax, int ay, int lx, int ly, int lw,
              int lh, std::string_view show, std::string_view showKey, std::string_view update,
              std::string_view message) {
  std::string n = std::to_string(row);
  std::string p(prefix);
  // The row number keeps the names apart within a panel: prefix logicWindow.direct with row 1
  // gives logicWindow.direct.field1, .arrow1 and .relation1. Reusing a row number would produce
  // the same three names twice.
  return {
      ControlRow{Kind::EditText, "", fx, fy, fw, fh}.named(keep(p + ".field" + n)),
      ControlRow{Kind::PictureButton, "", ax, ay, 20, 20}.named(keep(p + ".arrow" + n)).onClick(show).onKey(showKey),
      ControlRow{Kind::List, "", lx, ly, lw, lh, st::kSorted}
          .named(keep(p + ".relation" + n))
          .onChange(update)
          .onMessage(message),
  };
}

// Each pick takes three consecutive places in the table, so inserting one moves the rows after it
// by three.
void add(std::vector<ControlRow>& rows, const PickRows& p) {
  rows.push_back(p.field);
  rows.push_back(p.arrow);
  rows.push_back(p.list);
}

const std::vector<ControlRow>& directRows() {
  // A lambda builds this table because a pick yields three rows at once, which a braced list of
  // single rows cannot take from one call. The static local runs it on the first call only; later
  // calls return the same vector, so pointers to it stay valid.
  static const std::vector<ControlRow> table = [] {
    const std::string_view d = "logicWindow.direct";
    std::vector<ControlRow> r;
    r.push_back(edit("A", 30, 30, 30, 22));
    // The arrow starts one short of the field's right edge, 65 + 60 - 1 = 124, and the list hangs
    // directly under the field, 30 + 21 = 51. At 51 high it reaches y 102, across the lines at 55
    // and 80, so an open list and those lines share the same space.
    add(r, pick(d, 1, 65, 30, 60, 21, 124, 30, 65, 51, 81, 51, "show_Lab_list", "showLab", "updateLablist",
                "onchange_Lablist"));
    r.push_back(edit("B", 150, 30, 30, 22));
    r.push_back(button("...", 180, 36, 15, 15, "showPeriod"));
    r.push_back(label("When", 200, 38, 30, 20));
    r.push_back(label("And...", 200, 62, 30, 20));
    r.push_back(edit("C", 30, 55, 30, 22));
    add(r, pick(d, 2, 65, 55, 60, 21, 124, 55, 65, 76, 81, 51, "show_Lcd_list", "showLcd", "updateLcdlist",
                "onchange_Lcdlist"));
    r.push_back(edit("D", 150, 55, 30, 22));
    r.push_back(button("...", 180, 61, 15, 15, "showPeriod"));
    // From here to the fifth line the edit fields start empty instead of with a letter. This third
    // line still has a period button, but with showEFPeriod as its handler instead of showPeriod;
    // the fourth and fifth have none.
    r.push_back(edit("", 30, 80, 30, 22));
    add(r, pick(d, 3, 65, 80, 60, 21, 124, 80, 65, 101, 81, 51, "show_Lef_list", "showLef", "updateLeflist",
                "onchange_Leflist"));
    r.push_back(edit("", 150, 80, 30, 22));
    r.push_back(button("...", 180, 86, 15, 15, "showEFPeriod"));
    r.push_back(edit("", 30, 105, 30, 22));
    add(r, pick(d, 4, 65, 105, 60, 21, 124, 105, 65, 126, 81, 51, "show_Lgh_list", "showLgh", "updateLghlist",
                "onchange_Lghlist"));
    r.push_back(edit("", 150, 105, 30, 22));
    r.push_back(edit("", 30, 130, 30, 22));
    add(r, pick(d, 5, 65, 130, 60, 21, 124, 130, 65, 151, 81, 51, "show_Lij_list", "showLij", "updateLijlist",
                "onchange_Lijlist"));
    r.push_back(edit("", 150, 130, 30, 22));
    r.push_back(label("And/Or", 30, 158, 35, 21));
    r.push_back(edit("A", 30, 180, 30, 22));
    // This list is 27 high where the five above are 51: 201 + 27 = 228 stops just short of the
    // buttons at y 230, while 51 would reach 252 and cover them.
    add(r, pick(d, 6, 65, 180, 60, 21, 124, 180, 65, 201, 81, 27, "show_listAa", "showAa", "updatelistAa",
                "onchange_listAa"));
    r.push_back(edit("B", 150, 180, 30, 22));
    r.push_back(button("&Send", 38, 230, 45, 20, "SENDdirect"));
    r.push_back(button("&Remove", 83, 230, 45, 20, "RemoveDirectLog"));
    r.push_back(button("Cle&ar", 128, 230, 45, 20, "ClearDirectLog"));
    return r;
  }();
  return table;
}

// Captions and handler names do not always agree here: Add runs Send_Conceptual. Of the two lists,
// just the one for the initial variant type has a name.
const std::vector<ControlRow>& conceptualRows() {
  static const std::vector<ControlRow> table = {
      label("Variants:", 20, 20, 200, 20),
      list(20, 40, 155, 103),
      button("Loa&d", 180, 40, 50, 30, "LoadConceptual"),
      button("&Remove", 180, 70, 50, 30, "RemoveConceptual"),
      label("Variant Title:", 20, 147, 70, 20),
      label("Initial Variant Type:", 20, 167, 110, 20),
      label("Variant Parameter:", 20, 187, 200, 20),
      edit("<Variant>", 95, 140, 60, 20),
      list(125, 162, 75, 33).named("logicWindow.conceptual.initialVariantType"),
      edit("<Parameter>", 20, 200, 210, 20),
      button("&Add", 75, 225, 50, 20, "Send_Conceptual"),
      button("&Clear", 125, 225, 50, 20, "ClearConceptual"),
  };
  return table;
}

// The buttons between the lists point at the side they act on: <Remove runs removeAssociation for
// the left list, Remove> runs removeRecursive for the right one. All three edit fields start as
// <Word>, so only their place tells the association pair from the single recursive word.
const std::vector<ControlRow>& associativeRows() {
  static const std::vector<ControlRow> table = {
      label("Associations:", 10, 10, 100, 20),
      label("Recursive Words:", 150, 10, 100, 13),
      list(10, 30, 80, 73),
      list(150, 30, 80, 73),
      button("<Remove", 95, 30, 50, 20, "removeAssociation"),
      button("Remove>", 95, 79, 50, 20, "removeRecursive"),
      label("Associate", 10, 127, 50, 20),
      edit("<Word>", 70, 120, 50, 20),
      label("with", 125, 127, 30, 20),
      edit("<Word>", 155, 121, 50, 20),
      button("&Add Association", 50, 180, 150, 20, "AssAdd"),
      edit("<Word>", 35, 220, 50, 20),
      label("is a recursive word.", 90, 227, 150, 20),
      button("A&dd", 185, 220, 30, 20, "RecursiveAdd"),
  };
  return table;
}

// The units list and the New Field controls occupy the same space: the list spans x 125 to 200 and
// y 35 to 113, and the New Field label, its edit field, Create and Cancel all fall partly or
// wholly inside it. They cannot be shown together legibly. Put First, Put Last and Same Value as
// are check boxes with a handler each; nothing in these rows ties them to one another.
const std::vector<ControlRow>& fuzzyRows() {
  static const std::vector<ControlRow> table = {
      label("Fields:", 10, 10, 300, 20),
      sorted(10, 35, 75, 78).onChange("refreshFuzzyUnits").onFocus("togList"),
      list(125, 35, 75, 78).onFocus("togList2"),
      button("Ne&w", 10, 107, 50, 20, "NewFuzz"),
      button("Remo&ve", 60, 107, 50, 20, "removeFromFuzzyList"),
      label("New Unit:", 10, 135, 55, 20),
      edit("", 60, 128, 40, 20),
      label("Position:", 10, 155, 70, 20),
      label("Place New Unit Between:", 10, 175, 130, 20),
      edit("", 140, 170, 30, 20),
      label("and", 175, 175, 30, 20),
      edit("", 200, 170, 30, 20),
      label("or", 235, 175, 30, 20),
      check("Put &First", 10, 190, 70, 20, "ManualRadioBegin"),
      check("Put Las&t", 90, 190, 70, 20, "ManualRadioEnd"),
      button("&Send", 75, 230, 50, 20, "Send_FUnit"),
      button("&Clear", 125, 230, 50, 20, "ClearFuzzyFields"),
      label("New Field:", 125, 40, 70, 20),
      edit("", 195, 35, 45, 20),
      button("Create", 120, 60, 60, 25, "addNewField"),
      button("Cancel", 180, 60, 60, 25, "New_Cancel"),
      check("Same Value as:", 10, 210, 90, 20, "ManualRadioSame"),
      edit("", 105, 210, 50, 20),
  };
  return table;
}

// The left column serves classes and the right one units, each with its own list, Remove button
// and entry field, while a single Create button stands below both. Only the classes list has a
// change handler, refreshCUnits.
const std::vector<ControlRow>& classificationsRows() {
  static const std::vector<ControlRow> table = {
      label("Classes:", 10, 10, 300, 20),
      label("Units:", 125, 10, 300, 20),
      sorted(10, 35, 75, 78).onChange("refreshCUnits"),
      sorted(125, 35, 75, 78),
      label("New Class:", 10, 150, 55, 20),
      edit("", 70, 143, 40, 20),
      label("New Unit:", 125, 150, 70, 20),
      edit("", 180, 143, 40, 20),
      button("C&reate", 60, 200, 60, 25, "SendNewClassifications"),
      button("&Clear", 120, 200, 60, 25, "ClearClassificationFields"),
      button("&Remove", 20, 110, 60, 20, "RemoveClasses"),
      button("Remo&ve", 135, 110, 60, 20, "Remove_CUnit"),
  };
  return table;
}

// Rows marked in(NewAction) count their coordinates from the group's corner: Action Name at 10, 24
// lands at 30, 129, as the group sits at 20, 105. Delete, Load and Run are outside the group and
// use panel coordinates; they span x 97 to 132, in the gap between the lists, which end at 95 and
// start at 135.
const std::vector<ControlRow>& actionsRows() {
  using namespace actions;
  // The first label holds both list headings, kept apart by spaces, so moving the second list
  // means adjusting that text. The Program Name and Comm. File fields take their names from
  // browse_targets constants, so a lookup using the same constants cannot drift from the table's
  // spelling.
  static const std::vector<ControlRow> table = {
      label("Actions:                         Internal:", 20, 10, 300, 20),
      sorted(20, 35, 75, 78),
      sorted(135, 35, 106, 78).named("logicWindow.actions.internal"),
      group("New Action", 20, 105, 222, 143),
      label("Action Name:", 10, 24, 80, 20).in(NewAction),
      edit("", 95, 17, 50, 20).in(NewAction),
      edit("", 95, 43, 50, 20).in(NewAction).onFocus("ManRadProgram").named(browse_targets::kActionProgram),
      label("Program Name:", 10, 50, 80, 20).in(NewAction),
      button("&Browse", 145, 43, 50, 20, "browseExe").in(NewAction),
      label("Comm. File:", 10, 70, 80, 20).in(NewAction),
      edit("", 95, 63, 50, 20).in(NewAction).onFocus("ManRadProgram").named(browse_targets::kActionCommFile),
      button("Bro&wse", 145, 63, 50, 20, "browseComm").in(NewAction),
      button("Add &Action", 67, 116, 90, 20, "SendActions").in(NewAction),
      label("Combinations:", 10, 97, 80, 20).in(NewAction),
      edit("", 95, 90, 107, 20).in(NewAction).onFocus("ManRadCombination"),
      button("&Delete", 97, 85, 35, 20, "RemoveActions"),
      button("Lo&ad", 97, 60, 35, 20, "LoadAction"),
      button("<&Run", 97, 35, 35, 20, "RunAction"),
  };
  return table;
}

const std::vector<ControlRow>& comparativeRows() {
  static const std::vector<ControlRow> table = [] {
    const std::string_view c = "logicWindow.comparative";
    std::vector<ControlRow> r;
    r.push_back(edit("A", 10, 10, 30, 20));
    add(r, pick(c, 1, 50, 10, 80, 20, 129, 10, 50, 30, 100, 51, "show_ABC_list", "showABC", "updateABClist",
                "onchange_ABClist"));
    r.push_back(edit("B", 155, 10, 30, 20));
    r.push_back(label("as/than", 55, 42, 40, 20));
    r.push_back(edit("C", 100, 35, 30, 20));
    r.push_back(label("when:", 135, 42, 35, 20));
    r.push_back(edit("D", 10, 65, 30, 20));
    add(r, pick(c, 2, 50, 65, 80, 20, 129, 65, 50, 85, 100, 51, "show_DEF_list", "showDEF", "updateDEFlist",
                "onchange_DEFlist"));
    r.push_back(edit("E", 155, 65, 30, 20));
    r.push_back(label("as/than", 55, 97, 40, 20));
    r.push_back(edit("F", 100, 90, 30, 20));
    r.push_back(label("and", 135, 97, 35, 20));
    r.push_back(edit("G", 10, 120, 30, 20));
    // The update and message names of this pick end in List, with a capital, where the other three
    // end in list. A name made up from the pattern would not match.
    add(r, pick(c, 3, 50, 120, 80, 20, 129, 120, 50, 140, 100, 51, "show_GHI_list", "showGHI", "updateGHIList",
                "onchange_GHIList"));
    r.push_back(edit("H", 155, 120, 30, 20));
    r.push_back(label("as/than", 55, 153, 40, 20));
    r.push_back(edit("I", 100, 145, 30, 20));
    r.push_back(label("and/or", 135, 153, 35, 20));
    r.push_back(edit("A", 10, 180, 30, 20));
    // The last pick is wider than the others: the field is 100 instead of 80, which moves the
    // arrow to 50 + 100 - 1 = 149, and the list is 120 instead of 100.
    add(r, pick(c, 4, 50, 180, 100, 20, 149, 180, 50, 200, 120, 48, "show_JKL_list", "showJKL", "updateJKLlist",
                "onchange_JKLlist"));
    r.push_back(edit("B", 175, 180, 30, 20));
    r.push_back(label("as/than", 55, 213, 40, 20));
    r.push_back(edit("C", 100, 205, 30, 20));
    r.push_back(button("&Send", 38, 230, 45, 20, "Send_Compare"));
    r.push_back(button("&Remove", 83, 230, 45, 20, "RemoveCompLog"));
    r.push_back(button("Cle&ar", 128, 230, 45, 20, "Clearcomparative"));
    return r;
  }();
  return table;
}

// The lower half repeats the upper one 120 further down: the lists go from y 30 to 150 and the
// entry fields from 90 to 210. The order of the rows is not repeated, though. For titles, <Remove
// follows Load> and Remove>; for parts it precedes them, and the right-hand Add buttons differ in
// the same way. A part's row can therefore not be found by adding a fixed offset to the title's.
const std::vector<ControlRow>& aspectualRows() {
  static const std::vector<ControlRow> table = {
      label("Titles:", 10, 10, 50, 20),
      sorted(10, 30, 85, 63).onChange("togOldtitle"),
      edit("", 10, 90, 60, 20),
      button("Add", 70, 90, 25, 20, "AddTitle"),
      label("Parts:", 10, 130, 50, 45),
      sorted(10, 150, 85, 63).onChange("togOldpart"),
      edit("", 10, 210, 60, 20),
      button("Add", 70, 210, 25, 20, "AddPart"),
      button("Load>", 97, 30, 50, 18, "Load_Taspect"),
      button("Remove>", 97, 48, 50, 18, "Remove_Taspect"),
      button("<Remove", 97, 66, 50, 18, "Remove_Title"),
      button("<Remove", 97, 186, 50, 18, "Remove_Part"),
      button("Load>", 97, 150, 50, 18, "Load_Paspect"),
      button("Remove>", 97, 168, 50, 18, "Remove_Paspect"),
      label("Title Aspects:", 150, 10, 150, 20),
      sorted(150, 30, 85, 63),
      edit("", 150, 90, 60, 20),
      button("Add", 210, 90, 25, 20, "Add_Taspect"),
      label("Degree:", 150, 115, 40, 20),
      edit("#", 190, 110, 22, 20),
      label("Part Aspects:", 150, 130, 150, 18),
      sorted(150, 150, 85, 63),
      edit("", 150, 210, 60, 20),
      label("Degree:", 150, 235, 40, 20),
      edit("#", 190, 230, 22, 20),
      button("Add", 210, 210, 25, 20, "Add_Paspect"),
  };
  return table;
}

// The two groups without captions are frames only: no row is placed in them, so everything uses
// panel coordinates and moving a frame leaves its contents behind. <Aspect> is the initial text of
// three fields and # of two, so place, not text, tells them apart.
const std::vector<ControlRow>& relationalRows() {
  static const std::vector<ControlRow> table = {
      group("", 23, 0, 215, 80),
      label("X  is", 45, 15, 25, 20),
      edit("<Description>", 70, 8, 100, 20),
      label("Y when", 175, 15, 40, 20),
      label("X's", 40, 35, 20, 20),
      edit("<Aspect>", 60, 33, 55, 20),
      centred("is", 120, 40, 15, 20),
      sorted(140, 35, 75, 23).named("logicWindow.relational.comparison"),
      label("Y's", 55, 65, 20, 13),
      edit("<Aspect>", 75, 58, 55, 20),
      right("By", 130, 65, 16, 13),
      edit("Any", 151, 58, 40, 20),
      label("And/or", 105, 85, 50, 13),
      group("", 23, 95, 215, 84),
      label("Anything With", 27, 110, 73, 20),
      edit("<Aspect>", 100, 103, 55, 20),
      sorted(155, 105, 75, 23).named("logicWindow.relational.anythingWith"),
      edit("#", 70, 128, 50, 20),
      centred("is", 120, 135, 20, 20),
      edit("<RAspect>", 140, 128, 55, 20),
      right("at Degree", 70, 162, 60, 13),
      edit("#", 135, 155, 50, 20),
      button("&Send", 50, 210, 50, 25, "SendRelational"),
      button("&Remove", 100, 210, 50, 25, "RemoveRelationalLog"),
      button("&Clear", 150, 210, 50, 25, "ClearRelational"),
  };
  return table;
}

// The rows follow the sentence they form, from X is # Times down to Equals #. Two fields start as
// X and three as #, so reordering rows would change which blank is which without any visible
// difference in the table.
const std::vector<ControlRow>& conversionalRows() {
  static const std::vector<ControlRow> table = {
      edit("X", 30, 10, 30, 20),
      centred("is", 60, 17, 20, 20),
      edit("#", 80, 10, 30, 20),
      centred("Times", 110, 17, 35, 20),
      sorted(145, 12, 75, 23).named("logicWindow.conversional.times"),
      sorted(70, 35, 75, 23).named("logicWindow.conversional.plusMinus"),
      edit("#", 155, 33, 30, 20),
      right("Than", 85, 65, 35, 20),
      edit("Y", 125, 58, 30, 20),
      label("and/or", 110, 103, 40, 20),
      edit("X", 50, 142, 30, 20),
      centred("(Numerically) Equals", 80, 147, 95, 20),
      edit("#", 180, 140, 30, 20),
      button("&Send", 55, 210, 50, 25, "SendConv"),
      button("&Remove", 105, 210, 50, 25, "RemoveConv"),
      button("&Clear", 155, 210, 50, 25, "ClearConversional"),
  };
  return table;
}

}  // namespace

// Returns null for a panel outside the first ten, which panelControls() takes as the signal to ask
// lastPanelRows(). A table is built when its panel is first asked for, and the pointer stays valid
// afterwards because the table is static.
const std::vector<ControlRow>* firstPanelRows(Panel panel) {
  switch (panel) {
    case Panel::Direct: return &directRows();
    case Panel::Conceptual: return &conceptualRows();
    case Panel::Associative: return &associativeRows();
    case Panel::Fuzzy: return &fuzzyRows();
    case Panel::Classifications: return &classificationsRows();
    case Panel::Actions: return &actionsRows();
    case Panel::Comparative: return &comparativeRows();
    case Panel::Aspectual: return &aspectualRows();
    case Panel::Relational: return &relationalRows();
    case Panel::Conversional: return &conversionalRows();
    default: return nullptr;
  }
}

}  // namespace quenlor::ui::logic
