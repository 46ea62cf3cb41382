/*
 * Runs one dialog that holds many form groups and switches between them by hiding them all and
 * showing one. Picking a category stores its number in the App and opens the window; the Open
 * event then runs refresh, which fills the list of forms. A choice in that list runs chooseForm,
 * which prepares and shows the matching group or hands over to another window. Each step reads the
 * numbers the step before left in the App, so their order matters. buildIlfWindow creates the
 * window object once and ties these steps to handler names.
 */
#include "ui/ilf/ilf_window.hpp"
#include "ui/held_state.hpp"

#include <memory>

#include "core/agent.hpp"
#include "core/workbench.hpp"
#include "ui/ilf/flow_placer.hpp"
#include "ui/ilf/form_groups.hpp"
#include "ui/ilf/senders_pattern.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::ilf {

using toolkit::Event;
using toolkit::Kind;

namespace {

constexpr std::string_view kModule = "ilf";
constexpr std::string_view kStateRoutine = "IlfWindow";
constexpr std::string_view kCategoryList = "logicWindow.inductive.category";

// List positions start at 1; with nothing chosen the result is an empty string.
std::string chosenText(Id list) {
  int index = toolkit::getIndex(list);
  return index > 0 ? toolkit::getItem(list, index) : std::string();
}

// The category code of the chosen item: its place among the 22 categories,
// found by its text (the list's own sort decides only what the user sees).
int chosenCategory(Id list) {
  int index = toolkit::getIndex(list);
  if (index <= 0) return 0;
  const std::string text = toolkit::getItem(list, index);
  const auto& all = ilfCategories();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Codes start at 1, so a match at i = 4 gives 5 even when the sorted list shows that text
    // first.
    if (all[i].item == text) return static_cast<int>(i) + 1;
  }
  // Text that matches no category falls back to its position in the list.
  return index;
}

}  // namespace

std::string controlName(std::string_view group, std::string_view key) {
  std::string name = std::string(kIlfWindowName) + "." + std::string(group);
  if (!key.empty()) name += "." + std::string(key);
  return name;
}

const std::vector<ControlRow>& ilfWindowRows() {
  // Built on the first call and shared afterwards, so the returned reference stays valid and row
  // positions never change.
  static const std::vector<ControlRow> rows = [] {
    std::vector<ControlRow> out = {
        ControlRow{Kind::Group, "Forms", 10, 10, 230, 50}.named("ilfWindow.formsGroup"),
        ControlRow{Kind::List, "", 5, 20, 220, 23, toolkit::style::kSorted}
            .named(kFormsList)
            .onChange("refreshILFGroup")
            .in(0),
    };
    for (const FlowGroup& g : formGroups()) {
      // Each group is placed with the number of rows already present: 2 for the first, since the
      // Forms box and its list are rows 0 and 1.
      std::vector<ControlRow> placed = placeGroup(g, kIlfWindowName, static_cast<int>(out.size()));
      out.insert(out.end(), placed.begin(), placed.end());
    }
    return out;
  }();
  return rows;
}

void IlfWindow::hideGroups() {
  for (Id g : groups_) toolkit::hideControl(g);
}

void IlfWindow::setCategoryTitle(std::string_view caption, const std::vector<std::string_view>& forms) {
  toolkit::setText(window, caption);
  formNames.assign(forms.begin(), forms.end());
}

void IlfWindow::pickCategory() {
  // The category has to be stored before the window opens, because the Open event runs refresh,
  // which reads it. With nothing chosen, 0 is stored and the window is left alone.
  app.ilfCategory = chosenCategory(app.id(kCategoryList));
  app.ilfTarget = 1;
  if (app.ilfCategory == 0) return;
  toolkit::openWindow(window, toolkit::Normal);
  toolkit::setFocus(window);
}

void IlfWindow::refresh() {
  // When the category has no entry, this single empty string is all the list receives and the
  // caption keeps its former text.
  formNames = {std::string()};
  if (const IlfCategory* c = ilfCategory(app.ilfCategory)) setCategoryTitle(c->caption, c->forms);
  Id forms = app.id(kFormsList);
  toolkit::clearListItems(forms);
  toolkit::addItemsToList(forms, formNames);
  hideGroups();
}

void IlfWindow::refill(std::string_view name) {
  refilled.emplace_back(name);
  Workbench& wb = app.workbench;
  if (name == "refresh_Likes_List") {
    // Given the list to fill, as the Logic Window's Likes page is.
    Id list = control("likes", "entries");
    wb.routines.callByName(name, Value::list({Value(static_cast<std::int64_t>(list))}));
  } else if (name == "ILF_refresh_Asp_TitleList") {
    wb.routines.callByName(name);
  } else if (!app.call(name)) {
    app.runRenderer(name);
  }
}

