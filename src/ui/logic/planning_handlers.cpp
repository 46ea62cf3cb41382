// Handlers of the Planning panel: log, read the panel, call the planning
// model, write the fields back, refresh the signal lists and the map.

#include "ui/logic/planning_handlers.hpp"

#include "core/workbench.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/logic/editor_support.hpp"
#include "ui/logic/planning_model.hpp"

namespace quenlor::ui::logic {

using namespace support;

namespace {

// Position and text travel together so that the model can tell whether the line still matches the
// record at that position.
ChosenLine chosenLine(Id list) { return {toolkit::getIndex(list), chosenText(list)}; }

void fillList(Id list, const std::vector<std::string>& lines) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, lines);
}

// Holds only references, so the copies captured by the handlers all work on the same app and
// window, which must outlive them. The methods are const because a lambda's captured copy is
// const; they still change the agent and the window through the references.
struct PlanningPanel {
  App& app;
  LogicWindow& logic;

  Id key(int k) const { return logic.control(Panel::Planning, k); }
  Agent& agent() const { return app.workbench.agent; }
  const Value& planning() const { return agent()[TableId::Planning]; }

  // Follows the selection in the signal list; with no signal selected the index is 0 and the list
  // comes out empty.
  void refreshConsequences() const {
    fillList(key(planning::Consequences), consequenceLines(planning(), toolkit::getIndex(key(planning::Signals))));
  }
  // The consequences depend on the chosen signal, so they are redrawn after the signal list is
  // refilled, through the slot that registerPlanningEditor binds to refreshConsequences.
  void refreshSignals() const {
    fillList(key(planning::Signals), planningSignalNames(planning()));
    app.runRenderer("refreshPlan_List2");
  }
  // What every send and removal ends with.
  void refreshAfterChange(bool signalChooser) const {
    app.runRenderer("refreshPlanningList");
    if (signalChooser) app.runRenderer("refreshSignalList");
    composeMap(app);
  }
  void clear() const { app.call("ClearPlan"); }

  PlanningFields read() const {
    using namespace planning;
    PlanningFields f;
    f.signal = textOf(key(Signal));
    f.aspect = textOf(key(Aspect));
    // The two forms have separate title controls, and the part is read only in the part form. The
    // plain form sends an empty part, which is how loading later recognises it.
    f.title = textOf(key(logic.planningPartForm ? PartTitle : Title));
    f.part = logic.planningPartForm ? textOf(key(Part)) : std::string();
    f.directionIndex = toolkit::getIndex(key(Direction));
    f.amount = textOf(key(Amount));
    return f;
  }

  // Position 1 selects the part form and any other choice the plain one; with nothing chosen the
  // form stays as it is.
  void togglePartForm() const {
    int position = toolkit::getIndex(key(planning::Of));
    if (position == 0) return;
    logic.planningPartForm = position == 1;
    logic.paint();
  }

  void send() const {
    app.workbench.logAction("Add Planning Logic\n");
    Item chosen;
    // Left empty when no line is selected. sendPlanning falls back on it only if the signal field
    // is blank.
    if (toolkit::getIndex(key(planning::Signals)) > 0) chosen = chosenText(key(planning::Signals));
    // A refusal leaves the fields as typed so the user can complete them; only a successful send
    // clears them.
    if (auto refusal = sendPlanning(agent(), read(), chosen))
      app.workbench.logMessageBox(refusal->text, refusal->title);
    else
      clear();
    refreshAfterChange(true);
  }

  void removeSignal() const {
    app.workbench.logAction("Remove Planning Signal\n");
    PlanningResult r = removePlanningSignalAt(agent(), chosenLine(key(planning::Signals)));
    // A line that no longer matches the table gives neither a message nor a change; the refresh
    // below then brings the list up to date.
    if (r.message) app.workbench.logMessageBox(r.message->text, r.message->title);
    refreshAfterChange(true);
    // The signal files' references were renumbered: their lines name other signals now.
    if (r.changed) app.runRenderer("refresh_SigList2");
  }

