#include "reports/conflict_check.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/print_notation.hpp"
#include "core/workbench.hpp"
#include "files/safe_write.hpp"
#include "reports/logic_sentences.hpp"

namespace quenlor {

namespace {

constexpr std::string_view kComparativeHeader = "--------------------\nComparative\n--------------------\n\n";
constexpr std::string_view kDirectHeader = "---------\nDirect\n---------\n\n\n";
constexpr std::string_view kCrossHeader =
    "-----------------------------\nComparative/Direct\n-----------------------------\n\n";

enum class Verdict { None, Redundancy, Contradiction };

// A number that stands for a whole number in 32 bits (3 and 3.0 alike).
bool wholeInt32(const Value& v, std::int32_t& out) {
  if (v.isInt()) {
    if (v.rawInt() < INT32_MIN || v.rawInt() > INT32_MAX) return false;
    out = static_cast<std::int32_t>(v.rawInt());
    return true;
  }
  if (!v.isDouble() || !v.isWhole() || v.rawDouble() < INT32_MIN || v.rawDouble() > INT32_MAX) return false;
  out = static_cast<std::int32_t>(v.rawDouble());
  return true;
}

// The first position of each pair in AssociationList. Pairs of two whole
// numbers (all that the editors store) sit in a flat table keyed by the two
// numbers; anything else (a fraction, a list, a record of another length)
// is kept by value, where only a pair of such values can equal it.
class PairPositions {
 public:
  explicit PairPositions(const Value& associations) : associations_(associations) {
    const std::size_t n = associations.size();
    std::size_t capacity = 16;
    while (capacity < n + n / 2) capacity *= 2;
    mask_ = capacity - 1;
    slots_.assign(capacity, 0);
    forEachElement(associations, [&](std::size_t p, const Value& pair) {
      std::int32_t a, b;
      if (!intPair(pair, a, b)) {
        others_.try_emplace(pair, static_cast<std::uint32_t>(p + 1));
        return;
      }
      const std::uint64_t hash = hashMix(keyOf(a, b));
      std::size_t at = static_cast<std::size_t>(hash) & mask_;
      for (; slots_[at] != 0; at = (at + 1) & mask_)
        if (tagOf(slots_[at]) == tagOf(hash) && holds(positionOf(slots_[at]), a, b)) break;
      if (slots_[at] == 0) slots_[at] = (hash & kTagBits) | (p + 1);
    });
  }
  // The position of the first pair {a, b}; 0 when there is none.
  std::int64_t of(const Value& a, const Value& b) const {
    std::int32_t x, y;
    if (wholeInt32(a, x) && wholeInt32(b, y)) {
      const std::uint64_t hash = hashMix(keyOf(x, y));
      for (std::size_t at = static_cast<std::size_t>(hash) & mask_; slots_[at] != 0; at = (at + 1) & mask_)
        if (tagOf(slots_[at]) == tagOf(hash) && holds(positionOf(slots_[at]), x, y)) return positionOf(slots_[at]);
      return 0;
    }
    if (others_.empty()) return 0;
    const auto it = others_.find(Value::list({a, b}));
    return it == others_.end() ? 0 : it->second;
  }

 private:
  // A slot: the high half of its key's hash, then the pair's position (0: free).
  static constexpr std::uint64_t kTagBits = 0xFFFFFFFF00000000ULL;
  static std::uint64_t tagOf(std::uint64_t bits) { return bits & kTagBits; }
  static std::uint32_t positionOf(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }
  static bool intPair(const Value& pair, std::int32_t& a, std::int32_t& b) {
    if (!pair.isList() || pair.size() != 2) return false;
    if (!pair.elementsData()) {  // packed: integers only
      const std::int64_t x = pair.intAt(0), y = pair.intAt(1);
      if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return false;
      a = static_cast<std::int32_t>(x), b = static_cast<std::int32_t>(y);
      return true;
    }
    return wholeInt32(pair.elementsData()[0], a) && wholeInt32(pair.elementsData()[1], b);
  }
  // Whether the pair at a position is {a, b} (the tags of two keys can agree).
  bool holds(std::uint32_t position, std::int32_t a, std::int32_t b) const {
    std::int32_t x, y;
    return intPair(associations_[position - 1], x, y) && x == a && y == b;
  }
  static std::uint64_t keyOf(std::int32_t a, std::int32_t b) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
  }

