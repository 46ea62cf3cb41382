// The handlers of the Aspectual, Quantum and Actions panels: each logs its
// line, reads the panel's fields, calls its model operation, shows the
// operation's message or writes the fields back, and refreshes.

#include "ui/logic/panel_editor_handlers.hpp"

#include <optional>
#include <string>

#include "core/workbench.hpp"
#include "ui/logic/actions_model.hpp"
#include "ui/logic/aspectual_model.hpp"
#include "ui/logic/quantum_model.hpp"

namespace quenlor::ui::logic {

namespace {

// The selected item's text; nothing when no item is selected.
Item selected(Id list) {
  // List positions start at 1, so an index of 0 or less means nothing is selected.
  int index = toolkit::getIndex(list);
  if (index <= 0) return std::nullopt;
  return toolkit::getItem(list, index);
}

// The selected item, else the item at the remembered position (0: none). A
// position past the list's end gives "", which names nothing.
Item selectedOr(Id list, int remembered) {
  if (Item item = selected(list)) return item;
  if (remembered <= 0) return std::nullopt;
  return toolkit::getItem(list, remembered);
}

// Bundles the app and the window for the handlers, which capture it by value. A copy duplicates
// just the two references, so it may outlive the local in registerEditorHandlers, but the App and
// LogicWindow must outlive the handlers. The const methods can still change both objects through
// those references.
struct Panels {
  App& app;
  LogicWindow& logic;

  Id aspectual(int key) const { return logic.control(Panel::Aspectual, key); }
  Id quantumKey(int key) const { return logic.control(Panel::Quantum, key); }
  Id actionsKey(int key) const { return logic.control(Panel::Actions, key); }
  Workbench& wb() const { return app.workbench; }
  Agent& agent() const { return app.workbench.agent; }

  // Shows the message; true when there was one.
  bool show(const std::optional<PanelMessage>& message) const {
    if (message) wb().logMessageBox(message->text, message->title);
    return message.has_value();
  }
  void afterEdit() const { app.call("refreshAspAfterEdit"); }
  void partAspectsMap() const { app.call("refreshAspPartAspectsMap"); }
  void compose() const { wb().routines.callByName("composeMapWindow"); }

