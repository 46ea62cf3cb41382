/*
 * Edits two agent tables through two windows: Classifications, whose records pair a class title
 * with units, and FuzzyLogic, whose records pair a field title with ordered units. Units are
 * stored as Vocabulary positions and turned back into words for display. The handlers change a
 * table first and then redraw lists from it, so a list row number doubles as the 1-based record or
 * unit position. currentClass and currentField remember which record's units are on show, so that
 * a handler need not rely on the title list having a selection.
 */
#include "companion/facts/fact_windows.hpp"

#include "companion/description/self_description.hpp"
#include "core/logic_records.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = fact_names;

namespace {

constexpr std::string_view kClassWindow = "Classifying Objects";
constexpr std::string_view kFuzzyWindow = "Fuzzy Development";

}  // namespace

std::vector<WizardWindow> factWindowTables() {
  std::vector<WizardWindow> windows;
  {
    // clang-format off
    WizardWindow w{13, kClassWindow, kClassWindow, 401, 300,
                   {
                       ControlRow{Kind::EditText, "", 232, 180, 76, 20}.named(n::kUnitField),
                       ControlRow{Kind::PushButton, "Add Class", 88, 180, 72, 20}.named("PushButton123").onClick("PushButton123_onClick"),
                       ControlRow{Kind::PushButton, "Add Unit", 308, 180, 72, 20}.named("PushButton124").onClick("PushButton124_onClick"),
                       ControlRow{Kind::EditText, "", 12, 180, 76, 20}.named(n::kClassField),
                       ControlRow{Kind::List, "", 12, 48, 148, 112}.named(n::kClassList).onChange("List126_onChange"),
                       ControlRow{Kind::List, "", 232, 44, 148, 112}.named(n::kClassUnits),
                       {Kind::LText, "Units:", 232, 20, 148, 24},
                       {Kind::LText, "Classes:", 12, 28, 148, 20},
                       ControlRow{Kind::PushButton, "Remo&ve", 232, 148, 148, 24}.named("PushButton130").onClick("PushButton130_onClick"),
                       ControlRow{Kind::PushButton, "&Remove", 12, 148, 148, 24}.named("PushButton131").onClick("PushButton131_onClick"),
                       ControlRow{Kind::PushButton, "I'm &Done", 156, 244, 88, 28}.named("PushButton132").onClick("PushButton132_onClick"),
                   }};
    w.windowHandlers = {{Event::Open, "Window14_onOpen"}};
    windows.push_back(std::move(w));
  }
  {
    WizardWindow w{15, kFuzzyWindow, kFuzzyWindow, 386, 392,
                   {
                       {Kind::LText, "Fields:", 20, 12, 148, 20},
                       ControlRow{Kind::List, "", 272, 212, 92, 28}.named(n::kPositionList),
                       {Kind::LText, "Position #:", 212, 216, 60, 20},
                       {Kind::LText, "Units:", 212, 12, 148, 20},
                       ControlRow{Kind::List, "", 20, 32, 148, 120}.named(n::kFieldList).onChange("List151_onChange"),
                       ControlRow{Kind::List, "", 212, 32, 148, 120}.named(n::kFieldUnits),
                       ControlRow{Kind::PushButton, "Remo&ve", 212, 152, 148, 28}.named("PushButton153").onClick("PushButton153_onClick"),
                       ControlRow{Kind::PushButton, "&Remove", 20, 152, 148, 28}.named("PushButton154").onClick("PushButton154_onClick"),
                       ControlRow{Kind::PushButton, "&Add Field", 108, 188, 60, 20}.named("PushButton155").onClick("PushButton155_onClick"),
                       ControlRow{Kind::PushButton, "Add &Unit", 300, 188, 60, 20}.named("PushButton156").onClick("PushButton156_onClick"),
                       ControlRow{Kind::EditText, "", 212, 188, 88, 20}.named(n::kFuzzyUnitField),
                       ControlRow{Kind::EditText, "", 20, 188, 88, 20}.named(n::kFieldTitleField),
                       ControlRow{Kind::PushButton, "I'm &Done", 88, 216, 88, 28}.named("PushButton159").onClick("PushButton159_onClick"),
                   }};
    w.windowHandlers = {{Event::Open, "Window16_onOpen"}};
    windows.push_back(std::move(w));
    // clang-format on
  }
  return windows;
}

namespace {

// The titles (field 1) of a table's records; a damaged record gives "".
std::vector<std::string> titlesOf(const Value& table) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < table.size(); ++i) {
    Value r = table[i];
    // A damaged record still yields a row, because the list index is used as the record position:
    // skipping record 2 would make a click on record 3 act on record 2.
    out.push_back(r.isList() && r.size() > 0 && r[0].isList() ? toString(r[0]) : std::string());
  }
  return out;
}

