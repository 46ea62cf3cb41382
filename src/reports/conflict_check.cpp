#include "reports/conflict_check.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <compare>
#include <cstdint>
#include <vector>

#include "core/print_notation.hpp"
#include "core/workbench.hpp"
#include "files/safe_write.hpp"
#include "reports/logic_sentences.hpp"

namespace quenlor {

namespace {

constexpr std::string_view kComparativeHeader =
    "--------------------\nComparative\n--------------------\n\n";
constexpr std::string_view kDirectHeader = "---------\nDirect\n---------\n\n\n";
constexpr std::string_view kCrossHeader =
    "-----------------------------\nComparative/Direct\n-----------------------------\n\n";

enum class Verdict { None, Redundancy, Contradiction };

using Positions = std::vector<std::size_t>;  // 1-based, ascending

// Positions by the hash of a key, sorted by hash and then position: a lookup
// gives the positions whose key may equal the one asked for, ascending, and
// the caller confirms each. Flat arrays rather than a map of values or of
// nodes, so that large tables stay cheap to index (and in the cache).
class HashIndex {
 public:
  void add(std::uint64_t hash, std::size_t position) { rows_.push_back({hash, position}); }
  void seal() {
    std::sort(rows_.begin(), rows_.end());
    rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
    std::size_t groups = 0;
    for (std::size_t k = 0; k < rows_.size(); ++k)
      if (k == 0 || rows_[k].hash != rows_[k - 1].hash) ++groups;
    std::size_t capacity = 16;
    while (capacity < groups + groups / 2) capacity *= 2;
    mask_ = capacity - 1;
    slots_.assign(capacity, Slot{});
    for (std::size_t k = 0; k < rows_.size();) {
      std::size_t end = k + 1;
      while (end < rows_.size() && rows_[end].hash == rows_[k].hash) ++end;
      std::size_t at = slotOf(rows_[k].hash);
      while (slots_[at].end != 0) at = (at + 1) & mask_;
      slots_[at] = {rows_[k].hash, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(end)};
      k = end;
    }
  }
  // The positions after `after` (0 for all) filed under hash, ascending.
  template <class Visit>
  void visit(std::uint64_t hash, std::size_t after, Visit visit) const {
    if (slots_.empty()) return;
    for (std::size_t at = slotOf(hash); slots_[at].end != 0; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.hash != hash) continue;
      const auto first = rows_.begin() + slot.start, end = rows_.begin() + slot.end;
      auto it = first;
      // Most groups hold a position or two: a short walk beats a search.
      if (end - first > 8)
        it = std::upper_bound(first, end, Row{hash, after});
      else
        while (it != end && it->position <= after) ++it;
      for (; it != end; ++it) visit(it->position);
      return;
    }
  }

