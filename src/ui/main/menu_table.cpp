#include "ui/main/menu_table.hpp"

namespace quenlor::ui {

std::vector<Id> createMenuEntries(App& app, Id root, const std::vector<MenuEntry>& rows) {
  using toolkit::Kind;
  const bool underWindow = toolkit::kindOf(root) == Kind::Window;
  std::vector<Id> made;
  made.reserve(rows.size());
  // parents[d] is what a row of depth d goes into.
  std::vector<Id> parents{root};
  for (const MenuEntry& row : rows) {
    if (row.depth < 0 || static_cast<std::size_t>(row.depth) >= parents.size()) {
      made.push_back(0);  // a row without a parent above it: a mistake in the table
      continue;
    }
    parents.resize(static_cast<std::size_t>(row.depth) + 1);
    Id parent = parents.back();
    const bool menu = row.submenu || (underWindow && row.depth == 0);
    Id id = app.create(row.idName, menu ? Kind::Menu : Kind::MenuItem, row.caption, parent, 0, 0, 0, 0);
    made.push_back(id);
    if (menu) parents.push_back(id);
    if (!row.handler.empty()) app.bindLater(id, toolkit::Event::Click, row.handler);
  }
  return made;
}

}  // namespace quenlor::ui