  const Value& associations_;
  std::vector<std::uint64_t> slots_;
  std::size_t mask_ = 0;
  std::unordered_map<Value, std::uint32_t, ValueHash> others_;
};

bool isCode(const Value& code, int c) { return code.isNumber() && code == Value(c); }

// A Comparative entry as the check sees it. What the cross-reference needs
// of an entry is read with it, so that it need not come back to a large
// table's rows once they have left the cache.
struct ComparativeInfo {
  bool judged = false;         // the statement row is {code, A, B, C} with three word lists
  bool conditions = false;     // element 2 is not blank
  std::uint8_t crossCode = 0;  // the code when it is 8 or 11, else 0
  // The positions of the association pairs {a, c} and {c, a} of the first
  // words of A and C (0: none, or no first word), when they are asked for.
  std::uint32_t pairAC = 0, pairCA = 0;
  const Value* row = nullptr;   // {code, A, B, C} in place in the table, when judged
  std::uint64_t groupHash = 0;  // of the word groups {A, B, C}
  const Value& code() const { return row[0]; }
};

bool sameGroups(const Value* a, const Value* b) { return a[1] == b[1] && a[2] == b[2] && a[3] == b[3]; }

// Entries are read in place (no copies), which keeps large tables in cache.
ComparativeInfo comparativeInfo(const Value& entry, const PairPositions* pairs) {
  ComparativeInfo info;
  const Value* fields = entry.elementsData();
  if (!fields || entry.empty()) return info;
  const Value* row = fields[0].elementsData();
  info.judged =
      row && fields[0].size() == 4 && row[0].isNumber() && row[1].isList() && row[2].isList() && row[3].isList();
  if (!info.judged) return info;
  info.row = row;
  info.groupHash = (row[1].hash() * 31 + row[2].hash()) * 31 + row[3].hash();
  info.conditions = entry.size() >= 2 && fields[1].isList() && !fields[1].empty();
  info.crossCode = isCode(row[0], 8) ? 8 : isCode(row[0], 11) ? 11 : 0;
  // An entry without a first A or C word names no association pair.
  if (pairs && !row[1].empty() && !row[3].empty()) {
    const Value a = row[1][0], c = row[3][0];
    info.pairAC = static_cast<std::uint32_t>(pairs->of(a, c));
    info.pairCA = static_cast<std::uint32_t>(pairs->of(c, a));
  }
  return info;
}

// Starts loading a list's storage (nothing for a number or a short list
// kept in place).
void fetch(const Value& v) {
  if (const void* storage = v.identity()) __builtin_prefetch(storage);
  // A function that only prefetches counts as free of effects, and its calls
  // would be dropped: this marks it as doing something.
  asm volatile("");
}

// Starts loading the lists `depth` levels below v (the first few elements
// of each level), when the levels above are in the cache already.
void fetchLevel(const Value& v, int depth) {
  if (depth == 0) {
    fetch(v);
    return;
  }
  const Value* elements = v.elementsData();
  if (!elements) return;
  const std::size_t n = std::min<std::size_t>(v.size(), 4);
  for (std::size_t k = 0; k < n; ++k)
    if (elements[k].isList()) fetchLevel(elements[k], depth - 1);
}

// A large table lies all over the heap: the entries a few places ahead are
// fetched level by level (entry, its rows, their word lists) so that each
// entry is in the cache when it is read, instead of one miss after another.
constexpr std::size_t kAhead = 8;

// pairs: where the cross-reference looks its association pairs up (nullptr
// when it does not run).
std::vector<ComparativeInfo> comparativeInfos(const Agent& agent, const PairPositions* pairs) {
  const Value& table = agent[TableId::ComparativeLogic];
  std::vector<ComparativeInfo> out;
  out.reserve(table.size());
  const Value* entries = table.elementsData();  // nullptr when packed: numbers have nothing to fetch
  const std::size_t ahead = entries ? table.size() : 0;
  Value rowRoom, wordsRoom;  // a packed element read here is a number: fetching it does nothing
  forEachElement(table, [&](std::size_t k, const Value& entry) {
    if (k + 3 * kAhead < ahead) fetch(entries[k + 3 * kAhead]);
    if (k + 2 * kAhead < ahead) fetch(elementRef(entries[k + 2 * kAhead], 0, rowRoom));
    if (k + kAhead < ahead) {
      const Value& row = elementRef(entries[k + kAhead], 0, rowRoom);
      for (std::size_t f = 1; f <= 3; ++f) fetch(elementRef(row, f, wordsRoom));
    }
    out.push_back(comparativeInfo(entry, pairs));
  });
  return out;
}

// The Direct entries as the check sees them: the form and code of each one's
// leading row, and, for every association index, the ascending list of the
// entries whose leading row holds it (each entry once). Equal indexes share
// one key: a whole number from 0 to the size of AssociationList is its own
// key (all that the editors store), anything else (a fraction, a list, a
// number outside) gets a key of its own by value.
struct DirectTables {
  static constexpr std::uint8_t kJudged = 1, kFull = 2;
  std::vector<std::uint8_t> shape;       // kJudged: the leading row is {code, list of indexes}
  std::vector<std::uint8_t> code;        // the leading row's code when it is 1 to 5, else 0
  std::vector<std::uint32_t> start;      // entries + 1 offsets into keys and slots
  std::vector<std::uint32_t> keys;       // the key of each index of each leading row
  std::vector<std::uint32_t> slots;      // where its entry stands in that key's list
  std::vector<std::uint32_t> listStart;  // keys + 1 offsets into lists
  std::vector<std::uint32_t> lists;      // entries (1-based), ascending per key
  std::size_t plainKeys = 0;             // keys 0 .. plainKeys-1 are the whole numbers themselves
  std::unordered_map<Value, std::uint32_t, ValueHash> otherKeys;