 private:
  struct Row {
    std::uint64_t hash;
    std::size_t position;
    auto operator<=>(const Row&) const = default;
  };
  // A group of equal hashes: rows [start, end); end 0 marks a free slot.
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t start = 0, end = 0;
  };
  std::size_t slotOf(std::uint64_t hash) const {
    hash ^= hash >> 31;
    hash *= 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(hash >> 20) & mask_;
  }
  std::vector<Row> rows_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

// Direct entries filed under the hashes of their association indexes, filed
// from the last entry back: each filing links to the nearest later entry
// filed under the same hash, so the later candidates of an entry's index are
// a walk along its links (ascending, each entry once), and the table of
// hashes gives the earliest entry filed under a hash for the lookups of
// others.
class Filings {
 public:
  // Files entry (1-based) under the hash of its index x; entries come in
  // descending order. An entry filed twice under one hash gets its first
  // filing back.
  std::uint32_t file(std::uint64_t hash, std::uint32_t entry, const Value& x) {
    if ((count_ + 1) * 3 > slots_.size() * 2) grow();
    Slot& slot = slots_[find(hash)];
    if (slot.filing != 0 && filings_[slot.filing].entry == entry) return slot.filing;
    if (slot.filing == 0) ++count_;
    const auto filing = static_cast<std::uint32_t>(filings_.size());
    filings_.push_back({x.isInt() ? x.asInt() : 0, slot.filing, entry, x.isInt()});
    slot = {hash, filing};
    return filing;
  }
  // The entries filed after filing under its hash, ascending, each with
  // whether it surely holds x (false: it may, the caller looks).
  template <class Visit>
  void visitAfter(std::uint32_t filing, const Value& x, Visit visit) const {
    const bool plain = x.isInt();
    const std::int64_t key = plain ? x.asInt() : 0;
    for (std::uint32_t f = filings_[filing].next; f != 0; f = filings_[f].next) {
      const Filing& g = filings_[f];
      visit(static_cast<std::size_t>(g.entry), plain && g.plain && g.key == key);
    }
  }
  // Every entry filed under hash, ascending.
  template <class Visit>
  void visitAll(std::uint64_t hash, Visit visit) const {
    if (slots_.empty()) return;
    for (std::uint32_t f = slots_[find(hash)].filing; f != 0; f = filings_[f].next)
      visit(static_cast<std::size_t>(filings_[f].entry));
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t filing = 0;  // 0: free
  };
  std::size_t find(std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(((hash ^ (hash >> 31)) * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
    while (slots_[at].filing != 0 && slots_[at].hash != hash) at = (at + 1) & mask;
    return at;
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& s : old)
      if (s.filing != 0) slots_[find(s.hash)] = s;
  }
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  // An entry filed under a hash, with the index it was filed for when that
  // is an integer, and the next later filing under the hash.
  struct Filing {
    std::int64_t key;
    std::uint32_t next;
    std::uint32_t entry;
    bool plain;
  };
  std::vector<Filing> filings_{Filing{0, 0, 0, false}};  // filing 0 is none
};

bool isCode(const Value& code, int c) { return code.isNumber() && code == Value(c); }

// A Comparative entry as the check sees it.
struct ComparativeInfo {
  bool judged = false;      // the statement row is {code, A, B, C} with three word lists
  bool conditions = false;  // element 2 is not blank
  const Value* row = nullptr;  // {code, A, B, C} in place in the table, when judged
  std::uint64_t groupHash = 0;  // of the word groups {A, B, C}
  const Value& code() const { return row[0]; }
};

bool sameGroups(const Value* a, const Value* b) { return a[1] == b[1] && a[2] == b[2] && a[3] == b[3]; }

// Entries are read in place (no copies), which keeps large tables in cache.
ComparativeInfo comparativeInfo(const Value& entry) {
  ComparativeInfo info;
  const Value* fields = entry.elementsData();
  if (!fields || entry.empty()) return info;
  const Value* row = fields[0].elementsData();
  info.judged = row && fields[0].size() == 4 && row[0].isNumber() && row[1].isList() && row[2].isList() &&
                row[3].isList();
  if (!info.judged) return info;
  info.row = row;
  info.groupHash = (row[1].hash() * 31 + row[2].hash()) * 31 + row[3].hash();
  info.conditions = entry.size() >= 2 && fields[1].isList() && !fields[1].empty();
  return info;
}

// A Direct entry as the check sees it: its form and its leading row.
struct DirectInfo {
  bool judged = false;  // the leading row is {code, list of association indexes}
  bool full = false;    // exactly two elements
  const Value* row = nullptr;  // {code, indexes, ...} in place, when judged
  Value codeValue;             // row[0], a number: kept here, as every candidate's code is read
  const Value& code() const { return codeValue; }
  const Value& indexes() const { return judged ? row[1] : emptyList(); }
};

DirectInfo directInfo(const Value& entry) {
  DirectInfo info;
  if (!entry.isList()) return info;
  info.full = entry.size() == 2;
  const Value* first = entry.elementsData();
  if (!first) return info;  // packed: numbers only, no row
  const Value* rows = info.full && first->size() ? first->elementsData() : nullptr;
  const Value& row = info.full ? (rows ? *rows : emptyList()) : *first;
  info.judged = row.isList() && row.size() >= 2 && row[0].isNumber() && row[1].isList();
  if (!info.judged) return info;
  info.row = row.elementsData();
  info.codeValue = info.row[0];
  return info;
}

void appendFinding(std::string& out, Verdict verdict, std::string_view firstTable, std::size_t i,
                   std::string_view secondTable, std::size_t j, const std::string& firstSentence,
                   const std::string& secondSentence) {
  out += verdict == Verdict::Contradiction ? "Conflict Type: Contradiction\nConflict Between Fields: "
                                           : "Conflict Type: Redundancy\nConflict Between Fields: ";
  const std::string is = std::to_string(i), js = std::to_string(j);
  out.append(firstTable).append("[").append(is).append("] and ");
  out.append(secondTable).append("[").append(js).append("]\n");
  out.append("Field ").append(is).append(": ").append(firstSentence).append("\n");
  out.append("Field ").append(js).append(": ").append(secondSentence).append("\n\n");
}

// Starts loading a list's storage (nothing for a number or a short list
// kept in place).
void fetch(const Value& v) {
  if (const void* storage = v.identity()) __builtin_prefetch(storage);
  // A function that only prefetches counts as free of effects, and its calls
  // would be dropped: this marks it as doing something.
  asm volatile("");
}

// Element i of v in place, when v's storage holds Values and has one.
const Value* elementAt(const Value& v, std::size_t i) {
  const Value* elements = v.elementsData();
  return elements && i < v.size() ? elements + i : nullptr;
}

// A large table lies all over the heap: the entries a few places ahead are
// fetched level by level (entry, its rows, their word lists) so that each
// entry is in the cache when it is read, instead of one miss after another.
constexpr std::size_t kAhead = 8;

std::vector<ComparativeInfo> comparativeInfos(const Agent& agent) {
  const Value& table = agent[TableId::ComparativeLogic];
  std::vector<ComparativeInfo> out;
  out.reserve(table.size());
  const Value* entries = table.elementsData();
  if (!entries) {
    for (const Value& entry : table) out.push_back(comparativeInfo(entry));
    return out;
  }
  const std::size_t n = table.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k + 3 * kAhead < n) fetch(entries[k + 3 * kAhead]);
    if (k + 2 * kAhead < n)
      if (const Value* row = elementAt(entries[k + 2 * kAhead], 0)) fetch(*row);
    if (k + kAhead < n)
      if (const Value* row = elementAt(entries[k + kAhead], 0))
        for (std::size_t f = 1; f <= 3; ++f)
          if (const Value* words = elementAt(*row, f)) fetch(*words);
    out.push_back(comparativeInfo(entries[k]));
  }
  return out;
}

