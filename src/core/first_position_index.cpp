#include "core/first_position_index.hpp"

#include <sys/mman.h>

#include <cstring>
#include <new>
#include <string_view>

namespace quenlor {

namespace {

// The key of a record, if it has one the index holds: field 1, not guarded.
inline const Value* keyOf(const Value& record, Value& room) {
  if (!record.isList() || record.empty()) return nullptr;
  const Value& key = elementRef(record, 0, room);
  std::string_view word;
  if (key.bytesView(word) && !word.empty()) return &key;  // most keys: a word, never guarded
  return isGuardedKey(key) ? nullptr : &key;
}

thread_local FirstPositionIndexes t_firstPositions;

}  // namespace

FirstPositionIndexes& firstPositionIndexes() { return t_firstPositions; }

void* zeroedBlock(std::size_t bytes) {
  constexpr std::size_t kHuge = std::size_t{2} << 20;
  void* p;
  if (bytes >= kHuge) {
    const std::size_t rounded = (bytes + kHuge - 1) & ~(kHuge - 1);
    p = std::aligned_alloc(kHuge, rounded);
#ifdef MADV_HUGEPAGE
    if (p) ::madvise(p, rounded, MADV_HUGEPAGE);
#endif
  } else {
    p = std::malloc(bytes ? bytes : 1);
  }
  if (!p) throw std::bad_alloc();
  std::memset(p, 0, bytes);
  return p;
}

FirstPositionIndex FirstPositionIndex::of(const Value& table) {
  FirstPositionIndex idx;
  const std::size_t n = table.size();
  idx.s_ = PositionSlots(PositionSlots::capacityFor(n));
  idx.records_ = n;
  const Value* d = table.elementsData();
  if (!d) return idx;  // packed: numbers only, nothing has a key
  // One search per record for its key, which places it where that search
  // ended unless an earlier record holds the key.
  PositionSlots& s = idx.s_;
  const std::size_t mask = s.cap - 1;
  Value room;
  for (std::size_t r = 0; r < n; ++r) {
    const Value* key = keyOf(d[r], room);
    if (!key) continue;
    const std::uint32_t h = hashOf(*key);
    const std::uint8_t t = tagOf(h);
    std::size_t i = h & mask;
    for (; s.tag[i] != 0; i = (i + 1) & mask)
      if (s.tag[i] == t && hashIn(s.slot[i]) == h && keyEquals(d[positionIn(s.slot[i]) - 1], *key)) break;
    if (s.tag[i] != 0) continue;
    s.tag[i] = t;
    s.slot[i] = slotOf(h, static_cast<std::int64_t>(r + 1));
    ++idx.count_;
  }
  return idx;
}

void FirstPositionIndex::insertIfNew(const Value& table, const Value& key, std::int64_t pos) {
  const std::uint32_t h = hashOf(key);
  std::size_t empty;
  if (find(table, key, h, empty) == 0) insert(h, pos, empty);
}

void FirstPositionIndex::appended(const Value& table) {
  QUENLOR_CHECK(records_ + 1 == table.size());
  records_ = table.size();
  const Value record = table.back();
  Value room;
  if (const Value* key = keyOf(record, room)) insertIfNew(table, *key, static_cast<std::int64_t>(records_));
}

bool PositionSlots::remove(Slot s) {
  if (cap == 0) return false;
  const std::uint8_t t = tagOf(hashIn(s));
  const std::size_t mask = cap - 1;
  std::size_t i = hashIn(s) & mask;
  for (;; i = (i + 1) & mask) {
    if (tag[i] == 0) return false;
    if (tag[i] == t && slot[i] == s) break;
  }
  // Backward shift: each later slot of the run moves into the hole when its
  // home does not lie between the hole and where it is.
  std::size_t hole = i;
  for (std::size_t j = (i + 1) & mask; tag[j] != 0; j = (j + 1) & mask) {
    const std::size_t home = hashIn(slot[j]) & mask;
    if (((j - home) & mask) >= ((j - hole) & mask)) {
      tag[hole] = tag[j];
      slot[hole] = slot[j];
      hole = j;
    }
  }
  tag[hole] = 0;
  return true;
}

void PositionSlots::closeUpAfter(std::int64_t position) {
  for (std::size_t i = 0; i < cap; ++i)
    if (tag[i] && positionIn(slot[i]) > position) --slot[i];
}

void PositionSlots::rehash(std::size_t n) {
  // Cleared in order, though a slot is read only where its tag says filled:
  // measured, the random first writes into uncleared slots cost more.
  PositionSlots old = std::exchange(*this, PositionSlots(n));
  for (std::size_t i = 0; i < old.cap; ++i)
    if (old.tag[i]) place(old.slot[i]);
}

bool FirstPositionIndex::removeAt(std::uint32_t h, std::int64_t position) {
  settle();
  if (!s_.remove(slotOf(h, position))) return false;
  --count_;
  return true;
}

void FirstPositionIndex::indexNextOf(const Value& table, const Value& key, std::uint32_t h, std::size_t from) {
  const Value* d = table.elementsData();
  if (!d) return;
  for (std::size_t i = from - 1; i < table.size(); ++i)
    if (keyEquals(d[i], key)) {
      insert(h, static_cast<std::int64_t>(i + 1), kNoSlot);
      return;
    }
}

void FirstPositionIndex::erased(const Value& table, std::int64_t position, const Value& removed) {
  QUENLOR_CHECK(records_ == table.size() + 1);
  records_ = table.size();
  Value room;
  const Value* key = keyOf(removed, room);
  const std::uint32_t h = key ? hashOf(*key) : 0;
  const bool wasFirst = key && removeAt(h, position);
  settle();
  // The records behind it move up by one place.
  if (static_cast<std::size_t>(position) <= records_) s_.closeUpAfter(position);
  if (wasFirst) indexNextOf(table, *key, h, static_cast<std::size_t>(position));
}

void FirstPositionIndex::replaced(const Value& table, std::int64_t position, const Value& before) {
  QUENLOR_CHECK(records_ == table.size());
  Value roomBefore, roomNow;
  const Value* was = keyOf(before, roomBefore);
  const Value now = table[static_cast<std::size_t>(position - 1)];
  const Value* is = keyOf(now, roomNow);
  if (was && is && *was == *is) return;
  if (was) {
    const std::uint32_t h = hashOf(*was);
    if (removeAt(h, position)) indexNextOf(table, *was, h, static_cast<std::size_t>(position) + 1);
  }
  if (is) {
    const std::uint32_t h = hashOf(*is);
    std::size_t empty;
    const std::int64_t first = find(table, *is, h, empty);
    if (first == 0) {
      insert(h, position, empty);
    } else if (first > position) {
      removeAt(h, first);
      insert(h, position, kNoSlot);
    }
  }
}

void FirstPositionIndex::rebuild(std::size_t cap) {
  settle();
  s_.rehash(cap);
}

}  // namespace quenlor
