#pragma once
// Small readers and writers the editor handlers share.

#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/logic/editor_models.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic::support {

inline std::string textOf(Id id) { return toolkit::getText(id); }

// The chosen item's text; "" when nothing is chosen.
inline std::string chosenText(Id list) {
  int index = toolkit::getIndex(list);
  return index > 0 ? toolkit::getItem(list, index) : std::string();
}

// The position of the chosen item's text among the fixed items (in their
// table order), found by text; 0 when nothing (or something else) is chosen.
inline int choicePosition(Id list, std::initializer_list<std::string_view> items) {
  std::string chosen = chosenText(list);
  if (chosen.empty()) return 0;
  int position = 1;
  for (std::string_view item : items) {
    if (item == chosen) return position;
    ++position;
  }
  return 0;
}

inline void clearKeys(const LogicWindow& logic, Panel panel, std::initializer_list<int> keys) {
  for (int key : keys) toolkit::clearText(logic.control(panel, key));
}

inline void logRefusal(App& app, const Refusal& r) { app.workbench.logMessageBox(r.message, r.title); }

inline void composeMap(App& app) { app.workbench.routines.callByName("composeMapWindow"); }

inline void refreshAll(App& app) {
  if (!app.call("refresh_All")) app.refreshAll();
}

}  // namespace quenlor::ui::logic::support