  // Reads the four fields in the order title, program, communication file, combinations; the
  // aggregate is filled by position, so this order must match the members of ActionFields.
  ActionFields readActions() const {
    return {toolkit::getText(actionsKey(actions::Name)), toolkit::getText(actionsKey(actions::Program)),
            toolkit::getText(actionsKey(actions::CommFile)), toolkit::getText(actionsKey(actions::Combinations))};
  }
  void writeActions(const ActionFields& f) const {
    toolkit::setText(actionsKey(actions::Name), f.title);
    toolkit::setText(actionsKey(actions::Program), f.program);
    toolkit::setText(actionsKey(actions::CommFile), f.commFile);
    toolkit::setText(actionsKey(actions::Combinations), f.combinations);
  }
};

// The handlers differ in how they treat a missing selection: some pass it on as nothing for the
// model to judge, others fall back on the position remembered by togOldtitle or togOldpart.
void registerAspectual(const Panels& p) {
  App& app = p.app;
  app.addHandler("AddTitle", [p] {
    p.wb().logAction("Add  Aspectual Title\n");
    AspectualResult r = addAspectualTitle(p.agent(), toolkit::getText(p.aspectual(aspectual::NewTitle)));
    // A message ends the handler before the field is cleared, so the user's text remains available
    // for correction.
    if (p.show(r.message)) return;
    toolkit::setText(p.aspectual(aspectual::NewTitle), "");
    p.app.refreshAll();
  });
  app.addHandler("Remove_Title", [p] {
    p.wb().logAction("Remove Aspectual Title\n");
    AspectualResult r = removeAspectualTitleItem(p.agent(), selected(p.aspectual(aspectual::Titles)));
    if (p.show(r.message)) return;
    p.app.refreshAll();
  });
  app.addHandler("AddPart", [p] {
    p.wb().logAction("Add Aspectual Part\n");
    // With no title selected and oldTitleIndex at 3, the text of item 3 is used; with
    // oldTitleIndex at 0 the model receives no title.
    Item title = selectedOr(p.aspectual(aspectual::Titles), p.logic.oldTitleIndex);
    AspectualResult r = addAspectualPart(p.agent(), title, toolkit::getText(p.aspectual(aspectual::NewPart)));
    // The input is cleared only when there was no message, but the refresh below runs in both
    // cases.
    if (!p.show(r.message)) toolkit::setText(p.aspectual(aspectual::NewPart), "");
    p.afterEdit();
  });
  app.addHandler("Remove_Part", [p] {
    p.wb().logAction("Remove Aspectual Part\n");
    Item title = selectedOr(p.aspectual(aspectual::Titles), p.logic.oldTitleIndex);
    // Title and part fall back independently, so a selected part can be combined with a remembered
    // title.
    Item part = selectedOr(p.aspectual(aspectual::Parts), p.logic.oldPartIndex);
    p.show(removeAspectualPartItem(p.agent(), title, part).message);
    p.afterEdit();
  });
  app.addHandler("Add_Taspect", [p] {
    p.wb().logAction("Add Aspectual Title Aspect\n");
    // The title comes from the live selection here, without the remembered position that AddPart
    // accepts.
    AspectualResult r = addTitleAspectFields(p.agent(), toolkit::getText(p.aspectual(aspectual::NewTitleAspect)),
                                             toolkit::getText(p.aspectual(aspectual::TitleDegree)),
                                             selected(p.aspectual(aspectual::Titles)));
    // A result with neither a message nor a change also stops here, leaving both fields filled and
    // the lists as they are.
    if (p.show(r.message) || !r.changed) return;
    p.afterEdit();
    toolkit::setText(p.aspectual(aspectual::NewTitleAspect), "");
    toolkit::setText(p.aspectual(aspectual::TitleDegree), "");
  });
  app.addHandler("Add_Paspect", [p] {
    p.wb().logAction("Add Aspectual Part Aspect\n");
    AspectualResult r = addPartAspectFields(
        p.agent(), selected(p.aspectual(aspectual::Titles)), selected(p.aspectual(aspectual::Parts)),
        toolkit::getText(p.aspectual(aspectual::NewPartAspect)), toolkit::getText(p.aspectual(aspectual::PartDegree)));
    if (p.show(r.message) || !r.changed) return;
    toolkit::setText(p.aspectual(aspectual::NewPartAspect), "");
    toolkit::setText(p.aspectual(aspectual::PartDegree), "");
    // Refreshes the part aspects map alone, where the title counterpart runs the wider refresh
    // after an edit.
    p.partAspectsMap();
  });
  app.addHandler("Remove_Taspect", [p] {
    p.wb().logAction("Remove Aspectual Title Aspect\n");
    AspectualResult r = removeTitleAspectItem(p.agent(), selected(p.aspectual(aspectual::Titles)),
                                              selected(p.aspectual(aspectual::TitleAspects)));
    // show comes first in the condition so that a message is displayed even when nothing changed;
    // the refresh needs both no message and a change.
    if (!p.show(r.message) && r.changed) p.afterEdit();
  });
  app.addHandler("Remove_Paspect", [p] {
    p.wb().logAction("Remove Aspectual Part Aspect\n");
    AspectualResult r =
        removePartAspectItem(p.agent(), selected(p.aspectual(aspectual::Titles)),
                             selected(p.aspectual(aspectual::Parts)), selected(p.aspectual(aspectual::PartAspects)));
    if (!p.show(r.message) && r.changed) p.afterEdit();
  });
  app.addHandler("Load_Taspect", [p] {
    p.wb().logAction("Load Aspectual Title Aspect\n");
    // The title may come from the remembered position, but the aspect to load must be selected.
    AspectualResult r = loadTitleAspect(p.agent(), selectedOr(p.aspectual(aspectual::Titles), p.logic.oldTitleIndex),
                                        selected(p.aspectual(aspectual::TitleAspects)));
    if (p.show(r.message)) return;
    // The two fields are optional separately: one the model does not return keeps the text it had,
    // rather than being blanked.
    if (r.aspectField) toolkit::setText(p.aspectual(aspectual::NewTitleAspect), *r.aspectField);
    if (r.degreeField) toolkit::setText(p.aspectual(aspectual::TitleDegree), *r.degreeField);
    if (r.changed) p.afterEdit();
  });
  app.addHandler("Load_Paspect", [p] {
    p.wb().logAction("Load Aspectual Part Aspect\n");
    Item title = selectedOr(p.aspectual(aspectual::Titles), p.logic.oldTitleIndex);
    Item part = selectedOr(p.aspectual(aspectual::Parts), p.logic.oldPartIndex);
    AspectualResult r = loadPartAspect(p.agent(), title, part, selected(p.aspectual(aspectual::PartAspects)));
    // A missing selection and a failed load can both produce a message, so the message alone
    // cannot tell them apart. This is worked out before the refresh, which may alter the
    // selections it reads.
    const bool checked = title && part && selected(p.aspectual(aspectual::PartAspects));
    p.show(r.message);
    // Unlike the title version, a message does not end this handler, so a field returned along
    // with a message is still written.
    if (r.aspectField) toolkit::setText(p.aspectual(aspectual::NewPartAspect), *r.aspectField);
    if (r.degreeField) toolkit::setText(p.aspectual(aspectual::PartDegree), *r.degreeField);
    // After the loading error too; not after a missing selection.
    if (checked && (r.changed || r.message)) p.afterEdit();
  });
  app.addHandler("togOldtitle", [p] {
    // Index 0 converts to false, so losing the selection leaves the remembered position in place
    // for selectedOr to use.
    if (int index = toolkit::getIndex(p.aspectual(aspectual::Titles))) p.logic.oldTitleIndex = index;
    p.afterEdit();
  });
  app.addHandler("togOldpart", [p] {
    if (int index = toolkit::getIndex(p.aspectual(aspectual::Parts))) p.logic.oldPartIndex = index;
    p.partAspectsMap();
  });
}

void registerQuantum(const Panels& p) {
  App& app = p.app;
  // Blanks the text fields of both forms, whichever is visible, and does not touch the Percent,
  // Direction and In selections. SendQuantum stores its own copy of this lambda.
  auto clear = [p] {
    for (int key : {quantum::Aspect, quantum::Title, quantum::Part, quantum::PartTitle, quantum::Amount, quantum::Ticks,
                    quantum::Until, quantum::Reset})
      toolkit::setText(p.quantumKey(key), "");
  };
  app.addHandler("clearQuantum", clear);
  app.addHandler("SendQuantum", [p, clear] {
    p.wb().logAction("Add Quantum Logic\n");
    // Read once so that the title and the part come from the same form. Outside the part form,
    // text left in the hidden Part field is ignored and an empty part is sent.
    const bool partForm = p.logic.quantumPartForm;
    QuantumFields f;
    f.aspect = toolkit::getText(p.quantumKey(quantum::Aspect));
    f.title = toolkit::getText(p.quantumKey(partForm ? quantum::PartTitle : quantum::Title));
    f.part = partForm ? toolkit::getText(p.quantumKey(quantum::Part)) : std::string();
    // Percent is passed as the item's text, or nothing when unselected, while Direction below is
    // passed as a list position.
    f.percentItem = selected(p.quantumKey(quantum::Percent));
    f.directionIndex = toolkit::getIndex(p.quantumKey(quantum::Direction));
    f.amount = toolkit::getText(p.quantumKey(quantum::Amount));
    f.ticks = toolkit::getText(p.quantumKey(quantum::Ticks));
    f.stop = toolkit::getText(p.quantumKey(quantum::Until));
    f.reset = toolkit::getText(p.quantumKey(quantum::Reset));
    // On a message the fields keep their contents and nothing is refreshed.
    if (p.show(sendQuantum(p.agent(), f))) return;
    clear();
    p.app.refreshAll();
  });
  // TogQVis: "Part" (the first item of the sorted list) names a part of a title.
  app.addHandler("TogQVis", [p] {
    // The flag must be set before paint, because showPanel reads it to swap the Title field for
    // the part controls.
    p.logic.quantumPartForm = toolkit::getIndex(p.quantumKey(quantum::In)) == 1;
    p.logic.paint();
  });
}

// The handlers take a copy of the four fields, let the model work on it, and write it back, except
// in RunAction and RemoveActions, which need no more than the selected item.
void registerActions(const Panels& p) {
  App& app = p.app;
  // Rebuilds the whole list from the agent's actions, so it is called after the model has done its
  // work.
  auto refreshList = [p] {
    Id list = p.actionsKey(actions::Actions);
    toolkit::clearListItems(list);
    toolkit::addItemsToList(list, actionTitles(p.agent()));
  };
  app.addHandler("refreshActionList", refreshList);
  app.setRenderer("refreshActionList", refreshList);
  app.addHandler("SendActions", [p, refreshList] {
    p.wb().logAction("Add  Action\n");
    ActionFields f = p.readActions();
    ActionResult r = sendActions(p.agent(), f);
    for (const PanelMessage& m : r.messages) p.wb().logMessageBox(m.text, m.title);
    // The fields receive whatever f holds after the call, even when messages were shown, so the
    // model's handling of f decides what the user sees next.
    p.writeActions(f);
    // Without the refresh mark, the map window and the list are left alone.
    if (!r.refresh) return;
    p.compose();
    refreshList();
  });
  app.addHandler("RunAction", [p] {
    p.wb().logAction("Run Action\n");
    // Running takes the whole workbench, where the other action operations take just the agent,
    // and does not rebuild the list afterwards.
    ActionResult r = runSelectedAction(p.wb(), selected(p.actionsKey(actions::Actions)));
    for (const PanelMessage& m : r.messages) p.wb().logMessageBox(m.text, m.title);
  });
  app.addHandler("LoadAction", [p, refreshList] {
    p.wb().logAction("Load Action\n");
    ActionFields f = p.readActions();
    // f starts with the present field texts, so any member the load leaves alone is written back
    // unchanged.
    ActionResult r = loadSelectedAction(p.agent(), selected(p.actionsKey(actions::Actions)), f);
    for (const PanelMessage& m : r.messages) p.wb().logMessageBox(m.text, m.title);
    p.writeActions(f);
    refreshList();
    p.compose();
  });
  app.addHandler("RemoveActions", [p, refreshList] {
    p.wb().logAction("Remove Action\n");
    // The selection must be read before refreshList, which empties the list.
    ActionResult r = removeSelectedAction(p.agent(), selected(p.actionsKey(actions::Actions)));
    for (const PanelMessage& m : r.messages) p.wb().logMessageBox(m.text, m.title);
    refreshList();
    p.compose();
  });
  // The user's focus alone keeps the two forms apart (code moving the focus raises nothing).
  app.addHandler("ManRadProgram", [p] { toolkit::setText(p.actionsKey(actions::Combinations), ""); });
  // The counterpart of ManRadProgram: entering the combination form blanks Program and CommFile,
  // so the two forms are not filled in together.
  app.addHandler("ManRadCombination", [p] {
    toolkit::setText(p.actionsKey(actions::Program), "");
    toolkit::setText(p.actionsKey(actions::CommFile), "");
  });
}

}  // namespace

// The local may go out of scope on return because the handlers hold their own copies of it.
void registerEditorHandlers(App& app, LogicWindow& logic) {
  Panels panels{app, logic};
  registerAspectual(panels);
  registerQuantum(panels);
  registerActions(panels);
}

}  // namespace quenlor::ui::logic
