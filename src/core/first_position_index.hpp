#pragma once
// The first position of every key of a table: a key being a record's field 1,
// the answer being exactly that of a search from the start for the first
// record whose field 1 equals the key. The guarded keys (0, 0.0 and {}) are
// never held: a caller that may be asked for one searches for it itself.
//
// The index holds no copies of keys: it keeps (hash, position) slots in an
// open-address table (PositionSlots, below) and compares a key against the table's own records, so
// it is only ever asked about the table it was built from, kept up to date
// through every change (appended, erased, replaced). Beside the slots, one
// tag byte per slot (0 empty, else eight bits of the hash) is what a search
// walks: a large table's tags stay in the nearer caches when its slots no
// longer do, so a key found absent (every new word) reads no slot at all, and
// a present one reads its own slot and record.
//
// One per-thread cache of these indexes, firstPositionIndexes(), serves the
// weighted tables' learning and lookups (findByKey and the searches built on
// it) and the keyed lookups by field 1 of the logic tables, so that no table
// is indexed twice by them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/check.hpp"
#include "core/identity_cache.hpp"
#include "core/key_hash.hpp"
#include "core/record_list.hpp"
#include "core/value.hpp"

namespace quenlor {

// bytes zeroed, from malloc's family (freed with std::free). A block of
// 2 MB or more lies on huge pages: searches land anywhere in it and would
// otherwise miss the address cache as well as the data cache.
void* zeroedBlock(std::size_t bytes);

// (hash, position) pairs in one open-address table, searched from the slot
// the hash's low bits choose to the next empty one. Beside the slots, one tag
// byte per slot (0 empty, else eight bits of the hash) is what a search
// walks: a large table's tags stay in the nearer caches when its slots no
// longer do. The slots and their tags lie in one zeroed block (the tags after
// the slots), so that a large table lies on huge pages whole, and nothing is
// allocated per pair. Both the first-position index and the keyed lookups
// (core/keyed_index.hpp) keep their positions in this form.
struct PositionSlots {
  // A filled slot: hash << 32 | position.
  using Slot = std::uint64_t;

  Slot* slot = nullptr;
  std::uint8_t* tag = nullptr;  // a tag of 0 is an empty slot, whose Slot is not read
  std::size_t cap = 0;          // a power of two, or 0

  static Slot slotOf(std::uint32_t h, std::int64_t pos) {
    return (static_cast<std::uint64_t>(h) << 32) | static_cast<std::uint32_t>(pos);
  }
  static std::uint32_t hashIn(Slot s) { return static_cast<std::uint32_t>(s >> 32); }
  static std::uint32_t positionIn(Slot s) { return static_cast<std::uint32_t>(s); }
  // The tag is the hash's high bits, so that keys sharing a run of slots
  // rarely share a tag.
  static std::uint8_t tagOf(std::uint32_t h) {
    auto t = static_cast<std::uint8_t>(h >> 24);
    return t ? t : 1;
  }
  // Filled to seven eighths at most: the tags stay small, so that a large
  // table's index keeps to the nearer caches, and runs of filled slots stay
  // short. The slots for n pairs (64 at least).
  static std::size_t capacityFor(std::size_t n) {
    std::size_t c = 64;
    while (c * 7 < n * 8 + 8) c *= 2;
    return c;
  }
  bool fullAt(std::size_t count) const { return count * 8 > cap * 7; }

  PositionSlots() = default;
  explicit PositionSlots(std::size_t n)
      : slot(static_cast<Slot*>(zeroedBlock(n * (sizeof(Slot) + 1)))),
        tag(reinterpret_cast<std::uint8_t*>(slot + n)),
        cap(n) {}
  PositionSlots(PositionSlots&& o) noexcept
      : slot(std::exchange(o.slot, nullptr)), tag(std::exchange(o.tag, nullptr)), cap(std::exchange(o.cap, 0)) {}
  PositionSlots& operator=(PositionSlots&& o) noexcept {
    std::swap(slot, o.slot);
    std::swap(tag, o.tag);
    std::swap(cap, o.cap);
    return *this;
  }
  ~PositionSlots() { std::free(slot); }

  // Puts s in the first empty slot from its hash's on (there is one).
  void place(Slot s) { (void)placePassing(s); }
  // place, telling how many filled slots the search for an empty one passed.
  std::size_t placePassing(Slot s) {
    const std::size_t mask = cap - 1;
    const std::size_t home = hashIn(s) & mask;
    std::size_t i = home;
    while (tag[i] != 0) i = (i + 1) & mask;
    tag[i] = tagOf(hashIn(s));
    slot[i] = s;
    return (i - home) & mask;
  }
  // Hands f the position of every filled slot of hash h, in the order the
  // search meets them.
  template <class F>
  void forEachOf(std::uint32_t h, F&& f) const {
    if (cap == 0) return;
    const std::uint8_t t = tagOf(h);
    const std::size_t mask = cap - 1;
    for (std::size_t i = h & mask; tag[i] != 0; i = (i + 1) & mask)
      if (tag[i] == t && hashIn(slot[i]) == h) f(positionIn(slot[i]));
  }
  // Empties the slot that holds s exactly; true when there was one.
  bool remove(Slot s);
  // Every position after `position` one less (the element there was erased).
  void closeUpAfter(std::int64_t position);
  // The same pairs in cap slots.
  void rehash(std::size_t cap);
};

class FirstPositionIndex {
 public:
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  // The hash of a key (core/key_hash.hpp), which agrees with value equality:
  // a text hashes by its bytes however it is stored (a list of codes 104.0,
  // 105 equals the text "hi").
  static std::uint32_t hashOf(const Value& key) { return keyHash(key); }

