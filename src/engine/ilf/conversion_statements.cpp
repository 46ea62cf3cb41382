#include "engine/ilf/conversion_statements.hpp"

#include "core/agent.hpp"
#include "core/logic_entries.hpp"
#include "core/logic_records.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

void conversion(InternalFunctions& engine, const Value& statement, bool add) {
  Agent& agent = engine.agent();
  if (auto entry = conversionEntry(agent[TableId::Vocabulary], statement[1]))
    storeOrRemove(agent[TableId::ConversionalLogic], *entry, add);
}

void numericEquality(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!p.isList() || p.size() < 2 || !isFilledTextValue(p[0])) return;
  Agent& agent = engine.agent();
  Value& table = agent[TableId::ConversionalLogic];
  table = addConversion(agent[TableId::Vocabulary], std::move(table), p.slice(0, 2));
}

Value conversionLine(std::string_view phrase, const Value& statement) {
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
