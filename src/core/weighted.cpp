#include "core/weighted.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/agent.hpp"
#include "core/keyed_index.hpp"
#include "core/record_list.hpp"

namespace quenlor {

namespace {

// Below this many records a linear search beats hashing.
constexpr std::size_t kIndexMinRecords = 32;
// The mapping learns into some forty tables in turn; keep room for all of
// them so that their indexes do not push each other out.
constexpr std::size_t kMaxIndexes = 128;

// A hash that agrees with value equality: a text hashes by its bytes however
// it is stored (a list of codes 104.0, 105 equals the text "hi"), anything
// else by Value::hash.
inline std::uint32_t hashOf(const Value& key) {
  std::uint64_t h;
  std::string_view bytes;
  if (key.bytesView(bytes)) {
    h = std::hash<std::string_view>{}(bytes);
  } else if (key.isList() && key.isByteString()) {
    std::string b;
    b.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) b.push_back(static_cast<char>(key[i].asInt()));
    h = std::hash<std::string_view>{}(b);
  } else {
    h = key.hash();
  }
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h);
}

// Field 1 of a record equals key, read without copying where possible.
inline bool keyEquals(const Value& record, const Value& key) {
  if (!record.isList() || record.empty()) return false;
  if (const Value* d = record.elementsData()) return d[0] == key;
  return record[0] == key;
}

// The first position of every key of one table storage, in an open-address
// table of (hash, position) slots; keys are compared against the table's own
// records, so the index holds no copies of them.
//
// Beside the slots, one tag byte per slot (0 empty, else eight bits of the
// hash) is what a search walks: a large table's tags stay in the nearer
// caches when its slots no longer do, so a key found absent (every new word)
// reads no slot at all, and a present one reads its own slot and record.
//
// The snapshot holds a reference to that storage: while it is held nobody can
// change the storage in place (copy-on-write copies it first, giving a new
// identity), and the address cannot be reused by another list. Code here that
// changes an indexed table lets go of the snapshot first, changes the table,
// updates the slots and takes the snapshot again under the new identity.
struct TableIndex {
  Value snapshot;
  const void* id = nullptr;
  std::vector<std::uint8_t> tags;    // 0 is empty
  std::vector<std::uint64_t> slots;  // hash << 32 | position, where the tag is not 0
  std::size_t count = 0;
  std::uint64_t lastUse = 0;
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  // The slot's home is chosen by the low bits of the hash, its tag by the
  // high ones, so that keys sharing a run of slots rarely share a tag.
  static std::uint8_t tagOf(std::uint32_t h) {
    auto t = static_cast<std::uint8_t>(h >> 24);
    return t ? t : 1;
  }

  std::int64_t find(const Value& table, const Value& key) const { return find(table, key, hashOf(key)); }

  std::int64_t find(const Value& table, const Value& key, std::uint32_t h) const {
    std::size_t empty;
    return find(table, key, h, empty);
  }

