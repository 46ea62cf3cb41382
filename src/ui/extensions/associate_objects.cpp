/*
 * Builds an associative extension from two blocks and either stores the pair in the agent's AExt
 * table or records it as a temporary statement. Picking a kind in either list notes the kind and
 * the side, then opens a modal sub-window; its refresh shows the layout for that kind, and "&Done"
 * packs the typed texts into the block for that side. The kind and side live in AssociateObjects,
 * but the blocks are kept in ExtensionWindows, which therefore has to be registered first. The
 * Remove Logic window's assocForStatement flag decides where "&Add" sends the finished pair, and
 * closing the window clears that flag.
 */
#include "ui/extensions/associate_objects.hpp"

#include <memory>

#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "ui/extensions/extension_layouts.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::extensions {

namespace {

constexpr std::string_view kHolder = "AssociateObjects";
constexpr std::string_view kObjectList1 = "associateObjectsWindow.associate.object1";
constexpr std::string_view kObjectList2 = "associateObjectsWindow.associate.object2";

using A = AssocLayout;

// The controls of one layout in the sub-window: its group, the labels the
// kind names, the boxes read by "&Done".
struct LayoutControls {
  int group;
  // Matched by index with AssociationKind::labels, which has three slots, so no layout may list
  // more than three.
  std::vector<int> labels;
  // done reads the boxes in this order, so it also fixes the order of the texts inside a stored
  // block.
  std::vector<int> boxes;
};

// Maps a layout to its static description. Null means there is nothing to show, and both
// refreshSub and done test for it.
const LayoutControls* controlsOf(AssocLayout layout) {
  using namespace associatesub;
  // A one-box layout without labels: kinds using F leave their labels empty and are told apart by
  // the captions alone.
  static const LayoutControls f{Group1, {}, {Group1Edit}};
  static const LayoutControls o{Group2, {Group2Label}, {Group2Edit}};
  static const LayoutControls l{Group3, {Group3Label1, Group3Label2}, {Group3Edit1, Group3Edit2}};
  static const LayoutControls t{Group4, {Group4Label1, Group4Label2}, {Group4Edit1, Group4Edit2}};
  // Only the labels beside the two boxes take their text from the kind. Label1 and Label2 head the
  // two lists and get fixed texts in refreshSub.
  static const LayoutControls c{Group5, {Group5Label3, Group5Label4}, {Group5Edit1, Group5Edit2}};
  static const LayoutControls p{
      Group6, {Group6Label1, Group6Label2, Group6Label3}, {Group6Edit1, Group6Edit2, Group6Edit3}};
  switch (layout) {
    case A::F: return &f;
    case A::O: return &o;
    case A::L: return &l;
    case A::T: return &t;
    case A::C: return &c;
    case A::P: return &p;
    case A::None: return nullptr;
  }
  // Reached only by a value that is none of the enumerators, since the switch returns for each of
  // those.
  return nullptr;
}

// refreshSub hides everything listed here before it shows one group. The group of a new layout
// must be added here too, or it would stay visible on top of the others.
constexpr int kGroups[] = {associatesub::Group1, associatesub::Group2, associatesub::Group3,
                           associatesub::Group4, associatesub::Group5, associatesub::Group6};

}  // namespace

