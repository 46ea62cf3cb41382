#include "reports/conflict_check.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <compare>
#include <unordered_map>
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
// the caller confirms each. Flat and sorted rather than a map of values, so
// that large tables stay cheap to index.
class HashIndex {
 public:
  void add(std::uint64_t hash, std::size_t position) { rows_.push_back({hash, position}); }
  void seal() {
    std::sort(rows_.begin(), rows_.end());
    rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
    starts_.reserve(rows_.size());
    for (std::size_t k = 0; k < rows_.size(); ++k)
      if (k == 0 || rows_[k].hash != rows_[k - 1].hash) starts_.emplace(rows_[k].hash, k);
  }
  // The positions after `after` (0 for all) filed under hash, ascending.
  template <class Visit>
  void visit(std::uint64_t hash, std::size_t after, Visit visit) const {
    auto start = starts_.find(hash);
    if (start == starts_.end()) return;
    auto it = rows_.begin() + static_cast<std::ptrdiff_t>(start->second);
    auto end = it;
    while (end != rows_.end() && end->hash == hash) ++end;
    for (it = std::upper_bound(it, end, Row{hash, after}); it != end; ++it) visit(it->position);
  }

 private:
  struct Row {
    std::uint64_t hash;
    std::size_t position;
    auto operator<=>(const Row&) const = default;
  };
  std::vector<Row> rows_;
  std::unordered_map<std::uint64_t, std::size_t> starts_;  // hash -> its first row
};

bool isCode(const Value& code, int c) { return code.isNumber() && code == Value(c); }

// A Comparative entry as the check sees it.
struct ComparativeInfo {
  bool judged = false;      // the statement row is {code, A, B, C} with three word lists
  bool conditions = false;  // element 2 is not blank
  const Value* row = nullptr;  // {code, A, B, C} in place in the table, when judged
  Value code;
  std::uint64_t groupHash = 0;  // of the word groups {A, B, C}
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
  info.code = row[0];
  info.groupHash = (row[1].hash() * 31 + row[2].hash()) * 31 + row[3].hash();
  info.conditions = entry.size() >= 2 && fields[1].isList() && !fields[1].empty();
  return info;
}

