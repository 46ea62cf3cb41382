#include "core/keyed_index.hpp"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/first_position_index.hpp"
#include "core/identity_cache.hpp"
#include "core/key_hash.hpp"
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
  return &elementRef(element, 1, room);
}

// A lookup by the element that hashes only the first words (prefixKeyHash)
// hashes whole elements from then on when those words stop telling its
// elements apart: a search meets kMisleadingRun elements of the key's hash
// that are not equal to it; building, the searches for empty slots have
// passed more than kCrowdedPassing filled slots an element (plus
// kCrowdedRun); adding, the one search passes kCrowdedRun. A table filled
// to seven eighths passes about three and a half an element; elements that
// share their first words pile up where their hash leads, each passing all
// placed before it, and building would no longer be linear.
constexpr std::size_t kMisleadingRun = 8;
constexpr std::size_t kCrowdedPassing = 16;
constexpr std::size_t kCrowdedRun = 1024;

// Every position of each key of one kind: the kinds other than field 1,
// whose first positions the shared first-position index keeps. The
// positions lie in one flat table of (key hash, 1-based position) slots; a
// key's positions are met in no particular order, so the answers order them.
// By the element, the hash starts as prefixKeyHash: a whole record costs
// several times its first words to hash, and building a lookup hashes every
// element of its table.
struct KeyPositions {
  IndexKey kind = IndexKey::Element;
  bool prefix = false;          // the element's hash is prefixKeyHash, not keyHash
  mutable bool misled = false;  // a lookup met kMisleadingRun unequal elements of its hash
  PositionSlots slots;
  std::size_t count = 0;  // filled slots

  std::uint32_t hashOfKey(const Value& key) const { return prefix ? prefixKeyHash(key) : keyHash(key); }
  // The hash of element's key, into h; false when the element has none.
  bool hashOfElement(const Value& element, std::uint32_t& h) const {
    if (kind == IndexKey::Element) {
      h = hashOfKey(element);
      return true;
    }
    Value room;
    const Value* f = field2Of(element, room);
    if (!f) return false;
    h = kind == IndexKey::Field2 ? keyHash(*f) : loweredKeyHash(*f);
    return true;
  }

  // element was put at pos of list (list as it is now).
  void add(const Value& list, const Value& element, std::int64_t pos) {
    std::uint32_t h;
    if (!hashOfElement(element, h)) return;
    if (slots.fullAt(count + 1)) slots.rehash(slots.cap ? slots.cap * 2 : PositionSlots::capacityFor(count + 1));
    ++count;
    if (slots.placePassing(PositionSlots::slotOf(h, pos)) > kCrowdedRun && prefix) build(list, false);
  }
  void remove(const Value& element, std::int64_t pos) {
    std::uint32_t h;
    if (hashOfElement(element, h) && slots.remove(PositionSlots::slotOf(h, pos))) --count;
  }
  void build(const Value& list, bool byPrefix) {
    slots = PositionSlots(PositionSlots::capacityFor(list.size()));
    count = 0;
    prefix = byPrefix && kind == IndexKey::Element;
    misled = false;
    if (kind != IndexKey::Element) {
      forEachElement(list, [&](std::size_t i, const Value& e) {
        std::uint32_t h;
        if (!hashOfElement(e, h)) return;
        slots.place(PositionSlots::slotOf(h, static_cast<std::int64_t>(i + 1)));
        ++count;
      });
      return;
    }
    const std::size_t n = list.size();
    const std::unique_ptr<std::uint32_t[]> hashes(new std::uint32_t[n]);
    keyHashes(list, hashes.get(), prefix);
    std::size_t passed = 0;
    for (std::size_t i = 0; i < n; ++i) {
      passed += slots.placePassing(PositionSlots::slotOf(hashes[i], static_cast<std::int64_t>(i + 1)));
      // Many elements share their first words: the whole elements tell them
      // apart, and building stays linear.
      if (prefix && passed > kCrowdedPassing * i + kCrowdedRun) return build(list, false);
    }
    count = n;
  }
  // After a lookup: reads whole elements when the first words misled it.
  void settle(const Value& list) {
    if (misled) build(list, false);
  }
  bool matches(const Value& list, std::int64_t p, const Value& key) const {
    Value room, fieldRoom;
    const Value& e = elementRef(list, static_cast<std::size_t>(p - 1), room);
    if (kind == IndexKey::Element) return e == key;
    const Value* f = field2Of(e, fieldRoom);
    if (!f) return false;
    return kind == IndexKey::Field2 ? *f == key : toLowerCase(*f) == key;
  }
  std::vector<std::int64_t> all(const Value& list, const Value& key) const {
    std::vector<std::int64_t> out;
    std::size_t unequal = 0;
    slots.forEachOf(hashOfKey(key), [&](std::int64_t p) {
      if (matches(list, p, key))
        out.push_back(p);
      else
        ++unequal;
    });
    misled = prefix && unequal >= kMisleadingRun;
    std::sort(out.begin(), out.end());
    return out;
  }
  std::int64_t first(const Value& list, const Value& key) const {
    std::int64_t best = 0;
    std::size_t unequal = 0;
    slots.forEachOf(hashOfKey(key), [&](std::int64_t p) {
      if (best != 0 && p > best) return;
      if (matches(list, p, key))
        best = p;
      else
        ++unequal;
    });
    misled = prefix && unequal >= kMisleadingRun;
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
KeyPositions* positionsOf(const Value& list, IndexKey kind) {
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
  (*slot)->build(list, true);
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
  } else if (KeyPositions* idx = positionsOf(list, kind)) {
    const std::int64_t at = idx->first(list, key);
    idx->settle(list);
    return at;
  }
  return linearFirst(list, kind, key);
}

std::vector<std::int64_t> findAllIndexed(const Value& list, IndexKey kind, const Value& key) {
  if (!list.isList()) return {};
  if (kind != IndexKey::Field1)
    if (KeyPositions* idx = positionsOf(list, kind)) {
      std::vector<std::int64_t> at = idx->all(list, key);
      idx->settle(list);
      return at;
    }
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
    held.keyed->index.forEachKind([&](KeyPositions& k) { k.add(list, element, pos); });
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
      k.add(list, element, position);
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