// Codes must run from 1 without gaps, in row order, because the lookup by code indexes the vector
// directly: code 28 is rows[27], "Line Number ___ of Comm File ___". The text has to equal the
// list item exactly, because pick searches by it. itemKind is the number written into stored
// blocks, so changing one changes what existing data refers to. Labels follow the order of the
// layout's boxes.
const std::vector<AssociationKind>& associationKinds() {
  static const std::vector<AssociationKind> rows = {
      // clang-format off
      {1, ".Qnm File ___", A::F, ".Qnm File", ".Qnm Filename", {}, 1.1},
      {2, ".Qnx File ___", A::F, ".Qnx File", ".Qnx Filename", {}, 1.2},
      {3, ".Qpk File ___", A::F, ".Qpk File", ".Qpk Filename", {}, 1.3},
      {4, "Affected Signal ___ of Signal File ___", A::T, "Affected Signals", "Affected Signals",
       {"Affected Signal", "Signal File"}, 1.7},
      {5, "Aspect ___", A::O, "Aspects (gen)", "Aspects (gen)", {"Aspect"}, 2.7},
      {6, "Aspect ___ of Part ___ of Title ___", A::P, "Aspects of Part", "Aspect of Part",
       {"Aspect", "of Part", "Title"}, 5.4},
      {7, "Aspect ___ of Title", A::T, "Title Aspect", "Title Aspect", {"Title Aspect", "Title"}, 1.8},
      {8, "Check Rate ___ of Signal File ___", A::T, "Check Rate of Signal File", "Check Rate of Signal File",
       {"Check Rate", "Signal File"}, 1.9},
      {9, "Class ___", A::O, "Class", "Class", {"Class"}, 2.8},
      {10, "Class. Unit ___ of Class ___", A::T, "Class Unit", "Class Unit", {"Unit", "Class"}, 2.1},
      {11, "Consequence ___", A::C, "Consequences", "Consequences", {"Signal", "Consequence"}, 5.6},
      {12, "Custom Action ___", A::O, "Custom Action", "Custom Action", {"C. Action"}, 3.8},
      {13, "Custom Function ___", A::O, "Custom Function", "Custom Function", {"C. Function"}, 3.9},
      {14, "Degree of Aspect ___ of Part ___ of Title ___", A::P, "Part Aspect Degree", "Part Aspect Degree",
       {"Aspect", "of Part", "Title"}, 5.5},
      {15, "Degree of Aspect ___ of Title ___", A::T, "Degree of Title Aspect", "Degree of Title Aspect",
       {"Title", "Title Aspect"}, 2.2},
      {16, "Emotion ___", A::O, "Emotion", "Emotion", {"Emotion"}, 4.4},
      {17, "External Action ___", A::O, "External Action", "External Action", {"Ext. Action"}, 4.5},
      {18, "Field ___ in Map ___", A::T, "Map Field", "Map Field", {"Field", "Map"}, 2.3},
      {19, "File ___", A::F, ".* File", ".* Filename", {}, 1.4},
      {20, "Flux Direction of Quantum Aspect ___", A::O, "Flux Direction of Quantum Aspect",
       "Flux Direction of Q. Aspect", {"Q. Aspect"}, 4.9},
      {21, "Flux of Quantum Aspect ___", A::O, "Flux of Quantum Aspect", "Flux of Quantum Aspect", {"Q. Aspect"},
       4.7},
      {22, "Fuzzy Field ___", A::O, "Fuzzy Field", "Fuzzy Field", {"Fuzzy Field"}, 4.6},
      {23, "Fuzzy Unit ___ of Field ___", A::T, "Fuzzy Unit", "Fuzzy Unit", {"Unit", "Field"}, 2.5},
      {24, "Input Statement", A::None, "", "", {}, 0},
      {25, "Input Wildcard ___", A::O, "Input Wildcard", "Input Wildcard", {"Wildcard #"}, 4.8},
      {26, "Internal Function ___", A::O, "Internal Function", "Internal Function", {"Int. Function"}, 4.88},
      {27, "L.T.M. Percentage", A::None, "", "", {}, 0},
      {28, "Line Number ___ of Comm File ___", A::L, "Comm. File Line Number", "Comm. Line Number",
       {"Line #", "Comm. File"}, 5.7},
      {29, "Line Number ___ of Signal File ___", A::L, "Signal File Line Number", "Sig. Line Number",
       {"Line #", "Signal File"}, 5.8},
      {30, "Map ___", A::O, "Map", "Map", {"Map"}, 5.1},
      {31, "Part ___ of Title ___", A::T, "Part", "Part", {"Part", "Title"}, 2.4},
      {32, "Percent of Quantum Aspect ___", A::O, "Percent of Quantum Aspect", "Percent of Quantum Aspect",
       {"Q. Aspect"}, 5.2},
      {33, "Program ___", A::F, "Program", "Program File", {}, 1.5},
      {34, "Quantum Aspect ___", A::O, "Quantum Aspect", "Quantum Aspect", {"Q. Aspect"}, 4.1},
      {35, "ResetVal of Quantum Aspect ___", A::O, "ResetVal of Quantum Aspect", "ResetVal of Q. Aspect",
       {"Q. Aspect"}, 4.2},
      {36, "S.T.M. Percentage", A::None, "", "", {}, 0},
      {37, "Signal ___", A::O, "Signal", "Signal", {"Signal"}, 3.4},
      {38, "Signal File ___", A::F, "Signal File", "Signal File", {}, 1.6},
      {39, "Statement ___", A::O, "Statement", "Statement", {"Statement"}, 5.3},
      {40, "StopVal of Quantum Aspect ___", A::O, "StopVal of Quantum Aspect", "StopVal of Q. Aspect",
       {"Q. Aspect"}, 4.3},
      {41, "Tick Rate", A::None, "", "", {}, 0},
      {42, "Tick Rate of Timed Action ___", A::O, "Tick Rate of Timed Action", "T. Rate of T. Action",
       {"Timed Action"}, 3.5},
      {43, "TickRate of Quantum Aspect ___", A::O, "Tick Rate of Quantum Aspect", "T. Rate of Q. Aspect",
       {"Q. Aspect"}, 3.6},
      {44, "Timed Action ___", A::O, "Timed Action", "Timed Action", {"Timed Action"}, 3.7},
      {45, "Title ___", A::O, "Title", "Title", {"Title"}, 2.9},
      {46, "Variant ___", A::O, "Variant", "Variant", {"Variant"}, 3.3},
      {47, "Weight of Field ___ in Map ___", A::T, "Weight of Field", "Weight of Field", {"Field", "Map"}, 2.6},
      {48, "Wildcard Match ___", A::O, "Wildcard Match", "Wildcard Match", {"W. Match"}, 3.1},
      {49, "Word", A::O, "Word", "Word", {"Word"}, 3.2},
      // clang-format on
  };
  return rows;
}