// The Direct entries and their filings: filingOf[start[k] + t] is the filing
// of entry k's index t (entry k 0-based, judged ones only).
struct DirectTables {
  std::vector<DirectInfo> entries;
  std::vector<std::uint32_t> start;  // entries.size() + 1 offsets
  std::vector<std::uint32_t> filingOf;
  Filings byAssociation;
};

void readDirect(const Agent& agent, DirectTables& direct) {
  const Value& table = agent[TableId::DirectLogic];
  std::vector<DirectInfo>& out = direct.entries;
  out.reserve(table.size());
  direct.start.reserve(table.size() + 1);
  std::vector<std::uint64_t> hashes;
  std::vector<Value> indexes;
  const Value* entries = table.elementsData();
  const std::size_t ahead = entries ? table.size() : 0;
  auto leadingRow = [](const Value& entry) -> const Value* {
    const Value* first = elementAt(entry, 0);
    if (!first || entry.size() != 2) return first;
    return elementAt(*first, 0);
  };
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (k + 3 * kAhead < ahead) fetch(entries[k + 3 * kAhead]);
    if (k + 2 * kAhead < ahead)
      if (const Value* first = elementAt(entries[k + 2 * kAhead], 0)) fetch(*first);
    if (k + kAhead < ahead)
      if (const Value* row = leadingRow(entries[k + kAhead]))
        if (const Value* indexes = elementAt(*row, 1)) fetch(*indexes);
    const DirectInfo info = directInfo(entries ? entries[k] : table[k]);
    direct.start.push_back(static_cast<std::uint32_t>(hashes.size()));
    if (info.judged)
      for (const Value& x : info.indexes()) {
        hashes.push_back(x.hash());
        indexes.push_back(x);
      }
    out.push_back(info);
  }
  direct.start.push_back(static_cast<std::uint32_t>(hashes.size()));
  direct.filingOf.resize(hashes.size());
  for (std::size_t k = out.size(); k-- > 0;)
    for (std::uint32_t t = direct.start[k]; t < direct.start[k + 1]; ++t)
      direct.filingOf[t] = direct.byAssociation.file(hashes[t], static_cast<std::uint32_t>(k + 1), indexes[t]);
}