  bool judged(std::size_t k) const { return shape[k] & kJudged; }
  bool full(std::size_t k) const { return shape[k] & kFull; }
  static constexpr std::uint32_t kNoKey = UINT32_MAX;
  // The key of a whole number, kNoKey when no leading row holds it.
  std::uint32_t keyOf(std::int64_t x) const {
    if (x >= 0 && static_cast<std::uint64_t>(x) < plainKeys) return static_cast<std::uint32_t>(x);
    const auto it = otherKeys.find(Value(x));
    return it == otherKeys.end() ? kNoKey : it->second;
  }
  // The entries whose leading row holds key, ascending.
  const std::uint32_t* listBegin(std::uint32_t key) const { return lists.data() + listStart[key]; }
  const std::uint32_t* listEnd(std::uint32_t key) const { return lists.data() + listStart[key + 1]; }
};

// A number's key when it is a whole number below `plain`; plain otherwise.
std::size_t plainKey(const Value& x, std::size_t plain) {
  if (x.isInt()) {
    const std::int64_t k = x.rawInt();
    return k >= 0 && static_cast<std::uint64_t>(k) < plain ? static_cast<std::size_t>(k) : plain;
  }
  if (x.isDouble() && x.isWhole()) {
    const double d = x.rawDouble();
    return d >= 0 && d < static_cast<double>(plain) ? static_cast<std::size_t>(d) : plain;
  }
  return plain;
}

std::uint8_t directCode(const Value& code) {
  if (!code.isNumber() || !code.isWhole()) return 0;
  const std::int64_t c = code.asInt();
  return c >= 1 && c <= 5 ? static_cast<std::uint8_t>(c) : 0;
}

void readDirect(const Agent& agent, DirectTables& direct) {
  const Value& table = agent[TableId::DirectLogic];
  const std::size_t n = table.size();
  direct.shape.assign(n, 0);
  direct.code.assign(n, 0);
  direct.start.reserve(n + 1);
  direct.plainKeys = agent[TableId::AssociationList].size() + 1;
  std::uint32_t nextKey = static_cast<std::uint32_t>(direct.plainKeys);
  const Value* entries = table.elementsData();
  const std::size_t ahead = entries ? n : 0;
  // An entry's first element, or for a full entry {statements, conditions}
  // the first statement. An element not kept in place is read into a room
  // (a number, which is no row and fetches nothing).
  Value firstRoom, rowRoom, indexesRoom;
  auto leadingRow = [&firstRoom, &rowRoom](const Value& entry) -> const Value& {
    const Value& first = elementRef(entry, 0, firstRoom);
    return entry.size() == 2 ? elementRef(first, 0, rowRoom) : first;
  };
  forEachElement(table, [&](std::size_t k, const Value& entry) {
    if (k + 3 * kAhead < ahead) fetch(entries[k + 3 * kAhead]);
    if (k + 2 * kAhead < ahead) fetch(elementRef(entries[k + 2 * kAhead], 0, firstRoom));
    if (k + kAhead < ahead) fetch(elementRef(leadingRow(entries[k + kAhead]), 1, indexesRoom));
    direct.start.push_back(static_cast<std::uint32_t>(direct.keys.size()));
    if (!entry.isList()) return;
    const bool full = entry.size() == 2;
    const Value& row = leadingRow(entry);
    const Value* fields = row.elementsData();
    if (!fields || row.size() < 2 || !fields[0].isNumber() || !fields[1].isList()) {
      direct.shape[k] = full ? DirectTables::kFull : 0;
      return;
    }
    direct.shape[k] = static_cast<std::uint8_t>(DirectTables::kJudged | (full ? DirectTables::kFull : 0));
    direct.code[k] = directCode(fields[0]);
    forEachElement(fields[1], [&](const Value& index) {
      std::size_t key = plainKey(index, direct.plainKeys);
      if (key == direct.plainKeys) {
        const auto [it, added] = direct.otherKeys.try_emplace(index, nextKey);
        if (added) ++nextKey;
        key = it->second;
      }
      direct.keys.push_back(static_cast<std::uint32_t>(key));
    });
  });
  direct.start.push_back(static_cast<std::uint32_t>(direct.keys.size()));

  // The lists by key: counted, then filled in entry order.
  const std::size_t keyCount = nextKey;
  std::vector<std::uint32_t> last(keyCount, 0);  // the last entry counted under a key (1-based)
  direct.listStart.assign(keyCount + 1, 0);
  for (std::size_t k = 0; k < n; ++k)
    for (std::uint32_t t = direct.start[k]; t < direct.start[k + 1]; ++t) {
      const std::uint32_t key = direct.keys[t];
      if (last[key] == k + 1) continue;
      last[key] = static_cast<std::uint32_t>(k + 1);
      ++direct.listStart[key + 1];
    }
  for (std::size_t key = 0; key < keyCount; ++key) direct.listStart[key + 1] += direct.listStart[key];
  direct.lists.resize(direct.listStart[keyCount]);
  direct.slots.resize(direct.keys.size());
  std::vector<std::uint32_t> fill(direct.listStart.begin(), direct.listStart.end() - 1);
  std::fill(last.begin(), last.end(), 0);
  for (std::size_t k = 0; k < n; ++k)
    for (std::uint32_t t = direct.start[k]; t < direct.start[k + 1]; ++t) {
      const std::uint32_t key = direct.keys[t];
      if (last[key] == k + 1) {  // the entry holds the index twice: its one place
        direct.slots[t] = fill[key] - 1;
        continue;
      }
      last[key] = static_cast<std::uint32_t>(k + 1);
      direct.slots[t] = fill[key];
      direct.lists[fill[key]++] = static_cast<std::uint32_t>(k + 1);
    }
}

// Whether a later entry's code contradicts the earlier entry's code.
bool comparativeContradicts(const Value& earlier, const Value& later) {
  auto laterIs = [&](std::initializer_list<int> codes) {
    for (int c : codes)
      if (isCode(later, c)) return true;
    return false;
  };
  if (isCode(earlier, 8)) return !laterIs({8, 11});
  if (isCode(earlier, 6)) return laterIs({7, 8});
  if (isCode(earlier, 7)) return laterIs({6, 8});
  if (isCode(earlier, 9)) return laterIs({10, 11});
  if (isCode(earlier, 10)) return laterIs({9, 11});
  if (isCode(earlier, 11)) return laterIs({9, 10});
  return false;
}

// What the sections read of the tables, read once for all of them.
struct CheckTables {
  std::vector<ComparativeInfo> comparative;
  DirectTables direct;
};

// A pair of entries that conflict (positions 1-based, each in its own table).
struct Finding {
  std::uint32_t first, second;
  Verdict verdict;
};

void comparativeFindings(const CheckTables& tables, std::vector<Finding>& out) {
  const std::vector<ComparativeInfo>& entries = tables.comparative;
  // Each judged entry's next later entry with the same hash of its word
  // groups (0: none): the chain from an entry holds every later candidate,
  // ascending, and most entries have none.
  // Built from the last entry back: a table of the nearest later entry
  // seen under each hash.
  std::vector<std::uint32_t> next(entries.size() + 1, 0);
  {
    // The slots hold positions alone (0: free); a slot's hash is its entry's.
    std::size_t capacity = 16;
    while (capacity < entries.size() + entries.size() / 2) capacity *= 2;
    const std::size_t mask = capacity - 1;
    std::vector<std::uint32_t> latest(capacity, 0);
    for (std::size_t j = entries.size(); j >= 1; --j) {
      if (!entries[j - 1].judged) continue;
      const std::uint64_t hash = entries[j - 1].groupHash;
      std::uint64_t mixed = (hash ^ (hash >> 31)) * 0x9E3779B97F4A7C15ULL;
      std::size_t at = static_cast<std::size_t>(mixed >> 20) & mask;
      while (latest[at] != 0 && entries[latest[at] - 1].groupHash != hash) at = (at + 1) & mask;
      next[j] = latest[at];
      latest[at] = static_cast<std::uint32_t>(j);
    }
  }
  for (std::size_t i = 1; i <= entries.size(); ++i) {
    if (!next[i]) continue;
    const ComparativeInfo& first = entries[i - 1];
    if (first.conditions) continue;
    for (std::size_t j = next[i]; j != 0; j = next[j]) {
      const ComparativeInfo& second = entries[j - 1];
      if (!sameGroups(first.row, second.row)) continue;
      Verdict verdict = Verdict::None;
      if (first.code() == second.code())
        verdict = Verdict::Redundancy;
      else if (comparativeContradicts(first.code(), second.code()))
        verdict = Verdict::Contradiction;
      if (verdict != Verdict::None)
        out.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), verdict});
    }
  }
}