// Code 0, the "nothing chosen" value of assocKind, gives null, as does any other code outside the
// table.
const AssociationKind* findAssociationKind(int code) {
  const auto& rows = associationKinds();
  // The range test comes before the subtraction is used as an index: 1 gives rows[0], 49 gives
  // rows[48], while 0 and 50 give null.
  return code >= 1 && code <= static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(code - 1)] : nullptr;
}

// Exact, case-sensitive comparison with the list text; null when no row has it. The pointer stays
// valid because the table is static.
const AssociationKind* findAssociationKind(std::string_view text) {
  for (const AssociationKind& row : associationKinds())
    if (row.text == text) return &row;
  return nullptr;
}

namespace {

// Dereferenced without a test: registerAssociateObjects installs no handler unless the extension
// windows are already there.
ExtensionWindows& windows(App& app) { return *findExtensionWindows(app); }
Id subControl(App& app, int key) { return windows(app).control(kAssociateObjectsSubWindow, key); }
Id subWindow(App& app) { return windows(app).window(kAssociateObjectsSubWindow); }

// Also false when no Remove Logic window is registered, in which case add writes to the AExt
// table.
bool assocForStatement(App& app) {
  logic::RemoveLogicWindow* remover = logic::findRemoveLogicWindow(app);
  return remover && remover->assocForStatement;
}

// An unfilled side holds the text "", which is not a list; done replaces it with a two-element
// list.
bool filledBlock(const Value& block) { return block.isList() && !block.empty(); }

}  // namespace

