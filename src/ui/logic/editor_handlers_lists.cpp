// Handlers of the Associative, Classifications, Fuzzy, Responsive and
// Conceptual panels.

#include "core/agent.hpp"
#include "ui/logic/editor_support.hpp"
#include "ui/logic/list_fillers.hpp"

namespace quenlor::ui::logic {

using namespace support;

namespace {

// Connects widget events, by name, to functions that read the panel controls, change the agent or
// the window's state, and redraw. The bindings are made in registerListEditors at the end. Some
// lists are refilled directly and others through the renderer or routine registries, so a
// registered name and the string that calls it must match. State that outlives one click sits in
// LogicWindow: the pending matches, the last field and class, and the fuzzy remove target. List
// positions count from 1, and 0 means nothing is selected.
constexpr std::string_view kIlfMatchList = lists::kIlfResponsiveMatches;

// --- associations and recursive words ---

void refill(Id list, const std::vector<std::string>& lines) {
  // Clearing first makes this a full redraw, so repeated refreshes do not pile up lines; an empty
  // vector leaves the list empty.
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, lines);
}

// The lines must come out in table order, one for each entry, because removeSelected uses the
// selected line number as the table position. A sorted or filtered list would make it erase a
// different entry.
void refreshAssociationList(App& app, LogicWindow& l) {
  refill(l.control(Panel::Associative, associative::Associations),
         associationLines(app.workbench.agent[TableId::AssociativeLogic]));
}

// Bound to table order in the same way as the association list.
void refreshRecursiveList(App& app, LogicWindow& l) {
  refill(l.control(Panel::Associative, associative::RecursiveWords),
         recursiveWordLines(app.workbench.agent[TableId::RecursiveWords]));
}

// Removes the table entry at the list's selected line; a line the table no
// longer has (changed since the list was drawn) changes nothing.
// False after the refusal for no selection.
bool removeSelected(App& app, Id list, TableId table, std::string_view logLine, const Refusal& none) {
  app.workbench.logAction(logLine);
  int line = toolkit::getIndex(list);
  if (line == 0) {
    logRefusal(app, none);
    return false;
  }
  removeAtPosition(app.workbench.agent[table], line);
  return true;
}

// --- fuzzy ---

// The placement check boxes of the Fuzzy panel (and of the ILF group).
struct PlacementBoxes {
  // sameField is the text field that belongs to the same box. The two between fields are the
  // alternative to a placement box and are disabled while one is ticked.
  Id first, last, same, sameField, between1, between2;
};

enum class Box { First, Last, Same };

// Expects the clicked box to hold its new state already. Ticking Last while First is ticked
// unticks First, hides sameField, and empties and disables both between fields. Unticking Last
// enables the between fields again, but their old text is gone.
void applyPlacementRule(const PlacementBoxes& b, Box clicked) {
  Id box = clicked == Box::First ? b.first : clicked == Box::Last ? b.last : b.same;
  bool checked = toolkit::getCheckState(box);
  if (checked) {
    // Check boxes do not exclude one another as radio buttons do, so the other two are unticked
    // here.
    for (Id other : {b.first, b.last, b.same})
      if (other != box) toolkit::setCheckState(other, false);
    // Shows or hides in one call: a switch from Same to First has to hide the field although Same
    // itself was not clicked.
    toolkit::showControl(b.sameField, clicked == Box::Same);
    for (Id between : {b.between1, b.between2}) {
      toolkit::enableControl(between, false);
      toolkit::clearText(between);
    }
  } else {
    for (Id between : {b.between1, b.between2}) toolkit::enableControl(between, true);
    // For First and Last there is nothing to hide, as ticking them already hid the field.
    if (clicked == Box::Same) toolkit::hideControl(b.sameField);
  }
}

PlacementBoxes ilfBoxes(const App& app) {
  using namespace lists;
  // The values fill PlacementBoxes by position. All six are plain ids, so a swapped pair would
  // still compile and the rule would act on the wrong control; panelBoxes depends on the same
  // order.
  return {app.id(kIlfPutFirst),  app.id(kIlfPutLast),  app.id(kIlfSameValueAs),
          app.id(kIlfSameValue), app.id(kIlfBetween1), app.id(kIlfBetween2)};
}

PlacementBoxes panelBoxes(const LogicWindow& l) {
  using namespace fuzzy;
  auto c = [&](int key) { return l.control(Panel::Fuzzy, key); };
  return {c(PutFirst), c(PutLast), c(SameValueAs), c(SameValue), c(Between1), c(Between2)};
}

void clearFuzzyFields(LogicWindow& l) {
  using namespace fuzzy;
  PlacementBoxes b = panelBoxes(l);
  // Same is unticked before the rule runs, so the rule takes its unticked branch: between fields
  // enabled, sameField hidden. Run the other way round with Same ticked, it would leave the
  // between fields disabled. First and Last can then be reset without running the rule again.
  toolkit::setCheckState(b.same, false);
  applyPlacementRule(b, Box::Same);
  toolkit::setCheckState(b.first, false);
  toolkit::setCheckState(b.last, false);
  clearKeys(l, Panel::Fuzzy, {Between1, Between2, NewUnit, SameValue});
}

void showNewFieldForm(LogicWindow& l, bool shown) {
  using namespace fuzzy;
  // Remembers which of the two views is up, since the NewFuzz handler negates this flag to toggle.
  // The entry form and the Units list trade places, so one is shown exactly when the other is
  // hidden.
  l.fuzzyNewFieldMode = shown;
  for (int key : {NewFieldLabel, NewField, Create, Cancel}) toolkit::showControl(l.control(Panel::Fuzzy, key), shown);
  toolkit::showControl(l.control(Panel::Fuzzy, Units), !shown);
}

void addNewFuzzyField(App& app, LogicWindow& l) {
  app.workbench.logAction("Add Fuzzy Logic Field\n");
  Id field = l.control(Panel::Fuzzy, fuzzy::NewField);
  // The form closes only on success; after a refusal it stays open with its text, so the name can
  // be corrected. The refresh below runs on both paths.
  if (!addFuzzyField(app.workbench.agent, textOf(field))) {
    app.workbench.logMessageBox("You must enter a Field Name.", "No Field Name Entered");
  } else {
    toolkit::clearText(field);
    showNewFieldForm(l, false);
  }
  app.runRenderer("refreshFuzzyFieldList");
  composeMap(app);
}

void sendFuzzyUnitForm(App& app, LogicWindow& l) {
  using namespace fuzzy;
  app.workbench.logAction("Add Fuzzy Unit\n");
  auto c = [&](int key) { return l.control(Panel::Fuzzy, key); };
  FuzzyUnitForm form;
  // The field comes from the list selection, the unit from typed text. Nothing is checked here:
  // the whole form goes to sendFuzzyUnit, which decides whether to refuse it.
  form.field = chosenText(c(Fields));
  form.unit = textOf(c(NewUnit));
  form.first = toolkit::getCheckState(c(PutFirst));
  form.last = toolkit::getCheckState(c(PutLast));
  form.sameAs = toolkit::getCheckState(c(SameValueAs));
  form.sameText = textOf(c(SameValue));
  form.between1 = textOf(c(Between1));
  form.between2 = textOf(c(Between2));
  FuzzyOutcome out = sendFuzzyUnit(app.workbench.agent, form);
  if (out.refusal) {
    // Shown directly, whatever "&Messages On" says, without a log line.
    app.workbench.messageSink().showMessageBox(
        {std::string(out.refusal->message), std::string(out.refusal->title), MessageIcon::Stop, true});
    // Leaves before the fields are cleared, so the entries stay on the panel for another try.
    return;
  }
  app.runRenderer("refreshFuzzyUnits");
  clearFuzzyFields(l);
  composeMap(app);
}

void removeFuzzyComponent(App& app, LogicWindow& l) {
  using namespace fuzzy;
  app.workbench.logAction("Remove Fuzzy Component\n");
  Id fields = l.control(Panel::Fuzzy, Fields);
  Id units = l.control(Panel::Fuzzy, Units);
  const Refusal none{"You must select a Field or Unit to remove.", "No Component Selected"};
  // True means the button removes a field, false a unit. The togList and togList2 handlers set the
  // flag, so the one that ran last decides, even if both lists show a selection.
  if (l.fuzzyRemoveTarget) {
    int index = toolkit::getIndex(fields);
    if (index == 0) {
      logRefusal(app, none);
      return;
    }
    // The title must be read before the line is removed, because the model finds the field by its
    // text and afterwards the index would stand for another line or none.
    std::string title = toolkit::getItem(fields, index);
    toolkit::removeListItem(fields, index);
    removeFuzzyFieldTitled(app.workbench.agent, title);
  } else {
    std::string line = chosenText(units);
    if (toolkit::getIndex(units) == 0) {
      logRefusal(app, none);
      return;
    }
    std::string field = chosenText(fields);
    // When the Fields list has no selection, the remembered field says whose unit is meant. If
    // that is empty too, no unit is removed and only composeMap runs.
    if (field.empty()) field = l.lastFuzzyField;
    if (!field.empty()) {
      removeFuzzyUnitLine(app.workbench.agent, field, line);
      app.runRenderer("refreshFuzzyUnits");
    }
  }
  composeMap(app);
}

// --- classifications ---

void sendNewClassifications(App& app, LogicWindow& l) {
  using namespace classifications;
  app.workbench.logAction("Add Classifications Component\n");
  auto c = [&](int key) { return l.control(Panel::Classifications, key); };
  ClassOutcome out =
      sendClassifications(app.workbench.agent, textOf(c(NewClass)), textOf(c(NewUnit)), chosenText(c(Classes)));
  // Class and unit succeed or fail separately, so each field is cleared only when its own part was
  // added. If the class is added and the unit refused, NewClass is emptied, the refusal is logged
  // and NewUnit keeps its text.
  if (out.classAdded) toolkit::clearText(c(NewClass));
  for (const Refusal& r : out.refusals) logRefusal(app, r);
  if (out.unitAdded) toolkit::clearText(c(NewUnit));
  app.runRenderer("refreshCUnits");
  app.runRenderer("refreshClassList");
  composeMap(app);
}

void removeClasses(App& app, LogicWindow& l) {
  app.workbench.logAction("Remove Classes\n");
  Id classes = l.control(Panel::Classifications, classifications::Classes);
  int index = toolkit::getIndex(classes);
  if (index == 0) {
    app.workbench.logMessageBox("You must select a Class to remove.", "No Class Selected");
  } else {
    // Same order as for fuzzy fields: read the title, drop the line, then remove the class by that
    // title.
    std::string title = toolkit::getItem(classes, index);
    toolkit::removeListItem(classes, index);
    removeClassTitled(app.workbench.agent, title);
  }
  // Runs after a refusal as well. The class list needs no refresh here, since its line was taken
  // out directly.
  app.runRenderer("refreshCUnits");
  composeMap(app);
}

void removeClassUnit(App& app, LogicWindow& l) {
  using namespace classifications;
  app.workbench.logAction("Remove Class. Unit\n");
  std::string word = chosenText(l.control(Panel::Classifications, Units));
  // The index decides whether a unit is selected, not the text read above.
  if (toolkit::getIndex(l.control(Panel::Classifications, Units)) == 0) {
    app.workbench.logMessageBox("You must select a Unit to remove.", "No Unit Selected");
  } else {
    std::string title = chosenText(l.control(Panel::Classifications, Classes));
    // Falls back to the remembered class when the Classes list has no selection, so a unit can
    // still be matched to its class.
    if (title.empty()) title = l.lastClassTitle;
    removeClassUnitWord(app.workbench.agent, title, word);
  }
  app.runRenderer("refreshCUnits");
  composeMap(app);
}

// --- responsive ---

// refreshMatchList: args {list id, matches}.
void drawMatchList(App& app, LogicWindow& l, Id list, const Value& matches) {
  // The ILF group's list is drawn by this function too, so matchLines is told whether the target
  // is the panel's own list.
  bool panelList = list == l.control(Panel::Responsive, responsive::MatchList);
  refill(list, matchLines(app.workbench.agent[TableId::Vocabulary], matches, panelList));
}

void redrawPanelMatches(App& app, LogicWindow& l) {
  drawMatchList(app, l, l.control(Panel::Responsive, responsive::MatchList), l.pendingMatches);
}

void clearResponsive(App& app, LogicWindow& l) {
  using namespace responsive;
  clearKeys(l, Panel::Responsive, {Input, Output, InputWildcards, OutputWildcards});
  // Must come before the redraw below, which passes this value on; otherwise the dropped matches
  // would be drawn once more.
  l.pendingMatches = Value::list();
  Id list = l.control(Panel::Responsive, MatchList);
  // Goes through the routine registered in registerListEditors. Routine arguments are Values, so
  // the list id travels as a 64-bit integer and is cast back to Id on arrival.
  app.workbench.routines.callByName("refreshMatchList",
                                    Value::list({Value(static_cast<std::int64_t>(list)), l.pendingMatches}));
}

void addResponsiveMatch(App& app, LogicWindow& l) {
  using namespace responsive;
  app.workbench.logAction("Add Responsive Logic Component\n");
  auto c = [&](int key) { return l.control(Panel::Responsive, key); };
  std::optional<Value> match =
      wildcardMatch(app.workbench.agent, textOf(c(InputWildcards)), textOf(c(OutputWildcards)));
  if (!match) {
    app.workbench.logMessageBox(
        "Not all of the parameters were filled out.\nPlease ensure that all Wildcard boxes are filled out.",
        "Fields Left Blank");
    return;
  }
  // The match is only held in the window for now; sendResponsiveEntry later passes the whole
  // pending list to the model along with the input and output.
  addPendingMatch(l.pendingMatches, *match);
  clearKeys(l, Panel::Responsive, {InputWildcards, OutputWildcards});
  redrawPanelMatches(app, l);
  composeMap(app);
}

void sendResponsiveEntry(App& app, LogicWindow& l) {
  using namespace responsive;
  app.workbench.logAction("Add Responsive Logic\n");
  auto c = [&](int key) { return l.control(Panel::Responsive, key); };
  // On failure both the text and the pending matches are kept, so the user can fill in what is
  // lacking and send again.
  if (!sendResponsive(app.workbench.agent, textOf(c(Input)), textOf(c(Output)), l.pendingMatches)) {
    app.workbench.logMessageBox(
        "Not all of the parameters were filled out.\nPlease ensure that Input and Output "
        "boxes are filled out,\nand at least one match exists.",
        "Fields Left Blank");
    return;
  }
  // Starts the next entry with no matches; without this it would inherit the ones just sent.
  l.pendingMatches = Value::list();
  redrawPanelMatches(app, l);
  clearResponsive(app, l);
  composeMap(app);
}

// Serves both the panel and the ILF list. pending is a reference to the owner's member, so the
// erase takes effect there. The list must have been drawn from that same value, because its line
// number is used as the position in it.
void removeMatch(App& app, LogicWindow& l, Id list, Value& pending) {
  app.workbench.logAction("Remove Responsive Match\n");
  int line = toolkit::getIndex(list);
  if (line == 0) {
    app.workbench.logMessageBox("You must select a Match to remove.", "No Match Selected");
  } else {
    removeAtPosition(pending, line);
  }
  drawMatchList(app, l, list, pending);
}

// --- conceptual ---

void refreshConcepts(App& app, LogicWindow& l) {
  // loadConceptual and removeConceptual take the selected line as the table position, so
  // conceptLines has to keep table order.
  refill(l.control(Panel::Conceptual, conceptual::Variants),
         conceptLines(app.workbench.agent[TableId::ConceptualLogic]));
}

void clearConceptual(LogicWindow& l) { clearKeys(l, Panel::Conceptual, {conceptual::Title, conceptual::Parameter}); }

void sendConceptual(App& app, LogicWindow& l) {
  using namespace conceptual;
  app.workbench.logAction("Add Concept\n");
  auto c = [&](int key) { return l.control(Panel::Conceptual, key); };
  // The order of the two names matters: loadConceptual reads choice 2 as "Value" and other numbers
  // as "Text".
  if (auto refusal = sendConcept(app.workbench.agent, textOf(c(Title)), choicePosition(c(Type), {"Text", "Value"}),
                                 textOf(c(Parameter)))) {
    logRefusal(app, *refusal);
    return;
  }
  clearConceptual(l);
  refreshConcepts(app, l);
  composeMap(app);
}

void loadConceptual(App& app, LogicWindow& l) {
  using namespace conceptual;
  app.workbench.logAction("Load Concept\n");
  auto c = [&](int key) { return l.control(Panel::Conceptual, key); };
  int line = toolkit::getIndex(c(Variants));
  if (line == 0) {
    app.workbench.logMessageBox("You Must select the Variant to load.", "No Variant Selected");
  } else if (std::optional<LoadedConcept> loaded = loadConcept(app.workbench.agent, line)) {
    toolkit::setText(c(Title), loaded->title);
    Id type = c(Type);
    // Finds the type by its text, so the order of the items in the control does not matter. If no
    // item matches, the current selection stays.
    for (int i = 1; i <= toolkit::getCount(type); ++i) {
      if (toolkit::getItem(type, i) == (loaded->typeChoice == 2 ? "Value" : "Text")) toolkit::setIndex(type, i);
    }
    toolkit::setText(c(Parameter), loaded->parameter);
  }
  // Redraws whatever happened: after a refusal, after a line that gave no concept, and after a
  // load.
  refreshConcepts(app, l);
  composeMap(app);
}

void removeConceptual(App& app, LogicWindow& l) {
  app.workbench.logAction("Remove Concept\n");
  int line = toolkit::getIndex(l.control(Panel::Conceptual, conceptual::Variants));
  if (line == 0) {
    app.workbench.logMessageBox("You Must select the Variant to remove.", "No Variant Selected");
  } else {
    removeAtPosition(app.workbench.agent[TableId::ConceptualLogic], line);
  }
  refreshConcepts(app, l);
  composeMap(app);
}

}  // namespace