  // The same, also telling the empty slot where the search ended, so that a
  // key found absent can be put there without a second search.
  std::int64_t find(const Value& table, const Value& key, std::uint32_t h, std::size_t& empty) const {
    empty = kNoSlot;
    if (tags.empty()) return 0;
    const Value* recs = table.elementsData();
    if (!recs) return 0;
    const std::uint8_t tag = tagOf(h);
    const std::size_t mask = tags.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      const std::uint8_t t = tags[i];
      if (t == 0) {
        empty = i;
        return 0;
      }
      if (t != tag) continue;
      std::uint64_t s = i == pendingAt_ ? pendingSlot_ : slots[i];
      if (static_cast<std::uint32_t>(s >> 32) == h) {
        std::uint32_t pos = static_cast<std::uint32_t>(s);
        if (pos <= table.size() && keyEquals(recs[pos - 1], key)) return pos;
      }
    }
  }

  // Records a key of hash h at pos; the caller knows the key is not indexed
  // yet. empty is the slot its search ended at, or kNoSlot.
  void insert(std::uint32_t h, std::int64_t pos, std::size_t empty = kNoSlot) {
    std::uint64_t slot = (static_cast<std::uint64_t>(h) << 32) | static_cast<std::uint32_t>(pos);
    settle();
    // Filled to seven eighths: the tags stay small, so that a large table's
    // index keeps to the nearer caches, and runs of filled slots stay short.
    if ((count + 1) * 8 > tags.size() * 7) {
      grow();
      place(slot);
    } else if (empty != kNoSlot) {
      // The slot's line is far away once the slots outgrow the cache, and the
      // table's reference counting waits for every pending store: fetch the
      // line now and write the slot on the next insertion instead.
      tags[empty] = tagOf(h);
      __builtin_prefetch(&slots[empty], 1);
      pendingAt_ = empty;
      pendingSlot_ = slot;
    } else {
      place(slot);
    }
    ++count;
  }

  // Records key at pos unless an earlier record already holds it.
  void insertIfNew(const Value& table, const Value& key, std::int64_t pos) {
    std::uint32_t h = hashOf(key);
    std::size_t empty;
    if (find(table, key, h, empty) == 0) insert(h, pos, empty);
  }

  // Room for n keys without growing.
  void reserve(std::size_t n) {
    std::size_t cap = 64;
    while (cap * 7 < n * 8 + 8) cap *= 2;
    if (cap > tags.size()) rebuild(cap);
  }

 private:
  void place(std::uint64_t slot) {
    const auto h = static_cast<std::uint32_t>(slot >> 32);
    const std::size_t mask = tags.size() - 1;
    std::size_t i = h & mask;
    while (tags[i] != 0) i = (i + 1) & mask;
    tags[i] = tagOf(h);
    slots[i] = slot;
  }
  // Writes the slot an insertion left pending.
  void settle() {
    if (pendingAt_ != kNoSlot) slots[pendingAt_] = pendingSlot_;
    pendingAt_ = kNoSlot;
  }
  void grow() { rebuild(tags.empty() ? 64 : tags.size() * 2); }
  void rebuild(std::size_t cap) {
    settle();
    std::vector<std::uint8_t> oldTags;
    oldTags.swap(tags);
    std::vector<std::uint64_t> oldSlots;
    oldSlots.swap(slots);
    tags.assign(cap, 0);
    // Cleared in order, though a slot is read only where its tag says filled:
    // measured, the random first writes into uncleared slots cost more.
    slots.assign(cap, 0);
    for (std::size_t i = 0; i < oldTags.size(); ++i)
      if (oldTags[i]) place(oldSlots[i]);
  }

  // A filled slot whose write waits for the next insertion (see insert).
  std::size_t pendingAt_ = kNoSlot;
  std::uint64_t pendingSlot_ = 0;
};

class IndexCache {
 public:
  // Per-thread objects are destroyed in the reverse order of their
  // construction, and this cache frees lists when it goes. Freeing one list
  // here first sets up the list storage's own per-thread bookkeeping, so that
  // it outlives the cache.
  IndexCache() { Value warmUp = Value::list({Value::list()}); }

  // The index of table's storage, or nullptr.
  TableIndex* find(const Value& table) {
    const void* id = table.identity();
    if (!id) return nullptr;
    if (mru_ < entries_.size() && entries_[mru_]->id == id) return touch(mru_);
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i]->id == id) return touch(i);
    return nullptr;
  }

  TableIndex* add(const Value& table, TableIndex&& idx) {
    if (entries_.size() >= kMaxIndexes) {
      std::size_t oldest = 0;
      for (std::size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i]->lastUse < entries_[oldest]->lastUse) oldest = i;
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
    entries_.push_back(std::make_unique<TableIndex>(std::move(idx)));
    TableIndex* e = touch(entries_.size() - 1);
    hold(*e, table);
    return e;
  }

  // The table has changed under the index's care: hold its new storage.
  static void hold(TableIndex& idx, const Value& table) {
    idx.snapshot = table;
    idx.id = table.identity();
  }

  void clear() { entries_.clear(); }

 private:
  TableIndex* touch(std::size_t i) {
    mru_ = i;
    entries_[i]->lastUse = ++tick_;
    return entries_[i].get();
  }

  std::vector<std::unique_ptr<TableIndex>> entries_;
  std::size_t mru_ = 0;
  std::uint64_t tick_ = 0;
};

thread_local IndexCache g_indexes;

TableIndex buildIndex(const Value& table) {
  TableIndex idx;
  std::size_t n = table.size();
  idx.reserve(n);
  const Value* d = table.elementsData();
  if (!d) return idx;  // packed: numbers only, nothing has a key
  for (std::size_t i = 0; i < n; ++i) {
    const Value& rec = d[i];
    if (!rec.isList() || rec.empty()) continue;
    Value key = rec[0];
    if (!isGuardedKey(key)) idx.insertIfNew(table, key, static_cast<std::int64_t>(i + 1));
  }
  return idx;
}