  // An index of every record of table.
  static FirstPositionIndex of(const Value& table);

  // The first position of key (not a guarded key), 0 when absent.
  std::int64_t find(const Value& table, const Value& key) const { return find(table, key, hashOf(key)); }
  std::int64_t find(const Value& table, const Value& key, std::uint32_t h) const {
    std::size_t empty;
    return find(table, key, h, empty);
  }
  // The same, also telling the empty slot where the search ended, so that a
  // key found absent can be put there by appendedNew without a second search.
  std::int64_t find(const Value& table, const Value& key, std::uint32_t h, std::size_t& empty) const;

  // The changes, each made to the table (unshared, so in place) before the
  // index is told of it:
  // A record was appended whose key (hash h, not guarded) the index did not
  // hold; empty is where find ended for it after the last change, or kNoSlot.
  void appendedNew(std::uint32_t h, std::size_t empty = kNoSlot);
  // A record was appended (any record).
  void appended(const Value& table);
  // The record `removed` was erased from position (1-based).
  void erased(const Value& table, std::int64_t position, const Value& removed);
  // The record at position (1-based) was `before` and is now another.
  void replaced(const Value& table, std::int64_t position, const Value& before);

  // The index was kept up to date through as many records as table has (a
  // check that it still describes table).
  bool describes(const Value& table) const { return records_ == table.size(); }

 private:
  using Slot = PositionSlots::Slot;
  static Slot slotOf(std::uint32_t h, std::int64_t pos) { return PositionSlots::slotOf(h, pos); }
  static std::uint32_t hashIn(Slot s) { return PositionSlots::hashIn(s); }
  static std::uint32_t positionIn(Slot s) { return PositionSlots::positionIn(s); }
  static std::uint8_t tagOf(std::uint32_t h) { return PositionSlots::tagOf(h); }
  // Field 1 of a record equals key, read without copying where possible.
  static bool keyEquals(const Value& record, const Value& key);
  void insert(std::uint32_t h, std::int64_t pos, std::size_t empty);
  // Records key at pos unless an earlier record already holds it.
  void insertIfNew(const Value& table, const Value& key, std::int64_t pos);
  // Removes key's slot (hash h) when it names position; true when it did.
  bool removeAt(std::uint32_t h, std::int64_t position);
  // Gives key (absent from the index) the first position from `from`
  // (1-based) on that holds it, if any.
  void indexNextOf(const Value& table, const Value& key, std::uint32_t h, std::size_t from);
  void settle();
  void grow() { rebuild(s_.cap == 0 ? 64 : s_.cap * 2); }
  void rebuild(std::size_t cap);

  PositionSlots s_;
  std::size_t count_ = 0;    // filled slots
  std::size_t records_ = 0;  // records of the table described
  // A filled slot whose write waits for the next change (see insert).
  std::size_t pendingAt_ = kNoSlot;
  Slot pendingSlot_ = 0;
};

// The per-thread indexes, one per table storage: room for the forty-odd
// tables an agent learns into in turn and the rest, so that indexes do not
// push each other out.
using FirstPositionIndexes = IdentityCache<FirstPositionIndex, 128>;
FirstPositionIndexes& firstPositionIndexes();

// The hot paths, inline: learning a word is a search and an insertion.

inline bool FirstPositionIndex::keyEquals(const Value& record, const Value& key) {
  if (!record.isList() || record.empty()) return false;
  if (const Value* d = record.elementsData()) return d[0] == key;
  return record[0] == key;
}

inline std::int64_t FirstPositionIndex::find(const Value& table, const Value& key, std::uint32_t h,
                                             std::size_t& empty) const {
  QUENLOR_CHECK(!isGuardedKey(key));
  empty = kNoSlot;
  if (s_.cap == 0) return 0;
  const Value* recs = table.elementsData();
  if (!recs) return 0;  // packed: numbers only, no record has a key
  const std::uint8_t tag = tagOf(h);
  const std::size_t mask = s_.cap - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const std::uint8_t t = s_.tag[i];
    if (t == 0) {
      empty = i;
      return 0;
    }
    if (t != tag) continue;
    const Slot s = i == pendingAt_ ? pendingSlot_ : s_.slot[i];
    if (hashIn(s) == h) {
      const std::uint32_t pos = positionIn(s);
      if (pos <= table.size() && keyEquals(recs[pos - 1], key)) return pos;
    }
  }
}

inline void FirstPositionIndex::insert(std::uint32_t h, std::int64_t pos, std::size_t empty) {
  const Slot slot = slotOf(h, pos);
  settle();
  if (s_.fullAt(count_ + 1)) {
    grow();
    s_.place(slot);
  } else if (empty != kNoSlot) {
    // The slot's line is far away once the slots outgrow the cache, and the
    // table's reference counting waits for every pending store: fetch the
    // line now and write the slot on the next change instead.
    s_.tag[empty] = tagOf(h);
    __builtin_prefetch(&s_.slot[empty], 1);
    pendingAt_ = empty;
    pendingSlot_ = slot;
  } else {
    s_.place(slot);
  }
  ++count_;
}

inline void FirstPositionIndex::appendedNew(std::uint32_t h, std::size_t empty) {
  insert(h, static_cast<std::int64_t>(++records_), empty);
}

inline void FirstPositionIndex::settle() {
  if (pendingAt_ != kNoSlot) s_.slot[pendingAt_] = pendingSlot_;
  pendingAt_ = kNoSlot;
}

}  // namespace quenlor
