#pragma once
// What the dialogue road keeps between sentences so that replying does not
// rescan the agent's tables: the pattern indexes, the tokenised rule
// patterns, and the lookups from a statement to its responsive records and
// from a sentence to its mimic links. Each entry belongs to one table storage
// and is rebuilt when that table is another one; answers never change.
// The cache is per thread, like the table indexes of the weighted tables, and
// holds the tables of two agents at a time.

#include <cstdint>
#include <unordered_map>
#include <vector>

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
  // Two tables per kind, so that two agents used in turn (or an agent and a
  // copy of it) do not rebuild each other's indexes on every sentence.
  template <class T>
  struct Entry {
    struct Slot {
      Value snapshot;
      bool built = false;
      T data;
    };
    Slot slots[2];
    int recent = 0;  // the slot used last
  };
  template <class T, class Build>
  const T& get(Entry<T>& e, const Value& table, Build build);

  AssociationIndex assoc_[2];
  int recentAssoc_ = 0;
  Entry<PatternIndex> statements_;
  Entry<PatternIndex> matches_;
  Entry<RuleSet> rules_;
  Entry<RuleSet> functions_;
  Entry<PositionsByKey> records_;
  Entry<PositionsByKey> links_;
};

void dropDialogueCaches();

// Makes sure findByKey on table answers through a hash index (the weighted
// tables keep one per table once built); for the large tables the road looks
// words and sentences up in.
void ensureKeyIndex(const Value& table);

}  // namespace quenlor
