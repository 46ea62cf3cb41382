// Items of lists and combos, selections, and the tab control's index.
//
// The items live in the control's own vector, so every getter answers at once;
// the view is told about changes in one batch once the handler that made them
// has returned (or before anything is shown or grabbed), which keeps a refill
// of thousands of items within one frame.

#include <QApplication>
#include <QComboBox>
#include <QItemSelection>
#include <QListView>
#include <QTabBar>

#include "toolkit/list_order.hpp"
#include "toolkit/qt/widgets.hpp"

namespace quenlor::toolkit::detail {
namespace {

std::vector<Id>& dirtyLists() {
  static std::vector<Id> ids;
  return ids;
}
bool flushPosted = false;

bool isItemControl(const Control& c) { return c.kind == Kind::List || c.kind == Kind::Combo; }
bool extended(const Control& c) { return c.kind == Kind::List && (c.style & style::kExtendedSelection); }

void markChanged(Control& c, Pending change) {
  if (change == Pending::Reset || c.pending == Pending::Reset) {
    c.pending = Pending::Reset;
  } else {
    c.pending = Pending::Append;
  }
  scheduleListFlush(c);
}

}  // namespace

void scheduleListFlush(Control& list) {
  dirtyLists().push_back(list.id);
  if (flushPosted) return;
  flushPosted = true;
  QMetaObject::invokeMethod(
      qApp, [] { flushAllLists(); }, Qt::QueuedConnection);
}

void flushAllLists() {
  flushPosted = false;
  std::vector<Id> ids;
  ids.swap(dirtyLists());
  for (Id id : ids) {
    if (Control* c = find(id)) flushList(*c);
  }
}

void flushList(Control& c) {
  if (c.pending == Pending::None || !c.model) return;
  CodeChange code;
  int count = static_cast<int>(c.items.size());
  if (c.pending == Pending::Append && count >= c.model->published()) {
    c.model->publishAppend(count);
  } else {
    c.model->publishReset(count);
  }
  c.pending = Pending::None;
  syncViewSelection(c);
}

void syncViewSelection(Control& c) {
  if (c.pending != Pending::None || !c.model) return;
  CodeChange code;
  if (auto* box = qobject_cast<QComboBox*>(c.widget)) {
    // Qt picks the first item of a combo by itself; the program's "nothing
    // chosen" stays.
    box->setCurrentIndex(c.selected);
    return;
  }
  auto* view = qobject_cast<QListView*>(c.widget);
  if (!view || !view->selectionModel()) return;
  QItemSelectionModel* model = view->selectionModel();
  if (extended(c)) {
    QItemSelection selection;
    QModelIndex first;
    for (std::size_t i = 0; i < c.marks.size(); ++i) {
      if (!c.marks[i]) continue;
      QModelIndex index = c.model->index(static_cast<int>(i));
      if (!first.isValid()) first = index;
      selection.select(index, index);
    }
    model->clear();
    model->select(selection, QItemSelectionModel::Select);
    if (first.isValid()) view->scrollTo(first);
    return;
  }
  model->clear();
  if (c.selected >= 0) {
    QModelIndex index = c.model->index(c.selected);
    model->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
  }
}

}  // namespace quenlor::toolkit::detail

namespace quenlor::toolkit {

using namespace detail;

int getIndex(Id id) {
  Control* c = find(id);
  if (!c) return 0;
  if (c->kind == Kind::TabControl) return c->tabBar ? c->tabBar->currentIndex() + 1 : 0;
  if (!isItemControl(*c)) return 0;
  if (extended(*c)) {
    auto it = std::find(c->marks.begin(), c->marks.end(), 1);
    return it == c->marks.end() ? 0 : static_cast<int>(it - c->marks.begin()) + 1;
  }
  return c->selected + 1;
}

void setIndex(Id id, int index) {
  Control* c = find(id);
  if (!c) return;
  if (c->kind == Kind::TabControl) {
    if (!c->tabBar || index < 1 || index > c->tabBar->count()) return;
    CodeChange code;
    c->tabBar->setCurrentIndex(index - 1);
    return;
  }
  if (!isItemControl(*c)) return;
  int count = static_cast<int>(c->items.size());
  if (index < 0 || index > count) return;  // beyond the end: nothing changes
  if (extended(*c)) {
    std::fill(c->marks.begin(), c->marks.end(), 0);
    if (index > 0) c->marks[static_cast<std::size_t>(index - 1)] = 1;
  } else {
    c->selected = index - 1;
  }
  syncViewSelection(*c);
}

std::string getItem(Id id, int index) {
  Control* c = find(id);
  if (!c || index < 1) return {};
  if (c->kind == Kind::TabControl) {
    if (static_cast<std::size_t>(index) > c->tabs.size()) return {};
    Control* tab = find(c->tabs[static_cast<std::size_t>(index - 1)]);
    return tab ? tab->caption : std::string();
  }
  if (!isItemControl(*c) || static_cast<std::size_t>(index) > c->items.size()) return {};
  return c->items[static_cast<std::size_t>(index - 1)];
}

int getCount(Id id) {
  Control* c = find(id);
  if (!c) return 0;
  if (c->kind == Kind::TabControl) return static_cast<int>(c->tabs.size());
  return isItemControl(*c) ? static_cast<int>(c->items.size()) : 0;
}

int addListItem(Id id, std::string_view text) {
  Control* c = find(id);
  if (!c || !isItemControl(*c)) return 0;
  std::size_t size = c->items.size();
  std::size_t pos = (c->style & style::kSorted) ? sortedInsertPosition(c->items, text) : size;
  c->items.insert(c->items.begin() + static_cast<std::ptrdiff_t>(pos), std::string(text));
  if (extended(*c)) {
    c->marks.insert(c->marks.begin() + static_cast<std::ptrdiff_t>(pos), 0);
  } else if (c->selected >= static_cast<int>(pos)) {
    ++c->selected;  // the chosen item keeps being chosen
  }
  markChanged(*c, pos == size ? Pending::Append : Pending::Reset);
  return static_cast<int>(pos) + 1;
}

bool removeListItem(Id id, int index) {
  Control* c = find(id);
  if (!c || !isItemControl(*c) || index < 1 || static_cast<std::size_t>(index) > c->items.size())
    return false;
  auto pos = static_cast<std::size_t>(index - 1);
  c->items.erase(c->items.begin() + static_cast<std::ptrdiff_t>(pos));
  if (extended(*c)) {
    c->marks.erase(c->marks.begin() + static_cast<std::ptrdiff_t>(pos));
  } else if (c->selected == static_cast<int>(pos)) {
    c->selected = -1;
  } else if (c->selected > static_cast<int>(pos)) {
    --c->selected;
  }
  markChanged(*c, Pending::Reset);
  return true;
}

void clearListItems(Id id) {
  Control* c = find(id);
  if (!c || !isItemControl(*c)) return;
  c->items.clear();
  c->marks.clear();
  c->selected = -1;
  markChanged(*c, Pending::Reset);
}

}  // namespace quenlor::toolkit