// Lets go of the index's reference before table changes, so that a table
// held only by its caller can change in place.
inline void release(TableIndex* idx) {
  if (idx) {
    idx->snapshot = Value();
    idx->id = nullptr;  // matches nothing until the table is held again
  }
}

inline void rehold(TableIndex* idx, const Value& table) {
  if (idx) IndexCache::hold(*idx, table);
}

std::int64_t lookup(const TableIndex* idx, const Value& table, const Value& key) {
  if (isGuardedKey(key)) return 0;
  if (idx) return idx->find(table, key);
  return findByKey(table, key);
}

void raiseAt(Value& table, std::int64_t pos) {
  Value* rec = table.mutableAt(static_cast<std::size_t>(pos - 1));
  if (!rec || !rec->isList() || rec->size() < 2) return;
  Value w = (*rec)[1];
  if (!w.isNumber()) return;  // a damaged record keeps what it has
  rec->set(1, Value(w.asDouble() + kWeightStep));
}

Value weightOf(const Value& record) {
  Value w = record.isList() ? record[1] : Value();
  return w.isNumber() ? w : Value(0);
}

// Weights compare as numbers; the common case of two doubles goes direct.
inline int compareWeights(const Value& a, const Value& b) {
  if (a.isDouble() && b.isDouble()) {
    double x = a.rawDouble(), y = b.rawDouble();
    if (!std::isnan(x) && !std::isnan(y)) return x < y ? -1 : (x > y ? 1 : 0);
  }
  return Value::compare(a, b);
}

int sortMode(const Value& mode) {
  if (mode == Value(1)) return 1;
  if (mode == Value(2)) return 2;
  return 0;
}

}  // namespace

bool indexedFirstKey(const Value& table, const Value& key, std::int64_t& pos) {
  if (table.size() < kIndexMinRecords) return false;
  const TableIndex* idx = g_indexes.find(table);
  if (!idx) return false;
  pos = isGuardedKey(key) ? 0 : idx->find(table, key);
  return true;
}

void dropTableIndexes() {
  g_indexes.clear();
  dropKeyedIndexes();
}

Value addWeighted(Value table, const Value& value) {
  TableIndex* idx = g_indexes.find(table);
  release(idx);
  table.push(Value::pairMoving(Value(value), Value(kWeightStep)));
  if (idx && !isGuardedKey(value)) idx->insertIfNew(table, value, static_cast<std::int64_t>(table.size()));
  rehold(idx, table);
  return table;
}

Value raiseWeight(Value table, const Value& value) {
  if (isGuardedKey(value)) return table;
  TableIndex* idx = g_indexes.find(table);
  std::int64_t pos = lookup(idx, table, value);
  if (!pos) return table;
  release(idx);
  raiseAt(table, pos);
  rehold(idx, table);
  return table;
}

std::int64_t learnValue(Value& table, const Value& value) {
  bool guarded = isGuardedKey(value);
  TableIndex* idx = g_indexes.find(table);
  if (!idx && !guarded && table.size() >= kIndexMinRecords) idx = g_indexes.add(table, buildIndex(table));
  std::uint32_t h = idx && !guarded ? hashOf(value) : 0;
  std::size_t empty = TableIndex::kNoSlot;
  std::int64_t pos = guarded ? 0 : (idx ? idx->find(table, value, h, empty) : findByKey(table, value));
  release(idx);
  if (pos) {
    raiseAt(table, pos);
  } else {
    table.push(Value::pairMoving(Value(value), Value(kWeightStep)));
    if (!guarded) {
      pos = static_cast<std::int64_t>(table.size());
      if (idx) idx->insert(h, pos, empty);
    }
  }
  rehold(idx, table);
  return pos;
}

Value addOrRaise(Value table, const Value& value) {
  learnValue(table, value);
  return table;
}

Value wordsToIndices(Value& vocabulary, const Value& tableOrVoc, const Value& words) {
  static const Value& kVoc = keepForever(Value::text("Voc"));
  std::size_t n = words.size();
  std::vector<Value> out;
  out.reserve(n);
  if (tableOrVoc == kVoc) {
    for (std::size_t i = 0; i < n; ++i) out.emplace_back(learnValue(vocabulary, words[i]));
    return Value::list(std::move(out));
  }
  if (n > 1 && tableOrVoc.size() >= kIndexMinRecords && !g_indexes.find(tableOrVoc))
    g_indexes.add(tableOrVoc, buildIndex(tableOrVoc));
  for (std::size_t i = 0; i < n; ++i) out.emplace_back(findByKey(tableOrVoc, words[i]));
  return Value::list(std::move(out));
}

