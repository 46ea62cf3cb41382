#pragma once
// Inference over Direct Logic and Comparative Logic for the condition kinds
// that ask whether a relation holds between words.
//
// A relation table (one bucket per relation code 1..11) is seeded from the
// agent's unconditional statements; the conditional entries are then applied
// in five forward-chaining passes, each pass seeing only what the passes
// before it concluded. The question is looked up in the result.
//
//   direct codes      1 Equals, 2 Doesn't Equal, 3 Infers, 4 Is Always, 5 Is Never
//                     (buckets of AssociationList positions, asked in both orders)
//   comparative codes 6 is more, 7 is less, 8 is the same, 9 has more,
//                     10 has less, 11 has the same (buckets of triples {A, B, C})
//
// The passes depend only on DirectLogic and ComparativeLogic, so an
// InferenceCache keeps their outcome for as long as both tables are the same
// unchanged lists (Value::identity()); the answers are the same as without it.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "core/value.hpp"

namespace quenlor {

struct Agent;

inline constexpr std::int64_t kFirstDirectCode = 1;
inline constexpr std::int64_t kLastDirectCode = 5;
inline constexpr std::int64_t kFirstComparativeCode = 6;
inline constexpr std::int64_t kLastComparativeCode = 11;
// Chains of conclusions are followed this many steps deep, and no deeper.
inline constexpr int kInferencePasses = 5;

// Eleven buckets; only membership is ever asked of a bucket.
struct RelationTable {
  std::array<std::unordered_set<Value, ValueHash>, kLastComparativeCode + 1> buckets;  // [0] unused

  // The bucket of code, or nullptr when code names none (outside 1..11).
  const std::unordered_set<Value, ValueHash>* bucket(const Value& code) const;
  std::unordered_set<Value, ValueHash>* bucket(const Value& code);
};

// The table seeded from the unconditional statements: Is Always entries in
// buckets 4 and 1, Is Never entries in buckets 5 and 2, every comparative
// entry without condition rows in the bucket of its code.
RelationTable buildRelationTable(const Agent& agent);

// All-of form {code, values}: every element of values is in the bucket of
// code (an empty list of values always holds). A code without a bucket, or
// values that are not a list, do not hold.
bool relationHoldsAll(const Value& code, const Value& values, const RelationTable& table);
// Member form {code, value}: value itself is an element of the bucket.
bool relationHoldsMember(const Value& code, const Value& value, const RelationTable& table);

// Adds facts to the table and answers whether any bucket gained a value. A
// direct fact {code, positions} adds each position; a comparative fact
// {code, {A, B, C}} adds the triple. A list of facts is taken fact by fact;
// a fact whose code has no bucket adds nothing.
bool mergeDirectFacts(const Value& facts, RelationTable& table);
bool mergeComparativeFacts(const Value& facts, RelationTable& table);

// The seeded table after the five passes of one engine.
RelationTable directClosure(const Agent& agent);
RelationTable comparativeClosure(const Agent& agent);

class InferenceCache {
 public:
  // The closures of the agent's current tables, computed once per unchanged
  // pair of DirectLogic and ComparativeLogic.
  const RelationTable& direct(const Agent& agent);
  const RelationTable& comparative(const Agent& agent);
  // Position of the pair {a, b} in AssociationList (first match), 0 when
  // absent; indexed once per unchanged AssociationList.
  std::int64_t associationPosition(const Value& associationList, std::int64_t a, std::int64_t b);

  void clear();
  // How often a closure was computed rather than reused (for tests and benchmarks).
  std::uint64_t closuresBuilt() const { return built_; }

 private:
  struct Closure {
    Value directLogic, comparativeLogic;  // the tables it was computed from (held, so they cannot change in place)
    RelationTable table;
    bool valid = false;
  };
  const RelationTable& refresh(Closure& slot, const Agent& agent, bool directEngine);

  Closure direct_, comparative_;
  Value associations_;
  bool associationsValid_ = false;
  std::unordered_map<Value, std::int64_t, ValueHash> associationIndex_;
  std::uint64_t built_ = 0;
};

// Whether the relation of code holds between the words. Two words {A, B}
// ask the direct engine, any other number of words ({A, B, C}) the
// comparative one. The comparative engine first learns each of its words
// into Vocabulary (added with one weight step, or raised by one); the direct
// engine changes nothing. A word that is an empty text or not a text at all
// names nothing: it is not learned and the answer is 0.
// Without a cache the passes run afresh for this one question.
std::int64_t inferRelation(Agent& agent, std::int64_t code, const Value& words, InferenceCache* cache = nullptr);

}  // namespace quenlor