bool holdsIndex(const DirectInfo& entry, const Value& x) {
  for (const Value& y : entry.indexes())
    if (y == x) return true;
  return false;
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

void comparativeSection(const Agent& agent, const CheckTables& tables, std::string& out) {
  out += kComparativeHeader;
  const std::vector<ComparativeInfo>& entries = tables.comparative;
  // Each judged entry's next later entry with the same hash of its word
  // groups (0: none): the chain from an entry holds every later candidate,
  // ascending, and most entries have none.
  // Built from the last entry back: a table of the nearest later entry
  // seen under each hash.
  std::vector<std::uint32_t> next(entries.size() + 1, 0);
  {
    struct Slot {
      std::uint64_t hash;
      std::uint32_t position;  // 0: free
    };
    std::size_t capacity = 16;
    while (capacity < entries.size() + entries.size() / 2) capacity *= 2;
    const std::size_t mask = capacity - 1;
    std::vector<Slot> latest(capacity, Slot{0, 0});
    for (std::size_t j = entries.size(); j >= 1; --j) {
      if (!entries[j - 1].judged) continue;
      const std::uint64_t hash = entries[j - 1].groupHash;
      std::uint64_t mixed = (hash ^ (hash >> 31)) * 0x9E3779B97F4A7C15ULL;
      std::size_t at = static_cast<std::size_t>(mixed >> 20) & mask;
      while (latest[at].position != 0 && latest[at].hash != hash) at = (at + 1) & mask;
      next[j] = latest[at].position;
      latest[at] = {hash, static_cast<std::uint32_t>(j)};
    }
  }
  for (std::size_t i = 1; i <= entries.size(); ++i) {
    if (!next[i]) continue;
    const ComparativeInfo& first = entries[i - 1];
    if (first.conditions) continue;
    std::string firstSentence;
    for (std::size_t j = next[i]; j != 0; j = next[j]) {
      const ComparativeInfo& second = entries[j - 1];
      if (!sameGroups(first.row, second.row)) continue;
      Verdict verdict = Verdict::None;
      if (first.code() == second.code())
        verdict = Verdict::Redundancy;
      else if (comparativeContradicts(first.code(), second.code()))
        verdict = Verdict::Contradiction;
      if (verdict == Verdict::None) continue;
      if (firstSentence.empty()) firstSentence = describeComparative(agent, static_cast<std::int64_t>(i));
      appendFinding(out, verdict, "ComparativeLogic", i, "ComparativeLogic", j, firstSentence,
                    describeComparative(agent, static_cast<std::int64_t>(j)));
    }
  }
}

Verdict directVerdict(const Value& firstCode, const DirectInfo& later) {
  const bool never = isCode(firstCode, 5);
  if (later.full) {
    if (isCode(later.code(), 1)) return never ? Verdict::Contradiction : Verdict::Redundancy;
    if (isCode(later.code(), 2)) return never ? Verdict::Redundancy : Verdict::Contradiction;
  } else {
    if (isCode(later.code(), 4)) return never ? Verdict::Contradiction : Verdict::Redundancy;
    if (isCode(later.code(), 5)) return never ? Verdict::Redundancy : Verdict::Contradiction;
  }
  return Verdict::None;
}

void directSection(const Agent& agent, const CheckTables& tables, std::string& out) {
  out += kDirectHeader;
  const std::vector<DirectInfo>& entries = tables.direct.entries;
  for (std::size_t i = 1; i <= entries.size(); ++i) {
    const DirectInfo& first = entries[i - 1];
    if (!first.judged || first.full || !(isCode(first.code(), 4) || isCode(first.code(), 5))) continue;
    std::string firstSentence;
    std::uint32_t t = tables.direct.start[i - 1];
    for (const Value& x : first.indexes()) {
      tables.direct.byAssociation.visitAfter(tables.direct.filingOf[t++], x, [&](std::size_t l, bool holds) {
        const DirectInfo& later = entries[l - 1];
        if (!holds && !holdsIndex(later, x)) return;
        const Verdict verdict = directVerdict(first.code(), later);
        if (verdict == Verdict::None) return;
        if (firstSentence.empty()) firstSentence = describeDirect(agent, static_cast<std::int64_t>(i));
        appendFinding(out, verdict, "DirectLogic", i, "DirectLogic", l, firstSentence,
                      describeDirect(agent, static_cast<std::int64_t>(l)));
      });
    }
  }
}

Verdict crossVerdict(const DirectInfo& direct, const Value& comparativeCode) {
  if (direct.full) {
    if (isCode(direct.code(), 1)) {
      if (isCode(comparativeCode, 8)) return Verdict::Redundancy;
      if (isCode(comparativeCode, 11)) return Verdict::None;
      return Verdict::Contradiction;
    }
    if (isCode(direct.code(), 2)) return isCode(comparativeCode, 8) ? Verdict::Contradiction : Verdict::None;
    return Verdict::None;
  }
  if (isCode(direct.code(), 4))
    return isCode(comparativeCode, 8) || isCode(comparativeCode, 11) ? Verdict::Redundancy
                                                                      : Verdict::Contradiction;
  if (isCode(direct.code(), 5)) return isCode(comparativeCode, 8) ? Verdict::Contradiction : Verdict::None;
  return Verdict::None;
}

void crossSection(const Agent& agent, const CheckTables& tables, std::string& out) {
  const std::vector<ComparativeInfo>& comparative = tables.comparative;
  const std::vector<DirectInfo>& direct = tables.direct.entries;
  if (comparative.empty() || direct.empty()) return;
  const Filings& byAssociation = tables.direct.byAssociation;
  const Value& associations = agent[TableId::AssociationList];
  HashIndex pairs;
  for (std::size_t p = 0; p < associations.size(); ++p) pairs.add(associations[p].hash(), p + 1);
  pairs.seal();
  // The position of the first association pair {a, b}; 0 when there is none.
  auto positionOfPair = [&](const Value& a, const Value& b) -> std::int64_t {
    const Value pair = Value::list({a, b});
    std::size_t found = 0;
    pairs.visit(pair.hash(), 0, [&](std::size_t p) {
      if (!found && associations[p - 1] == pair) found = p;
    });
    return static_cast<std::int64_t>(found);
  };

  Positions candidates;
  for (std::size_t i = 1; i <= comparative.size(); ++i) {
    const ComparativeInfo& entry = comparative[i - 1];
    // An entry without a first A or C word names no association pair.
    if (!entry.judged || entry.row[1].empty() || entry.row[3].empty()) continue;
    const Value a = entry.row[1][0], c = entry.row[3][0];
    // Position 0 means no pair: it matches no Direct row, even one that holds a 0.
    const Value p1(positionOfPair(a, c)), p2(positionOfPair(c, a));
    candidates.clear();
    for (const Value& p : {p1, p2})
      if (p != Value(0)) byAssociation.visitAll(p.hash(), [&](std::size_t h) { candidates.push_back(h); });
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::string comparativeText;
    for (std::size_t h : candidates) {
      const DirectInfo& d = direct[h - 1];
      if (entry.conditions && d.full) continue;
      if (!((p1 != Value(0) && holdsIndex(d, p1)) || (p2 != Value(0) && holdsIndex(d, p2)))) continue;
      const Verdict verdict = crossVerdict(d, entry.code());
      if (verdict == Verdict::None) continue;
      if (comparativeText.empty()) comparativeText = describeComparative(agent, static_cast<std::int64_t>(i));
      appendFinding(out, verdict, "ComparativeLogic", i, "DirectLogic", h, comparativeText,
                    describeDirect(agent, static_cast<std::int64_t>(h)));
    }
  }
}

}  // namespace

