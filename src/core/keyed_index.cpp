#include "core/keyed_index.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "core/first_position_index.hpp"
#include "core/identity_cache.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"

namespace quenlor {

namespace {

// Below this many elements a linear search beats building an index.
constexpr std::size_t kIndexMinElements = 64;

std::optional<Value> keyOf(const Value& element, IndexKey kind) {
  switch (kind) {
    case IndexKey::Element: return element;
    case IndexKey::Field1:
      if (element.isList() && element.size() >= 1) return element[0];
      return std::nullopt;
    case IndexKey::Field2:
      if (element.isList() && element.size() >= 2) return element[1];
      return std::nullopt;
    case IndexKey::Field2Lower:
      if (element.isList() && element.size() >= 2) return toLowerCase(element[1]);
      return std::nullopt;
  }
  return std::nullopt;
}

// Field 2 of element, read in place where it can be (room otherwise);
// nullptr when element has none.
const Value* field2Of(const Value& element, Value& room) {
  if (!element.isList() || element.size() < 2) return nullptr;
  if (const Value* d = element.elementsData()) return &d[1];
  room = element[1];
  return &room;
}

// FirstPositionIndex::hashOf(toLowerCase(text)), without building the
// lower-cased text when text is kept as bytes.
std::uint32_t loweredHash(const Value& text) {
  std::string_view bytes;
  if (!text.bytesView(bytes)) return FirstPositionIndex::hashOf(toLowerCase(text));
  return FirstPositionIndex::hashOfLowered(bytes);
}

// The hash of element's key of kind (FirstPositionIndex::hashOf of the key keyOf gives),
// into h; false when the element has no key.
bool keyHash(const Value& element, IndexKey kind, std::uint32_t& h) {
  if (kind == IndexKey::Element) {
    h = FirstPositionIndex::hashOf(element);
    return true;
  }
  Value room;
  const Value* f = field2Of(element, room);
  if (!f) return false;
  h = kind == IndexKey::Field2 ? FirstPositionIndex::hashOf(*f) : loweredHash(*f);
  return true;
}

// Every position of each key of one kind: the kinds other than field 1,
// whose first positions the shared first-position index keeps. The
// positions lie in one flat table of (key hash, 1-based position) slots; a
// key's positions are met in no particular order, so the answers order them.
struct KeyPositions {
  IndexKey kind = IndexKey::Element;
  PositionSlots slots;
  std::size_t count = 0;  // filled slots

  void add(const Value& element, std::int64_t pos) {
    std::uint32_t h;
    if (!keyHash(element, kind, h)) return;
    if (slots.fullAt(count + 1)) slots.rehash(slots.cap ? slots.cap * 2 : PositionSlots::capacityFor(count + 1));
    slots.place(PositionSlots::slotOf(h, pos));
    ++count;
  }
  void remove(const Value& element, std::int64_t pos) {
    std::uint32_t h;
    if (keyHash(element, kind, h) && slots.remove(PositionSlots::slotOf(h, pos))) --count;
  }
  void build(const Value& list) {
    slots = PositionSlots(PositionSlots::capacityFor(list.size()));
    forEachElement(list, [&](std::size_t i, const Value& e) {
      std::uint32_t h;
      if (!keyHash(e, kind, h)) return;
      slots.place(PositionSlots::slotOf(h, static_cast<std::int64_t>(i + 1)));
      ++count;
    });
  }
  bool matches(const Value& list, std::int64_t p, const Value& key) const {
    auto k = keyOf(list[static_cast<std::size_t>(p - 1)], kind);
    return k && *k == key;
  }
  std::vector<std::int64_t> all(const Value& list, const Value& key) const {
    std::vector<std::int64_t> out;
    slots.forEachOf(FirstPositionIndex::hashOf(key), [&](std::int64_t p) {
      if (matches(list, p, key)) out.push_back(p);
    });
    std::sort(out.begin(), out.end());
    return out;
  }
  std::int64_t first(const Value& list, const Value& key) const {
    std::int64_t best = 0;
    slots.forEachOf(FirstPositionIndex::hashOf(key), [&](std::int64_t p) {
      if ((best == 0 || p < best) && matches(list, p, key)) best = p;
    });
    return best;
  }
};

// The indexes of one list storage, one per kind asked for.
struct KeyedIndexes {
  std::size_t records = 0;  // elements of the list described
  std::unique_ptr<KeyPositions> kinds[3];

