/*
 * Turns the raw fields of a composed statement into the nested lists that the logic tables hold.
 * Each builder first checks the shape of its payload and answers with nothing (an empty result or
 * nullopt) when it does not fit; then it replaces words by what learnValue gives for them and
 * typed numbers by toNumber. The vocabulary and association list are the caller's and may grow on
 * the way, so shape checks stand before the first learning step, and the order of learning matters
 * for numbering. Storing the finished entry is left to the caller.
 */
#include "core/logic_entries.hpp"

#include "core/code_tables.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/word_matching.hpp"
#include "core/words.hpp"

namespace quenlor {

namespace {

bool isText(const Value& v) { return v.isList() && v.isByteString(); }
bool isFilledText(const Value& v) { return isText(v) && !v.empty(); }
bool isListOf(const Value& v, std::size_t n) { return v.isList() && v.size() == n; }

// A word field: a text, or a list already split into words.
bool isWordField(const Value& v) { return v.isList(); }

// An empty field gives no words without reaching the tokenizer.
Value fieldWords(const Value& v) { return v.empty() ? Value::list() : tokenizeInput(v); }

// Positions kept once each, first occurrence first.
Value once(const Value& positions) { return removeDuplicates(positions); }

// Condition rows {code, positions}: empty rows dropped, rows of one code
// merged into the first of them, repeats dropped.
Value cleanConditionRows(const Value& rows) {
  // Rows {5, {1, 2}}, {7, {}}, {5, {2, 3}} become the single row {5, {1, 2, 3}}: the second has no
  // positions, and the third joins the first because the codes match.
  Value out = Value::list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Value row = rows[i];
    if (row[1].empty()) continue;
    bool merged = false;
    for (std::size_t k = 0; k < out.size(); ++k) {
      Value kept = out[k];
      if (kept[0] != row[0]) continue;
      Value positions = kept[1];
      positions.append(row[1]);
      kept.set(1, std::move(positions));
      out.set(k, std::move(kept));
      merged = true;
      break;
    }
    if (!merged) out.push(row);
  }
  // Repeats are dropped only after merging, since the same position may have come from two rows of
  // one code.
  for (std::size_t k = 0; k < out.size(); ++k) {
    Value row = out[k];
    row.set(1, once(row[1]));
    out.set(k, std::move(row));
  }
  return out;
}

// The code in field 0 is not tested: a row whose relation gave 0 still counts as complete when its
// three word lists are filled.
bool rowIsComplete(const Value& row) {
  return isListOf(row, 4) && !row[1].empty() && !row[2].empty() && !row[3].empty();
}

// The code of a relation field as the composing window writes it: a phrase
// with one character (a blank) on each side.
Value comparativeRelationCode(const Value& relation) {
  // " less than " has 11 characters, so slice(1, 10) leaves "less than". A text under two
  // characters has no room for both blanks and gives code 0.
  if (!isText(relation) || relation.size() < 2) return Value(0);
  return Value(comparativeCode(relation.slice(1, relation.size() - 1)));
}

Value learnWord(Value& vocabulary, const Value& word) { return Value(learnValue(vocabulary, word)); }

}  // namespace

// --- Direct logic ---

DirectLogicEntries buildDirectLogicEntries(Value& vocabulary, Value& associationList, const Value& fields) {
  // The 18 fields are six relations (0 to 5) followed by six pairs of word fields: row r has its
  // relation at r and its words at 6 + 2r and 7 + 2r, so row 2 uses fields 2, 10 and 11. Row 0 is
  // the statement, rows 1 to 4 its conditions, and row 5 the absolute statement that stands alone.
  DirectLogicEntries result;
  if (!isListOf(fields, 18)) return result;
  for (std::size_t k = 6; k < 18; ++k)
    if (!isWordField(fields[k])) return result;

  Value codes = Value::list();
  Value pairs = Value::list();
  for (std::size_t r = 0; r < 6; ++r) {
    codes.push(Value(directRelationCode(fields[r])));
    pairs.push(pairProduct(Value::list(), fieldWords(fields[6 + 2 * r]), fieldWords(fields[7 + 2 * r])));
  }
  // Rows from 6 down to 1, pairs last first: this order numbers new words
  // and new associations.
  Value positions = pairsToAssociations(vocabulary, associationList, pairs);

  if (!positions[5].empty()) result.absolute = Value::list({Value::list({codes[5], positions[5]})});
  // A full entry needs the statement and the first condition; conditions in rows 2 to 4 alone do
  // not make one. It is independent of the absolute entry, so one call can yield both.
  if (!positions[0].empty() && !positions[1].empty()) {
    Value conditions = Value::list();
    for (std::size_t r = 1; r < 5; ++r) conditions.push(Value::list({codes[r], positions[r]}));
    Value statement = Value::list({Value::list({codes[0], once(positions[0])})});
    result.full = Value::list({std::move(statement), cleanConditionRows(conditions)});
  }
  return result;
}

