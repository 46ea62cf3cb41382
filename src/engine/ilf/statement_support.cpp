/*
 * Helpers that statement handlers use to test payload texts, update logic tables and build display
 * lines. The line builders start from a phrase and pass each payload field through joinShown,
 * while pathAsStored compares a filled statement with the engine's stored one.
 */
#include "engine/ilf/statement_support.hpp"

#include "core/keyed_index.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor {

bool isTextValue(const Value& v) { return v.isList() && v.isByteString(); }
bool isFilledTextValue(const Value& v) { return isTextValue(v) && !v.empty(); }

bool textIs(const Value& text, std::string_view s) {
  if (!text.isList() || text.size() != s.size()) return false;
  // The cast keeps codes above 127 positive where char is signed: byte 0xE9 compares as 233, not
  // -23.
  for (std::size_t i = 0; i < s.size(); ++i)
    if (text[i] != Value(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

void storeOrRemove(Value& table, const Value& entry, bool add) {
  if (add)
    addUniqueElement(table, entry);
  else
    removeFirstElement(table, entry);
}

void joinShown(Value& line, const Value& field) {
  if (isTextValue(field))
    line.append(field);
  else
    joinText(line, valueToText(field));
}

Value fieldLine(std::string_view phrase, const Value& statement) {
  Value line = displayLine(phrase);
  joinShown(line, statement[1]);
  return line;
}

// The payload needs two elements; a text ab and the number 5 add ab(5) after the phrase.
Value fieldPairLine(std::string_view phrase, const Value& statement) {
  Value p = statement[1];
  Value line = displayLine(phrase);
  joinShown(line, p[0]);
  joinText(line, "(");
  joinShown(line, p[1]);
  joinText(line, ")");
  return line;
}

Value& agentTable(InternalFunctions& engine, TableId id) { return engine.agent()[id]; }

bool pathAsStored(InternalFunctions& engine, const Value& statement, std::size_t index) {
  Value stored = engine.storedStatement()[1];
  Value filled = statement[1];
  // kWholePayload is the largest size_t, so it must never reach the indexing below.
  if (index != kWholePayload) {
    stored = stored[index];
    filled = filled[index];
  }
  // Values are compared, not their origin: a marker that yields the stored path itself passes.
  if (stored == filled) return true;
  engine.workbench().logAction("Refuse File Path Filled by Conversation\n");
  return false;
}

}  // namespace quenlor
