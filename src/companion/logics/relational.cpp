/*
 * Lays out the "Relational Logic" window and turns what is typed there into entries of the agent's
 * RelationalLogic table. The layout is plain data and the routines are registered separately; the
 * two meet only through control names and handler-name strings, which must agree. Each of the two
 * add buttons reads its fields, maps the list choice to a function code, builds a nested Value and
 * hands it through relationalEntry to the table. The two lists get their items when the window
 * opens, so that handler has to run before a choice can be made.
 */
#include "companion/description/self_description.hpp"
#include "companion/framework/row_builders.hpp"
#include "companion/logics/logic_windows.hpp"
#include "core/code_tables.hpp"
#include "core/logic_entries.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using rows::button;
using rows::field;
using rows::label;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = logic_names;

namespace {

constexpr std::string_view kRelational = "Relational Logic";

// Row index counted from 0: fifteen rows stand before the Group row in the table below. Adding or
// removing a row above the group means changing this number too, or the .in(kGeneral) controls
// would belong to another row.
constexpr int kGeneral = 15;  // the group "General Descriptions"

}  // namespace

std::vector<WizardWindow> relationalTables() {
  WizardWindow w{
      // clang-format off
      42, kRelational, kRelational, 441, 428,
      {
          label("Relational Logic is used to compare objects.  This is accessed through Condition ", 20, 8, 396, 20),
          label("Sets only. This is where comparative adjectives can be created (wetter, hotter...).", 20, 28, 396, 20),
          button("&Cancel", 8, 368, 88, 28, "PushButton598", "PushButton598_onClick"),
          button("&Back", 96, 368, 88, 28, "PushButton599", "PushButton599_onClick"),
          label("When 2 Environment Objects are compared, one of them is ", 24, 76, 292, 20),
          field("Description", 316, 72, 64, 20, n::kRelDescription),
          label("the other when the first object's aspect", 24, 100, 192, 20),
          field("Aspect", 216, 96, 48, 20, n::kRelAspect1),
          label("is", 264, 100, 16, 16),
          ControlRow{Kind::List, "", 280, 96, 76, 24}.named(n::kRelRelation),
          label("the second object's aspect", 24, 124, 140, 20),
          field("Aspect", 164, 120, 48, 20, n::kRelAspect2),
          label("by", 216, 124, 20, 20),
          field("Any   (or #)", 236, 120, 76, 20, n::kRelParameter),
          button("&Add Logic", 24, 148, 88, 28, "PushButton610", "PushButton610_onClick"),
          {Kind::Group, "General Descriptions", 16, 180, 404, 176},
          button("Add &Logic", 8, 140, 88, 28, "PushButton611", "PushButton611_onClick").in(kGeneral),
          label("Any object in the environment with the aspect", 8, 16, 224, 20).in(kGeneral),
          field("Aspect", 232, 12, 48, 20, n::kRelAspect).in(kGeneral),
          ControlRow{Kind::List, "", 284, 12, 100, 24}.named(n::kRelComparison).in(kGeneral),
          field("#", 12, 48, 48, 20, n::kRelDegree).in(kGeneral),
          label("is the Relational Aspect (RAspect)", 64, 52, 172, 20).in(kGeneral),
          field("RAspect", 236, 48, 52, 20, n::kRelRAspect).in(kGeneral),
          label(".  The RAspect will be", 288, 52, 112, 20).in(kGeneral),
          label("assigned a value of", 12, 76, 100, 20).in(kGeneral),
          field("#", 116, 72, 48, 20, n::kRelValue).in(kGeneral),
          label(".", 168, 76, 148, 20).in(kGeneral),
          button("Create A&utonomy For This Logic", 252, 368, 172, 24, "PushButton623", "PushButton623_onClick"),
      }};
  // clang-format on
  w.windowHandlers = {{Event::Open, "Window45_onOpen"}};
  return {w};
}

namespace {

std::string text(Companion& c, std::string_view name) { return toolkit::getText(c.id(name)); }

void clear(Companion& c, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) toolkit::setText(c.id(name), "");
}

