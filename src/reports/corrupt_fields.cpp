#include "reports/corrupt_fields.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "dialogue/link_cleaning.hpp"

namespace quenlor {

namespace {

bool isZero(const Value& v) { return v.isNumber() && v == Value(0); }
bool isEmptyText(const Value& v) { return v.isList() && v.empty(); }
bool isBlankValue(const Value& v) { return v.isNumber() || v.empty(); }

// One of the record's own elements is 0 / the empty text (nested lists are not searched).
bool holdsZero(const Value& record) {
  if (!record.isList()) return false;
  std::string_view bytes;
  if (record.bytesView(bytes)) return bytes.find('\0') != std::string_view::npos;
  for (const Value& v : record)
    if (isZero(v)) return true;
  return false;
}

bool holdsEmptyText(const Value& record) {
  std::string_view bytes;
  if (!record.isList() || record.bytesView(bytes)) return false;  // packed: numbers only
  for (const Value& v : record)
    if (isEmptyText(v)) return true;
  return false;
}

// The list without the elements drop names; the same list (same storage)
// when none goes, so that a clean table stays the very same value.
template <class Drop>
Value without(const Value& list, Drop drop) {
  if (!list.isList()) return list;
  std::size_t n = list.size(), first = 0;
  while (first < n && !drop(list[first])) ++first;
  if (first == n) return list;
  std::vector<Value> kept;
  kept.reserve(n - 1);
  for (std::size_t i = 0; i < n; ++i) {
    Value v = list[i];
    if (i < first || (i > first && !drop(v))) kept.push_back(std::move(v));
  }
  return Value::list(std::move(kept));
}

// Walks a table: fix answers false to drop a record, or true after it may
// have rewritten the record in place. Answers the dropped positions, ascending.
// The new table is built straight into list storage with room for every
// record: no vector to copy it from, which doubled the fresh memory that
// the repair of a large table touched.
template <class Fix>
std::vector<std::int64_t> repairTable(Value& table, Fix fix) {
  std::vector<std::int64_t> dropped;
  if (!table.isList()) return dropped;
  const std::size_t n = table.size();
  Value kept;
  bool changed = false;
  auto startKept = [&](std::size_t upTo) {
    kept = Value::listWithRoom(n);
    for (std::size_t k = 0; k < upTo; ++k) kept.placeBack(table[k]);
    changed = true;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Value original = table[i];
    Value record = original;
    if (!fix(record)) {
      dropped.push_back(static_cast<std::int64_t>(i + 1));
      if (!changed) startKept(i);
      continue;
    }
    const bool rewritten = record.kind() != original.kind() || (record.isList() && !record.sameList(original));
    if (rewritten && !changed) startKept(i);
    if (changed) kept.placeBack(std::move(record));
  }
  if (changed) {
    kept.narrowForm();  // a table of numbers only takes the form any other way of building it gives
    table = std::move(kept);
  }
  return dropped;
}

// Replaces field i of record by value when that changes it.
void setField(Value& record, std::size_t i, Value value) {
  const Value old = record[i];
  if (old.kind() == value.kind() && (old.isList() ? old.sameList(value) : old == value)) return;
  record.set(i, std::move(value));
}

// The positions removed from a table (ascending), with, when there are many,
// a bit per position up to the last one and the count of removed positions
// before each word of bits: each reference is then renumbered in one step
// instead of two searches. A bit and a count per 64 positions keep the
// tables small enough to stay in the cache while references into a large
// table are renumbered in random order.
class Removed {
 public:
  explicit Removed(const std::vector<std::int64_t>& positions) : positions_(positions) {
    constexpr std::size_t kFewRemovals = 64;
    if (positions.size() < kFewRemovals || positions.front() < 0) return;
    // Each position once, ascending; anything else is counted by searching.
    if (std::adjacent_find(positions.begin(), positions.end(), std::greater_equal<>()) != positions.end()) return;
    const std::int64_t last = positions.back();
    // Sparse: the bits would be mostly empty.
    if (last > static_cast<std::int64_t>(positions.size()) * 4096) return;
    const std::size_t words = static_cast<std::size_t>(last) / 64 + 1;
    bits_.assign(words, 0);
    before_.assign(words, 0);
    for (std::int64_t p : positions) bits_[static_cast<std::size_t>(p) / 64] |= std::uint64_t{1} << (p % 64);
    std::uint32_t count = 0;
    for (std::size_t w = 0; w < words; ++w) {
      before_[w] = count;
      count += static_cast<std::uint32_t>(std::popcount(bits_[w]));
    }
  }
  bool empty() const { return positions_.empty(); }
  // Whether whole position r was removed, and how many removed lie below it.
  bool removedBelow(std::int64_t r, std::size_t& below) const {
    if (!bits_.empty() && r >= 0) {
      const auto w = static_cast<std::uint64_t>(r) / 64;
      if (w < bits_.size()) {
        const std::uint64_t word = bits_[w], bit = std::uint64_t{1} << (r % 64);
        below = before_[w] + static_cast<std::size_t>(std::popcount(word & (bit - 1)));
        return (word & bit) != 0;
      }
      below = positions_.size();
      return false;
    }
    if (std::binary_search(positions_.begin(), positions_.end(), r)) return true;
    below = static_cast<std::size_t>(std::lower_bound(positions_.begin(), positions_.end(), r) - positions_.begin());
    return false;
  }
  const std::vector<std::int64_t>& positions() const { return positions_; }