Value wordsToIndices(Agent& agent, const Value& tableOrVoc, const Value& words) {
  return wordsToIndices(agent[TableId::Vocabulary], tableOrVoc, words);
}

namespace {

// A weight as a double when it converts exactly and is not NaN.
inline bool plainWeight(const Value& v, double& out) {
  if (v.isDouble()) {
    out = v.rawDouble();
    return !std::isnan(out);
  }
  if (v.isInt() && v.rawInt() > -(std::int64_t{1} << 53) && v.rawInt() < (std::int64_t{1} << 53)) {
    out = static_cast<double>(v.rawInt());
    return true;
  }
  return false;
}

// Counts over 1-based slots (a Fenwick tree).
class PrefixCounts {
 public:
  explicit PrefixCounts(std::size_t n) : t_(n + 1, 0) {}
  void add(std::size_t slot) {
    for (std::size_t i = slot; i < t_.size(); i += i & (~i + 1)) ++t_[i];
  }
  // The sum over slots 1..slot.
  std::uint32_t upTo(std::size_t slot) const {
    std::uint32_t s = 0;
    for (std::size_t i = slot; i > 0; i -= i & (~i + 1)) s += t_[i];
    return s;
  }

 private:
  std::vector<std::uint32_t> t_;
};

// Slots 0..n-1, free until taken, found by their rank among the free ones
// (a tree of counts of free slots).
class FreeSlots {
 public:
  void reset(std::size_t n) {
    leaves_ = 1;
    while (leaves_ < n) leaves_ *= 2;
    free_.assign(2 * leaves_, 0);
    for (std::size_t i = 0; i < n; ++i) free_[leaves_ + i] = 1;
    for (std::size_t i = leaves_ - 1; i >= 1; --i) free_[i] = free_[2 * i] + free_[2 * i + 1];
  }
  // Takes the free slots of ranks rank .. rank + k - 1 (from 0) and hands
  // them to take in order. Only the branches that hold them are visited.
  template <class Take>
  void takeRun(std::size_t rank, std::size_t k, Take&& take) {
    takeIn(1, 0, leaves_, rank, k, take);
  }

 private:
  template <class Take>
  void takeIn(std::size_t node, std::size_t lo, std::size_t hi, std::size_t rank, std::size_t k, Take& take) {
    if (k == 0) return;
    free_[node] -= static_cast<std::uint32_t>(k);
    if (hi - lo == 1) {
      take(lo);
      return;
    }
    const std::size_t mid = (lo + hi) / 2;
    const std::size_t inLeft = free_[2 * node];
    if (rank < inLeft) {
      const std::size_t first = std::min(k, inLeft - rank);
      takeIn(2 * node, lo, mid, rank, first, take);
      takeIn(2 * node + 1, mid, hi, 0, k - first, take);
    } else {
      takeIn(2 * node + 1, mid, hi, rank - inLeft, k, take);
    }
  }

