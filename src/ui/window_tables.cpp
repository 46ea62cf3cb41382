#include "ui/window_tables.hpp"

namespace quenlor::ui {

using toolkit::Kind;

std::vector<Id> createControls(App& app, Id window, const std::vector<ControlRow>& rows,
                               std::vector<Binding>& bindings) {
  std::vector<Id> ids;
  ids.reserve(rows.size());
  for (const ControlRow& row : rows) {
    // A parent row that is missing or later than the control falls back to
    // the window rather than to a control that does not exist yet.
    Id parent = window;
    if (row.parent >= 0 && static_cast<std::size_t>(row.parent) < ids.size()) parent = ids[row.parent];
    Id id = app.create(row.idName, row.kind, row.caption, parent, row.x, row.y, row.width, row.height, row.style);
    ids.push_back(id);
    for (const auto& [event, handler] : rowEvents(row)) bindings.push_back({id, event, handler});
  }
  return ids;
}

std::vector<Id> createMenus(App& app, Id root, const std::vector<MenuRow>& rows, std::vector<Binding>& bindings) {
  const bool popup = toolkit::kindOf(root) == Kind::PopupMenu;
  std::vector<Id> parents{root};
  std::vector<Id> ids;
  ids.reserve(rows.size());
  for (const MenuRow& row : rows) {
    std::size_t level = static_cast<std::size_t>(row.level);
    Id parent = level < parents.size() ? parents[level] : 0;
    // A menu of the menu bar hangs on the window; a sub-menu on its menu.
    Kind kind = row.submenu || (level == 0 && !popup) ? Kind::Menu : Kind::MenuItem;
    Id id = app.create(row.idName, kind, row.caption, parent, 0, 0, 0, 0);
    ids.push_back(id);
    if (kind == Kind::Menu) {
      parents.resize(level + 1);
      parents.push_back(id);
    }
    if (!row.handler.empty()) bindings.push_back({id, toolkit::Event::Click, row.handler});
  }
  return ids;
}

void bindAll(App& app, const std::vector<Binding>& bindings, std::string_view module) {
  for (const Binding& b : bindings) app.bind(b.control, b.kind, b.handler, module);
}

}  // namespace quenlor::ui
