#pragma once
// Indexes behind the pattern matches of the dialogue road. Every typed
// sentence is compared with every inductive-learning pattern, every
// responsive statement and every wildcard match; done literally that is a
// scan of each table per sentence. These indexes give, for one sentence, the
// few patterns that can possibly match, which are then tested exactly, so the
// answers are the same as those of the literal scan (first match, table
// order) at a cost that does not grow with the tables.
//
// An index is built for one table storage (Value::identity) and keeps a
// reference to it, so a table that changes gets a new identity and a new
// index; nothing here can go stale.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

// The pairs of AssociativeLogic as a lookup, and for the words they name the
// Vocabulary positions that hold them.
class AssociationIndex {
 public:
  // Brings the index up to date with these tables; cheap when they did not
  // change beyond Vocabulary growing (words keep their positions: the
  // language maps only ever append to Vocabulary).
  void refresh(const Value& associativeLogic, const Value& vocabulary);
  // Whether the index was built from this very table (refresh is then cheap).
  bool holds(const Value& associativeLogic) const;

  bool empty() const { return partners_.empty(); }
  // The word an element stands for: a text as it is; a number the word at
  // that Vocabulary position, or the empty text when there is none.
  static Value wordOf(const Value& vocabulary, const Value& x);
  // isAssociated: {word a, word b} or {word b, word a} is a record.
  bool associated(const Value& vocabulary, const Value& a, const Value& b) const;
  // The words that form a pair with word; nullptr when none.
  const std::unordered_set<Value, ValueHash>* partners(const Value& word) const;
  // Every Vocabulary position that holds word (word must be one of the
  // associated words); nullptr when none.
  const std::vector<std::int64_t>* positionsOf(const Value& word) const;
  // True when the empty text takes part in a pair: then every number outside
  // Vocabulary is associated with its partner, which no index can list.
  bool pairsTheEmptyWord() const { return pairsEmpty_; }

 private:
  void rebuild(const Value& associativeLogic, const Value& vocabulary);
  void scanVocabulary(const Value& vocabulary, std::size_t from);

  Value assocSnapshot_;
  bool built_ = false;
  std::unordered_map<Value, std::unordered_set<Value, ValueHash>, ValueHash> partners_;
  std::unordered_map<Value, std::vector<std::int64_t>, ValueHash> positions_;
  bool pairsEmpty_ = false;
  // How far Vocabulary has been scanned, and the words at its first and last
  // scanned positions (held, so that a replaced Vocabulary is noticed).
  std::size_t scanned_ = 0;
  Value firstWord_, lastWord_;
};

// Patterns (lists of elements) bucketed by length and by one element each.
class PatternIndex {
 public:
  // starWildcards: the text "*" and the Vocabulary position of "*" match any
  // element (statements and input patterns); off for wildcard matches.
  void build(const std::vector<Value>& patterns, bool starWildcards);

  // 0-based numbers of the patterns that match words, ascending. starPos is
  // the Vocabulary position of "*" (0 when absent).
  void matching(const Value& words, const AssociationIndex& assoc, const Value& vocabulary, std::int64_t starPos,
                std::vector<std::uint32_t>& out) const;

  // The exact test of one pattern (what the index answers must agree with).
  bool matches(const Value& pattern, const Value& words, const AssociationIndex& assoc, const Value& vocabulary,
               std::int64_t starPos) const;

  std::size_t size() const { return patterns_.size(); }

 private:
  struct Key {
    std::uint32_t length;
    std::uint32_t position;
    Value element;
    bool operator==(const Key& o) const { return length == o.length && position == o.position && element == o.element; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      return k.element.hash() ^ (std::size_t(k.length) * 0x9e3779b97f4a7c15ULL) ^ (std::size_t(k.position) << 17);
    }
  };
  void gather(const Key& key, std::vector<std::uint32_t>& out) const;

  bool star_ = true;
  std::vector<Value> patterns_;
  std::unordered_map<Key, std::vector<std::uint32_t>, KeyHash> keyed_;
  // Patterns with no element to key on (all wildcards, or empty), by length.
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> unkeyed_;
  // Patterns that are no list, or whose key element is a number that does not
  // name a position plainly: always tested.
  std::vector<std::uint32_t> always_;
  // Patterns by length, for the rare case where nothing narrower is safe.
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> byLength_;
};

}  // namespace quenlor
