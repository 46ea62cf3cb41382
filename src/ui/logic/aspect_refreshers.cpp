// The aspectual lists: the Aspectual panel's four sorted lists and the
// Add Element(s) window's title, part and aspect lists.

#include "core/agent.hpp"
#include "ui/logic/list_contents.hpp"
#include "ui/logic/list_fillers.hpp"

namespace quenlor::ui::logic {

namespace {

// The item at position, "" for 0 or a position past the list's end; found
// says whether there was one.
std::string itemAt(Id list, int position, bool& found) {
  // Positions count from 1. The separate flag is needed because an item with empty text would
  // otherwise look like a missing one.
  found = position >= 1 && position <= toolkit::getCount(list);
  return found ? toolkit::getItem(list, position) : std::string();
}

const Agent& agentOf(const LogicWindow& logic) { return logic.app().workbench.agent; }

// Clearing comes first, so the new items replace the old ones and do not follow them.
void refill(Id list, const std::vector<std::string>& items) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, items);
}

}  // namespace

void refreshTitleAspects(LogicWindow& logic, Id target, Id titles) {
  // The target is emptied before any lookup, so a title that cannot be found leaves an empty list
  // and not the aspects of an earlier one.
  toolkit::clearListItems(target);
  int position = toolkit::getIndex(titles);
  // Without a selection the remembered position stands in. The panel's list and the other window's
  // list each have their own, so one does not follow the other's choice.
  if (position == 0) {
    bool panelList = titles == logic.control(Panel::Aspectual, aspectual::Titles);
    position = panelList ? logic.oldTitleIndex : logic.aeeTitleIndex;
  }
  bool found = false;
  std::string title = itemAt(titles, position, found);
  // A remembered position can outlive its item: position 5 in a list that now has three titles
  // finds nothing.
  if (!found) return;
  const Agent& agent = agentOf(logic);
  toolkit::addItemsToList(target, titleAspectWords(agent[TableId::AspectualLogic], agent[TableId::Vocabulary], title));
}

void refreshPartAspects(LogicWindow& logic, Id target, Id titles, Id parts) {
  toolkit::clearListItems(target);
  int titlePosition = toolkit::getIndex(titles);
  // Title and part fall back separately, so a fresh title selection can be combined with the
  // remembered part position.
  if (titlePosition == 0) titlePosition = logic.oldTitleIndex;
  int partPosition = toolkit::getIndex(parts);
  if (partPosition == 0) partPosition = logic.oldPartIndex;
  bool titleFound = false, partFound = false;
  std::string title = itemAt(titles, titlePosition, titleFound);
  std::string part = itemAt(parts, partPosition, partFound);
  // The aspects belong to one part of one title, so both names are needed before anything is
  // looked up.
  if (!titleFound || !partFound) return;
  const Agent& agent = agentOf(logic);
  toolkit::addItemsToList(target,
                          partAspectWords(agent[TableId::AspectualLogic], agent[TableId::Vocabulary], title, part));
}

void refreshTitleParts(LogicWindow& logic, Id target, Id titles) {
  toolkit::clearListItems(target);
  int position = toolkit::getIndex(titles);
  // The Aspectual Duplication title list without a selection names no title.
  if (position == 0 && titles != logic.app().id(lists::kAeeDupTitles)) position = logic.oldTitleIndex;
  bool found = false;
  std::string title = itemAt(titles, position, found);
  if (!found) return;
  toolkit::addItemsToList(target, titlePartNames(agentOf(logic)[TableId::AspectualLogic], title));
}

void refreshAspectTitles(LogicWindow& logic, Id list) {
  if (list == 0) return;  // that window is not built
  // The titles come through the window's titleShare, under a rule that takes every record.
  refill(list, logic.titleShare.titles(agentOf(logic)[TableId::AspectualLogic], TitleRule::EveryRecord));
}

