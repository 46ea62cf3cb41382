/*
 * Runs the window that ties a concept variant to a component, and records variant changes entered
 * in the ILF window. The chosen parameter kind and category fill the variant and component lists,
 * and the assignment is built from all four choices. Depending on how the window was opened, the
 * assignment is applied at once or only checked and queued as a temporary function. Variant
 * changes are always queued. One window object is registered per App, and every handler works on
 * it.
 */
#include "ui/extensions/assign_concept_window.hpp"

#include <memory>

#include "core/concept_assignment.hpp"
#include "core/concept_categories.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/class_statements.hpp"
#include "ui/extensions/extension_layouts.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/ilf/catalogue.hpp"
#include "ui/ilf/temp_functions.hpp"

namespace quenlor::ui::extensions {

namespace {

constexpr std::string_view kHolder = "AssignConceptWindow";
constexpr std::string_view kVariantTitle = "ilfWindow.addVariant.title";
constexpr std::string_view kVariantType = "ilfWindow.addVariant.type";
constexpr std::string_view kVariantParameter = "ilfWindow.addVariant.parameter";

// Type 0 marks a text variant. An entry whose type is not a number counts as not text.
bool isTextVariant(const Value& entry) {
  Value type = entry.at1(2);
  return type.isNumber() && type.asDouble() == 0;
}

// The form chosen in the ILF window is "Remove Variant".
bool removingVariant(const App& app) {
  // The chosen form counts from 1 and is checked against the category's forms before it is used as
  // an index. Without a known category the answer is false, so recordVariant() then records an
  // addition.
  const ilf::IlfCategory* c = ilf::ilfCategory(app.ilfCategory);
  return c && app.ilfForm >= 1 && static_cast<std::size_t>(app.ilfForm) <= c->forms.size() &&
         c->forms[static_cast<std::size_t>(app.ilfForm - 1)] == "Remove Variant";
}

}  // namespace

void AssignConceptWindow::open(bool direct) {
  app_.workbench.logAction("Open Assign Concept Window; flag = 0\n");
  // Set at each opening, because assignNow() reads it later to choose between applying and
  // queuing.
  directAssign = direct;
  toolkit::openWindow(app_.id(kAssignConceptWindow), toolkit::Modal);
}

void AssignConceptWindow::updateVariants() {
  const Id list = app_.id(kAssignVariant);
  toolkit::clearListItems(list);
  // Index 1 is the text kind. Any other index lists the remaining variants, including 0 when no
  // kind is chosen.
  const bool text = toolkit::getIndex(app_.id(kAssignParameterKind)) == 1;
  for (const Value& entry : app_.workbench.agent[TableId::ConceptualLogic]) {
    // Entries that are not lists or are empty have no title or type to read, so they are passed
    // over.
    if (!entry.isList() || entry.empty()) continue;
    if (isTextVariant(entry) == text) toolkit::addListItem(list, entry[0].isList() ? toString(entry[0]) : "");
  }
}

void AssignConceptWindow::addScreenL4Item(const std::string& text) {
  toolkit::addListItem(app_.id(kAssignComponent), text);
}

void AssignConceptWindow::screenComponents() {
  toolkit::clearListItems(app_.id(kAssignComponent));
  const int code = toolkit::getIndex(app_.id(kAssignCategory));
  // Without a category the list simply stays empty, since it was cleared first.
  if (code == 0) return;
  // assignNow() passes the position of a line added here to conceptComponent, so the lines must
  // stay in the order they come in.
  for (const std::string& line : conceptObjectLines(app_.workbench.agent, code, ConceptNotation::Print))
    addScreenL4Item(line);
}

// A choice that names nothing (a component past the table's end since the
// list was filled) or that assignConcept would refuse (a marker line, a
// parameter of another kind, a variant gone or filled from conversation for
// a path) gets the window's one message and changes nothing.
void AssignConceptWindow::assignNow() {
  Workbench& wb = app_.workbench;
  wb.logAction("Assign Concept\n");
  const int kind = toolkit::getIndex(app_.id(kAssignParameterKind));
  const Id variants = app_.id(kAssignVariant);
  const int variant = toolkit::getIndex(variants);
  const int code = toolkit::getIndex(app_.id(kAssignCategory));
  const int component = toolkit::getIndex(app_.id(kAssignComponent));
  auto refuse = [&wb] { wb.logMessageBox(kAssignConceptRefusal, kAssignConceptRefusalTitle); };
  // Each index is 0 when nothing is chosen, so all four choices are needed before anything is
  // looked up.
  if (kind == 0 || variant == 0 || code == 0 || component == 0) return refuse();
  Value target = conceptComponent(wb.agent, code, component);
  // A result of 0 means that the position names no component.
  if (target == Value(0)) return refuse();
  // The kind is stored one lower than its list index, so the first kind becomes 0, the value
  // isTextVariant() tests for. The variant is recorded by its title rather than by its position in
  // the filtered list, which differs from its position in the table.
  const Value record =
      Value::list({Value(kind - 1), Value::text(toolkit::getItem(variants, variant)), Value(code), target});
  const Id window = app_.id(kAssignConceptWindow);
  if (directAssign) {
    // The window closes only after the assignment was applied, so a refusal leaves the choices in
    // place.
    if (assignConcept(wb, record) != ConceptOutcome::Applied) return refuse();
    toolkit::requestClose(window);
    app_.call("refresh_All");
    return;
  }
  // Only checks the record, so that one which would be refused now is not queued.
  if (checkConceptAssignment(wb, record) != ConceptOutcome::Applied) return refuse();
  // The queued entry is the opcode followed by the same record the direct path would have applied.
  app_.temporaryFunctions =
      ilf::addTempFunction(std::move(app_.temporaryFunctions), Value::list({Value(kIlfAssignConcept), record}));
  toolkit::requestClose(window);
  toolkit::openWindow(app_.id(ilf::kIlfWindow), toolkit::Normal);
  // Called after the ILF window is opened, so that the temporary functions shown there include the
  // new entry.
  app_.call("openTempFunctions");
}

void AssignConceptWindow::recordVariant() {
  Workbench& wb = app_.workbench;
  const Value title = Value::text(toolkit::getText(app_.id(kVariantTitle)));
  const int type = toolkit::getIndex(app_.id(kVariantType));
  const Value parameter = Value::text(toolkit::getText(app_.id(kVariantParameter)));
  // Title, type and parameter are all required, for a removal as well as for an addition.
  if (isBlank(title) || type == 0 || isBlank(parameter)) {
    wb.logMessageBox("Not all of the nessisary fields were filled out or selected.", "Can't Add Temorary Function");
    return;
  }
  // Both forms share these fields, so only the form chosen in the ILF window tells whether the
  // variant is added or removed.
  const double opcode = removingVariant(app_) ? kIlfRemoveVariant : kIlfAddVariant;
  app_.temporaryFunctions = ilf::addTempFunction(
      std::move(app_.temporaryFunctions), Value::list({Value(opcode), Value::list({title, Value(type), parameter})}));
  // Clears the two text fields for the next entry; the chosen type stays.
  toolkit::setText(app_.id(kVariantTitle), "");
  toolkit::setText(app_.id(kVariantParameter), "");
  app_.call("openTempFunctions");
}

void registerAssignConceptWindow(App& app) {
  // A second call finds the window already held and returns, so the handlers are not registered
  // twice.
  if (findAssignConceptWindow(app)) return;
  auto holder = std::make_shared<AssignConceptWindow>(app);
  // The handlers use this plain pointer, taken before the shared pointer is moved into the gadget
  // holder below. The holder keeps the object alive for them.
  AssignConceptWindow* w = holder.get();
  app.addHandler("openAC", [w] { w->open(true); });
  app.addHandler("openAC_ILF", [w] { w->open(false); });
  app.addHandler("updatel2", [w] { w->updateVariants(); });
  app.addHandler("screenL4", [w] { w->screenComponents(); });
  app.addHandler("assignNow", [w] { w->assignNow(); });
  app.addHandler("IAC", [w] { w->recordVariant(); });
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

// Gives null until the window has been registered, which the check in
// registerAssignConceptWindow() relies on.
AssignConceptWindow* findAssignConceptWindow(App& app) {
  return gadgets::findGadget<AssignConceptWindow>(app, kHolder);
}

}  // namespace quenlor::ui::extensions