  static std::size_t slotOf(IndexKey kind) {
    return kind == IndexKey::Element ? 0 : (kind == IndexKey::Field2 ? 1 : 2);
  }
  bool describes(const Value& list) const { return records == list.size(); }
  template <class F>
  void forEachKind(F f) {
    for (auto& k : kinds)
      if (k) f(*k);
  }
};

// Never more than this many lists indexed at once.
using KeyedCache = IdentityCache<KeyedIndexes, 96>;
thread_local KeyedCache t_keyed;

using FirstEntry = FirstPositionIndexes::Entry;
using KeyedEntry = KeyedCache::Entry;

// The index of kind for list, built when the list is large enough to be
// worth it; nullptr otherwise.
const KeyPositions* positionsOf(const Value& list, IndexKey kind) {
  KeyedEntry* e = t_keyed.find(list);
  std::unique_ptr<KeyPositions>* slot = e ? &e->index.kinds[KeyedIndexes::slotOf(kind)] : nullptr;
  if (slot && *slot) return slot->get();
  if (list.size() < kIndexMinElements || !list.identity()) return nullptr;
  if (!e) {
    KeyedIndexes fresh;
    fresh.records = list.size();
    e = &t_keyed.add(list, std::move(fresh));
    slot = &e->index.kinds[KeyedIndexes::slotOf(kind)];
  }
  *slot = std::make_unique<KeyPositions>();
  (*slot)->kind = kind;
  (*slot)->build(list);
  return slot->get();
}

// The field-1 index of list, built when the list is large enough.
const FirstPositionIndex* firstPositionsOf(const Value& list) {
  if (FirstEntry* e = firstPositionIndexes().find(list)) return &e->index;
  if (list.size() < kIndexMinElements || !list.identity()) return nullptr;
  return &firstPositionIndexes().add(list, FirstPositionIndex::of(list)).index;
}

std::int64_t linearFirst(const Value& list, IndexKey kind, const Value& key) {
  std::int64_t at = 0;
  forEachElement(list, [&](std::size_t i, const Value& e) {
    auto k = keyOf(e, kind);
    if (!k || !(*k == key)) return true;
    at = static_cast<std::int64_t>(i + 1);
    return false;
  });
  return at;
}

bool isPosition(const Value& list, std::int64_t p) {
  return list.isList() && p >= 1 && static_cast<std::uint64_t>(p) <= list.size();
}

// Every index of a list, let go of while the list changes in place.
struct Held {
  FirstEntry* first;
  KeyedEntry* keyed;

  explicit Held(const Value& list) : first(firstPositionIndexes().find(list)), keyed(t_keyed.find(list)) {
    if (first) first->letGo();
    if (keyed) keyed->letGo();
  }
  void hold(const Value& list) {
    if (first) first->hold(list);
    if (keyed) keyed->hold(list);
  }
};

}  // namespace

std::int64_t findIndexed(const Value& list, IndexKey kind, const Value& key) {
  if (!list.isList()) return 0;
  if (kind == IndexKey::Field1) {
    // The shared index holds no guarded key: those are searched for.
    if (isGuardedKey(key)) return linearFirst(list, kind, key);
    if (const FirstPositionIndex* idx = firstPositionsOf(list)) return idx->find(list, key);
  } else if (const KeyPositions* idx = positionsOf(list, kind)) {
    return idx->first(list, key);
  }
  return linearFirst(list, kind, key);
}

std::vector<std::int64_t> findAllIndexed(const Value& list, IndexKey kind, const Value& key) {
  if (!list.isList()) return {};
  if (kind != IndexKey::Field1)
    if (const KeyPositions* idx = positionsOf(list, kind)) return idx->all(list, key);
  std::vector<std::int64_t> out;
  forEachElement(list, [&](std::size_t i, const Value& e) {
    auto k = keyOf(e, kind);
    if (k && *k == key) out.push_back(static_cast<std::int64_t>(i + 1));
  });
  return out;
}

void pushIndexed(Value& list, const Value& element) {
  Held held(list);
  list.push(element);
  const auto pos = static_cast<std::int64_t>(list.size());
  if (held.first) held.first->index.appended(list);
  if (held.keyed) {
    ++held.keyed->index.records;
    held.keyed->index.forEachKind([&](KeyPositions& k) { k.add(element, pos); });
  }
  held.hold(list);
}

void eraseIndexed(Value& list, std::int64_t position) {
  if (!isPosition(list, position)) return;
  const Value old = list[static_cast<std::size_t>(position - 1)];
  const bool last = static_cast<std::size_t>(position) == list.size();
  Held held(list);
  list.erase(static_cast<std::size_t>(position - 1));
  if (held.first) held.first->index.erased(list, position, old);
  if (held.keyed) {
    --held.keyed->index.records;
    held.keyed->index.forEachKind([&](KeyPositions& k) {
      k.remove(old, position);
      // Elements behind the removed one move up by one place.
      if (!last) k.slots.closeUpAfter(position);
    });
  }
  held.hold(list);
}

void setIndexed(Value& list, std::int64_t position, const Value& element) {
  if (!isPosition(list, position)) return;
  const Value old = list[static_cast<std::size_t>(position - 1)];
  Held held(list);
  list.set(static_cast<std::size_t>(position - 1), element);
  if (held.first) held.first->index.replaced(list, position, old);
  if (held.keyed)
    held.keyed->index.forEachKind([&](KeyPositions& k) {
      k.remove(old, position);
      k.add(element, position);
    });
  held.hold(list);
}

bool addUniqueElement(Value& list, const Value& element) {
  if (findIndexed(list, IndexKey::Element, element) != 0) return false;
  pushIndexed(list, element);
  return true;
}

std::int64_t removeFirstElement(Value& list, const Value& element) {
  std::int64_t at = findIndexed(list, IndexKey::Element, element);
  if (at) eraseIndexed(list, at);
  return at;
}

void dropKeyedIndexes() { t_keyed.clear(); }

}  // namespace quenlor
