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
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

struct Agent;

inline constexpr std::int64_t kFirstDirectCode = 1;
inline constexpr std::int64_t kLastDirectCode = 5;
inline constexpr std::int64_t kFirstComparativeCode = 6;
inline constexpr std::int64_t kLastComparativeCode = 11;
// Chains of conclusions are followed this many steps deep, and no deeper.
inline constexpr int kInferencePasses = 5;

// Eleven buckets, one per relation code; only membership is ever asked of a
// bucket. Every value that enters the table is numbered once, and a bucket
// is one bit per number, so the passes test membership without hashing.
// Each bucket keeps its own bits: a pass asks a few buckets at random
// numbers, and the bits it reads then stay small enough for the nearest cache.
// Triples {A, B, C} are numbered by their three parts.
class RelationTable {
 public:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  // A table's arrays are large and fresh memory is paid for page by page, so
  // a table that goes (or is assigned over) leaves its storage to the next
  // one built on this thread. An empty table, and one moved from, hold no
  // storage and nothing in any bucket.
  RelationTable() = default;
  RelationTable(const RelationTable& other);
  RelationTable(RelationTable&&) noexcept = default;
  RelationTable& operator=(const RelationTable& other);
  RelationTable& operator=(RelationTable&&) noexcept = default;

  // Whether value is in the bucket of code (false for a code outside 1..11).
  bool holds(const Value& code, const Value& value) const;
  // Adds value to the bucket of code; true when it was not there yet.
  bool add(const Value& code, const Value& value);

  // The number of a value (kNone when it never entered the table), and the
  // same for a triple given by its parts.
  std::uint32_t find(const Value& value) const;
  std::uint32_t findTriple(const Value& a, const Value& b, const Value& c) const;
  std::uint32_t number(const Value& value);
  std::uint32_t numberTriple(const Value& a, const Value& b, const Value& c);
  bool holdsNumber(std::int64_t code, std::uint32_t id) const {
    if (code < 1 || code > kLastComparativeCode || !s_) return false;
    const std::vector<std::uint64_t>& plane = s_->planes[static_cast<std::size_t>(code)];
    std::size_t word = id >> 6;
    return word < plane.size() && (plane[word] >> (id & 63) & 1u);
  }
  bool addNumber(std::int64_t code, std::uint32_t id);
  // How many numbers have been given.
  std::size_t size() const { return s_ ? s_->count : 0; }
  // Room for about n triples, so that numbering them never moves the table.
  void reserveTriples(std::size_t n);

  // Numbering many triples at once: their parts are numbered as they are
  // met, the triples themselves in one sweep that fetches the table's slots
  // ahead of use (a large table is read at random, and waiting for each slot
  // in turn is what costs).
  struct TripleParts {
    std::uint32_t a, b, c;
  };
  TripleParts numberParts(const Value& a, const Value& b, const Value& c) {
    return {numberPart(a), numberPart(b), numberPart(c)};
  }
  // ids[i] := the number of triple parts[i].
  void numberTriples(const std::vector<TripleParts>& parts, std::vector<std::uint32_t>& ids);

  // The bucket's code as an index 1..11, or 0 when code names no bucket.
  static std::int64_t bucketOf(const Value& code);

 private:
  // Positions and Vocabulary indexes are small whole numbers, and the parts of
  // a comparative triple are lists of one such index: both are numbered
  // through plain arrays. Any other value goes through a hash map.
  static constexpr std::int64_t kArrayLimit = std::int64_t{1} << 20;

 public:
  struct TripleSlot {
    std::uint32_t a, b, c, id;
  };

  // Everything a table holds. It goes whole to the thread's pool when the
  // table goes, and comes back emptied, its arrays' room kept.
  struct Storage {
    std::vector<std::uint32_t> numbers;  // the number of each small whole number
    std::vector<std::uint32_t> singles;  // the number of each list {n}
    std::unordered_map<Value, std::uint32_t, ValueHash> values;
    std::vector<TripleSlot> triples;  // open addressing, a power of two long
    std::size_t tripleCount = 0;
    std::uint32_t count = 0;  // numbers given so far
    std::array<std::vector<std::uint64_t>, kLastComparativeCode + 1>
        planes;  // bucket c: bit n set when number n is in it

    // Empties it and keeps the room.
    void clear();
    bool isClear() const;
    // The bytes its arrays have room for.
    std::size_t room() const;
  };
  // Where a table's first value goes: a table takes the kept storage with
  // the most room there.
  enum class FirstUse { Numbers, Singles, Values };

 private:
  // Hands a storage to the thread's pool instead of freeing it.
  struct GiveBack {
    void operator()(Storage* s) const noexcept;
  };

  std::uint32_t next();
  Storage& held(FirstUse first);
  std::uint32_t findPart(const Value& value) const;
  std::uint32_t numberPart(const Value& value);
  std::uint32_t* tripleSlot(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool grow);

  std::unique_ptr<Storage, GiveBack> s_;  // nullptr: nothing given a number yet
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
// Each engine seeds the other engine's statements only when one of its rules
// (or, for the comparative engine, its question's code) reads their buckets.
RelationTable directClosure(const Agent& agent);
RelationTable comparativeClosure(const Agent& agent, bool withDirectStatements = false);

class InferenceCache {
 public:
  InferenceCache() = default;
  InferenceCache(const InferenceCache&) = default;
  InferenceCache(InferenceCache&&) noexcept = default;
  InferenceCache& operator=(const InferenceCache&) = default;
  InferenceCache& operator=(InferenceCache&&) noexcept = default;
  // Leaves its association index's arrays to the next cache on this thread.
  ~InferenceCache();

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
  // AssociationList as {a, b} -> first position: pairs of two Vocabulary
  // indexes in an open-addressing table keyed by a and b, anything else in a map.
  Value associations_;
  bool associationsValid_ = false;
  std::vector<std::uint64_t> pairKeys_;  // 0: free
  std::vector<std::uint32_t> pairPositions_;
  std::unordered_map<Value, std::int64_t, ValueHash> otherPairs_;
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