std::string checkLogicConflicts(const Agent& agent, int kind) {
  std::string out;
  CheckTables tables;
  if (kind == 0 || kind == 2) tables.comparative = comparativeInfos(agent);
  if (kind == 1 || kind == 2) {
    readDirect(agent, tables.direct);
  }
  switch (kind) {
    case 0:
      comparativeSection(agent, tables, out);
      break;
    case 1:
      directSection(agent, tables, out);
      break;
    case 2:
      directSection(agent, tables, out);
      out += "\n\n";
      comparativeSection(agent, tables, out);
      out += "\n\n\n";
      out += kCrossHeader;
      crossSection(agent, tables, out);
      break;
    default:
      break;
  }
  return out;
}

Value reportDateList(const DateTime& at) {
  using namespace std::chrono;
  const year_month_day date{year{at.year}, month{static_cast<unsigned>(at.month)},
                            day{static_cast<unsigned>(at.day)}};
  const sys_days days{date};
  const int weekdayNumber = static_cast<int>(weekday{days}.c_encoding()) + 1;  // 1 Sunday
  const int dayOfYear =
      static_cast<int>((days - sys_days{year_month_day{year{at.year}, January, day{1}}}).count()) + 1;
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
  wb.logMessageBox("Could not write the logic conflict report \"" + path + "\": " + reason + ".",
                   "Can't Write Report");
  return false;
}

}  // namespace quenlor
