// The Time layout's timed actions (the Set Timer group's handlers belong to
// the main window's timer).

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/environment/timed_actions_model.hpp"

namespace quenlor::ui::environment {

namespace {
using namespace timelayout;
}  // namespace

// Lists the records in table order, which lets removeTimedAction() use the chosen line's position
// as the record's position.
void EnvironmentWindow::refreshTimedActions() {
  Id list = control(Layout::Time, TimedActions);
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, timedActionLines(app_.workbench.agent[TableId::TimedActions]));
}

// Every refusal returns before the fields are cleared, so the typed name and rate stay for another
// try.
void EnvironmentWindow::addTimedAction() {
  Workbench& wb = app_.workbench;
  wb.logAction("Add Timed Action\n");
  Id action = control(Layout::Time, Action);
  Id rate = control(Layout::Time, Rate);
  // The namespace is needed: inside this class the bare name would find this method, not the
  // model's function. A missing or zero rate is dropped without a message, while the other two
  // refusals are shown.
  switch (environment::addTimedAction(wb.agent, toolkit::getText(action), toolkit::getText(rate))) {
    case TimedActionAdd::NoRate: return;
    case TimedActionAdd::NotDefined: wb.logMessageBox(kActionNotDefinedText, kActionNotDefinedTitle); return;
    case TimedActionAdd::Exists: wb.logMessageBox(kActionExistsText, kActionExistsTitle); return;
    case TimedActionAdd::Added: break;
  }
  app_.call("refresh_All");
  refreshTimedActions();
  toolkit::setText(action, "");
  toolkit::setText(rate, "");
}

// Without a choice the index is 0 or less, which brings up a message and leaves the table alone.
void EnvironmentWindow::removeTimedAction() {
  Workbench& wb = app_.workbench;
  wb.logAction("Remove Timed Action\n");
  int selected = toolkit::getIndex(control(Layout::Time, TimedActions));
  if (selected <= 0) {
    wb.logMessageBox(kNoActionSelectedText, kNoActionSelectedTitle);
    return;
  }
  Value& table = wb.agent[TableId::TimedActions];
  // The table is moved into clearSeq and its result assigned back in one statement, so the agent
  // is not left with the moved-from value. The position is passed as the list gives it, counted
  // from 1.
  table = clearSeq(std::move(table), Value(selected));
  app_.call("refresh_All");
  refreshTimedActions();
}

// The handlers keep plain pointers to the window and the App, so both must outlive them. The list
// refresh is registered under one name as handler and as renderer.
void registerTimeHandlers(App& app, EnvironmentWindow& env) {
  EnvironmentWindow* e = &env;
  App* a = &app;
  app.addHandler("Add_TimedAction", [e] { e->addTimedAction(); });
  app.addHandler("RemoveTimedAction", [e] { e->removeTimedAction(); });
  app.addHandler("ToggleRefreshTA", [a] {
    a->workbench.logAction("Toggle Timed Actions Refresh\n");
    bool& on = a->workbench.runtime.timedActionsRefresh;
    on = !on;
  });
  app.addHandler("refreshTimedActionsList", [e] { e->refreshTimedActions(); });
  app.setRenderer("refreshTimedActionsList", [e] { e->refreshTimedActions(); });
}

}  // namespace quenlor::ui::environment