Value directFieldsFromRows(const Value& payload, const Value& absoluteRelation) {
  Value empty = Value::list();
  Value fields = Value::list();
  // Both branches yield the 18-field layout buildDirectLogicEntries expects. A payload of three
  // fills only the absolute row (fields 5, 16 and 17), with absoluteRelation in place of its own
  // middle value.
  if (payload.isList() && payload.size() == 3) {
    for (int r = 0; r < 5; ++r) fields.push(empty);
    fields.push(absoluteRelation);
    for (int k = 0; k < 10; ++k) fields.push(empty);
    fields.push(payload[0]);
    fields.push(payload[2]);
    return fields;
  }
  // Values a short payload lacks read as 0, which no word field accepts.
  for (std::size_t r = 0; r < 5; ++r) fields.push(payload[3 * r + 1]);
  fields.push(empty);
  // A longer payload is five triples of words, relation, words: for r = 1, payload[3] and
  // payload[5] land in fields 8 and 9, and payload[4] is already in field 1.
  for (std::size_t r = 0; r < 5; ++r) {
    fields.push(payload[3 * r]);
    fields.push(payload[3 * r + 2]);
  }
  fields.push(empty);
  fields.push(empty);
  return fields;
}

// --- Comparative logic ---

std::optional<Value> comparativeWords(Value& vocabulary, const Value& text) {
  if (!isText(text)) return std::nullopt;
  Value out = Value::list();
  Value word = Value::list();
  const Value lowered = toLowerCase(text);
  // Skipping an empty word makes runs of blanks, and blanks at either end, harmless: "a  b " gives
  // two words.
  auto flush = [&] {
    if (!word.empty()) out.push(learnWord(vocabulary, word));
    word = Value::list();
  };
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    Value c = lowered[i];
    if (c == Value(' '))
      flush();
    else
      word.push(c);
  }
  // The last word has no blank after it, so the loop alone would lose it.
  flush();
  return out;
}

std::optional<Value> comparativeEntry(const Value& statementRow, const Value& condition1, const Value& condition2) {
  if (!rowIsComplete(statementRow) || !rowIsComplete(condition1)) return std::nullopt;
  Value conditions = Value::list({condition1});
  // The second condition is optional: an incomplete one is left out and the entry still stands,
  // while an incomplete statement or first condition refuses it.
  if (rowIsComplete(condition2)) conditions.push(condition2);
  return Value::list({statementRow, std::move(conditions)});
}

std::optional<Value> comparativeVariantEntry(const Value& row) {
  if (!rowIsComplete(row)) return std::nullopt;
  return Value::list({row, Value::list()});
}

std::optional<Value> buildComparativeEntry(Value& vocabulary, const Value& payload) {
  if (!payload.isList()) return std::nullopt;
  // Exactly four values mean one row without conditions; any other size needs at least twelve, so
  // 5 to 11 are refused.
  const std::size_t rows = payload.size() == 4 ? 1 : 3;
  if (payload.size() < 4 * rows) return std::nullopt;
  // Every word field is checked before any word is learned.
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t k : {0, 2, 3})
      if (!isText(payload[4 * r + k])) return std::nullopt;

  Value built[3];
  for (std::size_t r = 0; r < rows; ++r) {
    Value row = Value::list({comparativeRelationCode(payload[4 * r + 1])});
    // The relation sits second in the payload but first in the built row: row 1 takes its code
    // from payload[5] and its words from 4, 6 and 7. The dereference relies on the isText check
    // above.
    for (std::size_t k : {0, 2, 3}) row.push(*comparativeWords(vocabulary, payload[4 * r + k]));
    built[r] = std::move(row);
  }
  if (rows == 1) return comparativeVariantEntry(built[0]);
  return comparativeEntry(built[0], built[1], built[2]);
}