// The verdict of an absolute Is Always (4) or Is Never (5) entry against a
// later entry of the given form and leading code.
Verdict directVerdict(std::uint8_t firstCode, bool laterFull, std::uint8_t laterCode) {
  const bool never = firstCode == 5;
  if (laterFull) {
    if (laterCode == 1) return never ? Verdict::Contradiction : Verdict::Redundancy;
    if (laterCode == 2) return never ? Verdict::Redundancy : Verdict::Contradiction;
  } else {
    if (laterCode == 4) return never ? Verdict::Contradiction : Verdict::Redundancy;
    if (laterCode == 5) return never ? Verdict::Redundancy : Verdict::Contradiction;
  }
  return Verdict::None;
}

void directFindings(const CheckTables& tables, std::vector<Finding>& out) {
  const DirectTables& direct = tables.direct;
  const std::size_t n = direct.shape.size();
  for (std::size_t i = 1; i <= n; ++i) {
    const std::uint8_t code = direct.code[i - 1];
    if (!direct.judged(i - 1) || direct.full(i - 1) || (code != 4 && code != 5)) continue;
    // For each index in the row's order, the later entries that hold it.
    for (std::uint32_t t = direct.start[i - 1]; t < direct.start[i]; ++t) {
      const std::uint32_t key = direct.keys[t];
      for (const std::uint32_t* l = direct.lists.data() + direct.slots[t] + 1; l != direct.listEnd(key); ++l) {
        const Verdict verdict = directVerdict(code, direct.full(*l - 1), direct.code[*l - 1]);
        if (verdict != Verdict::None) out.push_back({static_cast<std::uint32_t>(i), *l, verdict});
      }
    }
  }
}