// A Direct entry as the check sees it: its form and its leading row.
struct DirectInfo {
  bool judged = false;  // the leading row is {code, list of association indexes}
  bool full = false;    // exactly two elements
  Value code;
  const Value* indexes = &emptyList();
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
  info.code = row[0];
  info.indexes = row.elementsData() + 1;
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

std::vector<ComparativeInfo> comparativeInfos(const Agent& agent) {
  std::vector<ComparativeInfo> out;
  for (const Value& entry : agent[TableId::ComparativeLogic]) out.push_back(comparativeInfo(entry));
  return out;
}

std::vector<DirectInfo> directInfos(const Agent& agent) {
  std::vector<DirectInfo> out;
  for (const Value& entry : agent[TableId::DirectLogic]) out.push_back(directInfo(entry));
  return out;
}

// Direct entries by the association indexes of their leading row.
HashIndex indexByAssociation(const std::vector<DirectInfo>& direct) {
  HashIndex index;
  for (std::size_t h = 0; h < direct.size(); ++h)
    if (direct[h].judged)
      for (const Value& x : *direct[h].indexes) index.add(x.hash(), h + 1);
  index.seal();
  return index;
}

bool holdsIndex(const DirectInfo& entry, const Value& x) {
  for (const Value& y : *entry.indexes)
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

void comparativeSection(const Agent& agent, std::string& out) {
  out += kComparativeHeader;
  const std::vector<ComparativeInfo> entries = comparativeInfos(agent);
  HashIndex byGroups;
  for (std::size_t j = 0; j < entries.size(); ++j)
    if (entries[j].judged) byGroups.add(entries[j].groupHash, j + 1);
  byGroups.seal();
  for (std::size_t i = 1; i <= entries.size(); ++i) {
    const ComparativeInfo& first = entries[i - 1];
    if (!first.judged || first.conditions) continue;
    std::string firstSentence;
    byGroups.visit(first.groupHash, i, [&](std::size_t j) {
      const ComparativeInfo& second = entries[j - 1];
      if (!sameGroups(first.row, second.row)) return;
      Verdict verdict = Verdict::None;
      if (first.code == second.code)
        verdict = Verdict::Redundancy;
      else if (comparativeContradicts(first.code, second.code))
        verdict = Verdict::Contradiction;
      if (verdict == Verdict::None) return;
      if (firstSentence.empty()) firstSentence = describeComparative(agent, static_cast<std::int64_t>(i));
      appendFinding(out, verdict, "ComparativeLogic", i, "ComparativeLogic", j, firstSentence,
                    describeComparative(agent, static_cast<std::int64_t>(j)));
    });
  }
}

Verdict directVerdict(const Value& firstCode, const DirectInfo& later) {
  const bool never = isCode(firstCode, 5);
  if (later.full) {
    if (isCode(later.code, 1)) return never ? Verdict::Contradiction : Verdict::Redundancy;
    if (isCode(later.code, 2)) return never ? Verdict::Redundancy : Verdict::Contradiction;
  } else {
    if (isCode(later.code, 4)) return never ? Verdict::Contradiction : Verdict::Redundancy;
    if (isCode(later.code, 5)) return never ? Verdict::Redundancy : Verdict::Contradiction;
  }
  return Verdict::None;
}

void directSection(const Agent& agent, std::string& out) {
  out += kDirectHeader;
  const std::vector<DirectInfo> entries = directInfos(agent);
  const HashIndex byAssociation = indexByAssociation(entries);
  for (std::size_t i = 1; i <= entries.size(); ++i) {
    const DirectInfo& first = entries[i - 1];
    if (!first.judged || first.full || !(isCode(first.code, 4) || isCode(first.code, 5))) continue;
    std::string firstSentence;
    for (const Value& x : *first.indexes) {
      byAssociation.visit(x.hash(), i, [&](std::size_t l) {
        const DirectInfo& later = entries[l - 1];
        if (!holdsIndex(later, x)) return;
        const Verdict verdict = directVerdict(first.code, later);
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
    if (isCode(direct.code, 1)) {
      if (isCode(comparativeCode, 8)) return Verdict::Redundancy;
      if (isCode(comparativeCode, 11)) return Verdict::None;
      return Verdict::Contradiction;
    }
    if (isCode(direct.code, 2)) return isCode(comparativeCode, 8) ? Verdict::Contradiction : Verdict::None;
    return Verdict::None;
  }
  if (isCode(direct.code, 4))
    return isCode(comparativeCode, 8) || isCode(comparativeCode, 11) ? Verdict::Redundancy
                                                                      : Verdict::Contradiction;
  if (isCode(direct.code, 5)) return isCode(comparativeCode, 8) ? Verdict::Contradiction : Verdict::None;
  return Verdict::None;
}

void crossSection(const Agent& agent, std::string& out) {
  const std::vector<ComparativeInfo> comparative = comparativeInfos(agent);
  const std::vector<DirectInfo> direct = directInfos(agent);
  if (comparative.empty() || direct.empty()) return;
  const HashIndex byAssociation = indexByAssociation(direct);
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
      if (p != Value(0)) byAssociation.visit(p.hash(), 0, [&](std::size_t h) { candidates.push_back(h); });
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::string comparativeText;
    for (std::size_t h : candidates) {
      const DirectInfo& d = direct[h - 1];
      if (entry.conditions && d.full) continue;
      if (!((p1 != Value(0) && holdsIndex(d, p1)) || (p2 != Value(0) && holdsIndex(d, p2)))) continue;
      const Verdict verdict = crossVerdict(d, entry.code);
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
  switch (kind) {
    case 0:
      comparativeSection(agent, out);
      break;
    case 1:
      directSection(agent, out);
      break;
    case 2:
      directSection(agent, out);
      out += "\n\n";
      comparativeSection(agent, out);
      out += "\n\n\n";
      out += kCrossHeader;
      crossSection(agent, out);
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
