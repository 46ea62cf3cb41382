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

#include <algorithm>

#include "core/check.hpp"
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

void forgetKept(Control& c) {
  std::vector<std::string>().swap(c.keptItems);
  std::vector<std::uint32_t>().swap(c.keptFrom);
}
bool extended(const Control& c) { return c.kind == Kind::List && (c.style & style::kExtendedSelection); }

// A batch's order names each of its positions once: one named twice would
// show one text in two places and lose another.
bool namesEachPositionOnce(const std::vector<std::uint32_t>& from) {
  std::vector<char> seen(from.size(), 0);
  for (std::uint32_t f : from) {
    if (f >= from.size() || seen[f]) return false;
    seen[f] = 1;
  }
  return true;
}

bool inListOrder(const std::vector<std::string>& items) {
  return std::is_sorted(items.begin(), items.end(),
                        [](const std::string& a, const std::string& b) { return compareListTexts(a, b) < 0; });
}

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

// The batch is read in sorted order, all over the place: its texts are
// asked for this many places ahead.
constexpr std::size_t kAhead = 16;

// A refill with the batch the list held before it was emptied: the kept
// items are that batch in order already.
bool takeBackKept(Control& c) {
  const std::vector<std::string>& batch = c.unsorted;
  const std::size_t n = batch.size();
  if (c.keptItems.size() != n || c.keptFrom.size() != n) return false;
  QUENLOR_CHECK(namesEachPositionOnce(c.keptFrom));
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kAhead < n) __builtin_prefetch(&batch[c.keptFrom[k + kAhead]]);
    if (batch[c.keptFrom[k]] != c.keptItems[k]) return false;
  }
  c.items.swap(c.keptItems);
  c.sortedFrom.swap(c.keptFrom);
  return true;
}

// A batch into an empty list: its texts go straight to their places.
void settleIntoEmpty(Control& c) {
  if (!takeBackKept(c)) {
    listTextOrder(c.unsorted, c.sortedFrom);
    // Into the larger room: the list's own (kept when it was emptied), or
    // that of the items it kept.
    if (c.keptItems.capacity() > c.items.capacity()) {
      c.keptItems.clear();
      c.items.swap(c.keptItems);
    }
    c.items.reserve(c.unsorted.size());
    const std::size_t n = c.sortedFrom.size();
    for (std::size_t k = 0; k < n; ++k) {
      if (k + kAhead < n) __builtin_prefetch(&c.unsorted[c.sortedFrom[k + kAhead]]);
      c.items.push_back(std::move(c.unsorted[c.sortedFrom[k]]));
    }
  }
  // Taken back or sorted afresh, the items are the batch's in list order.
  QUENLOR_CHECK(c.items.size() == c.unsorted.size() && inListOrder(c.items));
  forgetKept(c);
  if (extended(c)) c.marks.assign(c.items.size(), 0);
  c.selected = -1;
  c.unsorted.clear();
}

void settleSorted(Control& c) {
  if (c.unsorted.empty()) return;
  if (c.items.empty()) {
    settleIntoEmpty(c);
    return;
  }
  // The items no longer come from one batch alone.
  c.sortedFrom.clear();
  forgetKept(c);
  // Equal texts keep their adding order: the new ones sort stably among
  // themselves and go after the equal ones already in the list.
  auto before = [](const std::string& a, const std::string& b) { return compareListTexts(a, b) < 0; };
  sortListTexts(c.unsorted);
  bool marked = extended(c);
  std::vector<std::string> merged;
  std::vector<char> marks;
  merged.reserve(c.items.size() + c.unsorted.size());
  if (marked) marks.reserve(merged.capacity());
  int selected = -1;
  std::size_t i = 0, j = 0;
  while (i < c.items.size() || j < c.unsorted.size()) {
    bool takeNew = j < c.unsorted.size() && (i == c.items.size() || before(c.unsorted[j], c.items[i]));
    if (takeNew) {
      merged.push_back(std::move(c.unsorted[j++]));
      if (marked) marks.push_back(0);
    } else {
      if (static_cast<int>(i) == c.selected) selected = static_cast<int>(merged.size());
      if (marked) marks.push_back(c.marks[i]);
      merged.push_back(std::move(c.items[i++]));
    }
  }
  c.items.swap(merged);
  if (marked) c.marks.swap(marks);
  c.selected = selected;
  c.unsorted.clear();
}