// comparativeCode: 8, 11 or 0 for any other code.
Verdict crossVerdict(bool full, std::uint8_t directCode, std::uint8_t comparativeCode) {
  if (full) {
    if (directCode == 1) {
      if (comparativeCode == 8) return Verdict::Redundancy;
      if (comparativeCode == 11) return Verdict::None;
      return Verdict::Contradiction;
    }
    if (directCode == 2) return comparativeCode == 8 ? Verdict::Contradiction : Verdict::None;
    return Verdict::None;
  }
  if (directCode == 4)
    return comparativeCode == 8 || comparativeCode == 11 ? Verdict::Redundancy : Verdict::Contradiction;
  if (directCode == 5) return comparativeCode == 8 ? Verdict::Contradiction : Verdict::None;
  return Verdict::None;
}

void crossFindings(const CheckTables& tables, std::vector<Finding>& out) {
  const std::vector<ComparativeInfo>& comparative = tables.comparative;
  const DirectTables& direct = tables.direct;
  if (comparative.empty() || direct.shape.empty()) return;
  // The entries whose leading row holds a position (none for 0, no pair).
  auto holding = [&](std::int64_t position) -> std::pair<const std::uint32_t*, const std::uint32_t*> {
    const std::uint32_t key = position == 0 ? DirectTables::kNoKey : direct.keyOf(position);
    if (key == DirectTables::kNoKey) return {nullptr, nullptr};
    return {direct.listBegin(key), direct.listEnd(key)};
  };

  for (std::size_t i = 1; i <= comparative.size(); ++i) {
    const ComparativeInfo& entry = comparative[i - 1];
    if (!entry.judged) continue;
    auto [p, pEnd] = holding(entry.pairAC);
    auto [q, qEnd] = holding(entry.pairCA);
    // The entries that hold either position, ascending, each once.
    while (p != pEnd || q != qEnd) {
      std::uint32_t h;
      if (q == qEnd || (p != pEnd && *p < *q))
        h = *p++;
      else if (p == pEnd || *q < *p)
        h = *q++;
      else
        h = (++q, *p++);
      const bool full = direct.full(h - 1);
      if (entry.conditions && full) continue;
      const Verdict verdict = crossVerdict(full, direct.code[h - 1], entry.crossCode);
      if (verdict != Verdict::None) out.push_back({static_cast<std::uint32_t>(i), h, verdict});
    }
  }
}

