#pragma once
// The first position of every key of a table: a key being a record's field 1,
// the answer being exactly that of a search from the start for the first
// record whose field 1 equals the key. The guarded keys (0, 0.0 and {}) are
// never held: a caller that may be asked for one searches for it itself.
//
// The index holds no copies of keys: it keeps (hash, position) slots in an
// open-address table and compares a key against the table's own records, so
// it is only ever asked about the table it was built from, kept up to date
// through every change (appended, erased, replaced). Beside the slots, one
// tag byte per slot (0 empty, else eight bits of the hash) is what a search
// walks: a large table's tags stay in the nearer caches when its slots no
// longer do, so a key found absent (every new word) reads no slot at all, and
// a present one reads its own slot and record.
//
// One per-thread cache of these indexes, firstPositionIndexes(), serves every
// lookup of this kind: the weighted tables' learning, the keyed lookups of
// the logic tables and the learner of the language maps, so that no table is
// indexed twice.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/identity_cache.hpp"
#include "core/value.hpp"

namespace quenlor {

class FirstPositionIndex {
 public:
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  // A hash of a key that agrees with value equality: a text hashes by its
  // bytes however it is stored (a list of codes 104.0, 105 equals the text
  // "hi"), a pair of whole numbers by the two numbers, anything else by
  // Value::hash.
  static std::uint32_t hashOf(const Value& key);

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
  // Starts loading where a search for a key of hash h begins (a hint, for
  // callers that look many keys up in one go).
  void prefetch(std::uint32_t h) const {
    if (!tags_.empty()) __builtin_prefetch(&tags_[h & (tags_.size() - 1)]);
  }
  // The position named by the first slot whose tag matches h, 0 when none:
  // the record a search for a key of hash h will most likely compare.
  std::int64_t likelyPosition(std::uint32_t h) const;

  // The changes, each made to the table (unshared, so in place) before the
  // index is told of it:
  // A record was appended whose key (hash h, not guarded) the index did not
  // hold; empty is where find ended for it, after the last change, or kNoSlot.
  void appendedNew(std::uint32_t h, std::size_t empty = kNoSlot);
  // A record was appended (any record).
  void appended(const Value& table);
  // The record `removed` was erased from position (1-based).
  void erased(const Value& table, std::int64_t position, const Value& removed);
  // The record at position (1-based) was `before` and is now another.
  void replaced(const Value& table, std::int64_t position, const Value& before);

  // Room for n keys without growing.
  void reserve(std::size_t n);

  // The index was kept up to date through as many records as table has (a
  // check that it still describes table).
  bool describes(const Value& table) const { return records_ == table.size(); }

 private:
  static std::uint8_t tagOf(std::uint32_t h) {
    auto t = static_cast<std::uint8_t>(h >> 24);
    return t ? t : 1;
  }
  static std::uint64_t slotOf(std::uint32_t h, std::int64_t pos) {
    return (static_cast<std::uint64_t>(h) << 32) | static_cast<std::uint32_t>(pos);
  }
  void insert(std::uint32_t h, std::int64_t pos, std::size_t empty);
  // Records key at pos unless an earlier record already holds it.
  void insertIfNew(const Value& table, const Value& key, std::int64_t pos);
  // Removes key's slot when it names position; true when it did.
  bool removeAt(const Value& table, const Value& key, std::uint32_t h, std::int64_t position);
  // Gives key (absent from the index) the first position from `from` (1-based) on that holds it, if any.
  void indexNextOf(const Value& table, const Value& key, std::uint32_t h, std::size_t from);
  void place(std::uint64_t slot);
  void settle();
  void grow() { rebuild(tags_.empty() ? 64 : tags_.size() * 2); }
  void rebuild(std::size_t cap);

  std::vector<std::uint8_t> tags_;    // 0 is empty
  std::vector<std::uint64_t> slots_;  // hash << 32 | position, where the tag is not 0
  std::size_t count_ = 0;             // filled slots
  std::size_t records_ = 0;           // records of the table described
  // A filled slot whose write waits for the next change (see appendedNew).
  std::size_t pendingAt_ = kNoSlot;
  std::uint64_t pendingSlot_ = 0;
};

// The per-thread indexes, one per table storage. The learner of the language
// maps alone keeps some forty tables in turn; room for all of them and the
// rest, so that indexes do not push each other out.
using FirstPositionIndexes = IdentityCache<FirstPositionIndex, 128>;
FirstPositionIndexes& firstPositionIndexes();

}  // namespace quenlor