// The unit list (field 2) of record position of table; {} when damaged.
Value unitsOf(const Value& table, std::int64_t position) {
  Value r = table.at1(position);
  Value units = r.isList() && r.size() > 1 ? r[1] : Value::list();
  // This second check covers a record whose second field is something other than a list, so
  // callers can loop over the result without testing it.
  return units.isList() ? units : Value::list();
}

// The words of a unit list; fuzzy units are {position, flag}.
void addUnitWords(const Companion& c, Id list, const Value& units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    Value u = units[i];
    // A class unit is a bare position and a fuzzy unit a pair, so for a pair the position is taken
    // from its first field. A position without a word adds an empty row, which keeps row numbers
    // equal to unit numbers for removal.
    toolkit::addListItem(list, vocabularyWord(c.agent, u.isList() ? u.at1(1) : u));
  }
}

// Replaces the units of one record and keeps its other fields; a record without a second field is
// left as it is. position must be 1 or more, since position - 1 becomes an unsigned index: record
// 3 is index 2, and 0 would wrap to a huge value.
void setUnits(Value& table, std::int64_t position, Value units) {
  Value r = table.at1(position);
  if (!r.isList() || r.size() < 2) return;
  r.set(1, std::move(units));
  table.set(static_cast<std::size_t>(position - 1), std::move(r));
}

// Redraws both lists from the table and goes back to the first class, whichever was selected
// before. With an empty table both lists stay blank and currentClass keeps its value; unit removal
// then does nothing, because there is no unit row to select.
void refreshClassLists(Companion& c) {
  Id classes = c.id(n::kClassList);
  Id units = c.id(n::kClassUnits);
  toolkit::clearListItems(classes);
  toolkit::clearListItems(units);
  const Value& table = c.agent[TableId::Classifications];
  if (table.size() == 0) return;
  addItemsToList(classes, titlesOf(table));
  toolkit::setIndex(classes, 1);
  c.currentClass = 1;
  addUnitWords(c, units, unitsOf(table, 1));
}

void refreshFieldUnits(Companion& c) {
  Id units = c.id(n::kFieldUnits);
  toolkit::clearListItems(units);
  const Value& table = c.agent[TableId::FuzzyLogic];
  std::int64_t f = toolkit::getIndex(c.id(n::kFieldList));
  // Without a selection the last shown field is used, provided the table still has it: with
  // currentField 4 and three records, f stays 0 and the unit list stays blank. A currentField of 0
  // passes the test but also leaves f at 0.
  if (f == 0 && c.currentField <= static_cast<std::int64_t>(table.size())) f = c.currentField;
  if (f != 0) {
    c.currentField = f;
    addUnitWords(c, units, unitsOf(table, f));
  }
}

// Used when records may have been added or removed, so that the old currentField could point to
// another record; it therefore restarts at field 1, or at 0 for an empty table.
void refreshFieldLists(Companion& c) {
  Id fields = c.id(n::kFieldList);
  toolkit::clearListItems(fields);
  const Value& table = c.agent[TableId::FuzzyLogic];
  if (table.size() == 0) {
    c.currentField = 0;
  } else {
    addItemsToList(fields, titlesOf(table));
    toolkit::setIndex(fields, 1);
    c.currentField = 1;
  }
  refreshFieldUnits(c);
}

void addClassRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window14_onOpen", [cp] { refreshClassLists(*cp); });
  c.addHandler("List126_onChange", [cp] {
    Id units = cp->id(n::kClassUnits);
    // The units are cleared before the selection is checked, so losing the selection also empties
    // the unit list.
    toolkit::clearListItems(units);
    int chosen = toolkit::getIndex(cp->id(n::kClassList));
    if (chosen < 1) return;
    cp->currentClass = chosen;
    addUnitWords(*cp, units, unitsOf(cp->agent[TableId::Classifications], chosen));
  });
  c.addHandler("PushButton123_onClick", [cp] {
    Id field = cp->id(n::kClassField);
    std::string title = toolkit::getText(field);
    if (!title.empty()) {
      Value& table = cp->agent[TableId::Classifications];
      table = addClass(std::move(table), Value::text(title));
      toolkit::setText(field, "");
    }
    refreshClassLists(*cp);
  });
  c.addHandler("PushButton124_onClick", [cp] {
    Id field = cp->id(n::kUnitField);
    std::string unit = toolkit::getText(field);
    if (unit.empty()) return;
    Id classes = cp->id(n::kClassList);
    // The unit text stays in its field when no class is selected, so the user can pick a class and
    // press the button again.
    if (toolkit::getIndex(classes) < 1) {
      showMessageBox("You must select Class to add Unit to.", "No Class Selected");
      return;
    }
    Value& table = cp->agent[TableId::Classifications];
    // The Vocabulary is passed along with the class table because units are kept as word
    // positions; the class is identified by its title, not its row.
    table = addClassUnit(cp->agent[TableId::Vocabulary], std::move(table), Value::text(selectedItemText(classes)),
                         Value::text(unit));
    toolkit::setText(field, "");
    refreshClassLists(*cp);
  });
  c.addHandler("PushButton131_onClick", [cp] {
    int chosen = toolkit::getIndex(cp->id(n::kClassList));
    if (chosen < 1) return;
    Value& table = cp->agent[TableId::Classifications];
    table = clearSeq(std::move(table), Value(chosen));
    refreshClassLists(*cp);
  });
  c.addHandler("PushButton130_onClick", [cp] {
    int unit = toolkit::getIndex(cp->id(n::kClassUnits));
    Value& table = cp->agent[TableId::Classifications];
    // currentClass, not the list selection, names the record, because it is the one whose units
    // are displayed.
    if (cp->currentClass != 0 && unit > 0)
      setUnits(table, cp->currentClass, clearSeq(unitsOf(table, cp->currentClass), Value(unit)));
    refreshClassLists(*cp);
  });
  c.addHandler("PushButton132_onClick", [cp] { closeAndShowMain(*cp, kClassWindow); });
}

void addFuzzyRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window16_onOpen", [cp] {
    refreshFieldLists(*cp);
    Id positions = cp->id(n::kPositionList);
    toolkit::clearListItems(positions);
    // The chosen text itself is later handed to insertFuzzyUnit, so these words are input to that
    // call and not just captions.
    addItemsToList(positions, {"First", "Last"});
  });
  c.addHandler("List151_onChange", [cp] {
    int chosen = toolkit::getIndex(cp->id(n::kFieldList));
    if (chosen < 1) return;
    cp->currentField = chosen;
    refreshFieldUnits(*cp);
  });
  c.addHandler("PushButton155_onClick", [cp] {
    Id field = cp->id(n::kFieldTitleField);
    std::string title = toolkit::getText(field);
    if (!title.empty()) {
      Value& table = cp->agent[TableId::FuzzyLogic];
      table = addTitledList(std::move(table), Value::text(title));
      toolkit::setText(field, "");
    }
    refreshFieldLists(*cp);
  });
  c.addHandler("PushButton156_onClick", [cp] {
    std::string unit = toolkit::getText(cp->id(n::kFuzzyUnitField));
    if (unit.empty()) return;
    Id fields = cp->id(n::kFieldList);
    Id positions = cp->id(n::kPositionList);
    std::int64_t f = toolkit::getIndex(fields);
    int p = toolkit::getIndex(positions);
    // Without a chosen position the first entry, "First", applies.
    if (p == 0) p = 1;
    if (f == 0) f = cp->currentField;
    if (f != 0) {
      Value& table = cp->agent[TableId::FuzzyLogic];
      // The field title is fetched by row number because f may come from currentField while the
      // list has no selection.
      table = insertFuzzyUnit(cp->agent[TableId::Vocabulary], std::move(table),
                              Value::text(toolkit::getItem(fields, static_cast<int>(f))), Value::text(unit),
                              Value::text(toolkit::getItem(positions, p)));
    }
    // Only the units are redrawn, so the field stays selected for the next unit; the class window
    // instead returns to its first class.
    refreshFieldUnits(*cp);
  });
  c.addHandler("PushButton154_onClick", [cp] {
    int chosen = toolkit::getIndex(cp->id(n::kFieldList));
    if (chosen < 1) return;
    Value& table = cp->agent[TableId::FuzzyLogic];
    table = clearSeq(std::move(table), Value(chosen));
    refreshFieldLists(*cp);
  });
  c.addHandler("PushButton153_onClick", [cp] {
    Value& table = cp->agent[TableId::FuzzyLogic];
    std::int64_t f = toolkit::getIndex(cp->id(n::kFieldList));
    // The range check keeps setUnits from being given a remembered record number beyond the end of
    // the table.
    if (f == 0 && cp->currentField != 0 && cp->currentField <= static_cast<std::int64_t>(table.size()))
      f = cp->currentField;
    int unit = toolkit::getIndex(cp->id(n::kFieldUnits));
    if (f != 0 && unit > 0) setUnits(table, f, clearSeq(unitsOf(table, f), Value(unit)));
    refreshFieldUnits(*cp);
  });
  c.addHandler("PushButton159_onClick", [cp] { closeAndShowMain(*cp, kFuzzyWindow); });
}

}  // namespace

void addFactRoutines(Companion& c) {
  addClassRoutines(c);
  addFuzzyRoutines(c);
}

}  // namespace quenlor::companion