// Starts loading the AssociationList pairs that a Direct entry's rows name
// ({row} or {rows, rows}, a row {code, indexes}), once its lists are in the
// cache: the sentence looks up both words of each pair.
void fetchAssociations(const Value& entry, const Value* pairs, std::size_t count) {
  auto row = [&](const Value& r) {
    const Value* fields = r.elementsData();
    if (!fields || r.size() < 2 || !fields[1].isList()) return;
    const Value& indexes = fields[1];
    const std::size_t n = std::min<std::size_t>(indexes.size(), 8);
    for (std::size_t t = 0; t < n; ++t) {
      const std::int64_t a = indexes.intAt(t);
      if (a >= 1 && static_cast<std::uint64_t>(a) <= count) __builtin_prefetch(pairs + (a - 1));
    }
  };
  const Value* parts = entry.elementsData();
  if (!parts) return;
  if (entry.size() != 2) {
    row(parts[0]);
    return;
  }
  for (std::size_t side = 0; side < 2; ++side)
    if (const Value* rows = parts[side].elementsData())
      for (std::size_t k = 0; k < std::min<std::size_t>(parts[side].size(), 4); ++k) row(rows[k]);
}

// The sentences of the entries that findings name, rendered in table order
// (one walk through the table's storage rather than a jump per finding)
// into one text, with the number of bytes the findings will copy of them.
class Sentences {
  static constexpr std::size_t kSample = 32;

