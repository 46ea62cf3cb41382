#include "ui/logic/pick_lists.hpp"

namespace quenlor::ui::logic {

namespace {

using namespace direct;

// A pick list's controls, resolved: the Logic Window's by panel keys, the
// Find Link window's by name.
struct Controls {
  Id field = 0, arrow = 0, box = 0;
  std::vector<std::pair<Id, bool>> covers;  // control, whether it is a list
  bool relation = false;
};

bool isList(const PickListInfo& info, int key) {
  for (const PickListInfo& other : pickListInfos()) {
    if (other.panel == info.panel && other.box == key) return true;
  }
  return false;
}

Controls resolve(const LogicWindow& logic, PickList list) {
  Controls c;
  if (list == PickList::FindLink) {
    App& app = logic.app();
    c.field = app.id(findlink::kSelectMapField);
    c.arrow = app.id(findlink::kArrow);
    c.box = app.id(findlink::kMapList);
    for (std::string_view name : {findlink::kParameter1, findlink::kParameter2, findlink::kFindButton})
      c.covers.push_back({app.id(name), false});
    return c;
  }
  const PickListInfo& info = pickListInfo(list);
  c.field = logic.control(info.panel, info.field);
  c.arrow = logic.control(info.panel, info.arrow);
  c.box = logic.control(info.panel, info.box);
  for (int key : info.covers) c.covers.push_back({logic.control(info.panel, key), isList(info, key)});
  c.relation = info.relationVariant;
  return c;
}

// Copies the selected item into the field; false when nothing is selected.
bool copySelection(const Controls& c) {
  int index = toolkit::getIndex(c.box);
  if (index <= 0) return false;
  toolkit::setText(c.field, toolkit::getItem(c.box, index));
  return true;
}

// Shows the covered controls again; lists among them stay hidden.
void uncover(const Controls& c) {
  for (const auto& [id, list] : c.covers) {
    if (!list) toolkit::showControl(id, true);
  }
}

void open(LogicWindow& logic, const Controls& c) {
  if (c.relation) {
    toolkit::showControl(c.box, true);
    for (const auto& cover : c.covers) toolkit::hideControl(cover.first);
  } else {
    for (const auto& cover : c.covers) toolkit::hideControl(cover.first);
    toolkit::showControl(c.box, true);
  }
  toolkit::setFocus(c.box);
  logic.pickListOpen = true;
}

void close(LogicWindow& logic, const Controls& c) {
  toolkit::hideControl(c.box);
  uncover(c);
  if (!c.relation) copySelection(c);
  toolkit::setFocus(c.field);
  logic.pickListOpen = false;
}

}  // namespace

const std::vector<PickListInfo>& pickListInfos() {
  using C = comparative::Key;
  static const std::vector<PickListInfo> infos = {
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
  };
  return infos;
}

const PickListInfo& pickListInfo(PickList list) {
  // The Find Link list has no row of the Logic Window's table.
  return pickListInfos()[list == PickList::FindLink ? 0 : static_cast<std::size_t>(list)];
}

void pressArrow(LogicWindow& logic, PickList list) {
  Controls c = resolve(logic, list);
  // The flag is shared: pressed while another list is open, this arrow runs
  // the closing step for its own, closed list.
  if (!logic.pickListOpen) {
    open(logic, c);
  } else {
    close(logic, c);
  }
}

void pickListChanged(LogicWindow& logic, PickList list) {
  Controls c = resolve(logic, list);
  if (!copySelection(c)) return;
  if (c.relation) {
    toolkit::hideControl(c.box);
    uncover(c);
    logic.pickListOpen = false;
  }
}

void pickListMessage(LogicWindow& logic, PickList list, int message, std::int64_t wParam) {
  bool enter = message == toolkit::kMessageKeyDown && wParam == toolkit::kKeyEnter;
  if (enter || message == toolkit::kMessageDoubleClick) commitPickList(logic, list);
}

void commitPickList(LogicWindow& logic, PickList list) {
  Controls c = resolve(logic, list);
  if (!copySelection(c)) return;
  if (c.relation) toolkit::hideControl(c.box);
  logic.pickListOpen = true;
  close(logic, c);
}

void hidePickList(LogicWindow& logic, PickList list) {
  const Panel d = Panel::Direct;
  auto hide = [&](std::initializer_list<int> keys) {
    for (int k : keys) toolkit::hideControl(logic.control(d, k));
  };
  auto show = [&](std::initializer_list<int> keys) {
    for (int k : keys) toolkit::showControl(logic.control(d, k), true);
  };
  switch (list) {
    case PickList::Lab: hide({List1, List2, List3}); show({Field2, Arrow2, Field3, Arrow3}); break;
    case PickList::Lcd: hide({List2, List3}); show({Field3, Arrow3, Field4, Arrow4}); break;
    case PickList::Aa:
      commitPickList(logic, PickList::Aa);
      hide({List6});
      show({Send});
      break;
    case PickList::Lef: hide({List3, List4}); show({Field4, Arrow4, Field5, Arrow5}); break;
    case PickList::Lgh: hide({List4, List5}); show({Field5, Arrow5}); break;
    case PickList::Lij: hide({List5}); show({Field6, Arrow6}); break;
    case PickList::FindLink: toolkit::hideControl(resolve(logic, list).box); break;
    default: toolkit::hideControl(logic.control(Panel::Comparative, pickListInfo(list).box)); break;
  }
}

void openFindLink(LogicWindow& logic) {
  App& app = logic.app();
  mapview::MapViewState& view = app.mapView;
  view.linkOperation = view.pendingLinkOperation;
  struct Captions {
    std::string_view operation, button, window;
  };
  static const Captions captions[] = {
      {"remove", "&Remove Link", "Remove Link"},
      {"add", "&Add Link", "Add Link"},
      {"LList", "&Extract List", "Extract Location List"},
  };
  for (const Captions& c : captions) {
    if (view.linkOperation == c.operation) {
      toolkit::setText(app.id(findlink::kFindButton), c.button);
      toolkit::setText(app.id(names::kFindLinkWindow), c.window);
    }
  }
  commitPickList(logic, PickList::FindLink);
  hidePickList(logic, PickList::FindLink);
}

void registerPickLists(App& app, LogicWindow& logic) {
  LogicWindow* l = &logic;
  auto handlers = [&](PickList p, std::string_view show, std::string_view showKey, std::string_view update,
                      std::string_view message) {
    app.addHandler(show, [l, p] { pressArrow(*l, p); });
    app.addEventHandler(showKey, [l, p](const toolkit::EventInfo&) { pressArrow(*l, p); }, 2);
    app.addHandler(update, [l, p] { pickListChanged(*l, p); });
    app.addEventHandler(
        message, [l, p](const toolkit::EventInfo& e) { pickListMessage(*l, p, e.code, e.wParam); }, 3);
  };
  handlers(PickList::FindLink, "show_list", "show", "updatelist", "onchange_list");
  for (const PickListInfo& info : pickListInfos()) handlers(info.list, info.show, info.showKey, info.update, info.message);
  app.addHandler("hide_list", [l] { openFindLink(*l); });
}

}  // namespace quenlor::ui::logic
