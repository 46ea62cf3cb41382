#include "core/weighted.hpp"

#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/agent.hpp"
#include "core/record_list.hpp"

namespace quenlor {

namespace {

// Below this many records a linear search beats hashing.
constexpr std::size_t kIndexMinRecords = 32;
// The mapping learns into some forty tables in turn; keep room for all of
// them so that their indexes do not push each other out.
constexpr std::size_t kMaxIndexes = 128;

// The first position of every key of one table storage. The snapshot holds a
// reference to that storage: while it is held nobody can change the storage
// in place (copy-on-write copies it first, giving a new identity), and the
// address cannot be reused by another list.
struct TableIndex {
  Value snapshot;
  std::unordered_map<Value, std::int64_t, ValueHash> first;
  std::uint64_t lastUse = 0;
};

class IndexCache {
 public:
  const TableIndex* find(const Value& table) {
    const void* id = table.identity();
    if (!id || map_.empty()) return nullptr;
    auto it = map_.find(id);
    if (it == map_.end()) return nullptr;
    it->second.lastUse = ++tick_;
    return &it->second;
  }

  // Takes the index of table out of the cache (the table is about to change).
  std::optional<TableIndex> take(const Value& table) {
    const void* id = table.identity();
    if (!id || map_.empty()) return std::nullopt;
    auto node = map_.extract(id);
    if (node.empty()) return std::nullopt;
    TableIndex idx = std::move(node.mapped());
    idx.snapshot = Value();  // the caller's reference may now be the only one
    return idx;
  }

  // Stores idx for the table that idx.snapshot now holds.
  void put(TableIndex&& idx) {
    const void* id = idx.snapshot.identity();
    if (!id) return;
    if (map_.size() >= kMaxIndexes && !map_.count(id)) evictOldest();
    idx.lastUse = ++tick_;
    map_.insert_or_assign(id, std::move(idx));
  }

  void clear() { map_.clear(); }

 private:
  void evictOldest() {
    auto oldest = map_.begin();
    for (auto it = map_.begin(); it != map_.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    map_.erase(oldest);
  }

  std::unordered_map<const void*, TableIndex> map_;
  std::uint64_t tick_ = 0;
};

thread_local IndexCache g_indexes;

TableIndex buildIndex(const Value& table) {
  TableIndex idx;
  std::size_t n = table.size();
  idx.first.reserve(n + n / 2);
  const Value* d = table.elementsData();
  if (!d) return idx;  // packed: numbers only, nothing has a key
  for (std::size_t i = 0; i < n; ++i) {
    const Value& rec = d[i];
    if (!rec.isList() || rec.empty()) continue;
    Value key = rec[0];
    if (!isGuardedKey(key)) idx.first.emplace(std::move(key), static_cast<std::int64_t>(i + 1));
  }
  return idx;
}

std::int64_t lookup(const std::optional<TableIndex>& idx, const Value& table, const Value& key) {
  if (isGuardedKey(key)) return 0;
  if (idx) {
    auto it = idx->first.find(key);
    return it == idx->first.end() ? 0 : it->second;
  }
  return findByKey(table, key);
}

void raiseAt(Value& table, std::int64_t pos) {
  Value* rec = table.mutableAt(static_cast<std::size_t>(pos - 1));
  if (!rec || !rec->isList() || rec->size() < 2) return;
  Value w = (*rec)[1];
  if (!w.isNumber()) return;  // a damaged record keeps what it has
  rec->set(1, Value(w.asDouble() + kWeightStep));
}

void putBack(std::optional<TableIndex>& idx, const Value& table) {
  if (!idx) return;
  idx->snapshot = table;
  g_indexes.put(std::move(*idx));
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
  if (isGuardedKey(key)) {
    pos = 0;
    return true;
  }
  auto it = idx->first.find(key);
  pos = it == idx->first.end() ? 0 : it->second;
  return true;
}

void dropTableIndexes() { g_indexes.clear(); }

Value addWeighted(Value table, const Value& value) {
  std::optional<TableIndex> idx = g_indexes.take(table);
  table.push(Value::list({value, Value(kWeightStep)}));
  if (idx && !isGuardedKey(value)) idx->first.emplace(value, static_cast<std::int64_t>(table.size()));
  putBack(idx, table);
  return table;
}

Value raiseWeight(Value table, const Value& value) {
  if (isGuardedKey(value)) return table;
  std::optional<TableIndex> idx = g_indexes.take(table);
  std::int64_t pos = lookup(idx, table, value);
  if (pos) raiseAt(table, pos);
  putBack(idx, table);
  return table;
}

std::int64_t learnValue(Value& table, const Value& value) {
  bool guarded = isGuardedKey(value);
  std::optional<TableIndex> idx = g_indexes.take(table);
  if (!idx && !guarded && table.size() >= kIndexMinRecords) idx = buildIndex(table);
  std::int64_t pos = guarded ? 0 : lookup(idx, table, value);
  if (pos) {
    raiseAt(table, pos);
  } else {
    table.push(Value::list({value, Value(kWeightStep)}));
    if (!guarded) {
      pos = static_cast<std::int64_t>(table.size());
      if (idx) idx->first.emplace(value, pos);
    }
  }
  putBack(idx, table);
  return pos;
}

Value addOrRaise(Value table, const Value& value) {
  learnValue(table, value);
  return table;
}

Value wordsToIndices(Value& vocabulary, const Value& tableOrVoc, const Value& words) {
  static const Value kVoc = Value::text("Voc");
  std::size_t n = words.size();
  std::vector<Value> out;
  out.reserve(n);
  if (tableOrVoc == kVoc) {
    for (std::size_t i = 0; i < n; ++i) out.emplace_back(learnValue(vocabulary, words[i]));
    return Value::list(std::move(out));
  }
  if (n > 1 && tableOrVoc.size() >= kIndexMinRecords && !g_indexes.find(tableOrVoc)) {
    std::optional<TableIndex> idx = buildIndex(tableOrVoc);
    putBack(idx, tableOrVoc);
  }
  for (std::size_t i = 0; i < n; ++i) out.emplace_back(findByKey(tableOrVoc, words[i]));
  return Value::list(std::move(out));
}

Value wordsToIndices(Agent& agent, const Value& tableOrVoc, const Value& words) {
  return wordsToIndices(agent[TableId::Vocabulary], tableOrVoc, words);
}

Value sortByWeight(Value records, const Value& mode) {
  int m = sortMode(mode);
  std::size_t n = records.size();
  if (n < 2 || m == 0) return records;
  std::vector<Value> recs;
  std::vector<Value> w;
  recs.reserve(n);
  w.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    recs.push_back(records[i]);
    w.push_back(weightOf(recs.back()));
  }
  // Exactly the exchange order of the program: the ties it leaves are part
  // of the result.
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
  std::vector<Value> pos;
  std::vector<Value> w;
  pos.reserve(n);
  w.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    pos.push_back(positions[i]);
    const Value& p = pos.back();
    w.push_back(p.isNumber() ? weightOf(table.at1(p.asInt())) : Value(0));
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
