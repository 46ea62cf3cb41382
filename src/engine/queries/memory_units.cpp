/*
 * Answers whether a stored memory unit fits a question about an aspect and an object, optionally
 * narrowed by degree, title and time. The aspect word and title are first turned into table
 * positions, and an unknown one gives 0 before the memory is read. The units are then scanned in
 * order, and the first that passes every test gives 1.
 */
#include "engine/queries/memory_units.hpp"

#include <vector>

#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

namespace {

using conditions::argumentAt;

bool isEmptyText(const Value& v) { return v.isList() && v.empty(); }

// The pattern's words; a number (what a "(Rand)" marker leaves) is one word.
std::vector<Value> patternWords(const Value& pattern) {
  // Splits at spaces and drops empty pieces, so leading, trailing or doubled spaces add no word
  // that would upset the count in matchTimePattern.
  if (!pattern.isList()) return {pattern};
  std::vector<Value> words;
  Value word = Value::list();
  for (const Value& c : pattern) {
    if (c == Value(' ')) {
      if (!word.empty()) words.push_back(word);
      word = Value::list();
    } else {
      word.push(c);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Only a lone "~" matches any field; a longer word containing it is read as a number.
bool isAnyWord(const Value& word) { return word.isList() && word.size() == 1 && word[0] == Value('~'); }

// More than two elements are required because the query reads content[2].
bool isEnvironmentElement(const Value& content) {
  return content.isList() && content.size() > 2 && content[0].isList();
}

}  // namespace

// Compares position by position, so the pattern needs exactly one word per stamp field. Pattern "5
// ~ 3" fits {5, 9, 3}, but neither {5, 9, 4} nor {5, 9}. A word or field that is not a number
// fails unless the word is "~".
std::int64_t matchTimePattern(const Value& stamp, const Value& pattern) {
  std::vector<Value> words = patternWords(pattern);
  if (!stamp.isList() || words.size() != stamp.size()) return 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (isAnyWord(words[i])) continue;
    Value n = toNumber(words[i]);
    Value field = stamp[i];
    if (!n.isNumber() || !field.isNumber() || !(n == field)) return 0;
  }
  return 1;
}

std::int64_t queryMemoryUnit(const Agent& agent, const Value& arguments, MemoryStore store, bool compareDegree) {
  Value aspectWord = argumentAt(arguments, 0, 0);
  Value object = argumentAt(arguments, 0, 1);
  Value degree = argumentAt(arguments, 0, 2);
  Value title = argumentAt(arguments, 1, 0);
  Value part = argumentAt(arguments, 1, 1);
  Value time = argumentAt(arguments, 1, 2);

  std::int64_t aspect = findByKey(agent[TableId::Vocabulary], aspectWord);
  if (!aspect) return 0;

  bool byTitle = !isEmptyText(title);
  Value wanted;
  if (byTitle) {
    const Value& titles = agent[TableId::AspectualLogic];
    std::int64_t t = findTitle(titles, title);
    if (!t) return 0;  // no unit can refer to a title that does not exist
    if (!isEmptyText(part)) {
      std::int64_t p = findPart(titles, Value(t), part);
      if (!p) return 0;
      // The shape matters in the comparison with content[1]: part 2 of title 7 looks for the list
      // {2, 7}, while title 7 alone looks for the bare number 7 and does not match units that name
      // a part.
      wanted = Value::list({Value(p), Value(t)});
    } else {
      wanted = Value(t);
    }
  }
  bool byTime = !isEmptyText(time);
  // Converted once for the whole scan; when degrees are compared and this is not a number, no unit
  // matches.
  Value wantedDegree = compareDegree ? toNumber(degree) : Value();

  // A copy: the store is not changed here, but the caller's tables may be.
  Value memory = store == MemoryStore::ShortTerm ? agent[TableId::ShortTermMemory] : agent[TableId::LongTermMemory];
  Value units = memory[1];
  for (const Value& unit : units) {
    if (!unit.isList()) continue;
    Value content = unit[1];
    if (!isEnvironmentElement(content)) continue;  // typed inputs {text, 0}
    Value aspectDegree = content[2];
    if (!aspectDegree.isList() || !(aspectDegree[0] == Value(aspect))) continue;
    if (!(content[0] == object)) continue;
    if (compareDegree) {
      if (aspectDegree.size() < 2) continue;
      Value d = aspectDegree[1];
      if (!wantedDegree.isNumber() || !d.isNumber() || !(d == wantedDegree)) continue;
    }
    if (byTitle && !(content[1] == wanted)) continue;
    if (byTime && !matchTimePattern(unit[0], time)) continue;
    return 1;
  }
  return 0;
}

}  // namespace quenlor
