/*
 * Lets the user assemble a custom action from existing actions, custom functions and other custom
 * actions. Small refill functions redraw the four lists, and the button handlers change either the
 * pending steps or the agent's CActions table before calling the refills they affect. Steps
 * collect in CustomActionEditor::pending until they are stored under a name, and loading an entry
 * moves it from the table back into pending. List lines are used as 1-based table positions, so
 * the lists must keep the order of their tables.
 */
#include "ui/extensions/custom_action_editor.hpp"

#include <memory>

#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "ui/extensions/custom_action_model.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/logic/actions_model.hpp"

namespace quenlor::ui::extensions {

namespace {

constexpr std::string_view kHolder = "CustomActionEditor";

// Gives the plain editor struct the app() and bindings members that AssociateObjects, held the
// same way, also has.
struct Holder {
  App& app_;
  CustomActionEditor editor;
  App& app() const { return app_; }
  std::vector<Binding> bindings;
};

// Clears first, since the refills run repeatedly and would otherwise append a second copy of each
// item.
void fill(Id list, const std::vector<std::string>& items) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, items);
}

// One line per entry, in table order and without skipping any, so that line n of the list is
// position n of the table.
std::vector<std::string> firstFields(const Value& table) {
  std::vector<std::string> out;
  for (const Value& entry : table) out.push_back(toString(entry[0]));
  return out;
}

// Shown whatever "&Messages On" says, without a log line.
void showDirectly(App& app, std::string_view text, std::string_view title) {
  app.workbench.messages.lastAnswer = app.workbench.messageSink().showMessageBox(
      {std::string(text), std::string(title), MessageIcon::Information, true});
}

}  // namespace

