/*
 * Edits the AspectualLogic table through four dependent lists: the titles, the selected title's
 * parts, and the aspects of each. A title record is {title, aspects, parts}, a part record {name,
 * aspects}, and an aspect {Vocabulary position, degree}. The list selections are the only note of
 * what is being edited: an action turns the selected text back into a table position, changes the
 * table and refills the lists that depend on the change. Positions count from 1 and 0 means not
 * found, so a position has to be checked before a change relies on it.
 */
#include "companion/description/self_description.hpp"
#include "companion/framework/row_builders.hpp"
#include "companion/logics/logic_windows.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor::companion {

using rows::button;
using rows::field;
using rows::label;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = logic_names;

namespace {

constexpr std::string_view kAspectual = "Aspectual Logic";

// Counted from 0 in the rows below: two labels come first, so the group is row 2. Inserting or
// moving a row ahead of it needs a new number here, and the group must stay before the controls
// placed in it, since createWindows takes the parent from ids already made.
constexpr int kOptions = 2;  // the group "Options"

}  // namespace

// Rows marked in(kOptions) are placed from the group's corner: the title field's y of 20 inside a
// group at 84 appears near 104 in the window.
std::vector<WizardWindow> aspectualTables() {
  WizardWindow w{
      // clang-format off
      48, kAspectual, kAspectual, 505, 408,
      {
          label("When your agent wants to add an object to the environment, it uses this logic to make its job easier.",
                12, 8, 476, 20),
          label("adding objects to the environment.", 12, 48, 172, 20),
          {Kind::Group, "Options", 4, 84, 212, 252},
          button("Remove Selected T&itle", 228, 168, 120, 20, "PushButton795", "PushButton795_onClick"),
          field("Enter Part Aspect", 4, 112, 108, 20, n::kAspPartAspect).in(kOptions),
          label("This should be used to classify objects by their common aspects.  These are extracted later when ",
                12, 28, 476, 20),
          button("Add Part Aspec&t", 116, 112, 92, 44, "PushButton798", "PushButton798_onClick").in(kOptions),
          field("Enter Title Aspect", 4, 196, 112, 20, n::kAspTitleAspect).in(kOptions),
          button("&Cancel", 4, 344, 88, 28, "PushButton775", "PushButton775_onClick"),
          label("Adding Title Aspects:", 4, 176, 148, 20).in(kOptions),
          button("&Back", 92, 344, 88, 28, "PushButton776", "PushButton776_onClick"),
          button("Autonomy &Wizard", 184, 48, 104, 16, "PushButton777", "PushButton777_onClick"),
          field("EditText801", 4, 220, 112, 20, n::kAspTitleDegree).in(kOptions),
          ControlRow{Kind::List, "", 228, 104, 120, 64}.named(n::kAspTitles).onChange("List779_onChange"),
          ControlRow{Kind::List, "", 368, 236, 116, 64}.named(n::kAspPartAspects),
          ControlRow{Kind::List, "", 228, 236, 104, 64}.named(n::kAspParts).onChange("List780_onChange"),
          button("Add Title A&spect", 120, 196, 88, 44, "PushButton803", "PushButton803_onClick").in(kOptions),
          ControlRow{Kind::List, "", 368, 104, 116, 64}.named(n::kAspTitleAspects),
          button("Re&move Part Aspect", 368, 300, 116, 16, "PushButton804", "PushButton804_onClick"),
          label("Your Agent's Titles:", 228, 84, 100, 20),
          button("Remo&ve Title Aspect", 368, 168, 116, 20, "PushButton805", "PushButton805_onClick"),
          label("Selected Title's Parts:", 228, 216, 108, 20),
          label("Selected Part's Aspect:", 368, 216, 116, 20),
          label("Selected Title's Aspects:", 368, 84, 124, 20),
          field("Enter New Title", 4, 20, 80, 20, n::kAspNewTitle).in(kOptions),
          button("&Add Title", 84, 20, 60, 20, "PushButton787", "PushButton787_onClick").in(kOptions),
          field("Enter New Part Here", 4, 52, 108, 20, n::kAspNewPart).in(kOptions),
          button("Add &Part to Title ", 112, 52, 92, 20, "PushButton789", "PushButton789_onClick").in(kOptions),
          field("Enter its amount (#)", 4, 136, 108, 20, n::kAspPartDegree).in(kOptions),
          button("&Remove Part", 228, 300, 104, 16, "PushButton792", "PushButton792_onClick"),
      }};
  // clang-format on
  w.windowHandlers = {{Event::Open, "Window51_onOpen"}};
  return {w};
}

