/*
 * Finds the stored patterns that fit a sentence without testing the whole table. AssociationIndex
 * keeps the word pairs of AssociativeLogic and the Vocabulary positions of the paired words.
 * PatternIndex files each pattern in buckets when built; matching gathers candidates from the
 * buckets the sentence could reach, and matches then judges each one. The buckets may offer too
 * many patterns but must not miss one, because a pattern that is not gathered is never tested, so
 * a new way to match needs a change in both places.
 */
#include "dialogue/pattern_index.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace quenlor {

namespace {

const Value& starText() {
  static const Value star = Value::text("*");
  return star;
}

Value firstField(const Value& record) { return record.isList() ? record[0] : Value(); }

// A number that names a Vocabulary position plainly (whole, finite, >= 1),
// so that equality with a position can be looked up by value.
bool plainPosition(const Value& e) {
  if (e.isInt()) return e.rawInt() >= 1;
  if (e.isDouble()) {
    double d = e.rawDouble();
    // The upper bound keeps whole doubles below the end of the 64-bit range, about 9.22e18. So 3.0
    // passes, while 0.5 and 2.5 do not.
    return std::isfinite(d) && d >= 1 && d == std::floor(d) && d < 9.0e18;
  }
  return false;
}

}  // namespace

// --- AssociationIndex ---

Value AssociationIndex::wordOf(const Value& vocabulary, const Value& x) {
  if (x.isList()) return x;
  // The range is tested before at1 is used. With 100 words, 100 gives the last word, while 0, -1
  // and 101 all give the empty list and so look like the same word.
  if (x.isNumber() && Value::compare(x, Value(1)) >= 0 &&
      Value::compare(x, Value(static_cast<std::int64_t>(vocabulary.size()))) <= 0)
    return vocabulary.at1(x.asInt())[0];
  return Value::list();
}

bool AssociationIndex::holds(const Value& associativeLogic) const {
  return built_ && associativeLogic.sameListOrEqual(assocSnapshot_);
}

void AssociationIndex::refresh(const Value& associativeLogic, const Value& vocabulary) {
  if (!built_ || !associativeLogic.sameListOrEqual(assocSnapshot_)) {
    rebuild(associativeLogic, vocabulary);
    return;
  }
  // Positions are kept only for words that occur in a pair, so without pairs there is nothing to
  // bring up to date.
  if (partners_.empty()) return;
  std::size_t n = vocabulary.size();
  // The part already scanned is recognised by its length and its first and last words, so
  // Vocabulary must change only by growing at its end. If 500 records were scanned and 520 are
  // there now, only the last 20 are read. With nothing scanned yet, the word tests are skipped, as
  // scanned_ - 1 would wrap around.
  if (n < scanned_ || (scanned_ > 0 && (!firstField(vocabulary[0]).sameListOrEqual(firstWord_) ||
                                        !firstField(vocabulary[scanned_ - 1]).sameListOrEqual(lastWord_)))) {
    rebuild(associativeLogic, vocabulary);
    return;
  }
  scanVocabulary(vocabulary, scanned_);
}

void AssociationIndex::rebuild(const Value& associativeLogic, const Value& vocabulary) {
  assocSnapshot_ = associativeLogic;
  built_ = true;
  partners_.clear();
  positions_.clear();
  pairsEmpty_ = false;
  scanned_ = 0;
  firstWord_ = lastWord_ = Value();
  if (associativeLogic.isList()) {
    for (std::size_t i = 0; i < associativeLogic.size(); ++i) {
      Value rec = associativeLogic[i];
      if (!rec.isList() || rec.size() != 2) continue;  // only a pair can equal {a, b}
      Value a = rec[0], b = rec[1];
      // Stored in both directions, so a lookup from either word finds the other.
      partners_[a].insert(b);
      partners_[b].insert(a);
    }
  }
  // A pair with an empty side matters because wordOf gives the empty list for any number outside
  // Vocabulary, such as the -1 of an unknown word; matching then cannot rely on keys.
  pairsEmpty_ = partners_.count(Value::list()) != 0;
  if (!partners_.empty()) scanVocabulary(vocabulary, 0);
}

void AssociationIndex::scanVocabulary(const Value& vocabulary, std::size_t from) {
  std::size_t n = vocabulary.size();
  for (std::size_t i = from; i < n; ++i) {
    Value word = firstField(vocabulary[i]);
    auto it = partners_.find(word);
    // Words without a partner are left out, so partners_ must be complete before the scan. A word
    // that stands in Vocabulary twice keeps both positions.
    if (it != partners_.end()) positions_[word].push_back(static_cast<std::int64_t>(i + 1));
  }
  scanned_ = n;
  if (n > 0) {
    firstWord_ = firstField(vocabulary[0]);
    lastWord_ = firstField(vocabulary[n - 1]);
  }
}

bool AssociationIndex::associated(const Value& vocabulary, const Value& a, const Value& b) const {
  if (partners_.empty()) return false;
  auto it = partners_.find(wordOf(vocabulary, a));
  return it != partners_.end() && it->second.count(wordOf(vocabulary, b)) != 0;
}

const std::unordered_set<Value, ValueHash>* AssociationIndex::partners(const Value& word) const {
  auto it = partners_.find(word);
  return it == partners_.end() ? nullptr : &it->second;
}

const std::vector<std::int64_t>* AssociationIndex::positionsOf(const Value& word) const {
  auto it = positions_.find(word);
  return it == positions_.end() ? nullptr : &it->second;
}

// --- PatternIndex ---

