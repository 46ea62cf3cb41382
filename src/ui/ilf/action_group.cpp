// The "Standard Actions Form" group's statements (the model builds them,
// ui/logic/actions_model), its action list, and the quantum group's clearing.

#include "core/agent.hpp"
#include "core/workbench.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/logic/actions_model.hpp"

namespace quenlor::ui::ilf {

namespace {

// Key of the group that lastFormGroups() builds for the Action category. The field names looked up
// below are the names of that group's pieces, so a rename has to be made in both places.
constexpr std::string_view kGroup = "standardActions";

// List positions count from 1, so an index of 0 or less means no choice and gives an empty Item.
Item chosenItem(Id list) {
  int index = toolkit::getIndex(list);
  if (index <= 0) return std::nullopt;
  return toolkit::getItem(list, index);
}

}  // namespace

// The handlers keep plain pointers to app and ilf and run after this call has returned, so both
// objects must outlive them.
void registerActionGroup(App& app, IlfWindow& ilf) {
  IlfWindow* i = &ilf;
  App* a = &app;
  auto key = [i](std::string_view k) { return i->control(kGroup, k); };
  auto read = [key] {
    ActionFields f;
    f.title = toolkit::getText(key("title"));
    f.program = toolkit::getText(key("program"));
    f.commFile = toolkit::getText(key("commFile"));
    f.combinations = toolkit::getText(key("combinations"));
    return f;
  };
  // The handlers pass f to the model before it arrives here, so the fields end up showing whatever
  // the model left in it.
  auto write = [key](const ActionFields& f) {
    toolkit::setText(key("title"), f.title);
    toolkit::setText(key("program"), f.program);
    toolkit::setText(key("commFile"), f.commFile);
    toolkit::setText(key("combinations"), f.combinations);
  };
  // The statement first shows among the temporary functions, then any
  // message about what was left out.
  auto finish = [a, write](const ActionResult& r, const ActionFields& f) {
    write(f);
    if (r.statementsAdded) a->call("openTempFunctions");
    for (const PanelMessage& m : r.messages) a->workbench.logMessageBox(m.text, m.title);
  };

  app.addHandler("ILF_SendActions", [a, read, finish] {
    a->workbench.logAction("Send ILF - Add Action\n");
    ActionFields f = read();
    ActionResult r = ilfSendActions(f, a->temporaryFunctions);
    finish(r, f);
  });
  app.addHandler("ILF_RunAction", [a, key, read, finish] {
    a->workbench.logAction("Add ILF - Run Action\n");
    ActionFields f = read();
    // With no action chosen the model receives an empty Item, and its result still goes through
    // finish.
    ActionResult r = ilfRunAction(a->workbench.agent, chosenItem(key("actions")), f, a->temporaryFunctions);
    finish(r, f);
  });
  app.addHandler("ILF_RemoveActions", [a, key, read, finish] {
    a->workbench.logAction("Send ILF - Remove Action\n");
    ActionFields f = read();
    ActionResult r = ilfRemoveActions(chosenItem(key("actions")), f, a->temporaryFunctions);
    finish(r, f);
  });

  auto refreshList = [a, key] {
    Id list = key("actions");
    // Without the clear, a refresh would append the titles to those already listed.
    toolkit::clearListItems(list);
    toolkit::addItemsToList(list, actionTitles(a->workbench.agent));
  };
  app.addHandler("refreshILFActionList", refreshList);
  app.setRenderer("refreshILFActionList", refreshList);

  app.addHandler("clearILFQuantum", [i] {
    // These fields belong to another group, so the lookup names it directly; key is bound to
    // kGroup and would search the actions group.
    for (std::string_view k : {"aspect", "title", "part", "amount", "tickRate", "stop", "reset"})
      toolkit::setText(i->control("addQuantumLogic", k), "");
  });
}

}  // namespace quenlor::ui::ilf
