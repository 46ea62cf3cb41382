/*
 * Registers the handlers behind two groups of the ILF window. The first gathers effect set and
 * condition set titles in a pending pair of lists, redraws its controls from them after each
 * change, and on sending wraps both lists into one statement. The second keeps no state: it reads
 * its three fields at the moment of sending. Both append to the app's temporary functions and then
 * call openTempFunctions.
 */
#include "ui/extensions/omega_ilf_groups.hpp"

#include <memory>

#include "core/code_tables.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/omega_statements.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/omega_pending.hpp"

namespace quenlor::ui::extensions {

namespace {

// The pending titles are stored and found under this key, so registration and findIlfOmegaPending
// must share it.
constexpr std::string_view kHolder = "IlfOmegaGroups";
constexpr std::string_view kBlankFields =
    "Not all of the nessisary fields were filled out.\nPlease check to see that all lists are selected\nand that "
    "there are no empty boxes.";

}  // namespace

void registerIlfOmegaGroups(App& app) {
  // Registering again would tie the handlers to a second, empty pair of lists, so a repeated call
  // stops here.
  if (findIlfOmegaPending(app)) return;
  auto holder = std::make_shared<logic::PendingOmegaHolder>(logic::PendingOmegaHolder{app, {}, {}});
  // Points into the shared holder, which stays in place when the pointer to it is moved at the
  // end; the handlers use p long after this function has returned.
  logic::PendingOmegaSets* p = &holder->pending;
  App* a = &app;
  // The control id is looked up on each use from the group name and the key, for example
  // addOmegaLogic with "set1".
  auto omega = [a](std::string_view key) { return a->id(ilf::controlName(kAddOmegaGroup, key)); };
  auto run = [a](std::string_view key) { return a->id(ilf::controlName(kRunConditionSetGroup, key)); };

  // Redraws both lists and blanks both entry fields, whichever side changed. Handlers must
  // therefore read a field before they call it.
  auto refresh = [p, omega] {
    logic::fillTexts(omega("effects"), p->effects);
    logic::fillTexts(omega("conditions"), p->conditions);
    toolkit::setText(omega("set1"), "");
    toolkit::setText(omega("set2"), "");
  };
  app.addHandler("refreshILFOmegaSets", refresh);
  app.setRenderer("refreshILFOmegaSets", refresh);

  // The member pointer picks the list a row works on, so one handler body serves effects and
  // conditions alike.
  struct Adder {
    std::string_view handler, field;
    Value logic::PendingOmegaSets::*titles;
    std::string_view title;
  };
  // Static because the handlers keep a reference to their row and run after this function has
  // ended. The removers table below is static for the same reason.
  static const Adder adders[] = {
      {"AddILFOM", "set1", &logic::PendingOmegaSets::effects, "Can't add Effect Set"},
      {"AddILFOM2", "set2", &logic::PendingOmegaSets::conditions, "Can't add Condition Set"},
  };
  for (const Adder& d : adders) {
    app.addHandler(d.handler, [a, p, omega, refresh, &d] {
      a->workbench.logAction("Add ILF - Omega\n");
      const std::string title = toolkit::getText(omega(d.field));
      if (title.empty()) {
        a->workbench.logMessageBox(kBlankFields, d.title);
        return;
      }
      logic::addPendingTitle(p->*d.titles, title);
      refresh();
    });
  }
  struct Remover {
    std::string_view handler, list;
    Value logic::PendingOmegaSets::*titles;
    std::string_view message, title;
  };
  static const Remover removers[] = {
      {"RemoveILFOM", "effects", &logic::PendingOmegaSets::effects, "No Effect Set was selected to remove.",
       "Can't Remove Effect Set"},
      {"RemoveILFOM2", "conditions", &logic::PendingOmegaSets::conditions, "No Condition Set was selected to remove.",
       "Can't Remove Condition Set"},
  };
  for (const Remover& d : removers) {
    app.addHandler(d.handler, [a, p, omega, refresh, &d] {
      a->workbench.logAction("Remove ILF - Omega\n");
      // A false result is taken as nothing selected: the message is logged and the controls stay
      // as they are.
      if (!logic::removePendingTitle(p->*d.titles, toolkit::getIndex(omega(d.list)))) {
        a->workbench.logMessageBox(d.message, d.title);
        return;
      }
      refresh();
    });
  }
  // Clearing the data does not touch the controls, hence the refresh.
  app.addHandler("ClearILFOmega", [p, refresh] {
    p->clear();
    refresh();
  });
  app.addHandler("SendILFOmega", [a, p, refresh] {
    a->workbench.logAction("Send ILF - Add/ Remove Omega\n");
    // Both sides need at least one title. With two effect sets and no condition set the send stops
    // here and the two stay pending.
    if (p->effects.empty() || p->conditions.empty()) {
      a->workbench.logMessageBox(
          "Not all of the parameters were filled out.\nPlease ensure that Input and Output boxes are filled out,\nand "
          "at least one match exists.",
          "Fields Left Blank");
      return;
    }
    // Form 1 of the Omega category is "Add Omega Logic"; the others remove.
    const double opcode = a->ilfForm == 1 ? kIlfAddOmegaLogic : kIlfRemoveOmegaLogic;
    // The statement has the shape {opcode, {effects, conditions}} and must be built before the
    // pending lists are cleared.
    a->temporaryFunctions = ilf::addTempFunction(
        std::move(a->temporaryFunctions), Value::list({Value(opcode), Value::list({p->effects, p->conditions})}));
    p->clear();
    refresh();
    a->call("openTempFunctions");
  });
  app.addHandler("SendILFOmega2", [a, run] {
    a->workbench.logAction("Send ILF - Omega\n");
    const std::string condition = toolkit::getText(run("condition"));
    const std::string ifTrue = toolkit::getText(run("ifTrue"));
    const std::string ifFalse = toolkit::getText(run("ifFalse"));
    // One effect set is enough, and this is tested before the condition. With all three fields
    // blank the message is therefore about effect sets.
    if (ifTrue.empty() && ifFalse.empty()) {
      a->workbench.logMessageBox("No Effect Sets were entered.", "Can't Add Function");
      return;
    }
    if (condition.empty()) {
      a->workbench.logMessageBox("No Condition Set was entered.", "Can't Add Function");
      return;
    }
    // The three titles keep fixed places, and a blank branch is stored as empty text. Condition
    // "C", no true branch and false branch "E" give {"C", "", "E"}.
    a->temporaryFunctions = ilf::addTempFunction(
        std::move(a->temporaryFunctions),
        Value::list({Value(kOpcodeRunConditionSet),
                     Value::list({Value::text(condition), Value::text(ifTrue), Value::text(ifFalse)})}));
    for (std::string_view k : {"condition", "ifTrue", "ifFalse"}) toolkit::setText(run(k), "");
    a->call("openTempFunctions");
  });
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

logic::PendingOmegaSets* findIlfOmegaPending(App& app) { return logic::findPendingOmega(app, kHolder); }

}  // namespace quenlor::ui::extensions
