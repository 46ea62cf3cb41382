#pragma once
// What the dialogue road keeps between sentences so that replying does not
// rescan the agent's tables: the pattern indexes, the tokenised rule
// patterns, and the lookups from a statement to its responsive records and
// from a sentence to its mimic links. Each entry belongs to one table storage
// and is rebuilt when that table is another one; answers never change.
// The cache is per thread, like the table indexes of the weighted tables, and
// holds the tables of two agents at a time.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/identity_cache.hpp"
#include "core/value.hpp"
#include "dialogue/pattern_index.hpp"

namespace quenlor {

struct Agent;

// Inductive-learning rules or custom functions, tokenised and indexed.
struct RuleSet {
  PatternIndex index;
  std::vector<Value> titles;      // custom functions only
  std::vector<Value> statements;  // each rule's statement list, in table order
};

using PositionsByKey = std::unordered_map<Value, std::vector<std::int64_t>, ValueHash>;

class MatchCache {
 public:
  // The cache of this thread.
  static MatchCache& local();

  const AssociationIndex& associations(const Agent& agent);
  const PatternIndex& statements(const Value& statementsTable);
  const PatternIndex& matchFirstSides(const Value& matchesTable);
  const RuleSet& inductiveRules(const Value& inductiveLearning);
  const RuleSet& customFunctions(const Value& ilExtensions);
  // ResponsiveLogic: input statement index (field 1) -> record positions.
  const PositionsByKey& recordsByInputStatement(const Value& responsiveLogic);
  // IOSameSent: input sentence (side 1 of the link) -> link positions.
  const PositionsByKey& linksByInput(const Value& ioSameSent);

  // Lets go of every table it holds (after the agent was replaced, say).
  void clear();

 private:
  // An index built whole from its table. It is never brought up to date: a
  // table changed after it was built is another storage (the entry holds the
  // table, so the change copies it), which is built anew.
  template <class T>
  struct Built {
    T data;
    std::size_t records = 0;
    bool describes(const Value& table) const { return table.size() == records; }
  };
  // Two tables per kind, so that two agents used in turn (or an agent and a
  // copy of it) do not rebuild each other's indexes on every sentence. A
  // table with no storage of its own (a number, or a few numbers kept
  // inside the value: no records) is built into loose each time instead,
  // since the cache finds no entry for it and one added would only push
  // out the other agent's.
  template <class T>
  struct Cached {
    IdentityCache<Built<T>, 2> cache;
    T loose;
    void clear() {
      cache.clear();
      loose = T();
    }
  };
  template <class T, class Build>
  static const T& get(Cached<T>& cached, const Value& table, Build build);

  // Not in an IdentityCache: an association index follows two tables, and
  // is brought up to date as Vocabulary grows in place rather than rebuilt
  // (AssociationIndex::refresh), so it keeps its own snapshots.
  AssociationIndex assoc_[2];
  int recentAssoc_ = 0;
  Cached<PatternIndex> statements_;
  Cached<PatternIndex> matches_;
  Cached<RuleSet> rules_;
  Cached<RuleSet> functions_;
  Cached<PositionsByKey> records_;
  Cached<PositionsByKey> links_;
};

void dropDialogueCaches();

// Makes sure findByKey on table answers through a hash index (the weighted
// tables keep one per table once built); for the large tables the road looks
// words and sentences up in.
void ensureKeyIndex(const Value& table);

}  // namespace quenlor