 private:
  const std::vector<std::int64_t>& positions_;
  std::vector<std::uint64_t> bits_;
  std::vector<std::uint32_t> before_;
};

// A reference after the removal of the positions in removed (ascending):
// false when it named one of them, else lowered by the removed positions
// below it. References that are not numbers are not references.
bool renumberReference(Value& ref, const Removed& removed) {
  if (!ref.isNumber() || removed.empty()) return true;
  std::size_t below;
  if (ref.isInt() || ref.isWhole()) {
    if (removed.removedBelow(ref.asInt(), below)) return false;
  } else {
    const double d = ref.asDouble();
    const std::vector<std::int64_t>& positions = removed.positions();
    below =
        static_cast<std::size_t>(std::lower_bound(positions.begin(), positions.end(), d,
                                                  [](std::int64_t p, double x) { return static_cast<double>(p) < x; }) -
                                 positions.begin());
  }
  if (below == 0) return true;
  if (ref.isInt())
    ref = Value(ref.rawInt() - static_cast<std::int64_t>(below));
  else
    ref = Value(ref.rawDouble() - static_cast<double>(below));
  return true;
}

// A list of references renumbered: those that named a removed item go.
// The same list when no reference changes.
Value renumberList(const Value& list, const Removed& removed) {
  if (!list.isList()) return list;
  const std::size_t n = list.size();
  std::size_t first = 0;
  Value ref;
  for (; first < n; ++first) {
    ref = list[first];
    const Value before = ref;
    if (!renumberReference(ref, removed) || !(ref.kind() == before.kind() && ref == before)) break;
  }
  if (first == n) return list;
  std::vector<Value> out;
  out.reserve(n);
  for (std::size_t i = 0; i < first; ++i) out.push_back(list[i]);
  for (std::size_t i = first; i < n; ++i) {
    ref = list[i];
    if (renumberReference(ref, removed)) out.push_back(std::move(ref));
  }
  return Value::list(std::move(out));
}

// A Direct row {code, indexes} renumbered; emptied when its index list had
// indexes and has none left (a row whose list was already empty stays).
bool renumberRow(Value& row, const Removed& removed) {
  if (!row.isList() || !row[1].isList() || row[1].empty()) return false;
  const Value list = renumberList(row[1], removed);
  setField(row, 1, list);
  return list.empty();
}

// The renumberings of one ResponsiveLogic entry after removals from
// Statements (false: the entry named a removed statement and goes) and from
// Matches.
bool renumberStatementsOf(Value& entry, const Removed& removed) {
  if (!entry.isList()) return true;
  Value input = entry[0], output = entry[1];
  if (!renumberReference(input, removed) || !renumberReference(output, removed)) return false;
  if (entry.size() >= 1) setField(entry, 0, input);
  if (entry.size() >= 2) setField(entry, 1, output);
  return true;
}

void renumberMatchesOf(Value& entry, const Removed& removed) {
  if (entry.isList() && entry[2].isList()) setField(entry, 2, renumberList(entry[2], removed));
}

}  // namespace

void renumberStatementRefs(Agent& agent, const std::vector<std::int64_t>& positions) {
  if (positions.empty()) return;
  const Removed removed(positions);
  repairTable(agent[TableId::ResponsiveLogic], [&](Value& entry) { return renumberStatementsOf(entry, removed); });
}

void renumberMatchRefs(Agent& agent, const std::vector<std::int64_t>& positions) {
  if (positions.empty()) return;
  const Removed removed(positions);
  repairTable(agent[TableId::ResponsiveLogic], [&](Value& entry) {
    renumberMatchesOf(entry, removed);
    return true;
  });
}

void renumberAssociationRefs(Agent& agent, const std::vector<std::int64_t>& positions) {
  if (positions.empty()) return;
  const Removed removed(positions);
  repairTable(agent[TableId::DirectLogic], [&](Value& entry) {
    if (!entry.isList() || entry.empty()) return true;
    if (entry.size() != 2) {
      Value row = entry[0];
      const bool emptied = renumberRow(row, removed);
      setField(entry, 0, row);
      return !emptied;
    }
    for (std::size_t side = 0; side < 2; ++side) {
      Value rows = entry[side];
      if (!rows.isList() || rows.empty()) continue;
      const std::size_t before = rows.size();
      repairTable(rows, [&](Value& row) { return !renumberRow(row, removed); });
      if (before && rows.empty()) return false;
      setField(entry, side, rows);
    }
    return true;
  });
}

void renumberStatementRefs(Agent& agent, std::int64_t n) { renumberStatementRefs(agent, std::vector{n}); }
void renumberMatchRefs(Agent& agent, std::int64_t n) { renumberMatchRefs(agent, std::vector{n}); }
void renumberAssociationRefs(Agent& agent, std::int64_t n) { renumberAssociationRefs(agent, std::vector{n}); }

void removeCorruptFields(Agent& agent) {
  using T = TableId;
  auto zeroIndexed = [](const Value& v) { return v.isList() && isZero(v[0]); };
  auto dropWhen = [&](T table, auto corrupt) {
    return repairTable(agent[table], [&](Value& record) { return !corrupt(record); });
  };

  dCL(agent);

  renumberAssociationRefs(agent, dropWhen(T::AssociationList, [](const Value& pair) {
                            return !pair.isList() || pair.size() != 2 || holdsZero(pair);
                          }));

  repairTable(agent[T::Classifications], [](Value& entry) {
    if (isBlankValue(entry[0])) return false;
    setField(entry, 1, without(entry[1], isZero));
    return true;
  });

  repairTable(agent[T::FuzzyLogic], [&](Value& field) {
    if (isBlankValue(field[0])) return false;
    setField(field, 1, without(field[1], zeroIndexed));
    return true;
  });

  const std::vector<std::int64_t> statementsGone = dropWhen(T::Statements, holdsZero);
  const std::vector<std::int64_t> matchesGone =
      dropWhen(T::Matches, [](const Value& match) { return holdsZero(match[0]) || holdsZero(match[1]); });
  // The Statements and Matches renumberings and the ResponsiveLogic step in
  // one walk of ResponsiveLogic: each looks at one entry alone, so taking
  // them in turn on each entry gives what three walks give, with one new
  // record per changed entry instead of up to three.
  const Removed statements(statementsGone), matches(matchesGone);
  repairTable(agent[T::ResponsiveLogic], [&](Value& entry) {
    if (!statements.empty() && !renumberStatementsOf(entry, statements)) return false;
    if (!matches.empty()) renumberMatchesOf(entry, matches);
    if (!entry.isList() || holdsZero(entry) || !entry[2].isList()) return false;
    setField(entry, 2, without(entry[2], isZero));
    return true;
  });

  dropWhen(T::TimedActions, [](const Value& timed) { return isEmptyText(timed[0]); });
  dropWhen(T::RecursiveWords, isEmptyText);
  dropWhen(T::AssociativeLogic, holdsEmptyText);

  dropWhen(T::ConversionalLogic, [](const Value& entry) {
    if (entry.size() == 2) return isZero(entry[0]);
    if (entry.size() != 3) return true;
    // A conversion {{X, Y}, {code, number}, {code, number}} with both words named.
    const Value words = entry[0];
    const bool wellFormed = words.isList() && words.size() == 2 && words[0].isNumber() && words[1].isNumber() &&
                            !isZero(words[0]) && !isZero(words[1]) && entry[1].isList() && entry[1].size() == 2 &&
                            entry[2].isList() && entry[2].size() == 2;
    return !wellFormed;
  });

  dropWhen(T::AbstractLogic, holdsEmptyText);

  repairTable(agent[T::AspectualLogic], [&](Value& title) {
    if (isEmptyText(title[0])) return false;
    if (!title.isList()) return true;
    setField(title, 1, without(title[1], zeroIndexed));
    Value parts = without(title[2], [](const Value& part) { return isEmptyText(part[0]); });
    repairTable(parts, [&](Value& part) {
      if (part.isList()) setField(part, 1, without(part[1], zeroIndexed));
      return true;
    });
    setField(title, 2, parts);
    return true;
  });

  repairTable(agent[T::Planning], [](Value& signal) {
    if (isEmptyText(signal[0])) return false;
    setField(signal, 1, without(signal[1], [](const Value& consequence) {
               const Value effect = consequence[2];
               return isEmptyText(consequence[0]) || holdsEmptyText(effect) || holdsZero(effect);
             }));
    return true;
  });

  dropWhen(T::Likes, [](const Value& r) { return holdsEmptyText(r[1]); });
  dropWhen(T::Humor, [](const Value& r) { return holdsEmptyText(r[0]); });
  dropWhen(T::Fears, [](const Value& r) { return holdsEmptyText(r[0]); });
  dropWhen(T::Motivations, [](const Value& r) { return holdsEmptyText(r[0]); });
  dropWhen(T::Opinions, [](const Value& r) { return holdsEmptyText(r[1]); });
  dropWhen(T::Ethics, [](const Value& r) { return holdsEmptyText(r[0]); });

  dropWhen(T::QuantumLogic, [](const Value& r) { return isEmptyText(r[0]) || isEmptyText(r[1][0]); });
  dropWhen(T::ConceptualLogic, holdsEmptyText);
  for (T table : {T::SignalFiles, T::CActions, T::CSets, T::ESets, T::RelationalLogic})
    dropWhen(table, [](const Value& r) { return isEmptyText(r[0]); });
}

}  // namespace quenlor