 public:
  Sentences(const Agent& agent, TableId table, int levels) : agent_(agent), table_(table), levels_(levels) {}
  // One more quote of the entry at a position.
  void want(std::uint32_t position) {
    if (position > uses_.size()) uses_.resize(position, 0);
    ++uses_[position - 1];
  }
  void render() {
    const Value& table = agent_[table_];
    std::vector<std::uint32_t> which;
    for (std::size_t k = 0; k < uses_.size(); ++k)
      if (uses_[k]) which.push_back(static_cast<std::uint32_t>(k));
    // Sentence k is text_[from_[k], from_[k + 1]); an entry not wanted has none.
    from_.assign(uses_.size() + 1, 0);
    const Value& associations = agent_[TableId::AssociationList];
    const Value* pairs = table_ == TableId::DirectLogic ? associations.elementsData() : nullptr;
    const Value* entries = table.elementsData();
    Value room;
    std::size_t next = 0;  // the first position whose start is not written yet
    for (std::size_t q = 0; q < which.size(); ++q) {
      if (entries) {
        for (int level = 0; level <= levels_; ++level) {
          const std::size_t ahead = q + static_cast<std::size_t>(levels_ + 1 - level) * kAhead;
          if (ahead < which.size()) fetchLevel(entries[which[ahead]], level);
        }
        if (pairs && q + kAhead / 2 < which.size())
          fetchAssociations(entries[which[q + kAhead / 2]], pairs, associations.size());
      }
      const std::uint32_t k = which[q];
      for (; next <= k; ++next) from_[next] = text_.size();
      const Value& entry = elementRef(table, k, room);
      if (table_ == TableId::DirectLogic)
        appendDirectSentence(text_, agent_, entry);
      else
        appendComparativeSentence(text_, agent_, entry);
      quoted_ += uses_[k] * (text_.size() - from_[k]);
      // Room for the rest at a little over the length so far, instead of
      // copying the text each time it doubles.
      if (q + 1 == kSample && which.size() > kSample)
        text_.reserve(text_.size() + (which.size() - kSample) * (text_.size() / kSample + 8));
    }
    for (; next < from_.size(); ++next) from_[next] = text_.size();
  }
  // The sentence of the entry at a wanted position.
  std::string_view of(std::uint32_t position) const {
    return std::string_view(text_).substr(from_[position - 1], from_[position] - from_[position - 1]);
  }
  // The bytes of all the quotes of the sentences.
  std::size_t quoted() const { return quoted_; }
  // Starts loading where the sentence of a position starts (stage 0), or
  // its text (stage 1, once the start is in the cache).
  void fetch(std::uint32_t position, int stage) const {
    if (stage == 0)
      __builtin_prefetch(from_.data() + (position - 1));
    else
      __builtin_prefetch(text_.data() + from_[position - 1]);
  }

 private:
  const Agent& agent_;
  TableId table_;
  int levels_;
  std::vector<std::uint32_t> uses_;
  std::string text_;
  std::vector<std::size_t> from_;
  std::size_t quoted_ = 0;
};

constexpr std::string_view kContradiction = "Conflict Type: Contradiction\nConflict Between Fields: ";
constexpr std::string_view kRedundancy = "Conflict Type: Redundancy\nConflict Between Fields: ";

// The findings of a section as the report writes them.
struct Section {
  std::string_view firstTable, secondTable;  // "ComparativeLogic" or "DirectLogic"
  const Sentences* firstSentences;
  const Sentences* secondSentences;
  const std::vector<Finding>* findings;
};

std::size_t digits(std::uint32_t v) {
  std::size_t d = 1;
  while (v >= 10) v /= 10, ++d;
  return d;
}

// The size of a section's findings without the quoted sentences.
std::size_t framingSize(const Section& s) {
  std::size_t size = 0;
  for (const Finding& f : *s.findings)
    size += (f.verdict == Verdict::Contradiction ? kContradiction : kRedundancy).size() + s.firstTable.size() +
            s.secondTable.size() + 2 * (digits(f.first) + digits(f.second)) + 29;
  return size;
}

void appendSection(std::string& out, const Section& s) {
  char is[16], js[16];
  const std::vector<Finding>& findings = *s.findings;
  // The quoted sentences jump about the texts of a large table: they are
  // fetched a few findings ahead.
  for (std::size_t q = 0; q < findings.size(); ++q) {
    if (q + 2 * kAhead < findings.size()) {
      s.firstSentences->fetch(findings[q + 2 * kAhead].first, 0);
      s.secondSentences->fetch(findings[q + 2 * kAhead].second, 0);
    }
    if (q + kAhead < findings.size()) {
      s.firstSentences->fetch(findings[q + kAhead].first, 1);
      s.secondSentences->fetch(findings[q + kAhead].second, 1);
    }
    const Finding& f = findings[q];
    const std::string_view i(is, static_cast<std::size_t>(std::to_chars(is, is + sizeof is, f.first).ptr - is));
    const std::string_view j(js, static_cast<std::size_t>(std::to_chars(js, js + sizeof js, f.second).ptr - js));
    out += f.verdict == Verdict::Contradiction ? kContradiction : kRedundancy;
    out.append(s.firstTable).append("[").append(i).append("] and ");
    out.append(s.secondTable).append("[").append(j).append("]\n");
    out.append("Field ").append(i).append(": ").append(s.firstSentences->of(f.first)).append("\n");
    out.append("Field ").append(j).append(": ").append(s.secondSentences->of(f.second)).append("\n\n");
  }
}

}  // namespace