  std::size_t leaves_ = 1;
  std::vector<std::uint32_t> free_;
};

// The order in which both exchange sorts leave records, ascending, for the
// weights w in the order their passes meet them; out[k] is the index into w
// of the record that ends at k. (Descending sorts hand in negated weights.)
//
// Records of one weight v are never exchanged with each other; they move
// past each other only when the first of them is carried forward to a
// lighter record. Only the records of weight <= v take part in that, and
// their evolution is that of the sort of those records alone: scanning them
// in order, each v joins the back of a queue, and each lighter record met
// once the queue holds a v turns the queue by one (front to back). The
// queue's order is the order in which the v's come out. So the result
// follows from the counts of lighter records between successive v's, with
// no exchange performed.
std::vector<std::uint32_t> exchangeOrder(const std::vector<double>& w) {
  const std::size_t n = w.size();
  // The distinct weights, each with its rank (from 1), and the records in
  // order of weight, those of one weight in the order met (a counting sort:
  // learned tables hold far fewer distinct weights than records).
  std::vector<std::uint32_t> rank(n);
  std::uint32_t ranks = 0;
  {
    std::size_t cap = 16;
    while (cap < 2 * n) cap *= 2;
    std::vector<std::uint32_t> slotOf(cap, 0);  // 1 + index of a distinct weight; 0 empty
    std::vector<double> distinct;
    auto bitsOf = [](double x) {
      std::uint64_t b;
      if (x == 0) x = 0;  // -0.0 weighs what 0.0 weighs
      std::memcpy(&b, &x, sizeof b);
      return b;
    };
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t b = bitsOf(w[i]);
      std::uint64_t h = b * 0x9E3779B97F4A7C15ULL;
      std::size_t at = static_cast<std::size_t>(h >> 32) & (cap - 1);
      while (slotOf[at] != 0 && bitsOf(distinct[slotOf[at] - 1]) != b) at = (at + 1) & (cap - 1);
      if (slotOf[at] == 0) {
        distinct.push_back(w[i]);
        slotOf[at] = static_cast<std::uint32_t>(distinct.size());
      }
      rank[i] = slotOf[at];  // for now: which distinct weight
    }
    std::vector<std::uint32_t> byValue(distinct.size());
    for (std::size_t k = 0; k < byValue.size(); ++k) byValue[k] = static_cast<std::uint32_t>(k);
    std::sort(byValue.begin(), byValue.end(), [&](std::uint32_t a, std::uint32_t b) { return distinct[a] < distinct[b]; });
    std::vector<std::uint32_t> rankOf(distinct.size());
    for (std::size_t k = 0; k < byValue.size(); ++k) rankOf[byValue[k]] = static_cast<std::uint32_t>(k + 1);
    for (std::size_t i = 0; i < n; ++i) rank[i] = rankOf[rank[i] - 1];
    ranks = static_cast<std::uint32_t>(distinct.size());
  }
  std::vector<std::uint32_t> firstOfRank(ranks + 2, 0);
  for (std::size_t i = 0; i < n; ++i) ++firstOfRank[rank[i] + 1];
  for (std::size_t r = 1; r < firstOfRank.size(); ++r) firstOfRank[r] += firstOfRank[r - 1];
  std::vector<std::uint32_t> byWeight(n);
  {
    std::vector<std::uint32_t> next(firstOfRank.begin(), firstOfRank.end());
    for (std::size_t i = 0; i < n; ++i) byWeight[next[rank[i]]++] = static_cast<std::uint32_t>(i);
  }
  // For each record, how many lighter ones stand before it.
  std::vector<std::uint32_t> lighterBefore(n);
  PrefixCounts counts(ranks);
  for (std::size_t i = 0; i < n; ++i) {
    lighterBefore[i] = counts.upTo(rank[i] - 1);
    counts.add(rank[i]);
  }

  std::vector<std::uint32_t> out(n);
  std::vector<std::uint32_t> insertAt;
  std::vector<std::uint32_t> placed;
  FreeSlots freeSlots;
  for (std::uint32_t r = 1; r <= ranks; ++r) {
    const std::size_t start = firstOfRank[r], end = firstOfRank[r + 1];
    const std::uint32_t* members = byWeight.data() + start;  // in the order met
    const std::size_t m = end - start;
    const std::uint64_t lighter = start;  // all lighter records, wherever they stand
    if (lighter == lighterBefore[members[0]]) {
      // No lighter record after the first of them: the queue never turns.
      std::copy(members, members + m, out.begin() + static_cast<std::ptrdiff_t>(start));
      continue;
    }
    // The queue as a ring read from its head: a record joining the back is
    // put just before the head, a turn moves the head on. Where each one was
    // put among those before it is enough to lay the ring out afterwards.
    insertAt.resize(m);
    std::uint64_t head = 0;
    for (std::size_t t = 0; t < m; ++t) {
      insertAt[t] = static_cast<std::uint32_t>(head);
      const std::uint64_t size = t + 1;
      const std::uint64_t turns =
          (t + 1 < m ? lighterBefore[members[t + 1]] : lighter) - lighterBefore[members[t]];
      std::uint64_t next = head + 1 + (turns < size ? turns : turns % size);  // below 2 * size
      head = next >= size ? next - size : next;
    }
    // The last one put is at its place among all; each earlier one takes its
    // place among the slots that the later ones left free. Records put one
    // after another with no turn between them take free places one after
    // another, so they are placed as one run.
    placed.resize(m);
    freeSlots.reset(m);
    for (std::size_t runEnd = m; runEnd > 0;) {
      std::size_t runStart = runEnd - 1;
      while (runStart > 0 && insertAt[runStart] == insertAt[runStart - 1] + 1) --runStart;
      std::size_t t = runStart;
      freeSlots.takeRun(insertAt[runStart], runEnd - runStart, [&](std::size_t slot) { placed[slot] = members[t++]; });
      runEnd = runStart;
    }
    std::uint32_t* to = out.data() + start;
    for (std::size_t k = 0; k < m; ++k) to[k] = placed[(head + k) % m];
  }
  return out;
}

}  // namespace