// The kind is looked up by the chosen item's text: the list sorts its items
// itself, and its order is the table's only while the two sorts agree.
void AssociateObjects::pick(int block) {
  // Kept for done, which runs later from another window and could not otherwise tell which side
  // the block belongs to.
  assocBlock = block;
  const Id list = app_.id(block == 1 ? kObjectList1 : kObjectList2);
  const int index = toolkit::getIndex(list);
  // List lines count from 1, so an index of 0 or below means no selection and leaves the kind
  // null.
  const AssociationKind* kind = index > 0 ? findAssociationKind(toolkit::getItem(list, index)) : nullptr;
  assocKind = kind ? kind->code : 0;
  openSub();
}

void AssociateObjects::openSub() {
  const AssociationKind* kind = findAssociationKind(assocKind);
  // Kinds that need no text, such as "Tick Rate" (code 41), stop here, so no block is built for
  // them.
  if (!kind || kind->layout == AssocLayout::None) return;
  // assocKind must be set before this call, because the sub-window's open handler, refreshAss_Sub,
  // reads it to choose the layout.
  toolkit::openWindow(subWindow(app_), toolkit::Modal);
  toolkit::setFocus(subWindow(app_));
}

void AssociateObjects::refreshSub() {
  // The groups share the same area of the sub-window, so whichever one the previous kind showed
  // has to go first.
  for (int group : kGroups) toolkit::hideControl(subControl(app_, group));
  const AssociationKind* kind = findAssociationKind(assocKind);
  const LayoutControls* layout = kind ? controlsOf(kind->layout) : nullptr;
  if (!layout) return;
  toolkit::showControl(subControl(app_, layout->group), true);
  toolkit::setText(subWindow(app_), kind->caption);
  toolkit::setText(subControl(app_, layout->group), kind->groupCaption);
  // The layout sets the number of labels. For "Field ___ in Map ___" (layout T), Group4Label1
  // becomes "Field" and Group4Label2 becomes "Map"; the kind's third slot is unused.
  for (std::size_t i = 0; i < layout->labels.size(); ++i)
    toolkit::setText(subControl(app_, layout->labels[i]), kind->labels[i]);
  if (kind->layout == AssocLayout::C) {
    toolkit::setText(subControl(app_, associatesub::Group5Label1), "Signals:");
    toolkit::setText(subControl(app_, associatesub::Group5Label2), "Consequences:");
  }
}

// The sub-window's close handler. It forgets the kind but keeps assocBlock, which the next pick
// overwrites.
void AssociateObjects::resetSub() {
  assocKind = 0;
  toolkit::setText(subWindow(app_), "");
}

void AssociateObjects::done() {
  app_.workbench.logAction("Add Associative Components\n");
  const AssociationKind* kind = nullptr;
  // Codes are unique, so at most one row matches; with assocKind at 0 none does, and the
  // sub-window just closes.
  for (const AssociationKind& row : associationKinds())
    if (isAssKind(row.code)) kind = &row;
  const LayoutControls* layout = kind ? controlsOf(kind->layout) : nullptr;
  if (layout) {
    std::vector<Value> texts;
    for (int box : layout->boxes) {
      texts.push_back(Value::text(toolkit::getText(subControl(app_, box))));
      // Emptied once read, so the next kind that uses this layout starts with blank boxes.
      toolkit::setText(subControl(app_, box), "");
    }
    // One box gives a bare text and several give a list. Map "Town" becomes {5.1, "Town"}, while
    // field "A" in map "B" becomes {2.3, {"A", "B"}}.
    Value value = texts.size() == 1 ? texts[0] : Value::list(std::move(texts));
    Value block = Value::list({Value(kind->itemKind), value});
    ExtensionWindows& w = windows(app_);
    // Sides count from 1 but the slots from 0. A block already set for this side is replaced, and
    // the other side is left alone.
    w.associationBlocks.set(assocBlock == 1 ? 0 : 1, block);
    w.showAssociationBlocks();
  }
  // Comes last because the close handler resets assocKind, which the lookup above depends on.
  toolkit::requestClose(subWindow(app_));
}