// Serves title and part records alike, as both keep their name in the first field. A name that is
// not a byte string gives an empty line, so each record still fills one row.
std::string aspectTitleLine(const Value& record) {
  Value title = record[0];
  return record.isList() && title.isList() && title.isByteString() ? toString(title) : std::string();
}

namespace {

std::string text(Companion& c, std::string_view name) { return toolkit::getText(c.id(name)); }

// The title record at position; 0 when there is none.
Value titleRecord(const Companion& c, std::int64_t title) { return c.agent[TableId::AspectualLogic].at1(title); }

// The field of a title record (2 aspects, 3 parts) as a list; {} for a damaged record.
Value titleField(const Companion& c, std::int64_t title, std::size_t field) {
  Value record = titleRecord(c, title);
  // The field counts from 1 while the index counts from 0: field 3, the parts, is read from
  // record[2]. The size check comes first so that a short record yields an empty list.
  Value value = record.isList() && record.size() >= field ? record[field - 1] : Value::list();
  return value.isList() ? value : Value::list();
}

// Stores a changed field back; a damaged record or field is left as it is.
void setTitleField(Companion& c, std::int64_t title, std::size_t field, Value value) {
  Value& table = c.agent[TableId::AspectualLogic];
  Value record = table.at1(title);
  // A position of 0 finds no list and returns here, which also keeps title - 1 below from wrapping
  // to a huge index.
  if (!record.isList() || record.size() < field || !record[field - 1].isList()) return;
  record.set(field - 1, std::move(value));
  table.set(static_cast<std::size_t>(title - 1), std::move(record));
}

// The aspects of a part of a title; {} for a damaged part.
Value partAspects(const Companion& c, std::int64_t title, std::int64_t part) {
  Value record = titleField(c, title, 3).at1(part);
  Value aspects = record[1];
  return aspects.isList() ? aspects : Value::list();
}

// Writes back from the inside out: the aspects go into the part, the part into the list of parts,
// and that list into the title record. Leaving out a step would lose the change.
void setPartAspects(Companion& c, std::int64_t title, std::int64_t part, Value aspects) {
  Value parts = titleField(c, title, 3);
  Value record = parts.at1(part);
  if (!record.isList() || record.size() < 2 || !record[1].isList()) return;
  record.set(1, std::move(aspects));
  parts.set(static_cast<std::size_t>(part - 1), std::move(record));
  setTitleField(c, title, 3, std::move(parts));
}

// The selected title's position in AspectualLogic; 0 when none is selected or found.
std::int64_t selectedTitle(const Companion& c) {
  std::string title = selectedItemText(c.id(n::kAspTitles));
  // The lookup goes by the title's text, not by its row. The blank row of a damaged record gives
  // empty text and so counts as no selection.
  return title.empty() ? 0 : findByKey(c.agent[TableId::AspectualLogic], Value::text(title));
}

// The search stays inside the given title, so a part name used under two titles is not confused.
// Without a title or a selected part the answer is 0 and no search is made.
std::int64_t selectedPart(const Companion& c, std::int64_t title) {
  std::string part = selectedItemText(c.id(n::kAspParts));
  return title == 0 || part.empty() ? 0 : findPart(c.agent[TableId::AspectualLogic], Value(title), Value::text(part));
}

// {Vocabulary position of the lower-cased word, degree}; the word is learned.
Value learnedAspect(Companion& c, const std::string& word, const std::string& degree) {
  Value& vocabulary = c.agent[TableId::Vocabulary];
  // Lower-casing first makes Warm and warm share one entry. If warm stands at position 12, the
  // input Warm with degree 3 gives {12, 3}.
  Value position(learnValue(vocabulary, Value::text(lowerText(word))));
  return Value::list({position, toNumber(Value::text(degree))});
}

void fill(Id list, const std::vector<std::string>& items) {
  toolkit::clearListItems(list);
  for (const std::string& item : items) toolkit::addListItem(list, item);
}

std::vector<std::string> aspectWords(const Companion& c, const Value& aspects) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < aspects.size(); ++i) out.push_back(vocabularyWord(c.agent, aspects[i][0]));
  return out;
}

