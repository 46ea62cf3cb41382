#pragma once
// Indexes kept beside tables, one per list storage (Value::identity). Each
// entry holds a reference to the storage it describes (its snapshot): while
// the snapshot is held nobody can change that storage in place, since
// copy-on-write copies a shared list before it changes and the copy has a new
// identity, which no entry answers for; nor can the address be reused by
// another list. So an entry found for a table describes that table.
//
// Code that changes an indexed table itself lets go of the snapshot (so that
// the table, held only by its owner, changes in place), changes the table,
// brings the index up to date and holds the table again, under what may be a
// new identity (a table that grows may move):
//     Entry* e = cache.find(table);
//     if (e) e->letGo();
//     table.push(record);
//     if (e) { e->index.appended(table); e->hold(table); }
//
// A cache keeps at most kCapacity entries; when it is full, the entry used
// longest ago makes way. Each cache is one per-thread object (its name starts
// with t_), since values are not shared between threads; the drop functions
// of the modules that keep one clear it when the agent is replaced, so that
// the old agent's tables are not kept alive by their indexes.
//
// Index is the index type: it answers describes(table), a cheap check that
// it still matches the table (the number of records it was kept up to date
// through), which checked builds make on every find and hold.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/check.hpp"
#include "core/value.hpp"

namespace quenlor {

template <class Index, std::size_t kCapacity>
class IdentityCache {
 public:
  class Entry {
   public:
    Index index;
    // The reference that keeps the storage the index describes from changing.
    Value snapshot;
    std::uint64_t lastUse = 0;

    // The storage the index describes (nullptr while let go).
    const void* id() const { return *id_; }
    // Before the table changes in place; the entry then matches no table.
    void letGo() {
      snapshot = Value();
      *id_ = nullptr;
    }
    // After the change, with the index brought up to date.
    void hold(const Value& table) {
      QUENLOR_CHECK(index.describes(table));
      snapshot = table;
      *id_ = table.identity();
    }

   private:
    friend class IdentityCache;
    const void** id_ = nullptr;  // in the cache's row of identities
  };

  // A cache may be the first per-thread object of its thread to be built,
  // and per-thread objects are destroyed in the reverse order of their
  // construction; this one frees lists when it goes. Building and freeing a
  // list of a list here first makes the list storage's own per-thread
  // bookkeeping (its block pool and its list of storages waiting to be
  // freed) older than the cache, so that at thread exit it is still there
  // when the cache frees the tables it held. That bookkeeping is plain data
  // with nothing to destroy today; this keeps the cache safe should it ever
  // get a destructor, as it had when this was first needed.
  IdentityCache() { Value warmUp = Value::list({Value::list()}); }
  IdentityCache(const IdentityCache&) = delete;
  IdentityCache& operator=(const IdentityCache&) = delete;

  // The entry of table's storage, or nullptr. An entry stays where it is
  // until add() evicts it, drop() or clear().
  Entry* find(const Value& table) { return find(table, mru_); }
  // The same for a caller that turns to several tables in turn: hint is
  // where the table's entry was last found (any number to begin with).
  Entry* find(const Value& table, std::size_t& hint) {
    const void* id = table.identity();
    if (!id) return nullptr;
    if (hint < used_ && ids_[hint] == id) return found(hint, table);
    for (std::size_t i = 0; i < used_; ++i)
      if (ids_[i] == id) return found(hint = i, table);
    return nullptr;
  }

  // Keeps index as the entry of table's storage, which has none; the entry
  // used longest ago makes way when the cache is full. A table with no
  // storage of its own (a short list kept inside its value) gets an entry
  // that matches nothing until hold() is given a table that has one.
  Entry& add(const Value& table, Index&& index) {
    std::size_t at = used_;
    if (used_ < kCapacity) {
      ++used_;
    } else {
      at = 0;
      for (std::size_t i = 1; i < used_; ++i)
        if (entries_[i]->lastUse < entries_[at]->lastUse) at = i;
    }
    entries_[at] = std::make_unique<Entry>();
    Entry& e = *entries_[at];
    e.id_ = &ids_[at];
    e.index = std::move(index);
    e.lastUse = ++tick_;
    e.hold(table);
    mru_ = at;
    return e;
  }

  // Drops the entry of the storage id, if there is one.
  void drop(const void* id) {
    if (!id) return;
    for (std::size_t i = 0; i < used_; ++i)
      if (ids_[i] == id) {
        const std::size_t last = --used_;
        entries_[i] = std::move(entries_[last]);
        ids_[i] = ids_[last];
        if (entries_[i]) entries_[i]->id_ = &ids_[i];
        ids_[last] = nullptr;
        return;
      }
  }

  void clear() {
    for (std::size_t i = 0; i < used_; ++i) {
      entries_[i].reset();
      ids_[i] = nullptr;
    }
    used_ = 0;
  }

 private:
  Entry* found(std::size_t i, const Value& table) {
    Entry& e = *entries_[i];
    QUENLOR_CHECK(e.snapshot.identity() == ids_[i] && e.index.describes(table));
    mru_ = i;
    e.lastUse = ++tick_;
    return &e;
  }

  // ids_[i] is the storage entries_[i] describes, side by side so that a
  // search for a table that has no entry reads no entry.
  std::array<const void*, kCapacity> ids_{};
  std::array<std::unique_ptr<Entry>, kCapacity> entries_;
  std::size_t used_ = 0;
  std::size_t mru_ = 0;
  std::uint64_t tick_ = 0;
};

}  // namespace quenlor
