// The Observation layout: the element list, its removal, and the environment
// time reference that makes the timer refill it.

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "ui/environment/environment_model.hpp"
#include "ui/environment/environment_window.hpp"

namespace quenlor::ui::environment {

namespace {
using namespace observation;
}  // namespace

// Rebuilds the list from the agent's elements in the mode checked at this moment. Line n is
// element n, and removeElement depends on that order.
void EnvironmentWindow::refreshElements() {
  environmentLinesInto(app_.workbench.agent, normalMode(), elementLines_);
  // The list's texts are written over in their room too.
  toolkit::setListItems(control(Layout::Observation, Elements), elementLines_);
}

void EnvironmentWindow::removeElement() {
  app_.workbench.logAction("Remove Environment Element\n");
  int selected = toolkit::getIndex(control(Layout::Observation, Elements));
  Value& elements = app_.workbench.agent[TableId::Environment];
  if (selected > 0) {
    // The table is moved into clearSeq and its result assigned back, so elements must not be read
    // between the two.
    elements = clearSeq(std::move(elements), Value(selected));
  } else {
    app_.workbench.logMessageBox("You must select an Element to remove.", "Unable to remove Element");
  }
  refreshElements();
}

void EnvironmentWindow::setReference() {
  // Without "Every" checked the period field has no effect and the stored reference stays
  // untouched.
  if (!toolkit::getCheckState(control(Layout::Observation, Every))) return;
  Value period = toNumber(Value::text(toolkit::getText(control(Layout::Observation, Period))));
  // A text that reads as anything but a number is no period.
  if (!period.isNumber()) period = Value(0);
  // The reference is {period, second entry}, and setting a period restarts the second entry at 0.
  // A field of "12" gives {12, 0}; "abc" gives {0, 0}.
  app_.workbench.runtime.environmentTimeReference = Value::list({period, Value(0)});
}

void EnvironmentWindow::defaultReference() {
  // Written directly, not through setReference, which would need "Every" checked and the field
  // filled first. The 10 here and the "10" put in the field below must agree.
  app_.workbench.runtime.environmentTimeReference = Value::list({Value(10), Value(0)});
  toolkit::setCheckState(control(Layout::Observation, Every), true);
  toolkit::setCheckState(control(Layout::Observation, Never), false);
  toolkit::showControl(control(Layout::Observation, Period), true);
  toolkit::showControl(control(Layout::Observation, PeriodTicks), true);
  toolkit::setText(control(Layout::Observation, Period), "10");
  refreshElements();
}

void EnvironmentWindow::neverClicked() {
  // The box has already changed when the handler runs, so finding it unchecked means the click
  // fell on a checked "Never".
  Id never = control(Layout::Observation, Never);
  // A checked "Never" stays checked.
  if (!toolkit::getCheckState(never)) {
    toolkit::setCheckState(never, true);
    return;
  }
  toolkit::setCheckState(control(Layout::Observation, Every), false);
  Value& reference = app_.workbench.runtime.environmentTimeReference;
  // A reference without two entries is replaced first, so that the set below has a slot to write.
  // Otherwise the period alone becomes 0 and the second entry is kept.
  if (!reference.isList() || reference.size() < 2) reference = Value::list({Value(0), Value(0)});
  reference.set(0, Value(0));
}

void EnvironmentWindow::everyClicked() {
  // Mirrors neverClicked for the checks, but leaves the reference alone: it shows the period
  // controls, and setReference stores the period.
  Id every = control(Layout::Observation, Every);
  if (!toolkit::getCheckState(every)) {
    toolkit::setCheckState(every, true);
    return;
  }
  toolkit::setCheckState(control(Layout::Observation, Never), false);
  toolkit::showControl(control(Layout::Observation, Period), true);
  toolkit::showControl(control(Layout::Observation, PeriodTicks), true);
}

void EnvironmentWindow::showReference() {
  Value period = app_.workbench.runtime.environmentTimeReference[0];
  // A period of 0, which neverClicked stores, counts as no period, and the controls are left as
  // they are.
  if (!period.isNumber() || period == Value(0)) return;
  toolkit::setCheckState(control(Layout::Observation, Every), true);
  toolkit::setCheckState(control(Layout::Observation, Never), false);
  toolkit::setText(control(Layout::Observation, Period), valueToText(period));
  // Reads back the check and the text just written, so it has to come last; without "Every"
  // checked it would return early. It also puts the second entry back to 0.
  setReference();
}

void registerObservationHandlers(App& app, EnvironmentWindow& env) {
  EnvironmentWindow* e = &env;
  app.addHandler("refOL", [e] { e->refreshElements(); });
  app.addEventHandler(
      "refOLMouse",
      [e](const toolkit::EventInfo& info) {
        // Other mouse events are ignored, so the list is refilled once the left button is released
        // and not while it is held.
        if (info.code == toolkit::kLeftUp) e->refreshElements();
      },
      4);
  app.addHandler("Remove_EnvElement", [e] { e->removeElement(); });
  app.addHandler("setEnvRef", [e] { e->setReference(); });
  app.addHandler("defaultEnvRef", [e] { e->defaultReference(); });
  app.addHandler("ManualRadioO", [e] { e->neverClicked(); });
  app.addHandler("ManualRadioO1", [e] { e->everyClicked(); });
  app.setRenderer("refreshEnvironmentList", [e] { e->refreshElements(); });
  app.setRenderer("environmentReference", [e] { e->showReference(); });
}

}  // namespace quenlor::ui::environment
