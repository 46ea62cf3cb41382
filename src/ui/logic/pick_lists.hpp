#pragma once
// The ten pick lists of the Logic Window: a field, an arrow beside it and a
// sorted list under it that opens over the rows below. The field variant
// (Direct panel) copies the selection while the list stays open; the
// relation variant (Comparative panel) closes as soon as an item is chosen.
// One open flag is shared by every pick list, the Find Link window's too
// (App::pickListOpen).

#include <string_view>
#include <vector>

#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic {

struct PickListInfo {
  PickList list;
  bool relationVariant;
  Panel panel;
  int field, arrow, box;                            // keys of the panel's table
  std::vector<int> covers;                          // keys hidden while the list is open
  std::string_view show, showKey, update, message;  // handler names
};

const std::vector<PickListInfo>& pickListInfos();
const PickListInfo& pickListInfo(PickList list);

// The arrow (click or key): opens the list, or runs the closing step.
void pressArrow(LogicWindow& logic, PickList list);
// The list's selection changed.
void pickListChanged(LogicWindow& logic, PickList list);
// A list message: Enter (key down 13) or a double click commits the item.
void pickListMessage(LogicWindow& logic, PickList list, int message, std::int64_t wParam);
// The commit routine (select_Lab_item, ...): with an item selected, copies
// it and closes the list.
void commitPickList(LogicWindow& logic, PickList list);
// The hide routines PaintLogic runs (hide_Lab_list, ...).
void hidePickList(LogicWindow& logic, PickList list);

}  // namespace quenlor::ui::logic