std::string checkLogicConflicts(const Agent& agent, int kind) {
  if (kind < 0 || kind > 2) return {};
  // The findings first, from compact tables; then the sentences they need,
  // each rendered once, in table order; then the text, in the sections'
  // order, into room of its final size.
  std::vector<Finding> direct, comparative, crossed;
  {
    // Let go before the sentences and the text take their room, which is
    // then this room again rather than fresh memory.
    CheckTables tables;
    const bool cross = kind == 2 && !agent[TableId::DirectLogic].empty();
    const std::optional<PairPositions> pairs =
        cross ? std::optional<PairPositions>(std::in_place, agent[TableId::AssociationList]) : std::nullopt;
    if (kind == 0 || kind == 2) tables.comparative = comparativeInfos(agent, pairs ? &*pairs : nullptr);
    if (kind == 1 || kind == 2) readDirect(agent, tables.direct);
    if (kind == 1 || kind == 2) directFindings(tables, direct);
    if (kind == 0 || kind == 2) comparativeFindings(tables, comparative);
    if (kind == 2) crossFindings(tables, crossed);
  }

  // A Direct entry is {rows, rows} or {row}: its index lists lie three
  // levels down; a Comparative entry's word lists two (three for conditions).
  Sentences directSentences(agent, TableId::DirectLogic, 3), comparativeSentences(agent, TableId::ComparativeLogic, 3);
  for (const Finding& f : direct) directSentences.want(f.first), directSentences.want(f.second);
  for (const Finding& f : comparative) comparativeSentences.want(f.first), comparativeSentences.want(f.second);
  for (const Finding& f : crossed) comparativeSentences.want(f.first), directSentences.want(f.second);
  directSentences.render();
  comparativeSentences.render();

  const Section directSection{"DirectLogic", "DirectLogic", &directSentences, &directSentences, &direct};
  const Section comparativeSection{"ComparativeLogic", "ComparativeLogic", &comparativeSentences, &comparativeSentences,
                                   &comparative};
  const Section crossSection{"ComparativeLogic", "DirectLogic", &comparativeSentences, &directSentences, &crossed};
  std::string out;
  out.reserve(kDirectHeader.size() + kComparativeHeader.size() + kCrossHeader.size() + 5 + framingSize(directSection) +
              framingSize(comparativeSection) + framingSize(crossSection) + directSentences.quoted() +
              comparativeSentences.quoted());
  switch (kind) {
    case 0:
      out += kComparativeHeader;
      appendSection(out, comparativeSection);
      break;
    case 1:
      out += kDirectHeader;
      appendSection(out, directSection);
      break;
    default:
      out += kDirectHeader;
      appendSection(out, directSection);
      out += "\n\n";
      out += kComparativeHeader;
      appendSection(out, comparativeSection);
      out += "\n\n\n";
      out += kCrossHeader;
      appendSection(out, crossSection);
      break;
  }
  return out;
}

Value reportDateList(const DateTime& at) {
  using namespace std::chrono;
  const year_month_day date{year{at.year}, month{static_cast<unsigned>(at.month)}, day{static_cast<unsigned>(at.day)}};
  const sys_days days{date};
  const int weekdayNumber = static_cast<int>(weekday{days}.c_encoding()) + 1;  // 1 Sunday
  const int dayOfYear = static_cast<int>((days - sys_days{year_month_day{year{at.year}, January, day{1}}}).count()) + 1;
  return Value::list({at.year, at.month, at.day, at.hour, at.minute, at.second, weekdayNumber, dayOfYear});
}

std::string conflictReportText(const Agent& agent, int kind, const DateTime& at) {
  // The date is taken before the check runs, as the header says when it began.
  std::string out = "Logic Conflict Report\nDate Stamp: ";
  out += valueToText(reportDateList(at));
  out += "\n\n\n";
  out += checkLogicConflicts(agent, kind);
  return out;
}

std::string conflictReportPath(const std::string& programFolder) {
  return (std::filesystem::path(programFolder) / kConflictReportFileName).string();
}

bool writeConflictReport(Workbench& wb, const std::string& programFolder, int kind) {
  const std::string text = conflictReportText(wb.agent, kind, wb.clock().now());
  const std::string path = conflictReportPath(programFolder);
  std::string reason;
  if (writeFileSafely(path, text, &reason)) return true;
  wb.logMessageBox("Could not write the logic conflict report \"" + path + "\": " + reason + ".", "Can't Write Report");
  return false;
}

}  // namespace quenlor
