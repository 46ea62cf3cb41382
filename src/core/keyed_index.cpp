#include "core/keyed_index.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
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
  return &elementRef(element, 1, room);
}

// The hash the lookups keep, agreeing with value equality whatever the form
// (3 and 3.0, a text and a list of its codes, a list kept packed or as
// whole values): one multiply-add per element, nested lists folded in as
// their own sums, the whole spread by hashMix once. (Value::hash spreads
// every element on its own, which made it most of the cost of building a
// lookup.) A list lying kHashDepth deep in the key counts by its size alone:
// equal values still hash alike, and a deeply nested key costs no deep walk.
// The first-position index keeps std::hash of a word's bytes: learning
// hashes one word at a time and waits for it, and there this fold (one
// dependent multiply per byte) measured slower.
constexpr std::uint64_t kFold = 0x9e3779b97f4a7c15ULL;
constexpr int kHashDepth = 6;

std::uint64_t fold(std::uint64_t h, std::uint64_t x) { return (h + x) * kFold; }

// A number as the word it folds in: a whole one as its integer, as equality
// takes 3 and 3.0 for one number.
std::uint64_t numberWord(const Value& v) {
  if (v.isInt()) return static_cast<std::uint64_t>(v.rawInt());
  const double d = v.rawDouble();
  if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && std::trunc(d) == d)
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(d));
  if (std::isnan(d)) return 0x7ff8000000000000ULL;  // every NaN equals every other
  return std::bit_cast<std::uint64_t>(d);
}

// A list's sum starts from its size; the end of a list, folded in as one
// more word, keeps [[a], b] from [[a, b]].
std::uint64_t listStart(std::size_t n) { return fold(0x5bd1e995ULL, n); }
std::uint64_t listEnd(std::uint64_t h) { return fold(h, 0x2545f4914f6cdd1dULL); }

// The sum of a text's bytes, each first through lower (the byte itself, or
// its lower case).
template <class Lower>
std::uint64_t bytesWord(std::string_view bytes, Lower lower) {
  std::uint64_t h = listStart(bytes.size());
  for (const char c : bytes) h = fold(h, lower(static_cast<unsigned char>(c)));
  return listEnd(h);
}

// The sum of a list whose elements lie kDepth deep.
template <int kDepth>
std::uint64_t listWord(const Value& list) {
  std::string_view bytes;
  if (list.bytesView(bytes)) return bytesWord(bytes, [](unsigned char c) { return c; });
  const std::size_t n = list.size();
  std::uint64_t h = listStart(n);
  if (const Value* d = list.elementsData()) {
    for (std::size_t i = 0; i < n; ++i) {
      const Value& e = d[i];
      if (!e.isList()) {
        h = fold(h, numberWord(e));
      } else if constexpr (kDepth < kHashDepth) {
        h = fold(h, listWord<kDepth + 1>(e));
      } else {
        h = fold(h, listEnd(listStart(e.size())));
      }
    }
  } else if (const std::int32_t* w = list.int32Data()) {
    for (std::size_t i = 0; i < n; ++i) h = fold(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(w[i])));
  }
  return listEnd(h);
}

std::uint32_t hashOfKey(const Value& key) {
  return static_cast<std::uint32_t>(hashMix(key.isList() ? listWord<1>(key) : numberWord(key)));
}

// hashOfKey(toLowerCase(text)), without building the lower-cased text when
// text is kept as bytes.
std::uint32_t loweredHash(const Value& text) {
  std::string_view bytes;
  if (!text.bytesView(bytes)) return hashOfKey(toLowerCase(text));
  return static_cast<std::uint32_t>(hashMix(
      bytesWord(bytes, [](unsigned char c) -> unsigned char { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; })));
}

// The hash of element's key of kind (hashOfKey of the key keyOf gives),
// into h; false when the element has no key.
bool keyHash(const Value& element, IndexKey kind, std::uint32_t& h) {
  if (kind == IndexKey::Element) {
    h = hashOfKey(element);
    return true;
  }
  Value room;
  const Value* f = field2Of(element, room);
  if (!f) return false;
  h = kind == IndexKey::Field2 ? hashOfKey(*f) : loweredHash(*f);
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
    Value room, fieldRoom;
    const Value& e = elementRef(list, static_cast<std::size_t>(p - 1), room);
    if (kind == IndexKey::Element) return e == key;
    const Value* f = field2Of(e, fieldRoom);
    if (!f) return false;
    return kind == IndexKey::Field2 ? *f == key : toLowerCase(*f) == key;
  }
  std::vector<std::int64_t> all(const Value& list, const Value& key) const {
    std::vector<std::int64_t> out;
    slots.forEachOf(hashOfKey(key), [&](std::int64_t p) {
      if (matches(list, p, key)) out.push_back(p);
    });
    std::sort(out.begin(), out.end());
    return out;
  }
  std::int64_t first(const Value& list, const Value& key) const {
    std::int64_t best = 0;
    slots.forEachOf(hashOfKey(key), [&](std::int64_t p) {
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