void IlfWindow::chooseForm() {
  // Hiding comes first, so an unknown form or a hand-over leaves no earlier group on show.
  hideGroups();
  refilled.clear();
  Id forms = app.id(kFormsList);
  app.ilfForm = toolkit::getIndex(forms);
  // Forms are numbered in the order of the catalogue (the sorted order); the
  // chosen item's text names its form.
  if (app.ilfForm > 0) {
    // The list position stands only if no form has this text. An item shown second whose text is
    // at i = 3 in the catalogue becomes form 4.
    const std::string text = chosenText(forms);
    if (const IlfCategory* c = ilfCategory(app.ilfCategory)) {
      for (std::size_t i = 0; i < c->forms.size(); ++i) {
        if (c->forms[i] == text) app.ilfForm = static_cast<int>(i) + 1;
      }
    }
  }
  const FormEffect* e = formEffect(app.ilfCategory, app.ilfForm);
  if (!e) {
    toolkit::repaintWindow(window);
    return;
  }
  // The hand-over cases return early, so none of the group's texts, lists or visibility are
  // touched for them.
  switch (e->handover) {
    case Handover::AssociateObjects:
      if (auto* removeLogic = logic::findRemoveLogicWindow(app)) removeLogic->assocForStatement = true;
      toolkit::requestClose(window);
      toolkit::openWindow(app.id("associateObjectsWindow"), toolkit::Normal);
      return;
    case Handover::AddElements:
      if (auto* logicWindow = logic::findLogicWindow(app)) logicWindow->aeeStepMode = true;
      toolkit::requestClose(window);
      toolkit::openWindow(app.id(names::kAddElementsWindow), toolkit::Modal);
      return;
    case Handover::AssignConcept: app.call("openAC_ILF"); return;
    case Handover::None: break;
  }
  if (!e->title.empty()) toolkit::setText(group(e->group), e->title);
  if (!e->button.empty()) toolkit::setText(control(e->group, "send"), e->button);
  if (e->group == "addAffectedSignal") {
    // Several forms share this group, so the line row is set both ways, shown or hidden, on each
    // choice.
    for (std::string_view key : lineRowKeys()) toolkit::showControl(control(e->group, key), e->lineRow);
  }
  for (const auto& [key, text] : e->labels) toolkit::setText(control(e->group, key), text);
  if (e->signalFiles) {
    Id files = control(e->group, "files");
    toolkit::clearListItems(files);
    std::vector<std::string> paths;
    for (const Value& entry : app.workbench.agent[TableId::SignalFiles]) {
      if (entry.isList() && entry.size() > 0) paths.push_back(toString(entry[0]));
    }
    toolkit::addItemsToList(files, paths);
  }
  // Lists are refilled while the group is still hidden, so it appears with its contents in place.
  for (std::string_view name : e->refills) refill(name);
  toolkit::showControl(group(e->group), true);
  toolkit::repaintWindow(window);
}

IlfWindow& buildIlfWindow(App& app) {
  if (IlfWindow* built = findIlfWindow(app)) return *built;
  auto w = std::make_shared<IlfWindow>(app);
  w->window = app.create(kIlfWindowName, Kind::Window, "", app.id(names::kLogicWindow), 400, 35, 260, 300,
                         toolkit::style::kFrameDialog);
  const auto& rows = ilfWindowRows();
  w->ids = createControls(app, w->window, rows, w->bindings);
  // The boxes are looked up by name, so this has to follow createControls.
  for (const FlowGroup& g : formGroups()) w->groups_.push_back(app.id(controlName(g.key)));
  w->bindings.push_back({w->window, Event::Open, "refreshILF"});
  w->bindings.push_back({w->window, Event::Close, "closeILF"});
  w->bindings.push_back({w->window, Event::Focus, "refreshTAct"});

  // The handlers capture this raw pointer and do not own the window object; the shared pointer
  // passed to holdState below is what findIlfWindow later looks up.
  IlfWindow* i = w.get();
  auto slot = [&app](std::string_view name, std::function<void()> fn) {
    // The handler takes a copy before the renderer takes the original by move; swapping the two
    // lines would register an emptied function.
    app.addHandler(name, fn);
    app.setRenderer(name, std::move(fn));
  };
  app.addHandler("fTypeSel", [i] { i->pickCategory(); });
  slot("refreshILF", [i] { i->refresh(); });
  slot("refreshILFGroup", [i] { i->chooseForm(); });
  registerListHandlers(app, *i);
  registerAspectGroup(app, *i);
  registerActionGroup(app, *i);
  registerSenders(app, *i);
  holdState(app, kStateRoutine, kModule, w);
  return *w;
}

IlfWindow* findIlfWindow(App& app) { return findState<IlfWindow>(app, kStateRoutine, kModule); }

void bindIlfWindow(App& app) { bindState(app, kStateRoutine, kModule); }

}  // namespace quenlor::ui::ilf