// An empty optional leaves the table as it is. Otherwise the table is moved into addUnique and the
// result assigned back to the same slot, so it must not be read between the two.
void store(Companion& c, const std::optional<Value>& entry) {
  if (!entry) return;
  Value& table = c.agent[TableId::RelationalLogic];
  table = addUnique(std::move(table), *entry);
}

// "wetter": {description, RelFunc code, {aspect, aspect}, parameter as typed}.
void addComparativeDescription(Companion& c) {
  // Description and parameter keep the case typed, while both aspects are lowered: "Wetness" is
  // stored as "wetness".
  std::string description = text(c, n::kRelDescription);
  std::string first = lowerText(text(c, n::kRelAspect1));
  std::string second = lowerText(text(c, n::kRelAspect2));
  std::string parameter = text(c, n::kRelParameter);
  // The list position, not its text, selects the code. A value below 1 counts as nothing chosen
  // and blocks the entry.
  int relation = toolkit::getIndex(c.id(n::kRelRelation));
  if (!description.empty() && !first.empty() && !second.empty() && !parameter.empty() && relation > 0) {
    Value payload = Value::list({Value::text(description), Value(relFuncCode(Value(relation))),
                                 Value::list({Value::text(first), Value::text(second)}), Value::text(parameter)});
    // The last argument tells the two forms apart: false here, true for a general description.
    store(c, relationalEntry(c.agent[TableId::Vocabulary], payload, false));
  }
  // Runs whether or not an entry was stored. The relation list is not among the names, so its
  // selection stays for the next entry.
  clear(c, {n::kRelDescription, n::kRelParameter, n::kRelAspect1, n::kRelAspect2});
}

// "hot": {aspect as typed, UOSFunc code, {RAspect, value}, degree}.
void addGeneralDescription(Companion& c) {
  std::string aspect = text(c, n::kRelAspect);
  std::string raspect = lowerText(text(c, n::kRelRAspect));
  std::string value = lowerText(text(c, n::kRelValue));
  std::string degree = text(c, n::kRelDegree);
  int comparison = toolkit::getIndex(c.id(n::kRelComparison));
  // An incomplete description keeps what was typed.
  if (aspect.empty() || raspect.empty() || value.empty() || degree.empty() || comparison < 1) return;
  // With aspect "hot", RAspect "Temp", value "80" and degree "5" the payload is {"hot", code,
  // {"temp", "80"}, "5"}; only the inner pair is lowered.
  Value payload = Value::list({Value::text(aspect), Value(uosFuncCode(Value(comparison))),
                               Value::list({Value::text(raspect), Value::text(value)}), Value::text(degree)});
  store(c, relationalEntry(c.agent[TableId::Vocabulary], payload, true));
  clear(c, {n::kRelRAspect, n::kRelAspect, n::kRelDegree, n::kRelValue});
}

}  // namespace

// The handlers keep a bare pointer to c, so the Companion has to outlive them.
void addRelationalRoutines(Companion& c) {
  Companion* cp = &c;
  // Emptying each list first keeps a second opening from doubling its items. The item order is
  // part of the data: the position is what relFuncCode and uosFuncCode receive.
  c.addHandler("Window45_onOpen", [cp] {
    Id comparison = cp->id(n::kRelComparison);
    toolkit::clearListItems(comparison);
    addItemsToList(comparison, {"Over", "The Same As", "Under"});
    Id relation = cp->id(n::kRelRelation);
    toolkit::clearListItems(relation);
    addItemsToList(relation, {"Eqaul To", "Less Than", "More Than"});
  });
  c.addHandler("PushButton610_onClick", [cp] { addComparativeDescription(*cp); });
  c.addHandler("PushButton611_onClick", [cp] { addGeneralDescription(*cp); });
  c.addHandler("PushButton598_onClick", [cp] { closeAndShowMain(*cp, kRelational); });
  c.addHandler("PushButton599_onClick",
               [cp] { closeAndOpen(*cp, kRelational, "Logics that are based on Environment Objects"); });
  c.addHandler("PushButton623_onClick", [cp] { closeAndOpen(*cp, kRelational, "Agent Self-Upgrading"); });
}

}  // namespace quenlor::companion
