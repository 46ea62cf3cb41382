/*
 * Registers the handlers that let the user collect effect and condition titles, drop them again
 * and send the pair. The handlers share one pending object, reached through a raw pointer and
 * owned by a gadget held in the app. After an accepted change the handler redraws both pending
 * lists from that object, so the controls mirror it and hold no state of their own. Refused input
 * is reported in a logged message box and leaves the pending titles untouched.
 */
#include "ui/logic/omega_panel.hpp"

#include <memory>

#include "core/workbench.hpp"
#include "engine/effects/effect_runner.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/extensions/set_editor.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/logic/editor_support.hpp"
#include "ui/logic/inductive_editors.hpp"
#include "ui/logic/list_contents.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/omega_pending.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::logic {

namespace {

constexpr std::string_view kHolder = "OmegaPanel";

void fillItems(Id list, const std::vector<std::string>& items) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, items);
}

// RunExtensions: the sorted list's position opens its window.
void runExtensions(App& app, int position) {
  extensions::ExtensionWindows* w = extensions::findExtensionWindows(app);
  if (!w) return;
  switch (position) {
    case 1: toolkit::openWindow(w->window(extensions::kDefineCustomActionWindow), toolkit::Modal); break;
    case 2:
      // The remove window's flag is reset before the association window opens, so this route does
      // not start with a value left by an earlier use.
      if (RemoveLogicWindow* remover = findRemoveLogicWindow(app)) remover->assocForStatement = false;
      toolkit::openWindow(w->window(extensions::kAssociateObjectsWindow), toolkit::Modal);
      break;
    case 3:
    case 4:
      // Both positions open the same editor; position 3 passes true and position 4 passes false.
      if (extensions::SetEditor* e = extensions::findSetEditor(app)) e->openIn(position == 3);
      break;
    case 5: toolkit::openWindow(app.id(kDefineCustomFunctionWindow)); break;
    default: break;
  }
}

}  // namespace

void registerOmegaPanel(App& app, LogicWindow& logic) {
  // The holder stored at the end of this function is what this test finds, so a second call adds
  // no handlers and keeps the titles already collected.
  if (findOmegaPending(app)) return;
  auto holder = std::make_shared<PendingOmegaHolder>(PendingOmegaHolder{app, {}, {}});
  // Points into the object the shared_ptr owns. Moving the shared_ptr later transfers ownership
  // without relocating that object, so the handlers' copies of this pointer hold for as long as
  // the gadget does.
  PendingOmegaSets* p = &holder->pending;
  App* a = &app;
  LogicWindow* l = &logic;
  // Resolves the control when a handler runs, not at registration.
  auto c = [l](int key) { return l->control(Panel::Omega, key); };

  auto refresh = [p, c] {
    fillTexts(c(omega::Effects), p->effects);
    fillTexts(c(omega::Conditions), p->conditions);
  };
  app.addHandler("refreshOmegaSetLists", refresh);
  app.setRenderer("refreshOmegaSetLists", refresh);
  auto setLists = [a, c, l] {
    const Agent& agent = a->workbench.agent;
    fillItems(c(omega::EffectSets), l->titleShare.titles(agent[TableId::ESets], TitleRule::NonEmptyLists));
    fillItems(c(omega::ConditionSets), l->titleShare.titles(agent[TableId::CSets], TitleRule::NonEmptyLists));
  };
  app.addHandler("refreshEffectConditionLists", setLists);
  app.setRenderer("refreshEffectConditionLists", setLists);

  struct Adder {
    std::string_view handler, log;
    int list;
    // A pointer to member selects which of the two lists a row works on, so one handler body
    // serves effects and conditions.
    Value PendingOmegaSets::*titles;
    std::string_view message, title;
  };
  // Must stay static: the handlers capture a reference to their row and run long after this
  // function has returned.
  static const Adder adders[] = {
      {"eAdd", "Add Effect To Omega Logic\n", omega::EffectSets, &PendingOmegaSets::effects,
       "You must select an Effect to Add.", "Can't Add Effect"},
      {"cAdd", "Add Condition To Omega Logic\n", omega::ConditionSets, &PendingOmegaSets::conditions,
       "You must select a Condition to Add.", "Can't Add Condition"},
  };
  for (const Adder& d : adders) {
    app.addHandler(d.handler, [a, p, c, refresh, &d] {
      a->workbench.logAction(d.log);
      const std::string title = support::chosenText(c(d.list));
      if (title.empty()) {
        a->workbench.logMessageBox(d.message, d.title);
        return;
      }
      // The result is ignored on purpose of effect: a title already pending is not added twice,
      // and the redraw then shows the same list without a message.
      addPendingTitle(p->*d.titles, title);
      refresh();
    });
  }
  static const Adder removers[] = {
      {"Removee", "Remove Effect Set From Omega Logic\n", omega::Effects, &PendingOmegaSets::effects,
       "You must select an Effect Set to remove.", "Can't Remove Effect Set"},
      {"Removec", "Remove Condition Set From Omega Logic\n", omega::Conditions, &PendingOmegaSets::conditions,
       "You must select a Condition Set to remove.", "Can't Remove Condition Set"},
  };
  for (const Adder& d : removers) {
    app.addHandler(d.handler, [a, p, c, refresh, &d] {
      a->workbench.logAction(d.log);
      // The selected position is used directly as the 1-based line, so the control must show the
      // titles in stored order, as fillTexts adds them. With no selection, index 0 is refused and
      // the message appears.
      if (!removePendingTitle(p->*d.titles, toolkit::getIndex(c(d.list)))) {
        a->workbench.logMessageBox(d.message, d.title);
        return;
      }
      refresh();
    });
  }
  app.addHandler("SendOMEGA", [a, p, refresh] {
    a->workbench.logAction("Add Omega Logic\n");
    // sendOmega empties both lists itself on success, so the redraw below merely shows that; on
    // failure the titles stay for the user to complete.
    if (!sendOmega(a->workbench.agent, *p)) {
      a->workbench.logMessageBox("Not all of the nessisary fields were filled out or selected.",
                                 "Can't Send Omega Logic");
      return;
    }
    refresh();
  });
  app.addHandler("CoM", [a, p, refresh] {
    a->workbench.logAction("Reset Current Omega Logic\n");
    p->clear();
    refresh();
  });
  app.addHandler("RunExtensions", [a, c] { runExtensions(*a, toolkit::getIndex(c(omega::Extensions))); });
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

PendingOmegaSets* findOmegaPending(App& app) { return findPendingOmega(app, kHolder); }

}  // namespace quenlor::ui::logic