void refreshTitleAspects(Companion& c) {
  std::int64_t title = selectedTitle(c);
  fill(c.id(n::kAspTitleAspects), title ? aspectWords(c, titleField(c, title, 2)) : std::vector<std::string>{});
}

void refreshPartAspects(Companion& c) {
  std::int64_t title = selectedTitle(c);
  std::int64_t part = selectedPart(c, title);
  fill(c.id(n::kAspPartAspects), part ? aspectWords(c, partAspects(c, title, part)) : std::vector<std::string>{});
}

void refreshParts(Companion& c) {
  std::int64_t title = selectedTitle(c);
  std::vector<std::string> names;
  Value parts = title ? titleField(c, title, 3) : Value::list();
  for (std::size_t i = 0; i < parts.size(); ++i) names.push_back(aspectTitleLine(parts[i]));
  fill(c.id(n::kAspParts), names);
  // Refilling the parts drops the selected part, so the part aspects are refreshed last and end up
  // empty until a part is chosen.
  refreshPartAspects(c);
}

void refreshLayer(Companion& c) {
  std::vector<std::string> titles;
  const Value& table = c.agent[TableId::AspectualLogic];
  for (std::size_t i = 0; i < table.size(); ++i) titles.push_back(aspectTitleLine(table[i]));
  // The titles are refilled first because the other lists are worked out from the selected title,
  // and the refill leaves none selected.
  fill(c.id(n::kAspTitles), titles);
  refreshParts(c);
  refreshPartAspects(c);
  refreshTitleAspects(c);
}

void addTitle(Companion& c) {
  std::string title = text(c, n::kAspNewTitle);
  if (title.empty()) return;
  Value& table = c.agent[TableId::AspectualLogic];
  table = addTitleRecord(std::move(table), Value::text(title));
  toolkit::setText(c.id(n::kAspNewTitle), "");
  refreshLayer(c);
}

void addPart(Companion& c) {
  std::string title = selectedItemText(c.id(n::kAspTitles));
  std::string part = text(c, n::kAspNewPart);
  if (title.empty() || part.empty()) return;
  Value& table = c.agent[TableId::AspectualLogic];
  std::int64_t at = findByKey(table, Value::text(title));
  // A listed title that the table does not hold is entered again, and the second search gives the
  // new record's position for the part.
  if (at == 0) {
    table = addTitleRecord(std::move(table), Value::text(title));
    at = findByKey(table, Value::text(title));
  }
  table = addPartRecord(std::move(table), Value(at), Value::text(part));
  // Only the parts are refilled; refilling the titles would drop the selection that the next part
  // is added under.
  refreshParts(c);
  toolkit::setText(c.id(n::kAspNewPart), "");
}

void removeTitle(Companion& c) {
  if (toolkit::getIndex(c.id(n::kAspTitles)) < 1) return;
  Value& table = c.agent[TableId::AspectualLogic];
  table = removeTitleRecord(std::move(table), Value(selectedTitle(c)));
  refreshLayer(c);
}

void addTitleAspect(Companion& c) {
  std::string word = text(c, n::kAspTitleAspect);
  std::string degree = text(c, n::kAspTitleDegree);
  if (word.empty() || degree.empty() || toolkit::getIndex(c.id(n::kAspTitles)) < 1) return;
  std::int64_t title = selectedTitle(c);
  // Checked before learnedAspect, so that a failed lookup does not leave a word in the Vocabulary
  // that no aspect uses.
  if (title == 0) return;
  // A separate statement makes sure the word is learned before the Vocabulary is handed to
  // addAspect, as the order in which call arguments are evaluated is not fixed.
  Value aspect = learnedAspect(c, word, degree);
  setTitleField(c, title, 2, addAspect(c.agent[TableId::Vocabulary], titleField(c, title, 2), aspect));
  refreshTitleAspects(c);
  toolkit::setText(c.id(n::kAspTitleAspect), "");
  toolkit::setText(c.id(n::kAspTitleDegree), "");
}