void AssociateObjects::add() {
  Workbench& wb = app_.workbench;
  wb.logAction("Add Associative Extension\n");
  ExtensionWindows& w = windows(app_);
  const Value blocks = w.associationBlocks;
  // Returning here leaves a half-filled pair as it is, so the user can complete the other side and
  // try again.
  if (!filledBlock(blocks[0]) || !filledBlock(blocks[1])) {
    wb.logMessageBox("Both Associative Blocks must\nbe filled in order to send extension.",
                     "Can't Add Associative Extension");
    return;
  }
  if (!assocForStatement(app_)) {
    Value& table = wb.agent[TableId::AExt];
    // findElement gives 0 when the pair is absent. A pair already in the table is not added twice,
    // yet the blocks are still cleared below as after a normal add.
    if (findElement(table, blocks) == 0) table.push(blocks);
  } else {
    // The recorded statement is {1079, {first block, second block}}. The list is moved in and the
    // result assigned back, so temporaryFunctions must not be used between the two.
    app_.temporaryFunctions =
        ilf::addTempFunction(std::move(app_.temporaryFunctions), Value::list({Value(kAddAssociativeOpcode), blocks}));
    // This window's close handler is closeWindow, which clears assocForStatement, so the flag has
    // to be read before the close is requested.
    toolkit::requestClose(w.window(kAssociateObjectsWindow));
    toolkit::openWindow(app_.id(ilf::kIlfWindow), toolkit::Normal);
    app_.call("openTempFunctions");
  }
  // Back to two empty texts, the state filledBlock treats as unfilled, so the next pair starts
  // from nothing.
  w.associationBlocks = Value::list({Value::text(""), Value::text("")});
  w.showAssociationBlocks();
}

// Drops any unfinished pair. When a statement was being recorded it also returns to the ILF
// window.
void AssociateObjects::closeWindow() {
  app_.workbench.logAction("Clear Active Associative Logic\n");
  ExtensionWindows& w = windows(app_);
  w.associationBlocks = Value::list({Value::text(""), Value::text("")});
  w.showAssociationBlocks();
  logic::RemoveLogicWindow* remover = logic::findRemoveLogicWindow(app_);
  if (remover && remover->assocForStatement) {
    toolkit::openWindow(app_.id(ilf::kIlfWindow), toolkit::Normal);
    // Without this reset, a later "&Add" from a direct opening would record a statement instead of
    // writing to AExt.
    remover->assocForStatement = false;
  }
}

// Does nothing on a second call, or while the extension windows are not registered.
void registerAssociateObjects(App& app) {
  if (findAssociateObjects(app) || !findExtensionWindows(app)) return;
  auto holder = std::make_shared<AssociateObjects>(app);
  // Taken before the shared pointer is moved away below. The handlers capture this raw pointer, so
  // the holder has to live as long as they can be called.
  AssociateObjects* a = holder.get();
  app.addHandler("assPop", [a] { a->pick(1); });
  app.addHandler("assPop2", [a] { a->pick(2); });
  app.addHandler("refreshAss_Sub", [a] { a->refreshSub(); });
  app.setRenderer("refreshAss_Sub", [a] { a->refreshSub(); });
  app.addHandler("resetAssSub", [a] { a->resetSub(); });
  app.addHandler("DASB", [a] { a->done(); });
  app.addHandler("addAEXT", [a] { a->add(); });
  app.addHandler("clsALP", [a] { a->closeWindow(); });
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

// Null until registration has run, which is how registerAssociateObjects detects a repeated call.
AssociateObjects* findAssociateObjects(App& app) { return gadgets::findGadget<AssociateObjects>(app, kHolder); }

}  // namespace quenlor::ui::extensions
