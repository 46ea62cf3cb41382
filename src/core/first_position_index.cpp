#include "core/first_position_index.hpp"

#include <functional>
#include <string>
#include <string_view>

#include "core/check.hpp"
#include "core/record_list.hpp"

namespace quenlor {

namespace {

// The key of a record, if it has one the index holds: field 1, not guarded.
inline const Value* keyOf(const Value& record, Value& room) {
  if (!record.isList() || record.empty()) return nullptr;
  const Value* d = record.elementsData();
  if (!d) {
    room = record[0];
    d = &room;
  }
  return isGuardedKey(*d) ? nullptr : d;
}

// Field 1 of a record equals key, read without copying where possible.
inline bool keyEquals(const Value& record, const Value& key) {
  if (!record.isList() || record.empty()) return false;
  if (const Value* d = record.elementsData()) return d[0] == key;
  return record[0] == key;
}

// A whole number that fits 32 bits (3 and 3.0 alike).
inline bool wholeInt32(const Value& v, std::int64_t& out) {
  if (v.isInt()) {
    out = v.rawInt();
    return out >= INT32_MIN && out <= INT32_MAX;
  }
  if (!v.isDouble()) return false;
  const double d = v.rawDouble();  // NaN and fractions are not whole
  if (!(d >= -2147483648.0 && d <= 2147483647.0)) return false;
  out = static_cast<std::int64_t>(d);
  return static_cast<double>(out) == d;
}

inline std::uint64_t pairBits(std::int64_t a, std::int64_t b) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

}  // namespace

std::uint32_t FirstPositionIndex::hashOf(const Value& key) {
  std::uint64_t h;
  std::string_view bytes;
  const std::int32_t* ints = key.int32Data();
  if (key.bytesView(bytes)) {
    h = std::hash<std::string_view>{}(bytes);
  } else if (ints && key.size() == 2 && !(ints[0] >= 0 && ints[0] <= 255 && ints[1] >= 0 && ints[1] <= 255)) {
    h = pairBits(ints[0], ints[1]);  // a link's key, the commonest pair
  } else if (key.isList() && key.isByteString()) {
    std::string b;
    b.reserve(key.size());
    forEachElement(key, [&](const Value& c) { b.push_back(static_cast<char>(c.asInt())); });
    h = std::hash<std::string_view>{}(b);
  } else {
    // A pair of whole numbers in any other form hashes as the pair does.
    const Value* d = key.elementsData();
    std::int64_t a, b;
    if (d && key.size() == 2 && wholeInt32(d[0], a) && wholeInt32(d[1], b))
      h = pairBits(a, b);
    else
      h = key.hash();
  }
  return static_cast<std::uint32_t>(hashMix(h));
}

FirstPositionIndex FirstPositionIndex::of(const Value& table) {
  FirstPositionIndex idx;
  const std::size_t n = table.size();
  idx.reserve(n);
  idx.records_ = n;
  const Value* d = table.elementsData();
  if (!d) return idx;  // packed: numbers only, nothing has a key
  Value room;
  for (std::size_t i = 0; i < n; ++i)
    if (const Value* key = keyOf(d[i], room)) idx.insertIfNew(table, *key, static_cast<std::int64_t>(i + 1));
  return idx;
}

std::int64_t FirstPositionIndex::find(const Value& table, const Value& key, std::uint32_t h,
                                      std::size_t& empty) const {
  QUENLOR_CHECK(!isGuardedKey(key));
  empty = kNoSlot;
  if (tags_.empty()) return 0;
  const Value* recs = table.elementsData();
  if (!recs) return 0;
  const std::uint8_t tag = tagOf(h);
  const std::size_t mask = tags_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const std::uint8_t t = tags_[i];
    if (t == 0) {
      empty = i;
      return 0;
    }
    if (t != tag) continue;
    std::uint64_t s = i == pendingAt_ ? pendingSlot_ : slots_[i];
    if (static_cast<std::uint32_t>(s >> 32) == h) {
      std::uint32_t pos = static_cast<std::uint32_t>(s);
      if (pos <= table.size() && keyEquals(recs[pos - 1], key)) return pos;
    }
  }
}

std::int64_t FirstPositionIndex::likelyPosition(std::uint32_t h) const {
  if (tags_.empty()) return 0;
  const std::uint8_t tag = tagOf(h);
  const std::size_t mask = tags_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const std::uint8_t t = tags_[i];
    if (t == 0) return 0;
    if (t != tag) continue;
    const std::uint64_t s = i == pendingAt_ ? pendingSlot_ : slots_[i];
    if (static_cast<std::uint32_t>(s >> 32) == h) return static_cast<std::uint32_t>(s);
  }
}

