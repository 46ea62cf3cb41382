/*
 * Builds the Comparative Logic window and turns its fields into entries of the agent's
 * ComparativeLogic table. comparativeTables lays out the controls and names their handlers as
 * strings; addComparativeRoutines registers routines under the same strings, so the two have to
 * change together. A click on an add button reads rows of one relation and three words through
 * buildRow, hands them to comparativeEntry or comparativeVariantEntry, and store adds the result
 * if there is one. The rows of kComparativeRows tie layout, reading and clearing to the same
 * control names.
 */
#include "companion/description/self_description.hpp"
#include "companion/framework/row_builders.hpp"
#include "companion/logics/logic_windows.hpp"
#include "core/code_tables.hpp"
#include "core/logic_entries.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor::companion {

using rows::button;
using rows::label;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = logic_names;

namespace {

constexpr std::string_view kComparative = "Comparative Logic";

ControlRow field(std::string_view caption, int x, int y, int w, std::string_view name) {
  return ControlRow{Kind::EditText, caption, x, y, w, 20}.named(name);
}
ControlRow relation(int x, int y, int h, std::string_view name) {
  return ControlRow{Kind::List, "", x, y, 148, h}.named(name);
}

// Group numbers are zero-based positions in the control list of comparativeTables: five controls
// stand before "Tester" and 29 before "Absolutes". Inserting or removing a control ahead of a
// group shifts its number, and the controls marked with .in() would then point at the wrong one.
constexpr int kTester = 5;      // the group "Tester"
constexpr int kAbsolutes = 29;  // the group "Absolutes"

// These are references into the shared array, not copies, because addComparativeRoutines
// recognises the absolute row by its address.
const n::ComparativeRow& statement = n::kComparativeRows[0];
const n::ComparativeRow& condition1 = n::kComparativeRows[1];
const n::ComparativeRow& condition2 = n::kComparativeRows[2];
const n::ComparativeRow& absolute = n::kComparativeRows[3];

}  // namespace

// Controls marked with .in() are placed relative to their group: the statement's first field has y
// 20 inside a group that starts at y 120. The two condition rows belong to no group and use window
// coordinates.
std::vector<WizardWindow> comparativeTables() {
  WizardWindow w{
      // clang-format off
      50, kComparative, kComparative, 441, 488,
      {
          button("&Direct Logic", 228, 12, 88, 16, "PushButton898", "PushButton898_onClick"),
          label("YOU MUST SELECT THE LIST ITEMS FOR THIS TO SEND CORRECTLY.  ", 28, 96, 380, 20),
          relation(68, 252, 32, condition2.relation),
          relation(68, 180, 32, condition1.relation),
          button("Autonomy &Wizard", 320, 424, 104, 28, "PushButton902", "PushButton902_onClick"),
          {Kind::Group, "Tester", 8, 120, 424, 48},
          relation(60, 20, 28, statement.relation).in(kTester),
          field("Object1", 4, 20, 48, statement.a).in(kTester),
          label("predicting.  In conditions, the statement in the Tester groups below should be tested", 12, 52, 412, 20),
          label("(ie, does object1 have more object2 than object3?).", 12, 72, 320, 20),
          field("Object4", 12, 180, 48, condition1.a),
          field("Object7", 8, 252, 48, condition2.a),
          field("Description", 220, 252, 64, condition2.b),
          field("Description", 212, 20, 68, statement.b).in(kTester),
          field("Object3", 332, 20, 48, statement.c).in(kTester),
          field("Description", 220, 180, 68, condition1.b),
          field("Object9", 344, 252, 48, condition2.c),
          button("&Cancel", 8, 424, 88, 28, "PushButton879", "PushButton879_onClick"),
          button("&Back", 96, 424, 88, 28, "PushButton880", "PushButton880_onClick"),
          button("Add This &Logic", 164, 288, 128, 40, "PushButton882", "PushButton882_onClick"),
          label("Comparative Logic works hand in hand with", 12, 12, 216, 20),
          label(" and does not use", 316, 12, 112, 20),
          label("Environment Objects in any way.  This can be used in Conditions, imagination, and ", 12, 32, 420, 20),
          label("As/Than", 280, 24, 52, 20).in(kTester),
          field("Object6", 340, 180, 48, condition1.c),
          label("When:", 380, 24, 40, 20).in(kTester),
          label("As Than", 288, 184, 52, 20),
          label("And (Optional)", 192, 224, 76, 20),
          label("As/Than", 288, 256, 52, 20),
          {Kind::Group, "Absolutes", 28, 332, 388, 88},
          relation(60, 24, 32, absolute.relation).in(kAbsolutes),
          field("Object1", 8, 24, 48, absolute.a).in(kAbsolutes),
          button("&Add This Logic", 160, 52, 88, 28, "PushButton881", "PushButton881_onClick").in(kAbsolutes),
          field("Description", 212, 24, 64, absolute.b).in(kAbsolutes),
          label("As/Than", 280, 28, 52, 20).in(kAbsolutes),
          field("Object3", 336, 24, 48, absolute.c).in(kAbsolutes),
      }};
  // clang-format on
  w.windowHandlers = {{Event::Open, "Window53_onOpen"}};
  return {w};
}

