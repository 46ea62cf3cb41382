/*
 * Builds per-thread indexes over an agent's tables when they are first asked for and hands out
 * references to them. Lookups over a single table go through get, which finds a built index by the
 * table's storage and runs the given builder on a miss; associations handles its own two slots,
 * because that index follows two tables. The references point into the cache, so use them before a
 * later lookup of the same kind or a clear can replace what they show.
 */
#include "dialogue/match_cache.hpp"

#include "core/agent.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"

namespace quenlor {

namespace {

std::vector<Value> elementsOf(const Value& list) {
  std::vector<Value> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i]);
  return out;
}

// Patterns are stored as typed and tokenised on use; tokenise each once here.
RuleSet buildRules(const Value& table, std::size_t patternField, std::size_t statementsField, bool titled) {
  RuleSet set;
  std::vector<Value> patterns;
  std::size_t n = table.size();
  patterns.reserve(n);
  set.statements.reserve(n);
  // The vectors stay in step: entry i of patterns, statements and, when titled, titles comes from
  // rule i, so a number found by the pattern index also picks the statements and title.
  for (std::size_t i = 0; i < n; ++i) {
    Value rule = table[i];
    patterns.push_back(tokenizeInput(rule[patternField]));
    set.statements.push_back(rule[statementsField]);
    if (titled) set.titles.push_back(rule[0]);
  }
  set.index.build(patterns, true);
  return set;
}

PositionsByKey positionsBy(const Value& table, bool linkSide) {
  PositionsByKey out;
  std::size_t n = table.size();
  for (std::size_t i = 0; i < n; ++i) {
    Value rec = table[i];
    if (!rec.isList() || rec.empty()) continue;
    Value key;
    if (linkSide) {
      Value pair = rec[0];
      if (!pair.isList() || pair.empty()) continue;
      key = pair[0];
    } else {
      key = rec[0];
    }
    // Positions count from 1, and skipped rows still count: if rows 0 and 3 have key 5, out[5] is
    // {1, 4}, the numbers that at1 takes.
    out[key].push_back(static_cast<std::int64_t>(i + 1));
  }
  return out;
}

}  // namespace

MatchCache& MatchCache::local() {
  thread_local MatchCache cache;
  return cache;
}

template <class T, class Build>
const T& MatchCache::get(Cached<T>& cached, const Value& table, Build build) {
  // This result lives in loose and is overwritten by the next such table of the same kind.
  if (!table.identity()) return cached.loose = build(table);
  if (auto* entry = cached.cache.find(table)) return entry->index.data;
  // Neither entry holds this table: the one used longer ago makes way.
  return cached.cache.add(table, Built<T>{build(table), table.size()}).index.data;
}

const AssociationIndex& MatchCache::associations(const Agent& agent) {
  const Value& assoc = agent[TableId::AssociativeLogic];
  // The other slot either holds this table or, used longer ago, is rebuilt.
  int k = recentAssoc_;
  // With table A in slot 0 and B in slot 1, asking for B after A moves to slot 1, which already
  // holds it. Only AssociativeLogic is compared here; refresh looks at Vocabulary.
  if (!assoc_[k].holds(assoc)) k = 1 - k;
  recentAssoc_ = k;
  assoc_[k].refresh(assoc, agent[TableId::Vocabulary]);
  return assoc_[k];
}

const PatternIndex& MatchCache::statements(const Value& table) {
  return get(statements_, table, [](const Value& t) {
    PatternIndex idx;
    idx.build(elementsOf(t), true);
    return idx;
  });
}

const PatternIndex& MatchCache::matchFirstSides(const Value& table) {
  return get(matches_, table, [](const Value& t) {
    std::vector<Value> sides;
    sides.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      Value m = t[i];
      // A row that is no list still adds an empty side, so that side i stays row i.
      sides.push_back(m.isList() ? m[0] : Value::list());
    }
    PatternIndex idx;
    idx.build(sides, false);
    return idx;
  });
}

const RuleSet& MatchCache::inductiveRules(const Value& table) {
  return get(rules_, table, [](const Value& t) { return buildRules(t, 0, 1, false); });
}

const RuleSet& MatchCache::customFunctions(const Value& table) {
  return get(functions_, table, [](const Value& t) { return buildRules(t, 1, 2, true); });
}

const PositionsByKey& MatchCache::recordsByInputStatement(const Value& table) {
  return get(records_, table, [](const Value& t) { return positionsBy(t, false); });
}

const PositionsByKey& MatchCache::linksByInput(const Value& table) {
  return get(links_, table, [](const Value& t) { return positionsBy(t, true); });
}

void MatchCache::clear() {
  for (AssociationIndex& a : assoc_) a = AssociationIndex();
  recentAssoc_ = 0;
  statements_.clear();
  matches_.clear();
  rules_.clear();
  functions_.clear();
  records_.clear();
  links_.clear();
}

void dropDialogueCaches() { MatchCache::local().clear(); }

void ensureKeyIndex(const Value& table) {
  static const Value kProbe;  // 0: never a key, answers at once when indexed
  std::int64_t pos = 0;
  // Small tables are left as they are: 31 records return at once, 32 go on to the probe.
  if (table.size() < 32 || indexedFirstKey(table, kProbe, pos)) return;
  // Looking two keys up in a table builds and keeps its index.
  Value unused;
  wordsToIndices(unused, table, Value::list({Value(0), Value(0)}));
}

}  // namespace quenlor