void PatternIndex::build(const std::vector<Value>& patterns, bool starWildcards) {
  star_ = starWildcards;
  patterns_ = patterns;
  keyed_.clear();
  unkeyed_.clear();
  always_.clear();
  byLength_.clear();

  // Each pattern is filed under its rarest element, so that a common first
  // word ("i", "what") does not make one bucket hold most of the table.
  std::unordered_map<Key, std::uint32_t, KeyHash> counts;
  auto keyable = [this](const Value& e) {
    if (star_ && e == starText()) return false;
    return e.isList() || plainPosition(e);
  };
  // Counting has to finish before the first pattern is filed, since the choice of key compares
  // totals over the whole table.
  for (const Value& p : patterns_) {
    if (!p.isList()) continue;
    auto len = static_cast<std::uint32_t>(p.size());
    for (std::uint32_t i = 0; i < len; ++i) {
      Value e = p[i];
      if (keyable(e)) ++counts[Key{len, i, e}];
    }
  }
  for (std::uint32_t n = 0; n < patterns_.size(); ++n) {
    const Value& p = patterns_[n];
    if (!p.isList()) {
      always_.push_back(n);
      continue;
    }
    auto len = static_cast<std::uint32_t>(p.size());
    byLength_[len].push_back(n);
    bool odd = false;
    std::optional<Key> best;
    std::uint32_t bestCount = 0;
    for (std::uint32_t i = 0; i < len; ++i) {
      Value e = p[i];
      if (star_ && e == starText()) continue;
      if (!keyable(e)) {
        odd = true;  // a number such as 2.5 stands for a position only loosely
        break;
      }
      Key k{len, i, e};
      std::uint32_t c = counts[k];
      // If element 12 in slot 0 is shared by 300 patterns of this length and element 40 in slot 2
      // by two, the pattern goes under 40. On a tie the earlier slot stays.
      if (!best || c < bestCount) {
        best = std::move(k);
        bestCount = c;
      }
    }
    // Odd patterns are tested for every sentence. Those without a key are empty or hold nothing
    // but stars, so their length alone decides whether they are gathered.
    if (odd)
      always_.push_back(n);
    else if (!best)
      unkeyed_[len].push_back(n);
    else
      keyed_[*best].push_back(n);
  }
}

void PatternIndex::gather(const Key& key, std::vector<std::uint32_t>& out) const {
  auto it = keyed_.find(key);
  if (it != keyed_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
}

bool PatternIndex::matches(const Value& pattern, const Value& words, const AssociationIndex& assoc,
                           const Value& vocabulary, std::int64_t starPos) const {
  if (star_) {
    if (pattern == words) return true;
    if (!pattern.isList() || !words.isList() || pattern.size() != words.size()) return false;
  } else if (pattern.size() != words.size()) {
    return false;  // a side that is no list has no elements
  }
  for (std::size_t i = pattern.size(); i-- > 0;) {
    Value p = pattern[i];
    Value w = words[i];
    if (p == w) continue;
    // Only a star in the pattern is a wildcard, given as text or as the number starPos; 0 turns
    // the second form off. So {12, *, 40} fits {12, 7, 40}, but a star among the words fits no
    // other element by this test.
    if (star_ && (p == starText() || (starPos != 0 && p == Value(starPos)))) continue;
    if (assoc.associated(vocabulary, p, w)) continue;
    return false;
  }
  return true;
}

void PatternIndex::matching(const Value& words, const AssociationIndex& assoc, const Value& vocabulary,
                            std::int64_t starPos, std::vector<std::uint32_t>& out) const {
  out.clear();
  std::vector<std::uint32_t> cand(always_.begin(), always_.end());
  // With wildcards on, words that are no list can only equal a pattern that is no list, and those
  // are already in always_.
  if (words.isList() || !star_) {
    auto len = static_cast<std::uint32_t>(words.size());
    if (assoc.pairsTheEmptyWord()) {
      // Any number outside Vocabulary may then match by association: test
      // every pattern of this length.
      auto it = byLength_.find(len);
      if (it != byLength_.end()) cand.insert(cand.end(), it->second.begin(), it->second.end());
    } else {
      auto it = unkeyed_.find(len);
      if (it != unkeyed_.end()) cand.insert(cand.end(), it->second.begin(), it->second.end());
      for (std::uint32_t i = 0; i < len; ++i) {
        Value x = words[i];
        gather(Key{len, i, x}, cand);
        if (star_ && starPos != 0) gather(Key{len, i, Value(starPos)}, cand);
        if (assoc.empty()) continue;
        // If word 12 is paired with a word at position 80, a pattern may hold that partner as text
        // or as 80, so both keys are tried in this slot.
        const auto* partners = assoc.partners(AssociationIndex::wordOf(vocabulary, x));
        if (!partners) continue;
        for (const Value& t : *partners) {
          if (t.isList()) gather(Key{len, i, t}, cand);
          if (const auto* positions = assoc.positionsOf(t))
            for (std::int64_t q : *positions) gather(Key{len, i, Value(q)}, cand);
        }
      }
    }
  }
  // A pattern can be gathered twice, for example from always_ and byLength_. Sorting brings the
  // copies together for unique and makes out follow table order: 7, 2, 7 becomes 2, 7.
  std::sort(cand.begin(), cand.end());
  cand.erase(std::unique(cand.begin(), cand.end()), cand.end());
  for (std::uint32_t n : cand)
    if (matches(patterns_[n], words, assoc, vocabulary, starPos)) out.push_back(n);
}

}  // namespace quenlor
