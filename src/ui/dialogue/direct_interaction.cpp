/*
 * Builds the window from static tables of controls and menu rows, and moves text and filter state
 * between it and the session. The controls are created under fixed id names and looked up again
 * through app.id, so the window has to be built before the show functions or inputKeyDown run.
 * Enter passes the typed text on in session.inputBox, and the transcript and the box are then
 * redrawn from the session. A filter handler changes the session's switch first and redraws the
 * check marks from it.
 */
#include "ui/dialogue/direct_interaction.hpp"

#include <string>

#include "dialogue/filter_switches.hpp"
#include "dialogue/input_road.hpp"

namespace quenlor::ui {

using toolkit::Event;
using toolkit::Kind;

std::string filterItemIdName(FilterItem item) {
  return std::string(names::kDirectInteractionWindow) + ".filter." + std::string(filterHandlerName(item));
}

const std::vector<ControlEntry>& directInteractionControls() {
  static const std::vector<ControlEntry> rows = {
      {Kind::BandStrip, "", 0, 5, 250, 20},
      {Kind::RichEdit, "", 10, 10, 512, 135, {}, names::kDirectInteractionRecord, toolkit::style::kReadOnly},
      {Kind::EditText, kInitialInputText, 10, 148, 512, 22, {}, names::kDirectInteractionInput},
  };
  return rows;
}

std::vector<MenuEntry> directInteractionMenus() {
  // The ids' names must outlive the rows: keep them in one static list.
  static const std::vector<std::string> itemNames = [] {
    std::vector<std::string> v;
    // Pushed in enum order, so an item's numeric value is also its index here; the Item case below
    // looks its name up that way.
    for (int i = 0; i < kFilterItemCount; ++i) v.push_back(filterItemIdName(static_cast<FilterItem>(i)));
    return v;
  }();
  std::vector<MenuEntry> rows;
  rows.push_back({0, "&Filters"});
  for (const FilterMenuEntry& e : filterMenuTree()) {
    switch (e.kind) {
      case FilterMenuEntry::Kind::Submenu: rows.push_back({e.depth, e.caption, {}, {}, true}); break;
      case FilterMenuEntry::Kind::Separator: rows.push_back({e.depth, "-"}); break;
      case FilterMenuEntry::Kind::Item: {
        // The item is read without a check, so a tree entry of kind Item has to carry one.
        FilterItem item = *e.item;
        rows.push_back({e.depth, e.caption, filterHandlerName(item), itemNames[static_cast<std::size_t>(item)]});
        break;
      }
    }
  }
  // The first number is the depth: 0 heads a menu and 1 is a row beneath it, so the order of rows
  // decides which menu a row belongs to.
  const std::vector<MenuEntry> rest = {
      {0, "&Edit"},
      {1, "&Undo", "undo_DI"},
      {1, "-"},
      {1, "&Copy", "copy_DI"},
      {1, "&Paste", "paste_DI"},
      {1, "-"},
      {1, "Clear &Session", "ClearSessionRecord"},
      {0, "&Help"},
      {1, "&Window Help", "DIhelp"},
      {0, "&Close Window"},
      {1, "&Close Window", "close_DirectInteraction"},
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

const std::vector<MenuEntry>& directInteractionPopup() {
  static const std::vector<MenuEntry> rows = {
      {0, "Copy", "copy_DI"},
      {0, "Paste", "paste_DI"},
      {0, "Undo", "undo_DI"},
  };
  return rows;
}

void showSessionRecord(App& app) {
  toolkit::setText(app.id(names::kDirectInteractionRecord), app.session.sessionRecord.text());
}

void showFilterChecks(App& app) {
  // Redraws each item, not just the one clicked, so a toggle that also changes other switches is
  // shown in full.
  for (int i = 0; i < kFilterItemCount; ++i) {
    auto item = static_cast<FilterItem>(i);
    Id id = app.id(filterItemIdName(item));
    toolkit::setCheckState(id, app.session.filters.isChecked(item));
    toolkit::enableControl(id, app.session.filters.isEnabled(item));
  }
}

void inputKeyDown(App& app, int keyCode, int shift) {
  if (keyCode != toolkit::kKeyEnter) return;
  Id input = app.id(names::kDirectInteractionInput);
  // The sentence travels in the session, not in the control: it is stored before the call, and
  // what the call leaves there is written back to the control at the end.
  app.session.inputBox = Value::text(toolkit::getText(input));
  OKD_DI(app.workbench, app.session, Value(keyCode), Value(shift));
  showSessionRecord(app);
  toolkit::setFocus(input);
  // The road empties the box after a sentence and leaves an empty one alone.
  toolkit::setText(input, toString(app.session.inputBox));
}

void buildDirectInteractionWindow(App& app) {
  Id window = app.create(names::kDirectInteractionWindow, Kind::Window, "Direct Interaction",
                         app.id(names::kAutoMapWindow), 0, 180, 542, 230, toolkit::style::kFrameDialog);
  createMenuEntries(app, window, directInteractionMenus());
  Id popup = app.create(names::kDirectInteractionPopup, Kind::PopupMenu, "", window, 0, 0, 0, 0);
  createMenuEntries(app, popup, directInteractionPopup());
  for (const ControlEntry& row : directInteractionControls()) {
    app.create(row.idName, row.kind, row.caption, window, row.x, row.y, row.width, row.height, row.style);
  }
  Id record = app.id(names::kDirectInteractionRecord);
  Id input = app.id(names::kDirectInteractionInput);

  App* a = &app;
  app.addEventHandler(
      "OKD_DI", [a](const toolkit::EventInfo& e) { inputKeyDown(*a, e.code, e.shift); }, 2);
  for (int i = 0; i < kFilterItemCount; ++i) {
    auto item = static_cast<FilterItem>(i);
    // The handler outlives this loop, so it captures the item and the app pointer by value.
    app.addHandler(filterHandlerName(item), [a, item] {
      toggleFilter(a->session.filters, item, a->workbench.log, a->workbench.clock());
      showFilterChecks(*a);
    });
  }

  // These bindings hold handler names; d_pop and setitbaby are not registered in this function.
  app.bindLater(window, Event::Mouse, "d_pop");
  app.bindLater(window, Event::Focus, "setitbaby");
  app.bindLater(record, Event::Mouse, "d_pop");
  app.bindLater(input, Event::KeyDown, "OKD_DI");
  app.bindLater(input, Event::Mouse, "d_pop");
}

}  // namespace quenlor::ui
