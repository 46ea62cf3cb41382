#include "core/weighted.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/agent.hpp"
#include "core/first_position_index.hpp"
#include "core/keyed_index.hpp"
#include "core/record_list.hpp"

namespace quenlor {

namespace {

// Below this many records a linear search beats hashing.
constexpr std::size_t kIndexMinRecords = 32;

using IndexEntry = FirstPositionIndexes::Entry;

IndexEntry* indexOf(const Value& table) { return firstPositionIndexes().find(table); }

IndexEntry* addIndex(const Value& table) { return &firstPositionIndexes().add(table, FirstPositionIndex::of(table)); }

// Lets go of the index's reference before table changes, so that a table
// held only by its caller can change in place.
inline void letGo(IndexEntry* e) {
  if (e) e->letGo();
}

inline void rehold(IndexEntry* e, const Value& table) {
  if (e) e->hold(table);
}

std::int64_t lookup(const IndexEntry* e, const Value& table, const Value& key) {
  if (isGuardedKey(key)) return 0;
  if (e) return e->index.find(table, key);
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
  const IndexEntry* e = indexOf(table);
  if (!e) return false;
  pos = isGuardedKey(key) ? 0 : e->index.find(table, key);
  return true;
}

void dropTableIndexes() {
  firstPositionIndexes().clear();
  dropKeyedIndexes();
}

Value addWeighted(Value table, const Value& value) {
  IndexEntry* e = indexOf(table);
  letGo(e);
  table.push(Value::pairMoving(Value(value), Value(kWeightStep)));
  if (e) e->index.appended(table);
  rehold(e, table);
  return table;
}

Value raiseWeight(Value table, const Value& value) {
  if (isGuardedKey(value)) return table;
  IndexEntry* e = indexOf(table);
  std::int64_t pos = lookup(e, table, value);
  if (!pos) return table;
  letGo(e);
  raiseAt(table, pos);
  rehold(e, table);
  return table;
}

std::int64_t learnValue(Value& table, const Value& value) {
  bool guarded = isGuardedKey(value);
  IndexEntry* e = indexOf(table);
  if (!e && !guarded && table.size() >= kIndexMinRecords) e = addIndex(table);
  std::uint32_t h = e && !guarded ? FirstPositionIndex::hashOf(value) : 0;
  std::size_t empty = FirstPositionIndex::kNoSlot;
  std::int64_t pos = guarded ? 0 : (e ? e->index.find(table, value, h, empty) : findByKey(table, value));
  letGo(e);
  if (pos) {
    raiseAt(table, pos);
  } else {
    table.push(Value::pairMoving(Value(value), Value(kWeightStep)));
    if (guarded) {
      if (e) e->index.appended(table);
    } else {
      pos = static_cast<std::int64_t>(table.size());
      if (e) e->index.appendedNew(h, empty);
    }
  }
  rehold(e, table);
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
  if (n > 1 && tableOrVoc.size() >= kIndexMinRecords && !indexOf(tableOrVoc)) addIndex(tableOrVoc);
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
//
// The definition is the loop itself, written out as exchangeSortLoop (and
// allPairsLoop for sortIndicesByWeight) in
// tests/core/weighted_sort_differential_test.cpp. Worked through for the
// weights 2, 1, 2, 1 (records a b c d), ascending:
//   pass 1: a2 > b1, exchanged: b a c d (nothing after b1 is lighter)
//   pass 2: a2 = c2 stays; a2 > d1, exchanged: b d c a
//   pass 3: c2 = a2 stays                               result: b d c a
// A pass holds one record at its place and exchanges it for each record it
// meets that is lighter than the one it holds. A held record heavier than v
// is exchanged for a record of weight <= v only when that is the first of
// them after it, and a held record of weight <= v is never exchanged for a
// heavier one: so the records of weight <= v keep the order in which they
// follow each other, and are exchanged among themselves as in their sort
// alone. For v = 1 that is the sort of b d alone, which leaves b d. For
// v = 2 every record takes part: a joins the queue (a), b is lighter and
// turns it (a), c joins (a c), d is lighter and turns it (c a); the 2s come
// out c a, behind the lighter records, as the loop left them.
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
    // An open-address table of the weights met so far, by their bits: one
    // sort's own, gone when it ends, so none of the indexes kept beside tables.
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
      std::size_t at = static_cast<std::size_t>(hashMix(b)) & (cap - 1);
      while (slotOf[at] != 0 && bitsOf(distinct[slotOf[at] - 1]) != b) at = (at + 1) & (cap - 1);
      if (slotOf[at] == 0) {
        distinct.push_back(w[i]);
        slotOf[at] = static_cast<std::uint32_t>(distinct.size());
      }
      rank[i] = slotOf[at];  // for now: which distinct weight
    }
    std::vector<std::uint32_t> byValue(distinct.size());
    for (std::size_t k = 0; k < byValue.size(); ++k) byValue[k] = static_cast<std::uint32_t>(k);
    std::sort(byValue.begin(), byValue.end(),
              [&](std::uint32_t a, std::uint32_t b) { return distinct[a] < distinct[b]; });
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
      const std::uint64_t turns = (t + 1 < m ? lighterBefore[members[t + 1]] : lighter) - lighterBefore[members[t]];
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
  bool plain = forEachElement(records, [&](const Value& record) {
    double x = 0;
    const bool ok = plainWeight(weightOf(record), x);
    d.push_back(m == 2 ? -x : x);
    return ok;
  });
  if (plain) {
    std::vector<std::uint32_t> order = exchangeOrder(d);
    std::vector<Value> out;
    out.reserve(n);
    const Value* data = records.elementsData();  // none when packed: numbers only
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
    // For the weights 2, 1, 2, 1 (positions a b c d), ascending: pass 1
    // meets nothing heavier than a2 and leaves a b c d; pass 2 puts b1 before
    // a2 (b a c d), pass 3 leaves c2 behind a2, pass 4 puts d1 before a2
    // (b d c a): the exchange order of a b c d (see exchangeOrder).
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
