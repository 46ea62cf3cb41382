/*
 * Every lookup and change goes through assocFind, whose position decides between reading,
 * appending and overwriting, so the first matching pair wins when keys repeat.
 */
#include "script/engine/assoc_list.hpp"

#include "script/engine/value_ops.hpp"

namespace quenlor {

std::int64_t assocFind(const Value& list, const Value& key) {
  const Value wanted = script::lowerCaseDeep(key);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Value pair = list[i];
    if (pair.isList() && !pair.empty() && script::lowerCaseDeep(pair[0]) == wanted)
      return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

Value assocAdd(const Value& list, const Value& key, const Value& value) {
  if (assocFind(list, key) != 0) return list;
  Value out = list;
  out.push(Value::list({key, value}));
  return out;
}

Value assocGet(const Value& list, const Value& key) {
  std::int64_t at = assocFind(list, key);
  return at == 0 ? Value(0) : list[static_cast<std::size_t>(at - 1)][1];
}

Value assocSet(const Value& list, const Value& key, const Value& value) {
  std::int64_t at = assocFind(list, key);
  if (at == 0) return assocAdd(list, key, value);
  Value out = list;
  Value* pair = out.mutableAt(static_cast<std::size_t>(at - 1));
  // A pair that holds only its key is still found by assocFind: {key} gets the value appended,
  // while {key, old} has its second element overwritten.
  if (pair->size() >= 2)
    pair->set(1, value);
  else
    pair->push(value);
  return out;
}

}  // namespace quenlor
