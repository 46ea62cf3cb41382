/*
 * Drives the Logic Window's pick lists from a single table whose rows name the controls, the
 * controls each list covers and the handler names. Registration ties those names to three entry
 * points: the arrow, a changed selection and a list message. They in turn open a list, copy its
 * item to the field or close it. Visibility lives in the controls themselves, while one flag in
 * the app records that a list is open and decides what the next arrow press does.
 */
#include "ui/logic/pick_lists.hpp"

namespace quenlor::ui::logic {

namespace {

using namespace direct;

// Keys belong to a panel's own table, so the panel has to match as well as the key.
bool isList(const PickListInfo& info, int key) {
  for (const PickListInfo& other : pickListInfos()) {
    if (other.panel == info.panel && other.box == key) return true;
  }
  return false;
}

Id id(const LogicWindow& logic, const PickListInfo& info, int key) { return logic.control(info.panel, key); }

// Copies the selected item into the field; false when nothing is selected.
bool copySelection(LogicWindow& logic, const PickListInfo& info) {
  Id box = id(logic, info, info.box);
  int index = toolkit::getIndex(box);
  // An index of zero or less means no selection; the field then keeps its text.
  if (index <= 0) return false;
  toolkit::setText(id(logic, info, info.field), toolkit::getItem(box, index));
  return true;
}

// Shows the covered controls again; lists among them stay hidden.
void uncover(LogicWindow& logic, const PickListInfo& info) {
  // Lab covers List2, Field2, Arrow2, Field3 and Arrow3. Closing it brings back the last four, but
  // List2 is the box of Lcd and would pop open if it were shown too.
  for (int key : info.covers) {
    if (!isList(info, key)) toolkit::showControl(id(logic, info, key), true);
  }
}

// The variants differ only in whether the box appears before or after the covered controls vanish.
// No list covers its own box, so both orders end in the same state.
void open(LogicWindow& logic, const PickListInfo& info) {
  Id box = id(logic, info, info.box);
  if (info.relationVariant) {
    toolkit::showControl(box, true);
    for (int key : info.covers) toolkit::hideControl(id(logic, info, key));
  } else {
    for (int key : info.covers) toolkit::hideControl(id(logic, info, key));
    toolkit::showControl(box, true);
  }
  toolkit::setFocus(box);
  logic.app().pickListOpen = true;
}

void close(LogicWindow& logic, const PickListInfo& info) {
  toolkit::hideControl(id(logic, info, info.box));
  uncover(logic, info);
  // A relation list has its item copied by pickListChanged at the moment of choice, so closing it
  // with the arrow leaves the field as it was.
  if (!info.relationVariant) copySelection(logic, info);
  toolkit::setFocus(id(logic, info, info.field));
  logic.app().pickListOpen = false;
}

}  // namespace

const std::vector<PickListInfo>& pickListInfos() {
  using C = comparative::Key;
  // Rows must stand in the order of the PickList values, because pickListInfo indexes the table by
  // them. Aa covers nothing but other lists' boxes, so closing it brings no control back.
  static const std::vector<PickListInfo> infos = {
      // clang-format off
      {PickList::Lab, false, Panel::Direct, Field1, Arrow1, List1, {List2, Field2, Arrow2, Field3, Arrow3},
       "show_Lab_list", "showLab", "updateLablist", "onchange_Lablist"},
      {PickList::Lcd, false, Panel::Direct, Field2, Arrow2, List2,
       {List3, Field3, Arrow3, List4, Field4, Arrow4}, "show_Lcd_list", "showLcd", "updateLcdlist", "onchange_Lcdlist"},
      {PickList::Lef, false, Panel::Direct, Field3, Arrow3, List3,
       {List4, Field4, Arrow4, List5, Field5, Arrow5}, "show_Lef_list", "showLef", "updateLeflist", "onchange_Leflist"},
      {PickList::Lgh, false, Panel::Direct, Field4, Arrow4, List4, {List5, Field5, Arrow5}, "show_Lgh_list",
       "showLgh", "updateLghlist", "onchange_Lghlist"},
      {PickList::Lij, false, Panel::Direct, Field5, Arrow5, List5, {Field6, Arrow6}, "show_Lij_list", "showLij",
       "updateLijlist", "onchange_Lijlist"},
      {PickList::Aa, false, Panel::Direct, Field6, Arrow6, List6, {List2, List1}, "show_listAa", "showAa",
       "updatelistAa", "onchange_listAa"},
      {PickList::ABC, true, Panel::Comparative, C::Field1, C::Arrow1, C::List1,
       {C::AsThan1, C::WordC, C::Field2, C::Arrow2, C::WhenLabel}, "show_ABC_list", "showABC", "updateABClist",
       "onchange_ABClist"},
      {PickList::DEF, true, Panel::Comparative, C::Field2, C::Arrow2, C::List2,
       {C::AsThan2, C::WordF, C::Field3, C::Arrow3, C::AndLabel}, "show_DEF_list", "showDEF", "updateDEFlist",
       "onchange_DEFlist"},
      {PickList::GHI, true, Panel::Comparative, C::Field3, C::Arrow3, C::List3,
       {C::AsThan3, C::WordI, C::Field4, C::AndOrLabel}, "show_GHI_list", "showGHI", "updateGHIList",
       "onchange_GHIList"},
      {PickList::JKL, true, Panel::Comparative, C::Field4, C::Arrow4, C::List4, {C::AsThan4, C::WordL},
       "show_JKL_list", "showJKL", "updateJKLlist", "onchange_JKLlist"},
      // clang-format on
  };
  return infos;
}

const PickListInfo& pickListInfo(PickList list) { return pickListInfos()[static_cast<std::size_t>(list)]; }

void pressArrow(LogicWindow& logic, PickList list) {
  const PickListInfo& info = pickListInfo(list);
  // The flag is shared: pressed while another list is open, this arrow runs
  // the closing step for its own, closed list.
  if (!logic.app().pickListOpen) {
    open(logic, info);
  } else {
    close(logic, info);
  }
}

// A field list copies the item and stays open with the flag untouched. A relation list is closed
// here directly and, unlike in close, the focus is not moved to the field.
void pickListChanged(LogicWindow& logic, PickList list) {
  const PickListInfo& info = pickListInfo(list);
  if (!copySelection(logic, info)) return;
  if (info.relationVariant) {
    toolkit::hideControl(id(logic, info, info.box));
    uncover(logic, info);
    logic.app().pickListOpen = false;
  }
}

void pickListMessage(LogicWindow& logic, PickList list, int message, std::int64_t wParam) {
  bool enter = message == toolkit::kMessageKeyDown && wParam == toolkit::kKeyEnter;
  if (enter || message == toolkit::kMessageDoubleClick) commitPickList(logic, list);
}

// With nothing selected this returns before any control or the flag changes, so an open list stays
// open. Otherwise close does the rest and clears the flag as its last step, whatever it held
// before.
void commitPickList(LogicWindow& logic, PickList list) {
  const PickListInfo& info = pickListInfo(list);
  if (!copySelection(logic, info)) return;
  if (info.relationVariant) toolkit::hideControl(id(logic, info, info.box));
  logic.app().pickListOpen = true;
  close(logic, info);
}

// Uses fixed sets of controls rather than the covers column: Lab, for example, also hides List3,
// which its row does not mention. Apart from Aa, the cases neither copy a selection nor touch the
// open flag.
void hidePickList(LogicWindow& logic, PickList list) {
  const Panel d = Panel::Direct;
  auto hide = [&](std::initializer_list<int> keys) {
    for (int k : keys) toolkit::hideControl(logic.control(d, k));
  };
  auto show = [&](std::initializer_list<int> keys) {
    for (int k : keys) toolkit::showControl(logic.control(d, k), true);
  };
  switch (list) {
    // clang-format off
    case PickList::Lab: hide({List1, List2, List3}); show({Field2, Arrow2, Field3, Arrow3}); break;
    case PickList::Lcd: hide({List2, List3}); show({Field3, Arrow3, Field4, Arrow4}); break;
    case PickList::Aa:
      // Commits first so that a selected item reaches the field. The hide that follows is still
      // needed, because the commit does nothing when no item is selected.
      commitPickList(logic, PickList::Aa);
      hide({List6});
      show({Send});
      break;
    case PickList::Lef: hide({List3, List4}); show({Field4, Arrow4, Field5, Arrow5}); break;
    case PickList::Lgh: hide({List4, List5}); show({Field5, Arrow5}); break;
    case PickList::Lij: hide({List5}); show({Field6, Arrow6}); break;
    // The Comparative panel's lists end up here; only the box is hidden, and the controls it
    // covered are not shown again.
    default: toolkit::hideControl(logic.control(Panel::Comparative, pickListInfo(list).box)); break;
      // clang-format on
  }
}

void registerPickLists(App& app, LogicWindow& logic) {
  LogicWindow* l = &logic;
  for (const PickListInfo& info : pickListInfos()) {
    // The handlers capture the list's value and the window pointer by copy, as they run long after
    // this loop ends. The window must outlive them.
    PickList p = info.list;
    app.addHandler(info.show, [l, p] { pressArrow(*l, p); });
    app.addEventHandler(
        info.showKey, [l, p](const toolkit::EventInfo&) { pressArrow(*l, p); }, 2);
    app.addHandler(info.update, [l, p] { pickListChanged(*l, p); });
    app.addEventHandler(
        info.message, [l, p](const toolkit::EventInfo& e) { pickListMessage(*l, p, e.code, e.wParam); }, 3);
  }
}

}  // namespace quenlor::ui::logic