void registerCustomActionEditor(App& app, ExtensionWindows& windows) {
  if (findCustomActionEditor(app)) return;
  // The handlers below keep a raw pointer into this object, so it is shared-owned and handed to
  // the app at the end.
  auto holder = std::make_shared<Holder>(Holder{app, {}, {}});
  CustomActionEditor* e = &holder->editor;
  App* a = &app;
  ExtensionWindows* w = &windows;
  // Looks the control up at each use instead of keeping its Id. The captured pointer requires the
  // extension windows to outlive the handlers.
  auto c = [w](int key) { return w->control(kDefineCustomActionWindow, key); };
  using namespace customaction;

  auto actions = [a, c] { fill(c(Actions), actionTitles(a->workbench.agent)); };
  auto customActions = [a, c] { fill(c(CustomActions), firstFields(a->workbench.agent[TableId::CActions])); };
  auto functions = [a, c] { fill(c(Functions), firstFields(a->workbench.agent[TableId::ILExtensions])); };
  auto pending = [e, c] { fill(c(NewAction), pendingStepNames(e->pending)); };
  // Captures copies of the four refill functions, because the locals are gone by the time this
  // runs.
  auto all = [=] {
    actions();
    customActions();
    functions();
    pending();
  };
  // The names must match those used in the window tables: "refreshAPop_all" is the open handler
  // given there for this window.
  app.setRenderer("refreshAPopActions", actions);
  app.setRenderer("refreshAPopCustomActions", customActions);
  app.setRenderer("refreshAPopCustomFunctions", functions);
  app.setRenderer("refreshAPop_all", all);
  app.addHandler("refreshAPop_all", all);
  app.addHandler("refreshAPopPending", pending);

  struct StepAdder {
    std::string_view handler, log;
    int list;
    std::string_view tag, message, title;
    bool refreshCustomActions;
  };
  // Static because each handler below keeps a reference to its row after this function has
  // returned.
  static constexpr StepAdder adders[] = {
      {"apAa", "Add Action To Association\n", Actions, "Action", "You must select an Action to Add.",
       "Unable to Add Action", false},
      {"apAcf", "Add Custom Function To Association\n", Functions, "CF", "You must select a Custom Function to Add.",
       "Unable to Add Custom Action", false},
      {"apcaA", "Add Action To Association\n", CustomActions, "CA", "You must select a Custom Action to Add.",
       "Unable to Add Custom Action", true},
  };
  for (const StepAdder& s : adders) {
    app.addHandler(s.handler, [a, e, c, customActions, pending, &s] {
      a->workbench.logAction(s.log);
      const Id list = c(s.list);
      const int line = toolkit::getIndex(list);
      if (line <= 0) {
        a->workbench.logMessageBox(s.message, s.title);
        return;
      }
      // The item's text is stored, not its line, so later changes to the source list's order do
      // not alter the step.
      addPendingStep(e->pending, s.tag, toolkit::getItem(list, line));
      if (s.refreshCustomActions) customActions();
      pending();
    });
  }

  app.addHandler("RemNA", [a, e, c, customActions, pending] {
    const int line = toolkit::getIndex(c(NewAction));
    if (line <= 0) {
      a->workbench.logMessageBox("You must select a Sub-Action to Remove.", "Unable to Remove Sub-Action");
      return;
    }
    // The line counts from 1 and matches the step's position in pending, since the list shows one
    // name per step in order.
    e->pending = clearSeq(std::move(e->pending), Value(line));
    customActions();
    pending();
  });

  app.addHandler("apcaB", [a, e, c, customActions, pending] {
    a->workbench.logAction("Add Custom Function to Association\n");
    // Success also empties pending, so the refill below clears the list. On failure both the name
    // box and the steps stay as they were.
    if (!storeCustomAction(a->workbench.agent, toolkit::getText(c(Name)), e->pending)) {
      a->workbench.logMessageBox("You must define Sub-Actions and a Name for the Custom Function.",
                                 "Unable to Add Custom Action");
      return;
    }
    toolkit::setText(c(Name), "");
    customActions();
    pending();
  });

  app.addHandler("apcaC", [a, e, c, customActions, pending] {
    a->workbench.logAction("Load Custom Action\n");
    std::string name;
    // Loading removes the entry from CActions and overwrites the steps under construction, so the
    // action has to be added again to be back in the table. Having no selection is rejected inside
    // the call by its position check.
    if (!loadCustomAction(a->workbench.agent, toolkit::getIndex(c(CustomActions)), name, e->pending)) {
      a->workbench.logMessageBox("You must select a Custom Action to Load.", "Unable to Load Custom Action");
      return;
    }
    toolkit::setText(c(Name), name);
    customActions();
    pending();
  });

  app.addHandler("RemCA", [a, c, customActions] {
    a->workbench.logAction("Remove Custom Action\n");
    const int line = toolkit::getIndex(c(CustomActions));
    if (line <= 0) {
      a->workbench.logMessageBox("You must select a Custom Action to Remove.", "Unable to Remove Custom Action");
      return;
    }
    Value& table = a->workbench.agent[TableId::CActions];
    // The line is usable as a position only because the list is filled in table order and created
    // without sorting.
    table = clearSeq(std::move(table), Value(line));
    customActions();
  });

  app.addHandler("ViewCustomFuncAP", [a, c] {
    a->workbench.logAction("View Custom Function\n");
    const int line = toolkit::getIndex(c(Functions));
    if (line <= 0) {
      showDirectly(*a, "You must select a Custom Function to view.", "Unable to View Custom Function");
      return;
    }
    showDirectly(*a, formatCustomFunction(a->workbench.agent[TableId::ILExtensions].at1(line)), "View Custom Function");
  });

  app.addHandler("ViewActionAP", [a, c] {
    a->workbench.logAction("View Action\n");
    const int line = toolkit::getIndex(c(Actions));
    // No selection and an action without viewable text both end up as an empty optional and share
    // one message.
    std::optional<std::string> text = line > 0 ? viewActionText(a->workbench.agent, line) : std::nullopt;
    if (!text) {
      a->workbench.logMessageBox("You must select an Action to View.", "Unable to View Action");
      return;
    }
    showDirectly(*a, *text, "View Action");
  });

  gadgets::holdGadget(app, kHolder, std::move(holder));
}

// Points into the held object; null before registration, which the guard in
// registerCustomActionEditor relies on.
CustomActionEditor* findCustomActionEditor(App& app) {
  Holder* h = gadgets::findGadget<Holder>(app, kHolder);
  return h ? &h->editor : nullptr;
}

}  // namespace quenlor::ui::extensions
