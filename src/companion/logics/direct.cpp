/*
 * Builds the Direct Logic window and turns its six rows of left word, relation and right word into
 * entries of the agent's DirectLogic table. directTables lays out the rows from the kDirect name
 * arrays, and addDirectRoutines fills the relation lists and registers the handlers. Both add
 * buttons go through addDirectLogic, which packs the rows into one flat list for
 * buildDirectLogicEntries and stores the absolute entry, the full entry, both or neither,
 * depending on what comes back.
 */
#include "companion/framework/row_builders.hpp"
#include "companion/logics/logic_windows.hpp"
#include "core/logic_entries.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using rows::button;
using rows::label;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = logic_names;

namespace {

constexpr std::string_view kDirect = "Direct Logic";

// clang-format off
ControlRow object(int x, int y, std::string_view name) { return ControlRow{Kind::EditText, "Object", x, y, 48, 20}.named(name); }
ControlRow relation(int x, int y, int w, std::string_view name) { return ControlRow{Kind::List, "", x, y, w, 28}.named(name); }
// clang-format on

constexpr int kTester = 8;      // the group "Tester"
// Like kTester, this is the zero-based position of a group in the control list of directTables:
// eight controls precede "Tester" and eleven precede "Adding Absolutes". Reordering the list means
// updating both.
constexpr int kAbsolutes = 11;  // the group "Adding Absolutes"

}  // namespace

// The list order is not the order on screen, so rows are best followed by array index: index 0
// lies in the "Tester" group, 1 to 4 are the conditions, and 5 lies in "Adding Absolutes".
// Positions inside a group are relative to it, which is why index 0 has y 16.
std::vector<WizardWindow> directTables() {
  WizardWindow w{
      // clang-format off
      49, kDirect, kDirect, 421, 524,
      {
          button("Com&parative Logic", 160, 8, 104, 16, "PushButton858", "PushButton858_onClick"),
          label("YOU MUST SELECT THE LIST ITEMS.  The boxes willl still clear if you click", 16, 112, 384, 20),
          label("Add Logic, but they will only add if the item(s) is selected.", 16, 132, 340, 20),
          label("The Boxes Below are Optional.", 16, 244, 204, 20),
          label("Environment Objects in any way.  This logic compinsates for this by using", 16, 28, 384, 20),
          label("When:", 256, 192, 148, 20),
          label("in that it does not use", 264, 8, 136, 20),
          label("This can be used in conditions to test the statement in the Tester group above.", 8, 436, 392, 20),
          {Kind::Group, "Tester", 16, 152, 236, 56},
          object(16, 212, n::kDirectLeft[1]),
          label("hypathetical objects.  Anything can be a hypathetical object.  This can be ", 16, 48, 384, 20),
          {Kind::Group, "Adding Absolutes", 36, 368, 340, 60},
          label("used, in part, to create an imagination for your agent.  This can also be used", 16, 68, 384, 20),
          label("in predicting outcomes.  Autonomy is required to use this fully.", 16, 88, 384, 20),
          object(4, 16, n::kDirectLeft[0]).in(kTester),
          object(16, 268, n::kDirectLeft[2]),
          object(16, 300, n::kDirectLeft[3]),
          object(16, 332, n::kDirectLeft[4]),
          object(4, 24, n::kDirectLeft[5]).in(kAbsolutes),
          object(196, 212, n::kDirectRight[1]),
          object(180, 16, n::kDirectRight[0]).in(kTester),
          object(196, 268, n::kDirectRight[2]),
          object(196, 300, n::kDirectRight[3]),
          object(196, 332, n::kDirectRight[4]),
          object(184, 24, n::kDirectRight[5]).in(kAbsolutes),
          button("Add &Logic", 252, 332, 88, 28, "PushButton844", "PushButton844_onClick"),
          button("&Add Logic", 240, 20, 88, 28, "PushButton845", "PushButton845_onClick").in(kAbsolutes),
          relation(72, 212, 112, n::kDirectRelation[1]),
          relation(60, 16, 112, n::kDirectRelation[0]).in(kTester),
          relation(72, 268, 116, n::kDirectRelation[2]),
          relation(72, 300, 116, n::kDirectRelation[3]),
          relation(72, 332, 116, n::kDirectRelation[4]),
          relation(60, 24, 116, n::kDirectRelation[5]).in(kAbsolutes),
          label("Direct Logic works similar to ", 16, 8, 140, 20),
          button("&Cancel", 8, 460, 88, 28, "PushButton853", "PushButton853_onClick"),
          button("&Back", 96, 460, 88, 28, "PushButton854", "PushButton854_onClick"),
          button("Autonomy &Wizard", 288, 460, 116, 28, "PushButton855", "PushButton855_onClick"),
      }};
  // clang-format on
  w.windowHandlers = {{Event::Open, "Window52_onOpen"}};
  return {w};
}