void registerListEditors(App& app, LogicWindow& logic) {
  // The handlers copy these pointers and run long after this function has returned, so app and
  // logic must outlive the registrations.
  App* a = &app;
  LogicWindow* l = &logic;
  // Puts one function into both registries under one name, so an event and a runRenderer call
  // reach the same redraw. The copy has to come before the move, or addHandler could receive an
  // emptied function.
  auto slot = [a](std::string_view name, std::function<void()> fn) {
    a->addHandler(name, fn);
    a->setRenderer(name, std::move(fn));
  };

  // Associations and recursive words.
  slot("refreshAssociations", [a, l] { refreshAssociationList(*a, *l); });
  slot("refreshRecursiveWords", [a, l] { refreshRecursiveList(*a, *l); });
  app.addHandler("AssAdd", [a, l] {
    using namespace associative;
    a->workbench.logAction("Add Association\n");
    Id w1 = l->control(Panel::Associative, Word1), w2 = l->control(Panel::Associative, Word2);
    // A refusal leaves the lambda here, before the fields are cleared, so both words stay for
    // correction.
    if (auto refusal = addWordAssociation(a->workbench.agent, textOf(w1), textOf(w2))) return logRefusal(*a, *refusal);
    toolkit::clearText(w1);
    toolkit::clearText(w2);
    refreshAssociationList(*a, *l);
    composeMap(*a);
  });
  app.addHandler("RecursiveAdd", [a, l] {
    a->workbench.logAction("Add Recursive Word\n");
    Id word = l->control(Panel::Associative, associative::RecursiveWord);
    if (auto refusal = addRecursiveWord(a->workbench.agent, textOf(word))) return logRefusal(*a, *refusal);
    toolkit::clearText(word);
    refreshRecursiveList(*a, *l);
    composeMap(*a);
  });
  app.addHandler("removeAssociation", [a, l] {
    // False means the refusal is already logged and nothing changed, so the redraw is skipped.
    if (!removeSelected(*a, l->control(Panel::Associative, associative::Associations), TableId::AssociativeLogic,
                        "Remove Association\n",
                        {"You must select an Association to Remove.", "Can't Remove Association"}))
      return;
    refreshAssociationList(*a, *l);
    composeMap(*a);
  });
  app.addHandler("removeRecursive", [a, l] {
    if (!removeSelected(*a, l->control(Panel::Associative, associative::RecursiveWords), TableId::RecursiveWords,
                        "Remove Recursive Word\n",
                        {"You must select a recursive word to remove.", "Can't Remove Recursive Word"}))
      return;
    refreshRecursiveList(*a, *l);
    composeMap(*a);
  });

  // Classifications.
  app.addHandler("SendNewClassifications", [a, l] { sendNewClassifications(*a, *l); });
  app.addHandler("ClearClassificationFields", [l] {
    clearKeys(*l, Panel::Classifications, {classifications::NewClass, classifications::NewUnit});
  });
  app.addHandler("RemoveClasses", [a, l] { removeClasses(*a, *l); });
  app.addHandler("Remove_CUnit", [a, l] { removeClassUnit(*a, *l); });

  // Fuzzy.
  app.addHandler("togList", [l] { l->fuzzyRemoveTarget = true; });
  app.addHandler("togList2", [l] { l->fuzzyRemoveTarget = false; });
  // Opens the form or closes it again, depending on the current mode, while New_Cancel closes it
  // in either case.
  app.addHandler("NewFuzz", [l] { showNewFieldForm(*l, !l->fuzzyNewFieldMode); });
  app.addHandler("New_Cancel", [l] { showNewFieldForm(*l, false); });
  app.addHandler("addNewField", [a, l] { addNewFuzzyField(*a, *l); });
  app.addHandler("ManualRadioBegin", [l] { applyPlacementRule(panelBoxes(*l), Box::First); });
  app.addHandler("ManualRadioEnd", [l] { applyPlacementRule(panelBoxes(*l), Box::Last); });
  app.addHandler("ManualRadioSame", [l] { applyPlacementRule(panelBoxes(*l), Box::Same); });
  // These three apply the same rule to the ILF boxes, whose ids are looked up through App at each
  // event rather than through the LogicWindow.
  app.addHandler("ManualRadioBegin2", [a] { applyPlacementRule(ilfBoxes(*a), Box::First); });
  app.addHandler("ManualRadioEnd2", [a] { applyPlacementRule(ilfBoxes(*a), Box::Last); });
  app.addHandler("ManualRadioSame2", [a] { applyPlacementRule(ilfBoxes(*a), Box::Same); });
  app.addHandler("ClearFuzzyFields", [l] { clearFuzzyFields(*l); });
  app.addHandler("Send_FUnit", [a, l] { sendFuzzyUnitForm(*a, *l); });
  app.addHandler("removeFromFuzzyList", [a, l] { removeFuzzyComponent(*a, *l); });

  // Responsive.
  app.workbench.routines.add("refreshMatchList", [a, l](const Value& args) {
    // Callers must pass both elements in this order, as the size is not checked here.
    Id list = static_cast<Id>(args[0].asInt());
    drawMatchList(*a, *l, list, args[1]);
    // A routine has to return a Value; the calls in this code ignore it.
    return Value(0);
  });
  app.addHandler("AddResponsive", [a, l] { addResponsiveMatch(*a, *l); });
  app.addHandler("SendResponsive", [a, l] { sendResponsiveEntry(*a, *l); });
  app.addHandler("ClearResponsive", [a, l] { clearResponsive(*a, *l); });
  app.addHandler("sRemoveResponsive", [a, l] {
    removeMatch(*a, *l, l->control(Panel::Responsive, responsive::MatchList), l->pendingMatches);
  });
  // The ILF group keeps its own pending list, so removing a match here leaves the Responsive
  // panel's matches alone.
  app.addHandler("ILF_rsremove", [a, l] { removeMatch(*a, *l, a->id(kIlfMatchList), l->ilfPendingMatches); });
  app.addHandler("clearILFResponsive", [a, l] {
    using namespace lists;
    for (std::string_view name :
         {kIlfResponsiveInput, kIlfResponsiveOutput, kIlfResponsiveInputWildcards, kIlfResponsiveOutputWildcards})
      toolkit::clearText(a->id(name));
    // Reset before the routine call for the same reason as in clearResponsive: the call passes
    // this value to be drawn.
    l->ilfPendingMatches = Value::list();
    Id list = a->id(kIlfMatchList);
    a->workbench.routines.callByName("refreshMatchList",
                                     Value::list({Value(static_cast<std::int64_t>(list)), l->ilfPendingMatches}));
  });
  // Empties the ILF group's planning fields; those of the Planning panel belong to ClearPlan in
  // registerWordEditors.
  app.addHandler("clearPlanningFields", [a] {
    using namespace lists;
    for (std::string_view name :
         {kIlfPlanningSignal, kIlfPlanningAspect, kIlfPlanningAmount, kIlfPlanningPart, kIlfPlanningTitle})
      toolkit::clearText(a->id(name));
  });

  // Conceptual.
  slot("refreshConceptList", [a, l] { refreshConcepts(*a, *l); });
  app.addHandler("Send_Conceptual", [a, l] { sendConceptual(*a, *l); });
  app.addHandler("ClearConceptual", [l] { clearConceptual(*l); });
  app.addHandler("LoadConceptual", [a, l] { loadConceptual(*a, *l); });
  app.addHandler("RemoveConceptual", [a, l] { removeConceptual(*a, *l); });
}

}  // namespace quenlor::ui::logic