void flushList(Control& c) {
  settleSorted(c);
  // The order is known for the refills of one handler only (a repaint fills
  // some lists twice with the same titles); a later refill sorts afresh, as
  // every repaint refills its lists.
  c.sortedFrom.clear();
  forgetKept(c);
  if (c.pending == Pending::None || !c.model) return;
  CodeChange code;
  int count = static_cast<int>(c.items.size());
  if (c.pending == Pending::Append && count >= c.model->published()) {
    c.model->publishAppend(count);
  } else {
    c.model->publishReset(count);
  }
  c.pending = Pending::None;
  if (c.emptied) {
    // A list box that was emptied and filled again shows its first item at
    // the top, wherever it had been scrolled to before.
    c.emptied = false;
    if (auto* view = qobject_cast<QListView*>(c.widget)) view->scrollToTop();
  }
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
  settleSorted(*c);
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
  settleSorted(*c);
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
  if (!isItemControl(*c)) return {};
  settleSorted(*c);
  if (static_cast<std::size_t>(index) > c->items.size()) return {};
  return c->items[static_cast<std::size_t>(index - 1)];
}

int getCount(Id id) {
  Control* c = find(id);
  if (!c) return 0;
  if (c->kind == Kind::TabControl) return static_cast<int>(c->tabs.size());
  return isItemControl(*c) ? static_cast<int>(c->items.size() + c->unsorted.size()) : 0;
}

void addListItem(Id id, std::string_view text) {
  Control* c = find(id);
  if (!c || !isItemControl(*c)) return;
  if (c->style & style::kSorted) {
    // Placed at the next read: a refill of thousands of items sorts once.
    c->unsorted.emplace_back(text);
    markChanged(*c, Pending::Reset);
    return;
  }
  c->items.emplace_back(text);
  if (extended(*c)) c->marks.push_back(0);
  markChanged(*c, Pending::Append);
}

namespace {

// As addListItem for each text, with the control found and the change
// marked once for the batch.
template <class Texts, class Append>
void addBatch(Id id, Texts& items, Append append) {
  Control* c = find(id);
  if (!c || !isItemControl(*c) || items.empty()) return;
  if (c->style & style::kSorted) {
    append(c->unsorted, items);
    markChanged(*c, Pending::Reset);
    return;
  }
  const std::size_t added = items.size();
  append(c->items, items);
  if (extended(*c)) c->marks.resize(c->marks.size() + added, 0);
  markChanged(*c, Pending::Append);
}

}  // namespace

void addItemsToList(Id id, const std::vector<std::string>& items) {
  addBatch(id, items, [](std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
  });
}

void addItemsToList(Id id, std::vector<std::string>&& items) {
  addBatch(id, items, [](std::vector<std::string>& to, std::vector<std::string>& from) {
    if (to.empty()) {
      to.swap(from);
      return;
    }
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  });
}

namespace {

// The list's items were replaced whole: no order, marks or choice of the old
// ones is left, and the view is reset.
void itemsReplaced(Control& c) {
  c.unsorted.clear();
  c.sortedFrom.clear();
  if (extended(c)) c.marks.assign(c.items.size(), 0);
  c.selected = -1;
  c.emptied = true;
  markChanged(c, Pending::Reset);
}

}  // namespace

void setListItems(Id id, const std::vector<std::string>& items) {
  Control* c = find(id);
  if (!c || !isItemControl(*c)) return;
  if (c->style & style::kSorted) {
    clearListItems(id);
    addItemsToList(id, items);
    return;
  }
  c->items = items;  // element by element: each text goes into the room of the one it replaces
  itemsReplaced(*c);
}

void exchangeListItems(Id id, std::vector<std::string>& items) {
  Control* c = find(id);
  if (!c || !isItemControl(*c)) return;
  if (c->style & style::kSorted) {
    setListItems(id, items);
    return;
  }
  c->items.swap(items);
  itemsReplaced(*c);
}

bool removeListItem(Id id, int index) {
  Control* c = find(id);
  if (!c || !isItemControl(*c)) return false;
  settleSorted(*c);
  if (index < 1 || static_cast<std::size_t>(index) > c->items.size()) return false;
  auto pos = static_cast<std::size_t>(index - 1);
  c->items.erase(c->items.begin() + static_cast<std::ptrdiff_t>(pos));
  c->sortedFrom.clear();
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
  if (!c->sortedFrom.empty() && c->sortedFrom.size() == c->items.size()) {
    // Kept for a refill with the same batch before the view hears (see
    // takeBackKept); dropped when it does. Only a sorted list's items come
    // from one batch in a known order.
    QUENLOR_CHECK((c->style & style::kSorted) && namesEachPositionOnce(c->sortedFrom));
    c->keptItems.swap(c->items);
    c->keptFrom.swap(c->sortedFrom);
  }
  c->sortedFrom.clear();
  c->items.clear();
  c->unsorted.clear();
  c->marks.clear();
  c->selected = -1;
  c->emptied = true;
  markChanged(*c, Pending::Reset);
}

}  // namespace quenlor::toolkit