namespace {

// The whole text of a field is one word: lower-cased and learned, {} for an
// empty field (which learns nothing).
Value fieldWord(Companion& c, std::string_view name) {
  // Both outcomes are lists, of length 0 for an empty field and 1 for a filled one, so a row keeps
  // its four positions either way.
  std::string text = toolkit::getText(c.id(name));
  if (text.empty()) return Value::list();
  return Value::list({Value(learnValue(c.agent[TableId::Vocabulary], Value::text(lowerText(text))))});
}

// {code, A, B, C}, the words learned in the order A, B, C.
Value buildRow(Companion& c, const n::ComparativeRow& row) {
  // The code is derived from the wording of the selected item, not from its position, so the item
  // texts set in Window53_onOpen and comparativeCode depend on each other.
  Value built = Value::list({Value(comparativeCode(Value::text(selectedItemText(c.id(row.relation)))))});
  for (std::string_view name : {row.a, row.b, row.c}) built.push(fieldWord(c, name));
  return built;
}

// Only the word fields are emptied; the selection in the relation list is left as it was.
void clearRow(Companion& c, const n::ComparativeRow& row) {
  for (std::string_view name : {row.a, row.b, row.c}) toolkit::setText(c.id(name), "");
}

void store(Companion& c, const std::optional<Value>& entry) {
  if (!entry) return;
  Value& table = c.agent[TableId::ComparativeLogic];
  // The reference leads into the agent, so the table that was moved out is replaced by the result
  // in the same statement.
  table = addUnique(std::move(table), *entry);
}

void addFullEntry(Companion& c) {
  // Three separate statements fix the order in which words are learned: statement, first
  // condition, second condition. As arguments of a single call they would be evaluated in an order
  // that C++ leaves open.
  Value tester = buildRow(c, statement);
  Value first = buildRow(c, condition1);
  Value second = buildRow(c, condition2);
  // Words were already learned in buildRow, so they stay learned when no entry results, and the
  // fields are cleared in that case too.
  store(c, comparativeEntry(tester, first, second));
  for (const n::ComparativeRow* row : {&statement, &condition1, &condition2}) clearRow(c, *row);
}

// Reads and clears the absolute row alone, so text typed in the statement and condition rows
// survives this button.
void addAbsoluteEntry(Companion& c) {
  store(c, comparativeVariantEntry(buildRow(c, absolute)));
  clearRow(c, absolute);
}

}  // namespace

void addComparativeRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window53_onOpen", [cp] {
    // The row has to be taken by reference: a copy would have its own address, the comparison
    // below would fail, and the absolute row would get the ordinary items.
    for (const n::ComparativeRow& row : n::kComparativeRows) {
      Id list = cp->id(row.relation);
      toolkit::clearListItems(list);
      if (&row == &absolute) {
        addItemsToList(list, {"Always Has More", "Always Has The Same", "Always Has Less", "Is Always More",
                              "Is Always The Same", "Is Always Less"});
      } else {
        addItemsToList(list, {"Has More", "Has The Same", "Has Less", "Is More", "Is The Same", "Is Less"});
      }
    }
  });
  c.addHandler("PushButton882_onClick", [cp] { addFullEntry(*cp); });
  c.addHandler("PushButton881_onClick", [cp] { addAbsoluteEntry(*cp); });
  c.addHandler("PushButton898_onClick", [cp] { closeAndOpen(*cp, kComparative, "Direct Logic"); });
  c.addHandler("PushButton879_onClick", [cp] { closeAndShowMain(*cp, kComparative); });
  c.addHandler("PushButton880_onClick", [cp] { closeAndOpen(*cp, kComparative, "Logics That Require Conditions"); });
  c.addHandler("PushButton902_onClick", [cp] { closeAndOpen(*cp, kComparative, "Agent Self-Upgrading"); });
}

}  // namespace quenlor::companion
