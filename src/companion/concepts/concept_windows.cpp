/*
 * Serves the window that binds a concept to one component of the agent. Opening it fills the type
 * and category lists; choosing a type then fills the concept list, and choosing a category fills
 * the object list. Adding needs a row in all four lists and hands the resulting record to
 * storeConceptAssignment, which links a function, an action and a timed action by generated names.
 * Controls and handlers are joined by name, so the texts in conceptWindowTables have to equal
 * those registered in addConceptRoutines.
 */
#include "companion/concepts/concept_windows.hpp"

#include <string>

#include "core/concept_categories.hpp"
#include "core/record_list.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = concept_names;

std::vector<WizardWindow> conceptWindowTables() {
  // clang-format off
  WizardWindow w{
      57, n::kWindow, n::kWindow, 397, 300,
      {
          {Kind::LText, "Whatever the value (word or number), I would like to automatically assign the", 8, 12, 372, 20},
          ControlRow{Kind::List, "", 36, 32, 108, 28}.named(n::kTypes).onChange("List1033_onChange"),
          ControlRow{Kind::PushButton, "Create Conce&pts", 284, 236, 96, 28}.named("PushButton1021").onClick("PushButton1021_onClick"),
          ControlRow{Kind::List, "", 192, 32, 96, 28}.named(n::kConcepts),
          ControlRow{Kind::List, "", 8, 84, 148, 100}.named(n::kCategories).onChange("List1014_onChange"),
          {Kind::LText, "concept", 144, 36, 48, 20},
          {Kind::LText, "Types of Components:", 8, 64, 148, 20},
          {Kind::LText, "Choose Object:", 232, 64, 148, 20},
          {Kind::LText, "to the", 288, 36, 36, 20},
          ControlRow{Kind::PushButton, "&Add Assignment", 120, 192, 148, 52}.named("PushButton1017").onClick("PushButton1017_onClick"),
          ControlRow{Kind::List, "", 232, 84, 148, 100}.named(n::kObjects),
          ControlRow{Kind::PushButton, "&Cancel", 8, 236, 88, 28}.named("PushButton1018").onClick("PushButton1018_onClick"),
      }};
  w.windowHandlers = {{Event::Open, "Window68_onOpen"}};
  return {std::move(w)};
  // clang-format on
}

// With the counter at 3 this makes WizardILE3 and WizardCA3: the timed action names the action,
// and the action names the function. The shared number is what links the three records.
void storeConceptAssignment(Agent& agent, std::int64_t& counter, const Value& assignment) {
  std::string number = std::to_string(counter);
  Value function = Value::text("WizardILE" + number);
  Value action = Value::text("WizardCA" + number);
  Value statement = Value::list({Value(kIlfAssignConcept), assignment});
  Value& functions = agent[TableId::ILExtensions];
  functions = addUnique(std::move(functions),
                        Value::list({function, Value::text(kAssignmentPattern), Value::list({statement})}));
  Value& actions = agent[TableId::CActions];
  actions =
      addUnique(std::move(actions), Value::list({action, Value::list({Value::list({Value::text("CF"), function})})}));
  Value& timed = agent[TableId::TimedActions];
  timed = addUnique(std::move(timed), Value::list({Value::list({Value::text(""), action}), 1, 0}));
  // Moves on even if addUnique found an equal record, so the next assignment gets fresh names.
  ++counter;
}

namespace {

void openWindow68(Companion& c) {
  for (std::string_view list : {n::kObjects, n::kConcepts, n::kCategories, n::kTypes})
    toolkit::clearListItems(c.id(list));
  addItemsToList(c.id(n::kTypes), {"Text", "Value"});
  addItemsToList(c.id(n::kCategories), conceptCategoryTexts());
}

// "Text" lists the concepts of type 0, "Value" every other, in table order.
void refillConcepts(Companion& c) {
  std::string type = selectedItemText(c.id(n::kTypes));
  Id list = c.id(n::kConcepts);
  toolkit::clearListItems(list);
  const Value& concepts = c.agent[TableId::ConceptualLogic];
  if (concepts.empty() || type.empty()) return;
  // "Value" contains "Va" and "Text" does not, so the row's text decides and not its number.
  bool values = type.find("Va") != std::string::npos;
  for (std::size_t i = 0; i < concepts.size(); ++i) {
    Value entry = concepts[i];
    Value kind = entry.at1(2);
    bool textKind = kind.isNumber() && kind.asDouble() == 0;
    // The two flags differ exactly when the entry belongs to the chosen type: "Text" makes values
    // false and so lists the entries whose textKind is true. A title that is no text gives an
    // empty row.
    if (textKind != values) toolkit::addListItem(list, entry.at1(1).isList() ? toString(entry.at1(1)) : "");
  }
}

void refillObjects(Companion& c) {
  Id list = c.id(n::kObjects);
  toolkit::clearListItems(list);
  int category = toolkit::getIndex(c.id(n::kCategories));
  if (category <= 0) return;
  addItemsToList(list, conceptObjectLines(c.agent, category));
}

void addAssignment(Companion& c) {
  int type = toolkit::getIndex(c.id(n::kTypes));
  int chosenConcept = toolkit::getIndex(c.id(n::kConcepts));
  int category = toolkit::getIndex(c.id(n::kCategories));
  // This row counts within the chosen category's lines, so conceptComponent needs both numbers to
  // find the component.
  int object = toolkit::getIndex(c.id(n::kObjects));
  if (type <= 0 || chosenConcept <= 0 || category <= 0 || object <= 0) return;
  // Type rows 1 and 2 become 0 and 1, the same 0 that refillConcepts tests for text concepts. The
  // concept goes in by its text, because its row counts within the filtered list and is no table
  // position.
  Value assignment = Value::list({type - 1, Value::text(toolkit::getItem(c.id(n::kConcepts), chosenConcept)), category,
                                  conceptComponent(c.agent, category, object)});
  storeConceptAssignment(c.agent, c.wizardNameCounter, assignment);
}

}  // namespace

void addConceptRoutines(Companion& c) {
  // The handlers copy this pointer, so the companion must outlive them and stay at its address.
  Companion* cp = &c;
  c.addHandler("Window68_onOpen", [cp] { openWindow68(*cp); });
  c.addHandler("List1033_onChange", [cp] { refillConcepts(*cp); });
  c.addHandler("List1014_onChange", [cp] { refillObjects(*cp); });
  c.addHandler("PushButton1017_onClick", [cp] { addAssignment(*cp); });
  c.addHandler("PushButton1018_onClick", [cp] { closeAndShowMain(*cp, n::kWindow); });
  c.addHandler("PushButton1021_onClick", [cp] { closeAndOpen(*cp, n::kWindow, "Conceptual Logic"); });
}

}  // namespace quenlor::companion