void FirstPositionIndex::insert(std::uint32_t h, std::int64_t pos, std::size_t empty) {
  const std::uint64_t slot = slotOf(h, pos);
  settle();
  // Filled to seven eighths: the tags stay small, so that a large table's
  // index keeps to the nearer caches, and runs of filled slots stay short.
  if ((count_ + 1) * 8 > tags_.size() * 7) {
    grow();
    place(slot);
  } else if (empty != kNoSlot) {
    // The slot's line is far away once the slots outgrow the cache, and the
    // table's reference counting waits for every pending store: fetch the
    // line now and write the slot on the next change instead.
    tags_[empty] = tagOf(h);
    __builtin_prefetch(&slots_[empty], 1);
    pendingAt_ = empty;
    pendingSlot_ = slot;
  } else {
    place(slot);
  }
  ++count_;
}

void FirstPositionIndex::insertIfNew(const Value& table, const Value& key, std::int64_t pos) {
  const std::uint32_t h = hashOf(key);
  std::size_t empty;
  if (find(table, key, h, empty) == 0) insert(h, pos, empty);
}

void FirstPositionIndex::appendedNew(std::uint32_t h, std::size_t empty) {
  insert(h, static_cast<std::int64_t>(++records_), empty);
}

void FirstPositionIndex::appended(const Value& table) {
  QUENLOR_CHECK(records_ + 1 == table.size());
  records_ = table.size();
  const Value record = table.back();
  Value room;
  if (const Value* key = keyOf(record, room)) insertIfNew(table, *key, static_cast<std::int64_t>(records_));
}

bool FirstPositionIndex::removeAt(const Value& table, const Value& key, std::uint32_t h, std::int64_t position) {
  settle();
  if (tags_.empty()) return false;
  const std::uint8_t tag = tagOf(h);
  const std::size_t mask = tags_.size() - 1;
  std::size_t i = h & mask;
  for (;; i = (i + 1) & mask) {
    if (tags_[i] == 0) return false;
    if (tags_[i] == tag && slots_[i] == slotOf(h, position)) break;
  }
  // Backward shift: each later slot of the run moves into the hole when its
  // home does not lie between the hole and where it is.
  std::size_t hole = i;
  for (std::size_t j = (i + 1) & mask; tags_[j] != 0; j = (j + 1) & mask) {
    const std::size_t home = static_cast<std::size_t>(slots_[j] >> 32) & mask;
    if (((j - home) & mask) >= ((j - hole) & mask)) {
      tags_[hole] = tags_[j];
      slots_[hole] = slots_[j];
      hole = j;
    }
  }
  tags_[hole] = 0;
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
  const bool wasFirst = key && removeAt(table, *key, h, position);
  settle();
  // The records behind it move up by one place.
  for (std::size_t i = 0; i < tags_.size(); ++i)
    if (tags_[i] && static_cast<std::uint32_t>(slots_[i]) > position) --slots_[i];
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
    if (removeAt(table, *was, h, position)) indexNextOf(table, *was, h, static_cast<std::size_t>(position) + 1);
  }
  if (is) {
    const std::uint32_t h = hashOf(*is);
    std::size_t empty;
    const std::int64_t first = find(table, *is, h, empty);
    if (first == 0) {
      insert(h, position, empty);
    } else if (first > position) {
      removeAt(table, *is, h, first);
      insert(h, position, kNoSlot);
    }
  }
}

void FirstPositionIndex::reserve(std::size_t n) {
  std::size_t cap = 64;
  while (cap * 7 < n * 8 + 8) cap *= 2;
  if (cap > tags_.size()) rebuild(cap);
}

void FirstPositionIndex::place(std::uint64_t slot) {
  const auto h = static_cast<std::uint32_t>(slot >> 32);
  const std::size_t mask = tags_.size() - 1;
  std::size_t i = h & mask;
  while (tags_[i] != 0) i = (i + 1) & mask;
  tags_[i] = tagOf(h);
  slots_[i] = slot;
}

void FirstPositionIndex::settle() {
  if (pendingAt_ != kNoSlot) slots_[pendingAt_] = pendingSlot_;
  pendingAt_ = kNoSlot;
}

void FirstPositionIndex::rebuild(std::size_t cap) {
  settle();
  std::vector<std::uint8_t> oldTags;
  oldTags.swap(tags_);
  std::vector<std::uint64_t> oldSlots;
  oldSlots.swap(slots_);
  tags_.assign(cap, 0);
  // Cleared in order, though a slot is read only where its tag says filled:
  // measured, the random first writes into uncleared slots cost more.
  slots_.assign(cap, 0);
  for (std::size_t i = 0; i < oldTags.size(); ++i)
    if (oldTags[i]) place(oldSlots[i]);
}

namespace {

thread_local FirstPositionIndexes t_firstPositions;

}  // namespace

FirstPositionIndexes& firstPositionIndexes() { return t_firstPositions; }

}  // namespace quenlor
