/*
 * Compares word patterns with word lists and stores word pairs as numbers. Matching runs from
 * matchesPattern through elementMatches to isAssociated and only reads its tables. Storing runs
 * from pairsToAssociations through pairToIndices, which may append words to the vocabulary, and
 * addAssociation, which may append a position pair to the association list. The overloads taking
 * an Agent just pick the tables out of it.
 */
#include "core/word_matching.hpp"

#include <utility>

#include "core/agent.hpp"
#include "core/keyed_index.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor {

namespace {

Value wordFor(const Value& vocabulary, const Value& x) {
  if (x.isList()) return x;
  if (x.isNumber() && Value::compare(x, Value(1)) >= 0 &&
      Value::compare(x, Value(static_cast<std::int64_t>(vocabulary.size()))) <= 0)
    return vocabulary.at1(x.asInt())[0];
  return Value::list();
}

bool elementMatches(const Value& associativeLogic, const Value& vocabulary, const Value& p, const Value& w,
                    std::int64_t starPos) {
  static const Value& kStar = keepForever(Value::text("*"));
  if (p == w || p == kStar) return true;
  // starPos is 0 when the vocabulary holds no "*"; without this guard a pattern element 0 would
  // then match any word.
  if (starPos != 0 && p == Value(starPos)) return true;
  return isAssociated(associativeLogic, vocabulary, p, w) != 0;
}

// One element of a pair as a Vocabulary position, 0 when it gives none.
std::int64_t positionOf(Value& vocabulary, const Value& x) {
  if (x.isNumber()) {
    if (Value::compare(x, Value(1)) < 0 || Value::compare(x, Value(static_cast<std::int64_t>(vocabulary.size()))) > 0)
      return 0;
    return x.asInt();
  }
  // An empty word can never be found again, so it has no position.
  if (x.empty()) return 0;
  std::int64_t pos = findByKey(vocabulary, x);
  if (pos == 0) pos = learnValue(vocabulary, x);
  return pos;
}

}  // namespace

std::int64_t isAssociated(const Value& associativeLogic, const Value& vocabulary, const Value& a, const Value& b) {
  Value wa = wordFor(vocabulary, a);
  Value wb = wordFor(vocabulary, b);
  Value ab = Value::list({wa, wb});
  Value ba = Value::list({wb, wa});
  std::size_t n = associativeLogic.size();
  for (std::size_t i = 0; i < n; ++i) {
    Value rec = associativeLogic[i];
    if (rec == ab || rec == ba) return 1;
  }
  return 0;
}

std::int64_t isAssociated(const Agent& agent, const Value& a, const Value& b) {
  return isAssociated(agent[TableId::AssociativeLogic], agent[TableId::Vocabulary], a, b);
}

std::int64_t matchesPattern(const Value& associativeLogic, const Value& vocabulary, const Value& pattern,
                            const Value& words) {
  // Equality also settles two equal operands that are not lists, and two empty lists, before the
  // checks below reject the rest.
  if (pattern == words) return 1;
  if (!pattern.isList() || !words.isList() || pattern.size() != words.size()) return 0;
  std::int64_t starPos = findByKey(vocabulary, Value::text("*"));
  for (std::size_t i = pattern.size(); i-- > 0;)
    if (!elementMatches(associativeLogic, vocabulary, pattern[i], words[i], starPos)) return 0;
  return 1;
}

std::int64_t matchesPattern(const Agent& agent, const Value& pattern, const Value& words) {
  return matchesPattern(agent[TableId::AssociativeLogic], agent[TableId::Vocabulary], pattern, words);
}

Value pairToIndices(Value& vocabulary, const Value& pair) {
  if (!pair.isList() || pair.size() != 2) return Value::list();
  std::int64_t a = positionOf(vocabulary, pair[0]);
  // The first word is learned before the second is looked at, so {new word, empty word} gives {}
  // yet leaves the new word in the vocabulary.
  if (a == 0) return Value::list();
  std::int64_t b = positionOf(vocabulary, pair[1]);
  if (b == 0) return Value::list();
  return Value::list({Value(a), Value(b)});
}

Value pairToIndices(Agent& agent, const Value& pair) { return pairToIndices(agent[TableId::Vocabulary], pair); }

Value addAssociation(Value& vocabulary, Value associationList, const Value& pair) {
  Value p = pairToIndices(vocabulary, pair);
  if (!p.empty()) addUniqueElement(associationList, p);
  return associationList;
}

// Even this lookup can grow the vocabulary, because pairToIndices learns unknown words; hence the
// non-const reference.
std::int64_t findAssociation(Value& vocabulary, const Value& associationList, const Value& pair) {
  Value p = pairToIndices(vocabulary, pair);
  if (p.empty()) return 0;
  return findIndexed(associationList, IndexKey::Element, p);
}

Value pairsToAssociations(Value& vocabulary, Value& associationList, const Value& entry) {
  if (!entry.isList()) return entry;
  Value out = entry;
  for (std::size_t f = out.size(); f-- > 0;) {
    Value field = out[f];
    if (!field.isList()) continue;
    // Walking from the end lets erase(k) drop a pair without shifting those still to be visited.
    // It also sets the numbering: with 4 associations stored and a field of two new, different
    // pairs, the second pair becomes 5 and the first 6.
    for (std::size_t k = field.size(); k-- > 0;) {
      Value p = pairToIndices(vocabulary, field[k]);
      if (p.empty() || p[0] == p[1]) {
        field.erase(k);
        continue;
      }
      // p already holds positions, which pairToIndices passes through unchanged, so converting it
      // again learns nothing. The list is moved in and stored back, so this call adds no extra
      // reference to it.
      associationList = addAssociation(vocabulary, std::move(associationList), p);
      field.set(k, Value(findAssociation(vocabulary, associationList, p)));
    }
    out.set(f, std::move(field));
  }
  return out;
}

Value pairsToAssociations(Agent& agent, const Value& entry) {
  return pairsToAssociations(agent[TableId::Vocabulary], agent[TableId::AssociationList], entry);
}

}  // namespace quenlor
