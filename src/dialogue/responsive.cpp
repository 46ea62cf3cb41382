/*
 * Turns reply records into positions for storage, and takes an input through the steps towards a
 * reply. When storing, words become Vocabulary positions first, then statements and matches become
 * positions in their own tables. When answering, matchResponsiveInputs gives record positions,
 * wildcardWords takes one of them and gives the words under its wildcards, findMatches looks those
 * up, and fillWildcards writes a statement out as text. Positions count from 1, and a lookup that
 * finds nothing gives 0.
 */
#include "dialogue/responsive.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "core/keyed_index.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "dialogue/match_cache.hpp"

namespace quenlor {

namespace {

const Value& starText() {
  static const Value star = Value::text("*");
  return star;
}

const Value& vocText() {
  static const Value voc = Value::text("Voc");
  return voc;
}

Value wordList(const Value& x) {
  Value w = convertInput2(x);
  return w.isList() ? w : Value::list();
}

// Every word but "*" learned into Vocabulary and replaced by its position.
Value statementPositions(Agent& agent, const Value& words) {
  // A "*" keeps its text, because wildcardWords and fillWildcards look for that text and not for a
  // number. With "hello" at position 12, {"hello", "*"} becomes {12, "*"}.
  Value out = words;
  Value& vocabulary = agent[TableId::Vocabulary];
  for (std::size_t i = 0; i < words.size(); ++i) {
    Value w = words[i];
    if (w == starText()) continue;
    out.set(i, Value(learnValue(vocabulary, w)));
  }
  return out;
}

// A match side: its word texts learned and replaced; numbers stay.
Value sidePositions(Agent& agent, const Value& side) {
  if (!side.isList()) return side;
  Value out = side;
  Value& vocabulary = agent[TableId::Vocabulary];
  for (std::size_t i = 0; i < side.size(); ++i) {
    Value e = side[i];
    // A text is itself a list, so this test picks out the words and leaves positions alone. Unlike
    // in a statement, "*" gets no exception here and is learned like a word.
    if (e.isList()) out.set(i, Value(learnValue(vocabulary, e)));
  }
  return out;
}

// Position of value in table, appending it when absent (addUnique, then find).
std::int64_t storeOnce(Value& table, const Value& value) {
  if (addUniqueElement(table, value)) return static_cast<std::int64_t>(table.size());
  return findIndexed(table, IndexKey::Element, value);
}

// The Vocabulary positions of words without learning them (0 when absent).
Value lookedUp(Agent& agent, const Value& words) {
  const Value& vocabulary = agent[TableId::Vocabulary];
  ensureKeyIndex(vocabulary);
  Value out = Value::list();
  for (std::size_t i = 0; i < words.size(); ++i) out.push(Value(findByKey(vocabulary, words[i])));
  return out;
}

std::int64_t starPosition(const Agent& agent) {
  const Value& vocabulary = agent[TableId::Vocabulary];
  ensureKeyIndex(vocabulary);
  return findByKey(vocabulary, starText());
}

}  // namespace

Value normaliseResponsiveRecord(Agent& agent, const Value& record) {
  Value in = wordList(record[0]);
  Value out = wordList(record[1]);
  Value matches = record[2];
  if (!matches.isList()) matches = Value::list();

  in = statementPositions(agent, in);
  out = statementPositions(agent, out);
  Value matchPositions = Value::list();
  Value& matchTable = agent[TableId::Matches];
  for (std::size_t i = 0; i < matches.size(); ++i) {
    Value m = matches[i];
    if (m.isList()) {
      if (m.size() >= 1) m.set(0, sidePositions(agent, m[0]));
      if (m.size() >= 2) m.set(1, sidePositions(agent, m[1]));
    }
    matchPositions.push(Value(storeOnce(matchTable, m)));
  }
  Value& statements = agent[TableId::Statements];
  std::int64_t inAt = storeOnce(statements, in);
  std::int64_t outAt = storeOnce(statements, out);
  return Value::list({Value(inAt), Value(outAt), matchPositions});
}

Value buildResponsiveRecord(Agent& agent, Value responsiveLogic, const Value& record) {
  Value entry = normaliseResponsiveRecord(agent, record);
  // Equality is judged on positions, which works because storeOnce gives equal statements and
  // equal matches the same number.
  addUniqueElement(responsiveLogic, entry);
  return responsiveLogic;
}

Value matchResponsiveInputs(Agent& agent, const Value& input) {
  Value words = wordList(input);
  // Has to come before the lookups below: it may add words to Vocabulary, and the star position
  // and the association index are taken from the grown table.
  Value indexes = wordsToIndices(agent, vocText(), words);
  MatchCache& cache = MatchCache::local();
  const Value& vocabulary = agent[TableId::Vocabulary];
  std::int64_t starPos = starPosition(agent);
  const AssociationIndex& assoc = cache.associations(agent);
  const PatternIndex& statements = cache.statements(agent[TableId::Statements]);

  std::vector<std::uint32_t> hits, more;
  statements.matching(indexes, assoc, vocabulary, starPos, hits);
  // The second reading is tried only when dropping repeats changed something. It may hit the same
  // statements as the first, and the sort and unique below remove those doubles.
  Value repeatless = removeRepeats(agent, words);
  if (!(repeatless == words)) {
    statements.matching(lookedUp(agent, repeatless), assoc, vocabulary, starPos, more);
    hits.insert(hits.end(), more.begin(), more.end());
  }

  const PositionsByKey& byStatement = cache.recordsByInputStatement(agent[TableId::ResponsiveLogic]);
  std::vector<std::int64_t> records;
  for (std::uint32_t s : hits) {
    // Pattern numbers start at 0 and table positions at 1, so pattern 4 is statement 5. A
    // statement that no record uses as its input has no entry here.
    auto it = byStatement.find(Value(static_cast<std::int64_t>(s) + 1));
    if (it != byStatement.end()) records.insert(records.end(), it->second.begin(), it->second.end());
  }
  std::sort(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  Value out = Value::list();
  for (std::int64_t r : records) out.push(Value(r));
  return out;
}

Value wildcardWords(Agent& agent, const Value& input, const Value& r, const Value& statements) {
  const Value& records = agent[TableId::ResponsiveLogic];
  if (!r.isNumber() || Value::compare(r, Value(1)) < 0 ||
      Value::compare(r, Value(static_cast<std::int64_t>(records.size()))) > 0)
    return Value::list();
  Value record = records.at1(r.asInt());
  Value at = record[0];
  Value s = at.isNumber() ? statements.at1(at.asInt()) : Value();

  Value words = wordList(input);
  Value indexes = wordsToIndices(agent, vocText(), words);
  // The record may have been matched through the reading without repeats. The length tells which
  // reading to use, as places only line up when the lengths are equal.
  if (indexes.size() != s.size()) indexes = lookedUp(agent, removeRepeats(agent, words));
  Value out = Value::list();
  if (indexes.size() != s.size()) return out;
  // For the statement {12, "*", 30} and indexes {12, 45, 30} this gives {45}.
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == starText()) out.push(indexes[i]);
  return out;
}

Value findMatches(Agent& agent, const Value& wild) {
  MatchCache& cache = MatchCache::local();
  const AssociationIndex& assoc = cache.associations(agent);
  const PatternIndex& sides = cache.matchFirstSides(agent[TableId::Matches]);
  std::vector<std::uint32_t> hits;
  // A wild that is no list is treated as having no wildcard words.
  sides.matching(wild.isList() ? wild : Value::list(), assoc, agent[TableId::Vocabulary], 0, hits);
  Value out = Value::list();
  for (std::uint32_t m : hits) out.push(Value(static_cast<std::int64_t>(m) + 1));
  return out;
}

Value fillWildcards(const Agent& agent, const Value& statement, const Value& fill) {
  if (!statement.isList() || statement.empty()) return Value::list();
  Value copy = statement;
  std::size_t next = 0;  // every "*" before this place is filled already
  for (std::size_t f = 0; f < fill.size(); ++f) {
    while (next < copy.size() && !(copy[next] == starText())) ++next;
    if (next == copy.size()) break;  // no "*" left: the rest is dropped
    // Stepping past the filled place keeps the next fill value from landing on it, even when the
    // value is itself "*". The statement {5, "*", 8, "*"} with fill {20} becomes {5, 20, 8, "*"}.
    copy.set(next++, fill[f]);
  }
  const Value& vocabulary = agent[TableId::Vocabulary];
  std::string text;
  for (std::size_t i = 0; i < copy.size(); ++i) {
    if (i) text.push_back(' ');
    Value e = copy[i];
    // An unfilled "*" shows as itself rather than as whatever word its
    // character code happens to name.
    if (e == starText())
      text += '*';
    else
      text += toString(indicesToText(vocabulary, Value::list({e})));
  }
  return Value::text(text);
}

}  // namespace quenlor