  void removeConsequence() const {
    app.workbench.logAction("Remove Planning Consequence\n");
    PlanningResult r =
        removeConsequenceAt(agent(), chosenLine(key(planning::Signals)), chosenLine(key(planning::Consequences)));
    if (r.message) app.workbench.logMessageBox(r.message->text, r.message->title);
    refreshAfterChange(false);
  }

  // Loading moves the consequence rather than copying it: its values go into the fields and the
  // entry leaves the table, so it is stored again only when the user sends it.
  void loadConsequence() const {
    using namespace planning;
    app.workbench.logAction("Load Consequence\n");
    LoadResult r = loadConsequenceAt(agent(), chosenLine(key(Signals)), chosenLine(key(Consequences)));
    if (r.message) {
      app.workbench.logMessageBox(r.message->text, r.message->title);
      return;
    }
    if (!r.loaded) {  // the lists showed an older table: redraw them, change nothing
      refreshSignals();
      return;
    }
    const PlanningFields& f = r.loaded->fields;
    toolkit::setText(key(Signal), f.signal);
    toolkit::setIndex(key(Direction), f.directionIndex);
    // Only sets the pick; the form itself switches when togglePartForm reads this index back at
    // the end.
    toolkit::setIndex(key(Of), r.loaded->partForm ? 1 : 2);
    if (r.loaded->partForm) {
      toolkit::setText(key(PartTitle), f.title);
      toolkit::setText(key(Part), f.part);
    } else {
      toolkit::setText(key(Title), f.title);
    }
    toolkit::setText(key(Aspect), f.aspect);
    toolkit::setText(key(Amount), f.amount);
    // Reads both list selections afresh, so nothing before this point may redraw the lists. It
    // also logs its own action and refreshes them.
    removeConsequence();
    togglePartForm();
  }
};

// The ILF window's planning group: the same lines as the panel's.
void refreshIlfConsequences(App& app) {
  ilf::IlfWindow* ilf = ilf::findIlfWindow(app);
  if (!ilf) return;
  Id signals = ilf->control("planning", "signals");
  fillList(ilf->control("planning", "consequences"),
           consequenceLines(app.workbench.agent[TableId::Planning], toolkit::getIndex(signals)));
}

void refreshIlfSignals(App& app) {
  ilf::IlfWindow* ilf = ilf::findIlfWindow(app);
  if (!ilf) return;
  fillList(ilf->control("planning", "signals"), planningSignalNames(app.workbench.agent[TableId::Planning]));
  refreshIlfConsequences(app);
}

}  // namespace

// Without a Logic Window nothing is registered, the ILF group's handlers included.
void registerPlanningEditor(App& app) {
  LogicWindow* logic = findLogicWindow(app);
  if (!logic) return;
  PlanningPanel p{app, *logic};
  // Binds one function under the same name as both handler and renderer. The handler takes a copy
  // first, since the move leaves nothing usable behind.
  auto slot = [&app](std::string_view name, std::function<void()> fn) {
    app.addHandler(name, fn);
    app.setRenderer(name, std::move(fn));
  };
  slot("refreshPlanningList", [p] { p.refreshSignals(); });
  slot("refreshPlan_List2", [p] { p.refreshConsequences(); });
  app.addHandler("TogglePL3", [p] { p.togglePartForm(); });
  app.addHandler("SendPlanning", [p] { p.send(); });
  app.addHandler("RemoveSignal", [p] { p.removeSignal(); });
  app.addHandler("RemoveConsequence", [p] { p.removeConsequence(); });
  app.addHandler("LoadConsequence", [p] { p.loadConsequence(); });
  App* a = &app;
  app.addHandler("refreshILFPlanningList", [a] { refreshIlfSignals(*a); });
  app.addHandler("rIPL2", [a] { refreshIlfConsequences(*a); });
}

}  // namespace quenlor::ui::logic
