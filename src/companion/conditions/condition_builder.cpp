/*
 * Turns a chosen kind and two typed fields into a condition, gathers conditions in a pending list
 * the caller owns and moves that list under a title into CSets.
 */
#include "companion/conditions/condition_builder.hpp"

#include "core/record_list.hpp"
#include "core/words.hpp"

namespace quenlor::companion {

Value threeWords(std::string_view field) {
  Value words = convertInput2(Value::text(field));
  std::vector<Value> out;
  for (std::size_t i = 0; i < 3; ++i) {
    // "Red car" gives {"red", "car", ""}; a fourth word is dropped.
    out.push_back(words.isList() && i < words.size() ? words[i] : Value::text(""));
  }
  return Value::list(std::move(out));
}

Value makeCondition(std::int64_t kind, std::string_view required, std::string_view optional) {
  return Value::list({Value(kind), Value::list({threeWords(required), threeWords(optional)})});
}

bool addPendingCondition(Value& pending, std::int64_t kind, std::string_view required, std::string_view optional) {
  if (kind == 0) return false;
  pending = addUnique(std::move(pending), makeCondition(kind, required, optional));
  // A duplicate also gives true, so a caller can clear its fields either way.
  return true;
}

bool storeConditionSet(Agent& agent, Value& pending, std::string_view title) {
  if (title.empty() || pending.size() == 0) return false;
  Value& sets = agent[TableId::CSets];
  sets = addUnique(std::move(sets), Value::list({Value::text(title), pending}));
  // Emptied after the record has taken its content; the other order would store an empty set.
  pending = Value::list();
  return true;
}

std::vector<std::string> conditionSetTitles(const Agent& agent) {
  std::vector<std::string> titles;
  const Value& sets = agent[TableId::CSets];
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const Value& entry = sets[i];
    // Only a text title shows; anything else a damaged file left is an empty line.
    bool titled = entry.isList() && entry.size() > 0 && entry[0].isList();
    // One line per entry keeps row n equal to table position n, which removal by row relies on.
    titles.push_back(titled ? toString(entry[0]) : std::string());
  }
  return titles;
}

}  // namespace quenlor::companion