namespace {

// Both buttons read the six relation lists; the word fields of the other
// button's rows count as empty. Rows 1 to 5 are the statement and its
// conditions, row 6 the absolute.
void addDirectLogic(Companion& c, bool absolute) {
  Value fields = Value::list();
  // Slots 0 to 5 hold the relation texts. It is the wording of the item that is passed on, so the
  // texts set in Window52_onOpen matter to buildDirectLogicEntries.
  for (std::string_view list : n::kDirectRelation) fields.push(Value::text(selectedItemText(c.id(list))));
  std::vector<Id> own;
  for (std::size_t r = 0; r < 6; ++r) {
    // With absolute true only r == 5 matches; with absolute false r from 0 to 4 match. Each row
    // therefore belongs to exactly one of the two buttons.
    bool mine = (r == 5) == absolute;
    for (std::string_view name : {n::kDirectLeft[r], n::kDirectRight[r]}) {
      Id field = c.id(name);
      // An empty text is pushed for a row of the other button so that the positions stay fixed.
      // Row r has its relation in slot r, its left word in slot 6 + 2r and its right word in slot
      // 7 + 2r; for the absolute, r = 5, these are 5, 16 and 17.
      fields.push(Value::text(mine ? toolkit::getText(field) : std::string()));
      if (mine) own.push_back(field);
    }
  }
  // The words and word pairs are learned even when no entry results.
  DirectLogicEntries built =
      buildDirectLogicEntries(c.agent[TableId::Vocabulary], c.agent[TableId::AssociationList], fields);
  Value& table = c.agent[TableId::DirectLogic];
  // The two results are tested separately, and the absolute goes in first when both are present.
  if (built.absolute) table = addUnique(std::move(table), *built.absolute);
  if (built.full) table = addUnique(std::move(table), *built.full);
  // Clears just the rows this button read, even when nothing was stored. What was typed in the
  // other button's rows stays, and so do the selections in the lists.
  for (Id field : own) toolkit::setText(field, "");
}

}  // namespace

void addDirectRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window52_onOpen", [cp] {
    for (std::size_t r = 0; r < 6; ++r) {
      Id list = cp->id(n::kDirectRelation[r]);
      // Emptying the list first keeps a second opening of the window from adding the same items
      // again.
      toolkit::clearListItems(list);
      if (r == 5) {
        addItemsToList(list, {"Is Always", "Is Never"});
      } else {
        addItemsToList(list, {"Doesn't Equal", "Equals", "Infers"});
      }
    }
  });
  c.addHandler("PushButton844_onClick", [cp] { addDirectLogic(*cp, false); });
  c.addHandler("PushButton845_onClick", [cp] { addDirectLogic(*cp, true); });
  // This target is the same text as kComparative in comparative.cpp, whose own button leads back
  // here with "Direct Logic"; renaming either window means changing both files.
  c.addHandler("PushButton858_onClick", [cp] { closeAndOpen(*cp, kDirect, "Comparative Logic"); });
  c.addHandler("PushButton853_onClick", [cp] { closeAndShowMain(*cp, kDirect); });
  c.addHandler("PushButton854_onClick", [cp] { closeAndOpen(*cp, kDirect, "Logics That Require Conditions"); });
  c.addHandler("PushButton855_onClick", [cp] { closeAndOpen(*cp, kDirect, "Agent Self-Upgrading"); });
}

}  // namespace quenlor::companion