Value sortByWeight(Value records, const Value& mode) {
  int m = sortMode(mode);
  std::size_t n = records.size();
  if (n < 2 || m == 0) return records;
  // Exactly the exchange order of the program: the ties it leaves are part
  // of the result.
  std::vector<double> d;
  d.reserve(n);
  const Value* data = records.elementsData();  // none when packed: numbers only
  bool plain = true;
  for (std::size_t i = 0; i < n && plain; ++i) {
    double x = 0;
    plain = plainWeight(weightOf(data ? data[i] : records[i]), x);
    d.push_back(m == 2 ? -x : x);
  }
  if (plain) {
    std::vector<std::uint32_t> order = exchangeOrder(d);
    std::vector<Value> out;
    out.reserve(n);
    for (std::uint32_t k : order) out.push_back(data ? data[k] : records[k]);
    return Value::list(std::move(out));
  }
  std::vector<Value> recs;
  std::vector<Value> w;
  recs.reserve(n);
  w.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    recs.push_back(records[i]);
    w.push_back(weightOf(recs.back()));
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      int c = compareWeights(w[i], w[j]);
      if (m == 1 ? c > 0 : c < 0) {
        std::swap(recs[i], recs[j]);
        std::swap(w[i], w[j]);
      }
    }
  }
  return Value::list(std::move(recs));
}

Value sortIndicesByWeight(const Value& table, Value positions, const Value& mode) {
  int m = sortMode(mode);
  std::size_t n = positions.size();
  if (n < 2 || m == 0) return positions;
  auto weightAt = [&](const Value& p) { return p.isNumber() ? weightOf(table.at1(p.asInt())) : Value(0); };
  std::vector<double> d;
  d.reserve(n);
  bool plain = true;
  for (std::size_t i = 0; i < n && plain; ++i) {
    double x = 0;
    plain = plainWeight(weightAt(positions[i]), x);
    d.push_back(m == 2 ? -x : x);
  }
  if (plain) {
    // The first pass carries the heaviest to the front along the chain of
    // ever heavier positions; every later pass i only inserts position i
    // into the sorted front, turning each run of heavier equal weights by
    // one, as the exchange sort does for lighter records met after them.
    std::vector<std::uint32_t> met(n);
    for (std::size_t k = 0; k < n; ++k) met[k] = static_cast<std::uint32_t>(k);
    for (std::size_t j = 1; j < n; ++j) {
      if (d[met[0]] < d[met[j]]) std::swap(met[0], met[j]);
    }
    std::vector<double> dm(n);
    for (std::size_t k = 0; k < n; ++k) dm[k] = d[met[k]];
    std::vector<std::uint32_t> order = exchangeOrder(dm);
    std::vector<Value> out;
    out.reserve(n);
    for (std::uint32_t k : order) out.push_back(positions[met[k]]);
    return Value::list(std::move(out));
  }
  std::vector<Value> pos;
  std::vector<Value> w;
  pos.reserve(n);
  w.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    pos.push_back(positions[i]);
    w.push_back(weightAt(pos.back()));
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      int c = compareWeights(w[i], w[j]);
      if (m == 1 ? c < 0 : c > 0) {
        std::swap(pos[i], pos[j]);
        std::swap(w[i], w[j]);
      }
    }
  }
  return Value::list(std::move(pos));
}

Value removeDuplicates(const Value& list) {
  std::size_t n = list.size();
  if (n < 2) return list;
  std::vector<Value> out;
  out.reserve(n);
  if (n <= 16) {
    for (std::size_t i = 0; i < n; ++i) {
      Value x = list[i];
      bool seen = false;
      for (const Value& y : out)
        if (y == x) {
          seen = true;
          break;
        }
      if (!seen) out.push_back(std::move(x));
    }
  } else {
    // Equal values hash alike (3 and 3.0 included), so keeping the first of
    // each gives exactly the result of the pairwise removal.
    std::unordered_set<Value, ValueHash> seen;
    seen.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      Value x = list[i];
      if (seen.insert(x).second) out.push_back(std::move(x));
    }
  }
  if (out.size() == n) return list;
  return Value::list(std::move(out));
}

}  // namespace quenlor