// --- Quantum, relational, abstract ---

std::optional<Value> quantumEntry(const Value& payload) {
  if (!payload.isList() || payload.size() < 4) return std::nullopt;
  const Value object = payload[1], change = payload[2], timing = payload[3];
  if (!isListOf(object, 2) || !isListOf(change, 3) || !isListOf(timing, 3)) return std::nullopt;
  Value newChange = change;
  // Only the first field of the change is made a number; the other two pass as given, unlike the
  // timing, which is converted whole.
  newChange.set(0, toNumber(change[0]));
  Value newTiming = Value::list({toNumber(timing[0]), toNumber(timing[1]), toNumber(timing[2])});
  return Value::list({payload[0], object, std::move(newChange), std::move(newTiming)});
}

// In the aspect form the pair is a word and a number, and payload[3] is converted too; otherwise
// both are words and payload[3] stays as given. Either way the words are checked before the first
// is learned.
std::optional<Value> relationalEntry(Value& vocabulary, const Value& payload, bool aspectForm) {
  if (!payload.isList() || payload.size() < 4 || !isListOf(payload[2], 2)) return std::nullopt;
  const Value words = payload[2];
  Value entry = payload.slice(0, 4);
  if (aspectForm) {
    // An empty word could never be found again: it is not learned.
    if (!isFilledText(words[0])) return std::nullopt;
    Value word = learnWord(vocabulary, words[0]);
    entry.set(2, Value::list({word, toNumber(words[1])}));
    entry.set(3, toNumber(payload[3]));
    return entry;
  }
  if (!isFilledText(words[0]) || !isFilledText(words[1])) return std::nullopt;
  Value x = learnWord(vocabulary, words[0]);
  Value y = learnWord(vocabulary, words[1]);
  entry.set(2, Value::list({x, y}));
  return entry;
}

Value abstractEntry(const Value& trait, const Value& aspect, const Value& kind, const Value& degree) {
  // A kind other than 23, whatever it is, is stored as 24.
  return Value::list({trait, aspect, Value(kind == Value(23) ? 23 : 24), toNumber(degree)});
}

// --- Conceptual variants ---

std::optional<Value> variantRecord(const Value& title, const Value& typeChoice, const Value& parameter) {
  if (isBlank(title) || isBlank(parameter) || !typeChoice.isNumber() || typeChoice == Value(0)) return std::nullopt;
  // The choice counts from 1 and the stored type from 0: choice 1 gives type 0 and keeps the
  // parameter as given, choice 3 gives type 2 and makes it a number.
  Value type = typeChoice.isWhole() ? Value(typeChoice.asInt() - 1) : Value(typeChoice.asDouble() - 1);
  Value value = type == Value(0) ? parameter : toNumber(parameter);
  return Value::list({title, type, value});
}

// --- Personality ---

std::optional<Value> personalityEntry(const Value& payload, bool keyedByFirstField) {
  // With a key in front the clause moves from index 0 to 1, and the value after it from 1 to 2.
  // The slice ends there, so further payload values are dropped.
  const std::size_t clauseAt = keyedByFirstField ? 1 : 0;
  if (!payload.isList() || payload.size() < clauseAt + 2 || !isListOf(payload[clauseAt], 3)) return std::nullopt;
  Value clause = payload[clauseAt];
  clause.set(2, toNumber(clause[2]));
  Value entry = payload.slice(0, clauseAt + 2);
  entry.set(clauseAt, std::move(clause));
  entry.set(clauseAt + 1, toNumber(payload[clauseAt + 1]));
  return entry;
}

// --- Conversions ---

std::optional<Value> conversionEntry(Value& vocabulary, const Value& record) {
  if (!isListOf(record, 3)) return std::nullopt;
  const Value words = record[0], times = record[1], plus = record[2];
  if (!isListOf(words, 2) || !isListOf(times, 2) || !isListOf(plus, 2)) return std::nullopt;
  if (!isFilledText(words[0]) || !isFilledText(words[1])) return std::nullopt;
  // Reached only when both words are filled, so a refused record teaches neither of them.
  Value x = learnWord(vocabulary, words[0]);
  Value y = learnWord(vocabulary, words[1]);
  return Value::list(
      {Value::list({x, y}), Value::list({times[0], toNumber(times[1])}), Value::list({plus[0], toNumber(plus[1])})});
}

}  // namespace quenlor
