/*
 * Runs the conversion and numeric equality statements on the ConversionalLogic table and builds
 * their display lines. A conversion is turned into a complete entry first and then stored or
 * removed as a whole. A numeric equality is keyed by its word's vocabulary position, so setting it
 * again replaces the value instead of adding a second record.
 */
#include "engine/ilf/conversion_statements.hpp"

#include "core/agent.hpp"
#include "core/keyed_index.hpp"
#include "core/logic_entries.hpp"
#include "core/print_notation.hpp"
#include "core/weighted.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

void conversion(InternalFunctions& engine, const Value& statement, bool add) {
  Agent& agent = engine.agent();
  // The entry is built the same way for add and remove, since a removal has to find an equal one.
  // A payload that gives no entry leaves the table alone.
  if (auto entry = conversionEntry(agent[TableId::Vocabulary], statement[1]))
    storeOrRemove(agent[TableId::ConversionalLogic], *entry, add);
}

void numericEquality(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!p.isList() || p.size() < 2 || !isFilledTextValue(p[0])) return;
  // One equality per word: a word that has one gets the new value. (The
  // conversion panel's addConversion does the same; this goes through the
  // table's index.)
  Agent& agent = engine.agent();
  Value& table = agent[TableId::ConversionalLogic];
  // The record holds the word's position in Vocabulary, not its text, so the word must be learned
  // before the table can be searched.
  Value word = Value(learnValue(agent[TableId::Vocabulary], p[0]));
  Value value = toNumber(p[1]);
  // If the word is at position 12 and {12, 5} is stored, a statement with value 7 rewrites that
  // record as {12, 7}. set counts from 0, so index 1 is the second field.
  if (std::int64_t at = findIndexed(table, IndexKey::Field1, word)) {
    Value existing = table.at1(at);
    if (existing.isList() && existing.size() >= 2) {
      existing.set(1, value);
      setIndexed(table, at, existing);
    }
    return;
  }
  // Reached only when no record starts with this word, so the new pair cannot be a second equality
  // for it.
  addUniqueElement(table, Value::list({word, value}));
}

Value conversionLine(std::string_view phrase, const Value& statement) {
  // The words are nested one level deeper than in other statements: the payload's first field is
  // the pair {X, Y}. The two function fields after it are not shown.
  Value words = statement[1][0];
  Value line = displayLine(phrase);
  joinShown(line, words[0]);
  joinText(line, ", ");
  joinShown(line, words[1]);
  return line;
}

Value equalityLine(const Value& statement) {
  Value p = statement[1];
  Value line = displayLine("Add Numeric Equality: ");
  joinShown(line, p[0]);
  joinText(line, ", ");
  joinShown(line, p[1]);
  return line;
}

}  // namespace

void registerConversionStatements(OpcodeTable& table) {
  table.add(
      kIlfAddConversion, [](InternalFunctions& e, const Value& s) { conversion(e, s, true); },
      [](const Value& s) { return conversionLine("Add Conversion: ", s); });
  table.add(
      kIlfRemoveConversion, [](InternalFunctions& e, const Value& s) { conversion(e, s, false); },
      [](const Value& s) { return conversionLine("Remove Conversion: ", s); });
  table.add(kIlfAddNumericEquality, numericEquality, equalityLine);
}

}  // namespace quenlor