// The small refreshers are built first and then called by the larger ones, so one named handler
// can update a list together with the lists that depend on it. App keeps these functions after
// this call returns, so they capture copies of the pointers and of each other. The LogicWindow
// must live as long as they can be called.
void registerAspectRefreshers(App& app, LogicWindow& logic) {
  LogicWindow* l = &logic;
  App* a = &app;
  auto panel = [l](int key) { return l->control(Panel::Aspectual, key); };
  // The ids are looked up at each call and not stored, so a window built after this registration
  // is still found.
  auto named = [a](std::string_view name) { return a->id(name); };
  using namespace aspectual;
  using namespace lists;

  auto titleAspects = [=] { refreshTitleAspects(*l, panel(TitleAspects), panel(Titles)); };
  auto partAspects = [=] { refreshPartAspects(*l, panel(PartAspects), panel(Titles), panel(Parts)); };
  auto parts = [=] {
    refreshTitleParts(*l, panel(Parts), panel(Titles));
    // The part aspects depend on the part list, so they are refilled after it.
    partAspects();
  };
  auto layer = [=] {
    // Titles come first, because the refreshers below find their title by its position in this
    // list.
    refreshAspectTitles(*l, panel(Titles));
    parts();
    partAspects();
    titleAspects();
  };
  auto compose = [a] { a->workbench.routines.callByName("composeMapWindow"); };
  // Runs by routine name, so the map is composed through the workbench's registry.
  auto afterEdit = [=] {
    a->workbench.logAction("Refresh All Lists\n");
    parts();
    partAspects();
    titleAspects();
    compose();
  };
  auto modParts = [=] { refreshTitleParts(*l, named(kAeeModParts), named(kAeeModTitles)); };
  auto dupParts = [=] { refreshTitleParts(*l, named(kAeeDupParts), named(kAeeDupTitles)); };
  auto modAspects = [=] {
    refreshTitleAspects(*l, named(kAeeModAspects), named(kAeeModTitles));
    // Both part lists of the window depend on its title lists, so they follow the aspects here.
    modParts();
    dupParts();
  };
  auto modTitles = [=] {
    // The selection must be read before the refill replaces the items it points into.
    // refreshTitleAspects then uses the saved position when the new list has no selection.
    l->aeeTitleIndex = toolkit::getIndex(named(kAeeModTitles));
    refreshAspectTitles(*l, named(kAeeModTitles));
    modAspects();
    modParts();
  };
  auto openAee = [=] {
    modTitles();
    refreshAspectTitles(*l, named(kAeeDupTitles));
    // modTitles has just filled these two lists from the remembered title. Opening the window
    // shows them empty until the user picks a title.
    toolkit::clearListItems(named(kAeeModParts));
    toolkit::clearListItems(named(kAeeModAspects));
    // In step mode the elements gathered so far are dropped too, both from the lists on screen and
    // from the pending value behind them.
    if (l->aeeStepMode) {
      toolkit::clearListItems(named(kAeeDupObjects));
      toolkit::clearListItems(named(kAeeModElements));
      l->pendingElements = Value::list();
    }
  };

  struct Row {
    std::string_view name;
    std::function<void()> fn;
    // True for a refresher that is also set as a renderer under the same name. The others can be
    // reached only as handlers.
    bool slot;
  };
  const Row rows[] = {
      // clang-format off
      {"refreshAspTitleAspects", titleAspects, true},
      {"refreshAspPartAspects", partAspects, true},
      {"refreshAspParts", parts, true},
      {"refreshAspLayer", layer, true},
      {"refreshAspAfterEdit", afterEdit, false},
      {"refreshAspPartAspectsMap", [=] { partAspects(); compose(); }, false},
      {"refresh_AEE_Paspects_SList",
       [=] { refreshPartAspects(*l, named(kAeeModAspects), named(kAeeModTitles), named(kAeeModParts)); }, true},
      {"refreshAEEModParts", modParts, true},
      {"refreshAEEDupParts", dupParts, true},
      {"refresh_AEETAspects", modAspects, false},
      {"refresh_AEETAsp", dupParts, false},
      {"refreshAEEModTitles", modTitles, true},
      {"refAEE_Title", openAee, true},
      // clang-format on
  };
  for (const Row& row : rows) {
    // The handler and the renderer get the same function, so both ways of calling a name do the
    // same work.
    app.addHandler(row.name, row.fn);
    if (row.slot) app.setRenderer(row.name, row.fn);
  }
}

}  // namespace quenlor::ui::logic