void addPartAspect(Companion& c) {
  std::string word = text(c, n::kAspPartAspect);
  std::string degree = text(c, n::kAspPartDegree);
  if (word.empty() || degree.empty()) return;
  std::int64_t title = selectedTitle(c);
  std::int64_t part = selectedPart(c, title);
  // selectedPart gives 0 for a missing title too, so this one check covers both selections, and
  // again it precedes the learning of the word.
  if (part == 0) return;
  Value aspect = learnedAspect(c, word, degree);
  setPartAspects(c, title, part, addAspect(c.agent[TableId::Vocabulary], partAspects(c, title, part), aspect));
  toolkit::setText(c.id(n::kAspPartAspect), "");
  toolkit::setText(c.id(n::kAspPartDegree), "");
  refreshPartAspects(c);
}

void removeTitleAspect(Companion& c) {
  std::string word = selectedItemText(c.id(n::kAspTitleAspects));
  std::int64_t title = selectedTitle(c);
  // The removal here names the aspect by its Vocabulary position, while removePartAspect passes
  // the word itself, so removeAspect has to accept both forms.
  std::int64_t position = word.empty() ? 0 : findByKey(c.agent[TableId::Vocabulary], Value::text(word));
  if (title == 0 || position == 0) return;
  setTitleField(c, title, 2, removeAspect(c.agent[TableId::Vocabulary], titleField(c, title, 2), Value(position)));
  refreshTitleAspects(c);
}

void removePartAspect(Companion& c) {
  std::string word = selectedItemText(c.id(n::kAspPartAspects));
  std::int64_t title = selectedTitle(c);
  std::int64_t part = selectedPart(c, title);
  if (word.empty() || part == 0) return;
  setPartAspects(c, title, part,
                 removeAspect(c.agent[TableId::Vocabulary], partAspects(c, title, part), Value::text(word)));
  refreshPartAspects(c);
}

void removePart(Companion& c) {
  std::string part = selectedItemText(c.id(n::kAspParts));
  // The position is settled before the table is moved into the call below, because selectedTitle
  // searches that same table.
  std::int64_t title = selectedTitle(c);
  if (title == 0 || part.empty()) return;
  Value& table = c.agent[TableId::AspectualLogic];
  table = removePartRecord(std::move(table), Value(title), Value::text(part));
  refreshParts(c);
}

}  // namespace

void addAspectualRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window51_onOpen", [cp] { refreshLayer(*cp); });
  c.addHandler("PushButton787_onClick", [cp] { addTitle(*cp); });
  // A new title makes both dependent branches stale: its parts, together with their aspects, and
  // its own aspects.
  c.addHandler("List779_onChange", [cp] {
    refreshParts(*cp);
    refreshTitleAspects(*cp);
  });
  c.addHandler("PushButton789_onClick", [cp] { addPart(*cp); });
  c.addHandler("PushButton795_onClick", [cp] { removeTitle(*cp); });
  c.addHandler("PushButton805_onClick", [cp] { removeTitleAspect(*cp); });
  c.addHandler("PushButton798_onClick", [cp] { addPartAspect(*cp); });
  c.addHandler("List780_onChange", [cp] { refreshPartAspects(*cp); });
  c.addHandler("PushButton803_onClick", [cp] { addTitleAspect(*cp); });
  c.addHandler("PushButton792_onClick", [cp] { removePart(*cp); });
  c.addHandler("PushButton804_onClick", [cp] { removePartAspect(*cp); });
  c.addHandler("PushButton775_onClick", [cp] { closeAndShowMain(*cp, kAspectual); });
  c.addHandler("PushButton776_onClick", [cp] { closeAndOpen(*cp, kAspectual, "Logics That Require Conditions"); });
  c.addHandler("PushButton777_onClick", [cp] { closeAndOpen(*cp, kAspectual, "Agent Self-Upgrading"); });
}

}  // namespace quenlor::companion
