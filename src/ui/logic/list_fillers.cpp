// Title lists, class units and fuzzy units of the Logic Window and the ILF
// window's groups.

#include "ui/logic/list_fillers.hpp"

#include "core/agent.hpp"
#include "ui/logic/list_contents.hpp"

namespace quenlor::ui::logic {

namespace {

// Positions count from 1, so an index not above 0 means no row is chosen and gives the empty text,
// the same as a chosen row without text.
std::string selectedText(Id list) {
  int index = toolkit::getIndex(list);
  return index > 0 ? toolkit::getItem(list, index) : std::string();
}

}  // namespace

void fillTitleList(LogicWindow& logic, Id list, const Value& table) {
  if (list == 0) return;  // that window is not built
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, logic.titleShare.titles(table, TitleRule::EveryRecord));
}

void fillClassUnitList(LogicWindow& logic, Id classes, Id units) {
  std::string chosen = selectedText(classes);
  if (chosen.empty()) chosen = logic.lastClassTitle;
  if (chosen.empty()) return;
  // Both refreshCUnits and refreshCUnits2 keep their choice here, so a class picked in one window
  // is what the other falls back to when its own list has no selection.
  logic.lastClassTitle = chosen;
  toolkit::clearListItems(units);
  const Agent& agent = logic.app().workbench.agent;
  const Value& table = agent[TableId::Classifications];
  const Value record = table.at1(logic.titleShare.firstTitled(table, chosen));
  toolkit::addItemsToList(units, classRecordUnitWords(record, agent[TableId::Vocabulary]));
}

// Takes the units list first, the reverse of fillClassUnitList; both are Ids, so swapped arguments
// would still compile. The units are emptied before the choice is looked at, so old items never
// stay.
void fillFuzzyUnitList(LogicWindow& logic, Id units, Id fields) {
  toolkit::clearListItems(units);
  if (toolkit::getIndex(fields) > 0) logic.lastFuzzyField = selectedText(fields);
  const Agent& agent = logic.app().workbench.agent;
  const Value& table = agent[TableId::FuzzyLogic];
  const Value record = table.at1(logic.titleShare.firstTitled(table, logic.lastFuzzyField));
  toolkit::addItemsToList(units, fuzzyRecordUnitLines(record, agent[TableId::Vocabulary]));
}

void registerFillers(App& app, LogicWindow& logic) {
  LogicWindow* l = &logic;
  App* a = &app;
  const Agent* agent = &app.workbench.agent;
  // One function serves as both handler and refresh slot. The handler must take its copy first,
  // because the second call moves fn away.
  auto slot = [a](std::string_view name, std::function<void()> fn) {
    a->addHandler(name, fn);
    a->setRenderer(name, std::move(fn));
  };
  auto fuzzyFields = [l] { return l->control(Panel::Fuzzy, fuzzy::Fields); };
  auto classes = [l] { return l->control(Panel::Classifications, classifications::Classes); };

  slot("refreshFuzzyFieldList", [=] { fillTitleList(*l, fuzzyFields(), (*agent)[TableId::FuzzyLogic]); });
  // The id is looked up on each run, not captured, since the ILF window may register its lists
  // later; until then fillTitleList gets 0 and returns.
  slot("refreshILFFuzzyFieldList",
       [=] { fillTitleList(*l, a->id(lists::kIlfFuzzyFields), (*agent)[TableId::FuzzyLogic]); });
  slot("refreshILFRemoveFieldList",
       [=] { fillTitleList(*l, a->id(lists::kIlfRemoveFuzzyFields), (*agent)[TableId::FuzzyLogic]); });
  slot("refreshClassList", [=] { fillTitleList(*l, classes(), (*agent)[TableId::Classifications]); });
  slot("refreshILFClassList",
       [=] { fillTitleList(*l, a->id(lists::kIlfClasses), (*agent)[TableId::Classifications]); });
  slot("refreshCUnits",
       [=] { fillClassUnitList(*l, classes(), l->control(Panel::Classifications, classifications::Units)); });
  slot("refreshCUnits2", [=] { fillClassUnitList(*l, a->id(lists::kIlfClasses), a->id(lists::kIlfClassUnits)); });
  slot("refreshFuzzyUnits", [=] { fillFuzzyUnitList(*l, l->control(Panel::Fuzzy, fuzzy::Units), fuzzyFields()); });
  slot("refreshFuzzyUnits2", [=] {
    Id fields = a->id(lists::kIlfFuzzyFields);
    // Only a real selection overwrites the edit; without one its text stays, while the units still
    // come from lastFuzzyField.
    if (toolkit::getIndex(fields) > 0) toolkit::setText(a->id(lists::kIlfFuzzyField), selectedText(fields));
    fillFuzzyUnitList(*l, a->id(lists::kIlfFuzzyUnits), fields);
  });
  registerAspectRefreshers(app, logic);
}

}  // namespace quenlor::ui::logic
